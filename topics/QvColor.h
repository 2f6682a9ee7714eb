#pragma once
// The topic page "Colours : Feng Shui and Decoration": the colours of the five elements.

#include "QvTopicLook.h"

class QvColor : public QvTopicPage {
    Q_OBJECT
public:
    explicit QvColor(QWidget *parent = nullptr);
};
