// The Flying Star chart report: the building's year, compare mode, era and
// facing, and the nine palaces in a 3 x 3 grid with South at the top, each
// with the four values the chart window shows in it.
#include "QvControls.h"
#include "QvReportFrame.h"
#include "QvReports.h"

void QvReports::PrintFlyingStarReading(QvReportFrame &f, const QvReportSource &src)
{
    f.BeginReport(QStringLiteral("Flying Star Feng Shui Reading"));
    const double margin = f.PageLeft + 60;
    const double G = 0.8 * f.PageWidth;
    const double C = G / 3;
    const double L = f.centredX(G);

    f.setFontSize(12);
    const QString line1 = QStringLiteral("Geomantic Chart for ") + src.caption(QStringLiteral("Combo2"))
        + QStringLiteral("         Comparing ") + src.caption(QStringLiteral("Combo1"));
    f.LineHeight = f.textHeight(line1);
    f.PrintY += 60;
    f.printAt(margin, f.PrintY, line1);
    f.PrintY += 90 + f.LineHeight;
    f.setBold(false);
    f.printAt(margin, f.PrintY, src.caption(QStringLiteral("Label26")));
    f.PrintY += 90 + f.LineHeight;
    f.printAt(margin, f.PrintY,
        QStringLiteral("Facing Direction: ") + src.caption(QStringLiteral("Label39")) + QStringLiteral(" degrees"));
    f.PrintY += f.LineHeight + 120;

    f.setFont(14, true);
    f.LineHeight = f.textHeight(QStringLiteral("South"));
    f.printCentred(f.PrintY, QStringLiteral("South"));
    f.PrintY += f.LineHeight + 90;

    // The grid: a solid outer square and dashed inner lines.
    const double T = f.PrintY;
    f.line(L, T, L + G, T);
    f.line(L + G, T, L + G, T + G);
    f.line(L + G, T + G, L, T + G);
    f.line(L, T + G, L, T);
    f.line(L, T + C, L + G, T + C, true);
    f.line(L, T + 2 * C, L + G, T + 2 * C, true);
    f.line(L + C, T, L + C, T + G, true);
    f.line(L + 2 * C, T, L + 2 * C, T + G, true);

    // Each value centred in its own band of the palace, measured in its own font.
    const auto centred = [&f](const QString &text, double left, double width, double top, double height) {
        f.TextSpan = f.textWidth(text);
        f.LineHeight = f.textHeight(text);
        f.printAt(left + (width - f.TextSpan) / 2, top + (height - f.LineHeight) / 2, text);
    };
    double x = L;
    double y = T;
    for (int p = 0; p < 9; ++p) {
        f.setFont(18, true);
        centred(src.caption(qvArrayName(QStringLiteral("SSPanel2"), p)), x, 0.5 * C, y, 0.3 * C);
        centred(src.caption(qvArrayName(QStringLiteral("SSPanel3"), p)), x + 0.5 * C, 0.5 * C, y, 0.3 * C);
        f.setFont(24, true);
        centred(src.caption(qvArrayName(QStringLiteral("SSPanel1"), p)), x, C, y + 0.3 * C, 0.4 * C);
        f.setFont(12, false);
        centred(src.caption(qvArrayName(QStringLiteral("Label16"), p)), x, C, y + 0.7 * C, 0.3 * C);
        if (p == 2 || p == 5) {
            x = L;
            y += C;
        } else {
            x += C;
        }
    }

    f.PrintY = T + G + 90;
    f.setFont(14, true);
    f.LineHeight = f.textHeight(QStringLiteral("North"));
    f.printCentred(f.PrintY, QStringLiteral("North"));
    f.PrintY += f.LineHeight + 90;

    f.EndReport();
}
