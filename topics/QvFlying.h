#pragma once
// The topic page "Flying Stars : Feng Shui for Houses": the Lo Shu square and the nine stars.

#include "QvTopicLook.h"

class QvFlying : public QvTopicPage {
    Q_OBJECT
public:
    explicit QvFlying(QWidget *parent = nullptr);
};
