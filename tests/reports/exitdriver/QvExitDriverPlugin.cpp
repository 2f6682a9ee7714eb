// A plugin that tests load into a separately started program (through
// QT_PLUGIN_PATH and QT_QPA_GENERIC_PLUGINS=qvexitdriver), so the program itself
// carries no test hook. It uses the program as a person would while the print
// system stops answering: opens the horoscope, its print dialog, freezes the
// print system (SIGSTOP to the process QV_FREEZE_PID names), presses "Printer
// &Setup", cancels the dialog while it asks, closes the horoscope and chooses
// File, Exit. Each step is written to standard output; the exit with the
// monotonic clock's time in nanoseconds ("exit <ns>").

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QGenericPlugin>
#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <csignal>
#include <cstdio>
#include <ctime>

namespace {

void say(const QString &line)
{
    std::printf("%s\n", qPrintable(line));
    std::fflush(stdout);
}

long long monotonicNs()
{
    timespec now {};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000 + now.tv_nsec;
}

class ExitDriver : public QObject {
public:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (!o->isWidgetType() || !static_cast<QWidget *>(o)->isWindow())
            return false;
        auto *window = static_cast<QWidget *>(o);
        const QString name = o->objectName();
        if (e->type() == QEvent::Show && name == QLatin1String("ABTQuor"))
            if (auto *splash = qobject_cast<QDialog *>(o))
                QTimer::singleShot(0, splash, &QDialog::accept);
        if (e->type() == QEvent::Paint && name == QLatin1String("Quorvale") && !m_main) {
            m_main = window;
            // Start-up ends before the loop runs again: the horoscope opens from the main loop.
            QTimer::singleShot(
                0, window, [this] { QTimer::singleShot(300, m_main, [this] { trigger("v_personal"); }); });
        }
        if (e->type() == QEvent::Show && name == QLatin1String("QvPerson") && !m_person) {
            m_person = window;
            QTimer::singleShot(300, window, [this] { press(m_person, "SSCommand1"); });
        }
        if (e->type() == QEvent::Show && name == QLatin1String("QvPrint") && !m_print) {
            m_print = window;
            QTimer::singleShot(300, window, [this] { setupWhileFrozen(); });
        }
        if (e->type() == QEvent::Hide && o == m_print && m_print)
            QTimer::singleShot(200, m_main, [this] {
                if (m_person)
                    m_person->close();
            });
        if (e->type() == QEvent::Hide && o == m_person && m_person)
            QTimer::singleShot(200, m_main, [this] {
                say(QStringLiteral("exit %1").arg(monotonicNs()));
                trigger("f_exit");
            });
        return false;
    }

private:
    void trigger(const char *action)
    {
        if (auto *a = m_main ? m_main->findChild<QAction *>(QLatin1String(action)) : nullptr) {
            say(QStringLiteral("trigger ") + QLatin1String(action));
            a->trigger();
        } else {
            say(QStringLiteral("no action ") + QLatin1String(action));
        }
    }
    static void press(QWidget *window, const char *button)
    {
        if (auto *b = window ? window->findChild<QAbstractButton *>(QLatin1String(button)) : nullptr) {
            say(QStringLiteral("press ") + QLatin1String(button));
            b->click();
        } else {
            say(QStringLiteral("no button ") + QLatin1String(button));
        }
    }
    void setupWhileFrozen()
    {
        const qint64 pid = qEnvironmentVariableIntValue("QV_FREEZE_PID");
        if (pid > 0)
            ::kill(static_cast<pid_t>(pid), SIGSTOP);
        say(QStringLiteral("frozen"));
        press(m_print, "Command1");
        QTimer::singleShot(500, m_print, [this] {
            if (auto *status = m_print->findChild<QLabel *>(QStringLiteral("Label2")))
                say(QStringLiteral("status ") + status->text());
            press(m_print, "Command3");
        });
    }

    QPointer<QWidget> m_main;
    QPointer<QWidget> m_person;
    QPointer<QWidget> m_print;
};

} // namespace

class QvExitDriverPlugin : public QGenericPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "exitdriver.json")
public:
    QObject *create(const QString &key, const QString &) override
    {
        if (key.compare(QLatin1String("qvexitdriver"), Qt::CaseInsensitive) != 0)
            return nullptr;
        // Qt owns what a generic plugin creates and deletes it with the application.
        auto *driver = new ExitDriver;
        QCoreApplication::instance()->installEventFilter(driver);
        return driver;
    }
};

#include "QvExitDriverPlugin.moc"
