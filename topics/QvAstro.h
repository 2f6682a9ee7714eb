#pragma once
// An overview of Chinese astrology, with the twelve animals to look through.

#include "QvComputedPage.h"

class QvComboBox;
class QvImage;

class QvAstro : public QvComputedPage {
    Q_OBJECT
public:
    explicit QvAstro(QWidget *parent = nullptr);

private:
    void showAnimal();
    QvComboBox *m_animals = nullptr;
    QvImage *m_picture = nullptr;
};
