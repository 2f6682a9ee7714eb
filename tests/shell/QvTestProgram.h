#pragma once
// A program folder of a test's own, in the test's process: the picture
// archives (unless left out), the settings and the directory in a temporary
// folder, and the main window start-up runs on.

#include <QDir>
#include <QFile>

#include <memory>

#include "Quorvale.h"
#include "QvGlobal.h"
#include "QvPeople.h"
#include "QvPlatform.h"
#include "QvStartup.h"
#include "QvSystem.h"
#include "QvTestSupport.h"

struct QvTestProgram {
    explicit QvTestProgram(const QDateTime &now = QDateTime(QDate(2026, 6, 15), QTime(10, 30)),
        const QStringList &archives = { QStringLiteral("qvhex.dat"), QStringLiteral("qvfont.dat") })
        : env(now)
    {
        for (const QString &a : archives)
            QFile::copy(QDir(QStringLiteral(QV_BIN_DIR)).filePath(a), env.file(a));
        QvSystem::setProgramDir(env.dir());
        options.lockDir = env.dir();
    }
    // Saves a directory of n people and the count start-up reads it by.
    void savePeople(int n)
    {
        using namespace QvGlobal;
        ClearPeople();
        for (int i = 0; i < n; ++i) {
            FirstName(i) = QStringLiteral("First%1").arg(i);
            Surname(i) = QStringLiteral("Last%1").arg(i);
            BirthDate(i) = QDate(1960 + i, 3, 1 + i);
            Sex(i) = QStringLiteral("M");
        }
        PersonCount = static_cast<qint16>(n);
        SaveNames();
        SaveSettingInt(QStringLiteral("NumUsers"), static_cast<qint16>(n));
        ClearPeople();
    }
    // A program folder of its own holding the archives and a directory of n
    // people, with a separate per-user folder, as an installed copy has them.
    bool installWithPeople(const QString &program, const QString &user, int n)
    {
        if (!QDir().mkpath(program))
            return false;
        for (const char *a : { "qvhex.dat", "qvfont.dat" })
            if (!QFile::copy(QDir(QStringLiteral(QV_BIN_DIR)).filePath(QLatin1String(a)),
                    QDir(program).filePath(QLatin1String(a))))
                return false;
        QvSystem::setDataDir(program);
        savePeople(n);
        QvSystem::setDataDir(QString());
        QvSystem::setProgramDir(program);
        QvSystem::setUserDataDir(user);
        return true;
    }
    ~QvTestProgram()
    {
        window.reset();
        QvInstance::release();
    }
    bool start() { return QvStartup::start(*window, options); }
    // The next run: a new main window, the last run's locks let go, no boxes yet.
    bool restart()
    {
        window = std::make_unique<Quorvale>();
        QvInstance::release();
        QvMessage::clearRecorded();
        return start();
    }

    QvTestEnv env;
    QvStartup::Options options;
    std::unique_ptr<Quorvale> window = std::make_unique<Quorvale>();
};
