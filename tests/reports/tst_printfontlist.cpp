// The print dialog's font list as a user meets it the first time: each font's
// file is read on a thread of its own, so the dialog is there at once and can be
// left at once even while a font's file does not answer (a font on a share that
// hangs); "&Print" waits for the list, which never offers a symbol font. The
// fonts are the machine's and, in a folder of the test's own that fontconfig reads
// with them, a text font under a name of its own whose file the test turns into a
// named pipe. The print system the dialog asks is one that is not there.
#include <QtTest>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFontInfo>
#include <QFontDatabase>
#include <QTemporaryDir>

#include "QvControls.h"
#include "QvGlobal.h"
#include "QvPipeWatch.h"
#include "QvPrint.h"
#include "QvPrintFonts.h"
#include "QvPrinting.h"
#include "QvReportWindows.h"
#include "QvTestSupport.h"
#include "QvWindowTest.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

using namespace QvGlobal;

namespace {
// The test's font: Liberation Sans under a name of the same length, first in the list.
const QString SourceFamily = QStringLiteral("Liberation Sans");
const QString Family = QStringLiteral("Aaa Qv Hang Now");

// A font file whose family is renamed, where the names are written out in its name table.
QByteArray renamed(QByteArray font, const QString &from, const QString &to)
{
    const auto replace = [&font](const QString &a, const QString &b) {
        const auto utf16 = [](const QString &s) {
            QByteArray bytes;
            for (const QChar c : s)
                bytes.append(char(c.unicode() >> 8)).append(char(c.unicode() & 0xff));
            return bytes;
        };
        font.replace(utf16(a), utf16(b));
        font.replace(a.toLatin1(), b.toLatin1());
    };
    replace(from, to);
    replace(QString(from).remove(QLatin1Char(' ')), QString(to).remove(QLatin1Char(' ')) + QStringLiteral("Ps"));
    return font;
}

// Set up before the application, which reads the font configuration as it starts.
struct FontFolder {
    QTemporaryDir dir;
    QString file; // the test's font
    FontFolder()
    {
        QString source;
        for (QDirIterator it(QStringLiteral("/usr/share/fonts"), { QStringLiteral("LiberationSans-Regular.ttf") },
                 QDir::Files, QDirIterator::Subdirectories);
             it.hasNext() && source.isEmpty();)
            source = it.next();
        QFile in(source);
        if (!dir.isValid() || !in.open(QIODevice::ReadOnly))
            return;
        QDir(dir.path()).mkdir(QStringLiteral("fonts"));
        QFile out(dir.filePath(QStringLiteral("fonts/AaaQvHangNow.ttf")));
        if (!out.open(QIODevice::WriteOnly) || out.write(renamed(in.readAll(), SourceFamily, Family)) < 0)
            return;
        out.close();
        QFile config(dir.filePath(QStringLiteral("fonts.conf")));
        if (!config.open(QIODevice::WriteOnly))
            return;
        // Never scanned again while the test runs: the pipe is met where the font was.
        config.write(
            QStringLiteral("<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n"
                           "<fontconfig>\n<include ignore_missing=\"yes\">/etc/fonts/fonts.conf</include>\n"
                           "<dir>%1</dir>\n<cachedir>%2</cachedir>\n"
                           "<config><rescan><int>0</int></rescan></config>\n</fontconfig>\n")
                .arg(dir.filePath(QStringLiteral("fonts")), dir.filePath(QStringLiteral("cache")))
                .toUtf8());
        config.close();
        qvSetEnvironment("FONTCONFIG_FILE", QFile::encodeName(config.fileName()));
        // A print system that is not there: the machine's is never asked.
        qvSetEnvironment("CUPS_SERVER", QFile::encodeName(dir.filePath(QStringLiteral("no-cups.sock"))));
        file = out.fileName();
    }
};
FontFolder &folder()
{
    static FontFolder f;
    return f;
}
[[maybe_unused]] const bool folderMade = !folder().file.isEmpty();

// Puts the font's file back as a named pipe, its folder's time kept, so that fontconfig still lists it.
bool makeFileAPipe(const QString &file)
{
    const QByteArray folder = QFile::encodeName(QFileInfo(file).path());
    struct stat before;
    if (::stat(folder.constData(), &before) != 0 || !QFile::remove(file) || !qvMakePipe(file))
        return false;
    const struct timespec times[2] = { before.st_atim, before.st_mtim };
    return ::utimensat(AT_FDCWD, folder.constData(), times, 0) == 0;
}

// Whether a thread of this program waits in open() on the file, as one does on a named pipe until a
// writer comes: the file's name is read where the call was given it, through the kernel (an address
// no longer in use reads as nothing).
bool waitedOn(const QString &file)
{
    const QByteArray wanted = QFile::encodeName(file);
    QFile memory(QStringLiteral("/proc/self/mem"));
    if (!memory.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return false;
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString &task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile call(tasks.filePath(task + QStringLiteral("/syscall")));
        if (!call.open(QIODevice::ReadOnly))
            continue;
        const QList<QByteArray> fields = call.readAll().simplified().split(' ');
        if (fields.size() < 3 || fields[0].toLong() != SYS_openat || !fields[2].startsWith("0x"))
            continue;
        bool ok = false;
        const quintptr at = fields[2].mid(2).toULongLong(&ok, 16);
        QByteArray name(wanted.size() + 1, '\0');
        if (ok && at && ::pread(memory.handle(), name.data(), name.size(), off_t(at)) == name.size()
            && name == wanted + '\0')
            return true;
    }
    return false;
}

// Ends the wait on a named pipe: the reader that waits finds it empty. False when nobody waited.
bool answer(const QString &pipe)
{
    const int fd = ::open(QFile::encodeName(pipe).constData(), O_WRONLY | O_NONBLOCK);
    return fd >= 0 && ::close(fd) == 0;
}

// What prints a font the system does not have.
QString standIn()
{
    return QvPrintFonts::plainFamily(QFontInfo(QFont(QStringLiteral("Nowhere Chancery"))).family());
}

const QStringList SymbolFonts = { QStringLiteral("D050000L"), QStringLiteral("Standard Symbols PS") };
} // namespace

class TestPrintFontList : public QObject {
    Q_OBJECT
    std::unique_ptr<QvWindowTestEnv> m_env;

private slots:
    void initTestCase()
    {
        QVERIFY2(folderMade, "the test's font folder could not be made");
        RegisterReportWindows();
        QVERIFY2(QFontDatabase::families().contains(Family), qPrintable(Family + QStringLiteral(" is not installed")));
    }
    void init()
    {
        m_env = std::make_unique<QvWindowTestEnv>(QvWindowTestEnv::Opening::Registered);
        QvPrinting::setTestMode(false);
        PrintChoice = ReportHoroscope;
        PrintFont = QStringLiteral("D050000L");
    }
    void cleanup() { m_env.reset(); }

    // The first opening: while a font's file does not answer the dialog is there and can be left, at
    // once; "&Print" and the list wait. Once the file answers, a font that cannot be read is left out.
    void fontFileThatHangs()
    {
        QVERIFY(makeFileAPipe(folder().file));
        // Against a check left hanging for good: the watch frees the pipe after a minute.
        QvPipeWatch watch(folder().file, std::chrono::seconds(60));
        QElapsedTimer clock;
        clock.start();
        {
            QvPrint dialog;
            dialog.show();
            QVERIFY(QTest::qWaitForWindowExposed(&dialog));
            QVERIFY(!dialog.fontsReady());
            QVERIFY(!qvControl(&dialog, "Command2")->isEnabled());
            QVERIFY(!qvControl(&dialog, "Combo1")->isEnabled());
            QVERIFY(qvControl(&dialog, "Command3")->isEnabled());
            // The check has come to the font and waits on it, while the dialog goes on.
            QTRY_VERIFY_WITH_TIMEOUT(waitedOn(folder().file), 30000);
            QTest::qWait(100);
            QVERIFY(!dialog.fontsReady());
            QVERIFY(!qvControl(&dialog, "Command2")->isEnabled());
            QTest::mouseClick(qvControl(&dialog, "Command3"), Qt::LeftButton);
            QVERIFY(!dialog.isVisible());
            QCOMPARE(DialogCancelled, qint16(-1));
        }
        QVERIFY2(clock.elapsed() < 40000, qPrintable(QString::number(clock.elapsed())));
        // The file answers, empty: no font.
        QVERIFY(answer(folder().file));
        QVERIFY(!watch.stuck());
        QVERIFY(QFile::remove(folder().file));

        QvPrint dialog;
        QTRY_VERIFY_WITH_TIMEOUT(dialog.fontsReady(), 30000);
        auto *list = qvControl<QvComboBox>(&dialog, "Combo1");
        QVERIFY(list->isEnabled());
        QVERIFY(qvControl(&dialog, "Command2")->isEnabled());
        QStringList offered;
        for (int i = 0; i < list->count(); ++i)
            offered << list->itemText(i);
        QVERIFY(!offered.contains(Family));
        QVERIFY(offered.contains(SourceFamily));
        for (const QString &symbol : SymbolFonts)
            QVERIFY2(!offered.contains(symbol), qPrintable(symbol));
        // The stored symbol font gives way to what prints a font the system does not have.
        QCOMPARE(list->currentText(), standIn());
        QVERIFY(list->currentIndex() > 0);
        const QStringList fonts = QvPrinting::printerFonts().value_or(QStringList());
        QCOMPARE(QSet<QString>(offered.begin(), offered.end()), QSet<QString>(fonts.begin(), fonts.end()));
    }

    // Read once, the fonts are there as the dialog opens.
    void listKept()
    {
        QVERIFY(QvPrinting::printerFonts());
        PrintFont = QStringLiteral("Nimbus Sans [URW ]");
        QvPrint dialog;
        QVERIFY(dialog.fontsReady());
        QCOMPARE(qvControl<QvComboBox>(&dialog, "Combo1")->currentText(), QStringLiteral("Nimbus Sans"));
    }
};

QV_TEST_MAIN(TestPrintFontList)
#include "tst_printfontlist.moc"
