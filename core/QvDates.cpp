/*
 * Turns dates into English text and reads typed text back into dates. Formatting walks a pattern
 * one run of equal letters at a time and takes its words from two fixed name tables, so the system
 * locale has no say in it. Reading tries the English month-word forms first and only then the
 * locale's own forms and ISO; the first valid date wins. An out-of-range number gives an empty
 * name and unreadable text an invalid date, so callers test the result. Nothing is kept between
 * calls.
 */
#include "QvDates.h"

#include <QLocale>
#include <QStringList>

namespace QvDates {

namespace {
const char *const kMonths[] = { "January", "February", "March", "April", "May", "June", "July", "August", "September",
    "October", "November", "December" };
const char *const kDays[] = { "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday" };

// Case is ignored and any beginning of three letters or more matches, so "Sept" gives 9. Three
// letters are enough because no two English months share them; shorter or unknown words give 0.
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
// "15-Jun-1984", "15 June 1984" or "June 15, 1984": a day of one or two digits and a
// month word, either first, then a year of four digits, apart by white space or any of
// - / . , characters. Read by hand, not by a regular expression: start-up reads every
// birth date in the directory this way.
QDate parseMonthWord(QStringView t)
{
    qsizetype i = 0;
    // Takes the longest stretch of matching characters from i and moves i past it, so the calls
    // below must stay in text order. "June 15, 1984" yields "June", " ", "15", ", " and "1984".
    const auto run = [&](auto is) {
        const qsizetype from = i;
        while (i < t.size() && is(t[i]))
            ++i;
        return t.sliced(from, i - from);
    };
    const auto digit = [](QChar c) { return c >= u'0' && c <= u'9'; };
    const auto letter = [](QChar c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); };
    const auto separator = [](QChar c) { return c.isSpace() || c == u'-' || c == u'/' || c == u'.' || c == u','; };
    const bool dayFirst = !t.isEmpty() && digit(t[0]);
    const QStringView first = dayFirst ? run(digit) : run(letter);
    if (first.isEmpty() || run(separator).isEmpty())
        return {};
    const QStringView second = dayFirst ? run(letter) : run(digit);
    if (second.isEmpty() || run(separator).isEmpty())
        return {};
    const QStringView year = run(digit);
    const QStringView day = dayFirst ? first : second;
    // Text left over after the year rejects the whole string, so a date followed by a time is not
    // accepted here.
    if (i != t.size() || year.size() != 4 || day.size() > 2)
        return {};
    const int month = monthFromName((dayFirst ? second : first).toString());
    const QDate d(year.toInt(), month, day.toInt());
    // An unknown month (0) or an impossible day such as 31 June ends as an invalid date, which
    // lets parse go on to its other forms.
    return month && d.isValid() ? d : QDate();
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

// The length of a run picks the form: for 15 June 1984, "dd-mmm-yyyy" gives "15-Jun-1984" and
// "dddd" the full weekday. An invalid date gives an empty string.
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
            // Copies the whole run at once, capitals included, since only lower-case d, m and y
            // are matched.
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
    if (const QDate d = parseMonthWord(t); d.isValid())
        return d;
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
    // The last attempt; its result is returned even when invalid, which is how failure reaches the
    // caller.
    QDate iso = QDate::fromString(t, Qt::ISODate);
    return iso;
}

} // namespace QvDates
