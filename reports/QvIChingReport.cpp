// The I Ching reading report: the hexagram on show with its picture, name and
// title, its two trigrams, the keywords, the reading, the image line and the
// time of printing.
#include <QDateTime>

#include "QvDates.h"
#include "QvGlobal.h"
#include "QvHelpers.h"
#include "QvReportFrame.h"
#include "QvReports.h"
#include "QvRuntime.h"
#include "QvSystem.h"

using namespace QvGlobal;

namespace {
// Puts the hexagram on show onto one sheet: its picture and name, its two trigrams, keywords,
// reading, image line and the time. The window gives picture sizes in pixels, and they are
// converted to twips first because the text beside and below each picture is placed by them. The
// method then works down the page through f.PrintY, with each section starting where the one
// before left it.
QSizeF twips(const QSize &px)
{
    return QSizeF(QvRuntime::pixelsToTwips(px.width()), QvRuntime::pixelsToTwips(px.height()));
}
} // namespace

void QvReports::PrintIChingReading(QvReportFrame &f, const QvReportSource &src)
{
    const QSizeF hexagram = twips(src.size(QStringLiteral("Image2")));
    // The first trigram's size serves for both, so the loop below draws them alike.
    const QSizeF trigram = twips(src.size(QStringLiteral("Image1(0)")));
    const double H = hexagram.height();
    const double W = hexagram.width();
    const double h = trigram.height();
    const double w = trigram.width();
    const QString heading = src.caption(QStringLiteral("Label21"));

    f.BeginReport(QStringLiteral("I Ching Reading"));
    const double margin = f.PageLeft + 60;

    f.setFontSize(12);
    // This method measures the line height just this once, in 12 points, and uses it for the
    // 10-point texts further down too.
    f.LineHeight = f.textHeight(QStringLiteral("Hexagram"));
    f.PrintY += 60;
    f.ColumnX = margin;

    f.printAt(margin, f.PrintY, QStringLiteral("Hexagram"));
    f.PrintY += 120 + f.LineHeight;
    f.PictureClipHeight = H;
    f.picture(src.picture(QStringLiteral("Image2")), f.ColumnX, f.PrintY, hexagram, H);
    // The two parts of the heading meet at the picture's middle, 30 above and 30 below it. With H
    // 1200 and a line of 280 they start 290 and 630 below the picture's top.
    f.printAt(f.ColumnX + W + 60, f.PrintY + H / 2 - f.LineHeight - 30, TextBeforeColon(heading));
    f.setBold(false);
    f.printAt(f.ColumnX + W + 60, f.PrintY + H / 2 + 30, TextAfterColon(heading));
    f.PrintY += H + 120;

    f.setBold(true);
    f.printAt(margin, f.PrintY, QStringLiteral("Trigrams"));
    f.PrintY += f.LineHeight + 90;
    f.PictureClipHeight = h;
    for (int k = 0; k < 2; ++k) {
        const QString picture = QStringLiteral("Image1(%1)").arg(k);
        f.picture(src.picture(picture), f.ColumnX, f.PrintY, trigram, h);
        f.setFont(10, true);
        f.printAt(f.ColumnX + w + 90, f.PrintY,
            src.caption(QStringLiteral("Label1(%1)").arg(k)) + QStringLiteral(" : ")
                + src.caption(QStringLiteral("Label23(%1)").arg(k)));
        f.setBold(false);
        f.printAt(f.ColumnX + w + 90, f.PrintY + f.LineHeight, TextAfterColon(src.tooltip(picture)));
        // The wider gap after the second trigram sets the pair off from the keywords.
        f.PrintY += h + (k == 0 ? 180 : 240);
    }

    f.setFont(12, true);
    f.printAt(margin, f.PrintY, QStringLiteral("Keywords"));
    f.PrintY += f.LineHeight + 60;
    f.setFont(10, false);
    f.PrintReading(margin, src.caption(QStringLiteral("Label2")), f.LineHeight + 30);
    f.PrintY += f.LineHeight + 120;

    f.setFont(12, true);
    f.printAt(margin, f.PrintY, QStringLiteral("Reading"));
    f.PrintY += f.LineHeight + 60;
    f.setFont(10, false);
    // Lines of nine tenths of the page width; what does not fit goes on further lines.
    f.moveTo(margin, f.PrintY);
    // Each call prints one line and hands back what did not fit. The first stands outside the loop
    // so that PrintY moves only when another line follows, and it ends on the last line printed.
    QString rest = f.PrintWrappedLine(0.9 * f.PageWidth, src.caption(QStringLiteral("Label13")));
    while (!rest.isEmpty()) {
        f.PrintY += f.LineHeight + 30;
        f.moveTo(margin, f.PrintY);
        rest = f.PrintWrappedLine(0.9 * f.PageWidth, rest);
    }
    f.PrintY += f.LineHeight + 120;

    f.setFont(12, true);
    f.printAt(margin, f.PrintY, QStringLiteral("Image"));
    f.PrintY += f.LineHeight + 60;
    f.setFont(10, false);
    f.PrintReading(margin, src.caption(QStringLiteral("Label16")), f.LineHeight + 30);
    f.PrintY += f.LineHeight + 240;

    // The clock is read once, so hour, minute and date belong to the same moment even around
    // midnight.
    const QDateTime now = QvSystem::now();
    f.setFont(10, true);
    f.printAt(margin, f.PrintY,
        QStringLiteral("I Ching Reading at ") + QvDates::twoDigits(now.time().hour()) + QLatin1Char(':')
            + QvDates::twoDigits(now.time().minute()) + QStringLiteral(" on ")
            + QvDates::format(now.date(), QStringLiteral("dddd d mmmm yyyy")));

    f.EndReport();
}
