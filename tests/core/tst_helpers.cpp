/*
 * Runs small text, colour, compass and selection helpers against tables of inputs and expected
 * results. Most slots come in pairs: the _data slot lists the rows, and its partner fetches one
 * row at a time, calls the helper and compares. Text and angle helpers are called with arguments
 * alone, while palette, sector and person tests set a global first and build a QvTestEnv before
 * touching it. The person selector is a callback shared by the whole run, so it is cleared after
 * each test.
 */
#include <QtTest>

#include "QvGlobal.h"
#include "QvHelpers.h"
#include "QvTestSupport.h"

#include <cmath>

using namespace QvGlobal;
using QvRuntime::QvColour;

class TstHelpers : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this after every test function and after every data row.
    // selectPersonThroughList installs a lambda that holds references to its own locals, so it
    // must be gone before anything else calls SelectPerson.
    void cleanup() { SetPersonListSelector({}); }

    // The text is cut at the first colon and blanks are trimmed from both parts. Without a colon
    // both helpers return the whole text unchanged, outer blanks included.
    void colonTexts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::newRow("head and tail") << "Tzu : Beware"
                                       << "Tzu"
                                       << "Beware";
        QTest::newRow("no colon, untrimmed") << "  Beware  "
                                             << "  Beware  "
                                             << "  Beware  ";
        QTest::newRow("starts with the colon") << ": Beware"
                                               << ""
                                               << "Beware";
        QTest::newRow("ends with the colon") << "Tzu :"
                                             << "Tzu"
                                             << "";
        // The second colon belongs to the tail, so "A : B : C" gives "A" and "B : C".
        QTest::newRow("first colon only") << "A : B : C"
                                          << "A"
                                          << "B : C";
        QTest::newRow("direction and star") << "North : 1 - White Water Star (K'an)"
                                            << "North"
                                            << "1 - White Water Star (K'an)";
        // Trimming removes spaces only. The tabs survive, which a QString::trimmed() would not
        // allow.
        QTest::newRow("only blanks trimmed") << "\tTzu :Beware\t"
                                             << "\tTzu"
                                             << "Beware\t";
        QTest::newRow("empty") << ""
                               << ""
                               << "";
    }

    void colonTexts()
    {
        QFETCH(QString, text);
        QFETCH(QString, before);
        QFETCH(QString, after);
        QCOMPARE(TextBeforeColon(text), before);
        QCOMPARE(TextAfterColon(text), after);
    }

    // Items are counted from 0, and a number outside the list is brought to the nearest end: 5 in
    // a list of two gives the last item, and -3 gives the first.
    void listItem_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("item");
        QTest::newRow("first") << "Spring, East, Green" << 0 << "Spring";
        QTest::newRow("second") << "Spring, East, Green" << 1 << "East";
        QTest::newRow("last") << "Spring, East, Green" << 2 << "Green";
        QTest::newRow("third of three") << "Water, North, Yang" << 2 << "Yang";
        QTest::newRow("beyond the end gives the last") << "Spring, East" << 5 << "East";
        // Blanks are not treated alike everywhere. The first item keeps all of its own, a middle
        // item loses only those in front, and the last one loses both.
        QTest::newRow("first keeps its blanks") << "  Spring , East" << 0 << "  Spring ";
        QTest::newRow("middle item untrimmed at its end") << "a, b , c" << 1 << "b ";
        QTest::newRow("last item trimmed") << "a,  b  " << 1 << "b";
        QTest::newRow("negative n") << "a, b" << -3 << "a";
        QTest::newRow("no comma") << " single " << 2 << " single ";
        // Neighbouring commas enclose an empty item that still counts, so item 1 of "a,,c" is
        // empty and not "c".
        QTest::newRow("empty items") << "a,,c" << 1 << "";
        QTest::newRow("empty text") << "" << 1 << "";
        // Still fits an int, whose highest value is 2147483647, and must end at the last item like
        // any other number beyond the list.
        QTest::newRow("huge n") << "a, b, c" << 2000000000 << "c";
    }

    void listItem()
    {
        QFETCH(QString, text);
        QFETCH(int, n);
        QFETCH(QString, item);
        QCOMPARE(ListItem(text, n), item);
    }

    // A sorted list puts an accented letter with its base letter, and ignores case.
    void compareListTexts_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<int>("order"); // -1 a first, 0 the same, 1 b first
        QTest::newRow("plain letters") << "Bono"
                                       << "Bruce" << -1;
        QTest::newRow("case ignored") << "bono"
                                      << "BONO" << 0;
        // A blank sorts before every letter, so the comparison is settled at the third character,
        // blank against "a".
        QTest::newRow("blank before a letter") << "Al Pacino"
                                               << "Alain Delon" << -1;
        QTest::newRow("accented capital with its base") << "Édith"
                                                        << "Elizabeth" << -1;
        QTest::newRow("accented capital after D") << "Dusty"
                                                  << "Édith" << -1;
        QTest::newRow("umlaut inside") << "Björk"
                                       << "Brigitte" << -1;
        // With ł read as l and ę as e, the fourth letters decide, e before k. By character code ł
        // would come after every plain letter and the order would turn round.
        QTest::newRow("ł as l, before k") << "Wałęsa"
                                          << "Walker" << -1;
        QTest::newRow("ł as l, after k") << "Wałęsa"
                                         << "Wake" << 1;
        QTest::newRow("slashed o") << "Søren"
                                   << "Sorrel" << -1;
        // Accents count only when the base letters are all equal, and then the plain form comes
        // first. Difference in case alone, as in the next row, still compares as 0.
        QTest::newRow("accent decides between equals") << "Dali"
                                                       << "Dalí" << -1;
        QTest::newRow("accent and case together") << "dalí"
                                                  << "DALÍ" << 0;
    }
    void compareListTexts()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        const int c = CompareListTexts(a, b);
        // Only the sign of the result matters, so it is reduced to -1, 0 or 1 before it is
        // compared with the column.
        QTEST((c > 0) - (c < 0), "order");
    }

    void romanNumeral()
    {
        const QStringList expected = { "I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X", "XI", "XII", "" };
        for (int i = 0; i <= 12; ++i)
            QCOMPARE(RomanNumeral(i), expected.at(i));
        QVERIFY_THROWS_EXCEPTION(QvRuntime::QvError, RomanNumeral(13));
        QVERIFY_THROWS_EXCEPTION(QvRuntime::QvError, RomanNumeral(-1));
    }

    // Only the exact text "Yang" gives the first colour. Anything else, including another case, a
    // trailing blank or an empty text, falls to the colour of Yin, with no error.
    void yinYangColour_data()
    {
        QTest::addColumn<QString>("polarity");
        QTest::addColumn<uint>("colour");
        QTest::newRow("Yang") << "Yang" << 0x0000FFu;
        QTest::newRow("Yin") << "Yin" << 0xFF0000u;
        QTest::newRow("lower case") << "yang" << 0xFF0000u;
        QTest::newRow("with blank") << "Yang " << 0xFF0000u;
        QTest::newRow("empty") << "" << 0xFF0000u;
    }

    void yinYangColour()
    {
        QFETCH(QString, polarity);
        QFETCH(uint, colour);
        QCOMPARE(YinYangColour(polarity), QvColour(colour));
    }

    void paletteColour_data()
    {
        QTest::addColumn<int>("westColour");
        QTest::addColumn<int>("k");
        QTest::addColumn<uint>("colour");
        const uint bright[]
            = { 0x0000FF, 0x00FFFF, 0x00FF00, 0xFFFF00, 0xFF0000, 0xFF00FF, 0x808080, 0xFFFFFF, 0x000000 };
        const uint pastel[]
            = { 0x8080FF, 0x80FFFF, 0x80FF80, 0xFFFF80, 0xFF8080, 0xFF80FF, 0xE0E0E0, 0xFFFFFF, 0x808080 };
        // Each k makes two rows, one for each setting: WestColour 0 selects the bright list and -1
        // the pastel one.
        for (int k = 0; k <= 8; ++k) {
            QTest::addRow("bright %d", k) << 0 << k << bright[k];
            QTest::addRow("pastel %d", k) << -1 << k << pastel[k];
        }
        // The rows above use -1 for the pastel list. This one shows that the test is for non-zero,
        // not for -1 itself.
        QTest::newRow("any non-zero setting is pastel") << 1 << 0 << 0x8080FFu;
    }

    void paletteColour()
    {
        QvTestEnv env;
        QFETCH(int, westColour);
        QFETCH(int, k);
        QFETCH(uint, colour);
        WestColour = static_cast<qint16>(westColour);
        QCOMPARE(PaletteColour(k), QvColour(colour));
    }

    // The limits 0 to 8 hold for both lists, so the upper one is tried again after switching to
    // the pastel colours.
    void paletteColourOutsideTheNineIsAnError()
    {
        QvTestEnv env;
        QVERIFY_THROWS_EXCEPTION(QvRuntime::QvError, PaletteColour(9));
        QVERIFY_THROWS_EXCEPTION(QvRuntime::QvError, PaletteColour(-1));
        WestColour = -1;
        QVERIFY_THROWS_EXCEPTION(QvRuntime::QvError, PaletteColour(9));
    }

    // Screen y grows downwards, and bearings start at 0 straight below the centre and grow
    // clockwise: left 90, above 180, right 270. The centre itself has no direction and must give
    // 0.
    void compassAngle_data()
    {
        QTest::addColumn<float>("x");
        QTest::addColumn<float>("y");
        QTest::addColumn<float>("bearing");
        // Centre 100: South at the top, West on the right.
        QTest::newRow("above") << 100.0f << 20.0f << 180.0f;
        QTest::newRow("right") << 180.0f << 100.0f << 270.0f;
        QTest::newRow("below") << 100.0f << 180.0f << 0.0f;
        QTest::newRow("left") << 20.0f << 100.0f << 90.0f;
        QTest::newRow("centre") << 100.0f << 100.0f << 0.0f;
        QTest::newRow("below right") << 150.0f << 150.0f << 315.0f;
        QTest::newRow("above left") << 50.0f << 50.0f << 135.0f;
        QTest::newRow("above right") << 150.0f << 50.0f << 225.0f;
        QTest::newRow("below left") << 50.0f << 150.0f << 45.0f;
        // A sideways offset of 0.005 over a height of 80 turns the true angle by only about 0.004
        // degrees. A result of exactly 180 and the true angle therefore both pass the 0.01
        // tolerance used below.
        QTest::newRow("near vertical above, left") << 99.995f << 20.0f << 180.0f;
        QTest::newRow("near vertical above, right") << 100.005f << 20.0f << 180.0f;
        QTest::newRow("near vertical below, left") << 99.995f << 180.0f << 0.0f;
    }

    void compassAngle()
    {
        QFETCH(float, x);
        QFETCH(float, y);
        QFETCH(float, bearing);
        const float b = CompassAngle(x, y, 100.0f);
        QVERIFY2(std::fabs(b - bearing) < 0.01f, qPrintable(QString::number(b)));
    }

    void compassAngleStaysBelow360()
    {
        // Walks once round a circle of radius 300 in steps of a tenth of a degree, starting
        // straight below the centre. The first steps go to the right, where bearings lie just
        // under 360, so a result rounded up to 360 would be caught there.
        for (int i = 0; i < 3600; ++i) {
            const double t = i * 3.14159265358979 / 1800.0;
            const float b = CompassAngle(float(500 + 300 * std::sin(t)), float(500 + 300 * std::cos(t)), 500.0f);
            QVERIFY2(b >= 0.0f && b < 360.0f, qPrintable(QString::number(b)));
        }
    }

    // Sectors are 45 degrees wide and centred on 0, 45, 90 and so on, with the lower edge
    // included: 22.5 already belongs to sector 1. Sector 0 spans the wrap, from 337.5 round to
    // just below 22.5.
    void compassSectorOfBearing_data()
    {
        QTest::addColumn<float>("bearing");
        QTest::addColumn<int>("sector");
        QTest::newRow("0") << 0.0f << 0;
        QTest::newRow("22.4") << 22.4f << 0;
        QTest::newRow("22.5") << 22.5f << 1;
        QTest::newRow("67.5") << 67.5f << 2;
        QTest::newRow("180") << 180.0f << 4;
        QTest::newRow("337.4") << 337.4f << 7;
        QTest::newRow("337.5") << 337.5f << 0;
        QTest::newRow("359.9") << 359.9f << 0;
    }

    void compassSectorOfBearing()
    {
        QFETCH(float, bearing);
        QFETCH(int, sector);
        QCOMPARE(int(CompassSectorOfBearing(bearing)), sector);
    }

    void compassSector_data()
    {
        QTest::addColumn<float>("x");
        QTest::addColumn<float>("y");
        QTest::addColumn<int>("sector");
        // Centre 1000 twips.
        QTest::newRow("North at the bottom") << 1000.0f << 1800.0f << 0;
        QTest::newRow("North East bottom left") << 400.0f << 1600.0f << 1;
        QTest::newRow("East on the left") << 200.0f << 1000.0f << 2;
        QTest::newRow("South East top left") << 400.0f << 400.0f << 3;
        QTest::newRow("South at the top") << 1000.0f << 200.0f << 4;
        QTest::newRow("South West top right") << 1600.0f << 400.0f << 5;
        QTest::newRow("West on the right") << 1800.0f << 1000.0f << 6;
        QTest::newRow("North West bottom right") << 1600.0f << 1600.0f << 7;
        // An offset of 100 against 800 is about 7 degrees, so the bearing is near 353. It must
        // come out as sector 0 and not as an eighth sector.
        QTest::newRow("just right of North") << 1100.0f << 1800.0f << 0;
        QTest::newRow("centre") << 1000.0f << 1000.0f << 0;
    }

    void compassSector()
    {
        QvTestEnv env;
        QFETCH(float, x);
        QFETCH(float, y);
        QFETCH(int, sector);
        // CompassSector takes no centre argument, unlike CompassAngle, so the global has to be set
        // before the call.
        CompassCentre = 1000.0f;
        QCOMPARE(int(CompassSector(x, y)), sector);
    }

    // With no selector installed, SelectPerson has to set CurrentPerson itself. This relies on
    // cleanup having removed the selector of any earlier test.
    void selectPersonWithoutList()
    {
        QvTestEnv env;
        CurrentPerson = 3;
        SelectPerson(7);
        QCOMPARE(CurrentPerson, qint16(7));
    }

    void selectPersonThroughList_data()
    {
        QTest::addColumn<int>("person");
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("lastUser");
        // The list carries people 4, 0 and 9 at positions 0, 1 and 2; person 3 is selected first.
        QTest::newRow("first item") << 4 << 4 << 0;
        QTest::newRow("later item") << 9 << 9 << 2;
        // Nobody in the list is person 6, so the previous person 3 and position 1 must stay.
        // SelectPerson may not write CurrentPerson on its own while a selector is installed.
        QTest::newRow("no item carries it") << 6 << 3 << 1;
    }

    void selectPersonThroughList()
    {
        QvTestEnv env;
        QFETCH(int, person);
        QFETCH(int, current);
        QFETCH(int, lastUser);
        // Person numbers differ from their positions here, so mixing up the two shows: person 9
        // must give CurrentPerson 9 but LastUser 2.
        const QList<int> datums = { 4, 0, 9 };
        CurrentPerson = 3;
        LastUser = 1;
        QList<int> asked;
        // Stands in for the main window's list: selecting an item runs its handler.
        SetPersonListSelector([&](int p) {
            asked << p;
            const int position = datums.indexOf(p);
            // indexOf gives -1 for a person who is not listed. Returning here leaves both globals
            // as they were.
            if (position < 0)
                return;
            CurrentPerson = static_cast<qint16>(datums.at(position));
            LastUser = static_cast<qint16>(position);
        });
        SelectPerson(person);
        // The selector must be asked once and with the person number, not with a list position.
        QCOMPARE(asked, QList<int> { person });
        QCOMPARE(int(CurrentPerson), current);
        QCOMPARE(int(LastUser), lastUser);
    }
};

// The helpers need no window, so a core application is enough. The moc include has to come after
// the class it serves.
QTEST_GUILESS_MAIN(TstHelpers)
#include "tst_helpers.moc"
