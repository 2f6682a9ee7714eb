// The Chinese horoscope report: the person, the four pillars with their
// pictures and the five reading blocks, as the horoscope window shows them.
#include <QStringList>

#include "QvDates.h"
#include "QvGlobal.h"
#include "QvHelpers.h"
#include "QvPeople.h"
#include "QvReportFrame.h"
#include "QvReports.h"

using namespace QvGlobal;

namespace {
// Prints one person's sheet from top to bottom: the name and birth line, a table of four pillars,
// and five readings. The Pillars table drives the middle part: each row gives fixed captions and
// the names of the controls whose captions and tooltips are asked of the report source. Pictures
// come from the frame's stores instead, chosen by the pillar's stem and branch numbers. Each block
// leaves f.PrintY where the next one starts, and f.LineHeight carries over from the last
// measurement, so font changes and measurements have to keep their order.
struct Pillar {
    const char *caption;
    const char *third;
    const char *stemName;
    const char *stemNature;
    const char *branchName;
    const char *animal;
    const char *stemPicture;
    const char *animalPicture;
};
// Year, month, day and hour, with the horoscope window's controls that show each.
const Pillar Pillars[4] = {
    { "Year of Birth", "(Heritage)", "Label6(1)", "Label6(0)", "Label2(1)", "Label2(0)", "Image3", "Image2" },
    { "Month of Birth", "(Upbringing)", "Label8(1)", "Label8(0)", "Label20(2)", "Label20(0)", "Image6", "Image5" },
    { "Day of Birth", "(Self)", "Label3(0)", "Label3(2)", "Label11(1)", "Label11(0)", "Image1", "Image7" },
    { "Hour of Birth", "(Life)", "Label15(1)", "Label15(0)", "Label5(1)", "Label5(0)", "Image10", "Image4" },
};

QString s(const char *text)
{
    return QString::fromLatin1(text);
}
} // namespace

// Name, birth date and age are looked up for CurrentPerson, captions come from src, and pictures
// follow PillarStems and PillarBranches 0 to 3. The sheet is consistent only while all of these
// describe the same person.
void QvReports::PrintChineseHoroscope(QvReportFrame &f, const QvReportSource &src)
{
    const int person = CurrentPerson;
    const QDate birth = BirthDate(person);
    // The caption's first two characters are dropped. The rest is used twice, whole in the birth
    // line and split in the hour pillar.
    const QString band = src.caption(QStringLiteral("Label37")).mid(2);
    const double w = f.stores().pictureTwips.width();
    const double h = f.stores().pictureTwips.height();

    f.BeginReport(QStringLiteral("Chinese Horoscope"));

    // The person.
    f.setFontSize(12);
    const double width = f.PageRight - (f.PageLeft + 60);
    const QString line1 = f.withName(
        QStringLiteral("Horoscope for "), FirstName(person) + QLatin1Char(' ') + Surname(person), QString(), width, 2);
    f.LineHeight = f.textHeight(line1);
    f.PrintY += 60;
    f.printLines(f.PageLeft + 60, width, line1, f.LineHeight, 2);
    f.PrintY += 90 + f.LineHeight;
    f.setBold(false);
    const QString line2 = QStringLiteral("Born ") + QvDates::format(birth, QStringLiteral("dddd d mmmm yyyy"))
        + QStringLiteral("   ") + band + QStringLiteral("   Age ") + QString::number(Age(person));
    f.PrintY += 60;
    f.printAt(f.PageLeft + 60, f.PrintY, line2);
    f.PrintY += 210 + f.LineHeight;

    // The pillar table's heading and column heads.
    f.setFont(14, true);
    const QString heading = QStringLiteral("The Four Pillars");
    f.LineHeight = f.textHeight(heading);
    f.printCentred(f.PrintY, heading);
    f.setFontSize(12);
    f.PrintY += f.LineHeight + 90;
    const double t = f.textWidth(heading);
    // Measured again because the font went from 14 to 12 points. The heading's text is only a
    // sample here, and this height also spaces the pillar rows below.
    f.LineHeight = f.textHeight(heading);
    const double c1 = f.PageLeft + 60 + t;
    f.ColumnX = c1;
    // The stem column starts after a strip as wide as the heading in 12 points, and the branch
    // column halfway from there to the right edge. With PageLeft 0, PageRight 10000 and t 1540, c1
    // is 1600 and c2 is 5800.
    const double c2 = c1 + (f.PageRight - f.PageLeft - 60 - t) / 2;
    f.printAt(c1 + w / 2, f.PrintY, QStringLiteral("Heavenly Stem"));
    f.printAt(c2 + w / 2, f.PrintY, QStringLiteral("Earthly Branch"));
    f.PrintY += f.LineHeight + 60;
    f.printAt(c1 + w / 2, f.PrintY, QStringLiteral("    (Element)"));
    f.printAt(c2 + w / 2, f.PrintY, QStringLiteral("    (Animal)"));
    f.PrintY += f.LineHeight + 90;

    // The four pillars.
    const double half = f.PageWidth / 2;
    for (int i = 0; i < 4; ++i) {
        const Pillar &p = Pillars[i];
        const double y0 = f.PrintY;
        f.setFont(10, false);
        QStringList left { s(p.caption) };
        if (i == 0) {
            left << QvDates::format(birth, QStringLiteral("yyyy")) + QLatin1Char(' ') << s(p.third);
        } else if (i == 1) {
            left << QvDates::format(birth, QStringLiteral("mmmm")) + QLatin1Char(' ') << s(p.third);
        } else if (i == 2) {
            left << QvDates::format(birth, QStringLiteral("dddd d")) + QLatin1Char(' ') << s(p.third);
        } else {
            // The hour band over two lines, broken before its "and".
            const int n = band.indexOf(QLatin1String("and"));
            // "between 1 am and 3 am" breaks at index 13 into "between 1 am " and "and 3 am".
            // Without an "and" the whole band takes the first line and the second holds just a
            // blank, so the hour row has four lines either way, one more than the others.
            left << (n < 0 ? band : band.left(n)) + QLatin1Char(' ')
                 << (n < 0 ? QString() : band.mid(n)) + QLatin1Char(' ') << s(p.third);
        }
        // The caption under the stem picture, centred in the left half of the text area.
        const QString stemTip = f.elided(TextBeforeColon(src.tooltip(s(p.stemPicture))), half - 120);
        // Fixed before the lines are placed, because below() compares their right ends with it.
        // The caption is cut to 120 less than the half, so at least 60 stays free on each side.
        const double stemX = f.PageLeft + (half - f.textWidth(stemTip)) / 2;
        // The lines left of the pictures step down as the heading's line does; in a tall font, where that
        // takes them into the caption under the picture, by their own height, and the caption goes
        // under what still reaches it.
        const auto below = [&](double step) {
            double y = y0 + h + 60;
            for (int k = 0; k < left.size(); ++k)
                if (f.PageLeft + 60 + f.textWidth(left[k]) > stemX)
                    y = qMax(y, y0 + k * step + f.textHeight(left[k]) + 30);
            return y;
        };
        double step = f.LineHeight + 60;
        // The closer step is taken only when the normal one would push the caption down, and qMin
        // keeps it from ever widening the lines. In the example above it falls from 340 to 260,
        // and the caption moves up to 1040.
        if (below(step) > y0 + h + 60)
            step = qMin(step, f.textHeight(QString()) + 30);
        for (int k = 0; k < left.size(); ++k)
            f.printAt(f.PageLeft + 60, y0 + k * step, left[k]);

        f.picture(f.stores().stems.at(PillarStems(i)), c1, y0);
        f.setBold(true);
        f.printAt(c1 + 60 + w, y0 + 180, src.caption(s(p.stemName)));
        f.setBold(false);
        // The second line starts 90 plus a line's height under the first, which stands at y0 +
        // 180.
        f.printAt(c1 + 60 + w, y0 + 270 + f.LineHeight, src.caption(s(p.stemNature)));
        f.picture(f.stores().animals.at(PillarBranches(i)), c2, y0);
        f.setBold(true);
        f.printAt(c2 + 60 + w, y0 + 180, src.caption(s(p.branchName)));
        // Bold has to be off again before below() runs a second time, since it measures the left
        // lines in the current font and they were printed in regular weight.
        f.setBold(false);
        f.printAt(c2 + 60 + w, y0 + 270 + f.LineHeight, src.caption(s(p.animal)));
        // The captions clear of the pictures' lower edge and of the lines left of them, each centred
        // in its half of the text area.
        f.PrintY = below(step);
        f.TextSpan = f.textWidth(stemTip);
        f.printAt(stemX, f.PrintY, stemTip);
        const QString animalTip = f.elided(TextBeforeColon(src.tooltip(s(p.animalPicture))), half - 120);
        f.TextSpan = f.textWidth(animalTip);
        f.printAt(f.PageLeft + half + (half - f.TextSpan) / 2, f.PrintY, animalTip);
        // The line's share of the gap is capped at an ordinary 12-point line, so a tall font does
        // not spread the rows. If the ordinary line is 280, a height of 400 adds 430 and one of
        // 250 adds 400.
        f.PrintY += qMin(f.LineHeight, QvReportFrame::ordinaryLine(12)) + 150;
    }

    // The readings.
    f.PrintY += 240;
    f.setFont(14, true);
    const QString readings = QStringLiteral("Readings");
    f.LineHeight = f.textHeight(readings);
    f.printCentred(f.PrintY, readings);
    f.PrintY += f.LineHeight + 120;
    f.setFontSize(12);
    f.LineHeight = f.textHeight(readings);

    const QString element = src.caption(QStringLiteral("Label16"));
    // The text starts two characters after the first hyphen, past the hyphen and the blank: "Wood
    // - Growth" gives "Growth". The case without a hyphen needs its own test, because -1 + 2 would
    // cut off the first character.
    const int dash = element.indexOf(QLatin1Char('-'));
    const struct {
        QString heading;
        QString continuation;
        QString text;
    } blocks[5] = {
        { QStringLiteral("Positive Reading : "), QStringLiteral("When you are Happy, Fit and Relaxed"),
            TextAfterColon(src.caption(QStringLiteral("Label12"))) },
        { QStringLiteral("Negative Reading : "), QStringLiteral("When you are Unhappy, Sick or Stressed"),
            src.caption(QStringLiteral("Label17")) },
        { src.caption(QStringLiteral("Label19")), QString(), dash < 0 ? element : element.mid(dash + 2) },
        { src.caption(QStringLiteral("Label32")), QString(), src.caption(QStringLiteral("Label13")) },
        { src.caption(QStringLiteral("Label33")), QString(), src.caption(QStringLiteral("Label14")) },
    };
    for (int b = 0; b < 5; ++b) {
        f.setFont(12, true);
        f.moveTo(f.PageLeft + 60, f.PrintY);
        if (!blocks[b].continuation.isEmpty()) {
            // There is no moveTo between the two prints, so the continuation goes on along the
            // heading's line, in regular weight.
            f.print(blocks[b].heading, true);
            f.setBold(false);
            f.print(blocks[b].continuation);
        } else {
            f.print(blocks[b].heading);
            f.setBold(false);
        }
        f.PrintY += f.LineHeight + 90;
        f.setFontSize(10);
        f.PrintReading(f.PageLeft + 60, blocks[b].text, f.LineHeight + 30);
        // The gap separates blocks, so the fifth adds none.
        if (b < 4)
            f.PrintY += qMin(f.LineHeight, QvReportFrame::ordinaryLine(12)) + 120;
    }

    f.EndReport();
}
