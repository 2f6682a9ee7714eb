// The details viewer: rows per kind, stepping and its wrap, the star panel,
// the big picture from the character archive and the topic pages.
#include <QtTest>
#include <QFile>
#include <QLabel>
#include <QPushButton>

#include "QvArchive.h"
#include "QvControls.h"
#include "QvDetail.h"
#include "QvGlobal.h"
#include "QvHelpers.h"
#include "QvMainAccess.h"
#include "QvPictures.h"
#include "QvPlatform.h"
#include "QvTables.h"
#include "QvTestSupport.h"
#include "QvWindowTest.h"

using namespace QvGlobal;

namespace {
QLabel *label(QWidget *w, const QString &name)
{
    return qvControl<QLabel>(w, name);
}
QLabel *legend(QWidget *w, int row)
{
    return label(w, qvArrayName(QStringLiteral("Label1"), row));
}
QLabel *value(QWidget *w, int row)
{
    return label(w, qvArrayName(QStringLiteral("Label2"), row));
}
// Rows are counted by isHidden, which follows an explicit hide and so works on a viewer that was
// never shown; isVisible would count none of them.
int shownRows(QWidget *w)
{
    int n = 0;
    for (int r = 0; r < 12; ++r) {
        if (!value(w, r)->isHidden())
            ++n;
    }
    return n;
}
// The picture the archive holds under a member name (null when none).
QImage archivePicture(const QString &member)
{
    // GetFontFile unpacks the member into ScratchFile, and false means there is nothing to load.
    // The picture is taken into memory before the file is removed. The removal matters:
    // bigPictureDigit later checks that the viewer left no scratch file behind, and one left by
    // this helper would spoil that check.
    if (!GetFontFile(member))
        return {};
    const QImage img = QvPictures::loadPicture(ScratchFile()).toImage();
    QFile::remove(ScratchFile());
    return img;
}
QImage shownBigPicture(QWidget *w)
{
    return label(w, QStringLiteral("Image2"))->pixmap().toImage();
}
} // namespace

// Each test sets DetailKind and DetailIndex and then builds a QvDetail, which reads both while it
// is constructed and fills the rows, the small picture or star panel, the big picture and the
// captions. Stepping writes the new position back to DetailIndex, so the tests read it there.
// Kinds 0 to 5 are element, compass point, stem, animal, trigram and star. Indexes count from 0
// except for stars, which run from 1 to 9.
class TestQvDetail : public QObject {
    Q_OBJECT
private slots:

    // The rows column is how many of the twelve lines a kind fills, from 6 for an animal to 12 for
    // a trigram or a star. boldRow is the text of the first bold value, which need not be row 0:
    // for the element Fire it is Huo, while row 0 holds Fire.
    void rowsPerKind_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("row0");
        QTest::addColumn<QString>("boldRow");
        QTest::newRow("element Fire") << 0 << 1 << 11 << "Element Details"
                                      << "Fire"
                                      << "Huo";
        QTest::newRow("compass East") << 1 << 1 << 7 << "Compass Details"
                                      << "East"
                                      << "Wen";
        QTest::newRow("stem Ting") << 2 << 3 << 8 << "Heavenly Stem Details"
                                   << "Artificial Fire"
                                   << "Ting";
        QTest::newRow("animal Dragon") << 3 << 4 << 6 << "Animal Details"
                                       << "Dragon"
                                       << "Ch'en";
        QTest::newRow("trigram Ken") << 4 << 5 << 12 << "Trigram Details"
                                     << "Ken"
                                     << "Ken";
        // The star names end in a space and the viewer shows them as they are, so the expected
        // text keeps the space too.
        QTest::newRow("star 1") << 5 << 1 << 12 << "Nine Star Ki Details"
                                << "White Water Star "
                                << "White Water Star ";
    }
    void rowsPerKind()
    {
        QFETCH(int, kind);
        QFETCH(int, index);
        QFETCH(int, rows);
        QFETCH(QString, caption);
        QFETCH(QString, row0);
        QFETCH(QString, boldRow);
        QvWindowTestEnv env(QvWindowTestEnv::Opening::Registered);
        DetailKind = DetailKindCode(kind);
        DetailIndex = index;
        QvDetail w;
        QCOMPARE(shownRows(&w), rows);
        // Rows fill from the top without gaps: with 7 rows, 0 to 6 show and 7 to 11 are hidden,
        // and a legend is hidden along with its value.
        for (int r = 0; r < 12; ++r) {
            QCOMPARE(value(&w, r)->isHidden(), r >= rows);
            QCOMPARE(legend(&w, r)->isHidden(), r >= rows);
        }
        QCOMPARE(w.windowTitle(), caption);
        QCOMPARE(label(&w, QStringLiteral("Label3"))->text() + QStringLiteral(" Details"), caption);
        QCOMPARE(value(&w, 0)->text(), row0);
        // Exactly one value is bold in every kind but the star's, which has two (name and trigram).
        int bold = 0;
        for (int r = 0; r < rows; ++r) {
            if (value(&w, r)->font().bold()) {
                ++bold;
                // Only the first bold value is compared with boldRow. For a star the second one is
                // the trigram in row 2, which starCentre looks at for star 5.
                if (bold == 1)
                    QCOMPARE(value(&w, r)->text(), boldRow);
            }
        }
        QCOMPARE(bold, kind == 5 ? 2 : 1);
        // The small picture and the number panel: one or the other.
        QCOMPARE(label(&w, QStringLiteral("Image1"))->isHidden(), kind == 5);
        QCOMPARE(label(&w, QStringLiteral("SSPanel1"))->isHidden(), kind != 5);
        if (kind != 5)
            QVERIFY(!label(&w, QStringLiteral("Image1"))->pixmap().isNull());
        QCOMPARE(label(&w, QStringLiteral("Image2"))->toolTip(), label(&w, QStringLiteral("Image1"))->toolTip());
    }

    void elementRows()
    {
        QvWindowTestEnv env(QvWindowTestEnv::Opening::Registered);
        DetailKind = DetailElement;
        // Elements count from 0 in the order Wood, Fire, Earth, Metal, Water, so 2 is Earth. An
        // element fills rows 0 to 10, and row 11 stays hidden.
        DetailIndex = 2; // Earth
        QvDetail w;
        const QStringList legends = { "English", "Chinese", "Archetype", "Season", "Direction", "Colour", "Planet",
            "Weather", "Taste", "Emotion", "Action" };
        const QStringList values = { "Earth", "T'u", "The Diplomat", "Mid Year", "Centre", "Yellow", "Saturn", "Damp",
            "Sweet", "Pensive", "Singing" };
        for (int r = 0; r < 11; ++r) {
            QCOMPARE(legend(&w, r)->text(), legends[r]);
            QCOMPARE(value(&w, r)->text(), values[r]);
        }
        QCOMPARE(label(&w, QStringLiteral("Image1"))->toolTip(),
            QStringLiteral("Earth : Calm, Reliable, Gourmet, Protective, Intelligent, Loyal, Moderate"));
    }

    void compassAndTrigramRows()
    {
        QvWindowTestEnv env(QvWindowTestEnv::Opening::Registered);
        DetailKind = DetailCompassPoint;
        DetailIndex = 3; // West
        {
            QvDetail w;
            const QStringList values = { "West", "The White Tiger", "Wu", "Metal", "Autumn", "Lesser Yin", "Danger" };
            for (int r = 0; r < 7; ++r)
                QCOMPARE(value(&w, r)->text(), values[r]);
            QCOMPARE(label(&w, QStringLiteral("Image1"))->toolTip(), QStringLiteral("West"));
        }
        DetailKind = DetailTrigram;
        DetailIndex = 0; // Li
        QvDetail w;
        QCOMPARE(legend(&w, 4)->text(), QStringLiteral("Direction"));
        QVERIFY(value(&w, 4)->text().startsWith(QLatin1Char('('))); // keeps its number
        QCOMPARE(value(&w, 2)->text(), TrigramImages(0));
        // The expected texts come from the tables themselves: row 11 is entry 3 of the trigram's
        // description list, while the tooltip below holds the whole description after the name.
        QCOMPARE(value(&w, 11)->text(), ListItem(TrigramDescriptions(0), 3));
        QCOMPARE(label(&w, QStringLiteral("Image1"))->toolTip(),
            TrigramNames(0) + QStringLiteral(" : ") + TrigramDescriptions(0));
    }

    // A step adds one to the index and wraps after the kind's last symbol: Water at 4 goes to Wood
    // at 0, Kuei at 9 to Chia at 0, Pig at 11 to Rat at 0. Stars wrap from 9 to 1 because they
    // have no 0. The kind stays the same throughout.
    void stepping_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QString>("row0");
        QTest::newRow("element Water to Wood") << 0 << 4 << 0 << "Wood";
        QTest::newRow("element Wood to Fire") << 0 << 0 << 1 << "Fire";
        QTest::newRow("compass West to North") << 1 << 3 << 0 << "North";
        QTest::newRow("stem Kuei to Chia") << 2 << 9 << 0 << "Growing Wood";
        QTest::newRow("animal Pig to Rat") << 3 << 11 << 0 << "Rat";
        QTest::newRow("trigram Hsun to Li") << 4 << 7 << 0 << "Li";
        QTest::newRow("star 9 to 1") << 5 << 9 << 1 << "White Water Star ";
        QTest::newRow("star 4 to 5") << 5 << 4 << 5 << "Yellow Earth Star ";
    }
    void stepping()
    {
        QFETCH(int, kind);
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QString, row0);
        QvWindowTestEnv env(QvWindowTestEnv::Opening::Registered);
        DetailKind = DetailKindCode(kind);
        DetailIndex = from;
        QvDetail w;
        w.show();
        QLabel *target = label(&w, kind == 5 ? QStringLiteral("SSPanel1") : QStringLiteral("Image1"));
        if (kind == 5) {
            // The panel steps on a single click.
            QTest::mouseClick(target, Qt::LeftButton);
        } else {
            // The small picture needs a double-click; one click does nothing.
            QTest::mouseClick(target, Qt::LeftButton);
            // Checked before the double-click, since a step made by the single click would
            // otherwise be mixed up with the one that follows.
            QCOMPARE(int(DetailIndex), from);
            QTest::mouseDClick(target, Qt::LeftButton);
        }
        QCOMPARE(int(DetailIndex), to);
        QCOMPARE(int(DetailKind), kind);
        QCOMPARE(value(&w, 0)->text(), row0);
        // The target has to be usable after the step, or the user could not go on to the next
        // symbol.
        QVERIFY(target->isEnabled());
        if (kind == 5)
            QCOMPARE(target->text(), QString::number(to));
    }

    void indexAfterClosing()
    {
        QvWindowTestEnv env(QvWindowTestEnv::Opening::Registered);
        DetailKind = DetailElement;
        DetailIndex = 1; // Fire
        QvDetail w;
        w.show();
        // Two double-clicks go from Fire at 1 past Earth to Metal at 3. DetailIndex keeps that
        // value after the window closes, so a caller that reads it finds the last symbol shown,
        // not the one it asked for.
        QTest::mouseDClick(label(&w, QStringLiteral("Image1")), Qt::LeftButton);
        QTest::mouseDClick(label(&w, QStringLiteral("Image1")), Qt::LeftButton);
        QCOMPARE(value(&w, 0)->text(), QStringLiteral("Metal"));
        auto *close = qvControl<QPushButton>(w, QStringLiteral("Command3"));
        QVERIFY(close->isDefault());
        QCOMPARE(close->text(), QStringLiteral("&Close"));
        QTest::mouseClick(close, Qt::LeftButton);
        QVERIFY(!w.isVisible());
        QCOMPARE(int(DetailIndex), 3);
        QCOMPARE(int(DetailKind), 0);
    }

    void escapeCloses()
    {
        QvWindowTestEnv env(QvWindowTestEnv::Opening::Registered);
        DetailKind = DetailStem;
        DetailIndex = 0;
        QvDetail w;
        w.show();
        QTest::keyClick(&w, Qt::Key_Escape);
        QVERIFY(!w.isVisible());
    }

    // The digit picks the member of the character archive, e0 for digit 0. Kinds share pictures:
    // Water, compass North, the Rat and star 1 all use e4, while Fire, Ting and star 9 all use e0.
    void bigPictureDigit_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("digit");
        QTest::newRow("Fire") << 0 << 1 << 0;
        QTest::newRow("Wood") << 0 << 0 << 6;
        QTest::newRow("Water") << 0 << 4 << 4;
        QTest::newRow("compass North") << 1 << 0 << 4;
        QTest::newRow("compass West") << 1 << 3 << 2;
        QTest::newRow("stem Ting") << 2 << 3 << 0;
        QTest::newRow("stem Hsin") << 2 << 7 << 2;
        QTest::newRow("animal Rat") << 3 << 0 << 4;
        QTest::newRow("animal Hare") << 3 << 3 << 6;
        QTest::newRow("animal Dog") << 3 << 10 << 1;
        QTest::newRow("trigram Ken") << 4 << 5 << 5;
        QTest::newRow("star 1") << 5 << 1 << 4;
        QTest::newRow("star 9") << 5 << 9 << 0;
        QTest::newRow("star 7") << 5 << 7 << 2;
    }
    void bigPictureDigit()
    {
        QFETCH(int, kind);
        QFETCH(int, index);
        QFETCH(int, digit);
        QvWindowTestEnv env(QvWindowTestEnv::Opening::Registered);
        const QImage expected = archivePicture(QStringLiteral("e") + QString::number(digit));
        // The null check comes first because two empty images would compare equal, and a member
        // missing from the archive would then pass unnoticed.
        QVERIFY(!expected.isNull());
        DetailKind = DetailKindCode(kind);
        DetailIndex = index;
        QvDetail w;
        const QImage shown = shownBigPicture(&w);
        QCOMPARE(shown.size(), expected.size());
        // QImage finds two images different when their formats differ, and the trip through a
        // pixmap can change the format. So the expected picture is converted to the format of the
        // shown one before the pixels are compared.
        QVERIFY(shown == expected.convertToFormat(shown.format()));
        // The scratch file is gone again.
        QVERIFY(!QFile::exists(ScratchFile()));
    }

    void missingMemberLeavesBigPictureEmpty()
    {
        QvWindowTestEnv env(QvWindowTestEnv::Opening::Registered);
        // The hexagram archive holds no "e" members.
        FontArchivePath = QStringLiteral(QV_BIN_DIR) + QStringLiteral("/qvhex.dat");
        QVERIFY(QFile::exists(FontArchivePath));
        DetailKind = DetailElement;
        DetailIndex = 1;
        {
            QvDetail w;
            // A missing picture is no reason to stop or to bother the user: the rows are still
            // filled and no message box appears.
            QVERIFY(label(&w, QStringLiteral("Image2"))->pixmap().isNull());
            QCOMPARE(value(&w, 0)->text(), QStringLiteral("Fire"));
            QVERIFY(QvMessage::recorded().isEmpty());
        }
        // After a step with the archive restored the picture comes back; with it gone again it clears.
        FontArchivePath.clear();
        QvDetail w;
        QVERIFY(!label(&w, QStringLiteral("Image2"))->pixmap().isNull());
        FontArchivePath = env.file(QStringLiteral("nothing.dat"));
        // The step goes on to Earth although the archive cannot be found, and the big picture is
        // cleared. Without that, Fire's picture would stay beside Earth's text.
        w.stepSymbol();
        QCOMPARE(value(&w, 0)->text(), QStringLiteral("Earth"));
        QVERIFY(label(&w, QStringLiteral("Image2"))->pixmap().isNull());
    }

    void starCentre()
    {
        QvWindowTestEnv env(QvWindowTestEnv::Opening::Registered);
        DetailKind = DetailNineStar;
        DetailIndex = 5;
        QvDetail w;
        QCOMPARE(value(&w, 0)->text(), QStringLiteral("Yellow Earth Star "));
        QCOMPARE(value(&w, 1)->text(), QStringLiteral("Earth"));
        // Star 5 stands in the centre and has no trigram, so row 2 says None, in bold like the
        // trigram names of other stars.
        QCOMPARE(value(&w, 2)->text(), QStringLiteral("None"));
        QVERIFY(value(&w, 2)->font().bold());
        QCOMPARE(value(&w, 3)->text(), QStringLiteral("The Diplomat"));
        QCOMPARE(value(&w, 4)->text(), QStringLiteral("Centre"));
        QCOMPARE(value(&w, 5)->text(), QStringLiteral("The Centre"));
        QCOMPARE(value(&w, 6)->text(), QStringLiteral("Mid Year"));
        QCOMPARE(value(&w, 7)->text(), QStringLiteral("Saturn"));
        QCOMPARE(value(&w, 8)->text(), QStringLiteral("Choice"));
        QCOMPARE(value(&w, 9)->text(), QStringLiteral("Change"));
        QCOMPARE(value(&w, 10)->text(), QStringLiteral("Power"));
        QCOMPARE(value(&w, 11)->text(), QStringLiteral("Opportunity"));
        // Rows 10 and 11 show values beside blank legends. They still count as shown rows, which
        // is why a star fills all 12.
        QCOMPARE(legend(&w, 10)->text(), QString());
        QCOMPARE(legend(&w, 11)->text(), QString());
        QLabel *panel = label(&w, QStringLiteral("SSPanel1"));
        QCOMPARE(panel->text(), QStringLiteral("5"));
        QCOMPARE(panel->toolTip(), QStringLiteral("Centre : 5 - Yellow Earth Star (-)"));
        QCOMPARE(panel->palette().color(QPalette::Window), QColor(255, 255, 0));
        QCOMPARE(panel->palette().color(QPalette::WindowText), QColor(0, 0, 0));
        QCOMPARE(label(&w, QStringLiteral("Image2"))->toolTip(), QString());
    }

    // Black text is expected on all of these backs but the black one of star 2, where it turns
    // white. Star 5, black on yellow, is checked in starCentre.
    void starPanelColours_data()
    {
        QTest::addColumn<int>("star");
        QTest::addColumn<QColor>("back");
        QTest::addColumn<QColor>("text");
        QTest::addColumn<QString>("trigram");
        QTest::addColumn<QString>("direction");
        QTest::newRow("1") << 1 << QColor(255, 255, 255) << QColor(0, 0, 0) << "K'an"
                           << "North";
        QTest::newRow("2") << 2 << QColor(0, 0, 0) << QColor(255, 255, 255) << "K'un"
                           << "South West";
        QTest::newRow("3") << 3 << QColor(0, 255, 0) << QColor(0, 0, 0) << "Chen"
                           << "East";
        QTest::newRow("4") << 4 << QColor(0, 128, 0) << QColor(0, 0, 0) << "Hsun"
                           << "South East";
        QTest::newRow("7") << 7 << QColor(255, 0, 0) << QColor(0, 0, 0) << "Tui"
                           << "West";
        QTest::newRow("9") << 9 << QColor(255, 0, 255) << QColor(0, 0, 0) << "Li"
                           << "South";
    }
    void starPanelColours()
    {
        QFETCH(int, star);
        QFETCH(QColor, back);
        QFETCH(QColor, text);
        QFETCH(QString, trigram);
        QFETCH(QString, direction);
        QvWindowTestEnv env(QvWindowTestEnv::Opening::Registered);
        DetailKind = DetailNineStar;
        DetailIndex = star;
        QvDetail w;
        QLabel *panel = label(&w, QStringLiteral("SSPanel1"));
        QCOMPARE(panel->palette().color(QPalette::Window), back);
        QCOMPARE(panel->palette().color(QPalette::WindowText), text);
        QCOMPARE(value(&w, 2)->text(), trigram);
        QCOMPARE(value(&w, 4)->text(), direction);
    }

    void topicPages_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("title");
        QTest::newRow("element") << 0 << 0 << "QvElem"
                                 << "Elements : Cycles of the Five Chinese Elements";
        QTest::newRow("compass") << 1 << 0 << "QvComp"
                                 << "Directions : The Chinese Compass Points";
        QTest::newRow("stem") << 2 << 0 << "QvStems"
                              << "Heavenly Stems : The 10 Stems and their Meanings";
        QTest::newRow("animal") << 3 << 0 << "QvYears"
                                << "Chinese Years : Animals, Elements and the Chinese New Year";
        QTest::newRow("trigram") << 4 << 0 << "QvTrig"
                                 << "Trigrams : The Pa Kua in the Later Heaven Sequence";
        QTest::newRow("star") << 5 << 1 << "QvKi"
                              << "Nine Star Ki : Feng Shui Astrology";
    }
    void topicPages()
    {
        QFETCH(int, kind);
        QFETCH(int, index);
        QFETCH(QString, page);
        QFETCH(QString, title);
        QvWindowTestEnv env(QvWindowTestEnv::Opening::Registered);
        DetailKind = DetailKindCode(kind);
        DetailIndex = index;
        {
            // A page not built yet: the button is disabled.
            QvDetail w;
            auto *button = qvControl<QvPictureButton>(w, QStringLiteral("SSCommand6"));
            // Compared with isRegistered and not with false, so the check holds whether or not the
            // page has already been registered in this program.
            QCOMPARE(button->isEnabled(), QvWindows::isRegistered(page));
            QCOMPARE(button->toolTip(), QStringLiteral("Feng Shui Information"));
        }
        // The test reads the request from opened() with recording switched on, so it does not need
        // the factory to return a real page.
        QvWindows::registerWindow(page, [](QWidget *) { return nullptr; });
        QvWindows::setRecordOnly(true);
        QvWindows::clearOpened();
        QString seenTitle;
        // The hook runs when the page is asked for and notes TopicTitle at that moment. The title
        // has to be set before the page opens, and looking at TopicTitle after the click could not
        // show that order.
        QvWindows::setOpenHook([&](const QString &) { seenTitle = TopicTitle; });
        QvDetail w;
        w.show();
        auto *button = qvControl<QvPictureButton>(w, QStringLiteral("SSCommand6"));
        QVERIFY(button->isEnabled());
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(QvWindows::opened(), QStringList { page });
        QCOMPARE(seenTitle, title);
        QCOMPARE(TopicTitle, title);
        // The hook and the record-only switch belong to QvWindows and not to this test, so they
        // are put back. The hook also holds a reference to seenTitle, which ends with this
        // function.
        QvWindows::setOpenHook(nullptr);
        QvWindows::setRecordOnly(false);
    }

    // Callers never ask for a symbol outside its kind; if one did, the window reports the
    // subscript error rather than reading past its own lists, and the hourglass goes away.
    void requestOutsideTheKind_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("index");
        // Each index lies just outside its kind: elements end at 4, compass points at 3, stems at
        // 9 and animals at 11. Stars are tried on both sides, as there is no star 0 either.
        QTest::newRow("element 5") << 0 << 5;
        QTest::newRow("compass 4") << 1 << 4;
        QTest::newRow("stem 10") << 2 << 10;
        QTest::newRow("animal 12") << 3 << 12;
        QTest::newRow("star 0") << 5 << 0;
        QTest::newRow("star 10") << 5 << 10;
    }
    void requestOutsideTheKind()
    {
        QFETCH(int, kind);
        QFETCH(int, index);
        QvWindowTestEnv env(QvWindowTestEnv::Opening::Registered);
        DetailKind = DetailKindCode(kind);
        DetailIndex = static_cast<qint16>(index);
        QVERIFY_THROWS_EXCEPTION(QvRuntime::QvError, QvDetail());
        // Because the constructor throws, ~QvDetail never runs for this object. An hourglass set
        // during construction must therefore be taken down on the way out, by a guard or a catch,
        // or it would stay over the whole application.
        QVERIFY(!QApplication::overrideCursor());
    }

    void geometryAndColours()
    {
        QvWindowTestEnv env(QvWindowTestEnv::Opening::Registered);
        DetailKind = DetailElement;
        DetailIndex = 0;
        QvDetail w;
        QCOMPARE(w.size(), QSize(484, 364)); // 7260 x 5460 twips
        QCOMPARE(w.palette().color(QPalette::Window), QColor(255, 224, 192));
        QLabel *heading = label(&w, QStringLiteral("Label3"));
        QCOMPARE(heading->palette().color(QPalette::WindowText), QColor(0, 0, 255));
        const QRect big = label(&w, QStringLiteral("Image2"))->geometry();
        QVERIFY(w.rect().contains(big));
        QVERIFY(big.left() > label(&w, QStringLiteral("Label2(0)"))->geometry().right());
    }

    // One picture of each kind for a look by eye: QV_SCREENSHOT_DIR=/some/dir runs it.
    void screenshots()
    {
        const QString dir = qEnvironmentVariable("QV_SCREENSHOT_DIR");
        // QSKIP marks the test as skipped and not as passed, so a normal run shows that no
        // pictures were made.
        if (dir.isEmpty())
            QSKIP("QV_SCREENSHOT_DIR not set");
        QvWindowTestEnv env(QvWindowTestEnv::Opening::Registered);
        // One index for each kind, in kind order: Fire, compass point 2, the stem Ting, the
        // Dragon, Ken and star 2. The last entry must be at least 1.
        const int index[6] = { 1, 2, 3, 4, 5, 2 };
        for (int kind = 0; kind < 6; ++kind) {
            DetailKind = DetailKindCode(kind);
            DetailIndex = static_cast<qint16>(index[kind]);
            QvDetail w;
            w.show();
            // save() returns false when the folder is not there, as it does not create one, so the
            // variable has to name an existing folder.
            QVERIFY(w.grab().save(QStringLiteral("%1/qvdetail-kind%2.png").arg(dir).arg(kind)));
        }
    }
};

QV_TEST_MAIN(TestQvDetail)
#include "tst_qvdetail.moc"
