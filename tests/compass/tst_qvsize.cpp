// The measurement ruler: segments at and around every border, folding past
// the last segment, typed input in the user's locale, the drawn strips read
// pixel by pixel, the key and the pointer read-out.
#include <QtTest>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>

#include "QvCompassWindows.h"
#include "QvControls.h"
#include "QvCoreWindows.h"
#include "QvGlobal.h"
#include "QvHelpers.h"
#include "QvMainAccess.h"
#include "QvPictures.h"
#include "QvPlatform.h"
#include "QvSize.h"
#include "QvTables.h"
#include "QvTestSupport.h"
#include "QvWindowTest.h"

using namespace QvGlobal;

namespace {
// Shared by the read-out checks: finds the label by its object name and returns the text it holds
// at that moment, so call it again after each change to the window.
QString text(const QWidget &w, const QString &name)
{
    return qvControl<QLabel>(w, name)->text();
}
// Reads the background from the widget's palette, not from painted pixels, so it works on a window
// that was not shown. The ruler strips need strip() instead, because their colours are drawn.
QColor back(const QWidget &w, const QString &name)
{
    return qvControl(w, name)->palette().color(QPalette::Window);
}
QLineEdit *box(const QWidget &w, int i)
{
    return qvControl<QLineEdit>(w, qvArrayName("Text1", i));
}
// Checks the button through setChecked, which emits toggled when the state changes but does not
// emit clicked. Tests that expect the window to update afterwards therefore depend on it reacting
// to the change of state. Buttons 1 and 3 can be on together: 1 switches to centimetres and 3 to
// outdoors, each keeping the other choice.
void option(const QWidget &w, int k)
{
    qvControl<QRadioButton>(w, qvArrayName("SSOption1", k))->setChecked(true);
}
// Renders the strip into an image; grab() does this without the window being on screen. The image
// is a snapshot, so it has to be taken again after option() changes the ruler.
QImage strip(const QWidget &w, int i)
{
    return qvControl(w, qvArrayName("Picture1", i))->grab().toImage();
}
// Writes a picture only when QV_SHOTS names a directory; otherwise it returns before showing the
// window, and an ordinary run leaves no files behind.
void saveShot(QWidget &w, const QString &name)
{
    const QString dir = qEnvironmentVariable("QV_SHOTS");
    if (dir.isEmpty())
        return;
    w.show();
    // Lets the pending show, layout and paint events run, so that the picture has the final
    // geometry.
    QCoreApplication::processEvents();
    w.grab().save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
}

// Compared for exact equality with label backgrounds and with single pixels, so a sample point
// must lie inside a segment and away from a tick.
const QColor Blue(0, 0, 255), Yellow(255, 255, 0), Grey(128, 128, 128), Red(255, 0, 0), Cyan(0, 255, 255),
    Green(0, 255, 0), Black(0, 0, 0);
} // namespace

// Tests with a _data partner run once per row of its table. Tests that open a window build the
// QvWindowTestEnv first and the QvSize after it, so the window is destroyed before its
// environment. Apart from segments(), which calls the calculation directly, they drive the window
// through its named controls and then read labels, colours or pixels back.
class TestQvSize : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        RegisterCoreWindows();
        RegisterCompassWindows();
    }

    // "length:segment" pairs: each border (a multiple of 1.75 or 2.125 inches,
    // of 4.445 or 5.3975 cm) and just below it, and lengths past one cycle.
    void segments_data()
    {
        QTest::addColumn<bool>("cm");
        QTest::addColumn<bool>("outdoors");
        QTest::addColumn<QString>("cases");
        // Ten segments of 1.75 make a cycle of 17.5 inches. For 30, 30 / 1.75 is 17.14, and
        // segment 17 folds to 7; for 999.9 it is 571.4, and 571 folds to 1. Multiples of 1.75 are
        // exact in binary, so the borders themselves can be tested here.
        QTest::newRow("indoor inches") << false << false
                                       << "0:0 1.74:0 1.75:1 3.49:1 3.5:2 5.24:2 5.25:3 6.99:3 7:4 8.74:4 8.75:5 "
                                          "10.49:5 10.5:6 12.24:6 12.25:7 13.99:7 14:8 15.74:8 15.75:9 17.49:9 "
                                          "17.5:0 19.25:1 30:7 36:0 999.9:1";
        // Outdoors the cycle has eight segments of 2.125, 17 inches in all: 30 / 2.125 is 14.1,
        // and 14 folds to 6.
        QTest::newRow("outdoor inches") << false << true
                                        << "0:0 2.12:0 2.125:1 4.24:1 4.25:2 6.37:2 6.375:3 8.49:3 8.5:4 10.62:4 "
                                           "10.625:5 12.74:5 12.75:6 14.87:6 14.875:7 16.99:7 17:0 19.125:1 30:6 "
                                           "34:0";
        // The centimetre borders have no exact float value, so the pairs stand 0.01 to either
        // side: 4.435 and 4.455 around 4.445. 100 / 4.445 is 22.5, which folds to segment 2.
        QTest::newRow("indoor cm") << true << false
                                   << "4.435:0 4.455:1 8.88:1 8.9:2 13.325:2 13.345:3 17.77:3 17.79:4 22.215:4 "
                                      "22.235:5 26.66:5 26.68:6 31.105:6 31.125:7 35.55:7 35.57:8 39.995:8 40.015:9 "
                                      "44.44:9 44.46:0 100:2 999:4";
        QTest::newRow("outdoor cm") << true << true
                                    << "5.3875:0 5.4075:1 10.785:1 10.805:2 16.1825:2 16.2025:3 21.58:3 21.6:4 "
                                       "26.9775:4 26.9975:5 32.375:5 32.395:6 37.7725:6 37.7925:7 43.17:7 43.19:0";
    }
    void segments()
    {
        QFETCH(bool, cm);
        QFETCH(bool, outdoors);
        QFETCH(QString, cases);
        // QString::toFloat always reads a decimal point, whatever default locale is set, so the
        // table does not depend on the machine's settings. QVERIFY2 prints the failing pair, since
        // one row holds many.
        for (const QString &c : cases.split(QLatin1Char(' '))) {
            const float length = c.section(QLatin1Char(':'), 0, 0).toFloat();
            const int expected = c.section(QLatin1Char(':'), 1, 1).toInt();
            QVERIFY2(QvSize::RulerSegment(length, cm, outdoors) == expected, qPrintable(c));
        }
        // A length below zero belongs to no segment and gives -1 on every ruler, instead of
        // folding round to the last segment. The pointer read-out meets this case when dragged
        // past the start.
        QCOMPARE(QvSize::RulerSegment(-0.5f, cm, outdoors), -1);
    }

    void categoriesFollowTheOptions()
    {
        QvWindowTestEnv env(QvWindowTestEnv::Opening::Registered);
        QvSize w;
        QCOMPARE(qvControl<QTabWidget>(w, "SSTab1")->currentIndex(), 0);
        QCOMPARE(text(w, "Label4(0)"), QString());
        QCOMPARE(back(w, "Label4(0)"), QColor(255, 255, 255));
        // Box 1 stays empty on purpose: it must give neither a category nor a message, and must
        // not stop box 2 from being read.
        box(w, 0)->setText("30");
        box(w, 2)->setText("999.9");
        qvControl<QAbstractButton>(w, "SSCommand9")->click();
        // 30 inches is segment 7 of the indoor ruler. The label joins the name and its meaning
        // with a colon, which goodInput() relies on when it cuts out the name.
        QCOMPARE(text(w, "Label4(0)"), QStringLiteral("Separation : Losing Contact with a Person or a Place"));
        QCOMPARE(back(w, "Label4(0)"), Cyan);
        QCOMPARE(text(w, "Label4(1)"), QString());
        QCOMPARE(text(w, "Label4(2)"), QStringLiteral("Prosperity : Good Fortune and General Well-Being"));
        QCOMPARE(back(w, "Label4(2)"), Yellow);
        // 30 cm is 11.81 inches: segment 6 indoors, 5 outdoors.
        option(w, 1);
        // No second click is needed: changing an option works out the categories again from the
        // text still in the boxes.
        QCOMPARE(text(w, "Label4(0)"), QStringLiteral("Growth : Positive Developments in Business or Home Life"));
        QCOMPARE(back(w, "Label4(0)"), Green);
        option(w, 3);
        QCOMPARE(text(w, "Label4(0)"), QStringLiteral("Theft : Loss of Material Possessions from Home or Work"));
        QCOMPARE(QvMessage::recorded().size(), 0);
    }

    void keyOfEachRuler()
    {
        QvWindowTestEnv env(QvWindowTestEnv::Opening::Registered);
        QvSize w;
        // Before any option is touched the key shows the indoor ruler, with ten entries; label n
        // describes segment n.
        QCOMPARE(text(w, "Label7(0)"), QStringLiteral("Harm"));
        QCOMPARE(back(w, "Label7(0)"), Blue);
        QCOMPARE(
            qvControl(w, "Label7(0)")->toolTip(), QStringLiteral("Indicates Possibility of Minor Accident or Illness"));
        QCOMPARE(text(w, "Label7(9)"), QStringLiteral("Children"));
        // isVisible() would be false for the children of a window that is not shown, so the test
        // asks isHidden() to tell a label that was hidden from one merely waiting for its window.
        QVERIFY(!qvControl(w, "Label7(9)")->isHidden());
        option(w, 3);
        QCOMPARE(text(w, "Label7(0)"), QStringLiteral("Wealth"));
        QCOMPARE(back(w, "Label7(1)"), Grey);
        QCOMPARE(text(w, "Label7(7)"), QStringLiteral("Capital"));
        // The outdoor ruler has eight segments, so entries 8 and 9 have nothing to describe and
        // are hidden. Going back indoors must show them again with their indoor text.
        QVERIFY(qvControl(w, "Label7(8)")->isHidden());
        QVERIFY(qvControl(w, "Label7(9)")->isHidden());
        option(w, 2);
        QVERIFY(!qvControl(w, "Label7(8)")->isHidden());
        QCOMPARE(text(w, "Label7(8)"), QStringLiteral("Wealth"));
    }

    void pastelPalette()
    {
        QvWindowTestEnv env(QvWindowTestEnv::Opening::Registered);
        // Set before the window is built, because the check follows straight after construction
        // with nothing in between to refresh the colours. The same label is pure blue in
        // keyOfEachRuler().
        WestColour = 1;
        QvSize w;
        QCOMPARE(back(w, "Label7(0)"), QColor(0x80, 0x80, 0xFF));
    }

    void badInput_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        const QString invalid = QStringLiteral("Please enter a Valid Number");
        const QString tooBig = QStringLiteral("Value must be Less than 1000");
        QTest::newRow("group separator") << "en_US"
                                         << "1,5" << invalid;
        QTest::newRow("hex") << "en_US"
                             << "&H10" << invalid;
        QTest::newRow("currency") << "en_US"
                                  << "$5" << invalid;
        QTest::newRow("exponent") << "en_US"
                                  << "1e3" << invalid;
        QTest::newRow("negative") << "en_US"
                                  << "-2" << invalid;
        QTest::newRow("words") << "en_US"
                               << "abc" << invalid;
        QTest::newRow("two points") << "en_US"
                                    << "1.2.3" << invalid;
        QTest::newRow("point alone") << "en_US"
                                     << "." << invalid;
        // The same text is accepted in goodInput() under en_US. In German the comma is the decimal
        // sign and the point separates groups, so 12.5 is not a valid number there.
        QTest::newRow("German point") << "de_DE"
                                      << "12.5" << invalid;
        // The limit itself is refused, while 999.9 passes in categoriesFollowTheOptions().
        QTest::newRow("1000") << "en_US"
                              << "1000" << tooBig;
        QTest::newRow("1000.0") << "en_US"
                                << " 1000.0 " << tooBig;
        QTest::newRow("5000") << "en_US"
                              << "5000" << tooBig;
        QTest::newRow("German 1000") << "de_DE"
                                     << "1000,5" << tooBig;
    }
    void badInput()
    {
        QFETCH(QString, locale);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        QvWindowTestEnv env(QvWindowTestEnv::Opening::Registered);
        // Affects QLocale objects made from here on, so it comes before the window is built and
        // before any box is read.
        QLocale::setDefault(QLocale(locale));
        QvSize w;
        // The faulty text goes between two good values, which shows how far the reading got when
        // it stopped.
        box(w, 0)->setText("30");
        box(w, 1)->setText(typed);
        box(w, 2)->setText("36");
        // Only the increase is checked, so beeps counted earlier do not matter.
        const int beeps = QvMessage::beepCount();
        qvControl<QAbstractButton>(w, "SSCommand9")->click();
        const auto boxes = QvMessage::recorded();
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].text, message);
        QCOMPARE(boxes[0].title, QStringLiteral("Feng Shui Warning"));
        QCOMPARE(boxes[0].icon, QvMessage::Icon::Exclamation);
        QCOMPARE(QvMessage::beepCount(), beeps + 1);
        // The whole faulty entry is left selected, surrounding blanks included, as the row with "
        // 1000.0 " shows.
        QCOMPARE(box(w, 1)->selectedText(), typed);
        // The boxes before it were read, the ones after it were not.
        QCOMPARE(text(w, "Label4(0)"), QStringLiteral("Separation : Losing Contact with a Person or a Place"));
        // 36 would have given Harm, so an empty label shows that reading ended at box 1.
        QCOMPARE(text(w, "Label4(2)"), QString());
        // A change of unit reads the boxes again and finds the same fault.
        option(w, 1);
        QCOMPARE(QvMessage::recorded().size(), 2);
    }

    void goodInput_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("category");
        QTest::newRow("English decimal") << "en_US"
                                         << "12.5"
                                         << "Separation";
        QTest::newRow("German decimal") << "de_DE"
                                        << "12,5"
                                        << "Separation";
        // 3.5 is exactly the border between segments 1 and 2 and belongs to the upper one,
        // Distress.
        QTest::newRow("blanks around") << "en_US"
                                       << "  3.5 "
                                       << "Distress";
        QTest::newRow("leading point") << "en_US"
                                       << ".5"
                                       << "Harm";
        QTest::newRow("zero") << "en_US"
                              << "0"
                              << "Harm";
    }
    void goodInput()
    {
        QFETCH(QString, locale);
        QFETCH(QString, typed);
        QFETCH(QString, category);
        QvWindowTestEnv env(QvWindowTestEnv::Opening::Registered);
        QLocale::setDefault(QLocale(locale));
        QvSize w;
        box(w, 0)->setText(typed);
        // A box holding only blanks counts as empty: no message and no category.
        box(w, 1)->setText("   ");
        qvControl<QAbstractButton>(w, "SSCommand9")->click();
        QCOMPARE(QvMessage::recorded().size(), 0);
        QCOMPARE(TextBeforeColon(text(w, "Label4(0)")), category);
        QCOMPARE(text(w, "Label4(1)"), QString());
    }

    // Inches, Indoors: strip s covers 12 s to 12 s + 12 inches; a segment is 1.75 inches.
    void drawnStripInches()
    {
        QvWindowTestEnv env(QvWindowTestEnv::Opening::Registered);
        QvSize w;
        const QImage s0 = strip(w, 0);
        const QImage s1 = strip(w, 1);
        const int width = s0.width();
        // Sampled near the bottom edge, in a row where both the segment colours and the inch ticks
        // are drawn.
        const int y = s0.height() - 2;
        // Turns a distance along the strip into a pixel column: with a width of 600, 0.875 inches
        // is column 43. The width comes from the grabbed image, not the widget, so it also holds
        // where the two differ in scale. It is taken from strip 0 and used for the others, which
        // must be equally wide.
        const auto at = [&](const QImage &img, double inchesIntoStrip) {
            return img.pixelColor(static_cast<int>(inchesIntoStrip / 12.0 * width), y);
        };
        QCOMPARE(at(s0, 0.875), Blue); // Harm
        QCOMPARE(at(s0, 2.6), Yellow); // Prosperity
        QCOMPARE(at(s0, 4.4), Grey); // Distress
        QCOMPARE(at(s0, 6.1), Red); // Reason
        QCOMPARE(at(s0, 7.9), Yellow); // Career
        QCOMPARE(at(s0, 9.6), Cyan); // Parting
        QCOMPARE(at(s0, 11.4), Green); // Growth, running over into the next strip
        QCOMPARE(at(s1, 0.1), Green); // 12.1: still Growth
        QCOMPARE(at(s1, 1.1), Cyan); // 13.1: Separation
        QCOMPARE(at(s1, 2.9), Yellow); // 14.9: Wealth
        QCOMPARE(at(s1, 4.6), Red); // 16.6: Children
        QCOMPARE(at(s1, 6.4), Blue); // 18.4: Harm again
        // A tick at every inch, the last at the right edge.
        for (int u = 1; u <= 12; ++u) {
            // Ticks are rounded to the nearest column. The last would fall on column width, one
            // past the end, so it is held to width - 1.
            const int x = std::min(qRound(u * width / 12.0), width - 1);
            QCOMPARE(s0.pixelColor(x, y), Black);
        }
        // Half an inch carries no tick in this row, which shows that the black columns above are
        // ticks and not a black line along the strip.
        QVERIFY(s0.pixelColor(static_cast<int>(0.5 * width / 12.0), y) != Black);
        // Outdoors the same strip starts with Wealth and Disease.
        option(w, 3);
        // Grabbed again because s0 still holds the indoor drawing.
        const QImage out = strip(w, 0);
        QCOMPARE(out.pixelColor(static_cast<int>(1.3 / 12.0 * width), y), Yellow);
        QCOMPARE(out.pixelColor(static_cast<int>(3.2 / 12.0 * width), y), Grey);
        QCOMPARE(out.pixelColor(static_cast<int>(5.3 / 12.0 * width), y), Cyan);
    }

    // Centimetres: strip s covers 10 s to 10 s + 10 cm; a segment is 4.445 cm.
    void drawnStripCentimetres()
    {
        QvWindowTestEnv env(QvWindowTestEnv::Opening::Registered);
        QvSize w;
        option(w, 1);
        const QImage s0 = strip(w, 0);
        const QImage s4 = strip(w, 4);
        const int width = s0.width();
        const int y = s0.height() - 2;
        const auto at
            = [&](const QImage &img, double cm) { return img.pixelColor(static_cast<int>(cm / 10.0 * width), y); };
        QCOMPARE(at(s0, 2.3), Blue);
        QCOMPARE(at(s0, 6.5), Yellow);
        QCOMPARE(at(s0, 9.5), Grey);
        // 40 to 50 cm: 40.005 to 44.45 is Children, then Harm.
        QCOMPARE(at(s4, 2.3), Red);
        QCOMPARE(at(s4, 4.8), Blue);
        for (int u = 1; u <= 10; ++u) {
            const int x = std::min(qRound(u * width / 10.0), width - 1);
            QCOMPARE(s0.pixelColor(x, y), Black);
        }
    }

    void pointerReadOut()
    {
        QvWindowTestEnv env(QvWindowTestEnv::Opening::Registered);
        QvSize w;
        const int width = qvControl(w, "Picture1(0)")->width();
        // The middle of strip 2 is 24 + 6 = 30 inches, segment 7. The read-out numbers segments
        // from 1, so it shows 8.
        w.pointerAt(2, width / 2);
        QCOMPARE(text(w, "Label6"), QStringLiteral("30.0 ins."));
        QCOMPARE(text(w, "Label8"), QStringLiteral("8 : Separation"));
        QCOMPARE(back(w, "Label8"), Cyan);
        QCOMPARE(text(w, "Label5"), QStringLiteral("Indicates Losing Contact with a Person or a Place"));
        w.pointerAt(0, 0);
        QCOMPARE(text(w, "Label6"), QStringLiteral("0.0 ins."));
        QCOMPARE(text(w, "Label8"), QStringLiteral("1 : Harm"));
        // Dragged left of the ruler's start: a length but no segment.
        w.pointerAt(0, -10);
        QCOMPARE(text(w, "Label8"), QString());
        QCOMPARE(text(w, "Label5"), QString());
        option(w, 1);
        // Strip 3 covers 30 to 40 cm, so its middle is 35.0: segment 7 indoors, as 35 / 4.445 is
        // 7.9, and segment 6 outdoors, as 35 / 5.3975 is 6.5. The read-out adds one to each.
        w.pointerAt(3, width / 2);
        QCOMPARE(text(w, "Label6"), QStringLiteral("35.0 cms."));
        QCOMPARE(text(w, "Label8"), QStringLiteral("8 : Separation"));
        option(w, 3);
        // The pointer is placed again after the option, so this checks the new ruler's answer and
        // not whether an old read-out refreshes by itself.
        w.pointerAt(3, width / 2);
        QCOMPARE(text(w, "Label8"), QStringLiteral("7 : Harm"));
        QCOMPARE(text(w, "Label5"), QStringLiteral("Indicates Damage to an Object or Possibility of an Accident"));
    }

    // Sends a mouse move to the strip itself instead of calling pointerAt(), which tests the link
    // between the two. The strip's tab must be in front and the window shown first. No button is
    // held, so plain movement has to be enough.
    void pointerMovesOverAStrip()
    {
        QvWindowTestEnv env(QvWindowTestEnv::Opening::Registered);
        QvSize w;
        qvControl<QTabWidget>(w, "SSTab1")->setCurrentIndex(1);
        w.show();
        QWidget *s = qvControl(w, "Picture1(2)");
        QTest::mouseMove(s, QPoint(s->width() / 2, s->height() / 2));
        QCOMPARE(text(w, "Label6"), QStringLiteral("30.0 ins."));
    }

    // Checks nothing itself; it fills both tabs with typical content for saveShot(). The three
    // lengths fall in segments 7, 4 and 9, so the measurements picture shows three different
    // categories.
    void screenshots()
    {
        QvWindowTestEnv env(QvWindowTestEnv::Opening::Registered);
        Instruct = 1;
        QvSize w;
        box(w, 0)->setText("30");
        box(w, 1)->setText("42.5");
        box(w, 2)->setText("17");
        qvControl<QAbstractButton>(w, "SSCommand9")->click();
        saveShot(w, "size-measurements");
        qvControl<QTabWidget>(w, "SSTab1")->setCurrentIndex(1);
        w.pointerAt(2, qvControl(w, "Picture1(0)")->width() / 2);
        saveShot(w, "size-ruler");
    }
};

QV_TEST_MAIN(TestQvSize)
#include "tst_qvsize.moc"
