#pragma once
// The Chinese life cycle: the twelve stages on a wheel and the five forces of destiny.

#include "QvComputedPage.h"

class QvCycle : public QvComputedPage {
    Q_OBJECT
public:
    explicit QvCycle(QWidget *parent = nullptr);
};
