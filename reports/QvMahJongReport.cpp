// The Mah Jong divination report: the thirteen places of the layout under the
// headings of the window's reading list, centre first, then East, South, West
// and North.
#include <QDateTime>

#include "QvControls.h"
#include "QvDates.h"
#include "QvHelpers.h"
#include "QvReportFrame.h"
#include "QvReports.h"
#include "QvSystem.h"

using namespace QvGlobal;

// Lays the reading out from top to bottom by moving f.PrintY, the cursor that each printed line
// takes its height from. A dated heading comes first, then the centre tile and the four
// directions, with each tile's text read from the tooltip of the window's matching Image10
// control. The local helpers share f and its LineHeight, so a font has to be set and measured
// before the cursor advances by lines. All printing happens between BeginReport and EndReport.
void QvReports::PrintMahJongReading(QvReportFrame &f, const QvReportSource &src)
{
    f.BeginReport(QStringLiteral("Mah Jong Divination Reading"));
    const double x0 = f.PageLeft + 60;
    double xt = 0;

    const QDateTime now = QvSystem::now();
    f.setFontSize(12);
    const QString heading = QStringLiteral("Your Reading from the Mah Jong Divination - ")
        + QvDates::twoDigits(now.time().hour()) + QLatin1Char(':') + QvDates::twoDigits(now.time().minute())
        + QLatin1Char(' ') + QvDates::format(now.date(), QStringLiteral("dd mmmm yyyy"));
    f.LineHeight = f.textHeight(heading);
    f.PrintY += 60;
    f.printAt(x0, f.PrintY, heading);
    f.PrintY += 120 + f.LineHeight;

    const QString reading = QStringLiteral("Reading");
    f.setFont(14, true);
    f.LineHeight = f.textHeight(reading);
    f.printAt(x0, f.PrintY, reading);
    f.PrintY += f.LineHeight + 90;

    f.setFont(10, true);
    f.LineHeight = f.textHeight(reading);
    f.printAt(x0, f.PrintY, QStringLiteral("CENTRE - Immediate Answer"));
    f.PrintY += 1.5 * f.LineHeight;
    // Measured while the font is 10-point bold, as the tile names are, so the sample text reserves
    // a name column wide enough for them. It has to be set before tile() first runs.
    xt = x0 + f.textWidth(QStringLiteral("ChrysanthemumXXXXX"));

    const auto advance = [&f](double lines) { f.PrintY += lines * f.LineHeight; };
    const auto bold = [&f, x0](const QString &text) {
        f.setBold(true);
        f.printAt(x0, f.PrintY, text);
    };
    const auto headingLine = [&](const QString &text) {
        f.setBold(true);
        // The last tile left the font regular, so the height is taken again in bold; the advances
        // that follow use it.
        f.LineHeight = f.textHeight(reading);
        f.printAt(x0, f.PrintY, text);
    };
    // The tile's name in bold, its meanings in the second column.
    const auto tile = [&](int place) {
        const QString tip = src.tooltip(qvArrayName(QStringLiteral("Image10"), place));
        f.setBold(true);
        f.printAt(x0, f.PrintY, QStringLiteral("  ") + TextBeforeColon(tip));
        f.setBold(false);
        // Meanings are cut to the width left between the second column and the right edge.
        f.printAt(xt, f.PrintY, f.elided(TextAfterColon(tip), f.PageRight - xt));
    };

    tile(12);
    advance(3);
    headingLine(QStringLiteral("EAST - Personal Situation"));
    advance(1.5);
    for (int place : { 3, 4, 5 }) {
        tile(place);
        advance(1.5);
    }
    // The loop already stepped 1.5 lines past its last tile, so this makes 3, the same gap as
    // after the centre tile.
    advance(1.5);
    headingLine(QStringLiteral("SOUTH - Initial Outcome"));
    advance(1.5);
    for (int place : { 9, 10, 11 }) {
        tile(place);
        advance(1.5);
    }
    advance(1.5);
    headingLine(QStringLiteral("WEST - Obstacles and Solution"));
    advance(1.5);
    bold(QStringLiteral("> Obstacles :"));
    advance(1.5);
    // Places 0 and 2 are the obstacles and 1 the solution, so West is not printed in counting
    // order.
    tile(0);
    advance(1.5);
    tile(2);
    advance(2);
    bold(QStringLiteral("> Solution :"));
    advance(1.5);
    tile(1);
    advance(3);
    headingLine(QStringLiteral("NORTH - The Future"));
    advance(1.5);
    for (int place : { 6, 7 }) {
        tile(place);
        advance(1.5);
    }
    // The same gap above it as above "> Solution :".
    advance(0.5);
    bold(QStringLiteral("> Final Outcome :"));
    advance(1.5);
    tile(8);

    f.EndReport();
}
