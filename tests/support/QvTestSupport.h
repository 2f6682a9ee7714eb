#pragma once
// Every test starts clean: settings and data folder in a temporary directory,
// the clock and the random generator fixed, the shared state reset.

#include <QByteArray>
#include <QDateTime>
#include <QFileDevice>
#include <QTemporaryDir>

#include <functional>
#include <sys/types.h>

class QvTestEnv {
public:
    // now: the fixed clock; seed: the fixed random seed.
    explicit QvTestEnv(const QDateTime &now = QDateTime(QDate(2026, 6, 15), QTime(10, 30)), quint32 seed = 1);
    ~QvTestEnv();
    QString dir() const { return m_dir.path(); }
    QString file(const QString &name) const;
    QString settingsFile() const { return file(QStringLiteral("settings.ini")); }
    // Copies a fixture from tests/data into the temporary folder.
    QString copyFixture(const QString &name, const QString &as = QString()) const;

private:
    QTemporaryDir m_dir;
};

// Makes a folder read-only for this process while it lives, root included:
// root's power to write past permission bits is dropped meanwhile, so that a
// test sees what a user sees in a folder installed system-wide.
class QvReadOnlyFolder {
public:
    explicit QvReadOnlyFolder(const QString &dir);
    ~QvReadOnlyFolder();
    QvReadOnlyFolder(const QvReadOnlyFolder &) = delete;
    QvReadOnlyFolder &operator=(const QvReadOnlyFolder &) = delete;
    // Whether a file really cannot be made in the folder now.
    bool active() const;

private:
    QString m_dir;
    QFileDevice::Permissions m_was;
};

// A file-size limit (ulimit -f) while it lives: with the signal it raises
// ignored, as the program does at start-up, a write past it fails with "File
// too large", as on a full disk.
class QvFileSizeLimit {
public:
    explicit QvFileSizeLimit(qint64 bytes);
    ~QvFileSizeLimit();
    QvFileSizeLimit(const QvFileSizeLimit &) = delete;
    QvFileSizeLimit &operator=(const QvFileSizeLimit &) = delete;
    bool active() const { return m_active; }

private:
    qint64 m_was = 0;
    bool m_active = false;
};

// A small disk of its own mounted on a folder while it lives (a tmpfs: the
// tests run as root), to be filled: a full disk as a user meets it.
class QvSmallDisk {
public:
    explicit QvSmallDisk(const QString &dir, qint64 bytes = 64 * 1024);
    ~QvSmallDisk();
    QvSmallDisk(const QvSmallDisk &) = delete;
    QvSmallDisk &operator=(const QvSmallDisk &) = delete;
    // Empty when mounted; otherwise why it could not be.
    QString error() const { return m_error; }
    // Takes the room left with a file of its own; true once not a byte more can be written.
    bool fill();

private:
    QString m_dir;
    QString m_error;
};

// Makes a file unreadable for this process while it lives, root included, as
// a file a run as root left (owned by root, 0600) is to a user: its
// permission bits are cleared, and root's power to read and write past them
// is dropped meanwhile.
class QvUnreadableFile {
public:
    explicit QvUnreadableFile(const QString &path);
    ~QvUnreadableFile();
    QvUnreadableFile(const QvUnreadableFile &) = delete;
    QvUnreadableFile &operator=(const QvUnreadableFile &) = delete;
    // Whether it really cannot be read now.
    bool active() const;

private:
    QString m_path;
    QFileDevice::Permissions m_was;
};

// The user files of another user belong to (nobody). Tests run as root, who
// writes past permission bits: what a plain user meets is tried as this one.
constexpr uid_t QvOtherUser = 65534;

// Runs work in a child process that has become QvOtherUser (its group too,
// and no other groups) and returns the text work returned. A child that
// cannot change user, ends otherwise or runs past a minute returns a text
// that says so, starting with "!".
QString qvRunAsOtherUser(const std::function<QString()> &work);

// Sets a variable of this process's environment, or with a null value removes
// it, keeping every table and text it ever made: fontconfig, FreeType and
// libcups read the environment without a lock on threads of their own (start-up's
// helper, the print threads), and the C library's setenv frees the table it
// grows. Every change a test makes goes through here.
void qvSetEnvironment(const char *name, const QByteArray &value);
