// The file dialog that asks where a report goes as a PDF file, with Qt's own
// settings (QtProject.conf) in the way: it reads them as it is made and
// writes them under a lock it waits for without a limit.
#include <QtTest>
#include <QDialog>
#include <QLockFile>

#include <memory>

#include "QvGlobal.h"
#include "QvLockWatch.h"
#include "QvOddFile.h"
#include "QvPipeWatch.h"
#include "QvPrinting.h"
#include "QvSettingsFile.h"
#include "QvTestSupport.h"
#include "QvWindowTest.h"

namespace {
// Qt's settings folder for the whole run: Qt takes it once, at the first use of its settings.
const QTemporaryDir &configFolder()
{
    static const QTemporaryDir dir;
    return dir;
}
const bool g_configSet = [] {
    qvSetEnvironment("XDG_CONFIG_HOME", QFile::encodeName(configFolder().path()));
    return true;
}();
} // namespace

class TestPdfDialog : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(g_configSet && configFolder().isValid());
        QvPrinting::setTestMode(false);
    }

    // A named pipe as Qt's settings file, which the dialog would open as it is
    // made, and a lock of Qt's left by a run as root, which it would wait for
    // as it closes: the dialog opens and closes, keeping no settings, and
    // nothing of Qt's is changed. Where Qt's settings are fine, the dialog
    // keeps them. Each watch fails a dialog that waits on its file rather
    // than let it hang; a test as root that drops its right to write past
    // permission bits is a user who cannot remove root's lock.
    void pdfFileDialog_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("Qt's settings as they should be") << "none";
        QTest::newRow("a named pipe as Qt's settings file") << "pipe";
        QTest::newRow("a lock of Qt's settings left by a run as root") << "left by another user";
    }
    void pdfFileDialog()
    {
        QFETCH(QString, kind);
        QvWindowTestEnv env;
        const QString qtFile = QvGlobal::QtSettingsFiles().constFirst();
        QCOMPARE(QFileInfo(qtFile).absolutePath(), configFolder().path());
        const QString lock = qtFile + QStringLiteral(".lock");
        // What an earlier row left, had it failed half-way.
        QFile::remove(qtFile);
        QFile::remove(lock);
        std::unique_ptr<QvPipeWatch> pipe;
        std::unique_ptr<QvStuckLock> stuck;
        if (kind == QLatin1String("pipe")) {
            QVERIFY(qvMakePipe(qtFile));
            pipe = std::make_unique<QvPipeWatch>(qtFile);
        } else if (kind != QLatin1String("none")) {
            stuck = std::make_unique<QvStuckLock>(kind, lock);
            QVERIFY(stuck->made());
        }
        const QString identity = QvOddFile::identityAt(qtFile);
        const QString elsewhere = env.file(QStringLiteral("elsewhere"));
        QVERIFY(QDir().mkpath(elsewhere));
        auto asUser = std::make_unique<QvReadOnlyFolder>(elsewhere);
        QVERIFY(asUser->active());

        bool shown = false;
        qvAnswerNextModal([&shown](QWidget *window) { shown = qobject_cast<QDialog *>(window) != nullptr; });
        QElapsedTimer timer;
        timer.start();
        const QString chosen = QvPrinting::choosePdfFile(nullptr, QStringLiteral("Chinese Horoscope.pdf"));
        const qint64 took = timer.elapsed();
        asUser.reset();
        if (pipe)
            QVERIFY2(!pipe->stuck(), "the dialog opened the pipe");
        if (stuck)
            QVERIFY2(!stuck->stuck(), "the dialog waited on the lock until it was removed");
        QVERIFY(shown);
        QCOMPARE(chosen, QString());
        QVERIFY2(took < 8000, qPrintable(QString::number(took)));
        if (kind == QLatin1String("none")) {
            QFile f(qtFile);
            QVERIFY(f.open(QIODevice::ReadOnly));
            QVERIFY(f.readAll().contains("[FileDialog]"));
        } else {
            QCOMPARE(QvOddFile::identityAt(qtFile), identity);
        }
    }
};

QV_TEST_MAIN(TestPdfDialog)
#include "tst_pdfdialog.moc"
