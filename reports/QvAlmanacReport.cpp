// The monthly almanac report: one line per day of the month the calendar
// shows, with the aspect texts of that day's cell, and a gap after each Sunday.
#include <QDate>

#include "QvControls.h"
#include "QvDates.h"
#include "QvGlobal.h"
#include "QvPeople.h"
#include "QvReportFrame.h"
#include "QvReports.h"

using namespace QvGlobal;

namespace {
constexpr int CalendarCells = 35;
}

void QvReports::PrintMonthlyAlmanac(QvReportFrame &f, const QvReportSource &src)
{
    const QString month = QvDates::format(CalendarMonth, QStringLiteral("mmmm yyyy"));
    f.BeginReport(QStringLiteral("Monthly Almanac for ") + month);
    const double margin = f.PageLeft + 60;

    f.setFontSize(12);
    const QString heading = f.withName(QStringLiteral("Chinese Calendar Aspects for "),
        FirstName(CurrentPerson) + QLatin1Char(' ') + Surname(CurrentPerson), QString(), f.PageRight - margin, 2);
    f.LineHeight = f.textHeight(heading);
    f.PrintY += 60;
    f.printLines(margin, f.PageRight - margin, heading, f.LineHeight, 2);
    f.PrintY += f.LineHeight + 120;
    f.printAt(margin, f.PrintY, month);
    f.PrintY += f.LineHeight + 60;
    f.setFontSize(10);
    f.LineHeight = f.textHeight(heading);
    // The days share the page down to the footer: one step per day and per gap after a Sunday,
    // at least a line's height and at most the other reports' step of one and a half.
    const QDate first(CalendarMonth.year(), CalendarMonth.month(), 1);
    int steps = first.daysInMonth() - 1;
    for (QDate d = first; d.month() == first.month() && d.day() < first.daysInMonth(); d = d.addDays(1))
        steps += d.dayOfWeek() == Qt::Sunday ? 1 : 0;
    const double room = f.bodyLimit() - f.PrintY - f.LineHeight;
    const double step = steps > 0 ? qBound(f.LineHeight, room / steps, 1.5 * f.LineHeight) : f.LineHeight;

    // The cells a day may sit in: the calendar puts the days past its last cell back in the first ones.
    QString numbers[CalendarCells];
    bool shown[CalendarCells];
    for (int i = 0; i < CalendarCells; ++i) {
        const QString cell = qvArrayName(QStringLiteral("Label2"), i);
        shown[i] = src.visible(cell);
        numbers[i] = shown[i] ? src.caption(cell) : QString();
    }

    for (QDate d(CalendarMonth.year(), CalendarMonth.month(), 1); d.isValid() && d.month() == CalendarMonth.month();
         d = d.addDays(1)) {
        f.setBold(true);
        f.printAt(margin, f.PrintY, QvDates::format(d, QStringLiteral("dd ddd")));
        const QString day = QString::number(d.day());
        for (int i = 0; i < CalendarCells; ++i) {
            if (!shown[i] || numbers[i] != day)
                continue;
            QString aspects = src.tooltip(qvArrayName(QStringLiteral("Image2"), i));
            const QString second = qvArrayName(QStringLiteral("Image3"), i);
            if (src.visible(second))
                aspects += QStringLiteral(" and ") + src.tooltip(second);
            const double x = margin + f.textWidth(QStringLiteral("dd-ddd--"));
            f.setBold(false);
            f.printAt(x, f.PrintY, f.elided(aspects, f.PageRight - x));
            break;
        }
        // Weeks run Monday to Sunday: a blank line closes each one.
        if (d.dayOfWeek() == Qt::Sunday)
            f.PrintY += step;
        f.PrintY += step;
    }

    f.EndReport();
}
