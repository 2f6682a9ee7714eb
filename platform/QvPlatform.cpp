#include "QvPlatform.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMessageBox>
#include <QPointer>
#include <QSet>
#include <QSysInfo>
#include <QVariant>
#include <QStandardPaths>
#include <QUrl>

#include <memory>

#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "QvMainAccess.h"
#include "QvRuntime.h"
#include "QvSystem.h"

namespace QvMessage {

namespace {
bool g_test = false;
bool g_unattended = false;
QList<Answer> g_answers;
QList<Record> g_records;
int g_beeps = 0;

// How long a line may wait for standard error to take it: a pipe nobody
// reads any more must not hold the end of the session.
constexpr int StandardErrorWaitMs = 1000;

// Writes a line to standard error without waiting on it for more than
// StandardErrorWaitMs; a reader that has gone costs the line, not the program.
void writeStandardError(const QByteArray &line)
{
    // A closed pipe is an error of the write, not the end of the program.
    const QvSystem::BrokenPipeHeld held;
    const QDeadlineTimer deadline(StandardErrorWaitMs);
    qsizetype done = 0;
    while (done < line.size() && !deadline.hasExpired()) {
        pollfd out { STDERR_FILENO, POLLOUT, 0 };
        const int ready = ::poll(&out, 1, int(deadline.remainingTime()));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0 || !(out.revents & POLLOUT))
            break;
        // No more than a pipe takes at once when it has room at all.
        const ssize_t n
            = ::write(STDERR_FILENO, line.constData() + done, size_t(qMin<qsizetype>(line.size() - done, 512)));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        done += n;
    }
}

// One line each, as the journal keeps them.
void tellStandardError(const QString &text, const QString &title)
{
    const QString line = QCoreApplication::applicationName() + QStringLiteral(": ") + title + QStringLiteral(": ")
        + QString(text).replace(QLatin1Char('\n'), QLatin1Char(' '));
    writeStandardError(line.toLocal8Bit() + '\n');
}

// What a box closed without a choice answers.
Answer noChoice(Buttons buttons)
{
    switch (buttons) {
    case Buttons::Ok:
        return Answer::Ok;
    case Buttons::YesNo:
        return Answer::No;
    case Buttons::OkCancel:
    case Buttons::YesNoCancel:
        break;
    }
    return Answer::Cancel;
}
} // namespace

Answer show(const QString &text, Icon icon, const QString &title, Buttons buttons, QWidget *parent)
{
    if (g_unattended) {
        if (g_test)
            g_records.append({ text, title, icon, buttons, true });
        else
            tellStandardError(text, title);
        return noChoice(buttons);
    }
    if (g_test) {
        g_records.append({ text, title, icon, buttons });
        if (!g_answers.isEmpty())
            return g_answers.takeFirst();
        return (buttons == Buttons::YesNo || buttons == Buttons::YesNoCancel) ? Answer::Yes : Answer::Ok;
    }
    QMessageBox box(parent ? parent : QvMain::widget());
    box.setWindowTitle(title);
    box.setText(text);
    switch (icon) {
    case Icon::Exclamation:
        box.setIcon(QMessageBox::Warning);
        break;
    case Icon::Question:
        box.setIcon(QMessageBox::Question);
        break;
    case Icon::Information:
        box.setIcon(QMessageBox::Information);
        break;
    case Icon::Critical:
        box.setIcon(QMessageBox::Critical);
        break;
    case Icon::None:
        break;
    }
    switch (buttons) {
    case Buttons::Ok:
        box.setStandardButtons(QMessageBox::Ok);
        break;
    case Buttons::OkCancel:
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        break;
    case Buttons::YesNo:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        break;
    case Buttons::YesNoCancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        break;
    }
    const int result = box.exec();
    // The session ended while the box stood, and closed it: nobody may have read it.
    if (g_unattended) {
        tellStandardError(text, title);
        return noChoice(buttons);
    }
    switch (result) {
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    case QMessageBox::Cancel:
        return Answer::Cancel;
    default:
        return Answer::Ok;
    }
}

void warn(const QString &text, const QString &title, QWidget *parent)
{
    beep();
    show(text, Icon::Exclamation, title, Buttons::Ok, parent);
}

bool askYesNo(const QString &text, const QString &title, QWidget *parent)
{
    return show(text, Icon::Question, title, Buttons::YesNo, parent) == Answer::Yes;
}

void beep()
{
    if (g_unattended)
        return;
    if (g_test) {
        ++g_beeps;
        return;
    }
    QApplication::beep();
}

void setUnattended(bool on)
{
    g_unattended = on;
}
bool unattended()
{
    return g_unattended;
}

void setTestMode(bool on)
{
    g_test = on;
}
bool testMode()
{
    return g_test;
}
void queueAnswer(Answer a)
{
    g_answers.append(a);
}
QList<Record> recorded()
{
    return g_records;
}
int beepCount()
{
    return g_beeps;
}
void clearRecorded()
{
    g_records.clear();
    g_answers.clear();
    g_beeps = 0;
}

} // namespace QvMessage

namespace QvShell {
namespace {
bool g_test = false;
bool g_fails = false;
QStringList g_requests;
} // namespace

bool open(const QString &target)
{
    if (g_test) {
        g_requests.append(target);
        return !g_fails;
    }
    QUrl url = QUrl::fromUserInput(target, QDir::currentPath(), QUrl::AssumeLocalFile);
    return QDesktopServices::openUrl(url);
}

void setTestMode(bool on, bool openFails)
{
    g_test = on;
    g_fails = openFails;
}
QStringList requests()
{
    return g_requests;
}
void clearRequests()
{
    g_requests.clear();
}
} // namespace QvShell

namespace QvInstance {
namespace {
const QString kLockName = QStringLiteral("quorvale.lock");

// A lock the kernel holds for this process (flock): a copy that ended without
// unlocking never blocks the next one, and nothing needs to reach the disk, so
// taking it costs no wait on a sync. The file names its holder for a person who
// looks, in the lines a QLockFile writes.
class FileLock {
public:
    enum class Result { Locked, Held, Failed };

    static Result take(const QString &path, std::unique_ptr<FileLock> &lock)
    {
        const QByteArray name = QFile::encodeName(path);
        // The holder before may remove the file between our open and our lock:
        // then the file there now is locked instead.
        for (int attempt = 0; attempt < 8; ++attempt) {
            const int fd = ::open(name.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
            if (fd < 0)
                return Result::Failed;
            struct stat opened { };
            if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
                ::close(fd);
                return Result::Failed;
            }
            if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
                const int error = errno;
                ::close(fd);
                return error == EWOULDBLOCK ? Result::Held : Result::Failed;
            }
            struct stat there { };
            if (::stat(name.constData(), &there) == 0 && there.st_dev == opened.st_dev
                && there.st_ino == opened.st_ino) {
                lock.reset(new FileLock(name, fd));
                lock->describeHolder(opened.st_size);
                return Result::Locked;
            }
            ::close(fd);
        }
        return Result::Failed;
    }

    ~FileLock()
    {
        // Removed while still held, so that no other copy can lock the old file.
        ::unlink(m_name.constData());
        ::close(m_fd);
    }

    QString fileName() const { return QFile::decodeName(m_name); }

private:
    FileLock(QByteArray name, int fd)
        : m_name(std::move(name))
        , m_fd(fd)
    {
    }

    void describeHolder(off_t before)
    {
        const QByteArray text = QByteArray::number(qint64(::getpid())) + '\n'
            + QCoreApplication::applicationName().toUtf8() + '\n' + QSysInfo::machineHostName().toUtf8() + '\n';
        // Written over what a copy that ended without unlocking left, then cut to its
        // length: emptying the file first would free its block, which a file system
        // mounted with discard tells the disk about while start-up waits.
        const auto written = ::pwrite(m_fd, text.constData(), size_t(text.size()), 0);
        if (written == text.size() && before > written) {
            [[maybe_unused]] const int cut = ::ftruncate(m_fd, written);
        }
    }

    QByteArray m_name;
    int m_fd;
};

std::unique_ptr<FileLock> g_lock;
std::unique_ptr<FileLock> g_folderLock;
} // namespace

bool acquire(const QString &lockDir)
{
    QString dir = lockDir;
    if (dir.isEmpty())
        dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dir.isEmpty())
        dir = QDir::tempPath();
    g_lock.reset();
    return FileLock::take(QDir(dir).filePath(kLockName), g_lock) == FileLock::Result::Locked;
}

bool acquireFolder(const QString &dir)
{
    const QString path = QDir::cleanPath(QDir(dir).absoluteFilePath(kLockName));
    // The same file as the instance lock: held already.
    if (g_lock && QDir::cleanPath(QFileInfo(g_lock->fileName()).absoluteFilePath()) == path)
        return true;
    g_folderLock.reset();
    return FileLock::take(path, g_folderLock) != FileLock::Result::Held;
}

void release()
{
    g_folderLock.reset();
    g_lock.reset();
}
} // namespace QvInstance

namespace QvWindows {
namespace {
QHash<QString, Factory> &factories()
{
    static QHash<QString, Factory> f;
    return f;
}
bool g_recordOnly = false;
std::function<void(const QString &)> g_hook;
QStringList g_opened;
} // namespace

void registerWindow(const QString &name, Factory factory)
{
    factories().insert(name, std::move(factory));
}
bool isRegistered(const QString &name)
{
    return factories().contains(name);
}
QStringList registered()
{
    QStringList names = factories().keys();
    names.sort();
    return names;
}

namespace {
QHash<QString, QPointer<QDialog>> &loadedWindows()
{
    static QHash<QString, QPointer<QDialog>> w;
    return w;
}
QSet<int> &reports()
{
    static QSet<int> r;
    return r;
}
const char *const CallerProperty = "qvCaller";

void setCaller(QDialog *dlg, QWidget *parent)
{
    QWidget *caller = parent ? parent : QvMain::widget();
    dlg->setProperty(CallerProperty, QVariant::fromValue(QPointer<QWidget>(caller)));
}

QDialog *create(const QString &name, QWidget *parent)
{
    const auto it = factories().constFind(name);
    if (it == factories().constEnd())
        return nullptr;
    QDialog *dlg = (*it)(parent ? parent : QvMain::widget());
    if (dlg)
        setCaller(dlg, parent);
    return dlg;
}
} // namespace

int showModal(const QString &name, QWidget *parent)
{
    if (g_recordOnly) {
        g_opened.append(name);
        if (g_hook)
            g_hook(name);
        return 0;
    }
    const bool wasLoaded = loaded(name) != nullptr;
    // Shown, the window stays loaded under its name, so that what it opens finds it.
    QPointer<QDialog> dlg = load(name, parent);
    if (!dlg)
        return -1;
    // A window on screen cannot be shown modally a second time.
    if (dlg->isVisible())
        return -1;
    if (wasLoaded)
        setCaller(dlg, parent);
    g_opened.append(name);
    const int result = dlg->exec();
    if (loadedWindows().value(name) == dlg)
        loadedWindows().remove(name);
    delete dlg.data();
    return result;
}

QDialog *load(const QString &name, QWidget *parent)
{
    if (QDialog *dlg = loaded(name))
        return dlg;
    QDialog *dlg = create(name, parent);
    if (dlg)
        loadedWindows().insert(name, dlg);
    else
        loadedWindows().remove(name);
    return dlg;
}

QDialog *loaded(const QString &name)
{
    return loadedWindows().value(name).data();
}

void unload(const QString &name)
{
    QPointer<QDialog> dlg = loadedWindows().take(name);
    if (!dlg)
        return;
    // A window on screen closes; showModal deletes it once its loop has ended.
    if (dlg->isVisible())
        dlg->reject();
    else
        delete dlg.data();
}

QWidget *callerOf(const QWidget *window)
{
    return window ? window->property(CallerProperty).value<QPointer<QWidget>>().data() : nullptr;
}

void registerReport(int code)
{
    reports().insert(code);
}
bool reportAvailable(int code)
{
    return reports().contains(code);
}

void setRecordOnly(bool on)
{
    g_recordOnly = on;
}
void setOpenHook(std::function<void(const QString &)> hook)
{
    g_hook = std::move(hook);
}
QStringList opened()
{
    return g_opened;
}
void clearOpened()
{
    g_opened.clear();
}
} // namespace QvWindows

namespace QvGuard {
void report(const std::exception &e, QWidget *parent)
{
    const auto *qv = dynamic_cast<const QvRuntime::QvError *>(&e);
    const QString text = qv ? qv->description() : QString::fromLocal8Bit(e.what());
    QvMessage::warn(text, QStringLiteral("Feng Shui Error"), parent);
}

void run(const std::function<void()> &handler, bool ignoreErrors, QWidget *parent)
{
    try {
        handler();
    } catch (const std::exception &e) {
        if (!ignoreErrors)
            report(e, parent);
    }
}
} // namespace QvGuard
