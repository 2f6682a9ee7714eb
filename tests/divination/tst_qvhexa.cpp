// The hexagram explorer page: its list, the first hexagram at opening, a
// chosen one with its trigrams and tooltips, the heading and a missing picture.
#include <QtTest>
#include <QLabel>

#include "QvControls.h"
#include "QvGlobal.h"
#include "QvHexa.h"
#include "QvMainAccess.h"
#include "QvPictures.h"
#include "QvPlatform.h"
#include "QvTables.h"
#include "QvTestSupport.h"
#include "QvWindowTest.h"

using namespace QvGlobal;

namespace {
// Takes the full control name; a member of a control array carries its index in brackets, as in
// "Label4(0)".
QString text(QWidget *w, const QString &name)
{
    return qvControl<QLabel>(w, name)->text();
}
} // namespace

// Each test builds its own QvWindowTestEnv first, then sets the globals the window reads, and only
// then constructs QvHexa, because the checks look at what the constructor has already filled in.
class TestQvHexa : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // The expected texts are partly built from HexagramNames, TrigramImages and the other
        // tables, so these must be filled before any test compares against them.
        FillAllTables();
        QvMain::setStoreDrawer(&QvPictures::store);
        QvMessage::setTestMode(true);
    }

    void opensOnTheFirstHexagram()
    {
        QvWindowTestEnv env(QvWindowTestEnv::Opening::Registered);
        // Set before the window is built, since Label1 is expected to show it straight after
        // construction.
        TopicTitle = QStringLiteral("Hexagrams : Divination through I Ching");
        QvHexa w;
        QCOMPARE(w.windowTitle(), QStringLiteral("Feng Shui Topics"));
        QCOMPARE(text(&w, "Label1"), QStringLiteral("Hexagrams : Divination through I Ching"));
        auto *list = qvControl<QvComboBox>(&w, "Combo1");
        QCOMPARE(list->count(), 64);
        QCOMPARE(list->currentIndex(), 0);
        // List positions count from 0 and the shown numbers from 1. A single digit gets two
        // leading spaces, while item 63 starts with "64" and gets none.
        QCOMPARE(list->itemText(0), QStringLiteral("  1 : Ch'ien  -  'The Creative'"));
        QCOMPARE(list->itemText(63),
            QStringLiteral("64 : ") + HexagramNames(63) + QStringLiteral("  -  '") + HexagramTitles(63)
                + QStringLiteral("'"));
        // Hexagram 1 is trigram 3, Ch'ien, above itself, so the upper and lower labels must carry
        // the same text.
        const QString chien = QStringLiteral("Ch'ien - ") + TrigramImages(3);
        QCOMPARE(text(&w, "Label4(0)"), chien);
        QCOMPARE(text(&w, "Label4(1)"), chien);
        QCOMPARE(text(&w, "Label9"), QStringLiteral("Ch'ien"));
        QCOMPARE(text(&w, "Label7"), QStringLiteral("The Creative"));
        QCOMPARE(qvControl(&w, "Image1")->toolTip(),
            QStringLiteral("Ch'ien : Energy, Creativity, Action, Persistence, Masculinity"));
        QVERIFY(!qvControl<QLabel>(&w, "Image1")->pixmap().isNull());
        QVERIFY(list->isEnabled());
    }

    void choosingAnItem_data()
    {
        QTest::addColumn<int>("item");
        QTest::addColumn<int>("upper");
        QTest::addColumn<int>("lower");
        QTest::addColumn<QString>("upperName");
        QTest::addColumn<QString>("lowerName");
        QTest::addColumn<QString>("title");
        // The item is the hexagram number less one, so 10 stands for hexagram 11. Upper and lower
        // are trigram table indexes: here 1 is K'un and 3 is Ch'ien.
        QTest::newRow("11 T'ai") << 10 << 1 << 3 << "K'un"
                                 << "Ch'ien"
                                 << "Peace";
        QTest::newRow("40 Hsieh") << 39 << 6 << 4 << "Chen"
                                  << "K'an"
                                  << "Deliverance";
        QTest::newRow("30 Li") << 29 << 0 << 0 << "Li"
                               << "Li"
                               << "Shining Brightly";
    }
    void choosingAnItem()
    {
        QFETCH(int, item);
        QFETCH(int, upper);
        QFETCH(int, lower);
        QFETCH(QString, upperName);
        QFETCH(QString, lowerName);
        QFETCH(QString, title);
        QvWindowTestEnv env(QvWindowTestEnv::Opening::Registered);
        QvHexa w;
        // No row uses item 0, which the window selects on opening, so the checks can pass only if
        // the choice refreshed the labels and tooltips.
        qvControl<QvComboBox>(&w, "Combo1")->setListIndex(item);
        QCOMPARE(text(&w, "Label4(0)"), upperName + QStringLiteral(" - ") + TrigramImages(upper));
        QCOMPARE(text(&w, "Label4(1)"), lowerName + QStringLiteral(" - ") + TrigramImages(lower));
        QCOMPARE(qvControl(&w, "Image2(0)")->toolTip(),
            upperName + QStringLiteral(" [") + TrigramImages(upper) + QStringLiteral("] : ")
                + TrigramDescriptions(upper));
        QCOMPARE(qvControl(&w, "Image2(1)")->toolTip(),
            lowerName + QStringLiteral(" [") + TrigramImages(lower) + QStringLiteral("] : ")
                + TrigramDescriptions(lower));
        QCOMPARE(text(&w, "Label7"), title);
        QCOMPARE(text(&w, "Label9"), HexagramNames(item));
    }

    void missingPictureLeavesItEmpty()
    {
        QvWindowTestEnv env(QvWindowTestEnv::Opening::Registered);
        // The path must be in place before the window is built, because the first hexagram's
        // picture is wanted during construction.
        HexArchivePath = env.file(QStringLiteral("nowhere.dat"));
        QvHexa w;
        QVERIFY(qvControl<QLabel>(&w, "Image1")->pixmap().isNull());
        QCOMPARE(text(&w, "Label9"), QStringLiteral("Ch'ien"));
        // The missing archive costs only the picture: the name is still shown and no message is
        // raised.
        QVERIFY(QvMessage::recorded().isEmpty());
        // The path is a global that outlives this window, so it is emptied again at the end.
        HexArchivePath.clear();
    }
};

QV_TEST_MAIN(TestQvHexa)
#include "tst_qvhexa.moc"
