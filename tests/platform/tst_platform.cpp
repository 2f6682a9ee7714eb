// The platform layer: recorded message boxes, shell requests, the modal opener,
// list selection and the single-instance lock.
#include <QtTest>
#include <QPushButton>

#include "QvControls.h"
#include "QvDialog.h"
#include "QvGlobal.h"
#include "QvPlatform.h"
#include "QvTestSupport.h"

class TestPlatform : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        QvMessage::setTestMode(true);
        QvMessage::clearRecorded();
    }

    void messageIsRecorded()
    {
        QvMessage::warn(QStringLiteral("Please enter the Person's Name"), QStringLiteral("Feng Shui Warning"));
        const auto rec = QvMessage::recorded();
        QCOMPARE(rec.size(), 1);
        QCOMPARE(rec[0].text, QStringLiteral("Please enter the Person's Name"));
        QCOMPARE(rec[0].title, QStringLiteral("Feng Shui Warning"));
        QCOMPARE(rec[0].icon, QvMessage::Icon::Exclamation);
        QCOMPARE(QvMessage::beepCount(), 1);
    }

    void queuedAnswers()
    {
        QvMessage::queueAnswer(QvMessage::Answer::No);
        QVERIFY(!QvMessage::askYesNo(QStringLiteral("Remove?"), QStringLiteral("Feng Shui Query")));
        QVERIFY(QvMessage::askYesNo(QStringLiteral("Remove?"), QStringLiteral("Feng Shui Query")));
        QCOMPARE(QvMessage::recorded().at(0).icon, QvMessage::Icon::Question);
    }

    void shellRequestsRecorded()
    {
        QvShell::setTestMode(true);
        QvShell::clearRequests();
        QVERIFY(QvShell::open(QStringLiteral("https://example.invalid/")));
        QCOMPARE(QvShell::requests(), QStringList { QStringLiteral("https://example.invalid/") });
        QvShell::setTestMode(true, true);
        QVERIFY(!QvShell::open(QStringLiteral("mailto:x@example.invalid")));
        QvShell::setTestMode(false);
    }

    void modalOpenerRecords()
    {
        QvTestEnv env;
        QvWindows::setRecordOnly(true);
        QvWindows::clearOpened();
        qint16 seen = 0;
        QvWindows::setOpenHook([&](const QString &) { seen = QvGlobal::DetailKind; });
        QvGlobal::DetailKind = 3;
        QvWindows::showModal(QStringLiteral("QvDetail"));
        QCOMPARE(QvWindows::opened(), QStringList { QStringLiteral("QvDetail") });
        QCOMPARE(seen, qint16(3));
        QvWindows::setOpenHook({});
        QvWindows::setRecordOnly(false);
        QCOMPARE(QvWindows::showModal(QStringLiteral("NoSuchWindow")), -1);
    }

    void codeSelectionRaisesClick()
    {
        QvListBox list;
        list.addItemData(QStringLiteral("b"), 1);
        list.addItemData(QStringLiteral("a"), 2);
        int clicks = 0;
        connect(&list, &QvListBox::listClicked, this, [&] { ++clicks; });
        list.setListIndex(1);
        list.setListIndex(1); // already selected: still a click
        QCOMPARE(clicks, 2);
        QCOMPARE(list.itemDatum(1), 2);
        QVERIFY_THROWS_EXCEPTION(QvRuntime::QvError, list.setListIndex(2));
    }

    void sortedListIgnoresCase()
    {
        QvComboBox combo;
        combo.setSortedList(true);
        combo.addItemData(QStringLiteral("bob"), 0);
        combo.addItemData(QStringLiteral("Alice"), 1);
        combo.addItemData(QStringLiteral("carol"), 2);
        QCOMPARE(combo.itemText(0), QStringLiteral("Alice"));
        QCOMPARE(combo.itemDatum(2), 2);
    }

    void helpToggleFlips()
    {
        QvTestEnv env;
        QvDialog dlg(QStringLiteral("QvTest"));
        dlg.resize(200, 100);
        QPushButton help(&dlg);
        dlg.setupHelpToggle(&help, 3000, 6000);
        QvGlobal::Instruct = -1;
        dlg.applyInitialHelp();
        QVERIFY(dlg.helpShown());
        QCOMPARE(dlg.width(), 400);
        QCOMPARE(QvGlobal::HelpNextShows, qint16(0));
        help.click();
        QVERIFY(!dlg.helpShown());
        QCOMPARE(dlg.width(), 200);
    }

    void secondInstanceRefused()
    {
        QTemporaryDir dir;
        QVERIFY(QvInstance::acquire(dir.path()));
        QTemporaryDir home;
        const QDir bin(QStringLiteral(QV_BIN_DIR));
        const QStringList binBefore = bin.entryList(QDir::Files);
        QProcess second;
        second.setProgram(QStringLiteral(QV_BIN_DIR "/quorvale"));
        QProcessEnvironment pe = QProcessEnvironment::systemEnvironment();
        pe.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir.path());
        pe.insert(QStringLiteral("HOME"), home.path());
        pe.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path() + QStringLiteral("/config"));
        pe.insert(QStringLiteral("XDG_DATA_HOME"), home.path() + QStringLiteral("/data"));
        pe.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        second.setProcessEnvironment(pe);
        second.start();
        QVERIFY(second.waitForFinished(20000));
        QCOMPARE(second.exitCode(), 0);
        // It ended at once and wrote nothing: no settings, no directory, no scratch file.
        QVERIFY(second.readAllStandardOutput().isEmpty());
        QVERIFY(QDir(home.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
        QCOMPARE(bin.entryList(QDir::Files), binBefore);
        QvInstance::release();
    }
};

QTEST_MAIN(TestPlatform)
#include "tst_platform.moc"
