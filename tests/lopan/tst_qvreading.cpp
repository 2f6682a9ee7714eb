// The compass reading: every ring of the three plates for bearings at the
// rings' boundaries, the 72 dragons' copies, the season, the time, the star
// from the Lo Pan period chart, the totals, and the direction controls with
// good and bad typed bearings.
#include <QtTest>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include "QvControls.h"
#include "QvGlobal.h"
#include "QvLoPanTestKit.h"
#include "QvLoPanWindows.h"
#include "QvMainAccess.h"
#include "QvPictures.h"
#include "QvPlatform.h"
#include "QvReading.h"
#include "QvLoPanButtons.h"
#include "QvSpinButton.h"
#include "QvTables.h"
#include "QvTestSupport.h"
#include "QvWindowTest.h"

using namespace QvGlobal;
using namespace QvLoPanTest;

namespace {
// The sign names of the rings: Earth Early Heaven, 12 Branches, Later Heaven,
// 24 Directions, 60 Stems, 72 Dragons | Man 12 Branches, Later Heaven, 24
// Directions, 60 Stems | Heaven the same four.
QString ringSigns(QWidget *w)
{
    // Joins the captions with single spaces and keeps the order of the list, so a blank caption
    // shows up as a doubled space and a swapped pair of labels as swapped signs.
    auto names = [w](std::initializer_list<const char *> labels) {
        QStringList out;
        for (const char *l : labels)
            out << caption(w, QString::fromLatin1(l));
        return out.join(QLatin1Char(' '));
    };
    // The order must match the strings in rings_data(): six Earth signs, then four for Man and
    // four for Heaven, fourteen in all. The same number returns in totalsAlwaysFourteen().
    return names({ "Label16", "Label22", "Label31", "Label25", "Label34", "Label28" }) + QStringLiteral(" | ")
        + names({ "Label21", "Label40", "Label37", "Label43" }) + QStringLiteral(" | ")
        + names({ "Label61", "Label49", "Label46", "Label52" });
}
// Reads indexes 0 to 6 of Label72. The first two are the Yin and Yang counts, the other five the
// Wood, Fire, Earth, Metal and Water counts, so each group adds up to the number of signs.
QString nineTotals(QWidget *w)
{
    QStringList out;
    for (int i = 0; i < 7; ++i)
        out << caption(w, "Label72", i);
    return out.join(QLatin1Char(' '));
}
QLineEdit *typed(QWidget *w)
{
    return qvControl<QLineEdit>(w, QStringLiteral("Text1"));
}
void spinUp(QWidget *w)
{
    // Emitting the signal directly skips the mouse, so one call stands for exactly one step.
    emit qvControl<QvSpinButton>(w, QStringLiteral("SpinButton1"))->spinUp();
}
void spinDown(QWidget *w)
{
    emit qvControl<QvSpinButton>(w, QStringLiteral("SpinButton1"))->spinDown();
}
void press(QWidget *w, const char *button)
{
    // click() does nothing on a disabled button, so a button left disabled shows up as a reading
    // that did not move.
    qvControl<QAbstractButton>(w, QString::fromLatin1(button))->click();
}
} // namespace

// Drives a real QvReading window through its labels, its typed bearing and its buttons. The window
// takes its first bearing from the global CompassBearing while it is constructed, so a test sets
// that global before it declares the window. CompassBearing outlives a test, so tests that build a
// window set their own value. QvWindowTestEnv is declared first and therefore outlives the window
// under test.
class TestQvReading : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Runs once before the first test; starFromLoPan() later loads the Lo Pan window by its
        // registered name.
        RegisterLoPanWindows();
    }
    // Runs after each data row as well as after each plain test, so a year chosen in the Lo Pan
    // window by starFromLoPan() does not carry over into the next one.
    void cleanup() { QvWindows::unload(QStringLiteral("QvLoPan")); }

    void rings_data()
    {
        // The rows agree with Man's rings being read 7.5 degrees ahead of Earth's and Heaven's 7.5
        // degrees behind. At 22, Man shows what Earth has at 29.5 (Ch'ou, Ken, Ch'ou) and Heaven
        // what Earth has at 14.5 (Tzu, K'an, Kuei). The branch Wu and the stem Wu are spelled
        // alike, so only the position in the string tells them apart.
        QTest::addColumn<int>("bearing");
        QTest::addColumn<QString>("signs");
        QTest::addColumn<QString>("direction");
        QTest::newRow("0") << 0 << "K'un Tzu K'an Tzu Wu Wu | Tzu K'an Kuei Keng | Tzu K'an Tzu Ping"
                           << "North";
        QTest::newRow("7") << 7 << "K'un Tzu K'an Tzu Keng Keng | Tzu K'an Kuei Jen | Tzu K'an Tzu Wu"
                           << "North";
        // From 7 to 8 the Earth mountain passes from Tzu to Kuei at 7.5, and Man's branch from Tzu
        // to Ch'ou, while Heaven's four signs stay as they were.
        QTest::newRow("8") << 8 << "K'un Tzu K'an Kuei Keng Jen | Ch'ou K'an Kuei I | Tzu K'an Tzu Wu"
                           << "North";
        QTest::newRow("22") << 22 << "K'un Ch'ou K'an Kuei Ting I | Ch'ou Ken Ch'ou Chi | Tzu K'an Kuei Jen"
                            << "North";
        // From 22 to 23 both Earth trigrams change (K'un to Chen, K'an to Ken) together with the
        // mountain and the direction, because a trigram's 45 degrees end at 22.5.
        QTest::newRow("23") << 23 << "Chen Ch'ou Ken Ch'ou Ting Ting | Ch'ou Ken Ch'ou Chi | Ch'ou K'an Kuei I"
                            << "North East";
        QTest::newRow("45 dragon copy") << 45 << "Chen Yin Ken Ken Chia Ken | Yin Ken Yin Ping | Ch'ou Ken Ken Hsin"
                                        << "North East";
        QTest::newRow("180") << 180 << "Ch'ien Wu Li Wu Wu Chia | Wu Li Ting Keng | Wu Li Wu Ping"
                             << "South";
        QTest::newRow("336") << 336 << "Ken Hai Ch'ien Hai Hsin Hsin | Hai K'an Jen Kuei | Hai Ch'ien Hai Chi"
                             << "North West";
        // From 336 to 337 the trigrams and the direction turn, but the mountain stays Hai: the 45
        // degree rings already count 337 as north, while the 24 Directions change only at 338.
        QTest::newRow("337") << 337 << "K'un Hai K'an Hai Hsin Hsin | Hai K'an Jen Kuei | Hai Ch'ien Hai Chi"
                             << "North";
        QTest::newRow("352") << 352 << "K'un Tzu K'an Jen Ping Ping | Tzu K'an Tzu Wu | Hai K'an Jen Kuei"
                             << "North";
        // From 352 to 353 the Earth mountain becomes Tzu and Heaven's branch goes from Hai to Tzu;
        // Man's signs do not move.
        QTest::newRow("353") << 353 << "K'un Tzu K'an Tzu Ping Wu | Tzu K'an Tzu Wu | Tzu K'an Jen Chia"
                             << "North";
        // The signs equal those of row 0, yet rings() still expects the reading and the typed
        // field to say 360, so the window must not fold 360 into 0.
        QTest::newRow("360 as 0") << 360 << "K'un Tzu K'an Tzu Wu Wu | Tzu K'an Kuei Keng | Tzu K'an Tzu Ping"
                                  << "North";
    }
    void rings()
    {
        QFETCH(int, bearing);
        QFETCH(QString, signs);
        QFETCH(QString, direction);
        QvWindowTestEnv env;
        // Must come before the window is constructed, since no later call passes the bearing on.
        CompassBearing = static_cast<qint16>(bearing);
        QvReading w;
        QCOMPARE(ringSigns(&w), signs);
        QCOMPARE(caption(&w, "Label2"), QStringLiteral("Direction : ") + direction);
        QCOMPARE(caption(&w, "Label1"), QStringLiteral("Reading : %1 degrees").arg(bearing));
        QCOMPARE(typed(&w)->text(), QString::number(bearing));
    }

    // The bearing of 180 in full: meanings, polarities with their colours, the star, season, time and totals.
    void southInFull()
    {
        QvWindowTestEnv env;
        CompassBearing = 180;
        QvReading w;
        QCOMPARE(caption(&w, "Label26"), QStringLiteral("Horse"));
        QCOMPARE(caption(&w, "Label27"), QStringLiteral("Yang Fire"));
        QCOMPARE(caption(&w, "Label32"), QStringLiteral("Lightning"));
        QCOMPARE(caption(&w, "Label33"), QStringLiteral("Yin Fire"));
        QCOMPARE(caption(&w, "Label18"), QStringLiteral("Yang Metal"));
        QCOMPARE(caption(&w, "Label35"), QStringLiteral("Soil"));
        QCOMPARE(caption(&w, "Label36"), QStringLiteral("Yang Earth"));
        QCOMPARE(caption(&w, "Label30"), QStringLiteral("Yang Wood"));
        QCOMPARE(caption(&w, "Label38"), QStringLiteral("Artificial Fire"));
        QCOMPARE(caption(&w, "Label39"), QStringLiteral("Yin Fire"));
        // Yin is shown white on black and Yang black on white; one label of each kind stands for
        // the rest.
        QLabel *yin = qvControl<QLabel>(w, QStringLiteral("Label33"));
        QCOMPARE(fore(yin), QColor(255, 255, 255));
        QCOMPARE(back(yin), QColor(0, 0, 0));
        QLabel *yang = qvControl<QLabel>(w, QStringLiteral("Label27"));
        QCOMPARE(fore(yang), QColor(0, 0, 0));
        QCOMPARE(back(yang), QColor(255, 255, 255));

        QCOMPARE(caption(&w, "SSPanel1"), QStringLiteral("9"));
        QCOMPARE(caption(&w, "Label15"), QStringLiteral("Li"));
        // The trailing space belongs to the expected text: the caption is the part of the tooltip
        // between "9 - " and "Star".
        QCOMPARE(caption(&w, "Label20"), QStringLiteral("Purple Fire "));
        QLabel *star = qvControl<QLabel>(w, QStringLiteral("SSPanel1"));
        QCOMPARE(star->toolTip(), QStringLiteral("9 - Purple Fire Star (Li)"));
        QCOMPARE(back(star), QColor(255, 0, 255));

        QCOMPARE(caption(&w, "Label56"), QStringLiteral("Hsia Chih"));
        QCOMPARE(caption(&w, "Label55"), QStringLiteral("Summer Solstice"));
        QCOMPARE(caption(&w, "Label62"), QStringLiteral("22 June"));
        QCOMPARE(caption(&w, "Label66"), QStringLiteral("7 July"));
        // A degree is four minutes, so 180 degrees make 720 minutes, or 12:00.
        QCOMPARE(caption(&w, "Label57"), QStringLiteral("12:00"));
        // Yin 4 is the three Li and Ting, leaving 10 Yang. The elements are Wood 1 (Chia), Fire
        // 10, Earth 1 (the stem Wu), Metal 2 (Ch'ien and Keng) and Water 0.
        QCOMPARE(nineTotals(&w), QStringLiteral("4 10 1 10 1 2 0"));
        QCOMPARE(caption(&w, "Label63"), QStringLiteral("180"));

        QLabel *wu = qvControl<QLabel>(w, QStringLiteral("Image5"));
        // The Tag is "kind:index", the same pair that details() finds in DetailKind and
        // DetailIndex. Kind 3 is a branch, and Wu has index 6 because the branches count from 0 at
        // Tzu.
        QCOMPARE(wu->property("Tag").toString(), QStringLiteral("3:6"));
        QCOMPARE(wu->toolTip(), AnimalTitles(6) + QStringLiteral(" : ") + AnimalPositive(6));
        // "Image6" here names a picture array in the main window's store, not this window's own
        // Image6 label, which holds the dragon.
        QCOMPARE(wu->pixmap().toImage(), QvMain::storePicture(QStringLiteral("Image6"), 6).toImage());
        shot(&w, QStringLiteral("reading"));
    }

    // The dragons' copy of the 24 Directions cell over the middle 5 degrees of each
    // odd mountain, counted a second time; stems on either side.
    void dragonCopy_data()
    {
        // Ken covers 38 to 52 with its centre at 45, so the copy runs from 43 to 47, and 42 and 48
        // are the first bearings outside it. Mountains count from 0 at Tzu in steps of 15 degrees:
        // 45, 75, 135 and 165 are numbers 3, 5, 9 and 11.
        QTest::addColumn<int>("bearing");
        QTest::addColumn<bool>("copies");
        QTest::addColumn<QString>("dragon");
        QTest::newRow("42") << 42 << false << "Kuei";
        QTest::newRow("43") << 43 << true << "Ken";
        QTest::newRow("45") << 45 << true << "Ken";
        QTest::newRow("47") << 47 << true << "Ken";
        QTest::newRow("48") << 48 << false << "Ping";
        QTest::newRow("75") << 75 << true << "Chia";
        QTest::newRow("135") << 135 << true << "Hsun";
        QTest::newRow("165") << 165 << true << "Ping";
    }
    void dragonCopy()
    {
        QFETCH(int, bearing);
        QFETCH(bool, copies);
        QFETCH(QString, dragon);
        QvWindowTestEnv env;
        CompassBearing = static_cast<qint16>(bearing);
        QvReading w;
        QLabel *mountain = qvControl<QLabel>(w, QStringLiteral("Image5"));
        QLabel *copy = qvControl<QLabel>(w, QStringLiteral("Image6"));
        QCOMPARE(caption(&w, "Label28"), dragon);
        // Equal tags mean the same kind and the same index, so this one comparison covers both the
        // rows that must copy and those that must not.
        QCOMPARE(copy->property("Tag") == mountain->property("Tag"), copies);
        // Outside the middle degrees the dragon is a stem with its own picture and meaning, so
        // there is nothing to compare with the mountain.
        if (copies) {
            QCOMPARE(copy->toolTip(), mountain->toolTip());
            QCOMPARE(copy->pixmap().toImage(), mountain->pixmap().toImage());
            QCOMPARE(caption(&w, "Label29"), caption(&w, "Label26"));
            QCOMPARE(caption(&w, "Label30"), caption(&w, "Label27"));
        }
    }

    void dragonCountedTwice()
    {
        QvWindowTestEnv env;
        CompassBearing = 45;
        QvReading w;
        // The mountain Ken is a trigram, kind 4, whereas Wu at 180 was a branch, kind 3: the 24
        // Directions ring mixes kinds, and the copy has to carry the kind along with the index.
        QCOMPARE(qvControl<QLabel>(w, QStringLiteral("Image6"))->property("Tag").toString(), QStringLiteral("4:5"));
        QCOMPARE(caption(&w, "Label29"), QStringLiteral("Mountain"));
        QCOMPARE(caption(&w, "Label30"), QStringLiteral("Yang Earth"));
        // Earth 7 is Ken six times plus Ch'ou. Leaving the dragon's copy out would give Earth 6
        // and Yang 11, and the totals would no longer reach fourteen.
        QCOMPARE(nineTotals(&w), QStringLiteral("2 12 5 1 7 1 0"));
    }

    // The solar term of the Earth mountain, either side of a term.
    void season_data()
    {
        // A term lasts as long as its Earth mountain, 15 whole bearings: Ch'ou holds Ta Han from
        // 23 to 37. Tzu runs across north, which is why 353 and 7 share Tung Chih.
        QTest::addColumn<int>("bearing");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("until");
        QTest::newRow("7 Tzu") << 7 << "Tung Chih"
                               << "22 December"
                               << "5 January";
        QTest::newRow("8 Kuei") << 8 << "Hsiao Han"
                                << "6 January"
                                << "20 January";
        QTest::newRow("23 Ch'ou") << 23 << "Ta Han"
                                  << "21 January"
                                  << "4 February";
        QTest::newRow("37 Ch'ou") << 37 << "Ta Han"
                                  << "21 January"
                                  << "4 February";
        QTest::newRow("38 Ken") << 38 << "Li Ch'un"
                                << "5 February"
                                << "19 February";
        QTest::newRow("352 Jen") << 352 << "Ta Hsueh"
                                 << "7 December"
                                 << "21 December";
        QTest::newRow("353 Tzu") << 353 << "Tung Chih"
                                 << "22 December"
                                 << "5 January";
    }
    void season()
    {
        QFETCH(int, bearing);
        QFETCH(QString, name);
        QFETCH(QString, from);
        QFETCH(QString, until);
        QvWindowTestEnv env;
        CompassBearing = static_cast<qint16>(bearing);
        QvReading w;
        QCOMPARE(caption(&w, "Label56"), name);
        QCOMPARE(caption(&w, "Label62"), from);
        QCOMPARE(caption(&w, "Label66"), until);
    }

    void time_data()
    {
        // Four minutes per degree: 7 gives 28 minutes and 359 gives 1436, or 23:56. The full
        // circle reads 24:00 and does not wrap to 00:00.
        QTest::addColumn<int>("bearing");
        QTest::addColumn<QString>("time");
        QTest::newRow("0") << 0 << "00:00";
        QTest::newRow("7") << 7 << "00:28";
        QTest::newRow("90") << 90 << "06:00";
        QTest::newRow("180") << 180 << "12:00";
        QTest::newRow("359") << 359 << "23:56";
        QTest::newRow("360") << 360 << "24:00";
    }
    void time()
    {
        QFETCH(int, bearing);
        QFETCH(QString, time);
        QvWindowTestEnv env;
        CompassBearing = static_cast<qint16>(bearing);
        QvReading w;
        QCOMPARE(caption(&w, "Label57"), time);
    }

    // The first bearing of each direction, rounding b + 22.5 halves to even.
    void directions_data()
    {
        // With halves to even, 22 + 22.5 = 44.5 becomes 44 and stays below 45, so 22 is North;
        // rounding halves up would give 45 and North East. At the other side 337 + 22.5 = 359.5
        // becomes 360, which is North again.
        QTest::addColumn<int>("bearing");
        QTest::addColumn<QString>("direction");
        const char *rows[16][2] = { { "22", "North" }, { "23", "North East" }, { "66", "North East" }, { "67", "East" },
            { "112", "East" }, { "113", "South East" }, { "156", "South East" }, { "157", "South" }, { "202", "South" },
            { "203", "South West" }, { "246", "South West" }, { "247", "West" }, { "292", "West" },
            { "293", "North West" }, { "336", "North West" }, { "337", "North" } };
        // The first string serves as both row name and bearing, so the two cannot drift apart.
        for (const auto &r : rows)
            QTest::newRow(r[0]) << QByteArray(r[0]).toInt() << QString::fromLatin1(r[1]);
    }
    void directions()
    {
        QFETCH(int, bearing);
        QFETCH(QString, direction);
        QvWindowTestEnv env;
        // Opens at 0 and then moves with resetTo(), so this checks the update of an open window,
        // where rings() checks the first fill.
        CompassBearing = 0;
        QvReading w;
        w.resetTo(bearing);
        QCOMPARE(caption(&w, "Label2"), QStringLiteral("Direction : ") + direction);
    }

    // Every whole bearing: fourteen polarities and fourteen elements.
    void totalsAlwaysFourteen()
    {
        QvWindowTestEnv env;
        CompassBearing = 0;
        QvReading w;
        // One window serves all 361 readings, so counts left over from the previous bearing would
        // break the sums below.
        for (int b = 0; b <= 360; ++b) {
            w.resetTo(b);
            QCOMPARE(int(w.readingBearing()), b);
            int t[7];
            for (int i = 0; i < 7; ++i)
                t[i] = caption(&w, "Label72", i).toInt();
            QCOMPARE(t[0] + t[1], 14);
            QCOMPARE(t[2] + t[3] + t[4] + t[5] + t[6], 14);
        }
    }

    // The star takes its colours and text from the Lo Pan window's period chart, whatever the period.
    void starFromLoPan()
    {
        QvWindowTestEnv env;
        QDialog *loPan = QvWindows::load(QStringLiteral("QvLoPan"));
        // The list index is the year less 1700, so 1990 is entry 290. The year is chosen before
        // the reading is built, because the first star is checked without any further update.
        qvControl<QvComboBox>(loPan, QStringLiteral("Combo1"))->setListIndex(1990 - 1700);
        CompassBearing = 0;
        // The reading is a local, so it is destroyed when the test body ends, before cleanup()
        // unloads the Lo Pan window it was given.
        QvReading w(loPan);
        QLabel *star = qvControl<QLabel>(w, QStringLiteral("SSPanel1"));
        QCOMPARE(star->text(), QStringLiteral("1"));
        QCOMPARE(star->toolTip(), QStringLiteral("1 - White Water Star (K'an)"));
        QCOMPARE(back(star), QColor(255, 255, 255));
        QCOMPARE(caption(&w, "Label20"), QStringLiteral("White Water "));
        QCOMPARE(caption(&w, "Label15"), QStringLiteral("K'an"));
        // The same star label is refilled in place, so the pointer taken above stays good; the
        // text colour is checked too because star 2 is white on black.
        w.resetTo(210);
        QCOMPARE(star->text(), QStringLiteral("2"));
        QCOMPARE(fore(star), QColor(255, 255, 255));
        QCOMPARE(back(star), QColor(0, 0, 0));
        QCOMPARE(caption(&w, "Label20"), QStringLiteral("Black Earth "));
    }

    // The spin arrows step from the typed bearing into 1..360.
    void spin_data()
    {
        // The step comes first and the wrap after it: 1 down makes 0, shown as 360; -5 down makes
        // -6, shown as 354; 725 up makes 726, less 720 is 6. A fraction is rounded before the
        // step, so 12.5 becomes 12 and then 13.
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("up");
        QTest::addColumn<int>("result");
        QTest::newRow("360 up") << "360" << true << 1;
        QTest::newRow("1 down") << "1" << false << 360;
        QTest::newRow("0 down") << "0" << false << 359;
        QTest::newRow("359 up") << "359" << true << 360;
        QTest::newRow("45 up") << "45" << true << 46;
        QTest::newRow("-5 down") << "-5" << false << 354;
        QTest::newRow("725 up") << "725" << true << 6;
        QTest::newRow("12.5 up, 12 to even") << "12.5" << true << 13;
    }
    void spin()
    {
        QFETCH(QString, text);
        QFETCH(bool, up);
        QFETCH(int, result);
        QvWindowTestEnv env;
        CompassBearing = 100;
        QvReading w;
        typed(&w)->setText(text);
        up ? spinUp(&w) : spinDown(&w);
        QCOMPARE(int(w.readingBearing()), result);
        QCOMPARE(typed(&w)->text(), QString::number(result));
        QCOMPARE(QvMessage::beepCount(), 0);
        // Label63 keeps the facing bearing the window was opened with, whatever the arrows do to
        // the reading.
        QCOMPARE(caption(&w, "Label63"), QStringLiteral("100"));
    }

    // Only a plain decimal number is a bearing: anything else beeps and changes nothing.
    void badTypedBearings_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << "";
        QTest::newRow("words") << "north";
        QTest::newRow("comma") << "1,5";
        QTest::newRow("hex") << "&H10";
        QTest::newRow("currency") << "$5";
        QTest::newRow("exponent") << "1e3";
        QTest::newRow("two points") << "1.2.3";
        QTest::newRow("beyond 16 bits") << "40000";
        QTest::newRow("up past 16 bits") << "32767";
    }
    void badTypedBearings()
    {
        QFETCH(QString, text);
        QvWindowTestEnv env;
        CompassBearing = 100;
        QvReading w;
        typed(&w)->setText(text);
        spinUp(&w);
        QCOMPARE(int(w.readingBearing()), 100);
        QCOMPARE(QvMessage::beepCount(), 1);
        QCOMPARE(caption(&w, "Label1"), QStringLiteral("Reading : 100 degrees"));
        // 32767 is a valid number until it is stepped, so the jump would ignore it as outside
        // 0..360 without a beep and the count would stay at 1. The other texts fail in the jump as
        // well and beep a second time.
        if (text != QLatin1String("32767")) {
            press(&w, "SSCommand2");
            QCOMPARE(QvMessage::beepCount(), 2);
        }
        QCOMPARE(int(w.readingBearing()), 100);
    }

    // The jump reads the typed bearing when it lies in 0..360, silently ignoring others.
    void jump_data()
    {
        // Unlike the arrows, the jump does not wrap: 400 leaves the reading at 100 and does not
        // become 40. Both halves are tried because 12.5 goes down to 12 and 13.5 up to 14.
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("result");
        QTest::newRow("90") << "90" << 90;
        QTest::newRow("blanks around") << " 270 " << 270;
        QTest::newRow("12.5 to even") << "12.5" << 12;
        QTest::newRow("13.5 to even") << "13.5" << 14;
        QTest::newRow("0") << "0" << 0;
        QTest::newRow("360") << "360" << 360;
        QTest::newRow("400 ignored") << "400" << 100;
        QTest::newRow("-1 ignored") << "-1" << 100;
    }
    void jump()
    {
        QFETCH(QString, text);
        QFETCH(int, result);
        QvWindowTestEnv env;
        CompassBearing = 100;
        QvReading w;
        typed(&w)->setText(text);
        press(&w, "SSCommand2");
        QCOMPARE(int(w.readingBearing()), result);
        // Holds for the ignored rows too: a number out of range is silent, while text that is no
        // number beeps, as badTypedBearings() checks.
        QCOMPARE(QvMessage::beepCount(), 0);
    }

    // Back to the facing bearing and round to the mountain (sitting) bearing.
    void resets_data()
    {
        // The mountain is the facing bearing plus 180, brought into 1..360: 200 gives 380 and so
        // 20, while 180 gives 360 and not 0.
        QTest::addColumn<int>("base");
        QTest::addColumn<int>("mountain");
        QTest::newRow("180") << 180 << 360;
        QTest::newRow("200") << 200 << 20;
        QTest::newRow("0") << 0 << 180;
        QTest::newRow("360") << 360 << 180;
    }
    void resets()
    {
        QFETCH(int, base);
        QFETCH(int, mountain);
        QvWindowTestEnv env;
        CompassBearing = static_cast<qint16>(base);
        QvReading w;
        press(&w, "SSCommand3");
        QCOMPARE(int(w.readingBearing()), mountain);
        QCOMPARE(caption(&w, "Label63"), QString::number(base));
        // The way back depends on the facing bearing having been left alone by the first press. It
        // also restores 0 as 0 and 360 as 360.
        press(&w, "SSCommand1");
        QCOMPARE(int(w.readingBearing()), base);
        QCOMPARE(int(CompassBearing), base);
    }

    // A double-click on a sign opens its details; on the star, the Nine Star details.
    void details()
    {
        QvWindowTestEnv env;
        CompassBearing = 180;
        QvReading w;
        // sendEvent() delivers at once and does not take ownership, so a single event on the stack
        // can be sent to three labels and the globals read right after each.
        QMouseEvent dbl(
            QEvent::MouseButtonDblClick, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(qvControl(w, QStringLiteral("Image7")), &dbl); // Earth 60 Stems: Wu
        QCOMPARE(int(DetailKind), 2);
        // Stems count from 0 at Chia, so Wu is 4. The star below is different: its index is its
        // own number, 9.
        QCOMPARE(int(DetailIndex), 4);
        QApplication::sendEvent(qvControl(w, QStringLiteral("Image2")), &dbl); // Early Heaven: Ch'ien
        QCOMPARE(int(DetailKind), 4);
        QCOMPARE(int(DetailIndex), 3);
        QApplication::sendEvent(qvControl(w, QStringLiteral("SSPanel1")), &dbl);
        QCOMPARE(int(DetailKind), 5);
        QCOMPARE(int(DetailIndex), 9);
        // All three double-clicks open the same window by name; only DetailKind and DetailIndex,
        // set by the click, say what it is to show.
        QCOMPARE(QvWindows::opened(),
            QStringList({ QStringLiteral("QvDetail"), QStringLiteral("QvDetail"), QStringLiteral("QvDetail") }));
    }

    // The help toggle between 8190 and 10860 twips.
    void help()
    {
        QvWindowTestEnv env;
        // Set before the window is constructed, so that it opens with the help already showing.
        Instruct = QvRuntime::True;
        CompassBearing = 360;
        QvReading w;
        // At 15 twips to the pixel, 10860 twips are 724 pixels and 8190 are 546.
        QCOMPARE(w.width(), 724);
        // isHidden() tells the label's own state; isVisible() would also depend on whether the
        // window itself is on screen.
        QVERIFY(!qvControl(w, QStringLiteral("Label69"))->isHidden());
        shot(&w, QStringLiteral("reading-help"));
        press(&w, "Command2");
        QCOMPARE(w.width(), 546);
        QVERIFY(qvControl(w, QStringLiteral("Label69"))->isHidden());
    }
};

// The class has Q_OBJECT inside a .cpp file, so the moc output has to be included below it or the
// test's meta-object would be missing at link time.
QV_TEST_MAIN(TestQvReading)
#include "tst_qvreading.moc"
