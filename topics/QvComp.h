#pragma once
// The Chinese compass points and their four celestial animals.

#include "QvComputedPage.h"

class QvComp : public QvComputedPage {
    Q_OBJECT
public:
    explicit QvComp(QWidget *parent = nullptr);
};
