// The compatibility report: two people side by side, the three relations of
// animal, stem and Pa Kua element, and the readings, as the relationships
// window shows them.
#include <optional>

#include "QvGlobal.h"
#include "QvReportFrame.h"
#include "QvReports.h"

using namespace QvGlobal;

namespace {
// A relation as the relationships window words it: one person's first name, a verb, the other's
// first name and what it concerns ("Mei Helps Sam in Spiritual Matters (Love, Hopes, Fears)"). The
// names are those the window's lists show, or the heads of them.
struct Relation {
    QString who;
    QString verb; // with its blanks
    QString whom;
    QString about;
};

std::optional<Relation> relation(const QString &sentence, const QStringList &names)
{
    const auto starts = [&](const QString &head) {
        return !head.isEmpty()
            && std::any_of(names.begin(), names.end(), [&](const QString &n) { return n.startsWith(head); });
    };
    for (const QString &verb :
        { QStringLiteral(" Balances "), QStringLiteral(" Helps "), QStringLiteral(" Hinders ") }) {
        for (qsizetype at = sentence.indexOf(verb); at >= 0; at = sentence.indexOf(verb, at + 1)) {
            const QString who = sentence.left(at);
            if (!starts(who))
                continue;
            // The other name is the longest head of the rest that a list shows, ending at a blank.
            const QString rest = sentence.mid(at + verb.size());
            for (qsizetype end = rest.size(); end > 0; --end) {
                if (end < rest.size() && rest.at(end) != QLatin1Char(' '))
                    continue;
                if (starts(rest.left(end)))
                    return Relation { who, verb, rest.left(end), rest.mid(end) };
            }
        }
    }
    return std::nullopt;
}
} // namespace

void QvReports::PrintCompatibility(QvReportFrame &f, const QvReportSource &src)
{
    const QString person = src.caption(QStringLiteral("Combo1(0)"));
    const QString partner = src.caption(QStringLiteral("Combo1(1)"));
    f.BeginReport(QStringLiteral("Compatibility Horoscope"));
    const double c2 = f.PageLeft + f.PageWidth / 2;
    const double left = f.PageLeft + 60;
    // Each person keeps to a column: a name too long for it goes on to a further line.
    const double leftWidth = c2 - 120 - left;
    const double rightWidth = f.PageRight - c2;
    // A name, which may be as long as the directory keeps, takes three lines at most.
    constexpr int NameLines = 3;
    const auto pair = [&](const QString &a, const QString &b, double step) {
        const double y = f.PrintY;
        const int linesA = f.printLines(left, leftWidth, a, step, NameLines);
        f.PrintY = y;
        const int linesB = f.printLines(c2, rightWidth, b, step, NameLines);
        f.PrintY = y + (qMax(linesA, linesB) - 1) * step;
    };

    // The two people side by side.
    f.setFontSize(12);
    const QString names = f.withName(QStringLiteral("Horoscopes for "), person, QString(), leftWidth, NameLines);
    f.LineHeight = f.textHeight(names);
    f.PrintY += 60;
    pair(names, f.withName(QStringLiteral("and "), partner, QString(), rightWidth, NameLines), f.LineHeight);
    f.PrintY += f.LineHeight + 90;
    f.setBold(false);
    f.PrintY += 60;
    pair(src.caption(QStringLiteral("Label17(0)")), src.caption(QStringLiteral("Label17(1)")), f.LineHeight);
    f.PrintY += f.LineHeight + 90;
    pair(src.caption(QStringLiteral("Label4(0)")), src.caption(QStringLiteral("Label4(1)")), f.LineHeight);
    f.PrintY += f.LineHeight + 180;

    // Animal, stem and Pa Kua element: both pictures and names, and the relation.
    const struct {
        const char *heading;
        const QImage *left;
        const QImage *right;
        const char *labels;
        const char *joint;
    } sections[3] = {
        { "Chinese Animal : Physical and Practical", &f.stores().animals.at(PillarBranches(0)),
            &f.stores().animals.at(PillarBranches(1)), "Label2", "Image6(0)" },
        { "Heavenly Stem : Spiritual and Emotional", &f.stores().stems.at(PillarStems(0)),
            &f.stores().stems.at(PillarStems(1)), "Label6", "Image6(1)" },
        { "Pa Kua Element : Home and Lifestyle", &f.stores().stems.at(PillarStems(2)),
            &f.stores().stems.at(PillarStems(3)), "Label5", "Image6(2)" },
    };
    const double wa = f.stores().pictureTwips.width();
    const double ws = wa;
    const double hs = f.stores().pictureTwips.height();
    f.ColumnX = c2 - 1.5 * wa;
    const double xR = c2 + 0.5 * wa;
    for (const auto &s : sections) {
        const QString labels = QString::fromLatin1(s.labels);
        auto label = [&](int n) { return src.caption(QStringLiteral("%1(%2)").arg(labels).arg(n)); };
        f.setFont(12, true);
        const QString heading = QString::fromLatin1(s.heading);
        f.LineHeight = f.textHeight(heading);
        f.printCentred(f.PrintY, heading);
        f.setFontSize(10);
        f.PrintY += f.LineHeight + 120;
        // The left person's names end 60 twips before the left picture, as the right one's start 60 after the right.
        const double labelWidth = f.ColumnX - 60 - left;
        const auto leftLabel = [&](double y, const QString &text) {
            const QString shown = f.elided(text, labelWidth);
            f.printAt(f.ColumnX - 60 - f.textWidth(shown), y, shown);
        };
        const auto rightLabel = [&](double y, const QString &text) {
            f.printAt(xR + 60 + ws, y, f.elided(text, f.PageRight - (xR + 60 + ws)));
        };
        f.picture(*s.left, f.ColumnX, f.PrintY);
        leftLabel(f.PrintY + 180, label(1));
        f.setBold(false);
        leftLabel(f.PrintY + 270 + f.LineHeight, label(0));
        f.picture(*s.right, xR, f.PrintY);
        f.setBold(true);
        rightLabel(f.PrintY + 180, label(4));
        f.setBold(false);
        rightLabel(f.PrintY + 270 + f.LineHeight, label(3));
        f.PrintY += hs + 90;
        // The relation names both people: within the column the left lines start at, long names are
        // shortened, alike, so that it keeps its verb and what it concerns.
        const double column = f.PageWidth - 120;
        const QString sentence = src.tooltip(QString::fromLatin1(s.joint));
        const std::optional<Relation> r = relation(sentence, { person, partner });
        f.printCentredLines(r ? f.withNames(r->who, r->verb, r->whom, r->about, column, NameLines) : sentence,
            f.textHeight(heading), NameLines, column);
        f.PrintY += f.LineHeight + 120;
    }
    f.PrintY += 240;

    // The readings.
    f.setFont(14, true);
    const QString readings = QStringLiteral("Readings");
    f.LineHeight = f.textHeight(readings);
    f.printCentred(f.PrintY, readings);
    f.PrintY += f.LineHeight + 120;
    f.setFontSize(12);
    f.LineHeight = f.textHeight(readings);
    const struct {
        QString name;
        QStringList texts;
    } blocks[3] = {
        { person, { src.caption(QStringLiteral("Label8(0)")) } },
        { partner, { src.caption(QStringLiteral("Label9(0)")) } },
        { QString(), { src.caption(QStringLiteral("Label10")), src.caption(QStringLiteral("Label11")) } },
    };
    for (int b = 0; b < 3; ++b) {
        f.setFont(12, true);
        const double width = f.PageRight - left;
        f.PrintReading(left,
            b < 2 ? f.withName(QStringLiteral("Personal Reading for "), blocks[b].name, QString(), width, 2)
                  : QStringLiteral("Joint Readings"),
            f.LineHeight, 2);
        f.setFont(10, false);
        f.PrintY += f.LineHeight + 90;
        for (int t = 0; t < blocks[b].texts.size(); ++t) {
            if (t > 0)
                f.PrintY += f.LineHeight + 90;
            f.PrintReading(f.PageLeft + 60, blocks[b].texts[t], f.LineHeight + 30);
        }
        if (b < 2)
            f.PrintY += f.LineHeight + 120;
    }

    f.EndReport();
}
