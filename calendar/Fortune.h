#pragma once
// The fortune of a person for a chosen day, read from six tables: the career
// star of the birth day, the lucky star and god of the age, the fortune of
// the Chinese year, the star of the day and the hour of the clock; beside it
// a random painting with its description and below it a random proverb.

#include <QDate>
#include <QTime>

#include "QvDialog.h"

class QLabel;
class QPixmap;
class QTabWidget;
class QvComboBox;
class QvImage;
class QvPanel;
class QvSpinButton;

class Fortune : public QvDialog {
    Q_OBJECT
public:
    explicit Fortune(QWidget *parent = nullptr);

    // Shows the reading for a day, moving the month and year lists with it.
    // A day no year of the tables holds is refused with a box.
    void setFortuneDay(const QDate &day);
    QDate fortuneDay() const { return m_day; }
    // One day back (-1) or forward (1), as the spin button's arrows.
    void spinDay(int step);
    // The reading for the chosen day and person.
    void showFortune();
    void newProverb();
    void newPainting();

private:
    QWidget *makePage(const QString &name, const QString &caption);
    QLabel *pageLabel(QWidget *page, const QString &name, int left, int top, int width, int height, bool bold = false);
    QLabel *ratedLabel(QWidget *page, const QString &name, int left, int top, int height);
    void rate(QLabel *label, int rating);
    void listsChosen();
    void keepAPainting();
    void placePainting(const QPixmap &pm);

    QDate m_day;
    QDate m_shown; // the last day a year of the tables held
    bool m_settingDay = false;
    QvComboBox *m_people;
    QvComboBox *m_months;
    QvComboBox *m_years;
    QLabel *m_weekday;
    QvSpinButton *m_spin;
    QTabWidget *m_tabs;
    QvPanel *m_ratings[5];
    QvPanel *m_proverb;
    QvPanel *m_paintingPanel;
    QLabel *m_paintingTitle;
    QvImage *m_painting;
};
