#pragma once
// "System Options": the seven user settings kept in shared variables.

#include "QvDialog.h"

class QCheckBox;
class QRadioButton;
class QPushButton;

class QvOption : public QvDialog {
    Q_OBJECT
public:
    explicit QvOption(QWidget *parent = nullptr);

    void apply();

private:
    QCheckBox *m_showName;
    QCheckBox *m_instruct;
    QCheckBox *m_greyBack;
    QCheckBox *m_westColour;
    QRadioButton *m_calYear[2];
    QRadioButton *m_astroKi[2];
    QCheckBox *m_kiSex;
};
