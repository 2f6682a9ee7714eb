// The widget kit: lists whose click handler runs on the user's choice and on
// code selection, never on focus, showing or filling; sorted lists, the help
// toggle of the dialog base and its opener and print buttons.
#include <QtTest>
#include <QPushButton>
#include <functional>

#include "QvCodes.h"
#include "QvControls.h"
#include "QvDialog.h"
#include "QvGlobal.h"
#include "QvPeople.h"
#include "QvPersonList.h"
#include "QvPlatform.h"
#include "QvWindowTest.h"

namespace {
// A window holding one list of three fruits, the list's only neighbour a button.
struct ListWindow {
    // Declared before its children, so it is built first and destroyed last. The button and the
    // list then detach themselves from it, and it does not try to delete members it does not own.
    QWidget top;
    QPushButton button { QStringLiteral("OK"), &top };
    QvListBox list { &top };
    ListWindow()
    {
        top.resize(200, 200);
        list.setGeometry(0, 40, 200, 160);
        for (const char *fruit : { "apple", "banana", "cherry" })
            list.addItemData(QString::fromLatin1(fruit), 0);
    }
    // Shown and active, the focus where it lands by itself.
    void show()
    {
        top.show();
        // A QVERIFY in a helper returns from the helper only; the failure is recorded, but the
        // calling test goes on.
        QVERIFY(QTest::qWaitForWindowActive(&top));
    }
    void clickRow(int row)
    {
        show();
        // Item views take the mouse through their viewport, and visualItemRect() is in viewport
        // coordinates, so the click is sent there.
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(list.item(row)).center());
    }
    void key(int key)
    {
        show();
        // The focus is given explicitly, because the button comes first in the tab order and could
        // hold it.
        list.setFocus(Qt::TabFocusReason);
        QTest::keyClick(&list, static_cast<Qt::Key>(key));
    }
};
using ListStep = std::function<void(ListWindow &)>;

// Unlike ListWindow this one is not filled on construction, so the test can connect first and
// count clicks raised by the filling too.
struct ComboWindow {
    QWidget top;
    QvComboBox combo { &top };
    void fill()
    {
        for (const char *fruit : { "apple", "banana", "cherry" })
            combo.addItemData(QString::fromLatin1(fruit), 0);
    }
};
using ComboStep = std::function<void(ComboWindow &)>;
} // namespace
// The steps travel through the data tables as QVariant-like values, so their types must be
// declared to Qt, at global scope and before addColumn and QFETCH use them.
Q_DECLARE_METATYPE(ListStep)
Q_DECLARE_METATYPE(ComboStep)

class TestControls : public QObject {
    Q_OBJECT
private slots:
    // What raises a list's click: the user's click or key and setListIndex;
    // focus, showing, filling and rows set from code choose nothing.
    void listClickIsTheUsers_data()
    {
        // Each row gives an action, the number of clicks it may raise and the row that must be
        // chosen afterwards, -1 for none.
        QTest::addColumn<ListStep>("step");
        QTest::addColumn<int>("clicks");
        QTest::addColumn<int>("row");
        QTest::newRow("shown, the list taking focus") << ListStep([](ListWindow &w) {
            // With the button refusing focus, the list is the widget that receives it when the
            // window becomes active.
            w.button.setFocusPolicy(Qt::NoFocus);
            w.show();
            QVERIFY(w.list.hasFocus());
        }) << 0 << -1;
        QTest::newRow("tabbed into") << ListStep([](ListWindow &w) {
            w.show();
            w.list.setFocus(Qt::TabFocusReason);
            QVERIFY(w.list.hasFocus());
        }) << 0 << -1;
        QTest::newRow("cleared and refilled") << ListStep([](ListWindow &w) {
            w.show();
            w.list.setFocus(Qt::TabFocusReason);
            // Cleared while focused: a Qt view may look for a new current row at such a time, and
            // neither that nor the new item may count as a choice.
            w.list.clear();
            w.list.addItemData(QStringLiteral("damson"), 0);
        }) << 0 << -1;
        // The row does change and stays chosen; only the click is held back. setListIndex below
        // makes the same kind of change and does raise it.
        QTest::newRow("current row set from code")
            << ListStep([](ListWindow &w) { w.list.setCurrentRow(2); }) << 0 << 2;
        QTest::newRow("current item removed") << ListStep([](ListWindow &w) {
            w.list.setCurrentRow(1);
            // takeItem() hands the item over to the caller, so it is deleted here. "cherry" moves
            // up from row 2 to row 1 and becomes the chosen row, without a click.
            delete w.list.takeItem(1);
        }) << 0 << 1;
        QTest::newRow("setListIndex") << ListStep([](ListWindow &w) { w.list.setListIndex(1); }) << 1 << 1;
        QTest::newRow("mouse click") << ListStep([](ListWindow &w) { w.clickRow(2); }) << 1 << 2;
        // With nothing chosen, the first press lands on row 0 and does not skip to row 1.
        QTest::newRow("down arrow from nothing") << ListStep([](ListWindow &w) { w.key(Qt::Key_Down); }) << 1 << 0;
        QTest::newRow("end key") << ListStep([](ListWindow &w) { w.key(Qt::Key_End); }) << 1 << 2;
        QTest::newRow("type-ahead") << ListStep([](ListWindow &w) { w.key(Qt::Key_B); }) << 1 << 1;
    }
    void listClickIsTheUsers()
    {
        QFETCH(ListStep, step);
        QFETCH(int, clicks);
        QFETCH(int, row);
        QvWindowTestEnv env;
        ListWindow w;
        int seen = 0;
        // Connected before the step runs, so whatever the step sets off is counted; the filling in
        // ListWindow's constructor is already over.
        connect(&w.list, &QvListBox::listClicked, this, [&] { ++seen; });
        step(w);
        QCOMPARE(seen, clicks);
        QCOMPARE(w.list.listIndex(), row);
        // Nothing looks chosen that was not.
        QCOMPARE(w.list.selectedItems().size(), row < 0 ? 0 : 1);
    }

    // A combo box likewise; filled, it shows nothing chosen until somebody chooses.
    void comboClickIsTheUsers_data()
    {
        QTest::addColumn<ComboStep>("step");
        QTest::addColumn<int>("clicks");
        QTest::addColumn<int>("index");
        // The empty step leaves just the filling done by the test. A plain QComboBox selects its
        // first item when it is filled; this one must stay at -1.
        QTest::newRow("filled") << ComboStep([](ComboWindow &) {}) << 0 << -1;
        QTest::newRow("refilled") << ComboStep([](ComboWindow &w) {
            w.combo.clear();
            w.fill();
        }) << 0 << -1;
        QTest::newRow("shown and focused") << ComboStep([](ComboWindow &w) {
            w.top.show();
            QVERIFY(QTest::qWaitForWindowActive(&w.top));
            w.combo.setFocus(Qt::TabFocusReason);
        }) << 0 << -1;
        QTest::newRow("index set from code") << ComboStep([](ComboWindow &w) { w.combo.setCurrentIndex(1); }) << 0 << 1;
        QTest::newRow("setListIndex") << ComboStep([](ComboWindow &w) { w.combo.setListIndex(2); }) << 1 << 2;
        // Down on the closed combo box moves from -1 to the first entry, which counts as the
        // user's choice.
        QTest::newRow("down arrow") << ComboStep([](ComboWindow &w) {
            w.top.show();
            QVERIFY(QTest::qWaitForWindowActive(&w.top));
            w.combo.setFocus(Qt::TabFocusReason);
            QTest::keyClick(&w.combo, Qt::Key_Down);
        }) << 1 << 0;
    }
    void comboClickIsTheUsers()
    {
        QFETCH(ComboStep, step);
        QFETCH(int, clicks);
        QFETCH(int, index);
        QvWindowTestEnv env;
        ComboWindow w;
        int seen = 0;
        connect(&w.combo, &QvComboBox::listClicked, this, [&] { ++seen; });
        // Filled after connecting and before the step, so a click raised by filling would show in
        // the "filled" row.
        w.fill();
        step(w);
        QCOMPARE(seen, clicks);
        QCOMPARE(w.combo.listIndex(), index);
    }

    void codeSelectionRaisesClick()
    {
        QvListBox list;
        list.addItemData(QStringLiteral("b"), 1);
        list.addItemData(QStringLiteral("a"), 2);
        int clicks = 0;
        connect(&list, &QvListBox::listClicked, this, [&] { ++clicks; });
        // The list is unsorted, so "a", added second, is row 1 and carries datum 2.
        list.setListIndex(1);
        list.setListIndex(1); // already selected: still a click
        QCOMPARE(clicks, 2);
        QCOMPARE(list.itemDatum(1), 2);
        // Two items give rows 0 and 1, so 2 is the first index past the end, and it must throw
        // instead of being ignored.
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

    // Names with accents sort with their base letters in both kinds of list, not after Z.
    void sortedListPutsAccentsWithTheirLetters()
    {
        // "É" splits into a base letter and an accent under Unicode decomposition, but "Ł" does
        // not, so stripping accents that way would not bring "Łucja" between "Lars" and "Mia".
        const QStringList added = { "Zoë", "Émile", "Dora", "Eve", "ábel", "Łucja", "Lars", "Mia" };
        const QStringList sorted = { "ábel", "Dora", "Émile", "Eve", "Lars", "Łucja", "Mia", "Zoë" };
        QvComboBox combo;
        QvListBox list;
        combo.setSortedList(true);
        list.setSortedList(true);
        for (int k = 0; k < added.size(); ++k) {
            // The datum is the position in the unsorted input, so it shows whether the data moved
            // along with the texts: "Émile" is added second with datum 1 and ends in row 2.
            combo.addItemData(added[k], k);
            list.addItemData(added[k], k);
        }
        QStringList comboOrder, listOrder;
        for (int r = 0; r < combo.count(); ++r) {
            comboOrder << combo.itemText(r);
            listOrder << list.item(r)->text();
        }
        QCOMPARE(comboOrder, sorted);
        QCOMPARE(listOrder, sorted);
        QCOMPARE(list.itemDatum(2), 1); // Émile keeps its datum
    }

    void helpToggleFlips()
    {
        QvWindowTestEnv env;
        QvDialog dlg(QStringLiteral("QvTest"));
        dlg.resize(200, 100);
        QPushButton help(&dlg);
        // The two widths are not in pixels: 3000 gives the 200 and 6000 the 400 checked below,
        // fifteen units to a pixel.
        dlg.setupHelpToggle(&help, 3000, 6000);
        // Set before applyInitialHelp(), which with this value opens the window with its help part
        // showing.
        QvGlobal::Instruct = -1;
        dlg.applyInitialHelp();
        QVERIFY(dlg.helpShown());
        QCOMPARE(dlg.width(), 400);
        QCOMPARE(QvGlobal::HelpNextShows, qint16(0));
        help.click();
        QVERIFY(!dlg.helpShown());
        QCOMPARE(dlg.width(), 200);
    }

    // The shared person list: sorted for most windows, in directory order where
    // asked; either way the current person is the one preselected.
    void personListOrder_data()
    {
        QTest::addColumn<bool>("sorted");
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<int>("selectedRow");
        // Sorting ignores case: by plain character codes "Zoe" would come before "mei". Zoe, the
        // current person, is therefore in row 2 here and in row 0 in directory order.
        QTest::newRow("sorted") << true
                                << QStringList { "Ada Quill : 12 Mar 1960", "mei Lin : 15 Jun 1984",
                                       "Zoe Marsh : 16 Oct 1960" }
                                << 2;
        QTest::newRow("directory order") << false
                                         << QStringList { "Zoe Marsh : 16 Oct 1960", "mei Lin : 15 Jun 1984",
                                                "Ada Quill : 12 Mar 1960" }
                                         << 0;
    }
    void personListOrder()
    {
        QFETCH(bool, sorted);
        QFETCH(QStringList, items);
        QFETCH(int, selectedRow);
        QvWindowTestEnv env;
        using namespace QvGlobal;
        const struct {
            const char *first, *surname;
            QDate birth;
        } people[] = { { "Zoe", "Marsh", QDate(1960, 10, 16) }, { "mei", "Lin", QDate(1984, 6, 15) },
            { "Ada", "Quill", QDate(1960, 3, 12) } };
        for (const auto &p : people) {
            // PersonCount is the next free index and is raised only after the three fields are
            // filled. It has to start at 0 for Zoe to be person 0, as CurrentPerson and the datum
            // check below expect.
            FirstName(PersonCount) = QString::fromLatin1(p.first);
            Surname(PersonCount) = QString::fromLatin1(p.surname);
            BirthDate(PersonCount) = p.birth;
            ++PersonCount;
        }
        // Zoe is current; LastUser, a position in the main window's list, is another row.
        CurrentPerson = 0;
        // Position 1 is mei in both orders, so selecting by LastUser instead of CurrentPerson
        // would fail in each data row.
        LastUser = 1;
        QvComboBox list;
        int clicks = 0;
        connect(&list, &QvComboBox::listClicked, this, [&] { ++clicks; });
        qvFillPersonList(&list, sorted ? PersonListOrder::Sorted : PersonListOrder::Directory);
        // Filling alone chooses nothing; the selection is a separate call, and it accounts for the
        // single click counted at the end.
        QCOMPARE(list.listIndex(), -1);
        QStringList texts;
        for (int r = 0; r < list.count(); ++r)
            texts << list.itemText(r);
        QCOMPARE(texts, items);
        QVERIFY(qvSelectCurrentPerson(&list));
        QCOMPARE(list.listIndex(), selectedRow);
        // The datum is the person's directory index, so it is 0 for Zoe whichever row the sorting
        // puts her in.
        QCOMPARE(list.itemDatum(selectedRow), 0);
        QCOMPARE(clicks, 1);
    }

    void openerFollowsRegistration()
    {
        QvWindowTestEnv env;
        QvDialog dlg(QStringLiteral("QvTest"));
        QPushButton missing(&dlg), present(&dlg);
        // Registered before the buttons are wired, since both are checked right after wiring: the
        // known name must give an enabled button, the unknown one a disabled button.
        QvWindows::registerWindow(QStringLiteral("QvTestTarget"), [](QWidget *p) { return new QDialog(p); });
        qint16 seen = -1;
        // Notes DetailIndex at the moment of opening. It starts from -1, so seeing 7 proves that
        // the lambda given to wireOpener ran before the window opened.
        QvWindows::setOpenHook([&](const QString &) { seen = QvGlobal::DetailIndex; });
        dlg.wireOpener(&missing, QStringLiteral("QvNoSuchWindow"));
        dlg.wireOpener(&present, QStringLiteral("QvTestTarget"), [] { QvGlobal::DetailIndex = 7; });
        QVERIFY(!missing.isEnabled());
        QVERIFY(present.isEnabled());
        present.click();
        // The request variables are set before the window opens, and the window opens over this one.
        QCOMPARE(QvWindows::opened(), QStringList { QStringLiteral("QvTestTarget") });
        QCOMPARE(seen, qint16(7));
        // The hook refers to the local "seen", and this class has no init() that would clear it
        // for the next test.
        QvWindows::setOpenHook({});
    }

    void printNeedsDialogAndReport()
    {
        QvWindowTestEnv env;
        QvDialog dlg(QStringLiteral("QvTest"));
        QPushButton before(&dlg);
        // Neither the QvPrint window nor the report is registered yet. This class does not call
        // RegisterAllWindows(), which the check relies on.
        dlg.wirePrint(&before, QvGlobal::ReportMahJong);
        QVERIFY(!before.isEnabled());
        QvWindows::registerWindow(QStringLiteral("QvPrint"), [](QWidget *p) { return new QDialog(p); });
        QvWindows::registerReport(QvGlobal::ReportMahJong);
        // A second button, wired after both registrations, is the one expected to be enabled; the
        // first is not looked at again.
        QPushButton after(&dlg);
        dlg.wirePrint(&after, QvGlobal::ReportMahJong);
        QVERIFY(after.isEnabled());
        after.click();
        // The click stores the report given to wirePrint, ReportMahJong, as 10 for the print
        // window to read.
        QCOMPARE(QvGlobal::PrintChoice, qint16(10));
        QCOMPARE(QvWindows::opened(), QStringList { QStringLiteral("QvPrint") });
    }
};

QV_TEST_MAIN(TestControls)
#include "tst_controls.moc"
