#pragma once
// The topic page "Feng Shui : An Introduction": what feng shui is, where it came from and what this program works out.

#include "QvTopicLook.h"

class QvIntro : public QvTopicPage {
    Q_OBJECT
public:
    explicit QvIntro(QWidget *parent = nullptr);
};
