#include "QvSystem.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>
#include <QTemporaryFile>

#include <csignal>
#include <deque>
#include <random>

namespace QvSystem {

namespace {
QDateTime g_fixedNow;
std::mt19937 g_rng(12345u);
bool g_fixedSeed = false;
std::deque<double> g_queued;
QString g_programDir;
QString g_dataDir;
QString g_userDataDir;
} // namespace

QDateTime now()
{
    return g_fixedNow.isValid() ? g_fixedNow : QDateTime::currentDateTime();
}
QDate today()
{
    return now().date();
}
void setFixedNow(const QDateTime &moment)
{
    g_fixedNow = moment;
}

void randomize()
{
    if (g_fixedSeed)
        return;
    g_rng.seed(static_cast<quint32>(QDateTime::currentMSecsSinceEpoch() & 0xFFFFFFFF));
}

double rnd()
{
    if (!g_queued.empty()) {
        const double v = g_queued.front();
        g_queued.pop_front();
        return v;
    }
    return std::uniform_real_distribution<double>(0.0, 1.0)(g_rng);
}

int randomInt(int n, int offset)
{
    return static_cast<int>(rnd() * n) + offset;
}

void setFixedSeed(quint32 seed)
{
    g_fixedSeed = true;
    g_rng.seed(seed);
}

void queueDraws(const QList<double> &values)
{
    for (double v : values)
        g_queued.push_back(v);
}

void clearFixedRandom()
{
    g_fixedSeed = false;
    g_queued.clear();
}

QString programDir()
{
    if (!g_programDir.isEmpty())
        return g_programDir;
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    return QDir::currentPath();
}

QString userDataDir()
{
    if (!g_userDataDir.isEmpty())
        return g_userDataDir;
    QString user = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (user.isEmpty())
        user = QDir::homePath() + QStringLiteral("/.local/share/Quorvale");
    return user;
}

bool canWriteIn(const QString &dir)
{
    // Nameless where the system allows it, so nothing is left behind.
    QTemporaryFile probe(QDir(dir).filePath(QStringLiteral(".quorvale-XXXXXX")));
    return probe.open();
}

QStringList dataDirs()
{
    if (!g_dataDir.isEmpty())
        return { g_dataDir };
    return { programDir(), userDataDir() };
}

QString dataDir()
{
    if (!g_dataDir.isEmpty())
        return g_dataDir;
    const QString prog = programDir();
    if (canWriteIn(prog))
        return prog;
    const QString user = userDataDir();
    QDir().mkpath(user);
    return user;
}

QString programFile(const QString &name)
{
    return QDir(programDir()).filePath(name);
}
QString dataFile(const QString &name)
{
    return QDir(dataDir()).filePath(name);
}
void setProgramDir(const QString &dir)
{
    g_programDir = dir;
}
void setDataDir(const QString &dir)
{
    g_dataDir = dir;
}
void setUserDataDir(const QString &dir)
{
    g_userDataDir = dir;
}

void ignoreFileSizeSignal()
{
#ifdef SIGXFSZ
    std::signal(SIGXFSZ, SIG_IGN);
#endif
}

} // namespace QvSystem
