#pragma once
// How to strengthen an element a horoscope lacks, or weaken one it has in
// excess: colours, objects and shapes of the element, of the element that
// feeds it, of the one it feeds and of the one that destroys it, each line
// marked with the add or the avoid symbol.

#include "QvDialog.h"

class QvAdjustE : public QvDialog {
    Q_OBJECT
public:
    explicit QvAdjustE(QWidget *parent = nullptr);
};
