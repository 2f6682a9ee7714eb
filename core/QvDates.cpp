#include "QvDates.h"

#include <QLocale>
#include <QRegularExpression>
#include <QStringList>

namespace QvDates {

namespace {
const char *const kMonths[] = { "January", "February", "March", "April", "May", "June", "July", "August", "September",
    "October", "November", "December" };
const char *const kDays[] = { "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday" };

int monthFromName(const QString &word)
{
    const QString w = word.trimmed().toLower();
    if (w.size() < 3)
        return 0;
    for (int m = 1; m <= 12; ++m) {
        const QString full = QString::fromLatin1(kMonths[m - 1]).toLower();
        if (full == w || full.left(3) == w || (w.size() >= 3 && full.startsWith(w)))
            return m;
    }
    return 0;
}
} // namespace

QString monthName(int month)
{
    return (month >= 1 && month <= 12) ? QString::fromLatin1(kMonths[month - 1]) : QString();
}

QString monthAbbrev(int month)
{
    return monthName(month).left(3);
}

QString weekdayName(int dayOfWeek)
{
    return (dayOfWeek >= 1 && dayOfWeek <= 7) ? QString::fromLatin1(kDays[dayOfWeek - 1]) : QString();
}

QString weekdayAbbrev(int dayOfWeek)
{
    return weekdayName(dayOfWeek).left(3);
}

QString format(const QDate &date, const QString &pattern)
{
    if (!date.isValid())
        return QString();
    QString out;
    int i = 0;
    while (i < pattern.size()) {
        const QChar c = pattern.at(i);
        int run = 1;
        while (i + run < pattern.size() && pattern.at(i + run) == c)
            ++run;
        switch (c.toLatin1()) {
        case 'd':
            if (run == 1)
                out += QString::number(date.day());
            else if (run == 2)
                out += twoDigits(date.day());
            else if (run == 3)
                out += weekdayAbbrev(date.dayOfWeek());
            else
                out += weekdayName(date.dayOfWeek());
            break;
        case 'm':
            if (run == 1)
                out += QString::number(date.month());
            else if (run == 2)
                out += twoDigits(date.month());
            else if (run == 3)
                out += monthAbbrev(date.month());
            else
                out += monthName(date.month());
            break;
        case 'y':
            if (run <= 2)
                out += twoDigits(date.year() % 100);
            else
                out += QString::number(date.year());
            break;
        default:
            out += QString(run, c);
            break;
        }
        i += run;
    }
    return out;
}

QDate parse(const QString &text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return QDate();
    // day, month word, year in any order of separators: "15-Jun-1984", "15 June 1984".
    static const QRegularExpression dmy(QStringLiteral("^(\\d{1,2})[\\s\\-/.,]+([A-Za-z]+)[\\s\\-/.,]+(\\d{4})$"));
    static const QRegularExpression mdy(QStringLiteral("^([A-Za-z]+)[\\s\\-/.,]+(\\d{1,2})[\\s\\-/.,]+(\\d{4})$"));
    QRegularExpressionMatch m = dmy.match(t);
    if (m.hasMatch()) {
        const int month = monthFromName(m.captured(2));
        const QDate d(m.captured(3).toInt(), month, m.captured(1).toInt());
        if (month && d.isValid())
            return d;
    }
    m = mdy.match(t);
    if (m.hasMatch()) {
        const int month = monthFromName(m.captured(1));
        const QDate d(m.captured(3).toInt(), month, m.captured(2).toInt());
        if (month && d.isValid())
            return d;
    }
    // The system locale's own forms last.
    const QLocale sys = QLocale::system();
    for (const QLocale::FormatType ft : { QLocale::ShortFormat, QLocale::LongFormat }) {
        QDate d = sys.toDate(t, ft);
        if (d.isValid())
            return d;
    }
    for (const QString &f :
        { QStringLiteral("dd-MMM-yyyy"), QStringLiteral("d MMM yyyy"), QStringLiteral("d MMMM yyyy") }) {
        QDate d = sys.toDate(t, f);
        if (d.isValid())
            return d;
    }
    QDate iso = QDate::fromString(t, Qt::ISODate);
    return iso;
}

} // namespace QvDates
