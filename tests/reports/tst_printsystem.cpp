// Printing through a real print system: a cupsd of the test's own with PDF
// queues on Letter and A4 paper. A report printed from the print dialog
// arrives with its title, on the printer's paper, with the text of the PDF
// file route; a queue that refuses, a stopped printer, a daemon gone or hung
// and the print system's library missing are told to the user while the
// window goes on answering, and the drawn report can still be saved as a PDF
// file.
#include <QtTest>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>

#include "QvCodes.h"
#include "QvCups.h"
#include "QvGlobal.h"
#include "QvMainAccess.h"
#include "QvPeople.h"
#include "QvPerson.h"
#include "QvPlatform.h"
#include "QvPrint.h"
#include "QvPdfRead.h"
#include "QvPrinting.h"
#include "QvReportWindows.h"
#include "QvTestCups.h"
#include "QvTestSupport.h"
#include "QvWindowTest.h"

using namespace QvGlobal;
using namespace QvPdfRead;

namespace {
const QString Title = QStringLiteral("Chinese Horoscope - Anna Berg");

// The words of a PDF in reading order, however its lines were broken.
QStringList words(const QString &pdf)
{
    return toolOutput(QStringLiteral("pdftotext"), { pdf, QStringLiteral("-") })
        .split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
}

QSizeF pageSize(const QString &pdf)
{
    const auto m = QRegularExpression(QStringLiteral("Page size:\\s+([\\d.]+) x ([\\d.]+) pts"))
                       .match(toolOutput(QStringLiteral("pdfinfo"), { pdf }));
    return m.hasMatch() ? QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble()) : QSizeF();
}

// Every word's box on the first page, in points from the top left.
QList<QPair<QString, QRectF>> wordBoxes(const QString &pdf)
{
    QList<QPair<QString, QRectF>> out;
    const QString html = toolOutput(QStringLiteral("pdftotext"), { QStringLiteral("-bbox"), pdf, QStringLiteral("-") });
    const QRegularExpression word(QStringLiteral(
        "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
    for (auto it = word.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        out.append({ m.captured(5),
            QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                QPointF(m.captured(3).toDouble(), m.captured(4).toDouble())) });
    }
    return out;
}

void addPerson(const QString &first, const QString &surname)
{
    const int i = PersonCount;
    FirstName(i) = first;
    Surname(i) = surname;
    BirthDate(i) = QDate(1956, 4, 2);
    Sex(i) = QStringLiteral("F");
    BirthHourBand(i) = 1;
    Age(i) = 70;
    PersonCount = static_cast<qint16>(i + 1);
}

// Measures, while a job is on its way, the longest time the window's event
// loop went without turning, and what the status line said meanwhile.
class Responsiveness : public QObject {
public:
    explicit Responsiveness(QvPrint *dialog)
        : m_dialog(dialog)
        , m_status(qvControl<QLabel>(dialog, "Label2"))
    {
        m_clock.start();
        m_since.start();
        m_timer.setInterval(10);
        connect(&m_timer, &QTimer::timeout, this, [this] {
            m_longest = qMax(m_longest, m_clock.restart());
            m_said.insert(m_status->text());
            if (m_dialog->sending()) {
                if (m_firstSending < 0)
                    m_firstSending = m_since.elapsed();
                m_lastSending = m_since.elapsed();
            }
        });
        m_timer.start();
    }
    qint64 longestGapMs() const { return m_longest; }
    QSet<QString> said() const { return m_said; }
    // How long the job was seen on its way.
    qint64 sendingMs() const { return m_firstSending < 0 ? 0 : m_lastSending - m_firstSending; }

private:
    QvPrint *m_dialog;
    QLabel *m_status;
    QTimer m_timer;
    QElapsedTimer m_clock;
    QElapsedTimer m_since;
    qint64 m_longest = 0;
    qint64 m_firstSending = -1;
    qint64 m_lastSending = -1;
    QSet<QString> m_said;
};
} // namespace

class TestPrintSystem : public QObject {
    Q_OBJECT
    std::unique_ptr<QvWindowTestEnv> m_env;
    std::unique_ptr<QvTestCups> m_cups;
    std::unique_ptr<QvPerson> m_person;

    QString filePath() const { return m_env->file(QStringLiteral("report.pdf")); }

    // The print dialog over the horoscope window, as its print button opens it.
    QvPrint *openDialog()
    {
        PrintChoice = ReportHoroscope;
        auto *dialog = qobject_cast<QvPrint *>(QvWindows::load(QStringLiteral("QvPrint"), m_person.get()));
        if (dialog)
            dialog->show();
        return dialog;
    }

    // Presses "&Print" and waits for the print system's answer, with the window
    // answering events all the while.
    void printAndWait(QvPrint *dialog, qint64 &longestGap, QSet<QString> &said, qint64 *sendingMs = nullptr)
    {
        Responsiveness watch(dialog);
        QTest::mouseClick(qvControl(dialog, "Command2"), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!dialog->sending(), 30000);
        longestGap = watch.longestGapMs();
        said = watch.said();
        if (sendingMs)
            *sendingMs = watch.sendingMs();
        for (const QString &text : said)
            QVERIFY2(fits(qvControl<QLabel>(dialog, "Label2"), text), qPrintable(text));
    }

    static bool fits(const QLabel *label, const QString &text)
    {
        return QFontMetrics(label->font()).horizontalAdvance(text) <= label->contentsRect().width();
    }

    // Waits until the queue has done its last job; the job, or none.
    std::optional<QvTestCups::Job> finishedJob(const QString &queue)
    {
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < 30000) {
            const auto jobs = m_cups->jobs(queue);
            if (!jobs.isEmpty() && jobs.last().state >= IPP_JSTATE_STOPPED
                && QFileInfo(m_cups->output(queue)).size() > 0)
                return jobs.last();
            QTest::qWait(100);
        }
        return std::nullopt;
    }

private slots:
    void initTestCase() { RegisterReportWindows(); }
    void init()
    {
        m_env = std::make_unique<QvWindowTestEnv>(QvWindowTestEnv::Opening::Registered);
        m_cups = std::make_unique<QvTestCups>();
        QVERIFY2(m_cups->start(), qPrintable(m_cups->why()));
        QvPrinting::setTestMode(true, filePath(), true, QStringList { "Liberation Sans" });
        QvPrinting::setTestPrintSystem(true);
        PrintFont = QStringLiteral("Liberation Sans");
        addPerson(QStringLiteral("Anna"), QStringLiteral("Berg"));
        CurrentPerson = 0;
        m_person = std::make_unique<QvPerson>();
    }
    void cleanup()
    {
        QvWindows::unload(QStringLiteral("QvPrint"));
        m_person.reset();
        QvPrinting::setTestMode(false);
        QvCups::setLibraryFile({});
        m_cups.reset();
        m_env.reset();
    }

    // The report reaches the default printer's queue as a job named after the
    // report and the person, on that printer's own paper, inside the area it
    // prints, with the words of the PDF file route.
    void reportReachesTheQueue_data()
    {
        QTest::addColumn<QString>("paper");
        QTest::addColumn<QSizeF>("sheet");
        QTest::newRow("Letter") << "Letter" << QSizeF(612, 792);
        QTest::newRow("A4") << "A4" << QSizeF(595, 842);
    }
    void reportReachesTheQueue()
    {
        QFETCH(QString, paper);
        QFETCH(QSizeF, sheet);
        const QString queue = paper.toLower();
        QVERIFY2(m_cups->addQueue(QStringLiteral("other"), paper == "A4" ? "Letter" : "A4", false),
            qPrintable(m_cups->why()));
        QVERIFY2(m_cups->addQueue(queue, paper, true), qPrintable(m_cups->why()));

        QvPrint *dialog = openDialog();
        QVERIFY(dialog);
        qint64 gap = 0;
        QSet<QString> said;
        printAndWait(dialog, gap, said);
        QVERIFY2(QvMessage::recorded().isEmpty(), qPrintable(QvMessage::recorded().value(0).text));
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
        QVERIFY(said.contains(QStringLiteral("Sending to the Printer : Please Wait")));

        const auto job = finishedJob(queue);
        QVERIFY2(job, qPrintable(m_cups->errorLog()));
        QCOMPARE(job->state, IPP_JSTATE_COMPLETED);
        QCOMPARE(job->title, Title);
        QVERIFY(m_cups->jobs(QStringLiteral("other")).isEmpty());

        const QString printed = m_cups->output(queue);
        QCOMPARE(pageSize(printed), sheet);
        // Every word within the printable area: a quarter inch at the sides, half an inch top and bottom.
        const QRectF printable(18, 36, sheet.width() - 36, sheet.height() - 72);
        const auto boxes = wordBoxes(printed);
        QVERIFY(boxes.size() > 50);
        bool footer = false;
        for (const auto &[word, box] : boxes) {
            QVERIFY2(printable.adjusted(-0.5, -0.5, 0.5, 0.5).contains(box),
                qPrintable(QStringLiteral("%1 outside the printable area").arg(word)));
            footer = footer || word == QLatin1String("Vestamor");
        }
        QVERIFY(footer);

        // The same report through the PDF file route.
        QvWindows::unload(QStringLiteral("QvPrint"));
        QvPrinting::setTestPrintSystem(false);
        dialog = openDialog();
        QTest::mouseClick(qvControl(dialog, "Command2"), Qt::LeftButton);
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
        QCOMPARE(words(printed), words(filePath()));
    }

    // What the print system does to a job is told in plain words; nothing claims
    // a report printed that did not, and the drawn page can be saved as a PDF.
    // A stopped printer takes the job and the user hears that it waits.
    void printSystemFails_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("told");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<bool>("held");
        QTest::newRow("queue rejecting") << "reject"
                                         << "Printing Error\nThe printer \"letter\" did not take the report:\n"
                                         << "Destination \"letter\" is not accepting jobs." << false;
        QTest::newRow("queue disabled") << "disable"
                                        << "The report \"" + Title
                + "\" is held by the printer \"letter\": it prints when the printer is enabled."
                                        << "The printer says: Out of paper" << true;
        QTest::newRow("daemon stopped during the dialog")
            << "stop"
            << "Printing Error\nThe report was not printed:\nNo print system answers at "
            << "cups.sock (" << false;
        QTest::newRow("daemon hanging") << "hang"
                                        << "Printing Error\nThe report may not print:\nThe print system at "
                                        << "cups.sock did not answer within 1.5 seconds." << false;
        QTest::newRow("print system's library missing")
            << "library"
            << "Printing Error\nThe report was not printed:\nThe print system's library could not be loaded ("
            << "libcups-missing.so.2" << false;
    }
    void printSystemFails()
    {
        QFETCH(QString, fault);
        QFETCH(QString, told);
        QFETCH(QString, reason);
        QFETCH(bool, held);
        QVERIFY2(m_cups->addQueue(QStringLiteral("letter"), QStringLiteral("Letter"), true), qPrintable(m_cups->why()));
        QvPrinting::setJobTimeout(1500);
        QvPrint *dialog = openDialog();
        QVERIFY(dialog);
        if (fault == QLatin1String("reject"))
            QVERIFY(m_cups->command(QStringLiteral("cupsreject"), { "letter" }));
        else if (fault == QLatin1String("disable"))
            QVERIFY(m_cups->command(QStringLiteral("cupsdisable"), { "-r", "Out of paper", "letter" }));
        else if (fault == QLatin1String("stop"))
            m_cups->stop();
        else if (fault == QLatin1String("library"))
            QvCups::setLibraryFile("libcups-missing.so.2");
        else
            m_cups->freeze(true);
        // The saved file is offered when the printer fails.
        QvMessage::queueAnswer(QvMessage::Answer::Yes);
        const QString saved = m_env->file(QStringLiteral("saved.pdf"));
        QvPrinting::queuePdfChoice(saved);

        qint64 gap = 0;
        QSet<QString> said;
        qint64 sending = 0;
        printAndWait(dialog, gap, said, &sending);
        m_cups->freeze(false);
        // The hung print system is given up once its time is up, not after several waits of that time.
        QVERIFY2(sending < 2500, qPrintable(QStringLiteral("sending took %1 ms").arg(sending)));
        QVERIFY2(gap < 500, qPrintable(QStringLiteral("the window stood still for %1 ms").arg(gap)));
        QVERIFY(said.contains(QStringLiteral("Sending to the Printer : Please Wait")));

        const auto boxes = QvMessage::recorded();
        QCOMPARE(boxes.size(), 1);
        QVERIFY2(boxes[0].text.startsWith(told), qPrintable(boxes[0].text));
        QVERIFY2(boxes[0].text.contains(reason), qPrintable(boxes[0].text));
        if (held) {
            QCOMPARE(boxes[0].icon, QvMessage::Icon::Information);
            QCOMPARE(dialog->result(), int(QDialog::Accepted));
            QVERIFY(QvPrinting::pdfChoicesOffered().isEmpty());
            const auto jobs = m_cups->jobs(QStringLiteral("letter"));
            QCOMPARE(jobs.size(), 1);
            QCOMPARE(jobs[0].title, Title);
            QCOMPARE(jobs[0].state, IPP_JSTATE_PENDING);
            return;
        }
        QCOMPARE(QvMessage::beepCount(), 1);
        QCOMPARE(boxes[0].title, QStringLiteral("Feng Shui Error"));
        QCOMPARE(boxes[0].buttons, QvMessage::Buttons::YesNo);
        QVERIFY(boxes[0].text.endsWith(QStringLiteral("\nSave the report as a PDF file instead?")));
        // The drawn report went to the file offered under its title.
        QCOMPARE(QvPrinting::pdfChoicesOffered().size(), 1);
        QVERIFY(QvPrinting::pdfChoicesOffered()[0].endsWith(QLatin1Char('/') + Title + QStringLiteral(".pdf")));
        const QStringList text = words(saved);
        QVERIFY(text.size() > 50);
        QCOMPARE(text.mid(0, 2), (QStringList { "Chinese", "Horoscope" }));
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
        if (fault != QLatin1String("stop"))
            QVERIFY(m_cups->jobs(QStringLiteral("letter")).isEmpty());
    }

    // Without the PDF offer taken, the dialog stays open for another try.
    void printSystemFailsAndTheUserDeclines()
    {
        QVERIFY2(m_cups->addQueue(QStringLiteral("letter"), QStringLiteral("Letter"), true), qPrintable(m_cups->why()));
        QvPrint *dialog = openDialog();
        QVERIFY(m_cups->command(QStringLiteral("cupsreject"), { "letter" }));
        QvMessage::queueAnswer(QvMessage::Answer::No);
        qint64 gap = 0;
        QSet<QString> said;
        printAndWait(dialog, gap, said);
        QCOMPARE(QvMessage::recorded().size(), 1);
        QVERIFY(QvPrinting::pdfChoicesOffered().isEmpty());
        QVERIFY(dialog->isVisible());
        for (const char *b : { "Command1", "Command2", "Command3" })
            QVERIFY(qvControl(dialog, b)->isEnabled());
        QCOMPARE(qvControl<QLabel>(dialog, "Label2")->text(), QStringLiteral("Print Manager"));

        // Accepting again, the next try prints.
        QVERIFY(m_cups->command(QStringLiteral("cupsaccept"), { "letter" }));
        printAndWait(dialog, gap, said);
        QCOMPARE(QvMessage::recorded().size(), 1);
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
        QVERIFY(finishedJob(QStringLiteral("letter")));
    }

    // With no print system before the dialog opens, or one without a printer,
    // the status line says so before "&Print" offers the PDF file.
    void noPrinterBeforeTheDialog_data()
    {
        QTest::addColumn<bool>("daemonUp");
        QTest::addColumn<bool>("library");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("tip");
        QTest::newRow("print system down") << false << true << "No Print System : Print Saves a PDF"
                                           << "No print system answers at ";
        QTest::newRow("no printer") << true << true << "No Printer : Print Saves a PDF"
                                    << "The print system has no printer.";
        QTest::newRow("print system's library missing")
            << true << false << "No Print System : Print Saves a PDF"
            << "The print system's library could not be loaded (libcups-missing.so.2";
    }
    void noPrinterBeforeTheDialog()
    {
        QFETCH(bool, daemonUp);
        QFETCH(bool, library);
        QFETCH(QString, status);
        QFETCH(QString, tip);
        if (!daemonUp)
            m_cups->stop();
        if (!library)
            QvCups::setLibraryFile("libcups-missing.so.2");
        QvPrint *dialog = openDialog();
        auto *line = qvControl<QLabel>(dialog, "Label2");
        QTRY_COMPARE(line->text(), status);
        QVERIFY(fits(line, status));
        qvSaveScreenshot(dialog, QStringLiteral("print-no-printer"));
        QVERIFY2(line->toolTip().startsWith(tip), qPrintable(line->toolTip()));
        QvPrinting::queuePdfChoice(filePath());
        QTest::mouseClick(qvControl(dialog, "Command2"), Qt::LeftButton);
        QCOMPARE(QvPrinting::pdfChoicesOffered().size(), 1);
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
        QCOMPARE(words(filePath()).mid(0, 2), (QStringList { "Chinese", "Horoscope" }));
        QVERIFY(QvMessage::recorded().isEmpty());
    }

    // While a job is on its way the dialog cannot be closed: its answer is still to come.
    void noClosingWhileSending()
    {
        QVERIFY2(m_cups->addQueue(QStringLiteral("letter"), QStringLiteral("Letter"), true), qPrintable(m_cups->why()));
        QvPrinting::setJobTimeout(1000);
        QvPrint *dialog = openDialog();
        m_cups->freeze(true);
        QTest::mouseClick(qvControl(dialog, "Command2"), Qt::LeftButton);
        QVERIFY(dialog->sending());
        qvSaveScreenshot(dialog, QStringLiteral("print-sending"));
        QVERIFY(QApplication::overrideCursor());
        QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
        QTest::keyClick(dialog, Qt::Key_Escape);
        dialog->close();
        QVERIFY(dialog->isVisible());
        QvMessage::queueAnswer(QvMessage::Answer::No);
        QTRY_VERIFY_WITH_TIMEOUT(!dialog->sending(), 30000);
        m_cups->freeze(false);
        QCOMPARE(QvMessage::recorded().size(), 1);
        QVERIFY(dialog->isVisible());
        QCOMPARE(QApplication::overrideCursor(), nullptr);
        QTest::keyClick(dialog, Qt::Key_Escape);
        QVERIFY(!dialog->isVisible());
    }
};

QV_TEST_MAIN(TestPrintSystem)
#include "tst_printsystem.moc"
