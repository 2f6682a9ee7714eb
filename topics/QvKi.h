#pragma once
// Nine Star Ki: the Lo Shu square of the nine stars and the three numbers of
// a person's chart.

#include "QvComputedPage.h"

class QvKi : public QvComputedPage {
    Q_OBJECT
public:
    explicit QvKi(QWidget *parent = nullptr);
};
