#pragma once
// Something in a file's place that is no file the program can read: a
// "folder", a "named pipe" (watched, so a test fails instead of hanging when
// the program opens it), a "link to /dev/zero", a "file that cannot be read"
// (as a file a run as root left is to a user) or a "link that leads nowhere"
// (to a share not mounted yet). The kinds that are no link, and the links.

#include "QvPipeWatch.h"
#include "QvTestSupport.h"

#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>

#include <memory>
#include <sys/stat.h>

class QvOddFile {
public:
    static QStringList kinds()
    {
        return { QStringLiteral("folder"), QStringLiteral("named pipe"), QStringLiteral("file that cannot be read") };
    }
    static QStringList linkKinds()
    {
        return { QStringLiteral("link that leads nowhere"), QStringLiteral("link to /dev/zero") };
    }

    QvOddFile(const QString &kind, const QString &path)
        : m_kind(kind)
        , m_path(path)
    {
        if (kind == QLatin1String("folder")) {
            // Not empty, so that nothing could take it for a leftover.
            m_made = QDir().mkpath(QDir(path).filePath(QStringLiteral("inside")));
        } else if (kind == QLatin1String("named pipe")) {
            m_made = qvMakePipe(path);
            m_watch = std::make_unique<QvPipeWatch>(path);
        } else if (kind == QLatin1String("link to /dev/zero")) {
            m_made = QFile::link(QStringLiteral("/dev/zero"), path);
        } else if (kind == QLatin1String("file that cannot be read")) {
            QFile f(path);
            m_made = f.open(QIODevice::WriteOnly) && f.write("N0Root\r\n") > 0;
            f.close();
            m_unreadable = std::make_unique<QvUnreadableFile>(path);
            m_made = m_made && m_unreadable->active();
        } else if (kind == QLatin1String("link that leads nowhere")) {
            m_made = QFile::link(path + QStringLiteral(".gone/qvnames.dat"), path);
        }
        m_identity = identityAt(path);
    }
    bool made() const { return m_made; }
    // What the program calls it, as its messages go on after "is".
    QString what() const
    {
        if (m_kind == QLatin1String("folder"))
            return QStringLiteral("a folder, not a file");
        if (m_kind == QLatin1String("named pipe"))
            return QStringLiteral("a named pipe, not a file");
        if (m_kind == QLatin1String("link to /dev/zero"))
            return QStringLiteral("a link to /dev/zero, which is a device, not a file");
        if (m_kind == QLatin1String("file that cannot be read"))
            return QStringLiteral("a file that cannot be read (Permission denied)");
        return QStringLiteral("a link to ") + m_path
            + QStringLiteral(".gone/qvnames.dat, which cannot be reached (No such file or directory)");
    }
    bool link() const { return m_kind.startsWith(QLatin1String("link")); }
    // What it was when made: found at another path, it was renamed as it is.
    QString identity() const { return m_identity; }
    // The device, inode and type of what is at path itself (a link, not what it leads to).
    static QString identityAt(const QString &path)
    {
        struct stat st;
        if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
            return QString();
        return QStringLiteral("%1:%2:%3").arg(st.st_dev).arg(st.st_ino).arg(st.st_mode & S_IFMT);
    }
    // Ends the pipe's watch; true when the program opened the pipe.
    bool stuck() { return m_watch && m_watch->stuck(); }

private:
    QString m_kind;
    QString m_path;
    bool m_made = false;
    QString m_identity;
    std::unique_ptr<QvPipeWatch> m_watch;
    std::unique_ptr<QvUnreadableFile> m_unreadable;
};
