#pragma once
// The settings file as outside input. The settings store opens its files
// without asking what they are: a named pipe in their place would block it
// for good, a link to a device would never end, a directory or a link that
// leads nowhere would take no write. Before the store opens a file, anything
// but a regular file of a sane size is set aside (renamed beside it, never
// deleted), and the program goes on with its defaults; start-up tells the user.
// So is the lock file the store takes beside a file as it saves it: a pipe or
// a folder in its place would hold the save, and the program's end, for good.

#include <QList>
#include <QString>
#include <QStringList>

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
// Start-up: keeps SettingsWriteProblem(), if any, as the run's settings trouble.
void CheckSettingsWritable();
// The run's settings trouble, with its reason: a save that failed, or what
// CheckSettingsWritable() found; empty when there is none. The user hears of
// it once a run: once taken, later failures are not kept (InitSettings starts
// a new run).
QString TakeSettingsSaveFailure();

} // namespace QvGlobal
