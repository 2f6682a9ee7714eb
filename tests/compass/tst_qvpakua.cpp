// The compass school window in both views, the location details with their
// room check, and the enrichment diagram.
#include <QtTest>
#include <QLabel>
#include <QPushButton>

#include "QvArchive.h"
#include "QvCodes.h"
#include "QvCompassWindows.h"
#include "QvControls.h"
#include "QvCoreWindows.h"
#include "QvEnrich.h"
#include "QvGlobal.h"
#include "QvHelpers.h"
#include "QvMainAccess.h"
#include "QvPKLoc.h"
#include "QvPaKua.h"
#include "QvPeople.h"
#include "QvPictures.h"
#include "QvPlatform.h"
#include "QvTables.h"
#include "QvTestSupport.h"
#include "QvWindowTest.h"

using namespace QvGlobal;

namespace {
// Appends a person to the global tables and returns the index, which tests store in CurrentPerson
// or hand to pick(). There is no check for space, so a test should add no more than the tables can
// hold.
int addPerson(const QString &first, const QString &surname, const QDate &birth, const QString &sex)
{
    // The old count is the index of the new entry, because the tables count from 0: the first
    // person added to an empty list gets 0.
    const int i = PersonCount;
    FirstName(i) = first;
    Surname(i) = surname;
    BirthDate(i) = birth;
    Sex(i) = sex;
    // The same value for everyone, so that the tests differ by name, date and sex alone.
    BirthHourBand(i) = 5;
    // The count goes up last, when the entry is complete.
    PersonCount = static_cast<qint16>(i + 1);
    return i;
}

QString text(const QWidget &w, const QString &name)
{
    return qvControl<QLabel>(w, name)->text();
}
// Reads one element of a label array, with the base name and the index given apart so that loops
// can run over the index.
QString item(const QWidget &w, const char *base, int k)
{
    return text(w, qvArrayName(QString::fromLatin1(base), k));
}
// Looks the control up as a plain widget, so it serves labels, buttons, panels and pictures alike.
QString tip(const QWidget &w, const char *base, int k)
{
    return qvControl(w, qvArrayName(QString::fromLatin1(base), k))->toolTip();
}
QColor back(const QWidget &w, const QString &name)
{
    return qvControl(w, name)->palette().color(QPalette::Window);
}
// Names the active colour group outright, so the answer does not depend on whether the control is
// enabled or its window has the focus.
QColor fore(const QWidget &w, const QString &name)
{
    return qvControl(w, name)->palette().color(QPalette::Active, QPalette::WindowText);
}
// Chooses a person as a user would, through the list. The row is searched by the item's datum,
// which holds the person's index, because the list is sorted and a row number says nothing about
// who stands there.
void pick(const QWidget &w, int person)
{
    auto *list = qvControl<QvComboBox>(w, QStringLiteral("Combo1"));
    for (int r = 0; r < list->count(); ++r)
        if (list->itemDatum(r) == person) {
            // Setting the index makes the window read the new person, so its labels can be
            // compared as soon as this returns.
            list->setListIndex(r);
            return;
        }
    // qFatal ends the whole test program. A person who is not in the list is a mistake in the
    // test's own setup, and going on would compare the wrong reading.
    qFatal("person %d not listed", person);
}

// Request variables as they stood when a window was opened.
struct Opened {
    QString name;
    // The hook fills this struct by position, so the order here has to stay that of the braces in
    // recordOpenings(). The four numbers share one type, and a swap would compile without
    // complaint.
    int passed, direction, adjustMode, print;
    QString topic;
};
// Global because the hook captures nothing and so has to reach the list by name. It keeps its
// entries until recordOpenings() is called again.
QList<Opened> g_opened;
// Starts a fresh record. Tests call it after the window is built and before the first click, so
// entry 0 belongs to that click.
void recordOpenings()
{
    g_opened.clear();
    QvWindows::setRecordOnly(true);
    // Empties the list kept by QvWindows too, since some tests compare opened() with a list of
    // exactly one name.
    QvWindows::clearOpened();
    QvWindows::setOpenHook([](const QString &name) {
        // Copies the globals at the moment of opening. They are shared by all windows and may be
        // changed again before the click returns, so reading them afterwards could show something
        // else.
        g_opened.append({ name, PassedIndex, SelectedDirection, AdjustMode, PrintChoice, TopicTitle });
    });
}

// Saves a picture when QV_SHOTS names a directory, and otherwise returns before showing the
// window.
void saveShot(QWidget &w, const QString &name)
{
    const QString dir = qEnvironmentVariable("QV_SHOTS");
    if (dir.isEmpty())
        return;
    w.show();
    QCoreApplication::processEvents();
    w.grab().save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
}
} // namespace

// The tests drive three windows through shared globals. QvPaKua works out a person's reading and
// opens QvPKLoc with a location type in PassedIndex and a direction in SelectedDirection; QvEnrich
// draws the aspirations around the ring. Every test writes its globals first, since the
// constructors read them. Directions count from North 0 clockwise to North West 7, and location
// types from Sheng Chi 0 to Chueh Ming 7, the first four of them auspicious.
class TestQvPaKua : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        RegisterCoreWindows();
        RegisterCompassWindows();
        // A print dialog that answers both compass reports, so the print button is live.
        QvWindows::registerWindow(QStringLiteral("QvPrint"), [](QWidget *) { return nullptr; });
        // One report belongs to each view of the window, and both have to be registered for the
        // print button to work in both.
        QvWindows::registerReport(ReportPaKua);
        QvWindows::registerReport(ReportBaGua);
    }
    // Runs before each test and each data row. Several hooks hold references to locals of their
    // test, so none may survive into the next one.
    void init() { QvWindows::setOpenHook(nullptr); }

    // Kua numbers for births in June: a man's is 10 minus the year's digit sum
    // (1981: 1 + 9 + 8 + 1 = 19 -> 10 -> 1, so 9 and Kua 1), a woman's the sum
    // plus 5 reduced. The eight rows are the auspicious types, then the
    // inauspicious ones, each in direction order from North.
    void reading_data()
    {
        QTest::addColumn<QString>("sex");
        QTest::addColumn<QDate>("birth");
        QTest::addColumn<int>("kua");
        QTest::addColumn<QString>("trigram");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("life");
        QTest::addColumn<QString>("polarityElement");
        QTest::addColumn<QString>("stem");
        QTest::addColumn<QString>("stemTitle");
        // Stems come in pairs, two for each element. Half of stemIndex, rounded down, is the
        // element in the next column, and an odd stem is Yin: 8 gives Water 4 and Yang, 5 gives
        // Earth 2 and Yin.
        QTest::addColumn<int>("stemIndex");
        QTest::addColumn<int>("element");
        QTest::addColumn<QStringList>("rows");
        // Entry r is the direction that row r stands for, so each entry belongs to the name at the
        // same place in the rows column.
        QTest::addColumn<QList<int>>("rowDirections");
        // Eastern Life numbers, 1, 3, 4 and 9, have their good directions at North 0, East 2,
        // South East 3 and South 4. The bad ones follow as 1, 5, 6 and 7. In this row Sheng Chi is
        // third and so lies in direction 3, the South East.
        QTest::newRow("1 K'an") << "M" << QDate(1981, 6, 15) << 1 << "K'an"
                                << "The Dangerous"
                                << "Eastern Life"
                                << "Yang Water"
                                << "Jen"
                                << "The Banker" << 8 << 4
                                << QStringList { "Fu Wei", "Tien Yi", "Sheng Chi", "Nien Yen", "Wu Kwei", "Chueh Ming",
                                       "Ho Hai", "Lui Sha" }
                                << QList<int> { 0, 2, 3, 4, 1, 5, 6, 7 };
        // For the Western Life numbers 2, 6, 7 and 8 the two halves change places: 1, 5, 6 and 7
        // are good, and 0, 2, 3 and 4 bad. The years step back one at a time through the men's
        // rows, and each step raises the number by one: 1981 gives 1, 1980 gives 2, 1973 gives 9.
        QTest::newRow("2 K'un") << "M" << QDate(1980, 6, 15) << 2 << "K'un"
                                << "The Receptive"
                                << "Western Life"
                                << "Yin Earth"
                                << "Chi"
                                << "The Producer" << 5 << 2
                                << QStringList { "Sheng Chi", "Fu Wei", "Tien Yi", "Nien Yen", "Chueh Ming", "Ho Hai",
                                       "Wu Kwei", "Lui Sha" }
                                << QList<int> { 1, 5, 6, 7, 0, 2, 3, 4 };
        QTest::newRow("3 Chen") << "M" << QDate(1979, 6, 15) << 3 << "Chen"
                                << "The Arousing"
                                << "Eastern Life"
                                << "Yang Wood"
                                << "Chia"
                                << "The Philosopher" << 0 << 0
                                << QStringList { "Tien Yi", "Fu Wei", "Nien Yen", "Sheng Chi", "Lui Sha", "Ho Hai",
                                       "Chueh Ming", "Wu Kwei" }
                                << QList<int> { 0, 2, 3, 4, 1, 5, 6, 7 };
        QTest::newRow("4 Hsun") << "M" << QDate(1978, 6, 15) << 4 << "Hsun"
                                << "The Gentle"
                                << "Eastern Life"
                                << "Yin Wood"
                                << "I"
                                << "The Scholar" << 1 << 0
                                << QStringList { "Sheng Chi", "Nien Yen", "Fu Wei", "Tien Yi", "Chueh Ming", "Wu Kwei",
                                       "Lui Sha", "Ho Hai" }
                                << QList<int> { 0, 2, 3, 4, 1, 5, 6, 7 };
        // The jump from 4 to 6 is the year 1977, which would give 5 and has its own row further
        // down.
        QTest::newRow("6 Ch'ien") << "M" << QDate(1976, 6, 15) << 6 << "Ch'ien"
                                  << "The Creative"
                                  << "Western Life"
                                  << "Yang Metal"
                                  << "Keng"
                                  << "The Governor" << 6 << 3
                                  << QStringList { "Tien Yi", "Nien Yen", "Sheng Chi", "Fu Wei", "Lui Sha", "Wu Kwei",
                                         "Ho Hai", "Chueh Ming" }
                                  << QList<int> { 1, 5, 6, 7, 0, 2, 3, 4 };
        QTest::newRow("7 Tui") << "M" << QDate(1975, 6, 15) << 7 << "Tui"
                               << "The Joyful"
                               << "Western Life"
                               << "Yin Metal"
                               << "Hsin"
                               << "The Artist" << 7 << 3
                               << QStringList { "Nien Yen", "Tien Yi", "Fu Wei", "Sheng Chi", "Ho Hai", "Chueh Ming",
                                      "Lui Sha", "Wu Kwei" }
                               << QList<int> { 1, 5, 6, 7, 0, 2, 3, 4 };
        QTest::newRow("8 Ken") << "M" << QDate(1974, 6, 15) << 8 << "Ken"
                               << "The Stillness"
                               << "Western Life"
                               << "Yang Earth"
                               << "Wu"
                               << "The Builder" << 4 << 2
                               << QStringList { "Fu Wei", "Sheng Chi", "Nien Yen", "Tien Yi", "Wu Kwei", "Lui Sha",
                                      "Chueh Ming", "Ho Hai" }
                               << QList<int> { 1, 5, 6, 7, 0, 2, 3, 4 };
        QTest::newRow("9 Li") << "M" << QDate(1973, 6, 15) << 9 << "Li"
                              << "The Clinging"
                              << "Eastern Life"
                              << "Yin Fire"
                              << "Ting"
                              << "The Magician" << 3 << 1
                              << QStringList { "Nien Yen", "Sheng Chi", "Tien Yi", "Fu Wei", "Ho Hai", "Lui Sha",
                                     "Wu Kwei", "Chueh Ming" }
                              << QList<int> { 0, 2, 3, 4, 1, 5, 6, 7 };
        // Star 5 has no trigram: men take 2, women 8.
        QTest::newRow("5 man") << "M" << QDate(1977, 6, 15) << 2 << "K'un"
                               << "The Receptive"
                               << "Western Life"
                               << "Yin Earth"
                               << "Chi"
                               << "The Producer" << 5 << 2
                               << QStringList { "Sheng Chi", "Fu Wei", "Tien Yi", "Nien Yen", "Chueh Ming", "Ho Hai",
                                      "Wu Kwei", "Lui Sha" }
                               << QList<int> { 1, 5, 6, 7, 0, 2, 3, 4 };
        // The same birth date as the first row with the other sex. It leads to Kua 8 instead of 1,
        // so the reading must take the sex into account. The expectations are those of the row for
        // Kua 8.
        QTest::newRow("5 woman") << "F" << QDate(1981, 6, 15) << 8 << "Ken"
                                 << "The Stillness"
                                 << "Western Life"
                                 << "Yang Earth"
                                 << "Wu"
                                 << "The Builder" << 4 << 2
                                 << QStringList { "Fu Wei", "Sheng Chi", "Nien Yen", "Tien Yi", "Wu Kwei", "Lui Sha",
                                        "Chueh Ming", "Ho Hai" }
                                 << QList<int> { 1, 5, 6, 7, 0, 2, 3, 4 };
    }
    // Checks one reading in three places: the labels, the globals the window leaves behind, and
    // the link between the eight rows and the sectors of the ring.
    void reading()
    {
        QFETCH(QString, sex);
        QFETCH(QDate, birth);
        QFETCH(int, kua);
        QFETCH(QString, trigram);
        QFETCH(QString, title);
        QFETCH(QString, life);
        QFETCH(QString, polarityElement);
        QFETCH(QString, stem);
        QFETCH(QString, stemTitle);
        QFETCH(int, stemIndex);
        QFETCH(int, element);
        QFETCH(QStringList, rows);
        QFETCH(QList<int>, rowDirections);
        QvWindowTestEnv env(QvWindowTestEnv::Opening::Registered);
        // Stored before the window is built, because the constructor shows the reading of the
        // current person without any click.
        CurrentPerson = static_cast<qint16>(addPerson("Ann", "Lee", birth, sex));
        QvPaKua w;
        QCOMPARE(w.shownKua(), kua);
        QCOMPARE(text(w, "Label21"), QStringLiteral("Pa Kua Trigram [%1]").arg(kua));
        QCOMPARE(text(w, "Label8"), QString::number(kua));
        QCOMPARE(text(w, "Label3"), trigram);
        QCOMPARE(text(w, "Label43"), title);
        QCOMPARE(text(w, "Label7"), life);
        QCOMPARE(item(w, "Label5", 2), polarityElement);
        // The polarity is also shown by colour, red for Yang and blue for Yin, so the expected
        // colour follows from the first word of the label.
        QCOMPARE(fore(w, "Label5(2)"), polarityElement.startsWith("Yang") ? QColor(255, 0, 0) : QColor(0, 0, 255));
        QCOMPARE(item(w, "Label5", 1), stem);
        QCOMPARE(item(w, "Label5", 0), stemTitle);
        // The reading is also stored in globals. These three lines check that the stem, the
        // element and the trigram there match what the labels say.
        QCOMPARE(int(PillarStems(0)), stemIndex);
        QCOMPARE(int(PreferredElement), element);
        QCOMPARE(int(ReadingUpper), int(KuaTrigram(kua)));
        QVERIFY(!qvControl<QvImage>(w, "Image1(0)")->pixmap().isNull());
        QVERIFY(!qvControl<QvImage>(w, "Image5")->pixmap().isNull());
        // ScratchFile() must not exist once the window stands, so nothing that loading the
        // pictures needs may be left on disk.
        QVERIFY(!QFile::exists(ScratchFile()));
        // Sizes are given in twips, 1440 to the inch. At 96 dots per inch 540 twips are 36 pixels,
        // and the helper allows for other resolutions.
        QCOMPARE(qvControl(w, "Image1(0)")->width(), QvRuntime::twipsToPixels(540));
        // Row r and direction d are two ways to the same location. For Kua 1, row 2 is Sheng Chi
        // and d is 3, so Label4(2), the button SSCommand1(2) and the sector Label2(3) must all
        // name Sheng Chi.
        for (int r = 0; r < 8; ++r) {
            QCOMPARE(TextBeforeColon(item(w, "Label4", r)), rows[r]);
            QCOMPARE(tip(w, "SSCommand1", r), QStringLiteral("Details of Location : ") + rows[r]);
            const int d = rowDirections[r];
            // The sector of the row's direction names the same location with its translation.
            QVERIFY2(tip(w, "Label2", d).startsWith(rows[r] + QStringLiteral(" : ")), qPrintable(tip(w, "Label2", d)));
            // DirectionLocation holds the location type of each direction, and LocationNames turns
            // it into a name. This ties the stored assignment to the rows and the sectors on
            // screen.
            QCOMPARE(TextBeforeColon(LocationNames(DirectionLocation(d))), rows[r]);
        }
    }

    // Checks the fixed texts, lists and visible controls of the locations view, then what its
    // print and enrichment buttons ask for. The person is a man of Kua 1.
    void locationsViewTexts()
    {
        QvWindowTestEnv env(QvWindowTestEnv::Opening::Registered);
        CurrentPerson = static_cast<qint16>(addPerson("Ann", "Lee", QDate(1981, 6, 15), "M"));
        // 0 chooses the locations view and 1 the Black Hat view. The constructor reads it, so it
        // has to be set first.
        BlackHatSchool = 0;
        QvPaKua w;
        QVERIFY(w.locationsMode());
        QCOMPARE(w.windowTitle(), QStringLiteral("Compass School Feng Shui Pa Kua"));
        QCOMPARE(text(w, "Label30"), QStringLiteral("Compass School Pa Kua"));
        // The list of directions starts at its first entry, North, and Label29 describes the
        // trigram of that entry.
        QCOMPARE(text(w, "Label29"), QStringLiteral("K'an : Water, Moon"));
        QCOMPARE(tip(w, "Label6", 0), QStringLiteral("North : K'an - Water, Moon, Middle Son"));
        QCOMPARE(tip(w, "Label6", 4), QStringLiteral("South : Li - Lightning, Sun, Middle Daughter"));
        QCOMPARE(tip(w, "Label2", 0), QStringLiteral("Fu Wei : Overall Harmony"));
        QCOMPARE(tip(w, "Label2", 3), QStringLiteral("Sheng Chi : Generating Breath"));
        QCOMPARE(tip(w, "Image7", 2), CelestialAnimals(2));
        auto *directions = qvControl<QvComboBox>(w, "Combo2");
        QCOMPARE(directions->count(), 8);
        QCOMPARE(directions->itemText(0), QStringLiteral("North : K'an"));
        QCOMPARE(directions->itemText(5), QStringLiteral("South West : K'un"));
        // The position in this list is the direction, while the datum is the number of the
        // trigram. South West stands at 5 but carries 1 for K'un.
        QCOMPARE(directions->itemDatum(5), 1);
        // The aspiration list is filled in this view as well, though it stays hidden.
        QCOMPARE(qvControl<QvComboBox>(w, "Combo3")->itemText(4), QStringLiteral("Fame and Recognition"));
        QCOMPARE(item(w, "Label4", 0), QStringLiteral("Fu Wei : Satisfying Peaceful Life"));
        // Row 0 is Fu Wei for this person, and Fu Wei is type 3. The colour and the description
        // are therefore looked up under 3 and not under the row number.
        QCOMPARE(back(w, "Label4(0)"), qvColor(LocationBackColours(3)));
        QCOMPARE(tip(w, "Label4", 0), LocationDescriptions(3));
        // The two views share one window and differ in what is hidden. The rows, their buttons and
        // the animals belong to this view; Label25 and the aspiration list belong to the other.
        QVERIFY(!qvControl(w, "Label23")->isHidden());
        QVERIFY(qvControl(w, "Label25")->isHidden());
        QVERIFY(qvControl(w, "Combo3")->isHidden());
        QVERIFY(!qvControl(w, "SSCommand1(0)")->isHidden());
        QVERIFY(!qvControl(w, "Image7(0)")->isHidden());
        // -1 stands for no preset room. QvPKLoc then chooses a room that suits the location type.
        QCOMPARE(int(PresetRoom), -1);

        recordOpenings();
        qvControl<QAbstractButton>(w, "SSCommand3")->click();
        QCOMPARE(g_opened.size(), 1);
        QCOMPARE(g_opened[0].name, QStringLiteral("QvPrint"));
        // The print choice tells the views apart: 2 for this one, 4 for Black Hat.
        QCOMPARE(g_opened[0].print, 2);
        qvControl<QAbstractButton>(w, "SSCommand6")->click();
        // Entries are added in the order of the clicks, so this second click is entry 1.
        QCOMPARE(g_opened[1].name, QStringLiteral("QvEnrich"));
        QCOMPARE(g_opened[1].topic, QStringLiteral("Enrichments : Directions to Improve your Life"));
    }

    // Uses the same person as the test above, so each difference comes from the school alone.
    void enrichmentsViewTexts()
    {
        QvWindowTestEnv env(QvWindowTestEnv::Opening::Registered);
        CurrentPerson = static_cast<qint16>(addPerson("Ann", "Lee", QDate(1981, 6, 15), "M"));
        BlackHatSchool = 1;
        QvPaKua w;
        QVERIFY(!w.locationsMode());
        QCOMPARE(w.windowTitle(), QStringLiteral("Black Hat School Feng Shui"));
        QCOMPARE(text(w, "Label30"), QStringLiteral("Black Hat School"));
        // The Kua number is left out of the middle of the ring here, although Label21 still gives
        // it.
        QCOMPARE(text(w, "Label8"), QString());
        QCOMPARE(text(w, "Label29"), QStringLiteral("Front Door Direction"));
        // The person's reading is still shown.
        QCOMPARE(text(w, "Label3"), QStringLiteral("K'an"));
        QCOMPARE(item(w, "Label5", 2), QStringLiteral("Yang Water"));
        QCOMPARE(text(w, "Label21"), QStringLiteral("Pa Kua Trigram [1]"));
        // Compass names are missing from these tooltips, because in this view the ring is laid out
        // from the front door and not from the North.
        QCOMPARE(tip(w, "Label6", 0), QStringLiteral("K'an - Water, Moon, Middle Son"));
        QCOMPARE(tip(w, "Label2", 0), QStringLiteral("K'an - Water, Moon, Middle Son"));
        QCOMPARE(tip(w, "Label2", 2), QStringLiteral("Chen - Thunder, Trees, Eldest Son"));
        // The order is that of the directions: entry 4, Fame, is the sector opposite Career.
        const QStringList words { "Career", "Education", "Health", "Wealth", "Fame", "Marriage", "Children",
            "Influence" };
        auto *directions = qvControl<QvComboBox>(w, "Combo2");
        for (int d = 0; d < 8; ++d)
            QCOMPARE(TextAfterColon(directions->itemText(d)), words[d]);
        QCOMPARE(directions->itemText(0), QStringLiteral("K'an : Career"));
        QVERIFY(qvControl(w, "Label23")->isHidden());
        QVERIFY(!qvControl(w, "Label25")->isHidden());
        QVERIFY(!qvControl(w, "Combo3")->isHidden());
        // All eight rows and their buttons must be hidden, not just the first, since the locations
        // they describe are not part of this view.
        for (int r = 0; r < 8; ++r) {
            QVERIFY(qvControl(w, qvArrayName("Label4", r))->isHidden());
            QVERIFY(qvControl(w, qvArrayName("SSCommand1", r))->isHidden());
        }
        QVERIFY(qvControl(w, "Image7(1)")->isHidden());
        // The rows keep their design texts: no locations in this view.
        QCOMPARE(item(w, "Label4", 7), QStringLiteral("Chueh Ming : Bad Luck and Death"));

        recordOpenings();
        qvControl<QAbstractButton>(w, "SSCommand3")->click();
        QCOMPARE(g_opened.at(0).print, 4);
        // A double click on a sector follows its click: the aspiration of that direction.
        auto *sector = qvControl<QvPanel>(w, "Label2(4)");
        // Sector 4 must move both lists to 4 and open the page of its aspiration. The two lists
        // are separate controls, so each is checked.
        QTest::mouseDClick(sector, Qt::LeftButton);
        QCOMPARE(qvControl<QvComboBox>(w, "Combo3")->listIndex(), 4);
        QCOMPARE(directions->listIndex(), 4);
        QCOMPARE(g_opened.last().name, QStringLiteral("QvAdjust"));
        // Aspiration pages are numbered from 10 in direction order, so direction 4 asks for 10 + 4
        // = 14, the page on fame.
        QCOMPARE(g_opened.last().passed, 14);
        QCOMPARE(g_opened.last().direction, 4);
        // An aspiration is opened with mode 0, as the tests of QvAdjust do it too.
        QCOMPARE(g_opened.last().adjustMode, 0);
    }

    // Row 2 of a Kua 1 man is Sheng Chi in the South East; the row button gives
    // the person's element back afterwards, a sector double click does not.
    void locationDetailsOpeners()
    {
        QvWindowTestEnv env(QvWindowTestEnv::Opening::Registered);
        CurrentPerson = static_cast<qint16>(addPerson("Ann", "Lee", QDate(1981, 6, 15), "M"));
        QvPaKua w;
        // The starting value for the checks below: Kua 1 belongs to Water, which is 4. It has to
        // differ from the 0 that the hook writes, or nothing could be seen of the restoring.
        QCOMPARE(int(PreferredElement), 4);
        QvWindows::setRecordOnly(true);
        // -9 is neither a location type nor a direction, so a hook that did not run cannot pass
        // for a request with 0.
        int passed = -9, direction = -9;
        // The hook stands in for the location window. It notes the request and then overwrites the
        // element, so the test can see what each opener does afterwards.
        QvWindows::setOpenHook([&](const QString &) {
            passed = PassedIndex;
            direction = SelectedDirection;
            PreferredElement = 0; // as the location window would leave it
        });
        qvControl<QAbstractButton>(w, "SSCommand1(2)")->click();
        QCOMPARE(QvWindows::opened(), QStringList { "QvPKLoc" });
        // Row 2 of this person is Sheng Chi, type 0, in direction 3. The window is thus given the
        // type and the direction, not the row.
        QCOMPARE(passed, 0);
        QCOMPARE(direction, 3);
        // The row button saved the element before opening and put it back afterwards, undoing the
        // 0 from the hook.
        QCOMPARE(int(PreferredElement), 4);
        // Row 5 is Chueh Ming, type 7, in the South West, direction 5. That row and direction
        // agree here is chance; in row 2 they do not.
        qvControl<QAbstractButton>(w, "SSCommand1(5)")->click();
        QCOMPARE(passed, 7);
        QCOMPARE(direction, 5);

        // The sector in the South, direction 4, is Nien Yen for Kua 1, which is type 2.
        QTest::mouseDClick(qvControl(w, "Label2(4)"), Qt::LeftButton);
        QCOMPARE(passed, 2);
        QCOMPARE(direction, 4);
        QCOMPARE(int(PreferredElement), 0);
        QCOMPARE(qvControl<QvComboBox>(w, "Combo2")->listIndex(), 4);
        // The locations view has no aspiration list to move.
        QCOMPARE(qvControl<QvComboBox>(w, "Combo3")->listIndex(), 0);
    }

    // Double clicks on the pictures ask for a detail page by DetailKind and DetailIndex. The
    // person is a man of 1973, so Kua 9 with the trigram Li and the stem Ting.
    void detailsOfThePictures()
    {
        QvWindowTestEnv env(QvWindowTestEnv::Opening::Registered);
        CurrentPerson = static_cast<qint16>(addPerson("Ann", "Lee", QDate(1973, 6, 15), "M"));
        QvPaKua w;
        // Called to switch on recording. The hook it sets is replaced at once by the one below, so
        // g_opened stays empty in this test.
        recordOpenings();
        int kind = -1, index = -1;
        QvWindows::setOpenHook([&](const QString &) {
            kind = DetailKind;
            index = DetailIndex;
        });
        QTest::mouseDClick(qvControl(w, "Image1(1)"), Qt::LeftButton);
        QCOMPARE(kind, 4);
        // 0 is the number of Li, the person's own trigram.
        QCOMPARE(index, 0);
        QTest::mouseDClick(qvControl(w, "Image4"), Qt::LeftButton);
        QCOMPARE(kind, 2);
        // 3 is the stem of Kua 9, the same number that the reading test expects in PillarStems(0).
        QCOMPARE(index, 3);
        // Image3 follows the list of directions and not the person. Entry 6 is the West with the
        // trigram Tui, so the double click asks for 2 and no longer for Li.
        qvControl<QvComboBox>(w, "Combo2")->setListIndex(6);
        QTest::mouseDClick(qvControl(w, "Image3"), Qt::LeftButton);
        QCOMPARE(kind, 4);
        QCOMPARE(index, 2);
        QVERIFY(qvControl(w, "Image3")->isEnabled());
    }

    // 1 January 1900 lies before the first Chinese year of the tables.
    void birthYearNotFound()
    {
        QvWindowTestEnv env(QvWindowTestEnv::Opening::Registered);
        // The person with a valid date comes first, so the window has a good reading to fall back
        // on when the second one fails.
        const int known = addPerson("Ann", "Lee", QDate(1981, 6, 15), "M");
        const int early = addPerson("Bob", "Old", QDate(1900, 1, 1), "M");
        CurrentPerson = static_cast<qint16>(known);
        QvPaKua w;
        QCOMPARE(w.shownKua(), 1);
        // Choosing the early person starts a reading that cannot be finished. All that follows
        // checks that the window goes back to the state before this line.
        pick(w, early);
        const auto boxes = QvMessage::recorded();
        // Exactly one message: putting the list back on the earlier person must not bring up
        // another.
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].text, QStringLiteral("Year for 1 Jan 1900 Not Found"));
        QCOMPARE(boxes[0].title, QStringLiteral("Quorvale Error"));
        QCOMPARE(boxes[0].icon, QvMessage::Icon::Exclamation);
        QCOMPARE(w.shownKua(), 1);
        QCOMPARE(text(w, "Label3"), QStringLiteral("K'an"));
        // The global has to go back along with the labels. Otherwise other windows would work with
        // a person this one does not show.
        QCOMPARE(int(CurrentPerson), known);
        QCOMPARE(qvControl<QvComboBox>(w, "Combo1")->currentText(), QStringLiteral("Ann Lee"));
        // The list must be usable after the failure, so that somebody else can be chosen.
        QVERIFY(qvControl(w, "Combo1")->isEnabled());
    }

    // The same failure when the window opens, with no earlier reading to go back to. The
    // constructor still completes, and the window stands with the texts of its design.
    void notFoundBeforeAnyReading()
    {
        QvWindowTestEnv env(QvWindowTestEnv::Opening::Registered);
        CurrentPerson = static_cast<qint16>(addPerson("Bob", "Old", QDate(1900, 1, 1), "M"));
        QvPaKua w;
        QCOMPARE(QvMessage::recorded().size(), 1);
        // -1 means that no reading has succeeded yet.
        QCOMPARE(w.shownKua(), -1);
        // Ch'ien is the design text of the label, not a result. The 1 in Label8 below is likewise
        // no Kua number, as shownKua() shows.
        QCOMPARE(text(w, "Label3"), QStringLiteral("Ch'ien"));
        QCOMPARE(text(w, "Label8"), QStringLiteral("1"));
        QCOMPARE(item(w, "Label4", 0), QStringLiteral("Sheng Chi : Prosperity and Vitality"));
        // The rows keep their grey until a reading gives them the colours of their location types.
        QCOMPARE(back(w, "Label4(5)"), QColor(0xE0, 0xE0, 0xE0));
    }

    // Without its archive member the diagram is empty and the rest of the reading is shown.
    void kuaPictureMissing()
    {
        QvWindowTestEnv env(QvWindowTestEnv::Opening::Registered);
        // Names a file that does not exist in the test's own directory. It has to be set before
        // the window is built, because the first reading already asks for the picture.
        FontArchivePath = env.file(QStringLiteral("nothing.dat"));
        CurrentPerson = static_cast<qint16>(addPerson("Ann", "Lee", QDate(1981, 6, 15), "M"));
        QvPaKua w;
        QVERIFY(qvControl<QvImage>(w, "Image5")->pixmap().isNull());
        QCOMPARE(text(w, "Label8"), QStringLiteral("1"));
        QCOMPARE(TextBeforeColon(item(w, "Label4", 0)), QStringLiteral("Fu Wei"));
        // The failed load must not leave a scratch file behind either.
        QVERIFY(!QFile::exists(ScratchFile()));
        // A click on a ring area points the direction list at it.
        QTest::mouseClick(qvControl(w, "Label6(6)"), Qt::LeftButton);
        QCOMPARE(qvControl<QvComboBox>(w, "Combo2")->listIndex(), 6);
        // The trigram picture of the chosen direction appears even so, which shows that it does
        // not depend on the archive.
        QVERIFY(!qvControl<QvImage>(w, "Image3")->pixmap().isNull());
        // The path is a global that outlives the window, so the change is taken back for the tests
        // that follow.
        FontArchivePath.clear();
    }

    void personListSortedAndPreselected()
    {
        QvWindowTestEnv env(QvWindowTestEnv::Opening::Registered);
        // Zoe is added first and so has index 0, while Ann has 1. In the sorted list Ann must come
        // first, so here row and index differ for both.
        addPerson("Zoe", "Ng", QDate(1981, 6, 15), "F");
        const int mid = addPerson("Ann", "Lee", QDate(1973, 6, 15), "M");
        CurrentPerson = static_cast<qint16>(mid);
        LastUser = 1;
        QvPaKua w;
        auto *list = qvControl<QvComboBox>(w, "Combo1");
        QCOMPARE(list->itemText(0), QStringLiteral("Ann Lee"));
        // The preselected row comes from CurrentPerson, which is why the list shows Ann without a
        // click and the Kua below is the 9 of 1973.
        QCOMPARE(list->currentText(), QStringLiteral("Ann Lee"));
        QCOMPARE(w.shownKua(), 9);
    }

    // The room check: B best location, A auspicious, I inauspicious, by type 0..7.
    void roomCheck_data()
    {
        // Each string holds one letter for each location type, so the letter at position L is the
        // verdict on the room in a location of type L.
        QTest::addColumn<int>("room");
        QTest::addColumn<QString>("verdicts");
        QTest::newRow("Front Door") << 0 << "BAAAIIII";
        QTest::newRow("Dining Room") << 1 << "ABAAIIII";
        QTest::newRow("Bedroom") << 2 << "AABAIIII";
        // Some rooms have no best place: this row holds no B, and neither do the store room, the
        // bathroom and the study.
        QTest::newRow("Living Room") << 3 << "AAAAIIII";
        QTest::newRow("Store Room") << 4 << "IIIIAAAA";
        // The kitchen belongs in the bad locations, yet its best place is type 1, among the good
        // ones that are otherwise wrong for it.
        QTest::newRow("Kitchen") << 5 << "IBIIAAAA";
        QTest::newRow("Bathroom") << 6 << "IIIIAAAA";
        // For a toilet the scale is turned round: the worst location, Chueh Ming at 7, is the best
        // place for it.
        QTest::newRow("Toilet") << 7 << "IIIIAAAB";
        QTest::newRow("Study") << 8 << "AAAAIIII";
    }
    // Builds one window for each location type. With the nine rooms of the data that makes 72
    // combinations of room and type.
    void roomCheck()
    {
        QFETCH(int, room);
        QFETCH(QString, verdicts);
        QvWindowTestEnv env(QvWindowTestEnv::Opening::Registered);
        for (int L = 0; L < 8; ++L) {
            PassedIndex = static_cast<qint16>(L);
            // The direction stays the same throughout, because the verdict depends on the room and
            // the type alone.
            SelectedDirection = 2;
            // The requests are written again for each window, so no round relies on what the one
            // before left in the globals.
            PresetRoom = static_cast<qint16>(room);
            QvPKLoc w;
            QCOMPARE(qvControl<QvComboBox>(w, "Combo1")->currentText(), RoomNames(room));
            const QChar v = verdicts[L];
            // Three verdicts, but just two outcomes for the rest of the window: the best location
            // is treated like any auspicious one below.
            const QString expected = v == 'B' ? "Best Location" : v == 'A' ? "Auspicious" : "Inauspicious";
            QCOMPARE(text(w, "Label19"), expected);
            // 1 for an unsuitable room and 0 for both kinds of good verdict. It judges the room in
            // this place and not the location: a store room in a bad location gives 0.
            QCOMPARE(int(LocationInauspicious), v == 'I' ? 1 : 0);
            const bool bad = v == 'I';
            // In a good place the advice is to increase what feeds the element and decrease what
            // harms it. In a bad one the two words change places.
            QCOMPARE(text(w, "Label20"), bad ? QStringLiteral("Decrease") : QStringLiteral("Increase"));
            QCOMPARE(text(w, "Label25"), bad ? QStringLiteral("Increase") : QStringLiteral("Decrease"));
            const QColor red(255, 0, 0), blue(0, 0, 255);
            // Red marks what is to be strengthened and blue what is to be weakened. The element
            // and its producer share the colour of the verdict, and the destroyer and the
            // dissolver take the other one.
            QCOMPARE(fore(w, "Label19"), bad ? blue : red);
            QCOMPARE(fore(w, "Label21"), bad ? blue : red);
            QCOMPARE(fore(w, "Label22"), bad ? blue : red);
            QCOMPARE(fore(w, "Label23"), bad ? red : blue);
            QCOMPARE(fore(w, "Label26"), bad ? red : blue);
        }
    }

    // The element of each direction with the elements that feed, destroy and drain it.
    void directionElements_data()
    {
        QTest::addColumn<int>("direction");
        QTest::addColumn<QString>("element");
        QTest::addColumn<QString>("producer");
        QTest::addColumn<QString>("destroyer");
        QTest::addColumn<QString>("dissolver");
        QTest::addColumn<QColor>("fieldBack");
        // The order is own element, producer, destroyer, dissolver. For element e these are e, (e
        // + 4) % 5, (e + 3) % 5 and (e + 1) % 5. The North is Water 4 and gives 4, 3, 2, 0: Water,
        // Metal, Earth, Wood.
        QTest::addColumn<QList<int>>("relations");
        QTest::newRow("North") << 0 << "Water : Blue"
                               << "Metal"
                               << "Earth"
                               << "Wood" << QColor(0, 0, 255) << QList<int> { 4, 3, 2, 0 };
        QTest::newRow("North East") << 1 << "Earth : Yellow"
                                    << "Fire"
                                    << "Wood"
                                    << "Metal" << QColor(255, 255, 0) << QList<int> { 2, 1, 0, 3 };
        QTest::newRow("East") << 2 << "Wood : Green"
                              << "Water"
                              << "Metal"
                              << "Fire" << QColor(0, 255, 0) << QList<int> { 0, 4, 3, 1 };
        // Eight directions share five elements, so some rows repeat: South East is like East,
        // South West like North East, and North West like West. North and South have Water and
        // Fire to themselves.
        QTest::newRow("South East") << 3 << "Wood : Green"
                                    << "Water"
                                    << "Metal"
                                    << "Fire" << QColor(0, 255, 0) << QList<int> { 0, 4, 3, 1 };
        QTest::newRow("South") << 4 << "Fire : Red"
                               << "Wood"
                               << "Water"
                               << "Earth" << QColor(255, 0, 0) << QList<int> { 1, 0, 4, 2 };
        QTest::newRow("South West") << 5 << "Earth : Yellow"
                                    << "Fire"
                                    << "Wood"
                                    << "Metal" << QColor(255, 255, 0) << QList<int> { 2, 1, 0, 3 };
        QTest::newRow("West") << 6 << "Metal : White"
                              << "Earth"
                              << "Fire"
                              << "Water" << QColor(255, 255, 255) << QList<int> { 3, 2, 1, 4 };
        QTest::newRow("North West") << 7 << "Metal : White"
                                    << "Earth"
                                    << "Fire"
                                    << "Water" << QColor(255, 255, 255) << QList<int> { 3, 2, 1, 4 };
    }
    // Opens one location for each direction, with the type held at 1, and checks the element, its
    // three relations and the mark on the compass.
    void directionElements()
    {
        QFETCH(int, direction);
        QFETCH(QString, element);
        QFETCH(QString, producer);
        QFETCH(QString, destroyer);
        QFETCH(QString, dissolver);
        QFETCH(QColor, fieldBack);
        QFETCH(QList<int>, relations);
        QvWindowTestEnv env(QvWindowTestEnv::Opening::Registered);
        // A value the window would not leave there itself. It is planted before the constructor
        // runs, so the 0 found in this place afterwards shows that the window cleared the fifth
        // entry.
        ElementRelations(4) = 9;
        PassedIndex = 1;
        SelectedDirection = static_cast<qint16>(direction);
        PresetRoom = -1;
        QvPKLoc w;
        QCOMPARE(text(w, "Label15"), element);
        // Label15 holds the element and its colour, as in Water : Blue, and Label21 repeats the
        // part before the colon.
        QCOMPARE(text(w, "Label21"), QStringLiteral("Element : ") + TextBeforeColon(element));
        QCOMPARE(text(w, "Label22"), QStringLiteral("Producer : ") + producer);
        QCOMPARE(text(w, "Label23"), QStringLiteral("Destroyer : ") + destroyer);
        QCOMPARE(text(w, "Label26"), QStringLiteral("Dissolver : ") + dissolver);
        for (int k = 0; k < 4; ++k)
            QCOMPARE(int(ElementRelations(k)), relations[k]);
        QCOMPARE(int(ElementRelations(4)), 0);
        // The window leaves the element of the direction here, in place of the person's own. This
        // is why the row buttons of QvPaKua put the old value back.
        QCOMPARE(int(PreferredElement), relations[0]);
        // The three fields take the colour of the element as background. Black text would be hard
        // to read on the blue of the North, so there the text is white.
        for (const char *name : { "Label13", "Label14", "Label15" }) {
            QCOMPARE(back(w, name), fieldBack);
            QCOMPARE(fore(w, name), direction == 0 ? QColor(255, 255, 255) : QColor(0, 0, 0));
        }
        QCOMPARE(item(w, "Label24", direction), QStringLiteral("X"));
        // The neighbouring field must be empty, so the mark is not simply set everywhere. The
        // remainder wraps North West, 7, round to North, 0.
        QCOMPARE(item(w, "Label24", (direction + 1) % 8), QString());
        QCOMPARE(tip(w, "Label24", direction), CompassPoints(direction));
    }

    void locationSouthShengChi()
    {
        // The best type in the South. Since no room is asked for, the one the window picks for
        // itself can be checked.
        QvWindowTestEnv env(QvWindowTestEnv::Opening::Registered);
        PassedIndex = 0;
        SelectedDirection = 4;
        PresetRoom = -1;
        QvPKLoc w;
        QCOMPARE(w.windowTitle(), QStringLiteral("Pa Kua Location : Sheng Chi"));
        QCOMPARE(text(w, "Label2"), QStringLiteral("Sheng Chi"));
        QCOMPARE(text(w, "Label3"), QStringLiteral("Auspicious"));
        // A good location is shown in yellow on red. The next test expects white on black for a
        // bad one.
        QCOMPARE(fore(w, "Label3"), QColor(255, 255, 0));
        QCOMPARE(back(w, "Label3"), QColor(255, 0, 0));
        QCOMPARE(text(w, "Label4"), QStringLiteral("Prosperity and Vitality"));
        QCOMPARE(text(w, "Label11"), QStringLiteral("Generating Breath"));
        QCOMPARE(text(w, "Label13"), QStringLiteral("South"));
        QCOMPARE(text(w, "Label14"), QStringLiteral("Li : Lightning, Sun"));
        // With PresetRoom at -1 the window picks a room that suits the type. For type 0 this is
        // the front door, whose verdict there is the best.
        QCOMPARE(qvControl<QvComboBox>(w, "Combo1")->currentText(), QStringLiteral("Front Door"));
        QCOMPARE(text(w, "Label19"), QStringLiteral("Best Location"));
        // The marked field takes the colour of the location type, 0, and not that of the
        // direction.
        QCOMPARE(back(w, "Label24(4)"), qvColor(LocationBackColours(0)));
        QCOMPARE(qvControl<QvComboBox>(w, "Combo1")->count(), 9);
    }

    void locationWuKweiKitchen()
    {
        QvWindowTestEnv env(QvWindowTestEnv::Opening::Registered);
        // Type 5 is Wu Kwei, an inauspicious location, in the North East.
        PassedIndex = 5;
        SelectedDirection = 1;
        PresetRoom = -1;
        QvPKLoc w;
        QCOMPARE(text(w, "Label3"), QStringLiteral("Inauspicious"));
        QCOMPARE(fore(w, "Label3"), QColor(255, 255, 255));
        QCOMPARE(back(w, "Label3"), QColor(0, 0, 0));
        // The kitchen is picked because it suits this type: a bad location is a good place for it,
        // so Label3 and Label19 rightly disagree.
        QCOMPARE(qvControl<QvComboBox>(w, "Combo1")->currentText(), QStringLiteral("Kitchen"));
        QCOMPARE(text(w, "Label19"), QStringLiteral("Auspicious"));
        // Entry 1 is the dining room, and the letter at 5 in its verdicts, ABAAIIII, is I. The
        // choice alone must bring the verdict, the advice and the global up to date.
        qvControl<QvComboBox>(w, "Combo1")->setListIndex(1);
        QCOMPARE(text(w, "Label19"), QStringLiteral("Inauspicious"));
        QCOMPARE(text(w, "Label20"), QStringLiteral("Decrease"));
        QCOMPARE(int(LocationInauspicious), 1);

        recordOpenings();
        // Clicking a disabled button does nothing, so g_opened may hold fewer than three entries.
        // The loop below therefore checks whatever was opened and does not count on a position.
        qvControl<QAbstractButton>(w, "Command1")->click();
        qvControl<QAbstractButton>(w, "Command3")->click();
        qvControl<QAbstractButton>(w, "SSCommand6")->click();
        // Windows still to come stay shut; those that exist open with their requests set.
        for (const Opened &o : g_opened) {
            if (o.name == "QvEnhanc")
                QCOMPARE(o.topic, QStringLiteral("Objects : Feng Shui Enhancing Items"));
            if (o.name == "QvQuest")
                QCOMPARE(o.topic, QStringLiteral("Questions : for Reviewing your Auspicious Locations"));
        }
        // A button must be enabled exactly when the window it opens is registered, whatever that
        // is at the time of the test.
        QCOMPARE(qvControl(w, "Command1")->isEnabled(), QvWindows::isRegistered("QvEnhanc"));
        QCOMPARE(qvControl(w, "Command3")->isEnabled(), QvWindows::isRegistered("QvSubj"));
    }

    void hintsSubjectIsTheRoom()
    {
        QvWindowTestEnv env(QvWindowTestEnv::Opening::Registered);
        // Registered before the window is built, so that its hints button is enabled. The factory
        // returns no window, as just the request matters here.
        QvWindows::registerWindow(QStringLiteral("QvSubj"), [](QWidget *) { return nullptr; });
        PassedIndex = 7;
        SelectedDirection = 0;
        PresetRoom = -1;
        QvPKLoc w;
        // Type 7 suggests the toilet, for which it is the best place.
        QCOMPARE(qvControl<QvComboBox>(w, "Combo1")->currentText(), QStringLiteral("Toilet"));
        QCOMPARE(text(w, "Label19"), QStringLiteral("Best Location"));
        recordOpenings();
        // Another room is chosen before the click, so the subject below has to come from the
        // current choice. Had it been fixed when the window opened, it would still be the toilet.
        qvControl<QvComboBox>(w, "Combo1")->setListIndex(8);
        qvControl<QAbstractButton>(w, "Command3")->click();
        QCOMPARE(QvWindows::opened(), QStringList { "QvSubj" });
        QCOMPARE(HintSubject, QStringLiteral("Study"));
    }

    void enrichmentDiagram_data()
    {
        QTest::addColumn<int>("school");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("intro");
        // Neighbouring string literals are joined without a separator, so the space at the end of
        // the first piece is part of the expected sentence.
        QTest::newRow("compass") << 0 << "Compass School Enrichments"
                                 << "Feng Shui defines eight Enrichment areas for your House or Room. These relate to "
                                    "the compass directions.";
        QTest::newRow("black hat") << 1 << "Black Hat Enrichments"
                                   << "Feng Shui defines eight Enrichment areas for your House or Room. These relate "
                                      "to the front door or main entry positions.";
    }
    // Checks the diagram for both schools. The caption and the introduction change with the
    // school, while the labels, colours and tooltips stay the same.
    void enrichmentDiagram()
    {
        QFETCH(int, school);
        QFETCH(QString, caption);
        QFETCH(QString, intro);
        QvWindowTestEnv env(QvWindowTestEnv::Opening::Registered);
        BlackHatSchool = static_cast<qint16>(school);
        // The window shows the title its opener left in TopicTitle, so the test sets what the
        // enrichment buttons would set.
        TopicTitle = QStringLiteral("Enrichments : Directions to Improve your Life");
        QvEnrich w;
        QCOMPARE(w.windowTitle(), caption);
        QCOMPARE(text(w, "Label2"), intro);
        QCOMPARE(text(w, "Label1"), QStringLiteral("Enrichments : Directions to Improve your Life"));
        // The arrows point towards the ring: areas in the left column end with one, and those in
        // the right column begin with one.
        QCOMPARE(item(w, "Label3", 0), QStringLiteral("Career Prospects >"));
        // The background is the colour of the area's element: blue for Water, red for Fire, yellow
        // for Earth and white for Metal.
        QCOMPARE(back(w, "Label3(0)"), QColor(0, 0, 255));
        QCOMPARE(item(w, "Label3", 4), QStringLiteral("< Fame and Recognition"));
        QCOMPARE(back(w, "Label3(4)"), QColor(255, 0, 0));
        QCOMPARE(item(w, "Label3", 3), QStringLiteral("Wealth and Prosperity >"));
        QCOMPARE(item(w, "Label3", 7), QStringLiteral("< Influential People"));
        QCOMPARE(back(w, "Label3(1)"), QColor(255, 255, 0));
        QCOMPARE(back(w, "Label3(6)"), QColor(255, 255, 255));
        QCOMPARE(tip(w, "Label3", 0), QStringLiteral("K'an : North, Water, Yang"));
        QCOMPARE(tip(w, "Label3", 4), QStringLiteral("Li : South, Fire, Yin"));
        QCOMPARE(tip(w, "Label3", 1), QStringLiteral("Ken : North-East, Earth, Yang"));
        // The pictures are numbered by trigram and the labels by direction. Index 0 is therefore
        // Li here, but K'an in the tooltip of Label3(0).
        QCOMPARE(tip(w, "Image2", 0), QStringLiteral("Li [Lightning, Sun] : ") + TrigramDescriptions(0));
        QCOMPARE(tip(w, "Image7", 0), CelestialAnimals(0));
        QCOMPARE(tip(w, "Image9", 1), QStringLiteral("Shui - 'Water'"));
        QCOMPARE(qvControl(w, "Image1")->toolTip(), QStringLiteral("Yin and Yang - the Balance of Opposites."));
        // The left column reads towards the ring.
        QVERIFY(qvControl<QLabel>(w, "Label3(2)")->alignment() & Qt::AlignRight);
        // alignment() also carries the vertical flag, so the horizontal one is masked out and not
        // compared with the whole value.
        QVERIFY(qvControl<QLabel>(w, "Label3(6)")->alignment() & Qt::AlignLeft);
    }

    // Makes no comparisons. It builds each window once and saves pictures of them when QV_SHOTS is
    // set.
    void screenshots()
    {
        QvWindowTestEnv env(QvWindowTestEnv::Opening::Registered);
        CurrentPerson = static_cast<qint16>(addPerson("Ann", "Lee", QDate(1981, 6, 15), "M"));
        // A second person, so that the list in the picture has more than one entry.
        addPerson("Zoe", "Ng", QDate(1990, 3, 2), "F");
        Instruct = 1;
        BlackHatSchool = 0;
        {
            // The block ends the life of this window before the school is changed for the next
            // one.
            QvPaKua w;
            saveShot(w, "pakua-locations");
        }
        BlackHatSchool = 1;
        {
            QvPaKua w;
            saveShot(w, "pakua-blackhat");
        }
        // Wu Kwei in the North with no preset room, so the window picks the room itself.
        PassedIndex = 5;
        SelectedDirection = 0;
        PresetRoom = -1;
        {
            QvPKLoc w;
            saveShot(w, "pkloc");
        }
        // QvEnrich takes its heading from here. The school was set to 1 above, so the picture
        // shows the Black Hat diagram.
        TopicTitle = QStringLiteral("Enrichments : Directions to Improve your Life");
        {
            QvEnrich w;
            saveShot(w, "enrich");
        }
    }
};

// The moc output is included below because the test class is defined in this source file.
QV_TEST_MAIN(TestQvPaKua)
#include "tst_qvpakua.moc"
