#pragma once
// The twelve yearly gods of the Three Lives horoscope, coloured by how lucky each is.

#include "QvComputedPage.h"

class QvGods : public QvComputedPage {
    Q_OBJECT
public:
    explicit QvGods(QWidget *parent = nullptr);
};
