#pragma once
// The Lo Shu magic square: the nine palaces with their stars and directions.

#include "QvComputedPage.h"

class QvLoShu : public QvComputedPage {
    Q_OBJECT
public:
    explicit QvLoShu(QWidget *parent = nullptr);
};
