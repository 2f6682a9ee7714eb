#pragma once
// The settings file as outside input. The settings store opens its files
// without asking what they are: a named pipe in their place would block it
// for good, a link to a device would never end, a directory or a link that
// leads nowhere would take no write. Before the store opens a file, anything
// but a regular file of a sane size is set aside (renamed beside it, never
// deleted), and the program goes on with its defaults; start-up tells the user.

#include <QList>
#include <QString>
#include <QStringList>

namespace QvGlobal {

// Far above any settings file of ours (a dozen short values).
constexpr qint64 MaxSettingsFileSize = 1024 * 1024;

// The files the store reads: the application's settings file and the
// organisation's beside it (the test file alone when one is set).
QStringList SettingsFiles();

struct SettingsFileReport {
    QString path; // the file found unusable
    QString keptAs; // where it was set aside; empty when it could not be
    QString error; // why it could not be set aside
    bool tooLarge = false; // a regular file, but larger than MaxSettingsFileSize
};

// The files set aside since the last call, and those that could not be
// (each told of once while it stays so; meanwhile every value reads as its
// default and nothing is written).
QList<SettingsFileReport> TakeSettingsFileReports();

} // namespace QvGlobal
