#pragma once
// "Select a Famous Name": a famous lady or gentleman, with sex and birth date,
// to compare with; all of them or those born in a chosen month or year.

#include "QvDialog.h"

class QRadioButton;
class QvComboBox;
class QvListBox;

class QvFame : public QvDialog {
    Q_OBJECT
public:
    explicit QvFame(QWidget *parent = nullptr);

    // Refills both lists: 0 everybody, 1 those born in the chosen month, 2 in the chosen year.
    void listFamousNames(int mode);

private:
    void pick();

    QvListBox *m_ladies;
    QvListBox *m_gentlemen;
    QvComboBox *m_months;
    QvComboBox *m_years;
    QRadioButton *m_options[3];
};
