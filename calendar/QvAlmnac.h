#pragma once
// Daily elements: the year, month and day pillars of any day of the calendar
// tables (stems and branches with their pictures, names, natures, polarity and
// element, and each pillar's place in the sixty-cycle) and the day's Nine Star
// Ki year, month and house numbers. The day is picked with three lists.

#include <QDate>

#include "QvDialog.h"

class QLabel;
class QPushButton;
class QvComboBox;
class QvImage;
class QvPanel;

class QvAlmnac : public QvDialog {
    Q_OBJECT
public:
    explicit QvAlmnac(QWidget *parent = nullptr);

    // The three list handlers.
    void yearChosen();
    void monthChosen();
    void dayChosen();

private:
    struct Symbol {
        QvImage *picture = nullptr;
        QLabel *row[3] = { nullptr, nullptr, nullptr }; // top to bottom
    };
    QLabel *box(const QString &name, int left, int top, const QString &heading, const QString &headingName);
    Symbol makeSymbol(const QString &picture, const QString &base, const int order[3], int left, int top);
    QLabel *cycleNumber(const QString &name, int left, int top, const QString &tip);
    void showAnimal(Symbol &s, int branch, const QString &polarity, const QString &tip);
    void showStem(Symbol &s, int stem, const QString &polarity);
    void buildHelp();

    QDate m_start; // the day first shown
    QvComboBox *m_years;
    QvComboBox *m_months;
    QvComboBox *m_days;
    Symbol m_yearBranch, m_yearStem, m_monthBranch, m_monthStem, m_dayStem, m_dayBranch;
    QLabel *m_yearCycle;
    QLabel *m_monthCycle;
    QLabel *m_dayCycle;
    QvPanel *m_ki[3];
    QvPanel *m_kiTable[9];
    QLabel *m_help;
};
