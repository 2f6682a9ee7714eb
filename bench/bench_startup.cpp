// Start-up to the painted main window, timed as whole processes against a bare
// Qt window: 21 pairs run back to back (the program, then a bare maximised
// QMainWindow), each timed from exec to the end of its first frame on the
// offscreen platform; the figure is the median of the pairs' ratios. The program
// is a copy of build/bin/quorvale in a temporary folder with the archives, a
// directory of 50 people and settings that read it; its splash is accepted as
// soon as it shows (shell/QvStartupProbe.h tells the frame and the times).
//
//   bench_startup [pairs]                the check (21 pairs unless told)
//   bench_startup --prepare DIR          only prepares DIR: run DIR/quorvale with
//                                        XDG_CONFIG_HOME=DIR/config to look at it
//   bench_startup --show DIR [what...]   the start-up in this process, left running
//                                        (screenshots); what is any of elements,
//                                        trigrams, directions, hints, nohints

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "Quorvale.h"
#include "QvGlobal.h"
#include "QvPeople.h"
#include "QvRegisterWindows.h"
#include "QvStartup.h"
#include "QvSystem.h"

extern char **environ;

namespace {

// ------------------------------------------------------------ --show (in this process)

// Presses the splash's "Start" as soon as it shows.
class PressStart : public QObject {
public:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::Show && o->objectName() == QLatin1String("ABTQuor"))
            if (auto *d = qobject_cast<QDialog *>(o))
                QTimer::singleShot(0, d, &QDialog::accept);
        return false;
    }
};

int showProgram(int argc, char **argv, const QString &dir, const QStringList &what)
{
    QApplication app(argc, argv);
    QvSystem::setProgramDir(dir);
    QvSystem::setDataDir(dir);
    QvGlobal::SetSettingsFile(QDir(dir).filePath(QStringLiteral("settings.ini")));
    if (what.contains(QLatin1String("nohints")))
        QvGlobal::SaveSettingInt(QStringLiteral("ShowHint"), 0);
    if (what.contains(QLatin1String("hints")))
        QvGlobal::SaveSettingInt(QStringLiteral("ShowHint"), -1);
    RegisterAllWindows();
    PressStart press;
    app.installEventFilter(&press);
    Quorvale w;
    QvStartup::Options options;
    options.lockDir = dir;
    if (!QvStartup::start(w, options))
        return 1;
    if (what.contains(QLatin1String("elements")))
        w.runCommand(QStringLiteral("v_display"));
    if (what.contains(QLatin1String("trigrams")))
        w.runCommand(QStringLiteral("v_trigrams"));
    if (what.contains(QLatin1String("directions")))
        w.runCommand(QStringLiteral("v_compass"));
    return app.exec();
}

// ------------------------------------------------------------ the folder

// The settings file the program reads when XDG_CONFIG_HOME is DIR/config.
QString settingsFileIn(const QString &dir)
{
    return QDir(dir).filePath(QStringLiteral("config/Pelmora/Quorvale.conf"));
}

// The program folder: the program, its archives, 50 people and settings that read
// them; per-user folders inside it. False when the program or an archive is missing.
bool prepareFolder(const QString &dir, const QString &binDir)
{
    const QDir bin(binDir), to(dir);
    if (!QFile::copy(bin.filePath(QStringLiteral("quorvale")), to.filePath(QStringLiteral("quorvale"))))
        return false;
    for (const char *name : { "qvhex.dat", "qvfont.dat" })
        if (!QFile::copy(bin.filePath(QLatin1String(name)), to.filePath(QLatin1String(name))))
            return false;
    for (const char *name : { "painting.dat", "essential.oil" })
        if (bin.exists(QLatin1String(name)))
            QFile::copy(bin.filePath(QLatin1String(name)), to.filePath(QLatin1String(name)));
    for (const char *sub : { "config/Pelmora", "cache", "data", "run" })
        to.mkpath(QLatin1String(sub));
    QFile::setPermissions(to.filePath(QStringLiteral("run")), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // The settings of the bench's own copy (the --show mode) are the same file.
    QFile::link(settingsFileIn(dir), to.filePath(QStringLiteral("settings.ini")));
    QvSystem::setDataDir(dir);
    QvGlobal::SetSettingsFile(settingsFileIn(dir));
    QvGlobal::ClearPeople();
    for (int i = 0; i < 50; ++i) {
        QvGlobal::FirstName(i) = QStringLiteral("Person%1").arg(i);
        QvGlobal::Surname(i) = QStringLiteral("Family%1").arg(i % 7);
        QvGlobal::BirthDate(i) = QDate(1940 + i, 1 + i % 12, 1 + i % 28);
        QvGlobal::Sex(i) = i % 2 ? QStringLiteral("F") : QStringLiteral("M");
        QvGlobal::BirthHourBand(i) = static_cast<qint16>(i % 12);
    }
    QvGlobal::PersonCount = 50;
    QvGlobal::SaveNames();
    QvGlobal::SaveSettingInt(QStringLiteral("NumUsers"), 50);
    QvGlobal::SaveSettingInt(QStringLiteral("ShowHint"), 0);
    return true;
}

// ------------------------------------------------------------ one timed process

struct Timing {
    double wallMs; // exec to the end of the first frame
    double cpuMs; // user and system CPU until then
    double rssMb; // peak resident memory until then
};

long long monotonicNs()
{
    timespec t {};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<long long>(t.tv_sec) * 1000000000 + t.tv_nsec;
}

// Runs the program until it reports its first frame (and on to its end).
std::optional<Timing> timeProcess(const std::string &program, const std::vector<std::string> &env)
{
    int out[2];
    if (pipe(out) != 0)
        return std::nullopt;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    // The platform's warnings would bury the figures.
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addclose(&actions, out[1]);
    std::vector<char *> argv { const_cast<char *>(program.c_str()), nullptr };
    std::vector<char *> envp;
    for (const std::string &e : env)
        envp.push_back(const_cast<char *>(e.c_str()));
    envp.push_back(nullptr);

    pid_t pid = 0;
    const long long started = monotonicNs();
    const int failed = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (failed) {
        close(out[0]);
        return std::nullopt;
    }
    std::string text;
    const long long deadline = started + 60LL * 1000000000;
    for (;;) {
        pollfd p { out[0], POLLIN, 0 };
        const long long left = (deadline - monotonicNs()) / 1000000;
        if (left <= 0 || poll(&p, 1, int(left)) <= 0) {
            kill(pid, SIGKILL);
            break;
        }
        char buf[512];
        const ssize_t n = read(out[0], buf, sizeof buf);
        if (n <= 0)
            break;
        text.append(buf, size_t(n));
    }
    close(out[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    long long paintedNs = 0, userUs = 0, sysUs = 0, rssKb = 0;
    const size_t at = text.find("first-paint ");
    if (at == std::string::npos || !WIFEXITED(status) || WEXITSTATUS(status) != 0
        || std::sscanf(text.c_str() + at, "first-paint %lld %lld %lld %lld", &paintedNs, &userUs, &sysUs, &rssKb) != 4)
        return std::nullopt;
    return Timing { (paintedNs - started) / 1e6, (userUs + sysUs) / 1e3, rssKb / 1024.0 };
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

std::string loadAverage()
{
    QFile f(QStringLiteral("/proc/loadavg"));
    if (!f.open(QIODevice::ReadOnly))
        return "unknown";
    return f.readLine().split(' ').mid(0, 3).join(' ').toStdString();
}

int runCheck(const QString &self, int pairs)
{
    const QString binDir = QDir(QFileInfo(self).absolutePath()).filePath(QStringLiteral("../bin"));
    QTemporaryDir dir;
    if (!dir.isValid() || !prepareFolder(dir.path(), binDir)) {
        std::fprintf(stderr, "bench_startup: cannot prepare a program folder from %s\n", qPrintable(binDir));
        return 1;
    }
    const std::string program = QDir(dir.path()).filePath(QStringLiteral("quorvale")).toStdString();
    const std::string bare
        = QDir(QFileInfo(self).absolutePath()).filePath(QStringLiteral("startup_bare")).toStdString();

    // The same surroundings for both: per-user folders in the temporary folder, the
    // offscreen platform unless another is named, and the probe on.
    const QString platform = qEnvironmentVariableIsSet("QT_QPA_PLATFORM") ? qEnvironmentVariable("QT_QPA_PLATFORM")
                                                                          : QStringLiteral("offscreen");
    std::vector<std::string> env;
    for (char **e = environ; *e; ++e) {
        const std::string s(*e);
        if (s.rfind("QT_QPA_PLATFORM=", 0) != 0 && s.rfind("XDG_", 0) != 0)
            env.push_back(s);
    }
    const std::string base = dir.path().toStdString();
    env.push_back("QT_QPA_PLATFORM=" + platform.toStdString());
    env.push_back("QUORVALE_STARTUP_PROBE=1");
    env.push_back("XDG_CONFIG_HOME=" + base + "/config");
    env.push_back("XDG_CACHE_HOME=" + base + "/cache");
    env.push_back("XDG_DATA_HOME=" + base + "/data");
    env.push_back("XDG_RUNTIME_DIR=" + base + "/run");

    std::printf("start-up to the first frame: %d pairs (program, then bare window), platform %s, 50 people\n", pairs,
        qPrintable(platform));
    std::printf("load average before: %s\n", loadAverage().c_str());
    std::fflush(stdout);
    std::vector<double> ratios, wall[2], cpu[2], rss[2];
    // One pair first, untimed: the files read are then in the page cache for every pair.
    for (int i = -1; i < pairs; ++i) {
        const std::optional<Timing> p = timeProcess(program, env);
        const std::optional<Timing> b = timeProcess(bare, env);
        if (!p || !b) {
            std::fprintf(
                stderr, "bench_startup: the %s did not report its first frame\n", !p ? "program" : "bare window");
            return 1;
        }
        if (i < 0)
            continue;
        ratios.push_back(p->wallMs / b->wallMs);
        const Timing *t[2] = { &*p, &*b };
        for (int k = 0; k < 2; ++k) {
            wall[k].push_back(t[k]->wallMs);
            cpu[k].push_back(t[k]->cpuMs);
            rss[k].push_back(t[k]->rssMb);
        }
    }
    std::printf("load average after:  %s\n", loadAverage().c_str());
    std::printf("%-14s %12s %12s %14s\n", qPrintable(QStringLiteral("median of %1").arg(pairs)), "wall ms", "cpu ms",
        "peak RSS MB");
    const char *names[2] = { "program", "bare window" };
    for (int k = 0; k < 2; ++k)
        std::printf("%-14s %12.1f %12.1f %14.1f\n", names[k], median(wall[k]), median(cpu[k]), median(rss[k]));
    std::printf("ratios: min %.2f, max %.2f\n", *std::min_element(ratios.begin(), ratios.end()),
        *std::max_element(ratios.begin(), ratios.end()));
    std::printf("START-UP RATIO (median of the pairs' ratios): %.2fx\n", median(ratios));
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    const QString self = QFileInfo(QString::fromLocal8Bit(argv[0])).absoluteFilePath();
    if (argc >= 3 && QLatin1String(argv[1]) == QLatin1String("--show")) {
        QStringList what;
        for (int i = 3; i < argc; ++i)
            what << QString::fromLocal8Bit(argv[i]);
        return showProgram(argc, argv, QString::fromLocal8Bit(argv[2]), what);
    }
    if (argc == 3 && QLatin1String(argv[1]) == QLatin1String("--prepare")) {
        const QString binDir = QDir(QFileInfo(self).absolutePath()).filePath(QStringLiteral("../bin"));
        QDir().mkpath(QString::fromLocal8Bit(argv[2]));
        return prepareFolder(QFileInfo(QString::fromLocal8Bit(argv[2])).absoluteFilePath(), binDir) ? 0 : 1;
    }
    int pairs = 21;
    if (argc == 2) {
        pairs = std::atoi(argv[1]);
        if (pairs < 1) {
            std::fprintf(stderr, "usage: bench_startup [pairs] | --prepare DIR | --show DIR [what...]\n");
            return 2;
        }
    }
    return runCheck(self, pairs);
}
