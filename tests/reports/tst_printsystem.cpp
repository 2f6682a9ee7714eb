// Printing through a real print system: a cupsd of the test's own with PDF
// queues on Letter and A4 paper. A report printed from the print dialog
// arrives with its title, on the printer's paper, with the text of the PDF
// file route; a queue that refuses, a stopped printer, a daemon gone or hung
// and the print system's library missing are told to the user while the
// window goes on answering, and the drawn report can still be saved as a PDF
// file.
#include <QtTest>
#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QThreadPool>

#include <QScopeGuard>
#include <QSettings>
#include <QTemporaryDir>

#include <atomic>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/file.h>
#include <ctime>
#include <unistd.h>
#include <memory>
#include <optional>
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
#include "QvPrintSystemTest.h"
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

// How long the print system is left hanging: long beside the window's longest
// stall allowed, so that a window waiting on it shows plainly, on one processor
// and under the sanitizers alike.
constexpr int HangMs = 8000;
constexpr int LongestStallMs = 2000;

// Measures, while the dialog waits on the print system (a job on its way, or the
// printers asked for), the longest time the window's event loop went without
// turning, and what the status line said meanwhile. The drawing of the page
// before the job is handed over is not counted: the clock starts once it waits.
class Responsiveness : public QObject {
public:
    explicit Responsiveness(QvPrint *dialog)
        : m_dialog(dialog)
        , m_status(qvControl<QLabel>(dialog, "Label2"))
    {
        m_since.start();
        m_timer.setInterval(10);
        connect(&m_timer, &QTimer::timeout, this, [this] {
            if (m_dialog && m_status)
                m_said.insert(m_status->text());
            const bool waiting = m_dialog && (m_dialog->sending() || m_dialog->asking());
            if (waiting && m_firstWaiting < 0) {
                m_firstWaiting = m_since.elapsed();
                m_clock.start();
            } else if (m_firstWaiting >= 0 && !m_done) {
                m_longest = qMax(m_longest, m_clock.restart());
            }
            if (waiting)
                m_lastWaiting = m_since.elapsed();
            else if (m_firstWaiting >= 0)
                m_done = true;
        });
        m_timer.start();
    }
    qint64 longestGapMs() const { return m_longest; }
    QSet<QString> said() const { return m_said; }
    // How long the dialog was seen waiting.
    qint64 sendingMs() const { return m_firstWaiting < 0 ? 0 : m_lastWaiting - m_firstWaiting; }

private:
    QPointer<QvPrint> m_dialog;
    QPointer<QLabel> m_status;
    QTimer m_timer;
    QElapsedTimer m_clock;
    QElapsedTimer m_since;
    qint64 m_longest = 0;
    qint64 m_firstWaiting = -1;
    qint64 m_lastWaiting = -1;
    bool m_done = false;
    QSet<QString> m_said;
};

// The window's longest stall from now on: the longest time its event loop went
// without turning, the making of a window included.
class StallProbe : public QObject {
public:
    StallProbe()
    {
        m_clock.start();
        m_timer.setInterval(10);
        connect(&m_timer, &QTimer::timeout, this, [this] { m_longest = qMax(m_longest, m_clock.restart()); });
        m_timer.start();
    }
    qint64 longestMs() const { return qMax(m_longest, m_clock.elapsed()); }

private:
    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_longest = 0;
};

// A cursor of the test's own under the dialog's: the dialog restores only what it set.
class OwnCursor {
public:
    OwnCursor() { QApplication::setOverrideCursor(Qt::CrossCursor); }
    ~OwnCursor() { QApplication::restoreOverrideCursor(); }
    static bool stillOn()
    {
        return QApplication::overrideCursor() && QApplication::overrideCursor()->shape() == Qt::CrossCursor;
    }
};
} // namespace

class TestPrintSystem : public QvPrintSystemTest {
    Q_OBJECT

    // The print dialog over the horoscope window, as its print button opens it;
    // by default once it has heard which printers there are.
    enum class Answer { Awaited, NotAwaited };
    QvPrint *openDialog(Answer answer = Answer::Awaited)
    {
        PrintChoice = ReportHoroscope;
        auto *dialog = qobject_cast<QvPrint *>(QvWindows::load(QStringLiteral("QvPrint"), m_person.get()));
        if (!dialog)
            return nullptr;
        dialog->show();
        if (answer == Answer::Awaited && !QTest::qWaitFor([dialog] { return !dialog->asking(); }, 5 * HangMs))
            qWarning("the print dialog did not hear of the printers");
        return dialog;
    }

    // Gives up the dialog's wait as the user may: "&Cancel", Escape or the close box.
    static void leave(QvPrint *dialog, const QString &how)
    {
        if (how == QLatin1String("Cancel"))
            QTest::mouseClick(qvControl(dialog, "Command3"), Qt::LeftButton);
        else if (how == QLatin1String("Escape"))
            QTest::keyClick(dialog, Qt::Key_Escape);
        else
            dialog->close();
    }

    // Presses "&Print" and waits for the print system's answer, with the window
    // answering events all the while.
    void printAndWait(QvPrint *dialog, qint64 &longestGap, QSet<QString> &said, qint64 *sendingMs = nullptr)
    {
        pressAndWait(dialog, "Command2", longestGap, said, sendingMs);
    }
    // Presses a button of the dialog and waits until it no longer waits on the print system.
    void pressAndWait(
        QvPrint *dialog, const char *button, qint64 &longestGap, QSet<QString> &said, qint64 *sendingMs = nullptr)
    {
        Responsiveness watch(dialog);
        QTest::mouseClick(qvControl(dialog, button), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!dialog->sending() && !dialog->asking(), 5 * HangMs);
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

private slots:
    void initTestCase() { RegisterReportWindows(); }
    void init()
    {
        setUpPrinting();
        m_cups = std::make_unique<QvTestCups>();
        QVERIFY2(m_cups->start(), qPrintable(m_cups->why()));
    }
    void cleanup() { tearDownPrinting(5 * HangMs); }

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
            << "Printing Error\nThe report was not printed:\nThe print system is not running (nothing answers at "
            << "cups.sock)." << false;
        QTest::newRow("daemon hanging") << "hang"
                                        << "Printing Error\nThe report may not print:\nThe print system at "
                                        << "cups.sock did not answer within 8 seconds." << false;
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
        QvPrinting::setJobTimeout(HangMs);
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
            m_cups->freezeAtMost(4 * HangMs);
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
        QVERIFY2(sending < HangMs * 3 / 2, qPrintable(QStringLiteral("sending took %1 ms").arg(sending)));
        QVERIFY2(gap < LongestStallMs, qPrintable(QStringLiteral("the window stood still for %1 ms").arg(gap)));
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
        const OwnCursor own;
        printAndWait(dialog, gap, said);
        // The hourglass went once, and the cursor beneath it stays.
        QVERIFY(OwnCursor::stillOn());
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
        QVERIFY(OwnCursor::stillOn());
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
                                           << "The print system is not running (nothing answers at ";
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
        // The file choice cancelled, the status line still says why Print saves a PDF.
        QTest::mouseClick(qvControl(dialog, "Command2"), Qt::LeftButton);
        QCOMPARE(QvPrinting::pdfChoicesOffered().size(), 1);
        QVERIFY(dialog->isVisible());
        QCOMPARE(line->text(), status);
        QVERIFY2(line->toolTip().startsWith(tip), qPrintable(line->toolTip()));
        QCOMPARE(line->palette().color(QPalette::WindowText), QColor(255, 0, 0));
        QvPrinting::queuePdfChoice(filePath());
        QTest::mouseClick(qvControl(dialog, "Command2"), Qt::LeftButton);
        QCOMPARE(QvPrinting::pdfChoicesOffered().size(), 2);
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
        QCOMPARE(words(filePath()).mid(0, 2), (QStringList { "Chinese", "Horoscope" }));
        QVERIFY(QvMessage::recorded().isEmpty());
    }

    // A print system that does not answer holds nothing while the dialog opens:
    // the dialog is there at once, asks on a thread of its own with the window
    // answering all the while, and once the time is up says so and saves a PDF
    // file. The same when the dialog is opened again after a job the print
    // system did not answer, where "&Print" saves a PDF file meanwhile.
    void openingWhilePrintSystemIsSilent_data()
    {
        QTest::addColumn<bool>("afterAJob");
        QTest::newRow("silent before the first print") << false;
        QTest::newRow("silent since a job, dialog opened again") << true;
    }
    void openingWhilePrintSystemIsSilent()
    {
        QFETCH(bool, afterAJob);
        QVERIFY2(m_cups->addQueue(QStringLiteral("letter"), QStringLiteral("Letter"), true), qPrintable(m_cups->why()));
        QvPrinting::setJobTimeout(HangMs);
        const QString noPrintSystem = QStringLiteral("No Print System : Print Saves a PDF");
        if (afterAJob) {
            QvPrint *first = openDialog();
            m_cups->freezeAtMost(6 * HangMs);
            QvMessage::queueAnswer(QvMessage::Answer::No);
            qint64 gap = 0;
            QSet<QString> said;
            printAndWait(first, gap, said);
            QCOMPARE(QvMessage::recorded().size(), 1);
            QVERIFY(
                QvMessage::recorded()[0].text.startsWith(QStringLiteral("Printing Error\nThe report may not print:")));
            // The notice stays while the dialog does.
            QCOMPARE(qvControl<QLabel>(first, "Label2")->text(), noPrintSystem);
            QTest::mouseClick(qvControl(first, "Command3"), Qt::LeftButton);
            QVERIFY(!first->isVisible());
            QvWindows::unload(QStringLiteral("QvPrint"));
            QvMessage::clearRecorded();
        } else {
            m_cups->freezeAtMost(4 * HangMs);
        }

        const StallProbe probe;
        QElapsedTimer opened;
        opened.start();
        QvPrint *dialog = openDialog(Answer::NotAwaited);
        QVERIFY(dialog);
        auto *status = qvControl<QLabel>(dialog, "Label2");
        QVERIFY(dialog->asking());
        QCOMPARE(status->text(), afterAJob ? noPrintSystem : QStringLiteral("Asking for Printers : Please Wait"));
        QVERIFY(!qvControl(dialog, "Command1")->isEnabled());
        QCOMPARE(qvControl(dialog, "Command2")->isEnabled(), afterAJob);
        QVERIFY(qvControl(dialog, "Command3")->isEnabled());
        QTRY_VERIFY_WITH_TIMEOUT(!dialog->asking(), 5 * HangMs);
        const qint64 answeredMs = opened.elapsed();
        m_cups->freeze(false);
        QVERIFY2(probe.longestMs() < LongestStallMs,
            qPrintable(QStringLiteral("the window stood still for %1 ms").arg(probe.longestMs())));
        // Given up once its time is up.
        QVERIFY2(answeredMs >= HangMs * 9 / 10 && answeredMs < HangMs * 3 / 2, qPrintable(QString::number(answeredMs)));
        QCOMPARE(status->text(), noPrintSystem);
        QVERIFY2(status->toolTip().endsWith(QStringLiteral("cups.sock did not answer within 8 seconds.")),
            qPrintable(status->toolTip()));
        QVERIFY(qvControl(dialog, "Command1")->isEnabled());
        QVERIFY(QvMessage::recorded().isEmpty());

        // "&Print" saves a PDF file, as the status line says.
        const int jobsBefore = m_cups->jobs(QStringLiteral("letter")).size();
        QvPrinting::queuePdfChoice(filePath());
        QTest::mouseClick(qvControl(dialog, "Command2"), Qt::LeftButton);
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
        QCOMPARE(words(filePath()).mid(0, 2), (QStringList { "Chinese", "Horoscope" }));
        QVERIFY(QvMessage::recorded().isEmpty());
        QCOMPARE(m_cups->jobs(QStringLiteral("letter")).size(), jobsBefore);
    }

    // "&Cancel", Escape and the close box leave the dialog at once while it waits
    // on the print system, whether it asks for the printers or sends a job; the
    // answer that comes later is dropped, whether the dialog is still loaded or
    // gone by then, and a job the print system takes after the user gave up is
    // cancelled there.
    void giveUpWhileWaiting_data()
    {
        QTest::addColumn<QString>("wait");
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("unload");
        QTest::newRow("asking as the dialog opens, Cancel") << "opening"
                                                            << "Cancel" << false;
        QTest::newRow("asking as the dialog opens, close box, dialog gone") << "opening"
                                                                            << "close box" << true;
        QTest::newRow("asking for Printer Setup, Escape") << "setup"
                                                          << "Escape" << false;
        QTest::newRow("asking for Printer Setup, Cancel, dialog gone") << "setup"
                                                                       << "Cancel" << true;
        QTest::newRow("sending, Cancel") << "sending"
                                         << "Cancel" << false;
        QTest::newRow("sending, Escape") << "sending"
                                         << "Escape" << false;
        QTest::newRow("sending, close box, dialog gone") << "sending"
                                                         << "close box" << true;
    }
    void giveUpWhileWaiting()
    {
        QFETCH(QString, wait);
        QFETCH(QString, how);
        QFETCH(bool, unload);
        QVERIFY2(m_cups->addQueue(QStringLiteral("letter"), QStringLiteral("Letter"), true), qPrintable(m_cups->why()));
        QvPrinting::setJobTimeout(HangMs);
        const OwnCursor own;
        QvPrint *dialog = nullptr;
        if (wait == QLatin1String("opening")) {
            m_cups->freezeAtMost(4 * HangMs);
            dialog = openDialog(Answer::NotAwaited);
        } else {
            dialog = openDialog();
            m_cups->freezeAtMost(4 * HangMs);
            QTest::mouseClick(
                qvControl(dialog, wait == QLatin1String("setup") ? "Command1" : "Command2"), Qt::LeftButton);
        }
        QVERIFY(wait == QLatin1String("sending") ? dialog->sending() : dialog->asking());
        QVERIFY(qvControl(dialog, "Command3")->isEnabled());
        QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
        if (wait == QLatin1String("sending"))
            qvSaveScreenshot(dialog, QStringLiteral("print-sending"));

        QElapsedTimer left;
        left.start();
        leave(dialog, how);
        QVERIFY(left.elapsed() < LongestStallMs);
        QVERIFY(!dialog->isVisible());
        QCOMPARE(dialog->result(), int(QDialog::Rejected));
        QCOMPARE(DialogCancelled, QvRuntime::True);
        QVERIFY(OwnCursor::stillOn());
        if (unload)
            QvWindows::unload(QStringLiteral("QvPrint"));

        // The print system answers after the user gave up; the answer is delivered or dropped.
        m_cups->freeze(false);
        QTRY_COMPARE_WITH_TIMEOUT(QvPrinting::callsUnderway(), 0, 5 * HangMs);
        QVERIFY2(QvMessage::recorded().isEmpty(), qPrintable(QvMessage::recorded().value(0).text));
        QCOMPARE(QvPrinting::setupCount(), 0);
        QVERIFY(OwnCursor::stillOn());
        if (!unload)
            QVERIFY(!dialog->isVisible());
        const auto jobs = m_cups->jobs(QStringLiteral("letter"));
        if (wait != QLatin1String("sending")) {
            QVERIFY(jobs.isEmpty());
            return;
        }
        // Cut off while it was sent, the job was never made; one the print system took whole is cancelled there.
        QVERIFY(jobs.size() <= 1);
        if (!jobs.isEmpty()) {
            QCOMPARE(jobs[0].title, Title);
            QCOMPARE(jobs[0].state, IPP_JSTATE_CANCELED);
        }
    }

    // What the print system tells of its printers: the queues with their own
    // paper and the margins the printer needs, the default one (the user's own
    // choice of a queue or an instance of one first), no print system at all,
    // or one that does not answer within its time.
    void printersAsked_data()
    {
        QTest::addColumn<QString>("daemon");
        QTest::addColumn<QString>("userOptions");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("defaultPrinter");
        QTest::newRow("two queues") << "up" << QString() << int(QvPrinting::Printers::Answer::Answered) << "letter";
        QTest::newRow("the user's own default") << "up"
                                                << "Default a4\n"
                                                << int(QvPrinting::Printers::Answer::Answered) << "a4";
        QTest::newRow("the user's own instance") << "up"
                                                 << "Default letter/draft\n"
                                                 << int(QvPrinting::Printers::Answer::Answered) << "letter/draft";
        QTest::newRow("no print system") << "stopped" << QString() << int(QvPrinting::Printers::Answer::Absent)
                                         << QString();
        QTest::newRow("print system hanging")
            << "hanging" << QString() << int(QvPrinting::Printers::Answer::Silent) << QString();
    }
    void printersAsked()
    {
        QFETCH(QString, daemon);
        QFETCH(QString, userOptions);
        QFETCH(int, answer);
        QFETCH(QString, defaultPrinter);
        QVERIFY2(m_cups->addQueue(QStringLiteral("letter"), QStringLiteral("Letter"), true), qPrintable(m_cups->why()));
        QVERIFY2(m_cups->addQueue(QStringLiteral("a4"), QStringLiteral("A4"), false), qPrintable(m_cups->why()));
        QvPrinting::setJobTimeout(HangMs);
        // The user's printer choices, in their home's lpoptions.
        const QByteArray home = qgetenv("HOME");
        const auto restoreHome = qScopeGuard([home] { qvSetEnvironment("HOME", home); });
        qvSetEnvironment("HOME", QFile::encodeName(m_env->dir()));
        if (!userOptions.isEmpty()) {
            QVERIFY(QDir(m_env->dir()).mkpath(QStringLiteral(".cups")));
            QFile lpoptions(m_env->file(QStringLiteral(".cups/lpoptions")));
            QVERIFY(lpoptions.open(QIODevice::WriteOnly));
            lpoptions.write(userOptions.toUtf8());
        }
        if (daemon == QLatin1String("stopped"))
            m_cups->stop();
        else if (daemon == QLatin1String("hanging"))
            m_cups->freezeAtMost(4 * HangMs);
        QObject context;
        auto got = std::make_shared<std::optional<QvPrinting::Printers>>();
        QElapsedTimer asked;
        asked.start();
        QvPrinting::askPrinters(&context, [got](const QvPrinting::Printers &p) { *got = p; });
        QTRY_VERIFY_WITH_TIMEOUT(got->has_value(), 5 * HangMs);
        const qint64 took = asked.elapsed();
        const QvPrinting::Printers &printers = **got;
        QCOMPARE(int(printers.answer), answer);
        QCOMPARE(printers.defaultPrinter, defaultPrinter);
        if (daemon == QLatin1String("up")) {
            QStringList names = printers.names;
            names.sort();
            QStringList expected { "a4", "letter" };
            if (defaultPrinter.contains(QLatin1Char('/')))
                expected.insert(2, defaultPrinter);
            QCOMPARE(names, expected);
            QCOMPARE(printers.defaultPaper.value("letter").name, QStringLiteral("Letter"));
            QCOMPARE(printers.defaultPaper.value("letter").millimetres, QSizeF(215.9, 279.4));
            QCOMPARE(printers.defaultPaper.value("a4").name, QStringLiteral("A4"));
            QCOMPARE(printers.defaultPaper.value("a4").millimetres, QSizeF(210, 297));
            // A quarter inch at the sides, half an inch at the top and the foot, as the printers' PPD says.
            for (const char *queue : { "letter", "a4" })
                QCOMPARE(printers.defaultPaper.value(queue).margins, QMarginsF(6.35, 12.7, 6.35, 12.7));
        } else if (daemon == QLatin1String("stopped")) {
            QVERIFY2(printers.why.startsWith(QStringLiteral("The print system is not running (nothing answers at ")),
                qPrintable(printers.why));
            QVERIFY(printers.names.isEmpty());
        } else {
            QVERIFY2(printers.why.endsWith(QStringLiteral("cups.sock did not answer within 8 seconds.")),
                qPrintable(printers.why));
            // Given up once its time is up.
            QVERIFY2(took >= HangMs * 9 / 10 && took < HangMs * 3 / 2, qPrintable(QString::number(took)));
        }
    }

    // "Printer &Setup" asks the print system for its printers off the window's
    // thread, the window answering meanwhile: one that does not answer is told,
    // in the status line and a message that says what to do, and the set-up
    // dialog stays shut; one that answers, or none at all, opens it. Until the
    // print system answers with a printer, "&Print" saves a PDF file.
    void printerSetup_data()
    {
        QTest::addColumn<QString>("daemon");
        QTest::addColumn<bool>("opens");
        QTest::addColumn<QString>("status");
        QTest::newRow("print system answering") << "up" << true << "Print Manager";
        QTest::newRow("print system gone") << "stopped" << true << "No Print System : Print Saves a PDF";
        QTest::newRow("print system hanging") << "hanging" << false << "No Print System : Print Saves a PDF";
    }
    void printerSetup()
    {
        QFETCH(QString, daemon);
        QFETCH(bool, opens);
        QFETCH(QString, status);
        QVERIFY2(m_cups->addQueue(QStringLiteral("letter"), QStringLiteral("Letter"), true), qPrintable(m_cups->why()));
        QvPrinting::setJobTimeout(HangMs);
        QvPrint *dialog = openDialog();
        QVERIFY(dialog);
        if (daemon == QLatin1String("stopped"))
            m_cups->stop();
        else if (daemon == QLatin1String("hanging"))
            m_cups->freezeAtMost(4 * HangMs);
        auto *line = qvControl<QLabel>(dialog, "Label2");
        const OwnCursor own;

        Responsiveness watch(dialog);
        QTest::mouseClick(qvControl(dialog, "Command1"), Qt::LeftButton);
        QVERIFY(dialog->asking());
        QCOMPARE(line->text(), QStringLiteral("Asking for Printers : Please Wait"));
        QVERIFY(fits(line, line->text()));
        QVERIFY(!qvControl(dialog, "Command1")->isEnabled());
        QVERIFY(!qvControl(dialog, "Command2")->isEnabled());
        QVERIFY(qvControl(dialog, "Command3")->isEnabled());
        QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
        qvSaveScreenshot(dialog, QStringLiteral("print-asking"));
        QTRY_VERIFY_WITH_TIMEOUT(!dialog->asking(), 5 * HangMs);
        m_cups->freeze(false);
        QVERIFY2(watch.longestGapMs() < LongestStallMs,
            qPrintable(QStringLiteral("the window stood still for %1 ms").arg(watch.longestGapMs())));
        // The hourglass went once, and the cursor beneath it stays.
        QVERIFY(OwnCursor::stillOn());
        QVERIFY(qvControl(dialog, "Command1")->isEnabled());
        QVERIFY(qvControl(dialog, "Command2")->isEnabled());
        QCOMPARE(line->text(), status);
        QVERIFY(fits(line, line->text()));
        QCOMPARE(QvPrinting::setupCount(), opens ? 1 : 0);
        if (daemon == QLatin1String("up")) {
            QVERIFY2(QvMessage::recorded().isEmpty(), qPrintable(QvMessage::recorded().value(0).text));
            return;
        }
        if (!opens) {
            QVERIFY2(watch.sendingMs() >= HangMs * 9 / 10 && watch.sendingMs() < HangMs * 3 / 2,
                qPrintable(QString::number(watch.sendingMs())));
            QVERIFY2(line->toolTip().endsWith(QStringLiteral("cups.sock did not answer within 8 seconds.")),
                qPrintable(line->toolTip()));
            qvSaveScreenshot(dialog, QStringLiteral("print-silent"));
            QCOMPARE(QvMessage::beepCount(), 1);
            const auto boxes = QvMessage::recorded();
            QCOMPARE(boxes.size(), 1);
            QCOMPARE(boxes[0].title, QStringLiteral("Feng Shui Error"));
            QCOMPARE(boxes[0].icon, QvMessage::Icon::Exclamation);
            const QString box = QStringLiteral("Printer Setup Error\nThe print system at %1 did not answer within 8 "
                                               "seconds.\nUntil the print system answers, Print saves the report as "
                                               "a PDF file. Press Printer Setup to ask the print system again.")
                                    .arg(m_cups->socket());
            QCOMPARE(boxes[0].text, box);
            QvMessage::clearRecorded();
        }
        // What the status line says is so: the report goes to a PDF file, not to the queue.
        QvPrinting::queuePdfChoice(filePath());
        QTest::mouseClick(qvControl(dialog, "Command2"), Qt::LeftButton);
        QCOMPARE(QvPrinting::pdfChoicesOffered().size(), 1);
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
        QCOMPARE(words(filePath()).mid(0, 2), (QStringList { "Chinese", "Horoscope" }));
        QVERIFY2(QvMessage::recorded().isEmpty(), qPrintable(QvMessage::recorded().value(0).text));
        if (daemon == QLatin1String("hanging"))
            QVERIFY(m_cups->jobs(QStringLiteral("letter")).isEmpty());
    }

    // Qt's printer dialog asks the print system on the window's thread while it
    // is open; when the print system stops then, the window is held no longer
    // than the usual time (not minute after minute), and the user is told.
    void setupDialogWhilePrintSystemStops()
    {
        constexpr int LimitMs = 4000;
        QVERIFY2(m_cups->addQueue(QStringLiteral("letter"), QStringLiteral("Letter"), true), qPrintable(m_cups->why()));
        QVERIFY2(m_cups->addQueue(QStringLiteral("a4"), QStringLiteral("A4"), false), qPrintable(m_cups->why()));
        QvPrinting::setJobTimeout(LimitMs);
        QvPrinting::setTestSetupDialog(true);
        QvPrint *dialog = openDialog();
        std::optional<qint64> held;
        QString failure;
        // Once Qt's dialog is open: the print system stops, and the user picks the other printer.
        QTimer poll;
        poll.setInterval(50);
        connect(&poll, &QTimer::timeout, this, [&] {
            auto *qt = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            if (!qt || qt == dialog)
                return;
            poll.stop();
            auto *printers = qt->findChild<QComboBox *>(QStringLiteral("printers"));
            const int a4 = printers ? printers->findText(QStringLiteral("a4")) : -1;
            if (a4 < 0) {
                failure = QStringLiteral("no printer a4 in Qt's dialog");
            } else {
                m_cups->freezeAtMost(8 * LimitMs);
                QElapsedTimer clock;
                clock.start();
                printers->setCurrentIndex(a4);
                held = clock.elapsed();
            }
            qt->reject();
        });
        poll.start();
        QTest::mouseClick(qvControl(dialog, "Command1"), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!poll.isActive() && QApplication::activeModalWidget() == nullptr, 20 * LimitMs);
        m_cups->freeze(false);
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        QVERIFY(held);
        qInfo("the window was held %lld ms", *held);
        QVERIFY2(*held < 3 * LimitMs, qPrintable(QStringLiteral("the window was held %1 ms").arg(*held)));
        QCOMPARE(QvPrinting::setupCount(), 1);
        // The user hears why, and what to do.
        const auto boxes = QvMessage::recorded();
        QCOMPARE(boxes.size(), 1);
        QVERIFY2(boxes[0].text.startsWith(QStringLiteral("Printer Setup Error\nThe print system at ")),
            qPrintable(boxes[0].text));
        QVERIFY2(boxes[0].text.contains(QStringLiteral("did not answer within 4 seconds.\nUntil the print system "
                                                       "answers, Print saves the report as a PDF file.")),
            qPrintable(boxes[0].text));
        QCOMPARE(qvControl<QLabel>(dialog, "Label2")->text(), QStringLiteral("No Print System : Print Saves a PDF"));
    }

    // A name too long for a job's title is shortened at a whole character and
    // ends in "…": the print system records the title rather than "Untitled",
    // and a PDF file offered under it has a name the file system takes.
    void longNameShortensTheTitle_data()
    {
        QTest::addColumn<bool>("refused");
        QTest::newRow("the queue takes the job") << false;
        QTest::newRow("the queue refuses it: the PDF file offered") << true;
    }
    void longNameShortensTheTitle()
    {
        QFETCH(bool, refused);
        // 400 characters, 480 bytes of UTF-8.
        const QString first = QStringLiteral("Łucja").repeated(80);
        FirstName(0) = first;
        m_person = std::make_unique<QvPerson>();
        const QString whole = QStringLiteral("Chinese Horoscope - ") + first + QStringLiteral(" Berg");
        QVERIFY2(m_cups->addQueue(QStringLiteral("letter"), QStringLiteral("Letter"), true), qPrintable(m_cups->why()));
        QvPrint *dialog = openDialog();
        const QString saved = m_env->file(QStringLiteral("saved.pdf"));
        if (refused) {
            QVERIFY(m_cups->command(QStringLiteral("cupsreject"), { "letter" }));
            QvMessage::queueAnswer(QvMessage::Answer::Yes);
            QvPrinting::queuePdfChoice(saved);
        }
        qint64 gap = 0;
        QSet<QString> said;
        printAndWait(dialog, gap, said);
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
        QString shortened;
        if (!refused) {
            const auto job = finishedJob(QStringLiteral("letter"));
            QVERIFY2(job, qPrintable(m_cups->errorLog()));
            shortened = job->title;
            QVERIFY2(shortened.toUtf8().size() <= 255 && shortened.toUtf8().size() > 245, qPrintable(shortened));
        } else {
            QCOMPARE(QvPrinting::pdfChoicesOffered().size(), 1);
            const QString name = QFileInfo(QvPrinting::pdfChoicesOffered()[0]).fileName();
            QVERIFY2(name.toUtf8().size() <= 255 && name.toUtf8().size() > 245, qPrintable(name));
            QVERIFY(name.endsWith(QStringLiteral(".pdf")));
            shortened = name.chopped(4);
            QVERIFY(QFileInfo(saved).size() > 0);
        }
        QVERIFY2(shortened.endsWith(QStringLiteral("…")), qPrintable(shortened));
        QVERIFY2(whole.startsWith(shortened.chopped(1)), qPrintable(shortened));
    }

    // A job the user held in the printer set-up is told as held until the time
    // chosen, not as waiting for a stopped printer.
    void heldJob_data()
    {
        QTest::addColumn<QByteArray>("until");
        QTest::addColumn<QString>("told");
        QTest::newRow("until released") << QByteArray("indefinite") << "until you release it";
        // The print system keeps a time of day in UTC; the user hears it in local time.
        QTest::newRow("until a time") << QByteArray("in three hours") << QString();
    }
    void heldJob()
    {
        QFETCH(QByteArray, until);
        QFETCH(QString, told);
        const QByteArray zone = qgetenv("TZ");
        const auto restoreZone = qScopeGuard([zone] {
            qvSetEnvironment("TZ", zone);
            tzset();
        });
        if (told.isEmpty()) {
            qvSetEnvironment("TZ", "Asia/Kolkata");
            tzset();
            const QTime utc = QDateTime::currentDateTimeUtc().addSecs(3 * 3600).time();
            until = utc.toString(QStringLiteral("HH:mm")).toLatin1();
            told = QStringLiteral("until ") + utc.addSecs(5 * 3600 + 30 * 60).toString(QStringLiteral("HH:mm"));
        }
        told += QStringLiteral(", as chosen in the printer set-up: it waits on the printer \"letter\".");
        QVERIFY2(m_cups->addQueue(QStringLiteral("letter"), QStringLiteral("Letter"), true), qPrintable(m_cups->why()));
        QvPrinting::setSetupOptions({ { "job-hold-until", until } });
        QvPrint *dialog = openDialog();
        qint64 gap = 0;
        QSet<QString> said;
        pressAndWait(dialog, "Command1", gap, said);
        QCOMPARE(QvPrinting::setupCount(), 1);
        printAndWait(dialog, gap, said);
        const auto boxes = QvMessage::recorded();
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].text, "The report \"" + Title + "\" is held " + told);
        QCOMPARE(boxes[0].icon, QvMessage::Icon::Information);
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
        const auto jobs = m_cups->jobs(QStringLiteral("letter"));
        QCOMPARE(jobs.size(), 1);
        QCOMPARE(jobs[0].title, Title);
        QCOMPARE(jobs[0].state, IPP_JSTATE_HELD);
    }

    // A library in the place of the print system's that lacks its calls is
    // refused, naming the call it lacks, and is let go again.
    void libraryWithoutTheCallsIsLetGo()
    {
        const QByteArray file = QV_NOT_CUPS;
        QVERIFY(QFile::exists(QFile::decodeName(file)));
        QVERIFY(!dlopen(file.constData(), RTLD_NOW | RTLD_NOLOAD));
        QvCups::setLibraryFile(file);
        QString why;
        QVERIFY(!QvCups::api(&why));
        QCOMPARE(why, QFile::decodeName(file) + QStringLiteral(" has no cupsSetServer"));
        void *still = dlopen(file.constData(), RTLD_NOW | RTLD_NOLOAD);
        if (still)
            dlclose(still);
        QVERIFY2(!still, "the library stays loaded");
    }

    // Each call to the print system has a thread of its own: calls left hanging
    // hold neither Qt's shared pool, which the window's thread itself waits on,
    // nor a job handed over after them, whose time counts from its hand-over.
    void hangingCallsHoldNothingElse()
    {
        QVERIFY2(m_cups->addQueue(QStringLiteral("letter"), QStringLiteral("Letter"), true), qPrintable(m_cups->why()));
        QvPrinting::setJobTimeout(HangMs);
        QFile document(m_env->file(QStringLiteral("job.pdf")));
        QVERIFY(document.open(QIODevice::WriteOnly));
        document.write("%PDF-1.4\n%%EOF\n");
        document.close();
        m_cups->freezeAtMost(4 * HangMs);

        QObject context;
        auto asked = std::make_shared<int>(0);
        const int calls = QThreadPool::globalInstance()->maxThreadCount() + 1;
        for (int i = 0; i < calls; ++i)
            QvPrinting::askPrinters(&context, [asked](const QvPrinting::Printers &) { ++*asked; });
        QElapsedTimer handedOver;
        handedOver.start();
        auto answered = std::make_shared<std::optional<qint64>>();
        auto outcome = std::make_shared<QvPrinting::JobResult::Outcome>();
        QvPrinting::sendInBackground({ QStringLiteral("letter"), QStringLiteral("Hanging"), document.fileName(), {} },
            &context, [=](const QvPrinting::JobResult &r) {
                *outcome = r.outcome;
                *answered = handedOver.elapsed();
            });
        // Qt's own work on its pool runs at once.
        auto ranAfter = std::make_shared<std::atomic<qint64>>(-1);
        QElapsedTimer queued;
        queued.start();
        QThreadPool::globalInstance()->start([ranAfter, queued] { *ranAfter = queued.elapsed(); });
        QTRY_VERIFY_WITH_TIMEOUT(*ranAfter >= 0, 5 * HangMs);
        QVERIFY2(
            *ranAfter < LongestStallMs, qPrintable(QStringLiteral("Qt's pool waited %1 ms").arg(ranAfter->load())));

        QTRY_VERIFY_WITH_TIMEOUT(answered->has_value(), 5 * HangMs);
        QCOMPARE(*outcome, QvPrinting::JobResult::Outcome::NoAnswer);
        QVERIFY2(**answered < HangMs * 3 / 2,
            qPrintable(QStringLiteral("the job was answered after %1 ms").arg(**answered)));
        QTRY_COMPARE_WITH_TIMEOUT(*asked, calls, 5 * HangMs);
        m_cups->freeze(false);
    }

    // The program's end waits on no call to the print system: the program
    // itself, left by File, Exit while its question to a hanging print system
    // is unanswered, closes and ends at once, its directory saved as always and
    // its one-instance lock free for the next start.
    void exitWhilePrintSystemHangs()
    {
        QVERIFY2(m_cups->addQueue(QStringLiteral("letter"), QStringLiteral("Letter"), true), qPrintable(m_cups->why()));
        QTemporaryDir home;
        QVERIFY(home.isValid());
        const QDir program(home.filePath(QStringLiteral("program")));
        const QString config = home.filePath(QStringLiteral(".config"));
        const QString runtime = home.filePath(QStringLiteral("runtime"));
        for (const QString &dir : { program.path(), config + QStringLiteral("/Pelmora"), runtime })
            QVERIFY(QDir().mkpath(dir));
        QVERIFY(QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        // The program with its archives in a folder of its own, where it keeps its directory.
        const QDir built(QStringLiteral(QV_BIN_DIR));
        const QString binary = program.filePath(QStringLiteral("quorvale"));
        QVERIFY(::link(QFile::encodeName(built.filePath(QStringLiteral("quorvale"))).constData(),
                    QFile::encodeName(binary).constData())
                == 0
            || QFile::copy(built.filePath(QStringLiteral("quorvale")), binary));
        for (const char *archive : { "qvhex.dat", "qvfont.dat" })
            QVERIFY(QFile::copy(built.filePath(QLatin1String(archive)), program.filePath(QLatin1String(archive))));
        // One person, and the settings that say so, as an earlier run left them.
        const QString names = program.filePath(QStringLiteral("qvnames.dat"));
        {
            QFile file(names);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(NamesFileData());
            file.setFileTime(QDateTime(QDate(2020, 1, 1), QTime(12, 0)), QFileDevice::FileModificationTime);
        }
        {
            QSettings settings(config + QStringLiteral("/Pelmora/Quorvale.conf"), QSettings::IniFormat);
            settings.beginGroup(QStringLiteral("Quorvale"));
            settings.setValue(QStringLiteral("NumUsers"), 1);
            settings.setValue(QStringLiteral("ShowHint"), 0);
        }

        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), home.path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), config);
        env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral(".local/share")));
        env.insert(QStringLiteral("XDG_CACHE_HOME"), home.filePath(QStringLiteral(".cache")));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("QT_PLUGIN_PATH"), QStringLiteral(QV_EXIT_DRIVER_DIR));
        env.insert(QStringLiteral("QT_QPA_GENERIC_PLUGINS"), QStringLiteral("qvexitdriver"));
        env.insert(QStringLiteral("CUPS_SERVER"), m_cups->socket());
        env.insert(QStringLiteral("QV_FREEZE_PID"), QString::number(m_cups->pid()));
        QProcess p;
        p.setProcessEnvironment(env);
        p.setWorkingDirectory(home.path());
        p.start(binary, {});
        QVERIFY2(p.waitForStarted(), qPrintable(binary + QStringLiteral(" did not start")));
        // The print system, frozen by the program's driver, is let go in the end at the latest.
        const bool ended = p.waitForFinished(5 * HangMs);
        timespec now {};
        clock_gettime(CLOCK_MONOTONIC, &now);
        const qint64 endedNs = qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
        if (!ended) {
            p.kill();
            p.waitForFinished();
        }
        m_cups->freeze(false);
        const QString out = QString::fromLocal8Bit(p.readAllStandardOutput());
        const QString said = QStringLiteral("\nstdout:\n") + out + QStringLiteral("\nstderr:\n")
            + QString::fromLocal8Bit(p.readAllStandardError()).right(3000);
        QVERIFY2(ended, qPrintable(QStringLiteral("the program did not end") + said));
        QVERIFY2(p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0, qPrintable(said));
        QVERIFY2(out.contains(QStringLiteral("status Asking for Printers : Please Wait")), qPrintable(said));
        const auto exit = QRegularExpression(QStringLiteral("exit (\\d+)")).match(out);
        QVERIFY2(exit.hasMatch(), qPrintable(said));
        const qint64 endingMs = (endedNs - exit.captured(1).toLongLong()) / 1000000;
        QVERIFY2(endingMs < LongestStallMs,
            qPrintable(QStringLiteral("the program ended %1 ms after File, Exit").arg(endingMs) + said));

        // The directory was saved at the exit.
        QVERIFY2(QFileInfo(names).lastModified().date() > QDate(2020, 1, 1), "the directory was not saved");
        ClearPeople();
        QFile saved(names);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QCOMPARE(ReadNamesData(saved.readAll()).status, NamesFileReport::Read);
        QCOMPARE(PersonCount, qint16(1));
        QCOMPARE(FirstName(0), QStringLiteral("Anna"));
        // Nobody holds the one-instance lock.
        const QByteArray lock = QFile::encodeName(QDir(runtime).filePath(QStringLiteral("quorvale.lock")));
        const int fd = ::open(lock.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        QVERIFY(fd >= 0);
        QCOMPARE(::flock(fd, LOCK_EX | LOCK_NB), 0);
        ::close(fd);
    }
};

QV_TEST_MAIN(TestPrintSystem)
#include "tst_printsystem.moc"
