// The widget kit: lists whose code selection runs the click handler, sorted
// lists, the help toggle of the dialog base and its opener and print buttons.
#include <QtTest>
#include <QPushButton>

#include "QvCodes.h"
#include "QvControls.h"
#include "QvDialog.h"
#include "QvGlobal.h"
#include "QvPlatform.h"
#include "QvWindowTest.h"

class TestControls : public QObject {
    Q_OBJECT
private slots:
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
        QvWindowTestEnv env;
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

    void openerFollowsRegistration()
    {
        QvWindowTestEnv env;
        QvDialog dlg(QStringLiteral("QvTest"));
        QPushButton missing(&dlg), present(&dlg);
        QvWindows::registerWindow(QStringLiteral("QvTestTarget"), [](QWidget *p) { return new QDialog(p); });
        qint16 seen = -1;
        QvWindows::setOpenHook([&](const QString &) { seen = QvGlobal::DetailIndex; });
        dlg.wireOpener(&missing, QStringLiteral("QvNoSuchWindow"));
        dlg.wireOpener(&present, QStringLiteral("QvTestTarget"), [] { QvGlobal::DetailIndex = 7; });
        QVERIFY(!missing.isEnabled());
        QVERIFY(present.isEnabled());
        present.click();
        // The request variables are set before the window opens, and the window opens over this one.
        QCOMPARE(QvWindows::opened(), QStringList { QStringLiteral("QvTestTarget") });
        QCOMPARE(seen, qint16(7));
        QvWindows::setOpenHook({});
    }

    void printNeedsDialogAndReport()
    {
        QvWindowTestEnv env;
        QvDialog dlg(QStringLiteral("QvTest"));
        QPushButton before(&dlg);
        dlg.wirePrint(&before, QvGlobal::ReportMahJong);
        QVERIFY(!before.isEnabled());
        QvWindows::registerWindow(QStringLiteral("QvPrint"), [](QWidget *p) { return new QDialog(p); });
        QvWindows::registerReport(QvGlobal::ReportMahJong);
        QPushButton after(&dlg);
        dlg.wirePrint(&after, QvGlobal::ReportMahJong);
        QVERIFY(after.isEnabled());
        after.click();
        QCOMPARE(QvGlobal::PrintChoice, qint16(10));
        QCOMPARE(QvWindows::opened(), QStringList { QStringLiteral("QvPrint") });
    }
};

QV_TEST_MAIN(TestControls)
#include "tst_controls.moc"
