// The compass school's Pa Kua report and the Black Hat school's Ba Gua
// report: the person's Kua data and the octagon of the eight directions.
#include "QvDates.h"
#include "QvGlobal.h"
#include "QvHelpers.h"
#include "QvPeople.h"
#include "QvReportCanvas.h"
#include "QvReportFrame.h"
#include "QvReports.h"
#include "QvTrigramTables.h"

#include <algorithm>
#include <array>
#include <utility>

using namespace QvGlobal;

namespace {
enum Column { Centre, RightDiagonal, Right, LeftDiagonal, Left };
// What a sector's line keeps clear of the octagon's lines on either side: a glyph may reach a
// little past its advance, and a line that touches the octagon reads as crossing it.
constexpr double LineClearance = 60;
enum Row { Top, Upper, Middle, Lower, Bottom };

struct Sector {
    int trigram;
    Column column;
    Row row;
    const char *hatFirst;
    const char *hatSecond; // null: the sector has no second line
};
// South first, then clockwise as the diagram is read: South West, West ... South East.
const Sector Sectors[8] = {
    { 0, Centre, Top, "Recognition", "and Fame" },
    { 1, RightDiagonal, Upper, "Marriage", "Prospects" },
    { 2, Right, Middle, "Children", nullptr },
    { 3, RightDiagonal, Lower, "Influential", "People" },
    { 4, Centre, Bottom, "Career", "Prospects" },
    { 5, LeftDiagonal, Lower, "Education", nullptr },
    { 6, Left, Middle, "Family", "and Health" },
    { 7, LeftDiagonal, Upper, "Wealth and", "Prosperity" },
};

// One of a sector's four lines, its size, and where it goes.
struct Line {
    QString text;
    double points = 10;
    bool bold = false;
    bool shown = true;
    double top = 0;
    double height = 0;
};

struct SectorLines {
    const Sector *sector = nullptr;
    Line line[4];
};

// The octagon's measures, and where a sector's lines go in it.
struct SectorGeometry {
    double cx, cy, r, bigR, h;
    const QPointF *outer;
    const QPointF *inner;
    double k14, k10; // the heights of a 14-point and a 10-point bold line

    // Where the sector's trapezoid crosses the height y, left and right.
    std::pair<double, double> across(const Sector &s, double y) const
    {
        const QPointF corners[4]
            = { outer[s.trigram], outer[(s.trigram + 1) % 8], inner[(s.trigram + 1) % 8], inner[s.trigram] };
        double lo = 1e12, hi = -1e12;
        for (int e = 0; e < 4; ++e) {
            const QPointF &p = corners[e];
            const QPointF &q = corners[(e + 1) % 4];
            if ((p.y() - y) * (q.y() - y) > 0 || p.y() == q.y())
                continue;
            const double x = p.x() + (q.x() - p.x()) * (y - p.y()) / (q.y() - p.y());
            lo = qMin(lo, x);
            hi = qMax(hi, x);
        }
        return { lo, hi };
    }
    // The room a line has across the trapezoid from its top to its foot; none where it leaves it.
    std::pair<double, double> room(const Sector &s, double top, double height) const
    {
        const auto [lo1, hi1] = across(s, top);
        const auto [lo2, hi2] = across(s, top + height);
        return { qMax(lo1, lo2), qMin(hi1, hi2) };
    }
    double columnX(const Sector &s, double width) const
    {
        switch (s.column) {
        case Centre:
            return cx - width / 2;
        case RightDiagonal:
            return cx + h + (0.9 * bigR - h - width) / 2;
        case Right:
            return cx + r + (bigR - r - width) / 2;
        case LeftDiagonal:
            return cx - 0.9 * bigR + (0.9 * bigR - h - width) / 2;
        case Left:
            return cx - bigR + (bigR - r - width) / 2;
        }
        return cx;
    }
    // The left of a line: in its column, or in the middle of the room where the column would take it
    // within a clearance of the octagon's lines.
    double x(const Sector &s, double width, double top, double height) const
    {
        const auto [lo, hi] = room(s, top, height);
        const double left = columnX(s, width);
        const bool diagonal = s.column == RightDiagonal || s.column == LeftDiagonal;
        if (lo >= hi || (!diagonal && left >= lo + LineClearance && left + width <= hi - LineClearance))
            return left;
        return lo + (hi - lo - width) / 2;
    }
    // The lines at factor of their sizes, placed by the rows' rules.
    void place(QvReportFrame &f, SectorLines &l, double factor) const
    {
        for (Line &line : l.line) {
            f.setFont(line.points * factor, line.bold);
            line.height = f.textHeight(line.text);
        }
        const double a = l.line[0].height;
        const double b = l.line[1].height;
        const double c = l.line[2].height;
        const double big = k14 * factor;
        const double small = k10 * factor;
        double *y[4] = { &l.line[0].top, &l.line[1].top, &l.line[2].top, &l.line[3].top };
        switch (l.sector->row) {
        case Top:
            *y[0] = cy - bigR + 60;
            *y[1] = cy - bigR + 90 + a;
            *y[2] = cy - bigR + 180 + 3 * c;
            *y[3] = cy - bigR + 240 + 5 * c;
            break;
        case Upper:
            *y[0] = cy - r - a - 210 - big;
            *y[1] = cy - r - 180 - big;
            *y[2] = cy - r - 90 + 2 * c - big;
            *y[3] = cy - r + 30 + 4 * c - big;
            break;
        case Middle:
            *y[0] = cy - a - 150 - big;
            *y[1] = cy - 120 - big;
            *y[2] = cy - 30 + 2 * c - big;
            *y[3] = cy + 90 + 4 * c - big;
            break;
        case Lower:
            *y[0] = cy + r - a - 150 - big;
            *y[1] = cy + r - 120 - big;
            *y[2] = cy + r - 30 + 2 * c - big;
            *y[3] = cy + r + 90 + 4 * c - big;
            break;
        case Bottom:
            *y[1] = cy + bigR - 270 - b - 4 * small;
            // The first line 30 twips above the second, whatever the second's size.
            *y[0] = *y[1] - 30 - a;
            *y[2] = cy + bigR - 180 - c - 2 * small;
            *y[3] = cy + bigR - 60 - c;
            break;
        }
    }
    // Every line within the trapezoid from its top to its foot, clear of the line above it, and with
    // room enough there not to print below four fifths of its size.
    bool fits(QvReportFrame &f, SectorLines &l, double factor) const
    {
        place(f, l, factor);
        double above = -1e12;
        for (const Line &line : l.line) {
            if (!line.shown)
                continue;
            const auto [lo, hi] = room(*l.sector, line.top, line.height);
            f.setFont(line.points * factor, line.bold);
            if (hi - lo - 2 * LineClearance < 0.8 * f.textWidth(line.text) || line.top < above)
                return false;
            above = line.top + line.height;
        }
        return true;
    }
};
} // namespace

void QvReports::PrintPaKua(QvReportFrame &f, const QvReportSource &src, bool blackHat)
{
    const int person = CurrentPerson;
    f.BeginReport(blackHat ? QStringLiteral("Black Hat School Ba Gua") : QStringLiteral("Compass School Pa Kua"));
    const QString diagram = blackHat ? QStringLiteral("Ba Gua") : QStringLiteral("Pa Kua");

    // The header block; every advance uses the first line's height. A long name goes on
    // to a second line, and is shortened there, so that the age and birth date still print.
    f.setFont(12, true);
    const double width = f.PageRight - (f.PageLeft + 60);
    const QString item1
        = f.withName(diagram + QStringLiteral(" for "), FirstName(person) + QLatin1Char(' ') + Surname(person),
            QStringLiteral("  Age ") + QString::number(Age(person)) + QStringLiteral("  Born ")
                + QvDates::format(BirthDate(person), QStringLiteral("d mmmm yyyy")),
            width, 2);
    const double l = f.textHeight(item1);
    f.LineHeight = l;
    f.PrintY += 60;
    f.printLines(f.PageLeft + 60, width, item1, l, 2);
    f.PrintY += 90 + l;
    f.setFont(10, false);
    if (!blackHat)
        f.printAt(f.PageLeft + 60, f.PrintY, QStringLiteral("Lucky Number = ") + src.caption(QStringLiteral("Label8")));
    f.PrintY += l;
    f.setFont(14, true);
    f.printCentred(f.PrintY,
        diagram + QStringLiteral(" Element : ") + src.caption(QStringLiteral("Label5(2)")) + QStringLiteral(" - ")
            + src.caption(QStringLiteral("Label5(0)")));
    f.PrintY += l + 90;
    f.setFont(12, true);
    f.printAt(
        f.PageLeft + 60, f.PrintY, diagram + QStringLiteral(" Trigram : ") + src.caption(QStringLiteral("Label3")));
    f.PrintY += l + 60;
    const QImage kua = src.picture(QStringLiteral("Image1(0)"));
    const QSize kuaPixels = src.size(QStringLiteral("Image1(0)"));
    const double w5 = QvRuntime::pixelsToTwips(kuaPixels.width());
    const double h5 = QvRuntime::pixelsToTwips(kuaPixels.height());
    f.picture(kua, f.PageLeft + 60, f.PrintY + 90, QSizeF(w5, h5), h5);
    f.setFont(10, false);
    f.printAt(f.PageLeft + 60 + w5 + 60, f.PrintY, src.caption(QStringLiteral("Label43")));
    f.PrintY += l + 60;
    f.printAt(f.PageLeft + 60 + w5 + 60, f.PrintY, src.caption(QStringLiteral("Label7")));

    // The diagram's measures.
    const double cx = (f.PageLeft + f.PageRight) / 2;
    const double bigR = 0.8 * (cx - f.canvas().scale().left());
    const double cy = f.PrintY + bigR + 120;
    const double r = bigR / 2;
    const double bigH = 0.4142 * bigR;
    const float h = static_cast<float>(bigH / 2);

    // The centre: the stem of the Kua element and the Kua number.
    const QSizeF stem = f.stores().pictureTwips;
    f.picture(f.stores().stems.at(PillarStems(0)), cx - stem.width() / 2, cy - stem.height());
    f.setFont(36, true);
    const QString number = src.caption(QStringLiteral("Label8"));
    f.TextSpan = f.textWidth(number);
    f.printAt(cx - f.TextSpan / 2, cy + 60, number);

    // The outer octagon, the spokes and the inner octagon.
    const QPointF outer[8]
        = { { cx - bigH, cy - bigR }, { cx + bigH, cy - bigR }, { cx + bigR, cy - bigH }, { cx + bigR, cy + bigH },
              { cx + bigH, cy + bigR }, { cx - bigH, cy + bigR }, { cx - bigR, cy + bigH }, { cx - bigR, cy - bigH } };
    const QPointF inner[8] = { { cx - h, cy - r }, { cx + h, cy - r }, { cx + r, cy - h }, { cx + r, cy + h },
        { cx + h, cy + r }, { cx - h, cy + r }, { cx - r, cy + h }, { cx - r, cy - h } };
    for (int i = 0; i < 8; ++i)
        f.line(outer[i].x(), outer[i].y(), outer[(i + 1) % 8].x(), outer[(i + 1) % 8].y());
    const int spokeOrder[8] = { 0, 1, 7, 6, 5, 4, 3, 2 };
    for (int i : spokeOrder)
        f.line(outer[i].x(), outer[i].y(), inner[i].x(), inner[i].y());
    for (int i = 0; i < 8; ++i)
        f.line(inner[i].x(), inner[i].y(), inner[(i + 1) % 8].x(), inner[(i + 1) % 8].y());

    // The direction words inside the inner octagon.
    f.setFont(18, true);
    auto word = [&](const QString &text, double x, double y) { f.printAt(x, y, text); };
    auto w = [&](const QString &text) { return f.textWidth(text); };
    auto t = [&](const QString &text) { return f.textHeight(text); };
    if (blackHat) {
        // The inner octagon narrows towards its foot, to 2h + 120 where the words end: in a wide font
        // they print smaller rather than over its sides.
        const QString door = QStringLiteral("Front Door");
        const double room = 2 * h + 60;
        if (w(door) > room)
            f.setFontSize(18 * room / w(door));
        word(door, cx - w(door) / 2, cy + r - t(door) - 60);
    } else {
        const QString south = QStringLiteral("South"), west = QStringLiteral("West"), north = QStringLiteral("North"),
                      east = QStringLiteral("East");
        word(south, cx - w(south) / 2, cy - r + 60);
        // East and West stand a blank's width clear of the inner octagon's sides.
        const double gap = qMax(60.0, w(QStringLiteral(" ")));
        word(west, cx + r - w(west) - gap, cy - t(west) / 2);
        word(north, cx - w(north) / 2, cy + r - t(north) - 60);
        word(east, cx - r + gap, cy - t(east) / 2);
    }

    // The eight sectors: first where each one's lines go and at what size they fit, then all of
    // them printed at one size, so that no sector's lines print smaller than another's.
    f.setFont(14, true);
    const double k14 = f.textHeight(QStringLiteral("X"));
    f.setFont(10, true);
    const double k10 = f.textHeight(QStringLiteral("X"));
    const SectorGeometry geometry { cx, cy, r, bigR, h, outer, inner, k14, k10 };
    std::array<SectorLines, 8> sectors;
    for (int i = 0; i < 8; ++i) {
        const Sector &s = Sectors[i];
        SectorLines &lines = sectors[i];
        lines.sector = &s;
        const int d = (s.trigram + 4) % 8;
        QString l1, l2;
        bool hasL2 = true;
        if (blackHat) {
            l1 = QString::fromLatin1(s.hatFirst);
            hasL2 = s.hatSecond != nullptr;
            l2 = hasL2 ? QString::fromLatin1(s.hatSecond) : QString();
        } else {
            const QString tip = src.tooltip(QStringLiteral("Label2(%1)").arg(d));
            l1 = TextBeforeColon(tip);
            l2 = TextAfterColon(tip);
        }
        lines.line[0] = { l1, 14, true, true };
        lines.line[1] = { l2, blackHat ? 14.0 : 10.0, true, hasL2 };
        lines.line[2] = { TrigramNames(s.trigram), 10, true, true };
        lines.line[3] = { ListItem(TrigramDescriptions(s.trigram), 2), 10, false, true };
    }
    // A font whose lines are taller than a sector has room for prints the sectors' lines smaller,
    // all together.
    double factor = 1;
    const auto allFit = [&] {
        return std::all_of(sectors.begin(), sectors.end(), [&](SectorLines &l) { return geometry.fits(f, l, factor); });
    };
    while (!allFit() && factor > 0.5)
        factor -= 0.05;
    // A line too wide for its sector in a wide font prints smaller rather than over the octagon's
    // lines, and the same line of every other sector with it.
    std::array<double, 4> narrower { 1, 1, 1, 1 };
    for (SectorLines &l : sectors) {
        geometry.place(f, l, factor);
        for (int k = 0; k < 4; ++k) {
            const Line &line = l.line[k];
            if (!line.shown)
                continue;
            f.setFont(line.points * factor, line.bold);
            const double width = f.textWidth(line.text);
            const auto [lo, hi] = geometry.room(*l.sector, line.top, line.height);
            const double space = hi - lo - 2 * LineClearance;
            if (space > 0 && width > space)
                narrower[k] = qMin(narrower[k], space / width);
        }
    }
    for (SectorLines &l : sectors)
        for (int k = 0; k < 4; ++k) {
            const Line &line = l.line[k];
            if (!line.shown)
                continue;
            f.setFont(line.points * factor * narrower[k], line.bold);
            const double width = f.textWidth(line.text);
            f.printAt(geometry.x(*l.sector, width, line.top, line.height), line.top, line.text);
        }

    f.EndReport();
}
