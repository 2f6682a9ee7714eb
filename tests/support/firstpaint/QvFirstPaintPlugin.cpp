// A plugin that tests load into a separately started program (through
// QT_PLUGIN_PATH and QT_QPA_GENERIC_PLUGINS=qvfirstpaint), so the program itself
// carries no test hook. It presses the splash's "Start", writes one line to
// standard output when the main window first paints ("main window painted: "
// and its caption) and one with the shared libraries loaded by then ("libraries
// loaded: " and their file names), and then closes the main window as a user
// would, so the program's own shutdown runs and the program ends.

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QGenericPlugin>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <cstdio>

namespace {

// The file names of the shared libraries mapped into this process.
QStringList loadedLibraries()
{
    QStringList names;
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly | QIODevice::Text))
        return names;
    for (const QByteArray &line : maps.readAll().split('\n')) {
        const int path = line.indexOf('/');
        if (path < 0 || !line.contains(".so"))
            continue;
        const QString name = QFileInfo(QString::fromLocal8Bit(line.mid(path))).fileName();
        if (!names.contains(name))
            names << name;
    }
    return names;
}

class FirstPaint : public QObject {
public:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::Show && o->objectName() == QLatin1String("ABTQuor"))
            if (auto *splash = qobject_cast<QDialog *>(o))
                QTimer::singleShot(0, splash, &QDialog::accept);
        if (e->type() == QEvent::Paint && !m_main && o->isWidgetType()) {
            QWidget *window = static_cast<QWidget *>(o)->window();
            if (window->objectName() == QLatin1String("Quorvale")) {
                m_main = window;
                std::printf("main window painted: %s\n", qPrintable(window->windowTitle()));
                std::printf("libraries loaded: %s\n", qPrintable(loadedLibraries().join(u' ')));
                std::fflush(stdout);
                // The first paint comes within start-up: an event posted now runs only once
                // start-up has returned to the program's event loop.
                QTimer::singleShot(0, window, [window] { QTimer::singleShot(300, window, &QWidget::close); });
            }
        }
        return false;
    }

private:
    QPointer<QWidget> m_main;
};

} // namespace

class QvFirstPaintPlugin : public QGenericPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "firstpaint.json")
public:
    QObject *create(const QString &key, const QString &) override
    {
        if (key.compare(QLatin1String("qvfirstpaint"), Qt::CaseInsensitive) != 0)
            return nullptr;
        // Qt owns what a generic plugin creates and deletes it with the application.
        auto *watch = new FirstPaint;
        QCoreApplication::instance()->installEventFilter(watch);
        return watch;
    }
};

#include "QvFirstPaintPlugin.moc"
