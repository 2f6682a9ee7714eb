#include "QvTestSupport.h"

#include <QDir>
#include <QFile>
#include <QLocale>

#include "QvGlobal.h"

QvTestEnv::QvTestEnv(const QDateTime &now, quint32 seed)
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QvGlobal::ResetSharedState();
    QvGlobal::SetSettingsFile(settingsFile());
    QvGlobal::InitSettings();
    QvSystem::setFixedNow(now);
    QvSystem::clearFixedRandom();
    QvSystem::setFixedSeed(seed);
    QvSystem::setDataDir(m_dir.path());
    QvSystem::setProgramDir(QStringLiteral(QV_BIN_DIR));
    QvSystem::setCacheDir(file(QStringLiteral("cache")));
}

QvTestEnv::~QvTestEnv()
{
    QvGlobal::SetSettingsFile(QString());
    QvSystem::setFixedNow(QDateTime());
    QvSystem::clearFixedRandom();
    QvSystem::setDataDir(QString());
    QvSystem::setProgramDir(QString());
    QvSystem::setCacheDir(QString());
}

QString QvTestEnv::file(const QString &name) const
{
    return QDir(m_dir.path()).filePath(name);
}

QString QvTestEnv::copyFixture(const QString &name, const QString &as) const
{
    const QString target = file(as.isEmpty() ? name : as);
    QFile::remove(target);
    QFile::copy(QDir(QStringLiteral(QV_TEST_DATA_DIR)).filePath(name), target);
    QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner);
    return target;
}
