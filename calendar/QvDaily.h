#pragma once
// "Daily Almanac": a month of days of which one is chosen; for that day the
// officer of the Chinese almanac, the branches of its month and day, the
// activities it is good and bad for, and a warning when it clashes with the
// person's year animal. Choosing an activity colours the month by it.

#include <QDate>

#include "QvDialog.h"
#include "QvMonthPage.h"

class QLabel;
class QPushButton;
class QvComboBox;
class QvImage;
class QvListBox;
class QvPictureButton;

class QvDaily : public QvDialog {
    Q_OBJECT
public:
    explicit QvDaily(QWidget *parent = nullptr);

    // Fills the almanac tables (officers and activities).
    void setIndicators();
    // The weekday letter, the date and year captions, then the recalculation.
    void showSelectedDay();
    // Builds the month of AlmanacDate (through the month list).
    void showMonthOfDate();
    // The day's branches, officer, activity lists and clash banner.
    void recalculate();
    // Colours the month for the activity chosen in the activity list.
    void colourActivity();
    // A click on a day cell.
    void clickDay(int cell);
    // Back to today.
    void showToday();
    // The four navigation buttons: months or years back (-1) and forward (1).
    void stepMonth(int step);
    void stepYear(int step);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildMonth();
    void buildBranchBlock(int k, int left, const QString &heading, const QString &headingName,
        const QString &captionBase, const QString &blankName);
    void showBranch(int k, int branch);
    void placeMarker(int cell);
    void updateNavigation();

    QDate m_personBirthDate;
    int m_markDay = 1; // the day number the next month build frames
    QLabel *m_cells[QvMonthPage::AlmanacCells];
    QLabel *m_letters[7];
    QLabel *m_year;
    QvComboBox *m_months;
    QvComboBox *m_activities;
    QLabel *m_marker;
    QLabel *m_date;
    QLabel *m_officer;
    QLabel *m_meaning;
    QLabel *m_roman[2];
    QvImage *m_animal[2];
    QLabel *m_branchCaption[2][3];
    QLabel *m_blank[2];
    QLabel *m_clash;
    QvListBox *m_good;
    QvListBox *m_bad;
    QvPictureButton *m_lastYear;
    QvPictureButton *m_nextYear;
    QvPictureButton *m_lastMonth;
    QvPictureButton *m_nextMonth;
};
