// A plugin that tests load into a separately started program (through
// QT_PLUGIN_PATH and QT_QPA_GENERIC_PLUGINS=qvsessiondriver), so the program
// itself carries no test hook. It uses the program as a person would up to
// the state QV_SESSION_STATE names, then writes "ready" to standard output
// and leaves the program there, for the test to end the session:
//   splash           the start-up splash, before the directory is read
//   load box         the first box of start-up (a damaged directory, say)
//   splash gone      as the splash goes, the program sends itself SIGTERM,
//                    which start-up hears only once it has read the directory
//   first-run add    the first-run add dialog, nobody entered yet
//   first-run name   the first-run "Please select your Name", one person entered
// and, once a person ("Sigrid Session") has been added in the session
// through File, Add:
//   main window      the main window, nothing else open
//   directory        the directory window with its add dialog open over it
//   box              a box over those two ("Please enter the Person's Name")
//   horoscope        the horoscope window
//   print            the print dialog over the horoscope
//   file dialog      Qt's file dialog, from the print dialog's "&Print"
//   exit box         the exit's box: another program wrote qvnames.dat
//                    meanwhile, so the people are saved beside it

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileDialog>
#include <QGenericPlugin>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <csignal>
#include <cstdio>

namespace {

void say(const QString &line)
{
    std::printf("%s\n", qPrintable(line));
    std::fflush(stdout);
}

class SessionDriver : public QObject {
public:
    SessionDriver()
        : m_state(qEnvironmentVariable("QV_SESSION_STATE"))
    {
    }

    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (!o->isWidgetType() || !static_cast<QWidget *>(o)->isWindow())
            return false;
        auto *window = static_cast<QWidget *>(o);
        const QString name = o->objectName();
        if (e->type() == QEvent::Show)
            shown(window, name);
        if (e->type() == QEvent::Paint && name == QLatin1String("Quorvale") && !m_main) {
            m_main = window;
            // Start-up ends before the loop runs again: the directory opens from the main loop.
            if (!m_state.startsWith(QLatin1String("first-run")))
                later(window, [this] { trigger("f_add"); });
        }
        if (e->type() == QEvent::Hide && name == QLatin1String("ABTQuor") && m_state == QLatin1String("splash gone")) {
            say(QStringLiteral("ready ") + m_state);
            ::raise(SIGTERM);
        }
        if (e->type() == QEvent::Hide && o == m_names && m_added && !m_readied)
            later(m_main, [this] { afterAdding(); });
        return false;
    }

private:
    void shown(QWidget *window, const QString &name)
    {
        if (name == QLatin1String("ABTQuor")) {
            if (m_state == QLatin1String("splash"))
                ready(window);
            else if (auto *splash = qobject_cast<QDialog *>(window))
                later(splash, [splash] { splash->accept(); });
            return;
        }
        if (name == QLatin1String("QvAdd")) {
            ++m_adds;
            if (m_state == QLatin1String("first-run add")) {
                ready(window);
            } else if (m_adds == 1) {
                later(window, [this, window] { addPerson(window); });
            } else if (m_state == QLatin1String("directory")) {
                ready(window);
            } else if (m_state == QLatin1String("box")) {
                // Saved without a name: the add dialog's box.
                later(window, [window] { press(window, "Command1"); });
            }
            return;
        }
        if (name == QLatin1String("QvNames")) {
            m_names = window;
            if (m_state == QLatin1String("first-run name"))
                ready(window);
            else if (m_adds == 0)
                later(window, [window] { press(window, "Command2"); });
            return;
        }
        if (name == QLatin1String("QvPerson")) {
            if (m_state == QLatin1String("horoscope"))
                ready(window);
            else
                later(window, [window] { press(window, "SSCommand1"); });
            return;
        }
        if (name == QLatin1String("QvPrint")) {
            if (m_state == QLatin1String("print"))
                ready(window);
            else
                // Once the dialog has heard that no print system answers, "&Print" saves a PDF file.
                QTimer::singleShot(1500, window, [window] { press(window, "Command2"); });
            return;
        }
        if (qobject_cast<QFileDialog *>(window) && m_state == QLatin1String("file dialog")) {
            ready(window);
            return;
        }
        if (qobject_cast<QMessageBox *>(window)
            && (m_state == QLatin1String("box") || m_state == QLatin1String("exit box")
                || m_state == QLatin1String("load box")))
            ready(window);
    }

    void addPerson(QWidget *add)
    {
        auto *first = add->findChild<QLineEdit *>(QStringLiteral("Text1(0)"));
        auto *last = add->findChild<QLineEdit *>(QStringLiteral("Text1(1)"));
        if (!first || !last) {
            say(QStringLiteral("no name fields"));
            return;
        }
        first->setText(QStringLiteral("Sigrid"));
        last->setText(QStringLiteral("Session"));
        m_added = true;
        say(QStringLiteral("added"));
        press(add, "Command1");
        // Back in the directory window: the person is in the session.
        if (m_names && m_state != QLatin1String("first-run name"))
            later(m_names, [this] {
                if (m_state == QLatin1String("directory") || m_state == QLatin1String("box"))
                    press(m_names, "Command2");
                else
                    press(m_names, "Command1");
            });
    }

    void afterAdding()
    {
        if (m_state == QLatin1String("main window")) {
            ready(m_main);
        } else if (m_state == QLatin1String("horoscope") || m_state == QLatin1String("print")
            || m_state == QLatin1String("file dialog")) {
            trigger("v_personal");
        } else if (m_state == QLatin1String("exit box")) {
            // Another program writes the directory file meanwhile.
            QFile other(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("qvnames.dat")));
            if (other.open(QIODevice::Append))
                other.write("\n");
            other.close();
            trigger("f_exit");
        }
    }

    // Once the window's own loop runs.
    void ready(QWidget *window)
    {
        later(window, [this] {
            if (m_readied)
                return;
            m_readied = true;
            say(QStringLiteral("ready ") + m_state);
        });
    }

    static void later(QObject *context, std::function<void()> step) { QTimer::singleShot(100, context, step); }

    void trigger(const char *action)
    {
        if (auto *a = m_main ? m_main->findChild<QAction *>(QLatin1String(action)) : nullptr)
            a->trigger();
        else
            say(QStringLiteral("no action ") + QLatin1String(action));
    }

    static void press(QWidget *window, const char *button)
    {
        if (auto *b = window ? window->findChild<QAbstractButton *>(QLatin1String(button)) : nullptr)
            b->click();
        else
            say(QStringLiteral("no button ") + QLatin1String(button));
    }

    const QString m_state;
    QPointer<QWidget> m_main;
    QPointer<QWidget> m_names;
    int m_adds = 0;
    bool m_added = false;
    bool m_readied = false;
};

} // namespace

class QvSessionDriverPlugin : public QGenericPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "sessiondriver.json")
public:
    QObject *create(const QString &key, const QString &) override
    {
        if (key.compare(QLatin1String("qvsessiondriver"), Qt::CaseInsensitive) != 0)
            return nullptr;
        // Qt owns what a generic plugin creates and deletes it with the application.
        auto *driver = new SessionDriver;
        QCoreApplication::instance()->installEventFilter(driver);
        return driver;
    }
};

#include "QvSessionDriverPlugin.moc"
