#pragma once
// "Earth Base Energy Cycle": how a building's energy rises and falls over its
// own 20-year period and the eight that follow, one coloured level a period,
// with a white box round the period of the current year. It has a year list
// of its own and changes nothing in the Lo Pan window.

#include "QvDialog.h"
#include "QvRuntime.h"

class QLabel;
class QvComboBox;

class QvEnergy : public QvDialog {
    Q_OBJECT
public:
    explicit QvEnergy(QWidget *parent = nullptr);

    void yearChanged();
    void showEnergyCycle(int period);

    // Level names by level 0..6 and the level rows by building period 1..9.
    static QString levelName(int level);
    static QvRuntime::QvColour levelColour(int level);
    static int level(int period, int star);

private:
    QvComboBox *m_years;
    QLabel *m_era;
    QLabel *m_cycle;
    QLabel *m_star[9];
    QLabel *m_level[9];
    QLabel *m_firstYear[9];
    QLabel *m_marker;
    QLabel *m_instructions;
};
