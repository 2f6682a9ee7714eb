// The install: `cmake --install` into a temporary prefix lays out the program's
// folder, the command, the desktop entry and the icons, and the installed
// command starts the program to its main window as a user who cannot write to
// the program's folder (without loading the print system's library on the way),
// keeping the directory in the per-user data folder.

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QSettings>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <grp.h>
#include <pwd.h>
#include <unistd.h>

#include "QvGlobal.h"
#include "QvMainPictures.h"
#include "QvPeople.h"
#include "QvSystem.h"

namespace {

const QString AppId = QStringLiteral(QV_APP_ID);
const QString ProgramFolder = QStringLiteral("lib/quorvale");

QString buildFile(const QString &name)
{
    return QDir(QStringLiteral(QV_BIN_DIR)).filePath(name);
}

QByteArray contents(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Runs a command to its end within a time limit; the output, or why it failed.
bool run(const QString &program, const QStringList &args, QString &output, int msecs = 120000)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, args);
    if (!p.waitForStarted()) {
        output = program + QStringLiteral(" did not start");
        return false;
    }
    if (!p.waitForFinished(msecs)) {
        p.kill();
        p.waitForFinished();
        output = program + QStringLiteral(" did not end in time\n") + QString::fromLocal8Bit(p.readAll());
        return false;
    }
    output = QString::fromLocal8Bit(p.readAll());
    return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// The value of a key of the desktop entry's main group.
QString entryValue(const QString &entry, const QString &key)
{
    for (const QString &line : entry.split(QLatin1Char('\n')))
        if (line.startsWith(key + QLatin1Char('=')))
            return line.mid(key.size() + 1);
    return QString();
}

bool chownTree(const QString &root, uid_t uid, gid_t gid)
{
    bool ok = ::chown(QFile::encodeName(root).constData(), uid, gid) == 0;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext())
        ok = ::lchown(QFile::encodeName(it.next()).constData(), uid, gid) == 0 && ok;
    return ok;
}

} // namespace

class TstInstall : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_prefix;

    QString installed(const QString &path) const { return QDir(m_prefix.path()).filePath(path); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_prefix.isValid());
        // The prefix stands for /usr/local: anyone may read it (the program runs as another user below).
        QVERIFY(QFile::setPermissions(m_prefix.path(),
            QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup
                | QFile::ReadOther | QFile::ExeOther));
        QString output;
        QVERIFY2(run(QStringLiteral(QV_CMAKE_COMMAND),
                     { QStringLiteral("--install"), QStringLiteral(QV_BUILD_DIR), QStringLiteral("--prefix"),
                         m_prefix.path() },
                     output),
            qPrintable(output));
    }

    void cleanupTestCase()
    {
        // A folder made read-only for the run must be removable again.
        QFile::setPermissions(installed(ProgramFolder),
            QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther);
    }

    // What the program reads from its own folder is the build's own file.
    void programFolder_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("picture archive of the hexagrams") << QStringLiteral("qvhex.dat");
        QTest::newRow("picture archive of the characters") << QStringLiteral("qvfont.dat");
        QTest::newRow("essential-oil notes") << QStringLiteral("essential.oil");
        QTest::newRow("paintings") << QStringLiteral("painting.dat");
        QTest::newRow("user guide") << QStringLiteral("quorvaleuserguidefnl.htm");
    }
    void programFolder()
    {
        QFETCH(QString, name);
        const QString path = installed(ProgramFolder + QLatin1Char('/') + name);
        QVERIFY2(QFileInfo::exists(path), qPrintable(path + QStringLiteral(" is not installed")));
        QVERIFY2(contents(path) == contents(buildFile(name)),
            qPrintable(path + QStringLiteral(" differs from the build's")));
    }

    // The installed guide finds every picture and page it names in the installed tree.
    void userGuidePictures()
    {
        const QString guide = installed(ProgramFolder + QStringLiteral("/quorvaleuserguidefnl.htm"));
        const QString html = QString::fromUtf8(contents(guide));
        QVERIFY2(!html.isEmpty(), qPrintable(guide + QStringLiteral(" is not installed")));
        const QRegularExpression named(QStringLiteral("\\b(?:src|href)\\s*=\\s*\"([^\"#]+)[^\"]*\""));
        int pictures = 0;
        for (auto it = named.globalMatch(html); it.hasNext();) {
            const QString name = it.next().captured(1);
            const QString path = installed(ProgramFolder + QLatin1Char('/') + name);
            QVERIFY2(QFileInfo(path).isFile(), qPrintable(name + QStringLiteral(" is not installed beside the guide")));
            QVERIFY2(contents(path) == contents(buildFile(name)),
                qPrintable(path + QStringLiteral(" differs from the build's")));
            if (!QImage(path).isNull())
                ++pictures;
        }
        QVERIFY2(pictures > 0, "the installed guide shows no picture");
    }

    void programAndCommand()
    {
        const QFileInfo program(installed(ProgramFolder + QStringLiteral("/quorvale")));
        QVERIFY2(program.isFile() && program.isExecutable(), "lib/quorvale/quorvale is not an installed program");
        const QFileInfo command(installed(QStringLiteral("bin/quorvale")));
        QVERIFY2(command.exists(), "bin/quorvale is not installed");
        QCOMPARE(command.canonicalFilePath(), program.canonicalFilePath());
        // A relative link keeps working when the tree is installed under DESTDIR and moved into place.
        if (command.isSymLink()) {
            char target[4096] = {};
            QVERIFY(::readlink(QFile::encodeName(command.filePath()).constData(), target, sizeof target - 1) > 0);
            QVERIFY2(target[0] != '/', qPrintable(QStringLiteral("bin/quorvale points to the absolute ") + target));
        }
    }

    void desktopEntry()
    {
        const QString path = installed(QStringLiteral("share/applications/") + AppId + QStringLiteral(".desktop"));
        QVERIFY2(QFileInfo::exists(path), qPrintable(path + QStringLiteral(" is not installed")));
        QString report;
        const QString validator = QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
        QVERIFY2(!validator.isEmpty(), "desktop-file-validate is missing (package desktop-file-utils)");
        QVERIFY2(run(validator, { path }, report), qPrintable(report));
        QVERIFY2(
            !report.contains(QLatin1String("error")) && !report.contains(QLatin1String("warning")), qPrintable(report));

        const QString entry = QString::fromUtf8(contents(path));
        QCOMPARE(entryValue(entry, QStringLiteral("Name")), QStringLiteral("Quorvale"));
        // The command it runs is the installed one, and its icon is the installed icon's name.
        QCOMPARE(entryValue(entry, QStringLiteral("Exec")).section(QLatin1Char(' '), 0, 0), QStringLiteral("quorvale"));
        QCOMPARE(entryValue(entry, QStringLiteral("Icon")), AppId);
    }

    // The desktop icon is the program's own window icon, at every size the menus use.
    void icon_data()
    {
        QTest::addColumn<int>("px");
        for (int px : { 16, 22, 24, 32, 48, 64, 128, 256 })
            QTest::newRow(qPrintable(QStringLiteral("%1 px").arg(px))) << px;
    }
    void icon()
    {
        QFETCH(int, px);
        const QString path
            = installed(QStringLiteral("share/icons/hicolor/%1x%1/apps/").arg(px) + AppId + QStringLiteral(".png"));
        QImage picture;
        QVERIFY2(picture.load(path), qPrintable(path + QStringLiteral(" is not an installed picture")));
        QCOMPARE(picture.size(), QSize(px, px));
        const QImage own = QvMainPictures::programIconPicture(px).toImage();
        QCOMPARE(picture.convertToFormat(QImage::Format_ARGB32), own.convertToFormat(QImage::Format_ARGB32));
    }

    // The installed command, run by a user who cannot write to the program's folder,
    // reaches its main window and, on closing, saves the directory in that user's data folder.
    void installedProgramStarts()
    {
        QTemporaryDir home;
        QVERIFY(home.isValid());
        const QString config = home.filePath(QStringLiteral(".config"));
        const QString data = home.filePath(QStringLiteral(".local/share"));
        const QString runtime = home.filePath(QStringLiteral("runtime"));
        const QString userData = QDir(data).filePath(QStringLiteral("Pelmora/Quorvale"));
        QVERIFY(QDir().mkpath(config) && QDir().mkpath(userData) && QDir().mkpath(runtime));
        QVERIFY(QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));

        // One person, and the settings that say the directory has one, as an earlier run left them.
        QvGlobal::ClearPeople();
        QvGlobal::FirstName(0) = QStringLiteral("Mei");
        QvGlobal::Surname(0) = QStringLiteral("Lin");
        QvGlobal::BirthDate(0) = QDate(1970, 3, 8);
        QvGlobal::Sex(0) = QStringLiteral("F");
        QvGlobal::BirthHourBand(0) = 4;
        QvGlobal::PersonCount = 1;
        QvSystem::setDataDir(userData);
        QCOMPARE(QvGlobal::SaveNames().status, QvGlobal::NamesFileReport::Saved);
        QvSystem::setDataDir(QString());
        {
            QSettings settings(QDir(config).filePath(QStringLiteral("Pelmora/Quorvale.conf")), QSettings::IniFormat);
            settings.beginGroup(QStringLiteral("Quorvale"));
            settings.setValue(QStringLiteral("NumUsers"), 1);
            settings.setValue(QStringLiteral("ShowHint"), 0);
        }

        // The first-paint plugin and the leak checker's list go where that user can read them:
        // the build may lie in a folder only root can enter.
        const QString plugins = home.filePath(QStringLiteral("plugins/generic"));
        QVERIFY(QDir().mkpath(plugins));
        QVERIFY(QFile::copy(QStringLiteral(QV_TEST_PLUGIN_DIR "/generic/libqvfirstpaint.so"),
            QDir(plugins).filePath(QStringLiteral("libqvfirstpaint.so"))));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        QString lsan = env.value(QStringLiteral("LSAN_OPTIONS"));
        const QRegularExpression suppressions(QStringLiteral("suppressions=([^:]+)"));
        if (const QRegularExpressionMatch m = suppressions.match(lsan); m.hasMatch()) {
            const QString copy = home.filePath(QStringLiteral("lsan.supp"));
            QVERIFY(QFile::copy(m.captured(1), copy));
            env.insert(QStringLiteral("LSAN_OPTIONS"), lsan.replace(m.captured(1), copy));
        }

        // Root may write anywhere: the program then runs as the unprivileged "nobody".
        QString program = installed(QStringLiteral("bin/quorvale"));
        QStringList args;
        if (::geteuid() == 0) {
            const passwd *nobody = ::getpwnam("nobody");
            const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
            if (!nobody || setpriv.isEmpty())
                QSKIP("running as root without the user nobody or setpriv to run the program as a user");
            QVERIFY(chownTree(home.path(), nobody->pw_uid, nobody->pw_gid));
            args = { QStringLiteral("--reuid=%1").arg(nobody->pw_uid), QStringLiteral("--regid=%1").arg(nobody->pw_gid),
                QStringLiteral("--clear-groups"), QStringLiteral("--"), program };
            program = setpriv;
        } else {
            QVERIFY(QFile::setPermissions(
                installed(ProgramFolder), QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther));
        }
        const QStringList folderBefore = QDir(installed(ProgramFolder)).entryList(QDir::Files, QDir::Name);

        env.insert(QStringLiteral("HOME"), home.path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), config);
        env.insert(QStringLiteral("XDG_DATA_HOME"), data);
        env.insert(QStringLiteral("XDG_CACHE_HOME"), home.filePath(QStringLiteral(".cache")));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("QT_PLUGIN_PATH"), home.filePath(QStringLiteral("plugins")));
        env.insert(QStringLiteral("QT_QPA_GENERIC_PLUGINS"), QStringLiteral("qvfirstpaint"));
        QProcess p;
        p.setProcessEnvironment(env);
        p.setWorkingDirectory(home.path());
        const QDateTime started = QDateTime::currentDateTime();
        p.start(program, args);
        QVERIFY2(p.waitForStarted(), qPrintable(program + QStringLiteral(" did not start")));
        const bool ended = p.waitForFinished(120000);
        if (!ended) {
            p.kill();
            p.waitForFinished();
        }
        const QString out = QString::fromLocal8Bit(p.readAllStandardOutput());
        const QString err = QString::fromLocal8Bit(p.readAllStandardError());
        const QString said = QStringLiteral("\nstdout:\n") + out + QStringLiteral("\nstderr:\n") + err;
        QVERIFY2(ended, qPrintable(QStringLiteral("the program did not end after its main window") + said));
        QVERIFY2(p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0, qPrintable(said));
        QVERIFY2(out.contains(QLatin1String("main window painted: Pelmora - The Vestamor Software : Edition 1.01E")),
            qPrintable(QStringLiteral("the main window never painted") + said));
        // The print system's library, with the score of libraries it needs, is loaded by
        // printing when it first talks to the print system: start-up does without it.
        const QString libraries = out.section(QStringLiteral("libraries loaded: "), 1).section(u'\n', 0, 0);
        QVERIFY2(libraries.contains(QLatin1String("libQt6Widgets.so")), qPrintable(said));
        QVERIFY2(!libraries.contains(QLatin1String("libcups.so")), qPrintable(libraries));

        // The shutdown saved the directory in the user's data folder and wrote nothing beside the program.
        const QFileInfo saved(QDir(userData).filePath(QStringLiteral("qvnames.dat")));
        QVERIFY2(saved.lastModified() > started, "the directory was not saved in the per-user data folder");
        QCOMPARE(QDir(installed(ProgramFolder)).entryList(QDir::Files, QDir::Name), folderBefore);
        QvGlobal::ClearPeople();
        QCOMPARE(QvGlobal::ReadNamesData(contents(saved.filePath())).status, QvGlobal::NamesFileReport::Read);
        QCOMPARE(QvGlobal::PersonCount, qint16(1));
        QCOMPARE(QvGlobal::FirstName(0), QStringLiteral("Mei"));
    }
};

QTEST_MAIN(TstInstall)
#include "tst_install.moc"
