// Nine Star Ki: the three numbers, their panels and texts, the birth chart,
// helped and hindered stars, the comparison, Switch People, famous names and
// the predictions under a fixed clock.
#include <QtTest>
#include <QApplication>
#include <QPushButton>
#include <QLabel>
#include <QTabWidget>

#include "Qv9Star.h"
#include "QvAstrologyWindows.h"
#include "QvCalendar.h"
#include "QvCodes.h"
#include "QvCompassWindows.h"
#include "QvControls.h"
#include "QvCoreWindows.h"
#include "QvGlobal.h"
#include "QvHelpers.h"
#include "QvMainAccess.h"
#include "QvPeople.h"
#include "QvPictures.h"
#include "QvPlatform.h"
#include "QvTables.h"
#include "QvTestSupport.h"
#include "QvTrigramTables.h"
#include "QvWindowTest.h"

using namespace QvGlobal;

namespace {
// Fills the slot at PersonCount, the first one past the people already there, and only then raises
// the count. The returned index is how the tests name a person afterwards; list rows cannot serve
// for that, since each list has its own order.
int addPerson(const QString &first, const QString &surname, const QDate &birth, const QString &sex)
{
    const int i = PersonCount;
    FirstName(i) = first;
    Surname(i) = surname;
    BirthDate(i) = birth;
    Sex(i) = sex;
    PersonCount = static_cast<qint16>(i + 1);
    return i;
}

// Reads a control as a QLabel, so it serves both plain labels and the numbered panels, whose
// digits are compared as strings.
QString text(const QWidget &w, const QString &name)
{
    return qvControl<QLabel>(w, name)->text();
}
// Member k of a control array, counted from 0. The same control can be written out by hand, so
// panel(w, "SSPanel2", 6) reads the label that other checks call "SSPanel2(6)".
QString panel(const QWidget &w, const char *base, int k)
{
    return text(w, qvArrayName(QString::fromLatin1(base), k));
}
// Takes the colour from the widget's palette, not from rendered pixels, so it works on a window
// that has not been shown.
QColor back(const QWidget &w, const QString &name)
{
    return qvControl(w, name)->palette().color(QPalette::Window);
}
QvComboBox *list(const QWidget &w, const char *name)
{
    return qvControl<QvComboBox>(w, QString::fromLatin1(name));
}
// Turns the selected row into a person index through the row's item data, or gives -1 when nothing
// is selected. Tests compare people, not rows, because Combo1 and Combo2 sort the same people
// differently.
int personAt(const QWidget &w, const char *name)
{
    QvComboBox *l = list(w, name);
    return l->listIndex() < 0 ? -1 : l->itemDatum(l->listIndex());
}
// Selects by person, whatever row that person has in this list. The window reacts to the changed
// index as it would to a user's choice, so the checks can follow directly.
void pick(const QWidget &w, const char *name, int person)
{
    QvComboBox *l = list(w, name);
    for (int r = 0; r < l->count(); ++r)
        if (l->itemDatum(r) == person) {
            l->setListIndex(r);
            return;
        }
    // A person missing from the list is a mistake in the test's own setup, so the run is aborted
    // here; otherwise the checks that follow would compare numbers of the wrong person.
    qFatal("person %d not in %s", person, name);
}

// The calendar of the examples: fixed Li Ch'un on 4 February, solar years.
void solarFixed()
{
    // Both settings have to be in place before a Qv9Star is constructed, because the constructor
    // already works out the numbers and the Label14 text from them. Tests therefore call this
    // after creating the environment and before creating the window.
    AstroKi = 1;
    CalYear = 0;
}

// Writes a picture only when QV_SHOTS names a directory, which must exist already because
// QPixmap::save creates none. In an ordinary run it returns before showing the window.
void saveShot(QWidget &w, const QString &name)
{
    const QString dir = qEnvironmentVariable("QV_SHOTS");
    if (dir.isEmpty())
        return;
    // Showing the window and handling the pending events lets layout and styling settle before the
    // grab.
    w.show();
    QCoreApplication::processEvents();
    w.grab().save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
}

// These serve two purposes: the comparison verdicts (red excellent, yellow good, blue conflict,
// green no problems) and the panel colours of stars 5 (yellow) and 7 (red).
const QColor Red(255, 0, 0), Yellow(255, 255, 0), Green(0, 255, 0), Blue(0, 0, 255);
} // namespace

// Every test builds its own QvWindowTestEnv, sets the globals, adds people and only then
// constructs the window, whose constructor does the calculating; the checks read labels, tooltips,
// palettes and globals. In SSPanel2 the indices 0 to 2 are the first person of the comparison, 3
// to 5 the second, 6 to 8 the three main numbers, and 10 to 14 belong mostly to the predictions.
// The environment is declared before the window so that C++ destroys the window first.
class TestQv9Star : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this once before all tests. Windows are opened by name, such as QvDetail or
    // QvFame, so their registration has to come before any test that clicks something.
    void initTestCase()
    {
        RegisterCoreWindows();
        RegisterCompassWindows();
        RegisterAstrologyWindows();
    }
    // Runs before every test and every data row. The famous-name tests install hooks that capture
    // their local variables by reference; a hook left in place would reach into a finished
    // function when a later test opens a window.
    void init() { QvWindows::setOpenHook(nullptr); }

    // Births on 15 June (the Horse month, the fifth from Li Ch'un): the month
    // star is the year's first month star minus 4; the energetic number is
    // n - c + 5 brought into 1..9.
    void numbers_data()
    {
        QTest::addColumn<QDate>("birth");
        QTest::addColumn<QString>("sex");
        QTest::addColumn<int>("kiSex");
        QTest::addColumn<int>("calYear");
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("c");
        QTest::addColumn<int>("e");
        QTest::newRow("1 1954") << QDate(1954, 6, 15) << "M" << 0 << 0 << 1 << 4 << 2;
        // Lower wrap of the energetic number: 2 - 7 + 5 is 0, which becomes 9.
        QTest::newRow("2 1953") << QDate(1953, 6, 15) << "M" << 0 << 0 << 2 << 7 << 9;
        QTest::newRow("3 1952") << QDate(1952, 6, 15) << "M" << 0 << 0 << 3 << 1 << 7;
        QTest::newRow("4 1951") << QDate(1951, 6, 15) << "M" << 0 << 0 << 4 << 4 << 5;
        QTest::newRow("5 1950 stays 5") << QDate(1950, 6, 15) << "M" << 1 << 0 << 5 << 7 << 3;
        // Upper wrap of the energetic number: 6 - 1 + 5 is 10, which becomes 1.
        QTest::newRow("6 1958") << QDate(1958, 6, 15) << "M" << 0 << 0 << 6 << 1 << 1;
        QTest::newRow("7 1957") << QDate(1957, 6, 15) << "M" << 0 << 0 << 7 << 4 << 8;
        QTest::newRow("8 1956") << QDate(1956, 6, 15) << "M" << 0 << 0 << 8 << 7 << 6;
        // A February birth, unlike the rows above, so the character number is the year's first
        // month star itself, 5, and the energetic number is 9 - 5 + 5 = 9.
        QTest::newRow("9 1955") << QDate(1955, 2, 10) << "M" << 0 << 0 << 9 << 5 << 9;
        QTest::newRow("man 10 Feb 1950") << QDate(1950, 2, 10) << "M" << 1 << 0 << 5 << 2 << 8;
        // The boundary day. 4 February already belongs to 1950 and gives 5, while 3 February in
        // the next row still belongs to 1949 and gives 6; the character number moves from 3 to 2
        // at the same step.
        QTest::newRow("man 4 Feb 1950") << QDate(1950, 2, 4) << "M" << 0 << 0 << 5 << 2 << 8;
        QTest::newRow("man 3 Feb 1950") << QDate(1950, 2, 3) << "M" << 0 << 0 << 6 << 3 << 8;
        QTest::newRow("man 1 Feb 1950") << QDate(1950, 2, 1) << "M" << 0 << 0 << 6 << 3 << 8;
        // With CalYear 1 the year has not yet changed on 10 February 1950, so the principal is
        // still 6, where the solar year gives 5. The character number is 5 here, not the 3 of the
        // solar rows before 4 February.
        QTest::newRow("lunar 10 Feb 1950") << QDate(1950, 2, 10) << "M" << 0 << 1 << 6 << 5 << 6;
        // KiSex 1 gives women numbers of their own: 1 and 8 where a man of the same birth has 5
        // and 2. The energetic number is 1 - 8 + 5 = -2, brought up to 7. With KiSex 0 the next
        // row gets the man's numbers.
        QTest::newRow("woman KiSex on") << QDate(1950, 2, 10) << "F" << 1 << 0 << 1 << 8 << 7;
        QTest::newRow("woman KiSex off") << QDate(1950, 2, 10) << "F" << 0 << 0 << 5 << 2 << 8;
        // Only a capital "M" counts as a man; a small "m" gets the same three numbers as "F".
        QTest::newRow("not M KiSex on") << QDate(1950, 2, 10) << "m" << 1 << 0 << 1 << 8 << 7;
        // The woman's character number follows the month as well: her first month star 8 minus 4
        // gives 4 in June.
        QTest::newRow("woman June KiSex on") << QDate(1950, 6, 15) << "F" << 1 << 0 << 1 << 4 << 2;
    }
    // One person and no clicks: everything checked here must be in place once the constructor
    // returns. The three numbers must agree in all the places that repeat them, from the panels
    // and sentences to the static PrincipalNumber.
    void numbers()
    {
        QFETCH(QDate, birth);
        QFETCH(QString, sex);
        QFETCH(int, kiSex);
        QFETCH(int, calYear);
        QFETCH(int, n);
        QFETCH(int, c);
        QFETCH(int, e);
        QvWindowTestEnv env(QvWindowTestEnv::Opening::Registered);
        solarFixed();
        KiSex = static_cast<qint16>(kiSex);
        CalYear = static_cast<qint16>(calYear);
        addPerson("Kit", "Moy", birth, sex);
        Qv9Star w;
        QCOMPARE(panel(w, "SSPanel2", 6), QString::number(n));
        QCOMPARE(panel(w, "SSPanel2", 7), QString::number(c));
        QCOMPARE(panel(w, "SSPanel2", 8), QString::number(e));
        QCOMPARE(text(w, "Label32"), QStringLiteral("Principal Number = %1").arg(n));
        QCOMPARE(text(w, "Label33"), QStringLiteral("Character Number = %1").arg(c));
        QCOMPARE(text(w, "Label34"), QStringLiteral("Energetic Number = %1").arg(e));
        // The only person is also the first person of the comparison, so panels 0 to 2 must repeat
        // 6 to 8.
        for (int j = 0; j < 3; ++j)
            QCOMPARE(panel(w, "SSPanel2", j), panel(w, "SSPanel2", j + 6));
        QCOMPARE(panel(w, "SSPanel2", 9), QString::number(n));
        QCOMPARE(panel(w, "SSPanel2", 11), QString::number(n));
        QCOMPARE(panel(w, "SSPanel2", 15), QString::number(c));
        QCOMPARE(panel(w, "SSPanel2", 16), QString::number(e));
        // The running number of the pair of principal and character, from 1 for 1 and 1 up to 81
        // for 9 and 9. For 5 and 2 it is 9 * 4 + 2 = 38.
        QCOMPARE(text(w, "Label41"), QString::number(9 * (n - 1) + c));
        QCOMPARE(Qv9Star::PrincipalNumber(0), n);
    }

    // The man born on 10 February 1950 has the numbers 5, 2 and 8. Star 5 is the special case,
    // since it stands for the centre and has no trigram, so the window shows fixed texts in place
    // of a trigram's name and picture.
    void panelsAndTexts()
    {
        QvWindowTestEnv env(QvWindowTestEnv::Opening::Registered);
        solarFixed();
        addPerson("Kit", "Moy", QDate(1950, 2, 10), "M");
        Qv9Star w;
        QCOMPARE(text(w, "Label14"),
            QStringLiteral("Nine Star Ki Astrology provides an alternative view of your character, complementary to "
                           "the Feng Shui principles. Using Feng Shui Calendar and  Same Male and Female Numbers."));
        QCOMPARE(text(w, "Label15"), QStringLiteral("Kit Moy"));
        // Principal 5: the centre.
        QCOMPARE(text(w, "Label3"), QStringLiteral("None"));
        QCOMPARE(text(w, "Label43"), QStringLiteral("'The Centre'"));
        QCOMPARE(text(w, "Label37"), QStringLiteral("Yin Earth"));
        QCOMPARE(text(w, "Label38"), QStringLiteral("Soil"));
        QCOMPARE(qvControl(w, "Image2")->toolTip(), QStringLiteral("The Centre"));
        QCOMPARE(panel(w, "Label5", 0), QStringLiteral("Earth"));
        QCOMPARE(panel(w, "Label5", 1), ElementChineseNames(2));
        QCOMPARE(panel(w, "Label5", 2), ElementTitles(2));
        // Building the window also sets this global to the element of the principal number; 2 is
        // Earth, the same index that ElementTitles takes.
        QCOMPARE(int(PreferredElement), 2);
        QCOMPARE(text(w, "Label2"),
            QStringLiteral("Aspect: Leader, Ambitious, Determined, Explorer, Resilient, Inventive, Moral"));
        QCOMPARE(text(w, "Label6"),
            QStringLiteral("Career: Entrepreneur, Politician, Military, Dealer, Trader, Manager, Chef"));
        QCOMPARE(text(w, "Label12"),
            QStringLiteral("Aspect: Helpful, Polite, Insecure, Trusting, Conservative, Obsessive, Kind"));
        QCOMPARE(text(w, "Label11"),
            QStringLiteral("Aspect: Persistent, Relaxed, Resourceful, Introvert, Assertive, Direct"));
        // The panels carry the colours and tooltip of the palette cell of their number.
        QCOMPARE(qvControl(w, "SSPanel2(6)")->toolTip(), QStringLiteral("Centre : 5 - Yellow Earth Star (-)"));
        QCOMPARE(back(w, "SSPanel2(6)"), Yellow);
        QCOMPARE(qvControl(w, "SSPanel2(7)")->toolTip(), QStringLiteral("South West : 2 - Black Earth Star (K'un)"));
        QCOMPARE(back(w, "SSPanel2(7)"), QColor(0, 0, 0));
        QCOMPARE(qvControl(w, "SSPanel2(7)")->palette().color(QPalette::WindowText), QColor(255, 255, 255));
        QCOMPARE(qvControl(w, "SSPanel2(8)")->toolTip(), QStringLiteral("North East : 8 - White Earth Star (Ken)"));
        QCOMPARE(qvControl(w, "SSPanel2(9)")->toolTip(), QStringLiteral("Centre : 5 - Yellow Earth Star (-)"));
        // Panels 15 and 16 repeat the character and energetic numbers, but their tooltips leave
        // out the palace name that panels 7 and 8 put in front.
        QCOMPARE(qvControl(w, "SSPanel2(15)")->toolTip(), QStringLiteral("2 - Black Earth Star (K'un)"));
        QCOMPARE(qvControl(w, "SSPanel2(16)")->toolTip(), QStringLiteral("8 - White Earth Star (Ken)"));
        // SSPanel1 belongs to the fixed palette and keeps its own star whoever is chosen: cell 1
        // is South with star 9.
        QCOMPARE(qvControl(w, "SSPanel1(1)")->toolTip(), QStringLiteral("South : 9 - Purple Fire Star (Li)"));
        // TaoReadings counts from 0, so the numbers 5 and 2 are found at 4 and 1. Only the part
        // before the colon is compared, on both sides; the part after it belongs to Label40.
        QCOMPARE(TextBeforeColon(text(w, "Label39")), TextBeforeColon(TaoReadings(4, 1)));
        QCOMPARE(text(w, "Label40"), TextAfterColon(TaoReadings(4, 1)));
        QCOMPARE(text(w, "Label41"), QStringLiteral("38"));
        QCOMPARE(text(w, "Label42"), ElementTitles(2) + QStringLiteral(" : ") + ElementTraits(2));
        // These two lines read the tables directly, not the window.
        QCOMPARE(PrincipalTraits(8), QStringLiteral("Inspiring, Energetic, Passionate, Sophisticated, Direct, Proud"));
        QCOMPARE(EnergeticTraits(0), QStringLiteral("Emotional, Friendly, Excitable, Cautious, Indecisive, Artistic"));

        // Double clicks: nothing for the centre's trigram, Earth for its element.
        QvWindows::setRecordOnly(true);
        QTest::mouseDClick(qvControl(w, "Image2"), Qt::LeftButton);
        QCOMPARE(QvWindows::opened(), QStringList());
        QTest::mouseDClick(qvControl(w, "Image4"), Qt::LeftButton);
        QCOMPARE(QvWindows::opened(), QStringList { "QvDetail" });
        // DetailKind and DetailIndex tell the detail window what to show. Kind 0 goes with an
        // element, here 2 for Earth; kind 5 goes with a star and takes the star number itself, 8
        // for the energetic panel; kind 4, in the next test, goes with a trigram.
        QCOMPARE(int(DetailKind), 0);
        QCOMPARE(int(DetailIndex), 2);
        QTest::mouseClick(qvControl(w, "SSPanel2(8)"), Qt::LeftButton);
        QCOMPARE(int(DetailKind), 5);
        QCOMPARE(int(DetailIndex), 8);
    }

    // The counterpart of the centre case: principal 9 has a trigram, so the name, picture and
    // double click all lead to Li. Its index for the detail window is 0, not the star number 9.
    void trigramOfAPrincipal()
    {
        QvWindowTestEnv env(QvWindowTestEnv::Opening::Registered);
        solarFixed();
        addPerson("Kit", "Moy", QDate(1955, 2, 10), "M");
        Qv9Star w;
        QCOMPARE(text(w, "Label3"), QStringLiteral("Li"));
        QCOMPARE(text(w, "Label43"), QStringLiteral("The Clinging"));
        QCOMPARE(text(w, "Label37"), QStringLiteral("Yin Fire"));
        QCOMPARE(text(w, "Label38"), QStringLiteral("Lightning, Sun"));
        QCOMPARE(panel(w, "Label5", 0), QStringLiteral("Fire"));
        QCOMPARE(int(PreferredElement), 1);
        QvWindows::setRecordOnly(true);
        QTest::mouseDClick(qvControl(w, "Image2"), Qt::LeftButton);
        QCOMPARE(int(DetailKind), 4);
        QCOMPARE(int(DetailIndex), 0);
    }

    // Chart centred on 2: 1 6 8 / 9 2 4 / 5 7 3; principal 5 stands in the North East palace.
    void birthChartAndMarker()
    {
        QvWindowTestEnv env(QvWindowTestEnv::Opening::Registered);
        solarFixed();
        addPerson("Kit", "Moy", QDate(1950, 2, 10), "M");
        Qv9Star w;
        const QStringList chart { "1", "6", "8", "9", "2", "4", "5", "7", "3" };
        for (int k = 0; k < 9; ++k)
            QCOMPARE(panel(w, "SSPanel4", k), chart[k]);
        QCOMPARE(qvControl(w, "SSPanel4(0)")->toolTip(), QStringLiteral("1 - White Water Star (K'an)"));
        QCOMPARE(back(w, "SSPanel4(1)"), QColor(255, 255, 255));
        QCOMPARE(back(w, "SSPanel4(3)"), QColor(255, 0, 255));
        QWidget *marker = qvControl(w, "Label53");
        QWidget *ne = qvControl(w, "SSPanel4(6)");
        // The marker lies 30 twips up and left of the panel holding the principal number, which
        // makes 2 pixels at 96 dots an inch. The test converts with the same function as the
        // window code, so it holds at other resolutions too.
        QCOMPARE(marker->pos(), ne->pos() - QPoint(QvRuntime::twipsToPixels(30), QvRuntime::twipsToPixels(30)));
        // One NineHouses entry feeds two places: the part after the colon is the label's text, and
        // the part before it ends the label's tooltip.
        QCOMPARE(text(w, "Label56"), TextAfterColon(NineHouses(5)));
        QCOMPARE(qvControl(w, "Label56")->toolTip(),
            QStringLiteral("Aspects of your Life : ") + TextBeforeColon(NineHouses(5)));
    }

    // The stars that help (produce) and hinder (destroy) each principal element.
    void helpedAndHindered_data()
    {
        QTest::addColumn<QDate>("birth");
        QTest::addColumn<QString>("helpedText");
        QTest::addColumn<QStringList>("helped");
        QTest::addColumn<QString>("hinderedText");
        QTest::addColumn<QStringList>("hindered");
        QTest::newRow("Wood 3") << QDate(1952, 6, 15) << "Helped by Water" << QStringList { "1" } << "Hindered by Metal"
                                << QStringList { "6", "7" };
        QTest::newRow("Fire 9") << QDate(1955, 6, 15) << "Helped by Wood" << QStringList { "3", "4" }
                                << "Hindered by Water" << QStringList { "1" };
        QTest::newRow("Earth 5") << QDate(1950, 6, 15) << "Helped by Fire" << QStringList { "9" } << "Hindered by Wood"
                                 << QStringList { "3", "4" };
        QTest::newRow("Metal 6") << QDate(1958, 6, 15) << "Helped by Earth" << QStringList { "2", "5", "8" }
                                 << "Hindered by Fire" << QStringList { "9" };
        QTest::newRow("Water 1") << QDate(1954, 6, 15) << "Helped by Metal" << QStringList { "6", "7" }
                                 << "Hindered by Earth" << QStringList { "2", "5", "8" };
    }
    void helpedAndHindered()
    {
        QFETCH(QDate, birth);
        QFETCH(QString, helpedText);
        QFETCH(QStringList, helped);
        QFETCH(QString, hinderedText);
        QFETCH(QStringList, hindered);
        QvWindowTestEnv env(QvWindowTestEnv::Opening::Registered);
        solarFixed();
        addPerson("Kit", "Moy", birth, "M");
        Qv9Star w;
        QCOMPARE(text(w, "Label9"), helpedText);
        QCOMPARE(text(w, "Label8"), hinderedText);
        // Each side has three panels because Earth, the largest group, has three stars; SSPanel3
        // uses 0 to 2 for help and 3 to 5 for hindrance.
        for (int k = 0; k < 3; ++k) {
            const QString help = qvArrayName("SSPanel3", k);
            const QString hinder = qvArrayName("SSPanel3", k + 3);
            // The window is not shown in this test, so isVisible would be false for every panel.
            // isHidden tells apart the panels that were hidden on purpose.
            QCOMPARE(!qvControl(w, help)->isHidden(), k < helped.size());
            QCOMPARE(!qvControl(w, hinder)->isHidden(), k < hindered.size());
            // The global arrays must match the panels: an unused place holds a negative number, so
            // values left by a person with more stars would be noticed.
            QCOMPARE(HelpedByStars(k) >= 0, k < helped.size());
            QCOMPARE(HinderedByStars(k) >= 0, k < hindered.size());
            if (k < helped.size()) {
                QCOMPARE(text(w, help), helped[k]);
                QCOMPARE(TextAfterColon(qvControl(w, help)->toolTip()).left(1), helped[k]);
            }
            if (k < hindered.size())
                QCOMPARE(text(w, hinder), hindered[k]);
        }
    }

    // Principal numbers for June births: Wood 3 (1952), Fire 9 (1955), Earth 2 (1953),
    // Metal 6 (1958), Water 1 (1954). The principal column's verdict: E the same
    // number, G a helping star of the first person, C a hindering one, N neither.
    void comparison_data()
    {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");
        QTest::addColumn<QString>("pair");
        QTest::addColumn<QChar>("verdict");
        const int years[5] = { 1952, 1955, 1953, 1958, 1954 };
        const char *names[5] = { "Wood", "Fire", "Earth", "Metal", "Water" };
        // The table is symmetric: the text for a pair does not depend on who comes first.
        const char *pairs[5][5] = {
            { "Understanding, Restrained and Ambitious", "Stimulating, Supportive and Organised",
                "Sociable, Cautious and Impatient", "Organised, Romantic and Reckless",
                "Independent, Supportive and Ambitious" },
            { "Stimulating, Supportive and Organised", "Passionate, Argumentative and Emotional",
                "Emotional, Calming and Harmonious", "Spontaneous, Passionate and Organised",
                "Opposite, Reserved and Energetic" },
            { "Sociable, Cautious and Impatient", "Emotional, Calming and Harmonious",
                "Sharing, Quiet and Understanding", "Balanced, Cautious and Organised",
                "Careful, Cautious and Independent" },
            { "Organised, Romantic and Reckless", "Spontaneous, Passionate and Organised",
                "Balanced, Cautious and Organised", "Amusing, Stylish and Insecure",
                "Affectionate, Generous and Stylish" },
            { "Independent, Supportive and Ambitious", "Opposite, Reserved and Energetic",
                "Careful, Cautious and Independent", "Affectionate, Generous and Stylish",
                "Like-minded, Independent and Respectful" },
        };
        // Rows are the first person and columns the second, and unlike the texts this table is not
        // symmetric. Wood helps Fire, so Fire with Wood is G, but Wood with Fire is N. Likewise
        // Metal hinders Wood, giving C for Wood with Metal and N the other way round.
        const char *verdicts[5] = { "ENNCG", "GENNC", "CGENN", "NCGEN", "NNCGE" };
        for (int a = 0; a < 5; ++a)
            for (int b = 0; b < 5; ++b)
                QTest::addRow("%s-%s", names[a], names[b])
                    << years[a] << years[b] << QString::fromLatin1(pairs[a][b]) << QChar(verdicts[a][b]);
    }
    // Both people are chosen explicitly, so the check does not depend on whom the window selects
    // by itself.
    void comparison()
    {
        QFETCH(int, first);
        QFETCH(int, second);
        QFETCH(QString, pair);
        QFETCH(QChar, verdict);
        QvWindowTestEnv env(QvWindowTestEnv::Opening::Registered);
        solarFixed();
        const int p1 = addPerson("Ann", "One", QDate(first, 6, 15), "M");
        const int p2 = addPerson("Bob", "Two", QDate(second, 6, 15), "M");
        Qv9Star w;
        pick(w, "Combo1", p1);
        pick(w, "Combo2", p2);
        QCOMPARE(text(w, "Label55"), pair);
        const QColor colour = verdict == 'E' ? Red : verdict == 'G' ? Yellow : verdict == 'C' ? Blue : Green;
        const QString tip = verdict == 'E' ? "Excellent Match - Auspicious"
            : verdict == 'G'               ? "Good Match - Helpful"
            : verdict == 'C'               ? "Conflict - Inauspicious"
                                           : "No Problems - Good Friends";
        QCOMPARE(back(w, "Label30(0)"), colour);
        QCOMPARE(qvControl(w, "Label30(0)")->toolTip(), tip);
        // The static function has to give the same text as the window when it is handed only the
        // elements of the two principal numbers.
        QCOMPARE(Qv9Star::ElementPairText(
                     ElementOfNumber(Qv9Star::PrincipalNumber(p1)), ElementOfNumber(Qv9Star::PrincipalNumber(p2))),
            pair);
    }

    // The people have the numbers 5 2 8 and 9 5 9, and each column is judged by itself. 9 is Fire
    // and helps the Earth stars 5 and 8, so columns 0 and 2 are good matches. Column 1 compares 2
    // with 5: both are Earth, but the numbers differ and neither helps nor hinders, so it is green
    // and not excellent.
    void comparisonExample()
    {
        QvWindowTestEnv env(QvWindowTestEnv::Opening::Registered);
        solarFixed();
        const int man = addPerson("Kit", "Moy", QDate(1950, 2, 10), "M");
        const int other = addPerson("Lu", "Fen", QDate(1955, 2, 10), "M");
        // Must be set before the window is built: it decides who starts in Combo1, and the other
        // person then starts in Combo2.
        CurrentPerson = static_cast<qint16>(man);
        Qv9Star w;
        QCOMPARE(personAt(w, "Combo1"), man);
        QCOMPARE(personAt(w, "Combo2"), other);
        QCOMPARE(panel(w, "SSPanel2", 3), QStringLiteral("9"));
        QCOMPARE(panel(w, "SSPanel2", 4), QStringLiteral("5"));
        QCOMPARE(panel(w, "SSPanel2", 5), QStringLiteral("9"));
        QCOMPARE(qvControl(w, "SSPanel2(3)")->toolTip(), QStringLiteral("South : 9 - Purple Fire Star (Li)"));
        QCOMPARE(text(w, "Label55"), QStringLiteral("Emotional, Calming and Harmonious"));
        QCOMPARE(qvControl(w, "Label30(0)")->toolTip(), QStringLiteral("Good Match - Helpful"));
        QCOMPARE(qvControl(w, "Label30(1)")->toolTip(), QStringLiteral("No Problems - Good Friends"));
        QCOMPARE(qvControl(w, "Label30(2)")->toolTip(), QStringLiteral("Good Match - Helpful"));
        QCOMPARE(back(w, "Label30(1)"), Green);
        // A person compared with himself has equal numbers in every column, so all three turn red.
        pick(w, "Combo2", man);
        for (int k = 0; k < 3; ++k) {
            QCOMPARE(
                qvControl(w, qvArrayName("Label30", k))->toolTip(), QStringLiteral("Excellent Match - Auspicious"));
            QCOMPARE(back(w, qvArrayName("Label30", k)), Red);
        }
    }

    // The second list does not fall back to the person already in the first one. With nobody else
    // to choose it stays at -1 and the pair text stays empty.
    void onePersonLeavesTheComparisonEmpty()
    {
        QvWindowTestEnv env(QvWindowTestEnv::Opening::Registered);
        solarFixed();
        addPerson("Kit", "Moy", QDate(1950, 2, 10), "M");
        Qv9Star w;
        QCOMPARE(list(w, "Combo2")->listIndex(), -1);
        QCOMPARE(text(w, "Label55"), QString());
        // Switch People with one list unselected does nothing.
        qvControl<QAbstractButton>(w, "SSCommand2")->click();
        QCOMPARE(personAt(w, "Combo1"), 0);
    }

    // Two people of the same first name: the name list keeps them in directory
    // order, the full list sorts them by surname, so their positions differ.
    void switchPeopleByPerson()
    {
        QvWindowTestEnv env(QvWindowTestEnv::Opening::Registered);
        solarFixed();
        const int zane = addPerson("Ann", "Zane", QDate(1950, 2, 10), "M");
        const int baker = addPerson("Ann", "Baker", QDate(1955, 2, 10), "F");
        CurrentPerson = static_cast<qint16>(zane);
        LastUser = 1;
        Qv9Star w;
        QCOMPARE(list(w, "Combo1")->itemDatum(0), baker);
        QCOMPARE(list(w, "Combo2")->itemDatum(0), zane);
        QCOMPARE(personAt(w, "Combo1"), zane);
        QCOMPARE(personAt(w, "Combo2"), baker);
        qvControl<QAbstractButton>(w, "SSCommand2")->click();
        QCOMPARE(personAt(w, "Combo1"), baker);
        QCOMPARE(personAt(w, "Combo2"), zane);
        QCOMPARE(text(w, "Label15"), QStringLiteral("Ann Baker"));
        QCOMPARE(panel(w, "SSPanel2", 0), QStringLiteral("9"));
        QCOMPARE(panel(w, "SSPanel2", 3), QStringLiteral("5"));
        // CurrentPerson follows the first list, so switching also changes the person the rest of
        // the program works with.
        QCOMPARE(int(CurrentPerson), baker);
    }

    // The hook stands in for the picker: it fills the globals that the picker would leave behind,
    // and famousPick reads them once the opening returns.
    void famousNames()
    {
        QvWindowTestEnv env(QvWindowTestEnv::Opening::Registered);
        solarFixed();
        addPerson("Kit", "Moy", QDate(1950, 2, 10), "M");
        addPerson("Lu", "Fen", QDate(1955, 2, 10), "M");
        Qv9Star w;
        QvWindows::setRecordOnly(true);
        // The hook captures this and cancel by reference, so changing them between calls changes
        // the next answer without installing a new hook.
        QString pickName = QStringLiteral("Ada");
        bool cancel = false;
        QvWindows::setOpenHook([&](const QString &name) {
            QCOMPARE(name, QStringLiteral("QvFame"));
            DialogCancelled = cancel ? 1 : 0;
            FamousName = pickName;
            FamousBirthDate = QDate(1954, 6, 15);
            FamousSex = QStringLiteral("F");
        });
        w.famousPick();
        // The famous person is stored in slot 2, just past the two real ones, while PersonCount
        // stays at 2. Both lists still offer the name, so a list can hold a person index that is
        // not below PersonCount.
        QCOMPARE(PersonCount, qint16(2));
        QCOMPARE(FirstName(2), QStringLiteral("Ada"));
        QCOMPARE(BirthDate(2), QDate(1954, 6, 15));
        QCOMPARE(Sex(2), QStringLiteral("F"));
        QCOMPARE(list(w, "Combo2")->currentText(), QStringLiteral("Ada"));
        QCOMPARE(personAt(w, "Combo2"), 2);
        QCOMPARE(list(w, "Combo1")->count(), 3);
        // Combo1 rows carry the birth date after the name, while Combo2 shows the first name
        // alone.
        QCOMPARE(list(w, "Combo1")->itemText(0), QStringLiteral("Ada : 15 Jun 1954"));
        QCOMPARE(panel(w, "SSPanel2", 3), QStringLiteral("1"));
        // A name already listed is chosen, nothing is added.
        pickName = QStringLiteral("Lu");
        w.famousPick();
        QCOMPARE(list(w, "Combo2")->count(), 3);
        QCOMPARE(personAt(w, "Combo2"), 1);
        // The hook fills in a new name even when cancelled, so the unchanged list and the empty
        // slot 3 show that DialogCancelled decides.
        cancel = true;
        pickName = QStringLiteral("Cy");
        w.famousPick();
        QCOMPARE(list(w, "Combo2")->count(), 3);
        QCOMPARE(FirstName(3), QString());
    }

    // The 200 people take slots 0 to 199 and leave only slot 200. The first famous name goes there
    // without a message; the second brings one message, adds nothing and leaves person 200
    // selected.
    void famousNameNeverPastTheLastSlot()
    {
        QvWindowTestEnv env(QvWindowTestEnv::Opening::Registered);
        solarFixed();
        for (int i = 0; i < 200; ++i)
            addPerson(QStringLiteral("P%1").arg(i, 3, 10, QLatin1Char('0')), "X", QDate(1960, 6, 15), "M");
        Qv9Star w;
        QvWindows::setRecordOnly(true);
        int n = 0;
        QvWindows::setOpenHook([&](const QString &) {
            DialogCancelled = 0;
            // Each opening gives a new name, because a repeated one would be taken as already
            // listed and would not ask for another slot.
            FamousName = QStringLiteral("Famous%1").arg(n++);
            FamousBirthDate = QDate(1954, 6, 15);
            FamousSex = QStringLiteral("M");
        });
        w.famousPick();
        QCOMPARE(FirstName(200), QStringLiteral("Famous0"));
        QCOMPARE(QvMessage::recorded().size(), 0);
        w.famousPick();
        QCOMPARE(list(w, "Combo2")->count(), 201);
        const auto boxes = QvMessage::recorded();
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].text, QStringLiteral("You have entered the maximum number of Names"));
        QCOMPARE(personAt(w, "Combo2"), 200);
    }

    // 1 January 1900 falls before 4 February and so counts to 1899, for which no year is found.
    // The failure is met twice: during construction, when the second list starts on this person,
    // and again when he is picked in the first list.
    void birthYearNotFound()
    {
        QvWindowTestEnv env(QvWindowTestEnv::Opening::Registered);
        solarFixed();
        const int kit = addPerson("Kit", "Moy", QDate(1950, 2, 10), "M");
        const int old = addPerson("Old", "Timer", QDate(1900, 1, 1), "M");
        CurrentPerson = static_cast<qint16>(kit);
        Qv9Star w;
        // A person without a year shows 0 in the comparison, a value that no valid star number
        // has, and the second list is then left unselected.
        QCOMPARE(panel(w, "SSPanel2", 3), QStringLiteral("0"));
        QCOMPARE(QvMessage::recorded().size(), 1);
        QCOMPARE(QvMessage::recorded()[0].text, QStringLiteral("Year for 1 Jan 1900 Not Found"));
        QCOMPARE(QvMessage::recorded()[0].title, QStringLiteral("Quorvale Error"));
        QCOMPARE(list(w, "Combo2")->listIndex(), -1);
        // A failed choice in the first list is undone completely: list, name, panels and
        // CurrentPerson all go back to Kit.
        pick(w, "Combo1", old);
        QCOMPARE(QvMessage::recorded().size(), 2);
        QCOMPARE(panel(w, "SSPanel2", 6), QStringLiteral("5"));
        QCOMPARE(personAt(w, "Combo1"), kit);
        QCOMPARE(int(CurrentPerson), kit);
        QCOMPARE(text(w, "Label15"), QStringLiteral("Kit Moy"));
    }

    // The clock is read when the person is chosen.
    void predictions_data()
    {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QDate>("birth");
        QTest::addColumn<QString>("sex");
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("ys");
        QTest::addColumn<int>("yh");
        QTest::addColumn<int>("ms");
        QTest::addColumn<int>("mh");
        QTest::addColumn<int>("yearCode");
        QTest::addColumn<int>("monthCode");
        QTest::addColumn<QString>("month");
        QTest::newRow("March 2024, 5") << QDate(2024, 3, 15) << QDate(1950, 6, 15) << "M" << 5 << 3 << 7 << 4 << 6 << 3
                                       << 3 << "March";
        QTest::newRow("March 2024, 9") << QDate(2024, 3, 15) << QDate(1955, 6, 15) << "M" << 9 << 3 << 2 << 4 << 1 << 1
                                       << 1 << "March";
        QTest::newRow("woman, same stars")
            << QDate(2024, 3, 15) << QDate(1950, 6, 15) << "F" << 1 << 3 << 3 << 4 << 2 << 0 << 0 << "March";
        // The day before the boundary: year star 4 and month star 6 still belong to the old year.
        // One day later, in the next row, they are 3 and 5.
        QTest::newRow("3 Feb is last year")
            << QDate(2024, 2, 3) << QDate(1950, 6, 15) << "M" << 5 << 4 << 6 << 6 << 4 << 3 << 0 << "February";
        QTest::newRow("4 Feb starts the year")
            << QDate(2024, 2, 4) << QDate(1950, 6, 15) << "M" << 5 << 3 << 7 << 5 << 5 << 3 << 2 << "February";
    }
    void predictions()
    {
        QFETCH(QDate, today);
        QFETCH(QDate, birth);
        QFETCH(QString, sex);
        QFETCH(int, n);
        QFETCH(int, ys);
        QFETCH(int, yh);
        QFETCH(int, ms);
        QFETCH(int, mh);
        QFETCH(int, yearCode);
        QFETCH(int, monthCode);
        QFETCH(QString, month);
        // The environment sets the clock, so it has to exist before the window reads the date.
        QvWindowTestEnv env(QvWindowTestEnv::Opening::Registered, QDateTime(today, QTime(9, 0)));
        solarFixed();
        // Needed for the row with the woman, who has principal 1 only when women have numbers of
        // their own; the men's rows give the same result either way.
        KiSex = 1;
        addPerson("Kit", "Moy", birth, sex);
        Qv9Star w;
        // Indexed by the result of TimeQuality, from 0 for the best to 3 for the worst.
        const char *tips[4] = { "Very Auspicious Time", "Good Fortune and Health", "Relaxing Time - No Problems",
            "Possibly Inauspicious Time" };
        QCOMPARE(panel(w, "SSPanel2", 6), QString::number(n));
        // The heading shows the calendar year. It reads 2024 even for 3 February, when the year
        // star is still that of the year before.
        QCOMPARE(text(w, "Label46"), QStringLiteral("Prediction for 2024"));
        QCOMPARE(text(w, "Label45"), QStringLiteral("Prediction for ") + month);
        QCOMPARE(panel(w, "SSPanel2", 10), QString::number(ys));
        QCOMPARE(panel(w, "SSPanel2", 12), QString::number(yh));
        // The month pair runs the other way from the year pair: the star is in panel 14 and the
        // house in 13, while the year has its star in 10 and its house in 12.
        QCOMPARE(panel(w, "SSPanel2", 14), QString::number(ms));
        QCOMPARE(panel(w, "SSPanel2", 13), QString::number(mh));
        QCOMPARE(panel(w, "SSPanel2", 11), QString::number(n));
        QCOMPARE(qvControl(w, "Image3(0)")->toolTip(),
            QStringLiteral("Year %1 / Your %2 : %3").arg(ys).arg(n).arg(QString::fromLatin1(tips[yearCode])));
        QCOMPARE(qvControl(w, "Image3(1)")->toolTip(),
            QStringLiteral("Month %1 / Your %2 : %3").arg(ms).arg(n).arg(QString::fromLatin1(tips[monthCode])));
        QCOMPARE(text(w, "Label47"), QStringLiteral("Principal Number for Year"));
        QCOMPARE(text(w, "Label49"), QStringLiteral("Your Nine Star Ki House"));
        QCOMPARE(text(w, "Label52"), QStringLiteral("Principal Number for Month"));
        QCOMPARE(text(w, "Label51"), QStringLiteral("Your Nine Star Ki House"));
        QVERIFY(qvControl(w, "SSPanel2(12)")->toolTip().contains(QStringLiteral(" : %1 - ").arg(yh)));
        QVERIFY(qvControl(w, "SSPanel2(10)")->toolTip().contains(QStringLiteral(" : %1 - ").arg(ys)));
    }

    // Principal 5 under year star 3 and month star 4 gives the houses 7 and 6. Label50 holds the
    // year's reading and Label54 the month's, each with a heading at index 0 and a text at index
    // 1.
    void houseReadings()
    {
        QvWindowTestEnv env(QvWindowTestEnv::Opening::Registered, QDateTime(QDate(2024, 3, 15), QTime(9, 0)));
        solarFixed();
        addPerson("Kit", "Moy", QDate(1950, 6, 15), "M");
        Qv9Star w;
        QCOMPARE(text(w, "Label50(0)"), QStringLiteral("7  Metal : Relaxation"));
        QCOMPARE(text(w, "Label50(1)"), QStringLiteral("Time to Celebrate your Successes and be Happy"));
        QCOMPARE(text(w, "Label54(0)"), QStringLiteral("6  Metal : Wealth"));
        QCOMPARE(text(w, "Label54(1)"), QStringLiteral("Strength, Clarity, Purpose, Inflexible"));
        QCOMPARE(qvControl(w, "SSPanel2(12)")->toolTip(), QStringLiteral("West : 7 - Red Metal Star (Tui)"));
        QCOMPARE(back(w, "SSPanel2(12)"), Red);
    }

    // The codes go by the elements of the two stars: 0 when the principal feeds the star of the
    // time, 1 when that star feeds the principal, 2 when both have the same element, and 3 for the
    // remaining pairs. The order of the arguments matters: 9 with 3 gives 0, while 3 with 9 gives
    // 1.
    void timeQuality_data()
    {
        QTest::addColumn<int>("star");
        QTest::addColumn<int>("principal");
        QTest::addColumn<int>("code");
        QTest::newRow("Water Water") << 1 << 1 << 2;
        QTest::newRow("Water Earth") << 1 << 8 << 3;
        QTest::newRow("Water feeds Wood") << 1 << 4 << 1;
        QTest::newRow("Metal principal feeds Water") << 1 << 7 << 0;
        QTest::newRow("Water Fire") << 1 << 9 << 3;
        QTest::newRow("Earth feeds Metal") << 5 << 6 << 1;
        QTest::newRow("Fire principal feeds Earth") << 2 << 9 << 0;
        QTest::newRow("Wood feeds Fire") << 3 << 9 << 1;
        QTest::newRow("Water principal feeds Wood") << 4 << 1 << 0;
        QTest::newRow("Metal feeds Water") << 6 << 1 << 1;
        QTest::newRow("Earth principal feeds Metal") << 7 << 2 << 0;
        QTest::newRow("Fire Fire") << 9 << 9 << 2;
        QTest::newRow("Wood principal feeds Fire") << 9 << 3 << 0;
        QTest::newRow("Fire feeds Earth") << 9 << 8 << 1;
        QTest::newRow("Fire Metal") << 9 << 6 << 3;
        // Numbers outside 1..9 on either side also give 0, so this result alone does not tell a
        // very good time from an argument out of range.
        QTest::newRow("star 0") << 0 << 5 << 0;
        QTest::newRow("principal 10") << 5 << 10 << 0;
    }
    void timeQuality()
    {
        QFETCH(int, star);
        QFETCH(int, principal);
        QFETCH(int, code);
        QCOMPARE(Qv9Star::TimeQuality(star, principal), code);
    }

    // The famous-names picker opened for the comparison and answered at once,
    // before anybody is chosen, beeps and stays open; closed, it leaves the
    // comparison as it was.
    void famousPickedAtOnce()
    {
        QvWindowTestEnv env(QvWindowTestEnv::Opening::Registered);
        addPerson("Kit", "Moy", QDate(1950, 2, 10), "M");
        addPerson("Lu", "Fen", QDate(1955, 2, 10), "M");
        Qv9Star w;
        w.show();
        // The key press below goes to QApplication::focusWidget, which is null while no window of
        // the application is active, so the test first waits for activation.
        QVERIFY(QTest::qWaitForWindowActive(&w));
        qvControl<QTabWidget>(w, "SSTab1")->setCurrentIndex(2);
        bool stayedOpen = false;
        // Has to be set up before the click: the click enters the picker's modal loop and returns
        // only when the picker has closed.
        qvAnswerNextModal([&](QWidget *picker) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            // Recorded here and checked after the click, because a failing QVERIFY inside the
            // lambda would return from the lambda only and not end the test.
            stayedOpen = picker->isVisible();
        });
        qvControl<QAbstractButton>(w, "SSCommand1")->click();
        QVERIFY(stayedOpen);
        QCOMPARE(QvMessage::beepCount(), 1);
        QCOMPARE(list(w, "Combo2")->count(), 2);
        QCOMPARE(list(w, "Combo2")->currentText(), QStringLiteral("Lu"));
    }

    // SSCommand1 is hidden at first and appears with tab 2; Label23 is visible there and hidden
    // again on tab 4. The environment's own calendar settings are kept here, which is why Label14
    // names the HSIA calendar and not the Feng Shui one.
    void famousButtonOnlyOnRelationships()
    {
        QvWindowTestEnv env(QvWindowTestEnv::Opening::Registered);
        addPerson("Kit", "Moy", QDate(1950, 2, 10), "M");
        Qv9Star w;
        auto *tabs = qvControl<QTabWidget>(w, "SSTab1");
        QCOMPARE(tabs->count(), 5);
        QCOMPARE(tabs->tabText(3), QStringLiteral("Predictions"));
        QVERIFY(qvControl(w, "SSCommand1")->isHidden());
        tabs->setCurrentIndex(2);
        QVERIFY(!qvControl(w, "SSCommand1")->isHidden());
        QVERIFY(!qvControl(w, "Label23")->isHidden());
        tabs->setCurrentIndex(4);
        QVERIFY(qvControl(w, "Label23")->isHidden());
        QVERIFY(text(w, "Label14").endsWith(QStringLiteral(" Using HSIA Calendar and  Same Male and Female Numbers.")));
    }

    // Makes no checks itself. It goes through all five tabs and, when QV_SHOTS is set, leaves
    // ninestar-0.png to ninestar-4.png; the fixed date keeps the predictions the same from run to
    // run.
    void screenshots()
    {
        QvWindowTestEnv env(QvWindowTestEnv::Opening::Registered, QDateTime(QDate(2024, 3, 15), QTime(9, 0)));
        solarFixed();
        addPerson("Kit", "Moy", QDate(1950, 2, 10), "M");
        addPerson("Lu", "Fen", QDate(1955, 2, 10), "F");
        Instruct = 1;
        Qv9Star w;
        auto *tabs = qvControl<QTabWidget>(w, "SSTab1");
        for (int i = 0; i < 5; ++i) {
            tabs->setCurrentIndex(i);
            saveShot(w, QStringLiteral("ninestar-%1").arg(i));
        }
    }
};

// The class with Q_OBJECT is defined in a .cpp file, so the moc output has to be included at the
// end of this same file, after the full class definition.
QV_TEST_MAIN(TestQv9Star)
#include "tst_qv9star.moc"
