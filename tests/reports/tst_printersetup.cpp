// "Printer Setup" and Qt's printer dialog, with a print system of the test's
// own: whatever libcups the program finds (none, a damaged one, one without the
// calls printing may do without) the dialog opens and answers the user; with
// the print system stopped while it is open, only its first question waits the
// usual time, and no later step of the user stalls the window or connects anew.
// A print system found missing lets the next print window save a PDF at once,
// and paper whose margins leave too little room is told as such.
#include <QtTest>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPrintDialog>
#include <QPushButton>
#include <QRegularExpression>

#include <dlfcn.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <thread>

#include "QvCodes.h"
#include "QvCups.h"
#include "QvGlobal.h"
#include "QvPdfRead.h"
#include "QvPeople.h"
#include "QvPerson.h"
#include "QvPlatform.h"
#include "QvPrint.h"
#include "QvPrinting.h"
#include "QvReportWindows.h"
#include "QvPrintSystemTest.h"
#include "QvTestCups.h"
#include "QvTestSupport.h"
#include "QvWindowTest.h"

using namespace QvGlobal;
using QvPdfRead::toolOutput;

namespace {
const QString Title = QStringLiteral("Chinese Horoscope - Anna Berg");
const QString NoPrintSystem = QStringLiteral("No Print System : Print Saves a PDF");

// How long the print system may stay silent in these tests (ms).
constexpr int LimitMs = 4000;
// The longest a step of the user may hold the window once the print system
// was found silent: the libcups of today held each step up to 7.8 seconds.
constexpr int LaterStepMs = 3000;

QStringList words(const QString &pdf)
{
    return toolOutput(QStringLiteral("pdftotext"), { pdf, QStringLiteral("-") })
        .split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
}

// Runs act on Qt's printer dialog from inside its own loop once it is open.
// Polled, because it opens only once the print system has answered.
class OnQtDialog : public QObject {
public:
    explicit OnQtDialog(std::function<void(QPrintDialog *)> act)
        : m_act(std::move(act))
    {
        m_poll.setInterval(20);
        connect(&m_poll, &QTimer::timeout, this, [this] {
            auto *qt = qobject_cast<QPrintDialog *>(QApplication::activeModalWidget());
            if (!qt || !qt->isVisible())
                return;
            m_poll.stop();
            m_act(qt);
            m_done = true;
            // Whatever act left open is closed: the test never waits on it.
            if (qt->isVisible())
                qt->reject();
        });
        m_poll.start();
    }
    bool done() const { return m_done; }

private:
    std::function<void(QPrintDialog *)> m_act;
    QTimer m_poll;
    bool m_done = false;
};

// A socket in the print system's place that takes connections and never
// answers, counting them; after ms it closes them all and takes no more, so
// that a window waiting on it fails the test instead of hanging it.
class Listener {
public:
    Listener(const QString &path, int ms)
    {
        QFile::remove(path);
        m_fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address {};
        address.sun_family = AF_UNIX;
        const QByteArray name = QFile::encodeName(path);
        qstrncpy(address.sun_path, name.constData(), sizeof address.sun_path);
        if (m_fd < 0 || ::bind(m_fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0
            || ::listen(m_fd, 64) != 0)
            return;
        m_listening = true;
        m_thread = std::thread([this, ms] {
            QElapsedTimer clock;
            clock.start();
            QList<int> accepted;
            while (!m_stop && clock.elapsed() < ms) {
                pollfd p { m_fd, POLLIN, 0 };
                if (::poll(&p, 1, 20) > 0)
                    if (const int fd = ::accept4(m_fd, nullptr, nullptr, SOCK_CLOEXEC); fd >= 0) {
                        accepted << fd;
                        ++m_connections;
                    }
            }
            ::close(m_fd);
            for (int fd : accepted)
                ::close(fd);
        });
    }
    ~Listener()
    {
        m_stop = true;
        if (m_thread.joinable())
            m_thread.join();
        else if (m_fd >= 0)
            ::close(m_fd);
    }
    Listener(const Listener &) = delete;
    Listener &operator=(const Listener &) = delete;
    bool listening() const { return m_listening; }
    int connections() const { return m_connections; }

private:
    int m_fd = -1;
    bool m_listening = false;
    std::atomic<bool> m_stop = false;
    std::atomic<int> m_connections = 0;
    std::thread m_thread;
};
} // namespace

class TestPrinterSetup : public QvPrintSystemTest {
    Q_OBJECT

    // The print dialog over the horoscope window; by default once it has heard which printers there are.
    QvPrint *openDialog(bool awaitAnswer = true)
    {
        PrintChoice = ReportHoroscope;
        auto *dialog = qobject_cast<QvPrint *>(QvWindows::load(QStringLiteral("QvPrint"), m_person.get()));
        if (!dialog)
            return nullptr;
        dialog->show();
        if (awaitAnswer && !QTest::qWaitFor([dialog] { return !dialog->asking(); }, 10 * LimitMs))
            qWarning("the print dialog did not hear of the printers");
        return dialog;
    }

    // Presses "Printer Setup" and waits until Qt's dialog has come and gone.
    static bool setUp(QvPrint *dialog, const OnQtDialog &driver, int timeoutMs)
    {
        QTest::mouseClick(qvControl(dialog, "Command1"), Qt::LeftButton);
        return QTest::qWaitFor(
            [&] {
                return driver.done() && !dialog->asking()
                    && !qobject_cast<QPrintDialog *>(QApplication::activeModalWidget());
            },
            timeoutMs);
    }

    // A click on the middle of Qt's dialog and a key in it, as a user's first touches.
    static void touch(QPrintDialog *qt)
    {
        QTest::mouseClick(qt, Qt::LeftButton, {}, qt->rect().center());
        QWidget *focus = qt->focusWidget() ? qt->focusWidget() : qt;
        QTest::keyClick(focus, Qt::Key_Tab);
        QTest::keyClick(qt, Qt::Key_Shift);
    }

private slots:
    void initTestCase() { RegisterReportWindows(); }
    void init()
    {
        setUpPrinting(LimitMs);
        m_cups = std::make_unique<QvTestCups>();
        QVERIFY2(m_cups->start(), qPrintable(m_cups->why()));
        QVERIFY2(m_cups->addQueue(QStringLiteral("letter"), QStringLiteral("Letter"), true), qPrintable(m_cups->why()));
    }
    void cleanup() { tearDownPrinting(5 * LimitMs); }

    // With no usable libcups the print window says so, and Qt's printer dialog
    // still opens from "Printer Setup" and takes a click and a key.
    void setupWithoutTheLibrary_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("why");
        QTest::newRow("missing") << "libcups-missing.so.2"
                                 << "libcups-missing.so.2: cannot open shared object file";
        QTest::newRow("not a library") << "damaged"
                                       << "file too short";
        QTest::newRow("none of its calls") << QV_NOT_CUPS << " has no cupsSetServer";
    }
    void setupWithoutTheLibrary()
    {
        QFETCH(QString, file);
        QFETCH(QString, why);
        if (file == QLatin1String("damaged")) {
            file = m_env->file(QStringLiteral("libcups.so.2"));
            QFile damaged(file);
            QVERIFY(damaged.open(QIODevice::WriteOnly));
        }
        QvCups::setLibraryFile(QFile::encodeName(file));
        QvPrinting::setTestSetupDialog(true);
        QvPrint *dialog = openDialog();
        QVERIFY(dialog);
        auto *status = qvControl<QLabel>(dialog, "Label2");
        QCOMPARE(status->text(), NoPrintSystem);
        QVERIFY2(status->toolTip().startsWith(QStringLiteral("The print system's library could not be loaded (")),
            qPrintable(status->toolTip()));
        QVERIFY2(status->toolTip().contains(why), qPrintable(status->toolTip()));

        bool touched = false;
        const OnQtDialog driver([&](QPrintDialog *qt) {
            touch(qt);
            touched = true;
        });
        QVERIFY(setUp(dialog, driver, 10 * LimitMs));
        QVERIFY(touched);
        QCOMPARE(QvPrinting::setupCount(), 1);
        QVERIFY2(QvMessage::recorded().isEmpty(), qPrintable(QvMessage::recorded().value(0).text));
        QCOMPARE(status->text(), NoPrintSystem);
        // "&Print" saves a PDF file, as the status line says.
        QvPrinting::queuePdfChoice(filePath());
        QTest::mouseClick(qvControl(dialog, "Command2"), Qt::LeftButton);
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
        QCOMPARE(words(filePath()).mid(0, 2), (QStringList { "Chinese", "Horoscope" }));
    }

    // A libcups without the calls that only bound the waits of Qt's dialog
    // prints as any other: Qt's dialog opens and takes a click, a key and OK,
    // and the report reaches the queue.
    void libraryWithoutTheOptionalCalls()
    {
        QvCups::setLibraryFile(QV_CUPS_SHIM);
        QString why;
        QVERIFY2(QvCups::api(&why), qPrintable(why));
        QVERIFY(!QvCups::calls().threadConnection);
        QVERIFY(!QvCups::calls().httpSetTimeout);
        QvPrinting::setTestSetupDialog(true);
        QvPrint *dialog = openDialog();
        QVERIFY(dialog);
        auto *status = qvControl<QLabel>(dialog, "Label2");
        QCOMPARE(status->text(), QStringLiteral("Print Manager"));
        QVERIFY2(status->toolTip().isEmpty(), qPrintable(status->toolTip()));

        const OnQtDialog driver([](QPrintDialog *qt) {
            touch(qt);
            qt->accept();
        });
        QVERIFY(setUp(dialog, driver, 10 * LimitMs));
        QCOMPARE(QvPrinting::setupCount(), 1);
        QVERIFY2(QvMessage::recorded().isEmpty(), qPrintable(QvMessage::recorded().value(0).text));
        QCOMPARE(dialog->target().printer, QStringLiteral("letter"));

        QTest::mouseClick(qvControl(dialog, "Command2"), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!dialog->sending(), 10 * LimitMs);
        QVERIFY2(QvMessage::recorded().isEmpty(), qPrintable(QvMessage::recorded().value(0).text));
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
        const auto job = finishedJob(QStringLiteral("letter"));
        QVERIFY2(job, qPrintable(m_cups->errorLog()));
        QCOMPARE(job->state, IPP_JSTATE_COMPLETED);
        QCOMPARE(job->title, Title);
        QVERIFY(QFile::exists(m_cups->output(QStringLiteral("letter"))));
    }

    // The print system stops while Qt's dialog is open: its first question
    // waits the usual time, after which the user is held no more than a moment
    // by anything done in the dialog (another printer, Properties, OK), and
    // hears why once it has closed.
    void setupDialogWhilePrintSystemStops()
    {
        QVERIFY2(m_cups->addQueue(QStringLiteral("a4"), QStringLiteral("A4"), false), qPrintable(m_cups->why()));
        QvPrinting::setTestSetupDialog(true);
        QvPrint *dialog = openDialog();
        QVERIFY(dialog);
        QList<QPair<QString, qint64>> held;
        QString failure;
        const OnQtDialog driver([&](QPrintDialog *qt) {
            auto *printers = qt->findChild<QComboBox *>(QStringLiteral("printers"));
            auto *properties = qt->findChild<QPushButton *>(QStringLiteral("properties"));
            auto *buttons = qt->findChild<QDialogButtonBox *>();
            if (!printers || printers->findText(QStringLiteral("a4")) < 0 || !properties || !buttons) {
                failure = QStringLiteral("Qt's dialog lacks the printers, a4, Properties or its buttons");
                return;
            }
            // Let go in the end at the latest, so that a window that waits fails the test instead of hanging it.
            m_cups->freezeAtMost(30 * LimitMs);
            const auto step = [&](const QString &what, const std::function<void()> &act) {
                QElapsedTimer clock;
                clock.start();
                act();
                held.append({ what, clock.elapsed() });
                // The user's next step comes once the window has turned its event loop.
                QTest::qWait(100);
            };
            // Each key picks the other printer.
            const auto other = [printers] {
                const Qt::Key key = printers->currentIndex() + 1 < printers->count() ? Qt::Key_Down : Qt::Key_Up;
                const int before = printers->currentIndex();
                QTest::keyClick(printers, key);
                return printers->currentIndex() != before;
            };
            bool changed = true;
            step(QStringLiteral("the first key"), [&] { changed = other() && changed; });
            for (int i = 0; i < 3; ++i)
                step(QStringLiteral("a change of printer"), [&] { changed = other() && changed; });
            if (!changed)
                failure = QStringLiteral("a key did not pick the other printer");
            step(QStringLiteral("Properties"), [&] {
                // The printer's properties close as soon as they are shown.
                QTimer close;
                close.setInterval(20);
                QObject::connect(&close, &QTimer::timeout, [&close, qt] {
                    if (auto *open = qobject_cast<QDialog *>(QApplication::activeModalWidget()); open && open != qt) {
                        close.stop();
                        open->reject();
                    }
                });
                close.start();
                QTest::mouseClick(properties, Qt::LeftButton);
            });
            step(QStringLiteral("OK"),
                [&] { QTest::mouseClick(buttons->button(QDialogButtonBox::Ok), Qt::LeftButton); });
        });
        QVERIFY(setUp(dialog, driver, 40 * LimitMs));
        m_cups->freeze(false);
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        QCOMPARE(held.size(), 6);
        QString figures;
        for (const auto &[what, ms] : held)
            figures += QStringLiteral("%1 %2 ms; ").arg(what).arg(ms);
        qInfo("held: %s", qPrintable(figures));
        // The first question waits the usual time, and no longer.
        QVERIFY2(held[0].second < LimitMs + 3 * LaterStepMs, qPrintable(figures));
        for (qsizetype i = 1; i < held.size(); ++i)
            QVERIFY2(held[i].second < LaterStepMs, qPrintable(figures));
        QCOMPARE(QvPrinting::setupCount(), 1);
        // The user hears why, and what to do.
        const auto boxes = QvMessage::recorded();
        QCOMPARE(boxes.size(), 1);
        QVERIFY2(boxes[0].text.startsWith(QStringLiteral("Printer Setup Error\nThe print system at ")),
            qPrintable(boxes[0].text));
        QVERIFY2(boxes[0].text.contains(QStringLiteral("did not answer within %1 seconds.").arg(LimitMs / 1000)),
            qPrintable(boxes[0].text));
        QCOMPARE(qvControl<QLabel>(dialog, "Label2")->text(), NoPrintSystem);
    }

    // A print system found missing as Printer Setup asks is not asked again by
    // Qt's dialog: no click or key in it connects anywhere.
    void missingPrintSystemIsNotAskedOnInput()
    {
        QvPrinting::setTestSetupDialog(true);
        QvPrint *dialog = openDialog();
        QVERIFY(dialog);
        m_cups->stop();
        std::optional<int> connections;
        qint64 longest = 0;
        const OnQtDialog driver([&](QPrintDialog *qt) {
            // Something answers the telephone now, which nobody is to call.
            Listener listener(m_cups->socket(), 2 * LaterStepMs);
            if (!listener.listening())
                return;
            for (int i = 0; i < 3; ++i) {
                QElapsedTimer clock;
                clock.start();
                touch(qt);
                QTest::qWait(50);
                longest = qMax(longest, clock.elapsed());
            }
            connections = listener.connections();
        });
        QVERIFY(setUp(dialog, driver, 10 * LimitMs));
        QVERIFY2(connections, "no socket in the print system's place");
        QCOMPARE(*connections, 0);
        QVERIFY2(longest < LaterStepMs, qPrintable(QString::number(longest)));
        QCOMPARE(qvControl<QLabel>(dialog, "Label2")->text(), NoPrintSystem);
        QVERIFY2(QvMessage::recorded().isEmpty(), qPrintable(QvMessage::recorded().value(0).text));
    }

    // Once a print window found the print system silent, the next one saves a
    // PDF file at once while it asks again; an answer that comes meanwhile
    // makes "&Print" print again.
    void laterWindowSavesAPdfAtOnce_data()
    {
        QTest::addColumn<bool>("comesBack");
        QTest::newRow("Print at once") << false;
        QTest::newRow("the print system answers again") << true;
    }
    void laterWindowSavesAPdfAtOnce()
    {
        QFETCH(bool, comesBack);
        m_cups->freezeAtMost(30 * LimitMs);
        QvPrint *first = openDialog();
        QVERIFY(first);
        QCOMPARE(qvControl<QLabel>(first, "Label2")->text(), NoPrintSystem);
        QTest::mouseClick(qvControl(first, "Command3"), Qt::LeftButton);
        QvWindows::unload(QStringLiteral("QvPrint"));

        QElapsedTimer opened;
        opened.start();
        QvPrint *dialog = openDialog(false);
        QVERIFY(dialog);
        auto *status = qvControl<QLabel>(dialog, "Label2");
        QCOMPARE(status->text(), NoPrintSystem);
        QVERIFY2(status->toolTip().endsWith(QStringLiteral("did not answer within %1 seconds.").arg(LimitMs / 1000)),
            qPrintable(status->toolTip()));
        QVERIFY(dialog->asking());
        QVERIFY(qvControl(dialog, "Command2")->isEnabled());
        QVERIFY(qvControl(dialog, "Command3")->isEnabled());
        QVERIFY(!QApplication::overrideCursor());
        if (!comesBack) {
            QvPrinting::queuePdfChoice(filePath());
            QTest::mouseClick(qvControl(dialog, "Command2"), Qt::LeftButton);
            QCOMPARE(dialog->result(), int(QDialog::Accepted));
            QVERIFY2(opened.elapsed() < LimitMs / 2, qPrintable(QString::number(opened.elapsed())));
            QCOMPARE(words(filePath()).mid(0, 2), (QStringList { "Chinese", "Horoscope" }));
            m_cups->freeze(false);
            QTRY_COMPARE_WITH_TIMEOUT(QvPrinting::callsUnderway(), 0, 10 * LimitMs);
            QVERIFY(m_cups->jobs(QStringLiteral("letter")).isEmpty());
            QVERIFY2(QvMessage::recorded().isEmpty(), qPrintable(QvMessage::recorded().value(0).text));
            return;
        }
        m_cups->freeze(false);
        QTRY_VERIFY_WITH_TIMEOUT(!dialog->asking(), 10 * LimitMs);
        QCOMPARE(status->text(), QStringLiteral("Print Manager"));
        QVERIFY(qvControl(dialog, "Command1")->isEnabled());
        QTest::mouseClick(qvControl(dialog, "Command2"), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!dialog->sending(), 10 * LimitMs);
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
        const auto job = finishedJob(QStringLiteral("letter"));
        QVERIFY2(job, qPrintable(m_cups->errorLog()));
        QCOMPARE(job->title, Title);
        QVERIFY(QvPrinting::pdfChoicesOffered().isEmpty());
    }

    // Margins that leave too little of a paper large enough are told as the
    // cause, with the size of what they leave; nothing is drawn or sent.
    void marginsTooWide_data()
    {
        QTest::addColumn<QPageLayout>("layout");
        QTest::addColumn<QString>("told");
        QTest::newRow("A4, 200 pt margins") << QPageLayout(
            QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(200, 200, 200, 200), QPageLayout::Point)
                                            << "The printable area of the paper \"A4 (210 x 297 mm)\", 69 x 156 mm "
                                               "inside its margins, is too small for this report.\nPlease choose "
                                               "smaller margins in Printer Setup.";
        QTest::newRow("Letter, 2.6 in margins")
            << QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF(2.6, 2.6, 2.6, 2.6),
                   QPageLayout::Inch)
            << "The printable area of the paper \"Letter / ANSI A (8.5 x 11 in)\", 3.3 x "
               "5.8 in inside its margins, is too small for this report.\nPlease "
               "choose smaller margins in Printer Setup.";
    }
    void marginsTooWide()
    {
        QFETCH(QPageLayout, layout);
        QFETCH(QString, told);
        QvPrinting::setTestPrintSystem(false);
        QvPrint *dialog = openDialog();
        QVERIFY(dialog);
        dialog->setPageLayout(layout);
        QTest::mouseClick(qvControl(dialog, "Command2"), Qt::LeftButton);
        const auto boxes = QvMessage::recorded();
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].title, QStringLiteral("Feng Shui Error"));
        QCOMPARE(boxes[0].text, QStringLiteral("Printing Error\n") + told);
        QVERIFY(!QFile::exists(filePath()));
        QVERIFY(dialog->isVisible());
    }
};

QV_TEST_MAIN(TestPrinterSetup)
#include "tst_printersetup.moc"
