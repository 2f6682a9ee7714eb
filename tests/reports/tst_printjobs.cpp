// A job the user gave up on never prints: every job goes to the print system
// held and is let go only while the user still waits for it. Given up at any
// moment against a print system made silent and then let go, nothing of it
// reaches the queue's device; let go first, it is the user's job and prints.
#include <QtTest>
#include <QLabel>

#include <memory>

#include "QvCodes.h"
#include "QvCups.h"
#include "QvFakeIpp.h"
#include "QvGlobal.h"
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

namespace {
const QString Title = QStringLiteral("Chinese Horoscope - Anna Berg");
const QString Queue = QStringLiteral("letter");

// How long the print system may stay silent, and the longest the window may
// stand still: far apart, on one processor and under the sanitizers alike.
constexpr int HangMs = 8000;
constexpr int LongestStallMs = 2000;

// When the user gives up.
enum class Moment {
    Never, // the user waits: the control
    Drawing, // while the page is drawn, before the job is handed over
    Sending, // a second after it was handed over, while it goes to the silent print system
    Taken, // the print system has taken it; its answer waits for the window
    LetGo, // the window let it go; that word waits on the silent print system
};
// What becomes of the job.
enum class Fate {
    NeverPrints, // cancelled on the print system, or never made there
    Cancelled, // made on the print system, held, and cancelled there
    Prints,
    HeldAsChosen, // waits as the user held it in the printer set-up
};

// Waits without turning the window's event loop, as a window busy elsewhere would.
bool waitUnturned(const std::function<bool()> &done, int ms)
{
    QElapsedTimer waited;
    waited.start();
    while (!done()) {
        if (waited.elapsed() > ms)
            return false;
        QThread::msleep(20);
    }
    return true;
}

// A PDF the print system takes as it is, of about the size given.
QString writeDocument(const QString &path, qint64 bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    file.write("%PDF-1.4\n");
    const QByteArray line = QByteArray(78, 'x').prepend("% ").append('\n');
    for (qint64 written = 0; written < bytes; written += line.size())
        file.write(line);
    file.write("%%EOF\n");
    return path;
}
} // namespace

class TestPrintJobs : public QvPrintSystemTest {
    Q_OBJECT

    // The print dialog over the horoscope window, once it has heard of the printers.
    QvPrint *openDialog()
    {
        PrintChoice = ReportHoroscope;
        auto *dialog = qobject_cast<QvPrint *>(QvWindows::load(QStringLiteral("QvPrint"), m_person.get()));
        if (!dialog)
            return nullptr;
        dialog->show();
        if (!QTest::qWaitFor([dialog] { return !dialog->asking(); }, 5 * HangMs))
            return nullptr;
        return dialog;
    }

    // Gives up as the user may: "&Cancel", Escape or the close box (the dialog then unloaded).
    static void leave(QvPrint *dialog, const QString &how)
    {
        if (how == QLatin1String("Cancel"))
            QTest::mouseClick(qvControl(dialog, "Command3"), Qt::LeftButton);
        else if (how == QLatin1String("Escape"))
            QTest::keyClick(dialog, Qt::Key_Escape);
        else
            dialog->close();
    }

    bool pagePrinted() const { return QFileInfo(m_cups->output(Queue)).size() > 0; }

    // Waits until no call is under way any more, and long enough beyond for a
    // job the print system made to have printed.
    void settle()
    {
        QTRY_COMPARE_WITH_TIMEOUT(QvPrinting::callsUnderway(), 0, 5 * HangMs);
        QTest::qWait(LongestStallMs);
    }

private slots:
    void initTestCase() { RegisterReportWindows(); }
    void init() { setUpPrinting(HangMs); }
    void cleanup() { tearDownPrinting(5 * HangMs); }

    // Given up at any moment before the window lets it go, by any of the three
    // ways out, the job never prints: cut off while it is sent it is never made,
    // and once the print system has taken it, held, it is cancelled there, the
    // user's own hold or not. Once let go it is the user's: the window still
    // closes at once, and the report prints.
    void giveUp_data()
    {
        QTest::addColumn<Moment>("moment");
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("userHold");
        QTest::addColumn<Fate>("fate");
        QTest::newRow("waited for: printed") << Moment::Never << QString() << false << Fate::Prints;
        QTest::newRow("held by the user, waited for: held as chosen")
            << Moment::Never << QString() << true << Fate::HeldAsChosen;
        const struct {
            Moment moment;
            const char *name;
            Fate fate;
        } moments[] = {
            { Moment::Drawing, "while drawn", Fate::NeverPrints },
            { Moment::Sending, "while sent", Fate::NeverPrints },
            { Moment::Taken, "taken, answer not yet handled", Fate::Cancelled },
            { Moment::LetGo, "let go, the word under way", Fate::Prints },
        };
        for (const auto &m : moments)
            for (const char *how : { "Cancel", "Escape", "close box" })
                QTest::addRow("%s, %s", m.name, how) << m.moment << QString::fromLatin1(how) << false << m.fate;
        QTest::newRow("held by the user, taken, answer not yet handled, Cancel")
            << Moment::Taken << QStringLiteral("Cancel") << true << Fate::Cancelled;
    }
    void giveUp()
    {
        QFETCH(Moment, moment);
        QFETCH(QString, how);
        QFETCH(bool, userHold);
        QFETCH(Fate, fate);
        m_cups = std::make_unique<QvTestCups>();
        QVERIFY2(m_cups->start(), qPrintable(m_cups->why()));
        QVERIFY2(m_cups->addQueue(Queue, QStringLiteral("Letter"), true), qPrintable(m_cups->why()));
        QvPrint *dialog = openDialog();
        QVERIFY(dialog);
        // A time of day the print system keeps in UTC, hours away.
        const QTime holdUtc = QDateTime::currentDateTimeUtc().addSecs(3 * 3600).time();
        if (userHold) {
            QvPrinting::setSetupOptions({ { "job-hold-until", holdUtc.toString(QStringLiteral("HH:mm")).toLatin1() } });
            QTest::mouseClick(qvControl(dialog, "Command1"), Qt::LeftButton);
            QTRY_VERIFY_WITH_TIMEOUT(!dialog->asking(), 5 * HangMs);
            QCOMPARE(QvPrinting::setupCount(), 1);
        }

        m_cups->freezeAtMost(4 * HangMs);
        if (moment == Moment::Drawing)
            QMetaObject::invokeMethod(
                dialog, [dialog, how] { leave(dialog, how); }, Qt::QueuedConnection);
        QTest::mouseClick(qvControl(dialog, "Command2"), Qt::LeftButton);
        QVERIFY(dialog->sending());
        QElapsedTimer left;
        switch (moment) {
        case Moment::Never:
            m_cups->freeze(false);
            QTRY_VERIFY_WITH_TIMEOUT(!dialog->sending(), 5 * HangMs);
            break;
        case Moment::Drawing:
            left.start();
            QTRY_VERIFY_WITH_TIMEOUT(!dialog->isVisible(), LongestStallMs);
            break;
        case Moment::Sending:
            QTest::qWait(1000);
            left.start();
            leave(dialog, how);
            break;
        case Moment::Taken:
        case Moment::LetGo:
            m_cups->freeze(false);
            QVERIFY(waitUnturned([] { return QvPrinting::jobsAwaitingWord() == 1; }, 5 * HangMs));
            if (moment == Moment::LetGo) {
                m_cups->freezeAtMost(4 * HangMs);
                QTRY_COMPARE_WITH_TIMEOUT(QvPrinting::jobsAwaitingWord(), 0, 5 * HangMs);
                QVERIFY(dialog->sending());
            }
            left.start();
            leave(dialog, how);
            break;
        }
        if (moment != Moment::Never) {
            QVERIFY2(!dialog->isVisible() && left.elapsed() < LongestStallMs,
                qPrintable(QStringLiteral("the dialog took %1 ms to close").arg(left.elapsed())));
            QCOMPARE(dialog->result(), int(QDialog::Rejected));
            if (how == QLatin1String("close box"))
                QvWindows::unload(QStringLiteral("QvPrint"));
        }
        m_cups->freeze(false);
        settle();

        const auto jobs = m_cups->jobs(Queue);
        switch (fate) {
        case Fate::NeverPrints:
        case Fate::Cancelled:
            QVERIFY2(!pagePrinted(), qPrintable(m_cups->errorLog()));
            QVERIFY(jobs.size() <= 1);
            if (fate == Fate::Cancelled)
                QCOMPARE(jobs.size(), 1);
            for (const auto &job : jobs) {
                QCOMPARE(job.title, Title);
                QCOMPARE(job.state, IPP_JSTATE_CANCELED);
                // The printer never began on it, however soon it was cancelled.
                QVERIFY(!job.begun);
            }
            QVERIFY2(QvMessage::recorded().isEmpty(), qPrintable(QvMessage::recorded().value(0).text));
            break;
        case Fate::Prints:
            QTRY_VERIFY_WITH_TIMEOUT(pagePrinted(), 5 * HangMs);
            QCOMPARE(jobs.size(), 1);
            QTRY_COMPARE_WITH_TIMEOUT(m_cups->jobs(Queue).value(0).state, IPP_JSTATE_COMPLETED, 5 * HangMs);
            QVERIFY2(QvMessage::recorded().isEmpty(), qPrintable(QvMessage::recorded().value(0).text));
            break;
        case Fate::HeldAsChosen: {
            QVERIFY(!pagePrinted());
            QCOMPARE(jobs.size(), 1);
            QCOMPARE(jobs[0].state, IPP_JSTATE_HELD);
            // The user hears the hold as the print system keeps it: the time chosen, not "until you release it".
            const QString until = QDateTime(QDateTime::currentDateTimeUtc().date(), holdUtc, Qt::UTC)
                                      .toLocalTime()
                                      .toString(QStringLiteral("HH:mm"));
            QCOMPARE(QvMessage::recorded().size(), 1);
            QCOMPARE(QvMessage::recorded()[0].text,
                "The report \"" + Title + "\" is held until " + until
                    + ", as chosen in the printer set-up: it waits on the printer \"letter\".");
            break;
        }
        }
    }

    // Given up while the job is still being written to a silent print system,
    // the sending stops at once and the print system never makes the job; given
    // up once the print system has it whole, its answer is still awaited, and the
    // job it names is cancelled.
    void giveUpWhileSent_data()
    {
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<int>("givenUpAfterMs");
        QTest::addColumn<bool>("made");
        QTest::newRow("a large job, cut off") << qint64(16) * 1024 * 1024 << 1000 << false;
        QTest::newRow("a small job, whole with the print system") << qint64(1024) << 3000 << true;
    }
    void giveUpWhileSent()
    {
        QFETCH(qint64, bytes);
        QFETCH(int, givenUpAfterMs);
        QFETCH(bool, made);
        constexpr int SilentMs = 30000;
        m_cups = std::make_unique<QvTestCups>();
        QVERIFY2(m_cups->start(), qPrintable(m_cups->why()));
        QVERIFY2(m_cups->addQueue(Queue, QStringLiteral("Letter"), true), qPrintable(m_cups->why()));
        QvPrinting::setJobTimeout(SilentMs);
        const QString document = writeDocument(m_env->file(QStringLiteral("job.pdf")), bytes);
        QVERIFY(!document.isEmpty());

        m_cups->freezeAtMost(SilentMs + HangMs);
        QObject context;
        auto answered = std::make_shared<bool>(false);
        QvPrinting::Pending pending = QvPrinting::sendInBackground(
            { Queue, Title, document, {} }, &context, [answered](const QvPrinting::JobResult &) { *answered = true; });
        QTest::qWait(givenUpAfterMs);
        pending.giveUp();
        QElapsedTimer givenUp;
        givenUp.start();
        if (!made) {
            // Nothing more is asked of the silent print system.
            QTRY_COMPARE_WITH_TIMEOUT(QvPrinting::callsUnderway(), 0, SilentMs / 3);
            qInfo("the sending stopped %lld ms after the user gave up", givenUp.elapsed());
        } else {
            // The answer that names the job is awaited.
            QTest::qWait(LongestStallMs);
            QCOMPARE(QvPrinting::callsUnderway(), 1);
        }
        m_cups->freeze(false);
        settle();
        QVERIFY(!*answered);
        QVERIFY(!pagePrinted());
        const auto jobs = m_cups->jobs(Queue);
        QCOMPARE(jobs.size(), made ? 1 : 0);
        if (made)
            QCOMPARE(jobs[0].state, IPP_JSTATE_CANCELED);
    }

    // The word that lets the job go meets a print system that has fallen silent:
    // it is given up once the usual time is up, the window answering all the
    // while, and the user hears that the report may not print.
    void letGoMeetsSilence()
    {
        m_cups = std::make_unique<QvTestCups>();
        QVERIFY2(m_cups->start(), qPrintable(m_cups->why()));
        QVERIFY2(m_cups->addQueue(Queue, QStringLiteral("Letter"), true), qPrintable(m_cups->why()));
        QvPrint *dialog = openDialog();
        QVERIFY(dialog);
        QvMessage::queueAnswer(QvMessage::Answer::No);
        QTest::mouseClick(qvControl(dialog, "Command2"), Qt::LeftButton);
        QVERIFY(waitUnturned([] { return QvPrinting::jobsAwaitingWord() == 1; }, 5 * HangMs));
        m_cups->freezeAtMost(4 * HangMs);
        QElapsedTimer silent;
        silent.start();
        QTRY_VERIFY_WITH_TIMEOUT(!dialog->sending(), 5 * HangMs);
        const qint64 told = silent.elapsed();
        m_cups->freeze(false);
        QVERIFY2(told >= HangMs * 9 / 10 && told < HangMs * 3 / 2, qPrintable(QString::number(told)));
        QCOMPARE(QvMessage::recorded().size(), 1);
        QVERIFY2(QvMessage::recorded()[0].text.startsWith(
                     QStringLiteral("Printing Error\nThe report may not print:\nThe print system at ")),
            qPrintable(QvMessage::recorded()[0].text));
        QVERIFY(dialog->isVisible());
        QCOMPARE(qvControl<QLabel>(dialog, "Label2")->text(), QStringLiteral("No Print System : Print Saves a PDF"));
    }

    // A print system that takes a job without holding it, as it was asked to:
    // the user who waited hears that it went to the printer at once; given up,
    // the job is cancelled as soon as the print system has answered.
    void printSystemCannotHold_data()
    {
        QTest::addColumn<bool>("givenUp");
        QTest::newRow("waited for: the user is told") << false;
        QTest::newRow("given up before its answer was handled: cancelled") << true;
    }
    void printSystemCannotHold()
    {
        QFETCH(bool, givenUp);
        QvFakeIpp server;
        QVERIFY(server.start());
        QvPrint *dialog = openDialog();
        QVERIFY(dialog);
        QCOMPARE(qvControl<QLabel>(dialog, "Label2")->text(), QStringLiteral("Print Manager"));
        QTest::mouseClick(qvControl(dialog, "Command2"), Qt::LeftButton);
        if (givenUp) {
            QVERIFY(waitUnturned([] { return QvPrinting::jobsAwaitingWord() == 1; }, 5 * HangMs));
            leave(dialog, QStringLiteral("Cancel"));
        }
        QTRY_COMPARE_WITH_TIMEOUT(QvPrinting::callsUnderway(), 0, 5 * HangMs);
        const QList<ipp_op_t> asked = server.operations();
        QVERIFY(asked.contains(IPP_OP_PRINT_JOB));
        QVERIFY(!asked.contains(IPP_OP_RELEASE_JOB));
        QCOMPARE(asked.contains(IPP_OP_CANCEL_JOB), givenUp);
        if (givenUp) {
            QVERIFY(QvMessage::recorded().isEmpty());
            return;
        }
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
        const auto boxes = QvMessage::recorded();
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].icon, QvMessage::Icon::Information);
        QCOMPARE(boxes[0].text,
            "The report \"" + Title
                + "\" went to the printer \"letter\" at once: the print system could not hold it, so a report you "
                  "give up while it is sent may still print.");
    }
};

QV_TEST_MAIN(TestPrintJobs)
#include "tst_printjobs.moc"
