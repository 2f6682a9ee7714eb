#pragma once
// A print system of the test's own: a cupsd started in the foreground with its
// configuration, spool, logs and socket in a temporary folder, reached only
// through that socket (CUPS_SERVER), so the machine's own print system is
// never asked or changed. Its queues write every job to a file.

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <cups/cups.h>

#include <chrono>
#include <condition_variable>
#include <csignal>
#include <mutex>
#include <sys/stat.h>
#include <thread>

#include "QvTestSupport.h"

class QvTestCups {
public:
    QvTestCups() { m_dir.setAutoRemove(true); }
    ~QvTestCups() { stop(); }
    QvTestCups(const QvTestCups &) = delete;
    QvTestCups &operator=(const QvTestCups &) = delete;

    QString socket() const { return m_dir.filePath(QStringLiteral("cups.sock")); }
    QString output(const QString &queue) const { return m_dir.filePath(QStringLiteral("out/") + queue + ".pdf"); }
    // What went wrong when start or a queue failed.
    QString why() const { return m_why; }

    // Starts the daemon and points this process at it; false, with why(), when it does not come up.
    bool start()
    {
        if (!m_dir.isValid())
            return fail(QStringLiteral("no temporary folder"));
        // The filters run as the daemon's own user (lp), which must reach the spool and temporary files.
        QFile::setPermissions(m_dir.path(),
            QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup
                | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther);
        for (const char *sub : { "etc/ppd", "spool", "tmp", "cache", "state", "log", "out" })
            QDir(m_dir.path()).mkpath(QString::fromLatin1(sub));
        chmod1777(m_dir.filePath(QStringLiteral("tmp")));
        write(QStringLiteral("etc/cupsd.conf"),
            QStringLiteral(
                "Listen %1\n"
                "LogLevel info\n"
                "Browsing No\n"
                "WebInterface No\n"
                "DefaultAuthType None\n"
                "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                "<Policy default>\n  <Limit All>\n    Order allow,deny\n    Allow all\n  </Limit>\n</Policy>\n")
                .arg(socket()));
        QString files;
        for (const auto &[key, sub] : { std::pair { "ServerRoot", "etc" }, { "RequestRoot", "spool" },
                 { "TempDir", "tmp" }, { "CacheDir", "cache" }, { "StateDir", "state" } })
            files += QStringLiteral("%1 %2\n").arg(QString::fromLatin1(key), m_dir.filePath(QString::fromLatin1(sub)));
        for (const char *log : { "AccessLog", "ErrorLog", "PageLog" })
            files += QStringLiteral("%1 %2\n").arg(
                QString::fromLatin1(log), m_dir.filePath(QStringLiteral("log/") + QString::fromLatin1(log).toLower()));
        files += QStringLiteral("FileDevice Yes\n");
        write(QStringLiteral("etc/cups-files.conf"), files);

        const QString cupsd = QStandardPaths::findExecutable(
            QStringLiteral("cupsd"), { QStringLiteral("/usr/sbin"), QStringLiteral("/sbin") });
        if (cupsd.isEmpty())
            return fail(QStringLiteral("cupsd is not installed (scripts/setup.sh installs it)"));
        m_daemon.setProcessChannelMode(QProcess::MergedChannels);
        m_daemon.start(cupsd,
            { QStringLiteral("-f"), QStringLiteral("-c"), m_dir.filePath(QStringLiteral("etc/cupsd.conf")),
                QStringLiteral("-s"), m_dir.filePath(QStringLiteral("etc/cups-files.conf")) });
        if (!m_daemon.waitForStarted(10000))
            return fail(QStringLiteral("cupsd could not be started: ") + m_daemon.errorString());
        QElapsedTimer waited;
        waited.start();
        while (!answers()) {
            if (m_daemon.state() != QProcess::Running || waited.elapsed() > 15000) {
                const QString said = QString::fromLocal8Bit(m_daemon.readAll());
                stop();
                return fail(QStringLiteral("cupsd did not come up: ") + said + errorLog());
            }
            QThread::msleep(50);
        }
        qvSetEnvironment("CUPS_SERVER", QFile::encodeName(socket()));
        // libcups keeps the server it found first; this makes it read CUPS_SERVER again.
        cupsSetServer(nullptr);
        return true;
    }

    // A queue on paper ("Letter", "A4") whose device writes each job to output(name).
    bool addQueue(const QString &name, const QString &paper, bool isDefault)
    {
        const QString ppd = m_dir.filePath(QStringLiteral("etc/") + name + QStringLiteral(".ppd"));
        QFile f(ppd);
        if (!f.open(QIODevice::WriteOnly))
            return fail(QStringLiteral("no PPD file"));
        f.write(ppdText(paper).toLatin1());
        f.close();
        if (!run(QStringLiteral("lpadmin"),
                { QStringLiteral("-h"), socket(), QStringLiteral("-p"), name, QStringLiteral("-E"),
                    QStringLiteral("-v"), QStringLiteral("file:") + output(name), QStringLiteral("-P"), ppd }))
            return false;
        return !isDefault
            || run(QStringLiteral("lpadmin"), { QStringLiteral("-h"), socket(), QStringLiteral("-d"), name });
    }

    // Runs a CUPS command (cupsreject, cupsdisable, ...) against this daemon.
    bool command(const QString &program, const QStringList &args)
    {
        return run(program, QStringList { QStringLiteral("-h"), socket() } + args);
    }

    // The daemon freezes (SIGSTOP) or goes on (SIGCONT), as a hung print server would.
    void freeze(bool frozen)
    {
        if (!frozen)
            endThaw();
        if (m_daemon.state() == QProcess::Running)
            ::kill(static_cast<pid_t>(m_daemon.processId()), frozen ? SIGSTOP : SIGCONT);
    }
    // Freezes the daemon, and lets it go on after ms at the latest even while
    // this thread is blocked, so that a window that waits on it fails the test
    // instead of hanging it.
    void freezeAtMost(int ms)
    {
        freeze(true);
        endThaw();
        const qint64 pid = m_daemon.processId();
        m_thawCancelled = false;
        m_thaw = std::thread([this, pid, ms] {
            std::unique_lock lock(m_thawMutex);
            if (!m_thawWake.wait_for(lock, std::chrono::milliseconds(ms), [this] { return m_thawCancelled; }))
                ::kill(static_cast<pid_t>(pid), SIGCONT);
        });
    }
    qint64 pid() const { return m_daemon.processId(); }

    void stop()
    {
        endThaw();
        if (m_daemon.state() == QProcess::NotRunning)
            return;
        freeze(false);
        m_daemon.terminate();
        if (!m_daemon.waitForFinished(10000)) {
            m_daemon.kill();
            m_daemon.waitForFinished(5000);
        }
    }

    // The jobs of a queue, completed ones included: id, title, state, and
    // whether the printer ever began on it.
    struct Job {
        int id;
        QString title;
        ipp_jstate_t state;
        bool begun;
    };
    QList<Job> jobs(const QString &queue) const
    {
        QList<Job> out;
        http_t *http = httpConnect2(QFile::encodeName(socket()).constData(), 0, nullptr, AF_UNSPEC,
            HTTP_ENCRYPTION_IF_REQUESTED, 1, 5000, nullptr);
        if (!http)
            return out;
        cups_job_t *list = nullptr;
        const int n = cupsGetJobs2(http, &list, queue.toUtf8().constData(), 0, CUPS_WHICHJOBS_ALL);
        for (int i = 0; i < n; ++i)
            out.append({ list[i].id, QString::fromUtf8(list[i].title), list[i].state, list[i].processing_time != 0 });
        cupsFreeJobs(n, list);
        httpClose(http);
        return out;
    }

    QString errorLog() const
    {
        QFile log(m_dir.filePath(QStringLiteral("log/errorlog")));
        return log.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(log.readAll().right(4000)) : QString();
    }

private:
    void endThaw()
    {
        if (!m_thaw.joinable())
            return;
        {
            const std::lock_guard lock(m_thawMutex);
            m_thawCancelled = true;
        }
        m_thawWake.notify_all();
        m_thaw.join();
    }

    bool fail(const QString &why)
    {
        m_why = why;
        return false;
    }

    static void chmod1777(const QString &path) { ::chmod(QFile::encodeName(path).constData(), 01777); }

    void write(const QString &name, const QString &text)
    {
        QFile f(m_dir.filePath(name));
        if (f.open(QIODevice::WriteOnly))
            f.write(text.toUtf8());
    }

    bool answers() const
    {
        if (!QFile::exists(socket()))
            return false;
        http_t *http = httpConnect2(QFile::encodeName(socket()).constData(), 0, nullptr, AF_UNSPEC,
            HTTP_ENCRYPTION_IF_REQUESTED, 1, 1000, nullptr);
        if (!http)
            return false;
        ipp_t *response = cupsDoRequest(http, ippNewRequest(IPP_OP_CUPS_GET_PRINTERS), "/");
        const bool ok = response != nullptr;
        ippDelete(response);
        httpClose(http);
        return ok;
    }

    bool run(const QString &program, const QStringList &args)
    {
        // The administration commands live in sbin, which a plain user's PATH may lack.
        QString path = QStandardPaths::findExecutable(program);
        if (path.isEmpty())
            path = QStandardPaths::findExecutable(program, { QStringLiteral("/usr/sbin"), QStringLiteral("/sbin") });
        if (path.isEmpty())
            return fail(program + QStringLiteral(" is not installed (scripts/setup.sh installs it)"));
        QProcess p;
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(path, args);
        if (!p.waitForFinished(15000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
            return fail(program + QLatin1Char(' ') + args.join(QLatin1Char(' ')) + QStringLiteral(" failed: ")
                + QString::fromLocal8Bit(p.readAll()) + p.errorString());
        return true;
    }

    // A PDF printer: the page comes out as PDF, on paper whose printable area
    // leaves a quarter inch at the sides and half an inch at the top and bottom.
    static QString ppdText(const QString &paper)
    {
        return QStringLiteral(R"PPD(*PPD-Adobe: "4.3"
*FormatVersion: "4.3"
*FileVersion: "1.0"
*LanguageVersion: English
*LanguageEncoding: ISOLatin1
*PCFileName: "QVTEST.PPD"
*Manufacturer: "Quorvale"
*Product: "(Test PDF Printer)"
*ModelName: "Test PDF Printer"
*ShortNickName: "Test PDF Printer"
*NickName: "Test PDF Printer"
*PSVersion: "(3010.000) 0"
*LanguageLevel: "3"
*ColorDevice: True
*DefaultColorSpace: RGB
*FileSystem: False
*Throughput: "1"
*LandscapeOrientation: Plus90
*TTRasterizer: Type42
*cupsFilter2: "application/vnd.cups-pdf application/pdf 0 -"
*OpenUI *PageSize/Media Size: PickOne
*OrderDependency: 10 AnySetup *PageSize
*DefaultPageSize: %1
*PageSize Letter/US Letter: "<</PageSize[612 792]>>setpagedevice"
*PageSize A4/A4: "<</PageSize[595 842]>>setpagedevice"
*CloseUI: *PageSize
*OpenUI *PageRegion: PickOne
*OrderDependency: 10 AnySetup *PageRegion
*DefaultPageRegion: %1
*PageRegion Letter/US Letter: "<</PageSize[612 792]>>setpagedevice"
*PageRegion A4/A4: "<</PageSize[595 842]>>setpagedevice"
*CloseUI: *PageRegion
*DefaultImageableArea: %1
*ImageableArea Letter/US Letter: "18 36 594 756"
*ImageableArea A4/A4: "18 36 577 806"
*DefaultPaperDimension: %1
*PaperDimension Letter/US Letter: "612 792"
*PaperDimension A4/A4: "595 842"
)PPD")
            .arg(paper);
    }

    QTemporaryDir m_dir;
    QProcess m_daemon;
    QString m_why;
    std::thread m_thaw;
    std::mutex m_thawMutex;
    std::condition_variable m_thawWake;
    bool m_thawCancelled = false;
};
