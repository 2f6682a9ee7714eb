#pragma once
// The Chinese years: the animal, stem, cycle name and New Year's day of any
// year of the calendar.

#include "QvComputedPage.h"

class QvComboBox;
class QvImage;

class QvYears : public QvComputedPage {
    Q_OBJECT
public:
    explicit QvYears(QWidget *parent = nullptr);

private:
    void showYear();
    QvComboBox *m_years = nullptr;
    QvImage *m_animal = nullptr;
    QvImage *m_stem = nullptr;
};
