#pragma once
// The settings file as outside input. The settings store opens its files
// without asking what they are: a named pipe in their place would block it
// for good, a link to a device would never end, a directory would take no
// write. Before the store opens a file, anything but a regular file of a sane
// size is set aside (renamed beside it, never deleted), and the program goes
// on with its defaults; start-up tells the user. A link is the user's set-up
// and is never renamed: one that leads to no settings file, or nowhere (a
// share not mounted yet), is kept as it is, and the run keeps no settings
// changes in its place. So is the lock file the store takes beside a file as
// it saves it: a pipe or a folder in its place would hold the save, and the
// program's end, for good. A lock file that is a regular file is waited for a
// bounded time only (see SettingsLockWait): one that another user's program
// holds, or that was left by a program that has ended and cannot be removed,
// skips the save, and the user hears why once.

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
    QString keptAs; // where it was set aside; empty when it could not be, or was not (a link)
    QString error; // why it could not be set aside; for a link, why what it leads to cannot be reached
    bool tooLarge = false; // a regular file, but larger than MaxSettingsFileSize
    bool lockFile = false; // the lock file beside a settings file
    // A link, kept as it is: where it leads. What it leads to is no settings
    // file (tooLarge tells which kind), or cannot be reached (unreachable).
    QString linkTarget;
    bool unreachable = false;
    // Whether the run still keeps changes to the settings: a link that leads
    // nowhere as the organisation's file, which is only read.
    bool changesKept = false;
};

// The files set aside since the last call, those that could not be, and the
// links kept as they are (each told of once while it stays so; meanwhile
// nothing is written, and every value reads as its default unless only a lock
// file is in the way). A settings file found so is not written for the rest
// of the run: what is in its place was not read. One that stops the saves
// counts as the run's settings trouble told.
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

// A save writes a copy of the settings file under a name of its own beside
// the file it replaces (the file a link leads to, for a link), lets the
// store write that, and renames it into place: the store's lock and new
// file are named after the copy, so every file a save makes carries the
// mark of QvSystem::ownSaveName. A save killed half-way leaves them behind;
// start-up removes regular files so marked, before the store opens, and
// nothing else ("Quorvale.conf.MyCopy" is a copy the user made).
void RemoveSettingsLeftovers();
// The run's settings trouble, with its reason: a save that failed, or what
// CheckSettingsWritable() found; empty when there is none. The user hears of
// it once a run: once taken, later failures are not kept (InitSettings starts
// a new run).
QString TakeSettingsSaveFailure();

// Qt's own settings, which Qt's file dialog reads as it is made and writes as
// it is destroyed, waiting for their lock without a limit: "QtProject.conf"
// in the user's settings folder, then the system's.
QStringList QtSettingsFiles();

// While one lives, a Qt file dialog made (the PDF file's, the print dialog's
// own) keeps its settings in Qt's files only where they are settings files,
// as ours are checked, and their lock can be taken within a moment (see
// QtSettingsLockWait). Otherwise it keeps none, for the rest of the run: it
// reads and writes them where no file can be, and so never waits. The
// program's own store meanwhile reads its own file by its name.
class QtDialogSettings {
public:
    QtDialogSettings();
    ~QtDialogSettings();
    QtDialogSettings(const QtDialogSettings &) = delete;
    QtDialogSettings &operator=(const QtDialogSettings &) = delete;
    // Whether the dialog keeps its settings in Qt's files.
    bool shared() const { return !m_private; }

private:
    bool m_private = false;
};
constexpr std::chrono::milliseconds QtSettingsLockWait { 1000 };

} // namespace QvGlobal
