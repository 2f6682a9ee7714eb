#pragma once
// The topic page "Ch'i : The Dragon's Breath": the energy that feng shui guides.

#include "QvTopicLook.h"

class QvChi : public QvTopicPage {
    Q_OBJECT
public:
    explicit QvChi(QWidget *parent = nullptr);
};
