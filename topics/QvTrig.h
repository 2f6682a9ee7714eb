#pragma once
// The eight trigrams in the Later Heaven sequence, round the compass.

#include "QvComputedPage.h"

class QvTrig : public QvComputedPage {
    Q_OBJECT
public:
    explicit QvTrig(QWidget *parent = nullptr);
};
