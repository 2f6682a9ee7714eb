// The Nine Star Ki, almanac, I Ching, Lo Pan, Flying Star and Mah Jong
// reports: read from fixture windows that hold the controls each report reads
// and from the real windows, on a recording canvas and printed to PDF.
#include <QtTest>
#include <QDialog>
#include <QLabel>
#include <QPainter>
#include <QProcess>

#include "Qv9Star.h"
#include "QvCalend.h"
#include "QvCodes.h"
#include "QvControls.h"
#include "QvGlobal.h"
#include "QvHelpers.h"
#include "QvChart.h"
#include "QvIChing.h"
#include "QvLoPanWindows.h"
#include "QvReading.h"
#include "QvMaJong.h"
#include "QvMainAccess.h"
#include "QvPeople.h"
#include "QvPictures.h"
#include "QvPlatform.h"
#include "QvPdfRead.h"
#include "QvPrinting.h"
#include "QvReportFixtures.h"
#include "QvReportCanvas.h"
#include "QvReportFrame.h"
#include "QvReportWindows.h"
#include "QvReports.h"
#include "QvTables.h"
#include "QvTestSupport.h"
#include "QvWindowTest.h"

using namespace QvGlobal;
using namespace QvPdfRead;
using namespace QvReportFixtures;

namespace {
// Sheet for the canvas tests, in the canvas's own units (twips). With 420 taken off each side the
// text area is 11500 - 840 = 10660 wide, which is where expected positions such as 480 (420 + 60)
// and the grid's 8528 come from. Changing this size shifts most numbers in the layout tests.
const QRectF Page(0, 0, 11500, 15000);

// The items in this order in the text; runs of blanks count as one, as the text's layout spreads them.
void expectInOrder(const QString &page, const QStringList &items)
{
    // Collapses runs of spaces only; a line break stays as it is, so an expected item can't match
    // across two printed lines unless it holds the break itself.
    static const QRegularExpression blanks(QStringLiteral(" {2,}"));
    const QString text = QString(page).replace(blanks, QStringLiteral(" "));
    int at = 0;
    // Taken by value because the expected item gets the same blank folding as the page. An item
    // written with nine blanks before "Comparing" would otherwise never match the folded text.
    for (QString item : items) {
        item.replace(blanks, QStringLiteral(" "));
        const int found = text.indexOf(item, at);
        // On failure the macro returns from this helper alone: the test is marked failed, yet the
        // calling test carries on with its next statement.
        QVERIFY2(found >= 0, qPrintable(QStringLiteral("missing or out of order: ") + item));
        // Continues behind the match, so a text listed twice must be printed twice, and short
        // items such as "3" or "8" are only sought after the heading listed before them.
        at = found + item.size();
    }
}

// Finds the first text drawn that equals the given one in full; "9" doesn't match "9 Stars". The
// result points at the recorded op itself, so it is good only while the canvas lives and nothing
// more is drawn on it. Null when there is no such text.
const QvReportOp *textOp(const QvReportCanvas &canvas, const QString &text)
{
    for (const QvReportOp &op : canvas.ops())
        if (op.kind == QvReportOp::Text && op.text == text)
            return &op;
    return nullptr;
}

// Counterpart of textOp for words that recur down the page. "Yin" and "Yang" stand in many Lo Pan
// rows before they label the summary, and only the last hit is the summary's.
const QvReportOp *lastTextOp(const QvReportCanvas &canvas, const QString &text)
{
    const QvReportOp *found = nullptr;
    for (const QvReportOp &op : canvas.ops())
        if (op.kind == QvReportOp::Text && op.text == text)
            found = &op;
    return found;
}

} // namespace

// Checks each report in up to three ways: from a plain widget filled by a fixture, printed to PDF
// and read back as text; from the real window, through the same print dialog; and drawn on a
// recording canvas, where positions, fonts, pictures and lines can be measured. init() and
// cleanup() run around every test and every data row, so each starts with its own environment,
// person and print settings.
class TestReports2 : public QObject {
    Q_OBJECT
    std::unique_ptr<QvWindowTestEnv> m_env;

    // Asks the current environment for the path, so it needs m_env set, and its result must be
    // fetched again whenever the environment is replaced.
    QString pdfPath() const { return m_env->file(QStringLiteral("report.pdf")); }
    // Prints from the window through the print dialog and reads the page back.
    QString printFrom(QWidget *window, int code)
    {
        // The report code goes into the global before the dialog is loaded and its button clicked;
        // the dialog is given only the window, not the code.
        PrintChoice = static_cast<qint16>(code);
        QDialog *dialog = QvWindows::load(QStringLiteral("QvPrint"), window);
        dialog->show();
        QTest::mouseClick(qvControl(dialog, "Command2"), Qt::LeftButton);
        QvWindows::unload(QStringLiteral("QvPrint"));
        // QCOMPARE leaves by a bare return, which a function returning QString doesn't allow, so
        // it runs in a lambda called on the spot. A wrong page count marks the test failed, but
        // the text is still read and returned.
        [&] { QCOMPARE(pdfPages(pdfPath()), 1); }();
        return pdfText(pdfPath());
    }
    // Keeps a copy of the last printed PDF for looking at by eye, in the directory named by
    // QV_SHOTS. With the variable unset or empty nothing is copied, and the outcome of the copy
    // doesn't affect the test.
    void saveShot(const QString &name)
    {
        const QString dir = qEnvironmentVariable("QV_SHOTS");
        if (dir.isEmpty())
            return;
        // QFile::copy refuses to overwrite, so a copy left by an earlier run has to go first or it
        // would stay in place of the new one.
        QFile::remove(dir + QLatin1Char('/') + name + QStringLiteral(".pdf"));
        QFile::copy(pdfPath(), dir + QLatin1Char('/') + name + QStringLiteral(".pdf"));
    }

private slots:
    // Registers the windows once for the whole run, ahead of the tests that load windows by name
    // or ask which reports are available.
    void initTestCase()
    {
        RegisterReportWindows();
        RegisterLoPanWindows();
    }
    void init()
    {
        // Must come first: pdfPath(), used on the next line, goes through m_env. The default clock
        // of this environment shows in the expected texts as 10:30 on Monday 15 June 2026.
        m_env = std::make_unique<QvWindowTestEnv>(QvWindowTestEnv::Opening::Registered);
        // Test mode is given the PDF path and a font list holding just Liberation Sans. PrintFont
        // below names the same font, and so do the frames built on canvases, so measured and
        // printed layouts agree on it.
        QvPrinting::setTestMode(true, pdfPath(), true, QStringList { "Liberation Sans" });
        PrintFont = QStringLiteral("Liberation Sans");
        person();
        // Index of the element picture, Water here; nineStarKiLayout looks for elements[4] on the
        // page.
        PreferredElement = 4;
    }
    void cleanup()
    {
        // Undoes the German default set by almanacInAnotherLocale. Done here rather than at the
        // end of that test, since a failed check returns early and would leave the locale changed
        // for the tests after it.
        QLocale::setDefault(QLocale::c());
        // Windows and test mode are put away while the environment still exists; it is destroyed
        // last.
        QvWindows::unload(QStringLiteral("QvLoPan"));
        QvPrinting::setTestMode(false);
        m_env.reset();
    }

    void reportsAreAnswered()
    {
        for (int code : { ReportNineStarKi, ReportAlmanac, ReportIChing, ReportLoPan, ReportFlyingStar, ReportMahJong })
            QVERIFY(QvWindows::reportAvailable(code));
        // 9 stands for a code without a report, so that a function answering true to everything
        // would fail.
        QVERIFY(!QvWindows::reportAvailable(9));
    }

    void nineStarKiToPdf()
    {
        QWidget window;
        fillNineStar(&window, QStringLiteral("Mei Lin"));
        const QString text = printFrom(&window, ReportNineStarKi);
        QVERIFY(QvMessage::recorded().isEmpty());
        // The age is 2026 - 1984 = 42 because the test clock stands on the birthday itself, which
        // already counts. The nine single digits near the end are the birth chart read row by row;
        // they are sought only behind the heading "Your Birth Chart for Friday 15 June 1984", so
        // digits higher up the page can't satisfy them.
        expectInOrder(text,
            { "Nine Star Ki", "Horoscope for Mei Lin : 1.4.2", "Born Friday 15 June 1984   Age 42",
                "Principal Number - Your Overall Nature", "1 - White Water Star (K'an)",
                "Aspect: Calm and Adaptable, Deep and Independent", "Career: Writer, Diplomat, Counsellor", "Shui",
                "K'an", "Water", "Water, Moon", "'The Communicator'", "'The Abysmal'",
                "Character Number - Your Personality", "4 - Green Wood Star (Sun)", "Aspect: Gentle and Persuasive",
                "Energetic Number - How Others See You", "2 - Black Earth Star (K'un)", "Aspect: Practical and Caring",
                "Prediction for June 2026", "Principal Number for Year : 1 - White Water Star (K'an)",
                "Your Nine Star Ki House : 5 - Yellow Earth Star", "Prediction for 5 Earth : Balance",
                "A year to keep steady", "Principal Number for Month : 7 - Red Metal Star (Tui)",
                "Your Nine Star Ki House : 2 - Black Earth Star (K'un)", "Prediction for 2 Earth : Patience",
                "A month to listen", "Your Birth Chart for Friday 15 June 1984", "3", "8", "1", "2", "4", "6", "7", "9",
                "5", "Life Aspects : Wealth and Prosperity", "The Vestamor" });
        saveShot(QStringLiteral("ninestar"));
    }

    void nineStarKiLayout()
    {
        QWidget window;
        fillNineStar(&window, QStringLiteral("Mei Lin"));
        // An A4 sheet: 11066 twips between the margins, centred on 5953.
        QvReportCanvas canvas(QRectF(0, 0, 11906, 16838));
        // The frame draws onto the canvas, so after the report call the canvas holds the ops in
        // drawing order, with no PDF or dialog involved.
        QvReportFrame f(canvas, QvReportStores::standard(), QStringLiteral("Liberation Sans"));
        QvReports::PrintNineStarKi(f, QvReportSource(&window));
        // The element picture follows PreferredElement (Water), the text beside it a picture width and 120 on.
        const QvReportOp *chinese = textOp(canvas, QStringLiteral("Shui"));
        QVERIFY(chinese);
        // 420 margin plus 120 puts the picture at 540; its 960 width and 120 more give 1620 for
        // the text.
        QCOMPARE(chinese->at.x(), 420.0 + 120 + 960 + 120);
        // The trigram's texts a picture width and 120 right of the middle of the text area.
        QCOMPARE(textOp(canvas, QStringLiteral("K'an"))->at.x(), 5953.0 + 960 + 120);
        // The birth chart: a boxed square of three rows of three, centred, South East first; the life
        // aspects centred under it.
        const auto middle = [&](const QvReportOp *op) { return op->at.x() + canvas.textWidth(op->text) / 2; };
        // These digits are found by exact text, so each must first occur on the page as the
        // chart's own number. The fixture uses each of 1 to 9 once in the chart, which is what
        // lets a digit stand for a place.
        const QvReportOp *se = textOp(canvas, QStringLiteral("3"));
        const QvReportOp *s = textOp(canvas, QStringLiteral("8"));
        const QvReportOp *sw = textOp(canvas, QStringLiteral("1"));
        const QvReportOp *centre = textOp(canvas, QStringLiteral("4"));
        const QvReportOp *nw = textOp(canvas, QStringLiteral("5"));
        const QvReportOp *aspects = textOp(canvas, QStringLiteral("Life Aspects : Wealth and Prosperity"));
        QVERIFY(se && s && sw && centre && nw && aspects);
        QVERIFY(se->bold && !aspects->bold);
        // textWidth measures in the canvas's current font, so the chart's size and bold must be
        // set before middle() is used, or the centres would be computed from the font the report
        // left behind.
        canvas.setFont(QStringLiteral("Liberation Sans"), s->points, true);
        QCOMPARE(middle(s), 5953.0);
        QCOMPARE(middle(centre), 5953.0);
        QCOMPARE(se->at.y(), s->at.y());
        QCOMPARE(sw->at.y(), s->at.y());
        // The columns are evenly spaced, and the next check asks the same distance between rows,
        // so the cells are square.
        QCOMPARE(middle(sw) - middle(s), middle(s) - middle(se));
        QCOMPARE(centre->at.y() - s->at.y(), middle(s) - middle(se));
        QRectF box;
        int lines = 0;
        for (const QvReportOp &op : canvas.ops())
            if (op.kind == QvReportOp::Line) {
                // Bounding box of all lines drawn. normalized() turns round lines drawn leftwards
                // or upwards, and the added 0.001 gives each line a little area; the 0.01
                // tolerances below absorb it.
                box |= QRectF(op.at, op.to).normalized().adjusted(0, 0, 0.001, 0.001);
                ++lines;
            }
        // Four sides and two inner lines each way. Every line op on the page is counted, so a rule
        // drawn anywhere else in this report would break both this count and the box.
        QCOMPARE(lines, 8);
        QVERIFY(qAbs(box.center().x() - 5953) < 0.01);
        QVERIFY(qAbs(box.width() - 3 * (middle(s) - middle(se))) < 0.01);
        QVERIFY(se->at.y() > box.top() && nw->at.y() < box.bottom());
        QVERIFY(aspects->at.y() > box.bottom());
        // The life aspects are in plain type, so the font is switched again before their centre is
        // measured.
        canvas.setFont(QStringLiteral("Liberation Sans"), aspects->points, false);
        QCOMPARE(middle(aspects), 5953.0);
        // The house number and its element one blank apart, not the window's two.
        QVERIFY(textOp(canvas, QStringLiteral("Prediction for 5 Earth : Balance")));
        // Set if at least one picture matches both the place (420 + 120 = 540) and the image;
        // other pictures on the page are passed over.
        bool elementPicture = false;
        for (const QvReportOp &op : canvas.ops())
            elementPicture = elementPicture
                || (op.kind == QvReportOp::Picture && op.at.x() == 540
                    && op.image == QvReportStores::standard().elements[4]);
        QVERIFY(elementPicture);
    }

    // A famous name chosen in the person list: the report names it, with its own birth and age.
    void nineStarKiNamesTheFamousPerson()
    {
        // Person 1 carries a full name as first name and a surname that must not be printed. The
        // stored age of 0 differs from the expected 210, so the report has to work the age out
        // from the birth date.
        FirstName(1) = QStringLiteral("Ada Lovelace");
        Surname(1) = QStringLiteral("Stale");
        BirthDate(1) = QDate(1815, 12, 10);
        Age(1) = 0;
        QWidget window;
        fillNineStar(&window, QStringLiteral("Ada Lovelace"));
        // The control is named as the report looks it up. Each entry pairs its text with a number,
        // and the second entry's 1 matches the index of the record filled above; it is the
        // selected entry that decides whose details are printed.
        auto *list = new QvComboBox(&window);
        list->setObjectName(QStringLiteral("Combo1"));
        list->addItemData(QStringLiteral("Mei Lin : 15 Jun 1984"), 0);
        list->addItemData(QStringLiteral("Ada Lovelace : 10 Dec 1815"), 1);
        list->setCurrentIndex(1);
        const QString text = printFrom(&window, ReportNineStarKi);
        // 2026 - 1815 is 211, but on 15 June the birthday of 10 December is still to come, hence
        // 210.
        expectInOrder(text,
            { "Horoscope for Ada Lovelace : 1.4.2", "Born Sunday 10 December 1815   Age 210",
                "Your Birth Chart for Sunday 10 December 1815" });
        QVERIFY(!text.contains(QStringLiteral("Mei Lin")));
        QVERIFY(!text.contains(QStringLiteral("Stale")));
    }

    void nineStarKiFromTheWindow()
    {
        // Person 0 is overwritten before the window is built, so the name, birth date and age
        // expected below are these and not those that person() set in init().
        FirstName(0) = QStringLiteral("Sam");
        Surname(0) = QStringLiteral("Wu");
        BirthDate(0) = QDate(1954, 6, 15);
        Sex(0) = QStringLiteral("M");
        AstroKi = 1;
        CalYear = 0;
        Qv9Star window;
        QVERIFY(qvControl(&window, "SSCommand4")->isEnabled());
        const QString text = printFrom(&window, ReportNineStarKi);
        QVERIFY(QvMessage::recorded().isEmpty());
        // The birthday falls on the test clock's date again, so 2026 - 1954 = 72 in full. Star
        // names and predictions are left open, and "Life Aspects : " ends where the window's own
        // wording would follow.
        expectInOrder(text,
            { "Nine Star Ki", "Horoscope for Sam Wu : 1.4.2", "Born Tuesday 15 June 1954   Age 72",
                "Principal Number - Your Overall Nature", "Character Number - Your Personality",
                "Energetic Number - How Others See You", "Prediction for June 2026",
                "Your Birth Chart for Tuesday 15 June 1954", "Life Aspects : ", "The Vestamor" });
        saveShot(QStringLiteral("ninestar-window"));
    }

    // Each row gives a month, the days that are Sundays in it, and texts to find in order. The
    // Sundays are written out rather than computed, so they check the report's weekday handling
    // independently.
    void almanac_data()
    {
        QTest::addColumn<QDate>("month");
        QTest::addColumn<QList<int>>("sundays");
        QTest::addColumn<QStringList>("lines");
        // February 2026 starts on a Sunday; February 2024 (leap) on a Thursday; a 31-day month
        // starting on a Friday has five Sundays, one of them the last day; March 2025 starts on a
        // Saturday, so its 31st lies past the grid's last cell.
        QTest::newRow("28 days") << QDate(2026, 2, 1) << QList<int> { 1, 8, 15, 22 }
                                 << QStringList { "Monthly Almanac for February 2026",
                                        "Chinese Calendar Aspects for Mei Lin", "February 2026", "01 Sun", "Aspect 1",
                                        "02 Mon", "Aspect 2 and Second 2", "28 Sat", "Aspect 28" };
        QTest::newRow("29 days") << QDate(2024, 2, 1) << QList<int> { 4, 11, 18, 25 }
                                 << QStringList { "Monthly Almanac for February 2024", "01 Thu", "Aspect 1", "29 Thu",
                                        "Aspect 29" };
        // With weeks counted from Monday, a Friday start puts day 31 at cell 4 + 30 = 34, the last
        // of the window's 35 cells numbered from 0.
        QTest::newRow("31 days from a Friday") << QDate(2023, 12, 1) << QList<int> { 3, 10, 17, 24, 31 }
                                               << QStringList { "Monthly Almanac for December 2023", "01 Fri", "30 Sat",
                                                      "Aspect 30", "31 Sun", "Aspect 31" };
        // One column later than the month before: a Saturday start puts day 30 in cell 34 and day
        // 31 at 35, for which there is no cell. The report must still print "31 Mon" with its
        // aspect.
        QTest::newRow("31 days past the grid") << QDate(2025, 3, 1) << QList<int> { 2, 9, 16, 23, 30 }
                                               << QStringList { "Monthly Almanac for March 2025", "01 Sat", "Aspect 1",
                                                      "30 Sun", "Aspect 30", "31 Mon", "Aspect 31" };
    }
    void almanac()
    {
        QFETCH(QDate, month);
        QFETCH(QList<int>, sundays);
        QFETCH(QStringList, lines);
        // The month is also set in the global, to match the month given to the fixture.
        CalendarMonth = month;
        QWidget window;
        // Day 2 alone gets a second aspect. That is why "Aspect 2 and Second 2" is expected in the
        // February 2026 row while "Second 1" must be absent in every row.
        fillCalendar(&window, month, { 2 });
        const QString text = printFrom(&window, ReportAlmanac);
        QVERIFY(QvMessage::recorded().isEmpty());
        expectInOrder(text, lines + QStringList { "The Vestamor" });
        QVERIFY(!text.contains(QStringLiteral("Second 1")));

        // On the canvas: one line per day, a blank line after each Sunday.
        QvReportCanvas canvas(Page);
        QvReportFrame f(canvas, QvReportStores::standard(), QStringLiteral("Liberation Sans"));
        // Runs the same report again from the same window, because the text read back from the PDF
        // says nothing exact about positions.
        QvReports::PrintMonthlyAlmanac(f, QvReportSource(&window));
        QList<double> dayY;
        double aspectX = -1;
        for (const QvReportOp &op : canvas.ops()) {
            // Bold 10 point type is what marks a day label here. The count is compared with the
            // length of the month below, so any other text in that style would show up as a
            // surplus day.
            if (op.kind == QvReportOp::Text && op.bold && op.points == 10)
                dayY << op.at.y();
            if (op.kind == QvReportOp::Text && op.text == QStringLiteral("Aspect 1"))
                aspectX = op.at.x();
        }
        QCOMPARE(dayY.size(), month.daysInMonth());
        QVERIFY(aspectX > 480);
        // Finds the plain distance between days whatever the month starts with. In February 2026
        // day 1 is a Sunday, so the first distance is double the second and the second is taken.
        // In March 2025 day 2 is the Sunday, the first distance is the single one, and it is
        // taken.
        const double step = dayY[1] - dayY[0] == 2 * (dayY[2] - dayY[1]) ? dayY[2] - dayY[1] : dayY[1] - dayY[0];
        QList<int> gaps;
        // The labels are numbered from 0, so the distance ending at index d lies between day d and
        // day d + 1. A double distance therefore records d, the day before the blank line: for
        // February 2026 the first is d = 1, a Sunday.
        for (int d = 1; d < dayY.size(); ++d) {
            const double dy = dayY[d] - dayY[d - 1];
            QVERIFY2(qFuzzyCompare(dy, step) || qFuzzyCompare(dy, 2 * step), qPrintable(QString::number(d)));
            if (qFuzzyCompare(dy, 2 * step))
                gaps << d;
        }
        // A blank line after the month's last day has no label below it to measure against. For
        // December 2023 the 31 is dropped, leaving 3, 10, 17 and 24 to compare.
        if (sundays.last() == month.daysInMonth())
            sundays.removeLast();
        QCOMPARE(gaps, sundays);
        // The days use the page down to the footer, a line and a half apart at most.
        f.setFont(10, true);
        const double line = canvas.textHeight(QStringLiteral("X"));
        // The lower bound keeps the rows from being squeezed together in a month with many blank
        // lines, the upper from being spread wider than a line and a half.
        QVERIFY2(step > 1.2 * line && step <= 1.5 * line + 0.001, qPrintable(QString::number(step / line)));
        // The last label's top plus one line height has to stay within the frame's body area,
        // which ends above the footer.
        QVERIFY(dayY.last() + line <= f.bodyLimit() + 0.001);
    }

    // Weekday names and the week's gaps do not follow the system locale.
    void almanacInAnotherLocale()
    {
        // Changes the default for the whole process, not just this test; cleanup() puts it back.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        CalendarMonth = QDate(2026, 2, 1);
        QWidget window;
        fillCalendar(&window, CalendarMonth, {});
        const QString text = printFrom(&window, ReportAlmanac);
        expectInOrder(text, { "Monthly Almanac for February 2026", "01 Sun", "Aspect 1", "02 Mon", "28 Sat" });
        // "So" is the German short form of Sunday. The search is case sensitive and covers the
        // whole page, so no fixture text for this month may contain these two letters.
        QVERIFY(!text.contains(QStringLiteral("So")));
        QvReportCanvas canvas(Page);
        QvReportFrame f(canvas, QvReportStores::standard(), QStringLiteral("Liberation Sans"));
        QvReports::PrintMonthlyAlmanac(f, QvReportSource(&window));
        const double sunday = textOp(canvas, QStringLiteral("01 Sun"))->at.y();
        const double monday = textOp(canvas, QStringLiteral("02 Mon"))->at.y();
        const double tuesday = textOp(canvas, QStringLiteral("03 Tue"))->at.y();
        // Sunday 1 February is followed by a blank line and Monday is not, so the first distance
        // is twice the second. A week's end worked out from translated names would lose this gap.
        QCOMPARE(monday - sunday, 2 * (tuesday - monday));
    }

    void almanacFromTheWindow()
    {
        QvCalend window;
        QVERIFY(qvControl(&window, "SSCommand3")->isEnabled());
        // Building the window leaves the global month at June, the month of the test clock; the
        // report's title depends on it.
        QCOMPARE(CalendarMonth.month(), 6);
        const QString text = printFrom(&window, ReportAlmanac);
        QVERIFY(QvMessage::recorded().isEmpty());
        expectInOrder(text,
            { "Monthly Almanac for June 2026", "Chinese Calendar Aspects for Mei Lin", "June 2026", "01 Mon", "07 Sun",
                "08 Mon", "30 Tue", "The Vestamor" });
        // Each day's aspects as the window's cell shows them.
        for (int i = 0; i < 35; ++i) {
            const QLabel *cell = qvControl<QLabel>(&window, qvArrayName("Label2", i));
            // The window is never shown, so isVisible() would be false for every cell;
            // isVisibleTo() asks whether the cell would appear if the window did. That skips cells
            // hidden for lying outside the month.
            if (cell->isVisibleTo(&window) && cell->text() == QStringLiteral("15")) {
                // Picture and label of a day share one index, and the picture's tool tip holds the
                // aspects that the report prints beside the date.
                const QString tip = qvControl(&window, qvArrayName("Image2", i))->toolTip();
                QVERIFY(!tip.isEmpty());
                // Just the first 20 characters are compared, so that a longer text may wrap onto
                // the next printed line without failing the match.
                expectInOrder(text, { "15 Mon", tip.left(20) });
            }
        }
        saveShot(QStringLiteral("almanac-window"));
    }

    // One reading fits a line, the other has to wrap. Both rows expect "Image" afterwards, so the
    // next section must follow a reading of either length. For the long one only its start and end
    // are checked, leaving the break points open.
    void iChing_data()
    {
        QTest::addColumn<QString>("reading");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("one line") << QStringLiteral("Be strong and keep going.")
                                  << QStringList { "Be strong and keep going.", "Image" };
        const QString longReading = QStringLiteral(
            "Great success comes to those who persevere, who act with strength and purpose, who do not rest "
            "until the work is done, and who keep to what is right in every step of the long way ahead of them, "
            "through good times and through hard times alike, for the creative power does not tire.");
        QTest::newRow("wrapped") << longReading
                                 << QStringList { "Great success comes", "for the creative power does not tire.",
                                        "Image" };
    }
    void iChing()
    {
        QFETCH(QString, reading);
        QFETCH(QStringList, lines);
        // Destroyed before the new one is made. Assigning the new environment directly would
        // construct it while the old one still existed, and the two would overlap.
        m_env.reset();
        m_env = std::make_unique<QvWindowTestEnv>(QvWindowTestEnv::Opening::Registered, QDateTime(QDate(2005, 1, 3), QTime(9, 5)));
        // Repeated from init() because the path there came from the environment just discarded.
        QvPrinting::setTestMode(true, pdfPath(), true, QStringList { "Liberation Sans" });
        QWidget window;
        fillIChing(&window, reading);
        const QString text = printFrom(&window, ReportIChing);
        QVERIFY(QvMessage::recorded().isEmpty());
        // The clock was set to 3 January 2005, 9:05 to pin the format: the hour is padded to
        // "09:05", while the day is written as "3" without a zero.
        expectInOrder(text,
            QStringList { "I Ching Reading", "Hexagram", "Ch'ien", "The Creative", "Trigrams", "Ch'ien : Heaven, Sky",
                "Strong, Creative, Father", "K'un : Earth, Field", "Yielding, Receptive, Mother", "Keywords",
                "Strength, Persistence, Leadership", "Reading" }
                + lines
                + QStringList { "Heaven moves with strength; the wise grow strong without rest.",
                    "I Ching Reading at 09:05 on Monday 3 January 2005", "The Vestamor" });
        // The data tag becomes part of the file name with its blanks turned into hyphens, such as
        // iching-one-line.
        saveShot(QStringLiteral("iching-") + QString::fromLatin1(QTest::currentDataTag()).replace(' ', '-'));
    }

    void iChingLayout()
    {
        QWidget window;
        fillIChing(&window, QStringLiteral("Be strong."));
        QvReportCanvas canvas(Page);
        QvReportFrame f(canvas, QvReportStores::standard(), QStringLiteral("Liberation Sans"));
        QvReports::PrintIChingReading(f, QvReportSource(&window));
        // The hexagram picture at its own size, whole; the name and title beside it around its middle.
        const QvReportOp *hexagram = nullptr;
        // Pictures are told apart by size alone: 1980 square for the hexagram, 540 square for a
        // trigram. They are collected in drawing order, so index 0 is the upper one on the page.
        QList<const QvReportOp *> trigrams;
        for (const QvReportOp &op : canvas.ops()) {
            if (op.kind == QvReportOp::Picture && op.size == QSizeF(1980, 1980))
                hexagram = &op;
            if (op.kind == QvReportOp::Picture && op.size == QSizeF(540, 540))
                trigrams << &op;
        }
        QVERIFY(hexagram);
        // A clip height equal to the picture's height means none of it is cut off at the bottom.
        QCOMPARE(hexagram->clipHeight, 1980.0);
        QCOMPARE(hexagram->at.x(), 480.0);
        const QvReportOp *name = textOp(canvas, QStringLiteral("Ch'ien"));
        const QvReportOp *title = textOp(canvas, QStringLiteral("The Creative"));
        QCOMPARE(name->at.x(), 480.0 + 1980 + 60);
        // Half of 1980 is 990, so the title starts 30 below the picture's middle. The name ends up
        // to its right at 480 + 1980 + 60 = 2520.
        QCOMPARE(title->at.y(), hexagram->at.y() + 990 + 30);
        QVERIFY(name->bold && !title->bold);
        QCOMPARE(trigrams.size(), 2);
        QCOMPARE(trigrams[0]->clipHeight, 540.0);
        // One trigram's height plus 180 between them, so the second starts 720 below the first.
        QCOMPARE(trigrams[1]->at.y() - trigrams[0]->at.y(), 540.0 + 180);
        QCOMPARE(textOp(canvas, QStringLiteral("K'un : Earth, Field"))->at.x(), 480.0 + 540 + 90);
    }

    void iChingFromTheWindow()
    {
        // The trigram choice is set before the window is built; 3 and 1 have to lead to P'i, with
        // Ch'ien listed ahead of K'un.
        ReadingUpper = 3;
        ReadingLower = 1;
        ReadingSubject = QStringLiteral("Mei");
        QvIChing window;
        QVERIFY(qvControl(&window, "SSCommand7")->isEnabled());
        const QString text = printFrom(&window, ReportIChing);
        QVERIFY(QvMessage::recorded().isEmpty());
        expectInOrder(text,
            { "I Ching Reading", "Hexagram", "P'i", "Trigrams", "Ch'ien", "K'un", "Keywords", "Reading", "Image",
                "I Ching Reading at 10:30 on Monday 15 June 2026", "The Vestamor" });
        saveShot(QStringLiteral("iching-window"));
    }

    void loPan()
    {
        QWidget window;
        fillLoPan(&window, QStringLiteral("Yang Metal"));
        const QString text = printFrom(&window, ReportLoPan);
        QVERIFY(QvMessage::recorded().isEmpty());
        const QString ws = QStringLiteral("\\s+");
        // Patterns for whole rows, since the layout may put any number of blanks between columns.
        // The "\\n" after the 9 Stars and Season rows demands that nothing follows, as these have
        // no polarity or element. The summary asks for Fire 12 though only seven of these rows
        // have Fire as their element, so its figures can't be a tally of the rows listed here.
        const QStringList rows { "Earth Plate", "Early Heaven\\s+Ch'ien\\s+Heaven\\s+Yang\\s+Metal",
            "12 Branches\\s+Wu\\s+Horse\\s+Yang\\s+Fire", "Later Heaven\\s+Li\\s+Fire\\s+Yin\\s+Fire",
            "24 Directions\\s+Wu\\s+Horse\\s+Yang\\s+Fire", "60 Stems\\s+Ping Wu\\s+Fire Horse\\s+Yang\\s+Fire",
            "72 Dragons\\s+Keng Wu\\s+Metal Horse\\s+Yang\\s+Metal", "9 Stars\\s+Tan Lang\\s+Greedy Wolf\\n",
            "Season\\s+Summer\\s+Growing Fire\\n", "From 5 May to 6 August", "Man Plate",
            "12 Branches\\s+Ssu\\s+Snake\\s+Yin\\s+Fire", "Later Heaven\\s+Sun\\s+Wind\\s+Yin\\s+Wood",
            "24 Directions\\s+Ping\\s+Fire\\s+Yang\\s+Fire", "60 Stems\\s+Chia Wu\\s+Wood Horse\\s+Yang\\s+Wood",
            "Heaven Plate", "12 Branches\\s+Wei\\s+Goat\\s+Yin\\s+Earth",
            "Later Heaven\\s+K'un\\s+Earth\\s+Yin\\s+Earth", "24 Directions\\s+Ting\\s+Fire\\s+Yin\\s+Fire",
            "60 Stems\\s+Jen Wu\\s+Water Horse\\s+Yang\\s+Water", "Summary", "Yin\\s+5", "Yang\\s+9", "Wood\\s+1",
            "Fire\\s+12", "Earth\\s+2", "Metal\\s+2", "Water\\s+1", "The Vestamor" };
        expectInOrder(text, { "Lo Pan Compass Reading", "Direction : South       Bearing : 180 degrees" });
        // Starts at the first plate and moves on past each match, because labels such as "12
        // Branches" recur in all three plates and must be found in the right one.
        int at = text.indexOf(QStringLiteral("Earth Plate"));
        for (const QString &row : rows) {
            const auto m = QRegularExpression(row).match(text, at);
            QVERIFY2(m.hasMatch(), qPrintable(row));
            at = m.capturedEnd();
        }
        saveShot(QStringLiteral("lopan"));
    }

    void loPanFromTheWindow()
    {
        // Set before the window is built, which then has to show South and 180 degrees.
        CompassBearing = 180;
        QvReading window;
        QVERIFY(qvControl(&window, "SSCommand4")->isEnabled());
        const QString text = printFrom(&window, ReportLoPan);
        QVERIFY(QvMessage::recorded().isEmpty());
        expectInOrder(text,
            { "Lo Pan Compass Reading", "Direction : South", "Reading : 180 degrees", "Earth Plate", "Man Plate",
                "Heaven Plate", "Summary", "Yin", "Yang", "Wood", "Fire", "Earth", "Metal", "Water", "The Vestamor" });
        // Names that are free to differ are matched by \S+ or .*, and just the element, the
        // polarity and a few meanings are fixed. The dot doesn't match a line break by default, so
        // .* stays within one printed row.
        int at = 0;
        for (const char *row : { "Early Heaven\\s+\\S+\\s+\\S.*\\s+Yang\\s+Metal\\n",
                 "Later Heaven\\s+\\S+\\s+Lightning\\s+Yin\\s+Fire\\n",
                 "24 Directions\\s+\\S+\\s+Horse\\s+Yang\\s+Fire\\n", "60 Stems\\s+.*Soil\\s+Yang\\s+Earth\\n",
                 "72 Dragons\\s+.*\\s+Yang\\s+Wood\\n", "Man Plate",
                 "24 Directions\\s+\\S+\\s+Artificial Fire\\s+Yin\\s+Fire\\n" }) {
            const auto m = QRegularExpression(QString::fromLatin1(row)).match(text, at);
            QVERIFY2(m.hasMatch(), row);
            at = m.capturedEnd();
        }
        saveShot(QStringLiteral("lopan-window"));
    }

    // Covers how a caption such as "Yang Metal" is split over two columns: at the first blank.
    // Without a blank the whole caption goes into the polarity column and the element is empty;
    // with two, the second blank stays at the front of " Metal".
    void loPanColumns_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("polarity");
        QTest::addColumn<QString>("element");
        QTest::newRow("one blank") << "Yang Metal"
                                   << "Yang"
                                   << "Metal";
        QTest::newRow("no blank") << "Metal"
                                  << "Metal"
                                  << "";
        QTest::newRow("two blanks") << "Yang  Metal"
                                    << "Yang"
                                    << " Metal";
    }
    void loPanColumns()
    {
        QFETCH(QString, caption);
        QFETCH(QString, polarity);
        QFETCH(QString, element);
        QWidget window;
        fillLoPan(&window, caption);
        QvReportCanvas canvas(Page);
        QvReportFrame f(canvas, QvReportStores::standard(), QStringLiteral("Liberation Sans"));
        QvReports::PrintLoPanReading(f, QvReportSource(&window));
        // Texts on the Early Heaven row, left to right.
        const double y = textOp(canvas, QStringLiteral("Early Heaven"))->at.y();
        // Picks out one row by its exact vertical position, so all five texts must be drawn at the
        // same y, and in order from left to right. An empty element is still expected as a text op
        // of its own, otherwise the "no blank" row would find four entries.
        QStringList row;
        QList<double> xs;
        for (const QvReportOp &op : canvas.ops())
            if (op.kind == QvReportOp::Text && op.at.y() == y) {
                row << op.text;
                xs << op.at.x();
            }
        QCOMPARE(row, (QStringList { "Early Heaven", "Ch'ien", "Heaven", polarity, element }));
        // The Man and Heaven plates use the same columns.
        for (const char *name : { "Ssu", "Wei" })
            QCOMPARE(textOp(canvas, QString::fromLatin1(name))->at.x(), xs[1]);
        QCOMPARE(textOp(canvas, QStringLiteral("Snake"))->at.x(), xs[2]);
        // Counts of one and two digits end at the same edge.
        const QvReportOp *one = textOp(canvas, QStringLiteral("9"));
        const QvReportOp *two = textOp(canvas, QStringLiteral("12"));
        // The summary counts are measured in plain 10 point, so that font has to be set before
        // their widths are taken.
        f.setFont(10, false);
        // Left edge plus width gives the right edge. "9" starts further right than "12" by the
        // difference in their widths.
        QCOMPARE(one->at.x() + f.textWidth(QStringLiteral("9")), two->at.x() + f.textWidth(QStringLiteral("12")));
        // Yin and Yang set apart from the elements by a wider gap.
        const double yin = lastTextOp(canvas, QStringLiteral("Yin"))->at.y();
        const double yang = lastTextOp(canvas, QStringLiteral("Yang"))->at.y();
        const double wood = lastTextOp(canvas, QStringLiteral("Wood"))->at.y();
        // Yin to Yang is a step of 1.5 line heights and Yang to Wood one of 2, so the ratio is 4/3
        // whatever the height of the font.
        QCOMPARE((wood - yang) / (yang - yin), 2.0 / 1.5);
    }

    // The nine values in topLeft and in pairs run row by row from the South East palace to the
    // North West one. Both modes that begin with Year share the same topLeft values, since these
    // follow the first of the two charts compared.
    void flyingStar_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QStringList>("topLeft");
        QTest::addColumn<QStringList>("pairs");
        QTest::newRow("Earth vs Facing") << "Earth vs Facing"
                                         << QStringList { "8", "4", "6", "7", "9", "2", "3", "5", "1" }
                                         << QStringList { "Wealth", "Scholar", "Good Luck", "Quarrels", "Fame",
                                                "Illness", "Robbery", "Loss", "Romance" };
        QTest::newRow("Year vs Earth") << "Year vs Earth" << QStringList { "3", "8", "1", "2", "4", "6", "7", "9", "5" }
                                       << QStringList { "Scholar", "Good Luck", "Wealth", "Illness", "Romance", "Fame",
                                              "Loss", "Quarrels", "Robbery" };
        QTest::newRow("Year vs Facing") << "Year vs Facing"
                                        << QStringList { "3", "8", "1", "2", "4", "6", "7", "9", "5" }
                                        << QStringList { "Fame", "Loss", "Scholar", "Wealth", "Good Luck", "Robbery",
                                               "Romance", "Illness", "Quarrels" };
    }
    void flyingStar()
    {
        QFETCH(QString, mode);
        QFETCH(QStringList, topLeft);
        QFETCH(QStringList, pairs);
        QWidget window;
        fillChart(&window, mode, topLeft, pairs);
        const QString text = printFrom(&window, ReportFlyingStar);
        QVERIFY(QvMessage::recorded().isEmpty());
        // Rows of the grid read left to right: South East, South, South West first.
        const auto rowText = [&](int r) {
            // Row r takes items 3r to 3r + 2; for r = 1 these are 3, 4 and 5, the middle row.
            QStringList out;
            for (int c = 0; c < 3; ++c)
                out << topLeft[3 * r + c];
            return out;
        };
        expectInOrder(text,
            QStringList { "Flying Star Feng Shui Reading", "Geomantic Chart for 2004         Comparing " + mode,
                "Lower Era : Eighth Cycle", "Facing Direction: 180 degrees", "South" }
                + QStringList { pairs[0], pairs[1], pairs[2], pairs[3], pairs[4], pairs[5], pairs[6], pairs[7],
                    pairs[8], "North", "The Vestamor" });
        // Each palace prints its top left value with a second digit after it. For the first row of
        // "Earth vs Facing" the pattern becomes 8, digit, 4, digit, 6, digit, with white space
        // between, so the three cells must share a line.
        for (int r = 0; r < 3; ++r)
            QVERIFY(text.contains(
                QRegularExpression(rowText(r).join(QStringLiteral("\\s+\\d\\s+")) + QStringLiteral("\\s+\\d"))));
        saveShot(QStringLiteral("flyingstar-") + mode.left(4));

        // Each palace's values in their bands, South East first, North West last.
        QvReportCanvas canvas(Page);
        QvReportFrame f(canvas, QvReportStores::standard(), QStringLiteral("Liberation Sans"));
        QvReports::PrintFlyingStarReading(f, QvReportSource(&window));
        // The first line drawn is the top side of the grid, so its y serves as the origin for the
        // bands below.
        double top = -1;
        for (const QvReportOp &op : canvas.ops())
            if (op.kind == QvReportOp::Line && top < 0)
                top = op.at.y();
        const double C = 8816.0 / 3;
        const QvReportOp *first = textOp(canvas, pairs[0]);
        const QvReportOp *last = textOp(canvas, pairs[8]);
        // Bands rather than exact places: the pair's text belongs low in its own cell, the first
        // in the top left corner of the grid and the last in the bottom right.
        QVERIFY(first->at.y() > top + 0.7 * C && first->at.y() < top + C);
        QVERIFY(last->at.y() > top + 2.7 * C && last->at.y() < top + 3 * C);
        QVERIFY(first->at.x() > 971 && first->at.x() < 971 + C);
        QVERIFY(last->at.x() > 971 + 2 * C && last->at.x() < 971 + 3 * C);
        QVERIFY(!first->bold && first->points == 12);
    }

    void flyingStarFromTheWindow_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("name");
        QTest::newRow("Earth vs Facing") << 0 << "Earth vs Facing";
        QTest::newRow("Year vs Earth") << 1 << "Year vs Earth";
        QTest::newRow("Year vs Facing") << 2 << "Year vs Facing";
    }
    void flyingStarFromTheWindow()
    {
        QFETCH(int, mode);
        QFETCH(QString, name);
        QvChart window;
        QVERIFY(qvControl(&window, "SSCommand3")->isEnabled());
        // The mode is chosen after the window is built, so the window has to refresh its labels on
        // the change for the report to pick up the right pairs.
        qvControl<QvComboBox>(&window, "Combo1")->setListIndex(mode);
        const QString text = printFrom(&window, ReportFlyingStar);
        QVERIFY(QvMessage::recorded().isEmpty());
        // Reads the expected wording from the window itself at the time of the check. The era, the
        // facing degrees and the palace texts aren't fixed here, just required to be the same on
        // paper as on screen.
        const auto caption = [&](const QString &control) { return qvControl<QLabel>(&window, control)->text(); };
        expectInOrder(text,
            { "Flying Star Feng Shui Reading", "Geomantic Chart for 2026         Comparing " + name,
                caption(QStringLiteral("Label26")),
                "Facing Direction: " + caption(QStringLiteral("Label39")) + " degrees", "South",
                caption(QStringLiteral("Label16(0)")), caption(QStringLiteral("Label16(8)")), "North",
                "The Vestamor" });
        saveShot(QStringLiteral("flyingstar-window-%1").arg(mode));
    }

    void flyingStarGrid()
    {
        QWidget window;
        fillChart(&window, QStringLiteral("Earth vs Facing"), { "8", "4", "6", "7", "9", "2", "3", "5", "1" },
            { "A", "B", "C", "D", "E", "F", "G", "H", "I" });
        QvReportCanvas canvas(Page);
        QvReportFrame f(canvas, QvReportStores::standard(), QStringLiteral("Liberation Sans"));
        QvReports::PrintFlyingStarReading(f, QvReportSource(&window));
        QList<const QvReportOp *> lines;
        for (const QvReportOp &op : canvas.ops())
            if (op.kind == QvReportOp::Line)
                lines << &op;
        // Lines are checked in drawing order: the four sides clockwise from the top left corner,
        // then the two inner horizontals, then the two inner verticals. T below is the y of the
        // first, the grid's top.
        QCOMPARE(lines.size(), 8);
        const double T = lines[0]->at.y();
        const QvReportOp *south = textOp(canvas, QStringLiteral("South"));
        QVERIFY(south && T > south->at.y());
        // Text area 10660 wide from 420: grid 8528 wide, centred from 420 + 1066 = 1486, cells 2842.667.
        const struct {
            // Heights are relative to T. The right edge is 1486 + 8528 = 10014, and the inner
            // verticals stand at 1486 + 2842.667 = 4328.667 and one cell further at 7171.333.
            double x1, y1, x2, y2;
            bool dashed;
        } expected[8] = {
            { 1486, 0, 10014, 0, false },
            { 10014, 0, 10014, 8528, false },
            { 10014, 8528, 1486, 8528, false },
            { 1486, 8528, 1486, 0, false },
            { 1486, 2842.6667, 10014, 2842.6667, true },
            { 1486, 5685.3333, 10014, 5685.3333, true },
            { 4328.6667, 0, 4328.6667, 8528, true },
            { 7171.3333, 0, 7171.3333, 8528, true },
        };
        for (int i = 0; i < 8; ++i) {
            const QvReportOp &l = *lines[i];
            // Start and end are compared separately, so the direction of each line counts too. The
            // 0.01 allows for the rounded thirds in the table.
            QVERIFY2(qAbs(l.at.x() - expected[i].x1) < 0.01 && qAbs(l.at.y() - T - expected[i].y1) < 0.01
                    && qAbs(l.to.x() - expected[i].x2) < 0.01 && qAbs(l.to.y() - T - expected[i].y2) < 0.01,
                qPrintable(QStringLiteral("line %1").arg(i + 1)));
            QCOMPARE(l.dashed, expected[i].dashed);
        }
        // "North" 90 below the grid.
        QCOMPARE(textOp(canvas, QStringLiteral("North"))->at.y(), T + 8528 + 90);
    }

    // On the printed page the inner lines show gaps and the outer square none.
    void flyingStarGridPrintsDashes()
    {
        QWidget window;
        fillChart(&window, QStringLiteral("Earth vs Facing"), { "8", "4", "6", "7", "9", "2", "3", "5", "1" },
            { "A", "B", "C", "D", "E", "F", "G", "H", "I" });
        QvReportCanvas canvas(Page);
        QvReportFrame f(canvas, QvReportStores::standard(), QStringLiteral("Liberation Sans"));
        QvReports::PrintFlyingStarReading(f, QvReportSource(&window));
        double T = -1;
        for (const QvReportOp &op : canvas.ops())
            if (op.kind == QvReportOp::Line && T < 0)
                T = op.at.y();
        // A strip about a vertical line, 1800 twips of the middle row, at a printer's 1200 dots an inch;
        // the result is the longest gap along the line in twips.
        const double k = 1200.0 / 1440;
        const auto longestGap = [&](double x) {
            // 31 dots wide with the line in the middle column, 15, and 1500 dots high, which at
            // 1200 / 1440 dots a twip covers 1800 twips.
            QImage strip(31, 1500, QImage::Format_RGB32);
            strip.fill(Qt::white);
            QPainter painter(&strip);
            // Brings the point (x, T + 3200) to column 15 of the top row. The strip then covers
            // 3200 to 5000 below the grid's top, inside the middle row (2842.667 to 5685.333), so
            // the horizontal lines stay out of it and can't break up a gap.
            painter.translate(15 - x * k, -(T + 3200) * k);
            canvas.replay(painter, k);
            // Painting has to be finished before the image's pixels are read.
            painter.end();
            int longest = 0, run = 0;
            for (int y = 0; y < strip.height(); ++y) {
                // Takes the darkest dot across the strip's width, so a line that lands a little
                // beside the middle column is still seen.
                int darkest = 255;
                for (int dx = 0; dx < strip.width(); ++dx)
                    darkest = qMin(darkest, qGray(strip.pixel(dx, y)));
                // A row of dots lighter than 200 lengthens the current gap and a darker one ends
                // it. A solid line never starts a gap, hence the exact 0.0 expected for the outer
                // side.
                run = darkest > 200 ? run + 1 : 0;
                longest = qMax(longest, run);
            }
            return longest / k;
        };
        QCOMPARE(longestGap(1486), 0.0);
        // Gaps of at least two points, seen on paper.
        QVERIFY(longestGap(4328.6667) >= 40);
        QVERIFY(longestGap(7171.3333) >= 40);
    }

    // 13 fills every place of the layout; 5 leaves eight empty.
    void mahJong_data()
    {
        QTest::addColumn<int>("count");
        QTest::newRow("complete") << 13;
        QTest::newRow("partial") << 5;
    }
    void mahJong()
    {
        QFETCH(int, count);
        QWidget window;
        fillMahJong(&window, count);
        const QString text = printFrom(&window, ReportMahJong);
        QVERIFY(QvMessage::recorded().isEmpty());
        // Required for both counts: areas and sub-headings are printed even where no tile has been
        // laid.
        const QStringList headings { "Mah Jong Divination Reading",
            "Your Reading from the Mah Jong Divination - 10:30 15 June 2026", "Reading", "CENTRE - Immediate Answer",
            "EAST - Personal Situation", "SOUTH - Initial Outcome", "WEST - Obstacles and Solution",
            "> Obstacles :", "> Solution :", "NORTH - The Future", "> Final Outcome :", "The Vestamor" };
        expectInOrder(text, headings);
        if (count == 13) {
            expectInOrder(text,
                { "CENTRE", "Chrysanthemum", "Long Life, Ease, Joy", "EAST", "East Wind", "You, Success, Partnership",
                    "Red Dragon", "4 Bamboo", "Toad - Healing, Long Life", "SOUTH", "6 Numbers", "White Dragon",
                    "7 Bamboo", "WEST", "> Obstacles :", "1 Bamboo", "Peacock - Success, Ambition", "3 Numbers",
                    "> Solution :", "2 Circles", "Pine - Youth, Confidence", "NORTH", "North Wind", "5 Circles",
                    "> Final Outcome :", "Plum", "Beauty, Youth, Luck" });
        } else {
            // The second search starts at the top of the page again, so here the area names are
            // met in the headings, with the five tiles of the partial layout between them.
            expectInOrder(text,
                { "EAST", "East Wind", "Red Dragon", "SOUTH", "WEST", "1 Bamboo", "3 Numbers", "2 Circles", "NORTH",
                    "> Final Outcome :" });
            for (const char *absent : { "Chrysanthemum", "4 Bamboo", "Plum", "North Wind" })
                QVERIFY(!text.contains(QString::fromLatin1(absent)));
        }
        saveShot(QStringLiteral("mahjong-%1").arg(count));
    }

    // A partial layout keeps the spacing of a complete one; an empty place prints two blanks.
    void mahJongSpacing()
    {
        // Draws a layout with the given number of tiles and returns copies of the positions and
        // texts, since window and canvas end with the call. The two lists run in step, so an index
        // found in one is valid in the other.
        const auto positions = [](int count) {
            QWidget window;
            fillMahJong(&window, count);
            QvReportCanvas canvas(Page);
            QvReportFrame f(canvas, QvReportStores::standard(), QStringLiteral("Liberation Sans"));
            QvReports::PrintMahJongReading(f, QvReportSource(&window));
            QList<QPointF> out;
            QStringList texts;
            for (const QvReportOp &op : canvas.ops())
                if (op.kind == QvReportOp::Text) {
                    out << op.at;
                    texts << op.text;
                }
            return std::pair { out, texts };
        };
        const auto [full, fullTexts] = positions(13);
        const auto [part, partTexts] = positions(5);
        // Compares every text's position, and so the number of texts as well: an empty place has
        // to draw as many as a filled one.
        QCOMPARE(part, full);
        // 13 places less 5 tiles leaves 8, each with one text of exactly two blanks.
        QCOMPARE(partTexts.count(QStringLiteral("  ")), 8);
        // 5 area headings, 3 sub-headings and 13 tile lines of two texts each below "Reading".
        const int reading = fullTexts.indexOf(QStringLiteral("Reading"));
        // indexOf on a list matches whole entries, so "Reading" isn't confused with the title.
        // Between it and the footer come 5 + 3 + 26 = 34 texts.
        QCOMPARE(fullTexts.indexOf(QStringLiteral("The Vestamor")) - reading - 1, 5 + 3 + 26);
        // The line step is 1.5 x the height of "Reading" in 10 pt; place 2 to "> Solution :" is 2 x.
        const int centre = fullTexts.indexOf(QStringLiteral("CENTRE - Immediate Answer"));
        // The entry after the centre's heading is its tile, one line step lower. Tile names are
        // drawn with two blanks in front, which is why the searches below include them.
        const double step = full[centre + 1].y() - full[centre].y();
        const double obstacle2 = full[fullTexts.indexOf(QStringLiteral("  3 Numbers"))].y();
        const double solution = full[fullTexts.indexOf(QStringLiteral("> Solution :"))].y();
        // Dividing the step by 1.5 gives the text height. If that were 240, the step would be 360
        // and the gap before "> Solution :" 480.
        QCOMPARE(solution - obstacle2, step / 1.5 * 2);
        // "> Final Outcome :" keeps the same gap from the tile above it as "> Solution :".
        const double north2 = full[fullTexts.indexOf(QStringLiteral("  5 Circles"))].y();
        const double outcome = full[fullTexts.indexOf(QStringLiteral("> Final Outcome :"))].y();
        QCOMPARE(outcome - north2, solution - obstacle2);
        const double east = full[fullTexts.indexOf(QStringLiteral("EAST - Personal Situation"))].y();
        // Two steps from the centre's tile to the next heading leave one line empty between the
        // areas.
        QCOMPARE(east - full[centre + 1].y(), 2 * step);
    }

    void mahJongFromTheWindow()
    {
        QvMaJong window;
        QVERIFY(qvControl(&window, "SSCommand3")->isEnabled());
        // Picks tiles until all 13 places are filled, 0 to 12, so the report is printed from a
        // complete layout.
        for (int k = 0; k < 13; ++k)
            window.pick(k);
        // The last place, 12, is the centre: its tile is expected directly under that heading. The
        // tool tip must hold text, as an empty name would be found anywhere and prove nothing.
        const QString first = qvControl(&window, "Image10(12)")->toolTip();
        QVERIFY(!first.isEmpty());
        const QString text = printFrom(&window, ReportMahJong);
        QVERIFY(QvMessage::recorded().isEmpty());
        expectInOrder(text,
            { "Mah Jong Divination Reading", "CENTRE - Immediate Answer", TextBeforeColon(first),
                "EAST - Personal Situation", "NORTH - The Future", "The Vestamor" });
        saveShot(QStringLiteral("mahjong-window"));
    }

    // A control the window lacks ends the report: an error box and nothing printed.
    void missingControlSendsNothing_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("missing");
        QTest::newRow("flying star") << int(ReportFlyingStar) << "Label16(8)";
        QTest::newRow("lo pan") << int(ReportLoPan) << "Label72(6)";
        QTest::newRow("mah jong") << int(ReportMahJong) << "Image10(8)";
    }
    void missingControlSendsNothing()
    {
        QFETCH(int, code);
        QFETCH(QString, missing);
        QWidget window;
        if (code == ReportFlyingStar)
            fillChart(&window, QStringLiteral("Earth vs Facing"), { "1", "2", "3", "4", "5", "6", "7", "8", "9" },
                { "A", "B", "C", "D", "E", "F", "G", "H", "I" });
        else if (code == ReportLoPan)
            fillLoPan(&window, QStringLiteral("Yang Metal"));
        else
            fillMahJong(&window, 13);
        // The fixture is filled completely first, then this one control is deleted, which also
        // removes it from the window. Everything else the report reads is therefore present, and
        // the failure can come from this control alone.
        delete qvControl(&window, missing);
        // Repeats the steps of printFrom() instead of calling it, because that helper requires a
        // PDF of one page and here none may exist.
        PrintChoice = static_cast<qint16>(code);
        QDialog *dialog = QvWindows::load(QStringLiteral("QvPrint"), &window);
        dialog->show();
        QTest::mouseClick(qvControl(dialog, "Command2"), Qt::LeftButton);
        QvWindows::unload(QStringLiteral("QvPrint"));
        const auto boxes = QvMessage::recorded();
        // Exactly one box: the report has to stop at the absent control and not go on to report
        // further ones. Its text must name the control, so the cause can be found.
        QCOMPARE(boxes.size(), 1);
        QVERIFY(boxes[0].text.startsWith(QStringLiteral("Printing Error\n")));
        QVERIFY(boxes[0].text.contains(missing));
        QVERIFY(!QFile::exists(pdfPath()));
    }
};

// Supplies main() with an application object, which widgets need before any can be created. The
// .moc file is included below it because the Q_OBJECT class is defined in a source file, not a
// header.
QTEST_MAIN(TestReports2)
#include "tst_reports2.moc"
