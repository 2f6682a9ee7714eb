// The Nine Star Ki report: the three numbers with their readings, the element
// and trigram of the principal number, this month's prediction and the birth
// chart, as the Nine Star Ki window shows them.
#include <QDate>

#include "QvCalendar.h"
#include "QvControls.h"
#include "QvDates.h"
#include "QvGlobal.h"
#include "QvHelpers.h"
#include "QvPeople.h"
#include "QvReportFrame.h"
#include "QvReports.h"
#include "QvRuntime.h"
#include "QvSystem.h"

using namespace QvGlobal;

namespace {
QString s(const char *text)
{
    return QString::fromLatin1(text);
}

// The person whose numbers the window shows: the one chosen in its person list,
// which may be a famous name; the current person when the list has no choice.
int shownPerson(const QvReportSource &src)
{
    const auto *list = src.window() ? src.window()->findChild<QvComboBox *>(QStringLiteral("Combo1")) : nullptr;
    if (list && list->listIndex() >= 0)
        return list->itemDatum(list->listIndex());
    return CurrentPerson;
}
} // namespace

void QvReports::PrintNineStarKi(QvReportFrame &f, const QvReportSource &src)
{
    const int person = shownPerson(src);
    const QDate birth = BirthDate(person);
    // The window's own name line; a famous name has no surname in the directory.
    QString name = src.caption(QStringLiteral("Label15")).trimmed();
    if (name.isEmpty())
        name = (FirstName(person) + QLatin1Char(' ') + Surname(person)).trimmed();
    f.BeginReport(QStringLiteral("Nine Star Ki"));
    const double margin = f.PageLeft + 60;

    // The person.
    f.setFontSize(12);
    const QString line1 = f.withName(QStringLiteral("Horoscope for "), name,
        QStringLiteral(" : ") + src.caption(QStringLiteral("SSPanel2(6)")) + QLatin1Char('.')
            + src.caption(QStringLiteral("SSPanel2(7)")) + QLatin1Char('.')
            + src.caption(QStringLiteral("SSPanel2(8)")),
        f.PageRight - margin, 2);
    f.LineHeight = f.textHeight(line1);
    f.PrintY += 60;
    f.printLines(margin, f.PageRight - margin, line1, f.LineHeight, 2);
    f.PrintY += 90 + f.LineHeight;
    const QString line2 = QStringLiteral("Born ") + QvDates::format(birth, QStringLiteral("dddd d mmmm yyyy"))
        + QStringLiteral("   Age ") + QString::number(GetAge(birth));
    f.setBold(false);
    f.PrintY += 60;
    f.printAt(margin, f.PrintY, line2);
    f.PrintY += 210 + f.LineHeight;

    // The gaps between the page's blocks are fixed, so that a tall font, whose lines are
    // taller, does not widen them as well: in it the page would fit only drawn smaller.
    constexpr double BlockGap = 120;

    // The three numbers.
    const struct {
        const char *heading;
        const char *panel;
        std::initializer_list<const char *> labels;
    } sections[3] = {
        { "Principal Number - Your Overall Nature", "SSPanel2(6)", { "Label2", "Label6" } },
        { "Character Number - Your Personality", "SSPanel2(7)", { "Label12" } },
        { "Energetic Number - How Others See You", "SSPanel2(8)", { "Label11" } },
    };
    for (int k = 0; k < 3; ++k) {
        const QString h = s(sections[k].heading);
        f.setFont(14, true);
        f.LineHeight = f.textHeight(h);
        f.printCentred(f.PrintY, h);
        f.setFontSize(12);
        f.PrintY += f.LineHeight + 90;
        f.printAt(margin, f.PrintY, TextAfterColon(src.tooltip(s(sections[k].panel))));
        f.LineHeight = f.textHeight(h);
        f.setFont(10, false);
        for (const char *label : sections[k].labels) {
            f.PrintY += f.LineHeight;
            f.PrintReading(margin, src.caption(s(label)), f.LineHeight);
        }
        f.PrintY += f.textHeight(QString()) + BlockGap;
        if (k != 0)
            continue;

        // The element and the trigram of the principal number.
        const double y0 = f.PrintY;
        f.ColumnX = f.PageLeft + 120;
        f.picture(f.stores().elements.at(PreferredElement), f.ColumnX, y0);
        f.ColumnX += f.PictureClipHeight + 120;
        f.setBold(true);
        f.printAt(f.ColumnX, y0, src.caption(QStringLiteral("Label5(1)")));
        f.setBold(false);
        f.printAt(f.ColumnX, y0 + f.LineHeight, src.caption(QStringLiteral("Label5(0)")));
        f.printAt(f.ColumnX, y0 + 2 * f.LineHeight, src.caption(QStringLiteral("Label5(2)")));
        f.ColumnX = f.PageLeft + f.PageWidth / 2;
        const QSize px = src.size(QStringLiteral("Image2"));
        const QSizeF trigram(QvRuntime::pixelsToTwips(px.width()), QvRuntime::pixelsToTwips(px.height()));
        f.picture(src.picture(QStringLiteral("Image2")), f.ColumnX, y0 + f.LineHeight / 2, trigram,
            qMin(trigram.height(), f.PictureClipHeight));
        f.ColumnX += f.PictureClipHeight + 120;
        f.setBold(true);
        f.printAt(f.ColumnX, y0, src.caption(QStringLiteral("Label3")));
        f.setBold(false);
        f.printAt(f.ColumnX, y0 + f.LineHeight, src.caption(QStringLiteral("Label38")));
        f.printAt(f.ColumnX, y0 + 2 * f.LineHeight, src.caption(QStringLiteral("Label43")));
        f.PrintY = y0 + qMax(f.PictureClipHeight, 2 * f.LineHeight + f.textHeight(QString())) + BlockGap;
    }

    // This month's prediction.
    const QString prediction
        = QStringLiteral("Prediction for ") + QvDates::format(QvSystem::today(), QStringLiteral("mmmm yyyy"));
    f.setFont(14, true);
    f.LineHeight = f.textHeight(prediction);
    f.printCentred(f.PrintY, prediction);
    f.setFontSize(12);
    f.PrintY += f.LineHeight + 90;
    // Each line steps down by its own height and a little.
    const auto head = [&](const char *caption, const char *panel) {
        f.setFont(12, true);
        f.printAt(
            margin, f.PrintY, src.caption(s(caption)) + QStringLiteral(" : ") + TextAfterColon(src.tooltip(s(panel))));
        f.PrintY += f.textHeight(QString()) + 30;
    };
    const auto reading = [&](const char *base) {
        f.setFont(12, false);
        // The house reading's caption sets its number apart with two blanks; one serves on paper.
        f.printAt(
            margin, f.PrintY, QStringLiteral("Prediction for ") + src.caption(qvArrayName(s(base), 0)).simplified());
        f.PrintY += f.textHeight(QString()) + 30;
        f.setFont(10, false);
        f.PrintReading(margin, src.caption(qvArrayName(s(base), 1)), f.textHeight(QString()) + 30);
        f.PrintY += f.textHeight(QString()) + BlockGap + 60;
    };
    head("Label47", "SSPanel2(10)");
    head("Label49", "SSPanel2(12)");
    reading("Label50");
    head("Label52", "SSPanel2(14)");
    head("Label51", "SSPanel2(13)");
    reading("Label54");

    // The birth chart, South at the top.
    const QString chart
        = QStringLiteral("Your Birth Chart for ") + QvDates::format(birth, QStringLiteral("dddd d mmmm yyyy"));
    f.setFont(14, true);
    f.LineHeight = f.textHeight(chart);
    f.printCentred(f.PrintY, chart);
    f.PrintY += f.LineHeight + 90;

    // A boxed square of the nine palaces, South at the top, centred, the life aspect under it;
    // a digit's line, no taller than an ordinary font's, and a fixed margin round it make a cell.
    f.setFont(14, true);
    const double cell = qMin(f.textHeight(QStringLiteral("9")), QvReportFrame::ordinaryLine(14)) + 360;
    const double gridLeft = f.centredX(3 * cell);
    const double gridTop = f.PrintY;
    for (int k = 0; k <= 3; ++k) {
        f.line(gridLeft, gridTop + k * cell, gridLeft + 3 * cell, gridTop + k * cell);
        f.line(gridLeft + k * cell, gridTop, gridLeft + k * cell, gridTop + 3 * cell);
    }
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) {
            const QString star = src.caption(qvArrayName(QStringLiteral("SSPanel4"), 3 * r + c));
            f.printAt(gridLeft + c * cell + (cell - f.textWidth(star)) / 2,
                gridTop + r * cell + (cell - f.textHeight(star)) / 2, star);
        }
    f.PrintY = gridTop + 3 * cell + 120;
    f.setFont(12, false);
    f.LineHeight = f.textHeight(QStringLiteral("9"));
    f.printCentredLines(QStringLiteral("Life Aspects : ") + src.caption(QStringLiteral("Label56")), f.LineHeight);

    f.EndReport();
}
