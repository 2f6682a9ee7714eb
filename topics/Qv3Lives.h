#pragma once
// The nine stars of the Three Lives horoscope, coloured by how lucky each is.

#include "QvComputedPage.h"

class Qv3Lives : public QvComputedPage {
    Q_OBJECT
public:
    explicit Qv3Lives(QWidget *parent = nullptr);
};
