#pragma once
// The topic page "Measurements : The Feng Shui Ruler": the indoor and outdoor aspects.

#include "QvTopicLook.h"

class QvMeasur : public QvTopicPage {
    Q_OBJECT
public:
    explicit QvMeasur(QWidget *parent = nullptr);
};
