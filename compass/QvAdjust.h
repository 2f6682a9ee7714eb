#pragma once
// Remedy hints for one topic in four boxes: the balance of yin and yang
// (asked for by the horoscope), or one of the eight life aspirations (asked
// for by the Black Hat view of the compass school).

#include "QvDialog.h"

class QvAdjust : public QvDialog {
    Q_OBJECT
public:
    explicit QvAdjust(QWidget *parent = nullptr);

    // The element (FiveElementIndex) of an aspiration's location, a = 0..7.
    static int AspirationElement(int a);
};
