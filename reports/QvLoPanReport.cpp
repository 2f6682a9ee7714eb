// The Lo Pan compass reading report: the sign each ring of the Earth, Man and
// Heaven plates gives at the reading's bearing, with its meaning, polarity and
// element in columns, the season, and the counts of Yin, Yang and the elements.
#include "QvControls.h"
#include "QvReportFrame.h"
#include "QvReports.h"

#include <utility>

namespace {
struct Ring {
    const char *title;
    const char *name;
    const char *meaning;
    const char *polarity; // null for a ring without polarity and element
    bool wideGap; // a whole line's gap after it instead of half a line's
};

const Ring EarthRings[8] = {
    { "Early Heaven", "Label16", "Label17", "Label18", false },
    { "12 Branches", "Label22", "Label23", "Label24", false },
    { "Later Heaven", "Label31", "Label32", "Label33", false },
    { "24 Directions", "Label25", "Label26", "Label27", false },
    { "60 Stems", "Label34", "Label35", "Label36", false },
    { "72 Dragons", "Label28", "Label29", "Label30", false },
    { "9 Stars", "Label15", "Label20", nullptr, false },
    { "Season", "Label56", "Label55", nullptr, false },
};
const Ring ManRings[4] = {
    { "12 Branches", "Label21", "Label19", "Label4", false },
    { "Later Heaven", "Label40", "Label41", "Label42", false },
    { "24 Directions", "Label37", "Label38", "Label39", false },
    { "60 Stems", "Label43", "Label44", "Label45", true },
};
const Ring HeavenRings[4] = {
    { "12 Branches", "Label61", "Label60", "Label59", false },
    { "Later Heaven", "Label49", "Label50", "Label51", false },
    { "24 Directions", "Label46", "Label47", "Label48", false },
    { "60 Stems", "Label52", "Label53", "Label54", true },
};

// The gap under a row is half a 10-point line, under the last of a group a whole one; in a tall
// font no more than in an ordinary one.
double rowGap(double lineHeight)
{
    return qMin(lineHeight, QvReportFrame::ordinaryLine(10)) / 2;
}

QString s(const char *text)
{
    return QString::fromLatin1(text);
}
} // namespace

void QvReports::PrintLoPanReading(QvReportFrame &f, const QvReportSource &src)
{
    f.BeginReport(QStringLiteral("Lo Pan Compass Reading"));
    const double x0 = f.PageLeft + 60;
    double x1 = 0, x2 = 0, x3 = 0, x4 = 0;

    f.setFontSize(12);
    const QString reading
        = src.caption(QStringLiteral("Label2")) + QStringLiteral("       ") + src.caption(QStringLiteral("Label1"));
    f.LineHeight = f.textHeight(reading);
    f.PrintY += 60;
    f.printAt(x0, f.PrintY, reading);
    f.PrintY += 120 + f.LineHeight;

    const auto plateHeading = [&](const QString &heading) {
        f.setFont(14, true);
        f.LineHeight = f.textHeight(heading);
        f.printAt(x0, f.PrintY, heading);
        f.PrintY += f.LineHeight + 90;
        f.setFont(10, true);
    };
    const auto rows = [&](const QString &heading, const Ring *rings, int count) {
        for (int r = 0; r < count; ++r) {
            const Ring &ring = rings[r];
            f.setBold(true);
            f.printAt(x0, f.PrintY, s(ring.title));
            f.LineHeight = f.textHeight(heading);
            f.printAt(x1, f.PrintY, src.caption(s(ring.name)));
            f.setBold(false);
            f.printAt(x2, f.PrintY, src.caption(s(ring.meaning)));
            if (ring.polarity) {
                const QString p = src.caption(s(ring.polarity));
                f.printAt(x3, f.PrintY, QvReportFrame::FirstWord(p));
                f.printAt(x4, f.PrintY, QvReportFrame::AfterFirstWord(p));
            }
            f.PrintY += f.LineHeight + (ring.wideGap ? 2 : 1) * rowGap(f.LineHeight);
        }
    };

    const QString earth = QStringLiteral("Earth Plate");
    plateHeading(earth);
    // The columns stand where the design puts them, or further right where a wide font or a long
    // name ("Shuang Chiang" in the season's row) needs it: every text clear of the next column by
    // at least the gap the design leaves after "Later Heaven".
    const double gap = f.textWidth(QStringLiteral("XX"));
    double titles = 0, names = 0, meanings = 0, polarities = 0;
    for (const auto &[rings, count] : { std::pair { EarthRings, 8 }, { ManRings, 4 }, { HeavenRings, 4 } })
        for (int r = 0; r < count; ++r) {
            const Ring &ring = rings[r];
            f.setBold(true);
            titles = qMax(titles, f.textWidth(s(ring.title)));
            names = qMax(names, f.textWidth(src.caption(s(ring.name))));
            f.setBold(false);
            if (!ring.polarity)
                continue;
            meanings = qMax(meanings, f.textWidth(src.caption(s(ring.meaning))));
            polarities = qMax(polarities, f.textWidth(QvReportFrame::FirstWord(src.caption(s(ring.polarity)))));
        }
    f.setBold(true);
    x1 = x0 + qMax(f.textWidth(QStringLiteral("Later HeavenXX")), titles + gap);
    x2 = x1 + qMax(f.textWidth(QStringLiteral("Ch'enXXXX")), names + gap);
    x3 = x2 + qMax(f.textWidth(QStringLiteral("Growing WoodXXXX")), meanings + gap);
    x4 = x3 + qMax(f.textWidth(QStringLiteral("YangXXX")), polarities + gap);
    rows(earth, EarthRings, 8);
    f.setBold(false);
    f.printAt(x1, f.PrintY,
        QStringLiteral("From ") + src.caption(QStringLiteral("Label62")) + QStringLiteral(" to ")
            + src.caption(QStringLiteral("Label66")));
    f.PrintY += f.LineHeight + 2 * rowGap(f.LineHeight);

    const QString man = QStringLiteral("Man Plate");
    plateHeading(man);
    rows(man, ManRings, 4);
    const QString heaven = QStringLiteral("Heaven Plate");
    plateHeading(heaven);
    rows(heaven, HeavenRings, 4);

    plateHeading(QStringLiteral("Summary"));
    for (int i = 0; i < 7; ++i) {
        f.setFont(10, true);
        const double xc = x0 + f.textWidth(QStringLiteral("WoodXXXX99"));
        f.LineHeight = f.textHeight(QStringLiteral("X"));
        f.printAt(x0, f.PrintY, src.caption(qvArrayName(QStringLiteral("Label71"), i)));
        f.setBold(false);
        const QString count = src.caption(qvArrayName(QStringLiteral("Label72"), i));
        f.TextSpan = f.textWidth(count);
        f.printAt(xc - f.TextSpan, f.PrintY, count);
        f.PrintY += f.LineHeight + (i == 1 ? 2 : 1) * rowGap(f.LineHeight);
    }

    f.EndReport();
}
