// The horoscope window: the four pillars, their captions and colours, the yin
// and yang and element balance, the reading, the results left for other
// windows, the person list, the "Not Found" year and the symbol pictures.
#include <QtTest>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

#include "QvCalendar.h"
#include "QvCompatibility.h"
#include "QvControls.h"
#include "QvGlobal.h"
#include "QvHelpers.h"
#include "QvMainAccess.h"
#include "QvPeople.h"
#include "QvPerson.h"
#include "QvPictures.h"
#include "QvPlatform.h"
#include "QvTables.h"
#include "QvTestSupport.h"
#include "QvWindowTest.h"

using namespace QvGlobal;

namespace {
// Expected colours as the checks below use them: red marks Yang, blue marks Yin, and black marks a
// balanced result. The same red and blue also mark the solar and lunar calendar captions, and red
// stands for a good element balance where blue stands for an uneven one, so a colour has to be
// read together with the control it is checked on.
const QColor RedText(255, 0, 0);
const QColor BlueText(0, 0, 255);
const QColor BlackText(0, 0, 0);

// Appends at the index equal to the current PersonCount and raises the count last, so the returned
// value is the new person's directory index. Nothing already in the directory is cleared: a second
// call gives index 1, and so on. The band runs from -1 to 11 in these tests; hourPillar shows the
// hours each tested band covers.
int addPerson(const QString &first, const QString &surname, const QDate &birth, int band, const QString &sex = "F")
{
    const int i = PersonCount;
    FirstName(i) = first;
    Surname(i) = surname;
    BirthDate(i) = birth;
    Sex(i) = sex;
    BirthHourBand(i) = static_cast<qint16>(band);
    PersonCount = static_cast<qint16>(i + 1);
    return i;
}

// One person, current, at list position 0.
void onlyPerson(const QDate &birth, int band)
{
    // The person is appended, so the index is 0 only while the directory is empty;
    // errorInAHandlerLeavesTheWindowUsable calls this after another addPerson and gets index 1.
    // CurrentPerson is the index the window selects when it opens.
    CurrentPerson = static_cast<qint16>(addPerson(QStringLiteral("Mei"), QStringLiteral("Lin"), birth, band));
    // A LastUser past the end of the list makes the window open with nobody selected, as
    // lastUserBeyondList shows, so it is set to a row that exists whenever one person does.
    LastUser = 0;
}

QLabel *label(QWidget *w, const QString &name)
{
    return qvControl<QLabel>(w, name);
}
QString text(QWidget *w, const QString &name)
{
    return label(w, name)->text();
}
// Builds the name of one member of a control array from its base and index, in the form
// "SSCommand3(0)". The index is the control's own and does not tell the row it stands in on
// screen; captionRows holds that mapping.
QString caption(QWidget *w, const char *base, int k)
{
    return text(w, qvArrayName(QString::fromLatin1(base), k));
}
// Reads the label's text colour from the palette's current colour group, which follows the
// widget's state. foreColour is the variant for controls that may be disabled.
QColor captionColour(QWidget *w, const char *base, int k)
{
    return label(w, qvArrayName(QString::fromLatin1(base), k))->palette().color(QPalette::WindowText);
}
// Names the Active group outright, so the answer is the same for an enabled control and a disabled
// one. It reads the WindowText role, even for SSCommand2, while the SSCommand3 buttons are checked
// through ButtonText in elementBalance.
QColor foreColour(QWidget *w, const QString &name)
{
    return qvControl(w, name)->palette().color(QPalette::Active, QPalette::WindowText);
}
QPushButton *button(QWidget *w, const QString &name)
{
    return qvControl<QPushButton>(w, name);
}
QvComboBox *people(QWidget *w)
{
    return qvControl<QvComboBox>(w, QStringLiteral("Combo1"));
}

// Picks a person in the window's list as the user would.
void pick(QWidget *w, int person)
{
    // The search goes by the directory index stored with each row and not by the row number, so it
    // would still find the person if the list were ordered differently.
    QvComboBox *list = people(w);
    for (int r = 0; r < list->count(); ++r) {
        if (list->itemDatum(r) == person) {
            // Setting the index runs the window's own reaction to a choice, so the new reading, or
            // the return to the former person, is complete when pick returns. The loop is left at
            // once because that reaction may itself change the selection.
            list->setListIndex(r);
            return;
        }
    }
    // A person missing from the list is a mistake in the test's setup, so the whole run is aborted
    // instead of letting later checks examine the wrong person.
    qFatal("person %d not listed", person);
}

// Copies slots 0 to 7 into a string list so that one QCOMPARE covers the eight symbols and a
// failure names the first index that differs. The parameter is a plain reference, and the array
// itself is not changed.
QStringList eightSymbols(QvArray<QString> &a)
{
    QStringList out;
    for (int i = 0; i < 8; ++i)
        out << a(i);
    return out;
}
} // namespace

// Builds the horoscope window against a small made-up person directory and checks both what it
// shows and what it leaves in the global arrays. A test creates a QvWindowTestEnv first, then sets
// the calendar switches and the people, and only then constructs QvPerson, because the constructor
// already works out and shows the current person's reading. After that it reads controls by their
// object names and compares globals such as PillarStems, ElementCounts and PreferredElement. Tests
// that open other windows switch QvWindows to record-only mode and use an open hook to catch the
// globals handed over at that moment. The _data functions feed the test of the same name, one run
// for each row.
class TestQvPerson : public QObject {
    Q_OBJECT
private slots:
    // QtTest calls this before each test function and each data row. Hooks set by the tests
    // capture local variables by reference, so one left over from an earlier test would write to
    // variables that no longer exist.
    void init() { QvWindows::setOpenHook(nullptr); }

    // 15 June 1984, 11:00 to 12:59: year Chia Tzu (Wood Rat); the day is 30816 days after
    // 31 January 1900 (Chia Ch'en), so stem 6 Keng and branch 4 Ch'en; the month after
    // Mang Chung is the Horse month, whose stem in a Chia year is Keng; the hour is Wu
    // with stem 2 x 1 + 6 = 8 Jen. All eight symbols are Yang.
    void fourPillars1984_data()
    {
        // A calYear of 0 selects the solar calendar and 1 the lunar one. In mid-June the two agree
        // on the pillars, so one set of expected symbols serves both rows and only the calendar
        // caption and its colour differ.
        QTest::addColumn<int>("calYear");
        QTest::addColumn<QString>("calendar");
        QTest::addColumn<QColor>("calendarColour");
        QTest::newRow("solar") << 0 << "HSIA Calendar" << RedText;
        QTest::newRow("lunar") << 1 << "Lunar Calendar" << BlueText;
    }
    void fourPillars1984()
    {
        QFETCH(int, calYear);
        QFETCH(QString, calendar);
        QFETCH(QColor, calendarColour);
        QvWindowTestEnv env(QvWindowTestEnv::Opening::Registered);
        CalYear = static_cast<qint16>(calYear);
        onlyPerson(QDate(1984, 6, 15), 5);
        // The window owns slots 0 to 3 of the pillar arrays. Slot 4 gets a marker value before the
        // window is built, and the checks further down prove that it is still 7 afterwards.
        PillarBranches(4) = 7;
        PillarStems(4) = 7;
        QvPerson w;

        QCOMPARE(text(&w, "Label42"), calendar);
        QCOMPARE(foreColour(&w, "Label42"), calendarColour);
        QCOMPARE(people(&w)->currentText(), QStringLiteral("Mei Lin : 15 Jun 1984"));

        QCOMPARE(text(&w, "Label9"), QStringLiteral("  Year : 1984 [Heritage]"));
        QCOMPARE(text(&w, "Label10"), QStringLiteral("  Month : June [Upbringing]"));
        QCOMPARE(text(&w, "Label36"), QStringLiteral("  Day : 15 [Self]"));
        QCOMPARE(text(&w, "Label37"), QStringLiteral("  Between 11:00 and 12:59 [Life]"));

        // year, month, day, hour
        QCOMPARE(PillarBranches(0), qint16(0));
        // The year, month, day and hour pillars sit at indices 0 to 3 in both arrays. Stems count
        // from 0 to 9 and branches from 0 to 11, starting at Chia and Tzu, so year Chia Tzu is 0
        // and 0.
        QCOMPARE(PillarStems(0), qint16(0));
        QCOMPARE(PillarBranches(1), qint16(6));
        // The Tiger month, branch 2, of a Chia year has stem 2. The Horse month, branch 6, comes
        // four months later, so its stem is 2 + 4 = 6, Keng.
        QCOMPARE(PillarStems(1), qint16(6));
        QCOMPARE(PillarBranches(2), qint16(4));
        // 30816 leaves a remainder of 6 when divided by 10 and 0 when divided by 12. Counted from
        // Chia Ch'en, stem 0 and branch 4, that gives stem 6 and branch 4.
        QCOMPARE(PillarStems(2), qint16(6));
        QCOMPARE(PillarBranches(3), qint16(6));
        QCOMPARE(PillarStems(3), qint16(8));
        QCOMPARE(PillarBranches(4), qint16(7));
        QCOMPARE(PillarStems(4), qint16(7));

        // These lists are in the order of the control indices, and that order differs between
        // columns: the month animal has its polarity caption at index 1, and the day stem has its
        // Chinese name at index 0. Rearranging a list to look like its neighbours would break the
        // comparison.
        const QStringList year = { "Rat", "Tzu", "Yang Water" };
        const QStringList yearStem = { "Growing Wood", "Chia", "Yang Wood" };
        const QStringList month = { "Horse", "Yang Fire", "Wu" };
        const QStringList monthStem = { "Metal Ore", "Keng", "Yang Metal" };
        const QStringList day = { "Dragon", "Ch'en", "Yang Earth" };
        const QStringList dayStem = { "Keng", "Yang Metal", "Metal Ore" };
        const QStringList hour = { "Horse", "Wu", "Yang Fire" };
        const QStringList hourStem = { "Running Water", "Jen", "Yang Water" };
        for (int k = 0; k < 3; ++k) {
            QCOMPARE(caption(&w, "Label2", k), year[k]);
            QCOMPARE(caption(&w, "Label6", k), yearStem[k]);
            QCOMPARE(caption(&w, "Label20", k), month[k]);
            QCOMPARE(caption(&w, "Label8", k), monthStem[k]);
            QCOMPARE(caption(&w, "Label11", k), day[k]);
            QCOMPARE(caption(&w, "Label3", k), dayStem[k]);
            QCOMPARE(caption(&w, "Label5", k), hour[k]);
            QCOMPARE(caption(&w, "Label15", k), hourStem[k]);
        }
        // The polarity-element captions are red for Yang.
        for (const auto &[base, k] : { std::pair { "Label2", 2 }, { "Label6", 2 }, { "Label20", 1 }, { "Label8", 2 },
                 { "Label11", 2 }, { "Label3", 1 }, { "Label5", 2 }, { "Label15", 2 } })
            QCOMPARE(captionColour(&w, base, k), RedText);

        // Even stem and branch numbers are Yang and odd ones Yin. The stems 0, 6, 6, 8 and the
        // branches 0, 6, 4, 6 are all even, which gives eight times Yang.
        QCOMPARE(eightSymbols(SymbolPolarity), QStringList(8, QStringLiteral("Yang")));
        // The slots do not follow the pillar arrays. Slot 0 is the year branch (Rat, Water), slot
        // 3 the year stem (Chia, Wood), slot 6 the day branch (Dragon, Earth) and slot 7 the hour
        // stem (Jen, Water).
        QCOMPARE(eightSymbols(SymbolElement),
            (QStringList { "Water", "Metal", "Fire", "Wood", "Fire", "Metal", "Earth", "Water" }));
        // An index into the element order Wood, Fire, Earth, Metal, Water, here 4 for the Rat's
        // Water. ElementCounts uses the same order.
        QCOMPARE(YearAnimalElement, qint16(4));
        // Wood comes from Chia, Fire from the two Horses, Earth from the Dragon, Metal from the
        // two Keng stems, and Water from the Rat and Jen. The five counts add up to the eight
        // symbols.
        const qint16 counts[5] = { 1, 2, 1, 2, 2 };
        for (int e = 0; e < 5; ++e)
            QCOMPARE(ElementCounts(e), counts[e]);

        QCOMPARE(text(&w, "Label21"), QStringLiteral("Yin 0"));
        QCOMPARE(text(&w, "Label22"), QStringLiteral("Yang 8"));
        QCOMPARE(text(&w, "Label44"), QStringLiteral("Too much Yang - Add some Yin"));
        QCOMPARE(foreColour(&w, "Label44"), RedText);
        QCOMPARE(button(&w, "SSCommand2")->text(), QStringLiteral("Adjust &Yin"));
        QCOMPARE(foreColour(&w, "SSCommand2"), RedText);
        // The topic is -1 when Yang is in excess and -2 when Yin is. It is the value passed on to
        // the QvAdjust window when SSCommand2 is clicked.
        QCOMPARE(w.yinYangAdjustTopic(), qint16(-1));
        QVERIFY(label(&w, "Image8")->toolTip().startsWith(QStringLiteral("Missing Yin : The Tiger - ")));
        QVERIFY(label(&w, "Image9")->toolTip().startsWith(QStringLiteral("Excessive Yang : The Dragon - ")));

        // No element has three symbols: the year stem's element (Chia, Wood) takes the reading.
        QCOMPARE(text(&w, "Label45"), QStringLiteral("Good Balance of Elements"));
        // A good balance is drawn in red, while a list of missing or excessive elements is drawn
        // in blue, as modesDiffer and elementBalance check.
        QCOMPARE(foreColour(&w, "Label45"), RedText);
        QCOMPARE(text(&w, "Label19"), QStringLiteral("Heavenly Element \"Wood\" characteristics:"));
        QCOMPARE(text(&w, "Label16"), QStringLiteral("Wood - ") + AnimalElementReadings(0, 0));
        // The comparison above would also hold if the table entry were empty, so this makes sure
        // there is real text behind it. The first index is the year animal and the second the
        // element.
        QVERIFY(AnimalElementReadings(0, 0).size() > 10);
        QCOMPARE(PreferredElement, qint16(0));

        // The reading of the Rat.
        QCOMPARE(text(&w, "Label12"), QStringLiteral("'The Entrepreneur' : ") + AnimalPositive(0));
        QCOMPARE(text(&w, "Label17"), AnimalNegative(0));
        QCOMPARE(text(&w, "Label13"), AnimalLikes(0));
        QCOMPARE(text(&w, "Label14"), AnimalDislikes(0));
        QCOMPARE(text(&w, "Label32"), QStringLiteral("The Rat Likes:"));
        QCOMPARE(text(&w, "Label33"), QStringLiteral("The Rat Dislikes:"));

        // Tooltips the report prints up to the first colon.
        QCOMPARE(label(&w, "Image2")->toolTip(),
            CycleYearName(YearIndex(QDate(1984, 6, 15))) + QStringLiteral(" 'The Entrepreneur' : ")
                + AnimalPositive(0));
        QVERIFY(label(&w, "Image2")->toolTip().startsWith(QStringLiteral("Rat")));
        // The fixed text pins down the whole tooltip, name, title and traits, for the year stem.
        // The stem pictures checked after it are compared only up to the colon, the space in front
        // of the colon included.
        QCOMPARE(label(&w, "Image3")->toolTip(),
            QStringLiteral("Wood 'The Philosopher' : Honest, Considerate, Aspiring, Straightforward, Realistic, "
                           "Intuitive, Quiet"));
        QCOMPARE(
            label(&w, "Image1")->toolTip().section(QLatin1Char(':'), 0, 0), QStringLiteral("Metal 'The Governor' "));
        QCOMPARE(
            label(&w, "Image10")->toolTip().section(QLatin1Char(':'), 0, 0), QStringLiteral("Water 'The Banker' "));
        QCOMPARE(label(&w, "Image5")->toolTip(), QStringLiteral("Horse 'The Exhibitionist' : ") + AnimalPositive(6));
        QCOMPARE(
            label(&w, "Image7")->toolTip().section(QLatin1Char(':'), 0, 0), QStringLiteral("Dragon 'The Emperor' "));
        QVERIFY(!label(&w, "Image2")->pixmap().isNull());
        QVERIFY(!label(&w, "Image10")->pixmap().isNull());
    }

    // 3 February 1984 lies after the lunar New Year (2 February) but before Li Ch'un:
    // the Rat year in lunar mode, still the Pig year Kuei Hai in solar mode.
    void modesDiffer_data()
    {
        // The same birth is read in both calendars. Only the year and month pillars change between
        // the rows; the day (3, 3) and the hour (2, 6) stay the same because they depend on the
        // count of days and on the hour band.
        QTest::addColumn<int>("calYear");
        QTest::addColumn<QList<int>>("stems");
        QTest::addColumn<QList<int>>("branches");
        QTest::addColumn<QString>("yinYang");
        QTest::addColumn<QString>("elements");
        QTest::addColumn<QString>("heading");
        // The stems 9, 1, 3, 2 give Water, Wood, Fire, Fire and the branches 11, 1, 3, 6 give
        // Water, Earth, Wood, Fire. Fire therefore has three and Metal none. Six of the eight
        // numbers are odd, which makes too much Yin.
        QTest::newRow("solar") << 0 << QList<int> { 9, 1, 3, 2 } << QList<int> { 11, 1, 3, 6 }
                               << "Too much Yin - Add some Yang"
                               << "Too Much Fire , No Metal"
                               << "Dominant Element \"Fire\" characteristics:";
        // The stems give Wood and three times Fire, the branches Water, Wood, Wood, Fire. Wood
        // with three and Fire with four are both reported as too much, but Fire has the higher
        // count and becomes the dominant element.
        QTest::newRow("lunar") << 1 << QList<int> { 0, 2, 3, 2 } << QList<int> { 0, 2, 3, 6 }
                               << "Too much Yang - Add some Yin"
                               << "Too Much Wood , Too Much Fire , No Earth, No Metal"
                               << "Dominant Element \"Fire\" characteristics:";
    }
    void modesDiffer()
    {
        QFETCH(int, calYear);
        QFETCH(QList<int>, stems);
        QFETCH(QList<int>, branches);
        QFETCH(QString, yinYang);
        QFETCH(QString, elements);
        QFETCH(QString, heading);
        QvWindowTestEnv env(QvWindowTestEnv::Opening::Registered);
        CalYear = static_cast<qint16>(calYear);
        onlyPerson(QDate(1984, 2, 3), 5);
        QvPerson w;
        for (int p = 0; p < 4; ++p) {
            QCOMPARE(int(PillarStems(p)), stems[p]);
            QCOMPARE(int(PillarBranches(p)), branches[p]);
        }
        QCOMPARE(text(&w, "Label44"), yinYang);
        QCOMPARE(foreColour(&w, "Label44"), calYear ? RedText : BlueText);
        // With six Yin symbols in solar mode the topic is -2, and with six Yang symbols in lunar
        // mode it is -1, matching the blue and red captions checked just above.
        QCOMPARE(w.yinYangAdjustTopic(), qint16(calYear ? -1 : -2));
        QCOMPARE(text(&w, "Label45"), elements);
        QCOMPARE(foreColour(&w, "Label45"), BlueText);
        QCOMPARE(text(&w, "Label19"), heading);
        // The day Ting Mao is Yin: blue captions.
        QCOMPARE(caption(&w, "Label3", 1), QStringLiteral("Yin Fire"));
        QCOMPARE(captionColour(&w, "Label3", 1), BlueText);
        QCOMPARE(caption(&w, "Label11", 2), QStringLiteral("Yin Wood"));
        QCOMPARE(captionColour(&w, "Label11", 2), BlueText);
        // The caption gives the calendar year of the birth date in both modes, even where the
        // solar year pillar still belongs to the Pig year that began in 1983.
        QCOMPARE(text(&w, "Label9"), QStringLiteral("  Year : 1984 [Heritage]"));
        QCOMPARE(text(&w, "Label10"), QStringLiteral("  Month : February [Upbringing]"));
    }

    // Births across the tables in both calendars, many near the turn of the year,
    // with the pillars, the Yin count, the element counts and the preferred element
    // worked out apart from the program: the year from its own sixty-cycle place,
    // the month stem from the year stem (the Tiger month of a Chia or Chi year is
    // Ping), the day from the count of days since 31 January 1900 and the hour stem
    // from the day stem (the Rat hour of a Chia or Chi day is Chia).
    void independentReadings_data()
    {
        // An astroKi of 1 goes with the rows named "4 Feb". The expected lists run year, month,
        // day, hour, while counts runs Wood, Fire, Earth, Metal, Water and adds up to 8.
        QTest::addColumn<int>("calYear");
        QTest::addColumn<int>("astroKi");
        QTest::addColumn<QDate>("birth");
        QTest::addColumn<int>("band");
        QTest::addColumn<QList<int>>("stems");
        QTest::addColumn<QList<int>>("branches");
        QTest::addColumn<int>("yin");
        QTest::addColumn<QList<int>>("counts");
        QTest::addColumn<int>("preferred");
        // Worked through: band 3 is branch 4, and day stem 4 gives the Rat hour stem 8, so the
        // hour stem is 8 + 4 = 12, that is 2. The stems give Water, Fire, Earth, Fire and the
        // branches Fire, Fire, Earth, Earth, so Fire has four, Earth three and Water one, and Fire
        // (1) is preferred.
        QTest::newRow("solar 1942-06-14 band 3")
            << 0 << 0 << QDate(1942, 6, 14) << 3 << QList<int> { 8, 2, 4, 2 } << QList<int> { 6, 6, 10, 4 } << 0
            << QList<int> { 0, 4, 3, 0, 1 } << 1;
        QTest::newRow("solar 1927-02-01 band 6") << 0 << 0 << QDate(1927, 2, 1) << 6 << QList<int> { 2, 7, 2, 1 }
                                                 << QList<int> { 2, 1, 2, 7 } << 4 << QList<int> { 3, 2, 2, 1, 0 } << 0;
        // No element reaches three here, so the preferred element is that of the year stem: stem
        // 3, Ting, is Fire, index 1. The element of a stem is its number halved and rounded down.
        QTest::newRow("solar 1927-11-27 band 0")
            << 0 << 0 << QDate(1927, 11, 27) << 0 << QList<int> { 3, 7, 1, 3 } << QList<int> { 3, 11, 1, 1 } << 8
            << QList<int> { 2, 2, 2, 1, 1 } << 1;
        QTest::newRow("solar 1918-01-20 band 5") << 0 << 0 << QDate(1918, 1, 20) << 5 << QList<int> { 3, 9, 3, 2 }
                                                 << QList<int> { 5, 1, 3, 6 } << 6 << QList<int> { 1, 5, 1, 0, 1 } << 1;
        // Wood and Earth both have three symbols. On equal counts the element with the lower index
        // wins, so 0 is expected and not 2.
        QTest::newRow("solar 1998-09-04 band 3") << 0 << 0 << QDate(1998, 9, 4) << 3 << QList<int> { 4, 6, 0, 4 }
                                                 << QList<int> { 2, 8, 2, 4 } << 0 << QList<int> { 3, 0, 3, 2, 0 } << 0;
        QTest::newRow("solar 1916-01-27 band 7")
            << 0 << 0 << QDate(1916, 1, 27) << 7 << QList<int> { 1, 5, 9, 6 } << QList<int> { 3, 1, 11, 8 } << 6
            << QList<int> { 2, 0, 2, 2, 2 } << 0;
        // Another tie, Fire against Metal with three each, settled for Fire because index 1 comes
        // before 3. The year stem, Ping, is not consulted once some element has three.
        QTest::newRow("solar 1996-05-23 band 4") << 0 << 0 << QDate(1996, 5, 23) << 4 << QList<int> { 2, 9, 6, 7 }
                                                 << QList<int> { 0, 5, 8, 5 } << 4 << QList<int> { 0, 3, 0, 3, 2 } << 1;
        QTest::newRow("solar 1971-01-25 band 0")
            << 0 << 0 << QDate(1971, 1, 25) << 0 << QList<int> { 6, 5, 6, 3 } << QList<int> { 10, 1, 10, 1 } << 4
            << QList<int> { 0, 1, 5, 2, 0 } << 2;
        QTest::newRow("solar, 4 Feb 1947-01-22 band 2")
            << 0 << 1 << QDate(1947, 1, 22) << 2 << QList<int> { 2, 7, 7, 7 } << QList<int> { 10, 1, 1, 3 } << 6
            << QList<int> { 1, 1, 3, 3, 0 } << 2;
        // Band 11 is the Rat hour from 23:00, and its stem comes from the day of the birth date,
        // not from the day after: day stem 5 gives hour stem 0.
        QTest::newRow("solar, 4 Feb 1907-02-09 band 11")
            << 0 << 1 << QDate(1907, 2, 9) << 11 << QList<int> { 3, 8, 5, 0 } << QList<int> { 7, 2, 1, 0 } << 4
            << QList<int> { 2, 1, 3, 0, 2 } << 2;
        QTest::newRow("solar, 4 Feb 1946-10-18 band 11")
            << 0 << 1 << QDate(1946, 10, 18) << 11 << QList<int> { 2, 4, 1, 2 } << QList<int> { 10, 10, 1, 0 } << 2
            << QList<int> { 1, 2, 4, 0, 1 } << 2;
        QTest::newRow("solar, 4 Feb 1970-01-26 band 1")
            << 0 << 1 << QDate(1970, 1, 26) << 1 << QList<int> { 5, 3, 2, 6 } << QList<int> { 9, 1, 6, 2 } << 4
            << QList<int> { 1, 3, 2, 2, 0 } << 1;
        QTest::newRow("solar, 4 Feb 1955-09-11 band 3")
            << 0 << 1 << QDate(1955, 9, 11) << 3 << QList<int> { 1, 1, 1, 6 } << QList<int> { 7, 9, 11, 4 } << 6
            << QList<int> { 3, 0, 2, 2, 1 } << 0;
        QTest::newRow("solar, 4 Feb 1996-01-22 band 8")
            << 0 << 1 << QDate(1996, 1, 22) << 8 << QList<int> { 1, 5, 4, 7 } << QList<int> { 11, 1, 6, 9 } << 6
            << QList<int> { 1, 1, 3, 2, 1 } << 2;
        QTest::newRow("solar, 4 Feb 1960-08-21 band 9")
            << 0 << 1 << QDate(1960, 8, 21) << 9 << QList<int> { 6, 0, 7, 4 } << QList<int> { 0, 8, 5, 10 } << 2
            << QList<int> { 1, 1, 2, 3, 1 } << 3;
        QTest::newRow("solar, 4 Feb 2000-02-05 band 2")
            << 0 << 1 << QDate(2000, 2, 5) << 2 << QList<int> { 6, 4, 9, 1 } << QList<int> { 4, 2, 5, 3 } << 4
            << QList<int> { 3, 1, 2, 1, 1 } << 0;
        QTest::newRow("lunar 1931-12-31 band 2") << 1 << 0 << QDate(1931, 12, 31) << 2 << QList<int> { 7, 6, 6, 5 }
                                                 << QList<int> { 7, 0, 8, 3 } << 4 << QList<int> { 1, 0, 2, 4, 1 } << 3;
        // 28 January 2022 falls a few days before the lunar New Year, so the year is still Hsin
        // Ch'ou, stem 7 and branch 1. All four pillars are odd, hence eight Yin symbols and no
        // Yang.
        QTest::newRow("lunar 2022-01-28 band 0") << 1 << 0 << QDate(2022, 1, 28) << 0 << QList<int> { 7, 7, 7, 5 }
                                                 << QList<int> { 1, 1, 5, 1 } << 8 << QList<int> { 0, 1, 4, 3, 0 } << 2;
        QTest::newRow("lunar 2046-11-06 band 7")
            << 1 << 0 << QDate(2046, 11, 6) << 7 << QList<int> { 2, 5, 5, 8 } << QList<int> { 2, 11, 5, 8 } << 4
            << QList<int> { 1, 2, 2, 1, 2 } << 1;
        QTest::newRow("lunar 1977-01-20 band 3") << 1 << 0 << QDate(1977, 1, 20) << 3 << QList<int> { 2, 7, 3, 0 }
                                                 << QList<int> { 4, 1, 1, 4 } << 4 << QList<int> { 1, 2, 4, 1, 0 } << 2;
        QTest::newRow("lunar 2002-10-18 band 10")
            << 1 << 0 << QDate(2002, 10, 18) << 10 << QList<int> { 8, 6, 5, 1 } << QList<int> { 6, 10, 7, 11 } << 4
            << QList<int> { 1, 1, 3, 1, 2 } << 2;
        QTest::newRow("lunar 1980-02-05 band 2") << 1 << 0 << QDate(1980, 2, 5) << 2 << QList<int> { 5, 3, 4, 1 }
                                                 << QList<int> { 7, 1, 8, 3 } << 6 << QList<int> { 2, 1, 4, 1, 0 } << 2;
        QTest::newRow("lunar 1974-05-16 band 5") << 1 << 0 << QDate(1974, 5, 16) << 5 << QList<int> { 0, 5, 3, 2 }
                                                 << QList<int> { 2, 5, 5, 6 } << 4 << QList<int> { 2, 5, 1, 0, 0 } << 1;
        // In 1974 the lunar New Year came in January, so 2 February already belongs to Chia Yin,
        // stem 0 and branch 2, and to the first month of that year, the Tiger month.
        QTest::newRow("lunar 1974-02-02 band 6")
            << 1 << 0 << QDate(1974, 2, 2) << 6 << QList<int> { 0, 2, 0, 7 } << QList<int> { 2, 2, 10, 7 } << 2
            << QList<int> { 4, 1, 2, 1, 0 } << 0;
    }
    void independentReadings()
    {
        QFETCH(int, calYear);
        QFETCH(int, astroKi);
        QFETCH(QDate, birth);
        QFETCH(int, band);
        QFETCH(QList<int>, stems);
        QFETCH(QList<int>, branches);
        QFETCH(int, yin);
        QFETCH(QList<int>, counts);
        QFETCH(int, preferred);
        QvWindowTestEnv env(QvWindowTestEnv::Opening::Registered);
        CalYear = static_cast<qint16>(calYear);
        AstroKi = static_cast<qint16>(astroKi);
        onlyPerson(birth, band);
        QvPerson w;
        // A year missing from the tables produces a message and leaves the old globals in place.
        // Checking for messages first makes such a failure plain before the pillar comparisons
        // report leftover values.
        QVERIFY(QvMessage::recorded().isEmpty());
        for (int p = 0; p < 4; ++p) {
            QCOMPARE(int(PillarStems(p)), stems[p]);
            QCOMPARE(int(PillarBranches(p)), branches[p]);
        }
        // The stem and branch of a pillar are either both even or both odd, so a pillar adds two
        // Yin symbols or none. That is why the yin column holds only even numbers and an uneven
        // split is at least six to two.
        QCOMPARE(text(&w, "Label21"), QStringLiteral("Yin %1").arg(yin));
        QCOMPARE(text(&w, "Label22"), QStringLiteral("Yang %1").arg(8 - yin));
        for (int e = 0; e < 5; ++e)
            QCOMPARE(int(ElementCounts(e)), counts[e]);
        QCOMPARE(int(PreferredElement), preferred);
        // Ties two separate results together: the stored index of the year animal's element must
        // name the same element as slot 0 of the symbol list.
        QCOMPARE(ElementNames(YearAnimalElement), SymbolElement(0));
    }

    void hourPillar_data()
    {
        // The rows follow two rules. The branch is band + 1, with 12 wrapping to 0. The stem is
        // twice the day stem's remainder by 5, plus the branch, reduced by 10: day stem 6 in band
        // 4 gives 2 x 1 + 5 = 7.
        QTest::addColumn<QDate>("birth");
        QTest::addColumn<int>("band");
        QTest::addColumn<QString>("hours");
        QTest::addColumn<int>("branch");
        QTest::addColumn<int>("stem");
        QTest::addColumn<QString>("animal");
        QTest::addColumn<QString>("stemName");
        // 15 June 1984 has day stem 6 (Keng), 14 June stem 5, 16 June stem 7, 19 June stem 0.
        QTest::newRow("band -1") << QDate(1984, 6, 15) << -1 << "  Between 00:00 and 00:59 [Life]" << 0 << 2 << "Rat"
                                 << "Ping";
        QTest::newRow("band 0") << QDate(1984, 6, 15) << 0 << "  Between 01:00 and 02:59 [Life]" << 1 << 3 << "Ox"
                                << "Ting";
        QTest::newRow("band 4") << QDate(1984, 6, 15) << 4 << "  Between 09:00 and 10:59 [Life]" << 5 << 7 << "Snake"
                                << "Hsin";
        // The sum passes ten here: 2 x 1 + 11 = 13, which leaves stem 3, Ting.
        QTest::newRow("band 10") << QDate(1984, 6, 15) << 10 << "  Between 21:00 and 22:59 [Life]" << 11 << 3 << "Pig"
                                 << "Ting";
        // Bands -1 and 11 are the two halves of the Rat hour, after and before midnight. On the
        // same birth date they give the same branch and stem, and only the caption with the hours
        // differs.
        QTest::newRow("band 11") << QDate(1984, 6, 15) << 11 << "  Between 23:00 and 23:59 [Life]" << 0 << 2 << "Rat"
                                 << "Ping";
        // A case where the stem wraps exactly to zero: day stem 7 leaves 2 when divided by 5, and
        // 2 x 2 + 6 = 10 becomes 0, Chia.
        QTest::newRow("day stem 7, band 5")
            << QDate(1984, 6, 16) << 5 << "  Between 11:00 and 12:59 [Life]" << 6 << 0 << "Horse"
            << "Chia";
        // Day stems 5 and 0 leave the same remainder by 5, so both Rat hours start at Chia. The
        // two rows guard the edge where the day stem is itself a multiple of 5.
        QTest::newRow("day stem 5, band -1")
            << QDate(1984, 6, 14) << -1 << "  Between 00:00 and 00:59 [Life]" << 0 << 0 << "Rat"
            << "Chia";
        QTest::newRow("day stem 0, band -1")
            << QDate(1984, 6, 19) << -1 << "  Between 00:00 and 00:59 [Life]" << 0 << 0 << "Rat"
            << "Chia";
    }
    void hourPillar()
    {
        QFETCH(QDate, birth);
        QFETCH(int, band);
        QFETCH(QString, hours);
        QFETCH(int, branch);
        QFETCH(int, stem);
        QFETCH(QString, animal);
        QFETCH(QString, stemName);
        QvWindowTestEnv env(QvWindowTestEnv::Opening::Registered);
        onlyPerson(birth, band);
        QvPerson w;
        QCOMPARE(text(&w, "Label37"), hours);
        QCOMPARE(int(PillarBranches(3)), branch);
        QCOMPARE(int(PillarStems(3)), stem);
        QCOMPARE(caption(&w, "Label5", 0), animal);
        QCOMPARE(caption(&w, "Label15", 1), stemName);
    }

    // Each row of captions means one thing in every column: the animal's name or
    // the stem's nature, then the Chinese name, then the polarity and element.
    // The report reads the captions by index, so a column's indices stand in
    // the rows their contents belong to. 20 February 1984, 11:00 to 12:59: year
    // Chia Tzu; the Tiger month (branch Yin) with stem Ping; the day 116 days
    // before 15 June (Keng Ch'en) is Chia Shen; the hour Wu with stem Keng.
    void captionRows_data()
    {
        // The column number picks an entry of the columns table in the test. The rows list is
        // given from top to bottom as seen on screen, not by control index.
        QTest::addColumn<int>("column");
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("year animal") << 0 << QStringList { "Rat", "Tzu", "Yang Water" };
        QTest::newRow("year stem") << 1 << QStringList { "Growing Wood", "Chia", "Yang Wood" };
        QTest::newRow("month animal") << 2 << QStringList { "Tiger", "Yin", "Yang Wood" };
        QTest::newRow("month stem") << 3 << QStringList { "Natural Fire", "Ping", "Yang Fire" };
        QTest::newRow("day animal") << 4 << QStringList { "Monkey", "Shen", "Yang Metal" };
        QTest::newRow("day stem") << 5 << QStringList { "Growing Wood", "Chia", "Yang Wood" };
        QTest::newRow("hour animal") << 6 << QStringList { "Horse", "Wu", "Yang Fire" };
        QTest::newRow("hour stem") << 7 << QStringList { "Metal Ore", "Keng", "Yang Metal" };
    }
    void captionRows()
    {
        QFETCH(int, column);
        QFETCH(QStringList, rows);
        // The caption array of each column and the index that belongs in each row.
        struct Column {
            const char *base;
            bool stem;
            // For a screen row, the index of the caption that stands there. In Label20 the Chinese
            // name in row 1 is control 2, and in Label3 the nature in row 0 is also control 2.
            int indexOfRow[3];
        };
        static const Column columns[8] = { { "Label2", false, { 0, 1, 2 } }, { "Label6", true, { 0, 1, 2 } },
            { "Label20", false, { 0, 2, 1 } }, { "Label8", true, { 0, 1, 2 } }, { "Label11", false, { 0, 1, 2 } },
            { "Label3", true, { 2, 0, 1 } }, { "Label5", false, { 0, 1, 2 } }, { "Label15", true, { 0, 1, 2 } } };
        QvWindowTestEnv env(QvWindowTestEnv::Opening::Registered);
        CalYear = 0;
        onlyPerson(QDate(1984, 2, 20), 5);
        QvPerson w;
        // Goes from a screen row to the label through indexOfRow, so the checks below can speak of
        // rows and leave the uneven numbering of the controls to the table.
        const auto at = [&w](const Column &c, int row) {
            return label(&w, qvArrayName(QString::fromLatin1(c.base), c.indexOfRow[row]));
        };
        const Column &mine = columns[column];
        for (int row = 0; row < 3; ++row) {
            // Three things are checked for each row: the text, the place below the row before it,
            // and the alignment. The other column's rectangle is moved sideways by the difference
            // in x before it is compared, so y, width and height must agree while x may differ.
            // Stem columns are compared with stem columns only, and animal columns with animal
            // columns.
            QLabel *l = at(mine, row);
            QCOMPARE(l->text(), rows[row]);
            if (row > 0)
                QVERIFY2(l->y() >= at(mine, row - 1)->geometry().bottom(), "a row above the one before it");
            // Level with the same row of every other column of stems or of animals.
            for (const Column &other : columns)
                if (other.stem == mine.stem)
                    QCOMPARE(l->geometry(), at(other, row)->geometry().translated(l->x() - at(other, row)->x(), 0));
        }
        // The polarity row is coloured by its polarity (red for Yang).
        QCOMPARE(at(mine, 2)->palette().color(QPalette::WindowText), RedText);
    }

    // 20 December 1984 is in the solar month 12, the Rat month, stem Ping in a Chia year.
    void ratMonth()
    {
        QvWindowTestEnv env(QvWindowTestEnv::Opening::Registered);
        onlyPerson(QDate(1984, 12, 20), 5);
        // Establishes the starting point before the window is involved: the solar month number is
        // 12, which has to wrap to branch 0.
        QCOMPARE(ChineseMonth(QDate(1984, 12, 20), 0), qint16(12));
        QvPerson w;
        QCOMPARE(PillarBranches(1), qint16(0));
        // The Tiger month of a Chia year has stem 2, and the Rat month is ten months later, so 2 +
        // 10 = 12 wraps to 2. Branch and stem both wrap in this month.
        QCOMPARE(PillarStems(1), qint16(2));
        QCOMPARE(caption(&w, "Label20", 0), QStringLiteral("Rat"));
        QCOMPARE(caption(&w, "Label20", 1), QStringLiteral("Yang Water"));
        QCOMPARE(caption(&w, "Label20", 2), QStringLiteral("Tzu"));
        QCOMPARE(text(&w, "Label10"), QStringLiteral("  Month : December [Upbringing]"));
    }

    // 16 October 1960, band 6: Wood 0, Fire 3, Earth 3, Metal 1, Water 1; four Yin, four Yang.
    void elementBalance()
    {
        QvWindowTestEnv env(QvWindowTestEnv::Opening::Registered);
        // The window enables its buttons according to whether the target window is registered, so
        // this must come before QvPerson is built. The factory may return nothing because the
        // clicks happen in record-only mode.
        QvWindows::registerWindow(QStringLiteral("QvAdjustE"), [](QWidget *) { return nullptr; });
        onlyPerson(QDate(1960, 10, 16), 6);
        QvPerson w;
        // The pillars are Keng Tzu, Ping Hsu, Ting Ch'ou and Ting Wei. The stems give one Metal
        // and three Fire, and the branches one Water and three Earth.
        const qint16 counts[5] = { 0, 3, 3, 1, 1 };
        for (int e = 0; e < 5; ++e)
            QCOMPARE(ElementCounts(e), counts[e]);
        QCOMPARE(text(&w, "Label45"), QStringLiteral("No Wood, Too Much Fire , Too Much Earth "));
        QCOMPARE(foreColour(&w, "Label45"), BlueText);
        // Fire and Earth tie at three, and Fire is taken because it comes first in the element
        // order.
        QCOMPARE(PreferredElement, qint16(1));
        QCOMPARE(text(&w, "Label19"), QStringLiteral("Dominant Element \"Fire\" characteristics:"));
        QVERIFY(text(&w, "Label16").startsWith(QStringLiteral("Fire - ")));

        // The five parallel arrays below are indexed by element. A count of 0 asks for more, 1 or
        // 2 is fine, and 3 or above asks for less.
        const char *captions[5] = { "More", "Less", "Less", "OK", "OK" };
        const QColor colours[5] = { RedText, BlueText, BlueText, BlackText, BlackText };
        const char *prefixes[5] = { "Missing Aspects : ", "Excessive Aspects : ", "Excessive Aspects : ",
            "Balanced Aspects : ", "Balanced Aspects : " };
        // The mode is 1 to strengthen an element, -1 to reduce it and 0 when nothing is needed,
        // and a button with mode 0 is disabled.
        const qint16 modes[5] = { 1, -1, -1, 0, 0 };
        const char *panelTexts[5] = { "Wood 0", "Fire 3", "Earth 3", "Metal 1", "Water 1" };
        for (int e = 0; e < 5; ++e) {
            QPushButton *b = button(&w, qvArrayName(QStringLiteral("SSCommand3"), e));
            QCOMPARE(b->text(), QString::fromLatin1(captions[e]));
            QCOMPARE(b->isEnabled(), modes[e] != 0);
            QCOMPARE(b->palette().color(QPalette::Active, QPalette::ButtonText), colours[e]);
            QCOMPARE(w.elementAdjustMode(e), modes[e]);
            QLabel *panel = label(&w, qvArrayName(QStringLiteral("SSPanel1"), e));
            QCOMPARE(panel->text(), QString::fromLatin1(panelTexts[e]));
            QCOMPARE(panel->toolTip(), QString::fromLatin1(prefixes[e]) + ElementTraits(e));
        }

        // Four and four: a good balance, the button disabled, both tooltips "Balanced ".
        QCOMPARE(text(&w, "Label21"), QStringLiteral("Yin 4"));
        QCOMPARE(text(&w, "Label44"), QStringLiteral("Good Balance of Yin and Yang"));
        QCOMPARE(foreColour(&w, "Label44"), BlackText);
        QCOMPARE(button(&w, "SSCommand2")->text(), QStringLiteral("Yin Yang OK"));
        QVERIFY(!button(&w, "SSCommand2")->isEnabled());
        QVERIFY(label(&w, "Image8")->toolTip().startsWith(QStringLiteral("Balanced Yin : ")));
        QVERIFY(label(&w, "Image9")->toolTip().startsWith(QStringLiteral("Balanced Yang : ")));

        // The remedy buttons hand over the element and its mode.
        QvWindows::setRecordOnly(true);
        QList<QPair<int, int>> handed;
        // The globals are copied while the window is being opened, since each click sets
        // PassedIndex and AdjustMode afresh. Reading them after the clicks would show only the
        // last pair.
        QvWindows::setOpenHook([&](const QString &) { handed.append({ PassedIndex, AdjustMode }); });
        button(&w, QStringLiteral("SSCommand3(0)"))->click();
        button(&w, QStringLiteral("SSCommand3(2)"))->click();
        button(&w, QStringLiteral("SSCommand3(3)"))->click(); // disabled: nothing
        QCOMPARE(QvWindows::opened(), (QStringList { "QvAdjustE", "QvAdjustE" }));
        QCOMPARE(handed, (QList<QPair<int, int>> { { 0, 1 }, { 2, -1 } }));
    }

    void dominantElement_data()
    {
        QTest::addColumn<QDate>("birth");
        QTest::addColumn<int>("band");
        QTest::addColumn<int>("preferred");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QString>("list");
        // The highest count decides, and with four against four the element earlier in the order
        // is chosen, so Fire wins over Water.
        QTest::newRow("Fire 4, Water 4: Fire first")
            << QDate(1972, 6, 14) << 4 << 1 << "Dominant Element \"Fire\" characteristics:"
            << "No Wood, Too Much Fire , No Earth, No Metal, Too Much Water ";
        // The counts are 1, 1, 2, 2, 2, so no element dominates. The year stem Keng, number 6,
        // gives Metal, index 3, and the heading changes from "Dominant" to "Heavenly".
        QTest::newRow("all balanced: year stem Keng")
            << QDate(1960, 3, 12) << 5 << 3 << "Heavenly Element \"Metal\" characteristics:"
            << "Good Balance of Elements";
        // The same hour one day later: the day becomes Keng Tzu and the hour stem Jen, which lifts
        // Water from two to three and so makes it dominant.
        QTest::newRow("Water 3") << QDate(1960, 3, 13) << 5 << 4 << "Dominant Element \"Water\" characteristics:"
                                 << "Too Much Water ";
    }
    void dominantElement()
    {
        QFETCH(QDate, birth);
        QFETCH(int, band);
        QFETCH(int, preferred);
        QFETCH(QString, heading);
        QFETCH(QString, list);
        QvWindowTestEnv env(QvWindowTestEnv::Opening::Registered);
        onlyPerson(birth, band);
        QvPerson w;
        QCOMPARE(int(PreferredElement), preferred);
        QCOMPARE(text(&w, "Label19"), heading);
        QCOMPARE(text(&w, "Label45"), list);
        // The text depends on the year animal as well as on the preferred element, so the animal
        // is taken from the pillar the window has just stored.
        QCOMPARE(text(&w, "Label16"),
            ElementNames(preferred) + QStringLiteral(" - ") + AnimalElementReadings(PillarBranches(0), preferred));
    }

    // The yin/yang topic: a balanced result keeps the previous one.
    void yinYangTopicKept()
    {
        QvWindowTestEnv env(QvWindowTestEnv::Opening::Registered);
        QvWindows::registerWindow(QStringLiteral("QvAdjust"), [](QWidget *) { return nullptr; });
        const int yang = addPerson(QStringLiteral("Mei"), QStringLiteral("Lin"), QDate(1984, 6, 15), 5);
        const int balanced = addPerson(QStringLiteral("Bo"), QStringLiteral("Chen"), QDate(1960, 10, 16), 6);
        // Band 2 gives the hour Ting Mao. With the month Chi Mao and the day Chi Hai that makes
        // three odd pillars, so six Yin symbols against two Yang.
        const int yin = addPerson(QStringLiteral("Ada"), QStringLiteral("Quill"), QDate(1960, 3, 12), 2);
        CurrentPerson = static_cast<qint16>(yang);
        QvPerson w;
        QCOMPARE(w.yinYangAdjustTopic(), qint16(-1));
        QVERIFY(button(&w, "SSCommand2")->isEnabled());
        pick(&w, balanced);
        QCOMPARE(text(&w, "Label44"), QStringLiteral("Good Balance of Yin and Yang"));
        // The balanced person leaves the topic at the -1 set by the person before, although the
        // caption now reports a good balance. The later check for -2 shows that the value kept is
        // simply the most recent one.
        QCOMPARE(w.yinYangAdjustTopic(), qint16(-1));
        pick(&w, yin);
        QCOMPARE(text(&w, "Label21"), QStringLiteral("Yin 6"));
        QCOMPARE(text(&w, "Label44"), QStringLiteral("Too much Yin - Add some Yang"));
        QCOMPARE(foreColour(&w, "Label44"), BlueText);
        QCOMPARE(button(&w, "SSCommand2")->text(), QStringLiteral("Adjust &Yang"));
        QCOMPARE(foreColour(&w, "SSCommand2"), BlueText);
        QVERIFY(label(&w, "Image8")->toolTip().startsWith(QStringLiteral("Excessive Yin : ")));
        QVERIFY(label(&w, "Image9")->toolTip().startsWith(QStringLiteral("Missing Yang : ")));
        pick(&w, balanced);
        QCOMPARE(w.yinYangAdjustTopic(), qint16(-2));

        QvWindows::setRecordOnly(true);
        qint16 passed = 0;
        QvWindows::setOpenHook([&](const QString &) { passed = PassedIndex; });
        // Going back to the first person sets the topic to -1 again after -2, so the value caught
        // in the hook must come from this selection and not from the one before.
        pick(&w, yang);
        button(&w, "SSCommand2")->click();
        QCOMPARE(QvWindows::opened(), QStringList { QStringLiteral("QvAdjust") });
        QCOMPARE(passed, qint16(-1));
        QCOMPARE(CurrentPerson, qint16(yang));
    }

    // The list is in directory order, unsorted; the person preselected is the
    // current one, not the item at LastUser.
    void listPreselectsCurrentPerson()
    {
        QvWindowTestEnv env(QvWindowTestEnv::Opening::Registered);
        addPerson(QStringLiteral("Zoe"), QStringLiteral("Marsh"), QDate(1960, 10, 16), 6);
        addPerson(QStringLiteral("Ada"), QStringLiteral("Quill"), QDate(1960, 3, 12), 2);
        const int mei = addPerson(QStringLiteral("Mei"), QStringLiteral("Lin"), QDate(1984, 6, 15), 5);
        CurrentPerson = static_cast<qint16>(mei);
        // LastUser points at Zoe and CurrentPerson at Mei, so the two possible sources of the
        // preselection give different rows.
        LastUser = 0;
        QvPerson w;
        QvComboBox *list = people(&w);
        QCOMPARE(list->count(), 3);
        QCOMPARE(list->itemText(0), QStringLiteral("Zoe Marsh : 16 Oct 1960"));
        QCOMPARE(list->itemText(1), QStringLiteral("Ada Quill : 12 Mar 1960"));
        QCOMPARE(list->itemText(2), QStringLiteral("Mei Lin : 15 Jun 1984"));
        QCOMPARE(list->currentText(), QStringLiteral("Mei Lin : 15 Jun 1984"));
        QCOMPARE(CurrentPerson, qint16(mei));
        QCOMPARE(caption(&w, "Label2", 0), QStringLiteral("Rat"));
        // Picking another person makes that person current.
        pick(&w, 0);
        QCOMPARE(CurrentPerson, qint16(0));
        QCOMPARE(caption(&w, "Label2", 0), QStringLiteral("Rat")); // 1960 Keng Tzu
        // Both people are Rats, so the animal caption alone could not show that the reading
        // changed. The stem can: 1960 is Keng, while 1984 was Chia.
        QCOMPARE(caption(&w, "Label6", 1), QStringLiteral("Keng"));
    }

    void lastUserBeyondList()
    {
        QvWindowTestEnv env(QvWindowTestEnv::Opening::Registered);
        addPerson(QStringLiteral("Mei"), QStringLiteral("Lin"), QDate(1984, 6, 15), 5);
        addPerson(QStringLiteral("Bo"), QStringLiteral("Chen"), QDate(1960, 10, 16), 6);
        CurrentPerson = 1;
        // Two people fill positions 0 and 1, so 2 is one past the last row and nobody gets
        // selected.
        LastUser = 2;
        // Marker values set beforehand. With no selection the window must leave the shared results
        // alone, so 9 and 3 have to come through unchanged.
        PillarBranches(0) = 9;
        PreferredElement = 3;
        QvPerson w;
        QCOMPARE(people(&w)->listIndex(), -1);
        QCOMPARE(people(&w)->currentText(), QString());
        QCOMPARE(caption(&w, "Label2", 0), QString());
        QCOMPARE(PillarBranches(0), qint16(9));
        QCOMPARE(PreferredElement, qint16(3));
        QCOMPARE(CurrentPerson, qint16(1));
        QVERIFY(!button(&w, "SSCommand2")->isEnabled());
        for (int e = 0; e < 5; ++e)
            QVERIFY(!button(&w, qvArrayName(QStringLiteral("SSCommand3"), e))->isEnabled());
        // Zero means that no reading has set a topic yet. The tooltips checked next likewise lack
        // the words "Missing", "Excessive" or "Balanced" that a reading puts in front.
        QCOMPARE(w.yinYangAdjustTopic(), qint16(0));
        QCOMPARE(label(&w, "Image8")->toolTip(),
            QStringLiteral("Yin : Dark, Passive, Earth, Rain, Winter, Cold, The Tiger"));
        QCOMPARE(label(&w, "Image9")->toolTip(),
            QStringLiteral("Yang : Light, Active, Heaven, Sun, Summer, Heat, The Dragon"));
        QVERIFY(QvMessage::recorded().isEmpty());
    }

    // 3 February 1900 comes before the first solar year of the tables.
    void yearNotFoundAtLoad()
    {
        QvWindowTestEnv env(QvWindowTestEnv::Opening::Registered);
        onlyPerson(QDate(1900, 2, 3), 5);
        // Marker values in four of the shared results. The search for the year fails before
        // anything is stored, so all four must still be there afterwards.
        PillarBranches(0) = 9;
        PillarStems(0) = 9;
        PreferredElement = 2;
        SymbolElement(0) = QStringLiteral("Earth");
        QvPerson w;
        const auto rec = QvMessage::recorded();
        // Exactly one message is expected, with the date written out in it. Its title differs from
        // that of the run-time error box checked in errorInAHandlerLeavesTheWindowUsable.
        QCOMPARE(rec.size(), 1);
        QCOMPARE(rec[0].text, QStringLiteral("Year for 3 Feb 1900 Not Found"));
        QCOMPARE(rec[0].title, QStringLiteral("Quorvale Error"));
        QCOMPARE(rec[0].icon, QvMessage::Icon::Exclamation);
        QVERIFY(QvMessage::beepCount() > 0);
        QCOMPARE(PillarBranches(0), qint16(9));
        QCOMPARE(PillarStems(0), qint16(9));
        QCOMPARE(PreferredElement, qint16(2));
        QCOMPARE(SymbolElement(0), QStringLiteral("Earth"));
        QCOMPARE(caption(&w, "Label2", 0), QString());
        QCOMPARE(text(&w, "Label45"), QString());
        // The early way out must also take down the hourglass cursor; if it stayed set, it would
        // cover the whole application.
        QVERIFY(!QApplication::overrideCursor());
    }

    // Lunar years start on the New Year's Day: 31 January 1900 opens the first row.
    void year1900FoundInLunarMode()
    {
        QvWindowTestEnv env(QvWindowTestEnv::Opening::Registered);
        CalYear = 1;
        onlyPerson(QDate(1900, 2, 3), 5);
        QvPerson w;
        QVERIFY(QvMessage::recorded().isEmpty());
        // The lunar year that began on 31 January 1900 is Keng Tzu, so the same birth date that
        // fails in solar mode gives a full reading here.
        QCOMPARE(caption(&w, "Label2", 0), QStringLiteral("Rat"));
        QCOMPARE(caption(&w, "Label6", 1), QStringLiteral("Keng"));
    }

    // Picking a person whose year is not found keeps the reading on screen together with
    // its own person, as the current person everywhere.
    void yearNotFoundKeepsShownPerson()
    {
        QvWindowTestEnv env(QvWindowTestEnv::Opening::Registered);
        const int mei = addPerson(QStringLiteral("Mei"), QStringLiteral("Lin"), QDate(1984, 6, 15), 5);
        const int old = addPerson(QStringLiteral("Arthur"), QStringLiteral("Penhallow"), QDate(1900, 2, 3), 5);
        CurrentPerson = static_cast<qint16>(mei);
        QList<int> selected;
        // Stands in for the person list outside this window. It notes each request in order and
        // makes the person current, so the test can follow the window's attempts and its return.
        SetPersonListSelector([&](int person) {
            selected.append(person);
            CurrentPerson = static_cast<qint16>(person);
        });
        QvPerson w;
        QCOMPARE(selected, QList<int> { mei });
        pick(&w, old);
        // The selector refers to the local list, and a failing QCOMPARE returns from the function
        // at once, so it is removed before the remaining checks.
        SetPersonListSelector(nullptr);
        QCOMPARE(QvMessage::recorded().size(), 1);
        QCOMPARE(QvMessage::recorded().at(0).text, QStringLiteral("Year for 3 Feb 1900 Not Found"));
        // The first entry comes from the load, the second from the attempt to show Arthur, and the
        // third from going back to Mei once his year was not found.
        QCOMPARE(selected, (QList<int> { mei, old, mei }));
        QCOMPARE(CurrentPerson, qint16(mei));
        QCOMPARE(people(&w)->currentText(), QStringLiteral("Mei Lin : 15 Jun 1984"));
        QCOMPARE(caption(&w, "Label2", 0), QStringLiteral("Rat"));
        QCOMPARE(text(&w, "Label9"), QStringLiteral("  Year : 1984 [Heritage]"));
        // The shared results must belong to the person shown, not just the captions: hour stem 8
        // and preferred element 0 are those of Mei's reading.
        QCOMPARE(PillarStems(3), qint16(8));
        QCOMPARE(PreferredElement, qint16(0));
    }

    void symbolPictures_data()
    {
        // The kind is 3 for an animal, 2 for a stem and 0 for an element. The index is then the
        // branch, stem or element number, so month animal Hsu is 10 and year stem Keng is 6.
        QTest::addColumn<QString>("picture");
        QTest::addColumn<bool>("doubleClick");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("index");
        // 16 October 1960, band 6: year Keng Tzu, month Ping Hsu, day Ting Ch'ou, hour Ting Wei.
        QTest::newRow("year animal") << "Image2" << true << 3 << 0;
        QTest::newRow("day animal") << "Image7" << true << 3 << 1;
        QTest::newRow("month animal") << "Image5" << true << 3 << 10;
        QTest::newRow("hour animal") << "Image4" << true << 3 << 7;
        QTest::newRow("year stem") << "Image3" << true << 2 << 6;
        QTest::newRow("day stem") << "Image1" << true << 2 << 3;
        QTest::newRow("hour stem") << "Image10" << true << 2 << 3;
        // The month stem is the one picture in this table that opens its details on a single
        // click; the others need a double click.
        QTest::newRow("month stem") << "Image6" << false << 2 << 2;
        QTest::newRow("element Earth") << "Image11(2)" << true << 0 << 2;
    }
    void symbolPictures()
    {
        QFETCH(QString, picture);
        QFETCH(bool, doubleClick);
        QFETCH(int, kind);
        QFETCH(int, index);
        QvWindowTestEnv env(QvWindowTestEnv::Opening::Registered);
        onlyPerson(QDate(1960, 10, 16), 6);
        QvPerson w;
        // The window is shown, and for the element pictures the third tab is brought to the front
        // below, so that the picture is visible when the mouse events reach it.
        w.show();
        QLabel *pic = label(&w, picture);
        if (picture.startsWith(QStringLiteral("Image11")))
            qvControl<QTabWidget>(w, QStringLiteral("SSTab1"))->setCurrentIndex(2);
        QvWindows::setRecordOnly(true);
        // The starting values of -1 and true cannot be mistaken for a result, so a hook that never
        // ran would fail the checks at the end.
        int seenKind = -1, seenIndex = -1;
        bool enabledWhileOpen = true;
        QvWindows::setOpenHook([&](const QString &) {
            seenKind = DetailKind;
            seenIndex = DetailIndex;
            // The picture is disabled while its details open and enabled again afterwards. The
            // hook is the one place from which the disabled state can be seen.
            enabledWhileOpen = pic->isEnabled();
        });
        QTest::mouseClick(pic, Qt::LeftButton);
        if (doubleClick) {
            // One click does nothing on these pictures.
            QVERIFY(QvWindows::opened().isEmpty());
            QTest::mouseDClick(pic, Qt::LeftButton);
        }
        QCOMPARE(QvWindows::opened(), QStringList { QStringLiteral("QvDetail") });
        QCOMPARE(seenKind, kind);
        QCOMPARE(seenIndex, index);
        QVERIFY(!enabledWhileOpen);
        QVERIFY(pic->isEnabled());
    }

    void readingColours_data()
    {
        QTest::addColumn<bool>("west");
        QTest::addColumn<QDate>("birth");
        QTest::addColumn<int>("band");
        // The slot only chooses which text colour is expected: 4 marks the blue Water background,
        // which takes white text. It is not a general element number, since the Fire row carries
        // 0.
        QTest::addColumn<int>("slot");
        QTest::addColumn<QColor>("back");
        QTest::newRow("Water, bright") << false << QDate(1960, 3, 13) << 5 << 4 << QColor(0, 0, 255);
        QTest::newRow("Water, pastel") << true << QDate(1960, 3, 13) << 5 << 4 << QColor(128, 128, 255);
        QTest::newRow("Fire, bright") << false << QDate(1960, 10, 16) << 6 << 0 << QColor(255, 0, 0);
    }
    void readingColours()
    {
        QFETCH(bool, west);
        QFETCH(QDate, birth);
        QFETCH(int, band);
        QFETCH(int, slot);
        QFETCH(QColor, back);
        QvWindowTestEnv env(QvWindowTestEnv::Opening::Registered);
        WestColour = west ? QvRuntime::True : QvRuntime::False;
        onlyPerson(birth, band);
        QvPerson w;
        QLabel *reading = label(&w, "Label16");
        // In the pastel palette the reading should keep the ordinary text colour, so that colour
        // is taken from a neighbouring label and not written out here.
        const QColor plainText = label(&w, "Label17")->palette().color(QPalette::WindowText);
        QCOMPARE(reading->palette().color(QPalette::Window), back);
        // Without autoFillBackground a child widget does not paint its Window colour, so the
        // palette could hold the right value while nothing showed on screen.
        QVERIFY(reading->autoFillBackground());
        if (west)
            QCOMPARE(reading->palette().color(QPalette::WindowText), plainText);
        else if (slot == 4)
            QCOMPARE(reading->palette().color(QPalette::WindowText), QColor(255, 255, 255));
        else
            QCOMPARE(reading->palette().color(QPalette::WindowText), BlackText);
        if (!west && slot == 4)
            QCOMPARE(reading->palette().color(QPalette::Window), QColor(0, 0, 255));
    }

    void loadState()
    {
        QvWindowTestEnv env(QvWindowTestEnv::Opening::Registered);
        Instruct = QvRuntime::True;
        OilsAvailable = QvRuntime::False;
        onlyPerson(QDate(1984, 6, 15), 5);
        QvPerson w;
        // The window is never shown in this test, so isVisible would be false for every control.
        // isHidden tells whether the control itself was hidden.
        QVERIFY(button(&w, "Command5")->isHidden());
        QCOMPARE(button(&w, "Command5")->text(), QStringLiteral("Essential Oils"));
        QCOMPARE(button(&w, "Command4")->text(), QStringLiteral("Colour Matching"));
        // Windows not built yet: their buttons are disabled.
        QCOMPARE(button(&w, "Command3")->isEnabled(), QvWindows::isRegistered(QStringLiteral("QvLife")));
        QCOMPARE(button(&w, "Command3")->text(), QStringLiteral("Chinese &Life Cycle"));
        // Bright palette: cyan likes, grey dislikes; the elements green, red, yellow, white, blue.
        QCOMPARE(label(&w, "Label13")->palette().color(QPalette::Window), QColor(0, 255, 255));
        QCOMPARE(label(&w, "Label14")->palette().color(QPalette::Window), QColor(128, 128, 128));
        const QColor panelColours[5]
            = { QColor(0, 255, 0), QColor(255, 0, 0), QColor(255, 255, 0), QColor(255, 255, 255), QColor(0, 0, 255) };
        for (int e = 0; e < 5; ++e) {
            QCOMPARE(label(&w, qvArrayName(QStringLiteral("SSPanel1"), e))->palette().color(QPalette::Window),
                panelColours[e]);
            QCOMPARE(label(&w, qvArrayName(QStringLiteral("Image11"), e))->toolTip(),
                ElementNames(e) + QStringLiteral(" - ") + ElementTitles(e) + QStringLiteral(" : ") + ElementTraits(e));
        }
        auto *tabs = qvControl<QTabWidget>(w, QStringLiteral("SSTab1"));
        QCOMPARE(tabs->count(), 3);
        QCOMPARE(tabs->tabText(0), QStringLiteral(" The Four Pillars"));
        QCOMPARE(tabs->tabText(1), QStringLiteral("Your Horoscope"));
        QCOMPARE(tabs->tabText(2), QStringLiteral("Element Balance"));
        QCOMPARE(tabs->widget(0)->objectName(), QStringLiteral("Picture2"));
        QCOMPARE(
            label(&w, "Label9")->toolTip(), QStringLiteral("Heritage : Genes, Health, Aptitude, Family Background"));
        QCOMPARE(label(&w, "Label37")->toolTip(), QStringLiteral("Life : Marriage, Family Life, Career, Successes"));

        // Help: open at load (Instruct), then the toggle.
        const int wide = QvRuntime::twipsToPixels(10170);
        const int narrow = QvRuntime::twipsToPixels(7800);
        QCOMPARE(w.width(), wide);
        QCOMPARE(button(&w, "Command2")->text(), QStringLiteral("<< Help"));
        QVERIFY(!label(&w, "Label7")->isHidden());
        // Showing the help labels is not enough; the window must also be wide enough for the
        // strip, so this help label is tested against the window's rectangle.
        QVERIFY(w.rect().contains(label(&w, "Label41")->geometry()));
        button(&w, "Command2")->click();
        QCOMPARE(w.width(), narrow);
        QCOMPARE(button(&w, "Command2")->text(), QStringLiteral("Help >>"));
        QVERIFY(label(&w, "Label7")->isHidden());
        // Set after help was closed, meaning that the next click on the button opens it. The click
        // below relies on that state to widen the window again.
        QCOMPARE(HelpNextShows, QvRuntime::True);
        button(&w, "Command2")->click();
        QCOMPARE(w.width(), wide);
    }

    void helpClosedAtLoad()
    {
        QvWindowTestEnv env(QvWindowTestEnv::Opening::Registered);
        Instruct = QvRuntime::False;
        OilsAvailable = QvRuntime::True;
        onlyPerson(QDate(1984, 6, 15), 5);
        QvPerson w;
        QCOMPARE(w.width(), 520); // 7800 twips
        QVERIFY(label(&w, "Label7")->isHidden());
        QCOMPARE(button(&w, "Command2")->text(), QStringLiteral("Help >>"));
        QVERIFY(!button(&w, "Command5")->isHidden());
        // Every control but the help strip lies inside the narrow window.
        const QStringList inside
            = { "Combo1", "SSTab1", "Command1", "Command2", "Command3", "SSCommand1", "SSCommand8", "Label42" };
        // At the narrow width a control placed for the wide layout would be cut off. The failure
        // message carries the control's name, because the loop alone would not tell which one lies
        // outside.
        for (const QString &name : inside) {
            QWidget *c = qvControl(w, name);
            QVERIFY2(w.rect().contains(c->geometry()), qPrintable(name));
        }
    }

    void printButton()
    {
        QvWindowTestEnv env(QvWindowTestEnv::Opening::Registered);
        // The print window and the horoscope report are both registered before QvPerson is built,
        // so that the print button is already enabled when the window has loaded.
        QvWindows::registerWindow(QStringLiteral("QvPrint"), [](QWidget *) { return nullptr; });
        QvWindows::registerReport(ReportHoroscope);
        onlyPerson(QDate(1984, 6, 15), 5);
        // A value other than the expected 0, so the check at the end proves that the click itself
        // set PrintChoice, and did so before the print window opened.
        PrintChoice = 4;
        QvPerson w;
        auto *print = qvControl<QvPictureButton>(w, QStringLiteral("SSCommand1"));
        QCOMPARE(print->toolTip(), QStringLiteral("Print Personal Horoscope Report"));
        QVERIFY(print->isEnabled());
        QvWindows::setRecordOnly(true);
        qint16 choice = -1;
        QvWindows::setOpenHook([&](const QString &) { choice = PrintChoice; });
        print->click();
        QCOMPARE(QvWindows::opened(), QStringList { QStringLiteral("QvPrint") });
        QCOMPARE(choice, qint16(0));
    }

    // A run-time error in a handler of the window (the list's click reading a
    // person slot past the directory's end) shows the error box; the window
    // stays on screen, without the hourglass, and the next pick works.
    void errorInAHandlerLeavesTheWindowUsable()
    {
        QvWindowTestEnv env(QvWindowTestEnv::Opening::Registered);
        addPerson(QStringLiteral("Ann"), QStringLiteral("Lee"), QDate(1960, 10, 16), 6);
        onlyPerson(QDate(1984, 6, 15), 5);
        // onlyPerson has put Mei at position 1 and set LastUser to 0; this raises it to the last
        // valid position. The list now holds Ann in row 0 and Mei in row 1.
        LastUser = 1;
        QvPerson w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QvComboBox *list = people(&w);
        QCOMPARE(list->currentText(), QStringLiteral("Mei Lin : 15 Jun 1984"));
        // Adds row 2 with a person index far past the directory, so selecting it makes the
        // window's handler fail with a subscript error.
        list->addItemData(QStringLiteral("Zed Gone : 1 Jan 1990"), 9999);
        list->setFocus();
        {
            // Kept in its own block so that it covers just the key press whose handler fails. Down
            // moves from Mei in row 1 to the added row.
            QvUnwindThroughQt unwinding;
            QTest::keyClick(list, Qt::Key_Down);
        }
        QCOMPARE(QvMessage::recorded().size(), 1);
        QCOMPARE(QvMessage::recorded().at(0).title, QStringLiteral("Feng Shui Error"));
        QCOMPARE(QvMessage::recorded().at(0).text, QStringLiteral("Subscript out of range"));
        QVERIFY(w.isVisible());
        QCOMPARE(QApplication::overrideCursor(), nullptr);
        // Home goes to row 0, a valid person. The full reading must appear again and the number of
        // messages must stay at one, which shows that the failed selection left nothing behind
        // that disturbs the next.
        QTest::keyClick(list, Qt::Key_Home);
        QCOMPARE(list->currentText(), QStringLiteral("Ann Lee : 16 Oct 1960"));
        QCOMPARE(text(&w, "Label9"), QStringLiteral("  Year : 1960 [Heritage]"));
        QCOMPARE(QvMessage::recorded().size(), 1);
    }

    // Pictures of each page, help open and closed, for a look by eye:
    // QV_SCREENSHOT_DIR=/some/dir runs it.
    void screenshots()
    {
        const QString dir = qEnvironmentVariable("QV_SCREENSHOT_DIR");
        // Skipped in ordinary runs, so the test suite writes no picture files unless a folder is
        // named.
        if (dir.isEmpty())
            QSKIP("QV_SCREENSHOT_DIR not set");
        QvWindowTestEnv env(QvWindowTestEnv::Opening::Registered);
        onlyPerson(QDate(1960, 10, 16), 6);
        addPerson(QStringLiteral("Mei"), QStringLiteral("Lin"), QDate(1984, 6, 15), 5);
        // The window is built afresh for each help state because Instruct is read while it loads.
        // Two states and three tabs give six pictures.
        for (int help = 0; help < 2; ++help) {
            Instruct = help ? QvRuntime::True : QvRuntime::False;
            QvPerson w;
            w.show();
            auto *tabs = qvControl<QTabWidget>(w, QStringLiteral("SSTab1"));
            for (int t = 0; t < 3; ++t) {
                tabs->setCurrentIndex(t);
                // Saving does not create the folder, so a path that does not exist fails this
                // check.
                QVERIFY(w.grab().save(QStringLiteral("%1/qvperson-tab%2-help%3.png").arg(dir).arg(t).arg(help)));
            }
        }
    }
};

// The class carries Q_OBJECT but is declared in a .cpp file, so its generated meta-object code has
// to be included below; without it the program would not link.
QV_TEST_MAIN(TestQvPerson)
#include "tst_qvperson.moc"
