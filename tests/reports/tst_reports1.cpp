// The compatibility and the Pa Kua / Ba Gua reports, read from fixture
// windows that hold the controls the reports read, on a recording canvas and
// printed to PDF.
#include <QtTest>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QProcess>

#include "QvCodes.h"
#include "QvControls.h"
#include "QvGlobal.h"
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
// Looks for the items one after another, each search starting where the previous match ended. An
// item listed twice therefore needs two separate occurrences in the text, and text between items
// is ignored. QVERIFY2 returns from this helper alone: the test is marked as failed, but the
// calling test function carries on with its next statement.
void expectInOrder(const QString &text, const QStringList &items)
{
    int at = 0;
    for (const QString &item : items) {
        const int found = text.indexOf(item, at);
        QVERIFY2(found >= 0, qPrintable(QStringLiteral("missing or out of order: ") + item));
        // Stepping past the whole match, not just its first character, keeps a repeated or
        // overlapping item from being satisfied by the same text twice.
        at = found + item.size();
    }
}

} // namespace

// Tests the reports along two routes. The PDF tests fill a plain widget with fixture controls,
// print through the QvPrint dialog and search the text of the resulting file. The geometry tests
// call the QvReports functions directly on a recording canvas and compare coordinates. Qt Test
// calls init and cleanup around every test function, so each one gets its own environment and
// pillar values.
class TestReports1 : public QObject {
    Q_OBJECT
    std::unique_ptr<QvWindowTestEnv> m_env;

    // Valid only between init and cleanup, since m_env is null outside them.
    QString pdfPath() const { return m_env->file(QStringLiteral("report.pdf")); }
    // Drives a report the way a user would: sets the choice, opens the print dialog over the
    // window and clicks its button. The file is read straight after the click, so the printing has
    // to finish inside the click handler. The dialog is unloaded here, before the caller's
    // stack-allocated window is destroyed.
    QString printFrom(QWidget *window, int code)
    {
        PrintChoice = static_cast<qint16>(code);
        QDialog *dialog = QvWindows::load(QStringLiteral("QvPrint"), window);
        dialog->show();
        QTest::mouseClick(qvControl(dialog, "Command2"), Qt::LeftButton);
        QvWindows::unload(QStringLiteral("QvPrint"));
        return pdfText(pdfPath());
    }

private slots:
    void initTestCase()
    {
        RegisterReportWindows();
    }
    void init()
    {
        // Has to come first, because pdfPath on the next line asks this environment for the file
        // name.
        m_env = std::make_unique<QvWindowTestEnv>(QvWindowTestEnv::Opening::Registered);
        QvPrinting::setTestMode(true, pdfPath(), true, QStringList { "Liberation Sans" });
        PrintFont = QStringLiteral("Liberation Sans");
        person();
        // Branches count from zero: 0 is Tzu, the Rat, and 8 is Shen, the Monkey. Stems count the
        // same way, 0 being Chia and 8 Jen. These are the names compatibilityToPdf looks for, so
        // changing the numbers means changing its list.
        PillarBranches(0) = 0;
        PillarBranches(1) = 8;
        PillarStems(0) = 0;
        PillarStems(1) = 8;
        PillarStems(2) = 0;
        PillarStems(3) = 4;
    }
    void cleanup()
    {
        // Test mode is switched off while the environment that supplied its output path still
        // exists.
        QvPrinting::setTestMode(false);
        m_env.reset();
    }

    void reportsAreAnswered()
    {
        for (int code : { ReportHoroscope, ReportCompatibility, ReportPaKua, ReportBaGua })
            QVERIFY(QvWindows::reportAvailable(code));
    }

    void compatibilityToPdf()
    {
        QWidget window;
        fillCompatibility(&window, QStringLiteral("Sam Wu"), QStringLiteral("Mei Helps Sam"));
        const QString text = printFrom(&window, ReportCompatibility);
        QVERIFY(QvMessage::recorded().isEmpty());
        expectInOrder(text,
            { "Compatibility Horoscope", "Horoscopes for Mei Lin", "and Sam Wu", "Born: 15 Jun 1984",
                "Born: 2 Apr 1956", "Lucky Number = 3", "Lucky Number = 8", "Chinese Animal : Physical and Practical",
                "Tzu", "Shen", "Rat", "Monkey", "Mei Helps Sam in Physical Matters",
                "Heavenly Stem : Spiritual and Emotional", "Chia", "Jen",
                "Mei Helps Sam in Spiritual Matters (Love, Hopes, Fears)", "Pa Kua Element : Home and Lifestyle",
                "Mei Helps Sam at Home", "Readings", "Personal Reading for Mei Lin",
                "Positive: Charming, Sociable, Shrewd", "Personal Reading for Sam Wu",
                "Positive: Inventive, Witty, Versatile", "Joint Readings", "Rat and Monkey Share Energy",
                "Keep your Plans Honest", "The Vestamor" });
        // This is the element title that the compass school report prints; the compatibility
        // report must leave it out.
        QVERIFY(!text.contains(QStringLiteral("The Pioneer")));
    }

    // With the same name on both sides, the personal reading must still be printed twice. The
    // doubled last item checks this, as expectInOrder needs a second occurrence after the first.
    void compatibilitySamePersonTwice()
    {
        QWidget window;
        fillCompatibility(&window, QStringLiteral("Mei Lin"), QStringLiteral("Mei Balances Mei"));
        const QString text = printFrom(&window, ReportCompatibility);
        expectInOrder(text,
            { "Horoscopes for Mei Lin", "and Mei Lin", "Mei Balances Mei in Physical Matters",
                "Personal Reading for Mei Lin", "Personal Reading for Mei Lin" });
    }

    void compatibilityPictures()
    {
        QWidget window;
        fillCompatibility(&window, QStringLiteral("Sam Wu"), QStringLiteral("Mei Helps Sam"));
        QvReportCanvas canvas(QRectF(0, 0, 11500, 15000));
        QvReportFrame f(canvas, QvReportStores::standard(), QStringLiteral("Liberation Sans"));
        QvReports::PrintCompatibility(f, QvReportSource(&window));
        QList<QPointF> places;
        // The size test keeps the 960 by 960 pictures and drops any picture drawn at another size.
        for (const QvReportOp &op : canvas.ops())
            if (op.kind == QvReportOp::Picture && op.size == QSizeF(960, 960))
                places << op.at;
        // Also guards the loop below, which reads the list in pairs up to index 5.
        QCOMPARE(places.size(), 6);
        // Either side of the middle of the text area (420 + 10660 / 2 = 5750), a picture width apart.
        for (int i = 0; i < 6; i += 2) {
            // The left picture spans 4310 to 5270 and the right one 6230 to 7190, which leaves 480
            // on each side of the middle. The pairs rely on drawing order: left, then right, row
            // by row.
            QCOMPARE(places[i].x(), 5750.0 - 1440);
            QCOMPARE(places[i + 1].x(), 5750.0 + 480);
            QCOMPARE(places[i].y(), places[i + 1].y());
        }
    }

    void paKuaOctagon()
    {
        QWidget window;
        fillPaKua(&window, QStringLiteral("3"));
        QvReportCanvas canvas(QRectF(0, 0, 11500, 15000));
        QvReportFrame f(canvas, QvReportStores::standard(), QStringLiteral("Liberation Sans"));
        QvReports::PrintPaKua(f, QvReportSource(&window), false);
        // Stays negative if the caption is never drawn, so the check after the loop fails before a
        // meaningless centre is worked out.
        double item7 = -1;
        QList<QLineF> lines;
        for (const QvReportOp &op : canvas.ops()) {
            if (op.kind == QvReportOp::Text && op.text == QStringLiteral("Eastern Life"))
                item7 = op.at.y();
            if (op.kind == QvReportOp::Line)
                lines << QLineF(op.at, op.to);
        }
        QVERIFY(item7 > 0);
        // The caption's y position anchors the figure: the top edge lies 120 below it, and the
        // centre a further outer radius of 4600 down.
        const double cy = item7 + 4600 + 120;
        // x: centre 5750 (420 + 10660 / 2); R 4600, r 2300, H 1905.32, h 952.66. y: offsets from the centre.
        const QList<QLineF> expected {
            { 3844.68, -4600, 7655.32, -4600 },
            { 7655.32, -4600, 10350, -1905.32 },
            { 10350, -1905.32, 10350, 1905.32 },
            { 10350, 1905.32, 7655.32, 4600 },
            { 7655.32, 4600, 3844.68, 4600 },
            { 3844.68, 4600, 1150, 1905.32 },
            { 1150, 1905.32, 1150, -1905.32 },
            { 1150, -1905.32, 3844.68, -4600 },
            { 3844.68, -4600, 4797.34, -2300 },
            { 7655.32, -4600, 6702.66, -2300 },
            { 1150, -1905.32, 3450, -952.66 },
            { 1150, 1905.32, 3450, 952.66 },
            { 3844.68, 4600, 4797.34, 2300 },
            { 7655.32, 4600, 6702.66, 2300 },
            { 10350, 1905.32, 8050, 952.66 },
            { 10350, -1905.32, 8050, -952.66 },
            { 4797.34, -2300, 6702.66, -2300 },
            { 6702.66, -2300, 8050, -952.66 },
            { 8050, -952.66, 8050, 952.66 },
            { 8050, 952.66, 6702.66, 2300 },
            { 6702.66, 2300, 4797.34, 2300 },
            { 4797.34, 2300, 3450, 952.66 },
            { 3450, 952.66, 3450, -952.66 },
            { 3450, -952.66, 4797.34, -2300 },
        };
        QCOMPARE(lines.size(), 24);
        // Lines are matched by index and by direction, so drawing the same figure in another
        // order, or with the ends of a line swapped, fails.
        for (int i = 0; i < 24; ++i) {
            const QLineF &want = expected[i];
            QVERIFY2(qAbs(lines[i].x1() - want.x1()) < 0.01 && qAbs(lines[i].y1() - (cy + want.y1())) < 0.01
                    && qAbs(lines[i].x2() - want.x2()) < 0.01 && qAbs(lines[i].y2() - (cy + want.y2())) < 0.01,
                qPrintable(QStringLiteral("line %1").arg(i + 1)));
        }
    }

    void paKuaToPdf_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QStringList>("items");
        QTest::newRow("compass school") << int(ReportPaKua)
                                        << QStringList { "Compass School Pa Kua", "Pa Kua for Mei Lin", "Age 42",
                                               "Born 15 June 1984", "Lucky Number = 3",
                                               "Pa Kua Element : Yang Wood - 'The Pioneer'", "Pa Kua Trigram : Chen",
                                               "The Arousing", "Eastern Life", "Fu Wei", "Stability", "K'an",
                                               "The Vestamor" };
        QTest::newRow("black hat") << int(ReportBaGua)
                                   << QStringList { "Black Hat School Ba Gua", "Ba Gua for Mei Lin",
                                          "Ba Gua Element : Yang Wood", "Recognition", "and Fame", "Li", "Front Door",
                                          "Career", "Prospects", "The Vestamor" };
    }
    void paKuaToPdf()
    {
        QFETCH(int, code);
        QFETCH(QStringList, items);
        QWidget window;
        fillPaKua(&window, code == ReportPaKua ? QStringLiteral("3") : QString());
        const QString text = printFrom(&window, code);
        QVERIFY(QvMessage::recorded().isEmpty());
        // Unlike the compatibility tests, this accepts the items anywhere in the text, in whatever
        // order they were extracted.
        for (const QString &item : items)
            QVERIFY2(text.contains(item), qPrintable(item));
        // Comparing with the code tests both directions: the compass school report must contain
        // the words, and the black hat report must not.
        QCOMPARE(text.contains(QStringLiteral("Lucky Number")), code == ReportPaKua);
        QCOMPARE(text.contains(QStringLiteral("South")), code == ReportPaKua);
    }

    void missingControlIsAPrintingError()
    {
        QWidget window;
        fillPaKua(&window, QStringLiteral("3"));
        // Deleting a child widget also removes it from its parent, so the window does not delete
        // it again when it goes out of scope.
        delete qvControl<QLabel>(window, QStringLiteral("Label43"));
        printFrom(&window, ReportPaKua);
        const auto boxes = QvMessage::recorded();
        QCOMPARE(boxes.size(), 1);
        QVERIFY(boxes[0].text.startsWith(QStringLiteral("Printing Error\n")));
        // A failed print must leave no file behind, not even a partial one.
        QVERIFY(!QFile::exists(pdfPath()));
    }
};

// The class with Q_OBJECT is defined in this source file, so the moc output has to be included
// after it for the test slots to be found and linked.
QV_TEST_MAIN(TestReports1)
#include "tst_reports1.moc"
