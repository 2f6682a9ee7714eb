#pragma once
// The settings file as outside input. The settings store opens its files
// without asking what they are: a named pipe in their place would block it
// for good, a link to a device would never end, a directory or a link that
// leads nowhere would take no write. Before the store opens a file, anything
// but a regular file of a sane size is set aside (renamed beside it, never
// deleted), and the program goes on with its defaults; start-up tells the user.
// So is the lock file the store takes beside a file as it saves it: a pipe or
// a folder in its place would hold the save, and the program's end, for good.
// A lock file that is a regular file is waited for a bounded time only (see
// SettingsLockWait): one that another user's program holds, or that was left
// by a program that has ended and cannot be removed, skips the save, and the
// user hears why once.

#include <QDeadlineTimer>
#include <QList>
#include <QString>
#include <QStringList>

#include <chrono>

namespace QvGlobal {

// Far above any settings file of ours (a dozen short values).
constexpr qint64 MaxSettingsFileSize = 1024 * 1024;

// The files the store reads: the application's settings file and the
// organisation's beside it (the test file alone when one is set).
QStringList SettingsFiles();

// The lock file the store takes beside a settings file while it saves it.
QString SettingsLockFile(const QString &settingsFile);

struct SettingsFileReport {
    QString path; // the file found unusable
    QString keptAs; // where it was set aside; empty when it could not be
    QString error; // why it could not be set aside
    bool tooLarge = false; // a regular file, but larger than MaxSettingsFileSize
    bool lockFile = false; // the lock file beside a settings file
};

// The files set aside since the last call, and those that could not be
// (each told of once while it stays so; meanwhile nothing is written, and
// every value reads as its default unless only a lock file is in the way).
// One that could not be set aside counts as the run's settings trouble told.
QList<SettingsFileReport> TakeSettingsFileReports();

// Why the settings cannot be saved now, found by trying as the store would
// (permission bits alone do not say it: root ignores them): the file or folder
// named and the system's reason. Empty when they can be.
QString SettingsWriteProblem();
// Start-up: keeps SettingsWriteProblem(), if any, as the run's settings
// trouble; otherwise a lock file it can see cannot be taken (one left by a
// program that has ended that cannot be removed, or one a program of another
// user holds), which no later save of the run then waits for.
void CheckSettingsWritable();

// How long a save during the session waits for the store's lock, which
// another program may hold for a moment. One that is not free by then is
// skipped, and the run's settings trouble keeps why; once a save has found
// the lock cannot be taken, later saves try it without waiting.
constexpr std::chrono::milliseconds SettingsLockWait { 3000 };

// While one exists (the program's end), the saves together wait for the
// store's lock no longer than the time given: the end waits on no lock.
class SettingsSaveDeadline {
public:
    explicit SettingsSaveDeadline(std::chrono::milliseconds wait);
    ~SettingsSaveDeadline();
    SettingsSaveDeadline(const SettingsSaveDeadline &) = delete;
    SettingsSaveDeadline &operator=(const SettingsSaveDeadline &) = delete;

private:
    QDeadlineTimer m_outer;
};

// A save killed half-way leaves its files beside the settings file: the
// store's new file ("Quorvale.conf." and six letters, as it names it), or the
// link a save writes through (as named, leading to the settings file) and
// its lock file (the same and ".lock"). Start-up removes them before the
// store opens; a file of any other name is left alone.
void RemoveSettingsLeftovers();
// The run's settings trouble, with its reason: a save that failed, or what
// CheckSettingsWritable() found; empty when there is none. The user hears of
// it once a run: once taken, later failures are not kept (InitSettings starts
// a new run).
QString TakeSettingsSaveFailure();

} // namespace QvGlobal
