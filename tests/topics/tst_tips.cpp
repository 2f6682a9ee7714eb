// The tip of the day and the hints list, under fixed random draws: random
// tips that never repeat the one shown, the search through keywords and texts
// with its wrap-around, "Not Found", the state kept while the dialog is
// hidden, the main window's tip line, the proverb and the painting fitted
// into its area.
//
// Tips by hand from the tip table: "aquarium" is in rows 33, 62 ("Aquariums")
// and 115 only; "tortoise" only in row 153; "Store Room" in rows 102 to 106.
//
// The painting area is 6195 - 120 - 4080 = 1995 twips wide and
// 4845 - 120 - 540 = 4185 twips high, its top left corner at (4080, 540).
#include <QtTest>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <memory>

#include "Quorvale.h"
#include "QvPictures.h"
#include "QvArchive.h"
#include "QvControls.h"
#include "QvGlobal.h"
#include "QvMainAccess.h"
#include "QvPaintingArt.h"
#include "QvPlatform.h"
#include "QvRegisterWindows.h"
#include "QvSubj.h"
#include "QvTables.h"
#include "QvTestSupport.h"
#include "QvTipOfDay.h"
#include "QvWindowTest.h"

using namespace QvGlobal;

namespace {
QString text(const QWidget *w, const char *name)
{
    return qvControl<QLabel>(w, QString::fromLatin1(name))->text();
}
QString fixture(const QString &name)
{
    // By the tests' own folder, not __FILE__: a compiler cache may make that relative.
    return QStringLiteral(QV_TEST_DATA_DIR "/../topics/data/") + name;
}
void search(QvTips &w, const QString &t)
{
    qvControl<QLineEdit>(&w, QStringLiteral("Text1"))->setText(t);
    qvControl<QPushButton>(&w, QStringLiteral("Command2"))->click();
}
void next(QvTips &w)
{
    qvControl<QPushButton>(&w, QStringLiteral("Command1"))->click();
}
} // namespace

class TestTips : public QObject {
    Q_OBJECT
    std::unique_ptr<QvWindowTestEnv> m_env;

private slots:
    void initTestCase() { RegisterAllWindows(); }
    void init()
    {
        m_env = std::make_unique<QvWindowTestEnv>(QvWindowTestEnv::Opening::Registered);
        // The program's folder has no painting archive unless a test puts one there.
        QvSystem::setProgramDir(m_env->dir());
        QvTips::resetRun();
    }
    void cleanup()
    {
        QvTips::resetRun();
        m_env.reset();
    }

    // The first random tip is never row 0 (the row "shown" before any), and
    // "Next >>" never shows the tip shown just before.
    void randomTipNeverTheOneShown()
    {
        QvSystem::queueDraws({ 0.0, 0.5, 0.0, 0.5, 0.0, 0.999 });
        QvTips w;
        QCOMPARE(QvTips::tipShown(), 91);
        QCOMPARE(text(&w, "Label1"), TipTexts(91));
        QCOMPARE(text(&w, "Label2"), TipTitles(91));
        QCOMPARE(text(&w, "Label14"), Proverbs(0));
        next(w);
        QCOMPARE(QvTips::tipShown(), 0);
        QCOMPARE(text(&w, "Label2"), QStringLiteral("Dining Room, Food, Mirrors"));
        QCOMPARE(text(&w, "Label14"), Proverbs(90));
        QCOMPARE(QvMessage::beepCount(), 0);
    }

    void searchSteps_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QList<int>>("rows"); // Find, then Next >> again and again
        QTest::newRow("keywords and text, any case, wrapping") << "aquarium" << QList<int> { 33, 62, 115, 33, 62 };
        QTest::newRow("blanks trimmed") << "  AQUARIUM " << QList<int> { 33, 62, 115, 33 };
        QTest::newRow("one match every time") << "Tortoise" << QList<int> { 153, 153, 153 };
        QTest::newRow("words in the keywords") << "store room" << QList<int> { 102, 103, 104, 105, 106, 102 };
    }
    void searchSteps()
    {
        QFETCH(QString, typed);
        QFETCH(QList<int>, rows);
        QvTips w;
        search(w, typed);
        QCOMPARE(QvTips::tipShown(), rows.first());
        QCOMPARE(TipSearchText, typed.trimmed());
        for (int k = 1; k < rows.size(); ++k) {
            next(w);
            QCOMPARE(QvTips::tipShown(), rows.at(k));
            QCOMPARE(text(&w, "Label1"), TipTexts(rows.at(k)));
        }
        // The search text is selected, ready to be typed over.
        QCOMPARE(qvControl<QLineEdit>(&w, QStringLiteral("Text1"))->selectedText(),
            qvControl<QLineEdit>(&w, QStringLiteral("Text1"))->text());
        QCOMPARE(QvMessage::beepCount(), 0);
    }

    // Find with the same text moves on; a new text starts again at the first tip;
    // Find with an empty box does nothing, while Next >> goes on with the search.
    void findAndNext()
    {
        QvTips w;
        search(w, QStringLiteral("aquarium"));
        search(w, QStringLiteral("aquarium"));
        QCOMPARE(QvTips::tipShown(), 62);
        search(w, QStringLiteral("tortoise"));
        QCOMPARE(QvTips::tipShown(), 153);
        search(w, QStringLiteral("aquarium"));
        QCOMPARE(QvTips::tipShown(), 33);
        search(w, QStringLiteral("   "));
        QCOMPARE(QvTips::tipShown(), 33);
        next(w);
        QCOMPARE(QvTips::tipShown(), 62);
        QCOMPARE(TipSearchText, QStringLiteral("aquarium"));
    }

    // Enter in the search box runs "Next >>", which starts a new text at row 0 as "Find" does.
    void enterStartsNewSearch()
    {
        QvTips w;
        w.show();
        QLineEdit *box = qvControl<QLineEdit>(&w, QStringLiteral("Text1"));
        box->setFocus();
        box->setText(QStringLiteral("aquarium"));
        QTest::keyClick(box, Qt::Key_Return);
        QCOMPARE(QvTips::tipShown(), 33);
        QVERIFY(w.isVisible());
    }

    // Nothing found: a beep, "Not Found", an empty tip and an empty tip line in the
    // main window, the text selected; emptying the box and "Next >>" then shows row 0.
    void notFound()
    {
        Quorvale main;
        auto *line = qvControl<QLabel>(&main, QStringLiteral("SSPanel12"));
        QvSystem::queueDraws({ 0.5 });
        QvTips w(&main);
        QCOMPARE(line->text(), TipTexts(91));
        QCOMPARE(line->toolTip(), QStringLiteral("Feng Shui Tip for ") + TipTitles(91));
        search(w, QStringLiteral("xyzzy"));
        QCOMPARE(QvMessage::beepCount(), 1);
        QCOMPARE(text(&w, "Label2"), QStringLiteral("Not Found"));
        QCOMPARE(text(&w, "Label1"), QString());
        QCOMPARE(QvTips::tipShown(), -1);
        QCOMPARE(line->text(), QString());
        QCOMPARE(line->toolTip(), QString());
        QLineEdit *box = qvControl<QLineEdit>(&w, QStringLiteral("Text1"));
        QCOMPARE(box->selectedText(), QStringLiteral("xyzzy"));
        box->clear();
        next(w);
        QCOMPARE(QvTips::tipShown(), 0);
        QCOMPARE(QvMessage::beepCount(), 1);
        QCOMPARE(line->text(), TipTexts(0));
        QCOMPARE(line->toolTip(), QStringLiteral("Feng Shui Tip for Dining Room, Food, Mirrors"));
    }

    // Opened from the main window, Close only hides the dialog: the next opening
    // shows the same tip, proverb, search and painting. The small picture of the
    // strip unloads it; the next opening restarts the search in force at row 0.
    void keptWhileHidden()
    {
        QFile::copy(QDir(QStringLiteral(QV_TEST_DATA_DIR)).filePath(QStringLiteral("painting.dat")),
            m_env->file(QStringLiteral("painting.dat")));
        Quorvale main;
        QPointer<QvTips> first;
        QString tip, proverb, painting;
        auto act = [&](std::function<void(QvTips *)> f) {
            QTimer::singleShot(0, [&, f] {
                auto *w = QvTips::kept(&main);
                QVERIFY(w->isVisible());
                f(w);
            });
            QvWindows::showModal(QStringLiteral("QvTips"), &main);
        };
        act([&](QvTips *w) {
            first = w;
            search(*w, QStringLiteral("aquarium"));
            next(*w);
            tip = text(w, "Label1");
            proverb = text(w, "Label14");
            painting = qvControl<QLabel>(w, QStringLiteral("Image4"))->toolTip();
            qvControl<QPushButton>(w, QStringLiteral("Command3"))->click();
        });
        QVERIFY(first);
        QVERIFY(!first->isVisible());
        QCOMPARE(tip, TipTexts(62));
        QVERIFY(!painting.isEmpty());
        act([&](QvTips *w) {
            QCOMPARE(w, first.data());
            QCOMPARE(text(w, "Label1"), tip);
            QCOMPARE(text(w, "Label14"), proverb);
            QCOMPARE(qvControl<QLabel>(w, QStringLiteral("Image4"))->toolTip(), painting);
            QCOMPARE(qvControl<QLineEdit>(w, QStringLiteral("Text1"))->text(), QStringLiteral("aquarium"));
            QTest::mouseClick(qvControl<QLabel>(w, QStringLiteral("Image1")), Qt::LeftButton);
        });
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!first);
        QCOMPARE(QvTips::tipShown(), 62);
        act([&](QvTips *w) {
            QCOMPARE(QvTips::tipShown(), 33);
            QCOMPARE(text(w, "Label1"), TipTexts(33));
            w->reject();
        });
    }

    // A click on the proverb shows another, drawn anew each time.
    void proverb()
    {
        QvTips w;
        QvSystem::queueDraws({ 0.999 });
        QTest::mouseClick(qvControl<QLabel>(&w, QStringLiteral("Label14")), Qt::LeftButton);
        QCOMPARE(text(&w, "Label14"), Proverbs(90));
        QCOMPARE(
            qvControl<QLabel>(&w, QStringLiteral("Label14"))->toolTip(), QStringLiteral("Ancient Chinese Proverb"));
    }

    void paintingFitted_data()
    {
        QTest::addColumn<QString>("archive");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QRect>("pixels");
        // 160 x 120 px = 2400 x 1800 twips, too wide: 1995 x 1496, left 4080,
        // top (4185 - 1496) / 2 + 540 = 1884 twips; in pixels (272, 126, 133, 100).
        QTest::newRow("wider than the area") << QDir(QStringLiteral(QV_TEST_DATA_DIR)).filePath("painting.dat")
                                             << "Bamboo by the River" << QRect(272, 126, 133, 100);
        // 600 x 200 px = 9000 x 3000 twips: 1995 x 665, top (4185 - 665) / 2 + 540 = 2300.
        QTest::newRow("wide") << fixture(QStringLiteral("painting_wide.dat")) << "Ten Thousand Li of Rivers"
                              << QRect(272, 153, 133, 44);
        // 100 x 500 px = 1500 x 7500 twips, too high: 837 x 4185,
        // left (1995 - 837) / 2 + 4080 = 4659, top 540; in pixels (311, 36, 56, 279).
        QTest::newRow("tall") << fixture(QStringLiteral("painting_tall.dat")) << "Waterfall on Lu Shan"
                              << QRect(311, 36, 56, 279);
    }
    void paintingFitted()
    {
        QFETCH(QString, archive);
        QFETCH(QString, description);
        QFETCH(QRect, pixels);
        QVERIFY(QFile::copy(archive, m_env->file(QStringLiteral("painting.dat"))));
        // Tip, proverb, then member Int(0.5 * n) + 1.
        QvSystem::queueDraws({ 0.5, 0.0, 0.5 });
        QvTips w;
        QLabel *picture = qvControl<QLabel>(&w, QStringLiteral("Image4"));
        QCOMPARE(picture->toolTip(), QStringLiteral("'") + description + QStringLiteral("'"));
        QVERIFY(!picture->isHidden());
        QCOMPARE(picture->geometry(), pixels);
        QVERIFY(!picture->pixmap().isNull());
        // Nothing of the archive is left beside the program.
        QVERIFY(!QFileInfo::exists(m_env->file(QStringLiteral("painting.tmp"))));
    }

    void fitPainting_data()
    {
        QTest::addColumn<QSize>("natural");
        QTest::addColumn<QSize>("fitted");
        QTest::newRow("fits: kept") << QSize(1500, 3000) << QSize(1500, 3000);
        QTest::newRow("too high only") << QSize(1500, 8370) << QSize(750, 4185);
        // 6000 x 8370 -> 3000 x 4185 by height, still too wide -> 1995 x 2783.
        QTest::newRow("too high, then too wide") << QSize(6000, 8370) << QSize(1995, 2783);
        QTest::newRow("empty picture") << QSize(0, 0) << QSize(0, 0);
    }
    void fitPainting()
    {
        QFETCH(QSize, natural);
        QFETCH(QSize, fitted);
        QCOMPARE(QvPictures::fitPainting(natural, 1995, 4185), fitted);
    }

    // Without a painting of the archive the area shows the designed painting,
    // 496 x 960 pixels at double density: 248 x 480 = 3720 x 7200 twips, to the
    // height 2162 x 4185, then to the width 1995 x 3861; left 4080, top
    // (4185 - 3861) / 2 + 540 = 702 twips; in pixels (272, 47, 133, 257). It has
    // no description, and a double-click leaves it as it is.
    void designedPainting_data()
    {
        QTest::addColumn<QString>("archive"); // "" none, "empty", "damaged", or a fixture of tests/data
        QTest::newRow("missing") << "";
        QTest::newRow("empty") << "empty";
        QTest::newRow("damaged") << "damaged";
        QTest::newRow("member no picture") << "painting_words.dat";
    }
    void designedPainting()
    {
        QFETCH(QString, archive);
        const QString target = m_env->file(QStringLiteral("painting.dat"));
        if (archive == QLatin1String("empty") || archive == QLatin1String("damaged")) {
            QFile f(target);
            QVERIFY(f.open(QIODevice::WriteOnly));
            if (archive == QLatin1String("damaged"))
                f.write("PK\x03\x04 not a zip at all");
        } else if (!archive.isEmpty()) {
            QVERIFY(QFile::copy(QDir(QStringLiteral(QV_TEST_DATA_DIR)).filePath(archive), target));
        }
        QvTips w;
        QLabel *picture = qvControl<QLabel>(&w, QStringLiteral("Image4"));
        const QImage designed = QvPaintingArt::designed().toImage();
        QVERIFY(!designed.isNull());
        QCOMPARE(picture->pixmap().toImage(), designed);
        QVERIFY(!picture->isHidden());
        QCOMPARE(picture->geometry(), QRect(272, 47, 133, 257));
        QCOMPARE(picture->toolTip(), QString());
        qvSaveScreenshot(&w, QStringLiteral("tips-designed"));
        QTest::mouseDClick(picture, Qt::LeftButton);
        QCOMPARE(picture->pixmap().toImage(), designed);
        QCOMPARE(picture->toolTip(), QString());
        QVERIFY(QvMessage::recorded().isEmpty());
        QCOMPARE(QvMessage::beepCount(), 0);
    }

    // The archive the build puts beside the program: the area shows one of its
    // paintings, fitted to touch the area's edge and centred, with its description.
    void shippedPainting_data()
    {
        QTest::addColumn<double>("draw");
        QTest::newRow("first member") << 0.0;
        QTest::newRow("middle member") << 0.5;
        QTest::newRow("last member") << 0.999;
    }
    void shippedPainting()
    {
        QFETCH(double, draw);
        const QString shipped = QStringLiteral(QV_BIN_DIR "/painting.dat");
        QVERIFY2(QFileInfo(shipped).isFile(), "the build put no painting.dat beside the program");
        QVERIFY(QFile::copy(shipped, m_env->file(QStringLiteral("painting.dat"))));
        QStringList descriptions;
        for (int m = 1; m <= QuorvaleFileCount(shipped); ++m) {
            QString buffer;
            descriptions.append(
                QStringLiteral("'") + buffer.left(QuorvaleGetFileDesc(shipped, m, buffer)) + QStringLiteral("'"));
        }
        // Tip, proverb, then the member.
        QvSystem::queueDraws({ 0.5, 0.0, draw });
        QvTips w;
        QLabel *picture = qvControl<QLabel>(&w, QStringLiteral("Image4"));
        QCOMPARE(picture->toolTip(), descriptions.at(int(draw * descriptions.size())));
        QVERIFY(!picture->isHidden());
        QVERIFY(!picture->pixmap().isNull());
        // The area in pixels: (4080, 540, 1995, 4185) twips.
        const QRect area(272, 36, 133, 279);
        const QString fault = qvFitFault(picture->geometry(), area);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        qvSaveScreenshot(&w, QStringLiteral("tips"));
    }

    void hints_data()
    {
        QTest::addColumn<QString>("subject");
        QTest::addColumn<QList<int>>("rows");
        QTest::newRow("Store Room") << "Store Room" << QList<int> { 102, 103, 104, 105, 106 };
        QTest::newRow("any case, in texts too") << "AQUARIUM" << QList<int> { 33, 62, 115 };
        QTest::newRow("nowhere") << "Ballroom" << QList<int> {};
    }
    void hints()
    {
        QFETCH(QString, subject);
        QFETCH(QList<int>, rows);
        HintSubject = subject;
        QvSubj w;
        QCOMPARE(w.windowTitle(), QStringLiteral("Feng Shui Hints for ") + subject);
        auto *list = qvControl<QvListBox>(&w, QStringLiteral("List1"));
        QCOMPARE(list->count(), rows.size());
        for (int k = 0; k < rows.size(); ++k)
            QCOMPARE(list->item(k)->text(), TipTexts(rows.at(k)));
    }

    void hintsForEmptySubjectListAll()
    {
        HintSubject.clear();
        QvSubj w;
        QCOMPARE(qvControl<QvListBox>(&w, QStringLiteral("List1"))->count(), 183);
        QCOMPARE(w.windowTitle(), QStringLiteral("Feng Shui Hints for "));
    }

    void renders()
    {
        QVERIFY(QFile::copy(QDir(QStringLiteral(QV_TEST_DATA_DIR)).filePath(QStringLiteral("painting.dat")),
            m_env->file(QStringLiteral("painting.dat"))));
        QvTips tips;
        HintSubject = QStringLiteral("Store Room");
        QvSubj hints;
        const QString dir = qEnvironmentVariable("QV_SCREENSHOTS");
        for (QWidget *w : { static_cast<QWidget *>(&tips), static_cast<QWidget *>(&hints) }) {
            w->show();
            const QPixmap shot = w->grab();
            QCOMPARE(shot.size(), w->size());
            if (!dir.isEmpty())
                shot.save(dir + QLatin1Char('/') + w->objectName() + QStringLiteral(".png"));
        }
    }
};

QTEST_MAIN(TestTips)
#include "tst_tips.moc"
