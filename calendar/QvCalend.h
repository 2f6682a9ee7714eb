#pragma once
// "Monthly Calendar": one Western month of a person as a grid of days, each
// with its aspects from the sixty-day cycle, the festivals, the New Year and
// the birthdays of the directory marked; around it the month's hexagram, the
// Chinese double hours with the time, and the activity star of a day.

#include "QvDialog.h"
#include "QvMonthPage.h"

class QLabel;
class QvComboBox;
class QvImage;
class QvPictureButton;

class QvCalend : public QvDialog {
    Q_OBJECT
public:
    explicit QvCalend(QWidget *parent = nullptr);

    // Draws CalendarMonth for the person selected in the list (the list's click).
    void drawMonth();
    // One month back (-1) or forward (1); does nothing past the years of the tables.
    void stepMonth(int step);
    // The activity star of the day in a cell, shown under the grid.
    void showDayStar(int cell);
    // The daily elements of the day in a cell.
    void openDay(int cell);
    // The I Ching reading of the month's hexagram.
    void openMonthReading();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildGrid();
    void buildHours();
    void hideCells();
    void updateNavigation();
    void showAspects(int cell, const QvMonthPage::Aspects &aspects);
    QDate cellDate(int cell) const;

    QLabel *m_title;
    QvPictureButton *m_step[2];
    QvComboBox *m_people;
    QLabel *m_back[QvMonthPage::CalendarCells];
    QLabel *m_number[QvMonthPage::CalendarCells];
    QvImage *m_first[QvMonthPage::CalendarCells];
    QvImage *m_second[QvMonthPage::CalendarCells];
    QLabel *m_todayFrame;
    QvImage *m_legendIcon[QvMonthPage::AspectCount];
    QLabel *m_legendCaption[QvMonthPage::AspectCount];
    QvImage *m_trigram[2];
    QLabel *m_trigramCaption[2];
    QLabel *m_hexagram;
    QLabel *m_today;
    QLabel *m_dayStar;
    QLabel *m_hour[12];
    QvImage *m_marker;
};
