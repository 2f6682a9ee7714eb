// The directory dialog, driven headless: the list, the details panel, Add,
// Edit and Remove (with the real add dialog behind a recording opener), Close,
// and the start-up mode.
#include <QtTest>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "QvAdd.h"
#include "QvCalendarTables.h"
#include "QvControls.h"
#include "QvDirectoryWindows.h"
#include "QvProgramEnd.h"
#include "QvHelpers.h"
#include "QvNames.h"
#include "QvPeople.h"
#include "QvPlatform.h"
#include "QvTestSupport.h"
#include "QvWindowTest.h"

#include <functional>

using namespace QvGlobal;

namespace {
QvListBox *list(QWidget &w)
{
    return qvControl<QvListBox>(w, QStringLiteral("List1"));
}
QString text(QWidget &w, const QString &name)
{
    return qvControl<QLabel>(w, name)->text();
}
// Command1 is the default button, Command2 is Add, and Command3 and Command4 need a selected row.
// In start-up mode Command3 becomes "E&xit Program" and Command4 is hidden.
QPushButton *button(QWidget &w, int n)
{
    return qvControl<QPushButton>(w, QStringLiteral("Command%1").arg(n));
}

void addPerson(int i, const QString &first, const QString &surname, const QDate &birth, qint16 band = 0)
{
    FirstName(i) = first;
    Surname(i) = surname;
    for (int k = 0; k < 5; ++k)
        AddressLines(i, k) = first + QStringLiteral(" line %1").arg(k);
    Telephone(i) = first + QStringLiteral(" phone");
    BirthDate(i) = birth;
    Sex(i) = QStringLiteral("F");
    BirthHourBand(i) = band;
}

// Three people whose slot order is not their sorted order.
void threePeople()
{
    // Sorted by name, row 0 is Alice (slot 1), row 1 is bob (slot 0) and row 2 is carl (slot 2).
    // Only carl has the same row and slot, so the other two reveal a mix-up of the numbers.
    addPerson(0, QStringLiteral("bob"), QStringLiteral("Brown"), QDate(1970, 7, 7), 3);
    addPerson(1, QStringLiteral("Alice"), QStringLiteral("Archer"), QDate(1962, 3, 5), 5);
    addPerson(2, QStringLiteral("carl"), QStringLiteral("Cole"), QDate(1990, 12, 24), -1);
    PersonCount = 3;
}

QStringList rows(QvListBox *l)
{
    QStringList out;
    for (int r = 0; r < l->count(); ++r)
        out << l->item(r)->text();
    return out;
}

// The opener runs the real add dialog, and this action on it, instead of a modal loop.
std::function<void(QvAdd &)> g_addAction;
// PassedIndex as it stood at each opening of the add dialog, oldest first: -1 for a new person,
// otherwise the slot to edit.
QList<qint16> g_passed;
} // namespace

// Qt Test runs each private slot as a test, with init and cleanup around it. The people,
// CurrentPerson, LastUser and StartupMode are globals, so a test sets those it depends on before
// it builds a dialog.
class TestQvNames : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        RegisterDirectoryWindows();
        FillCalendarYears();
    }
    // Runs before each test, and before each data row of fullDirectory.
    void init()
    {
        g_passed.clear();
        g_addAction = nullptr;
        QvWindows::setOpenHook([](const QString &name) {
            if (name != QLatin1String("QvAdd"))
                return;
            // Recorded before QvAdd is constructed, so the value is the one the directory dialog
            // handed over.
            g_passed << PassedIndex;
            QvAdd add;
            // With no action set, the add dialog is built and destroyed without a save.
            if (g_addAction)
                g_addAction(add);
        });
        ClearPeople();
        SetPersonListSelector(nullptr);
    }
    // Runs after a failed test too, so the hook never outlives its test.
    void cleanup() { QvWindows::setOpenHook(nullptr); }

    void registered()
    {
        QVERIFY(QvWindows::isRegistered(QStringLiteral("QvAdd")));
        QVERIFY(QvWindows::isRegistered(QStringLiteral("QvNames")));
    }

    void listAndDetails()
    {
        QvWindowTestEnv env;
        threePeople();
        // Must be set before the dialog is built, because the constructor picks the selected row
        // from it.
        CurrentPerson = 0;
        QvNames dlg;
        QCOMPARE(dlg.windowTitle(), QStringLiteral("Directory of Names"));
        // 15 twips make one pixel: 6390 / 15 = 426 and 4845 / 15 = 323.
        QCOMPARE(dlg.size(), QSize(426, 323)); // 6390 x 4845 twips
        QCOMPARE(text(dlg, QStringLiteral("Label1")), QStringLiteral("People in your Directory:"));
        QCOMPARE(text(dlg, QStringLiteral("Label2")), QStringLiteral("Personal Details"));
        QCOMPARE(rows(list(dlg)), QStringList({ "Alice Archer", "bob Brown", "carl Cole" }));
        // A row's datum is the person's slot, not the row number: Alice is in row 0 but in slot 1.
        QCOMPARE(list(dlg)->itemDatum(0), 1);
        QCOMPARE(list(dlg)->palette().color(QPalette::Base), QColor(255, 255, 192));
        // The current person is selected and shown.
        QCOMPARE(list(dlg)->listIndex(), 1);
        QCOMPARE(text(dlg, QStringLiteral("Label3")), QStringLiteral("bob Brown"));
        QCOMPARE(text(dlg, QStringLiteral("Label4")), QStringLiteral("Birth Date: 07 Jul 1970"));
        QCOMPARE(text(dlg, QStringLiteral("Label5")), QStringLiteral("Birth Hour: 07:00 - 08:59"));
        QCOMPARE(text(dlg, QStringLiteral("Label6(0)")), QStringLiteral("bob line 0"));
        QCOMPARE(text(dlg, QStringLiteral("Label6(4)")), QStringLiteral("bob line 4"));
        QCOMPARE(text(dlg, QStringLiteral("Label6(5)")), QStringLiteral("bob phone"));
        QVERIFY(button(dlg, 3)->isEnabled());
        QVERIFY(button(dlg, 4)->isEnabled());
        QVERIFY(button(dlg, 1)->isDefault());

        // Selecting a row refreshes the details at once, with no event loop running. Row 2 is
        // carl, whose band of -1 is the hour from midnight.
        list(dlg)->setListIndex(2);
        QCOMPARE(text(dlg, QStringLiteral("Label4")), QStringLiteral("Birth Date: 24 Dec 1990"));
        QCOMPARE(text(dlg, QStringLiteral("Label5")), QStringLiteral("Birth Hour: 00:00 - 00:59"));
    }

    void noCurrentRowDisablesEditAndRemove()
    {
        QvWindowTestEnv env;
        threePeople();
        CurrentPerson = 7; // no row carries it
        QvNames dlg;
        QCOMPARE(list(dlg)->listIndex(), -1);
        QVERIFY(!button(dlg, 3)->isEnabled());
        QVERIFY(!button(dlg, 4)->isEnabled());
        // Direct calls bypass the disabled buttons, so the handlers themselves must do nothing
        // when no row is selected: no add dialog opens and no question is asked.
        dlg.editClicked();
        dlg.removeClicked();
        QVERIFY(QvWindows::opened().isEmpty());
        QVERIFY(QvMessage::recorded().isEmpty());
        // Close with no row: the first person.
        LastUser = 5;
        // LastUser starts at 5 and CurrentPerson at 7, so the zeros below must have been written
        // by Close.
        dlg.closeClicked();
        QCOMPARE(LastUser, qint16(0));
        QCOMPARE(CurrentPerson, qint16(0));
    }

    void bandTextsMatchTheAddDialog()
    {
        QvWindowTestEnv env;
        threePeople();
        CurrentPerson = 0;
        // -1 opens the add dialog in its new-person form. It must be set before QvAdd is
        // constructed.
        PassedIndex = -1;
        QvAdd add;
        auto *hours = qvControl<QvComboBox>(add, QStringLiteral("Combo3"));
        QvNames dlg;
        // Bands run from -1 to 11 while combo items start at 0, hence band + 1: band -1 is item 0
        // and band 3 is item 4.
        for (int band = -1; band <= 11; ++band) {
            BirthHourBand(0) = static_cast<qint16>(band);
            // bob, slot 0, is already selected in row 1, so the loop relies on setListIndex
            // refreshing the details even when the index does not change.
            list(dlg)->setListIndex(1);
            QCOMPARE(text(dlg, QStringLiteral("Label5")), QStringLiteral("Birth Hour: ") + hours->itemText(band + 1));
        }
    }

    void addSelectsTheNewPerson()
    {
        QvWindowTestEnv env;
        threePeople();
        CurrentPerson = 2;
        QvNames dlg;
        // A failed check in this lambda leaves only the lambda. Qt Test still marks the test as
        // failed, but the code after addClicked runs on.
        g_addAction = [](QvAdd &add) {
            QCOMPARE(add.form(), QvAdd::NewPerson);
            qvControl<QLineEdit>(add, QStringLiteral("Text1(0)"))->setText(QStringLiteral("aaron"));
            qvControl<QLineEdit>(add, QStringLiteral("Text1(1)"))->setText(QStringLiteral("Ames"));
            add.saveClicked();
        };
        dlg.addClicked();
        QCOMPARE(QvWindows::opened(), QStringList { QStringLiteral("QvAdd") });
        QCOMPARE(g_passed, QList<qint16> { -1 });
        QCOMPARE(PersonCount, qint16(4));
        // "aaron" comes before "Alice", so the sort ignores case; by character code the capital A
        // would come first.
        QCOMPARE(rows(list(dlg)), QStringList({ "aaron Ames", "Alice Archer", "bob Brown", "carl Cole" }));
        // The new person is selected although the name sorts first.
        QCOMPARE(list(dlg)->listIndex(), 0);
        // The new person takes the next free slot, 3, although the row is 0.
        QCOMPARE(list(dlg)->itemDatum(0), 3);
        QCOMPARE(text(dlg, QStringLiteral("Label3")), QStringLiteral("aaron Ames"));
        QVERIFY(button(dlg, 3)->isEnabled());

        // Cancelled: nothing changes.
        g_addAction = [](QvAdd &add) { add.cancelClicked(); };
        list(dlg)->setListIndex(2);
        dlg.addClicked();
        QCOMPARE(PersonCount, qint16(4));
        QCOMPARE(list(dlg)->listIndex(), 2);
    }

    void fullDirectory_data()
    {
        QTest::addColumn<int>("count");
        QTest::newRow("200 people") << 200;
        // One more than the limit must be refused as well, which a test for exactly 200 would
        // miss.
        QTest::newRow("201 people from the file") << 201;
    }

    void fullDirectory()
    {
        QFETCH(int, count);
        QvWindowTestEnv env;
        // The number is padded to three digits, as in P007, so that the sorted order equals the
        // slot order.
        for (int i = 0; i < count; ++i)
            addPerson(i, QStringLiteral("P%1").arg(i, 3, 10, QLatin1Char('0')), QString(), QDate(1980, 1, 1));
        PersonCount = static_cast<qint16>(count);
        QvNames dlg;
        dlg.addClicked();
        QVERIFY(QvWindows::opened().isEmpty());
        const auto boxes = QvMessage::recorded();
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].text, QStringLiteral("You have entered the maximum number of Names"));
        QCOMPARE(boxes[0].title, QStringLiteral("Feng Shui Message"));
        QCOMPARE(boxes[0].icon, QvMessage::Icon::Exclamation);
        QCOMPARE(QvMessage::beepCount(), 1);
        // Add is disabled once the refusal has been shown.
        QVERIFY(!button(dlg, 2)->isEnabled());
        QCOMPARE(PassedIndex, qint16(-1));
        QCOMPARE(PersonCount, qint16(count));
    }

    void editSelectsTheEditedPerson()
    {
        QvWindowTestEnv env;
        threePeople();
        CurrentPerson = 1;
        QvNames dlg;
        QCOMPARE(list(dlg)->listIndex(), 0); // Alice
        g_addAction = [](QvAdd &add) {
            QCOMPARE(add.form(), QvAdd::EditPerson);
            qvControl<QLineEdit>(add, QStringLiteral("Text1(0)"))->setText(QStringLiteral("Zoe"));
            add.saveClicked();
        };
        dlg.editClicked();
        // Edit passes the slot, 1, and not the selected row, 0.
        QCOMPARE(g_passed, QList<qint16> { 1 });
        QCOMPARE(PersonCount, qint16(3));
        QCOMPARE(FirstName(1), QStringLiteral("Zoe"));
        // The edit stays in slot 1 but the row moves from first to last. Z has a lower character
        // code than b, so this order also depends on ignoring case.
        QCOMPARE(rows(list(dlg)), QStringList({ "bob Brown", "carl Cole", "Zoe Archer" }));
        QCOMPARE(list(dlg)->listIndex(), 2);
        QCOMPARE(text(dlg, QStringLiteral("Label3")), QStringLiteral("Zoe Archer"));

        // A double-click outside start-up mode is Edit.
        g_addAction = [](QvAdd &add) { add.cancelClicked(); };
        list(dlg)->setListIndex(0);
        dlg.personDoubleClicked();
        // Row 0 is now bob, slot 0. The extra parentheses keep the comma inside the braces from
        // splitting the macro's arguments.
        QCOMPARE(g_passed, (QList<qint16> { 1, 0 }));
        QCOMPARE(list(dlg)->listIndex(), 0);
    }

    void removeAsksFirst()
    {
        QvWindowTestEnv env;
        threePeople();
        CurrentPerson = 2; // carl
        QvNames dlg;
        // The selected person differs from the current one, so the test can tell which of the two
        // Remove acts on.
        list(dlg)->setListIndex(1); // bob, slot 0
        // The answer must be queued before the call, because removeClicked asks and acts on the
        // reply before it returns.
        QvMessage::queueAnswer(QvMessage::Answer::No);
        dlg.removeClicked();
        auto boxes = QvMessage::recorded();
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].text, QStringLiteral("This will remove bob Brown from the system.\nAre You Sure ?"));
        QCOMPARE(boxes[0].title, QStringLiteral("Feng Shui Query"));
        QCOMPARE(boxes[0].icon, QvMessage::Icon::Question);
        QCOMPARE(boxes[0].buttons, QvMessage::Buttons::YesNo);
        QCOMPARE(QvMessage::beepCount(), 1);
        QCOMPARE(PersonCount, qint16(3));
        QCOMPARE(rows(list(dlg)).size(), 3);

        QvMessage::queueAnswer(QvMessage::Answer::Yes);
        dlg.removeClicked();
        QCOMPARE(PersonCount, qint16(2));
        // Removing slot 0 moves the later slots down by one with all their fields: Alice goes from
        // 1 to 0 and carl from 2 to 1.
        QCOMPARE(FirstName(0), QStringLiteral("Alice"));
        QCOMPARE(Telephone(0), QStringLiteral("Alice phone"));
        QCOMPARE(FirstName(1), QStringLiteral("carl"));
        QCOMPARE(BirthHourBand(1), qint16(-1));
        QCOMPARE(rows(list(dlg)), QStringList({ "Alice Archer", "carl Cole" }));
        // The current person is still carl, now in slot 1, and shown selected.
        QCOMPARE(CurrentPerson, qint16(1));
        QCOMPARE(list(dlg)->listIndex(), 1);
        QCOMPARE(list(dlg)->itemDatum(1), 1);

        // Removing the current person makes the first one current.
        QvMessage::queueAnswer(QvMessage::Answer::Yes);
        // carl is both selected and current here, so only Alice remains, in slot 0.
        dlg.removeClicked();
        QCOMPARE(PersonCount, qint16(1));
        QCOMPARE(CurrentPerson, qint16(0));
        QCOMPARE(list(dlg)->listIndex(), 0);

        // The last one stays.
        QvMessage::clearRecorded();
        // The recorder was emptied first, so the single box counted below is this refusal. It
        // needs no queued answer.
        dlg.removeClicked();
        boxes = QvMessage::recorded();
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].text, QStringLiteral("You Cannot Remove All the Names from the List"));
        QCOMPARE(boxes[0].title, QStringLiteral("Feng Shui Warning"));
        QCOMPARE(PersonCount, qint16(1));
    }

    void closeRecordsTheChoice()
    {
        QvWindowTestEnv env;
        threePeople();
        CurrentPerson = 0;
        QList<int> selected;
        // The selector stands in for the main window's list: it notes each slot it is given and
        // sets CurrentPerson itself.
        SetPersonListSelector([&selected](int p) {
            selected << p;
            CurrentPerson = static_cast<qint16>(p);
        });
        {
            QvNames dlg;
            list(dlg)->setListIndex(2); // carl, slot 2
            dlg.closeClicked();
            QCOMPARE(dlg.result(), int(QDialog::Accepted));
            QCOMPARE(LastUser, qint16(2));
            QCOMPARE(CurrentPerson, qint16(2));
            QCOMPARE(selected, QList<int> { 2 });
        }
        {
            // Esc is Close too.
            QvNames dlg;
            dlg.show();
            list(dlg)->setListIndex(0);
            QTest::keyClick(&dlg, Qt::Key_Escape);
            // CurrentPerson holds the slot and LastUser the row. Alice is in row 0 and slot 1, so
            // the two differ; with carl above both were 2.
            QCOMPARE(CurrentPerson, qint16(1));
            QCOMPARE(LastUser, qint16(0));
        }
        {
            // The close box changes neither.
            QvNames dlg;
            dlg.show();
            list(dlg)->setListIndex(2);
            // Row 2 would have given 2 for both values, so the old 1 and 0 show that nothing was
            // recorded.
            dlg.close();
            QCOMPARE(CurrentPerson, qint16(1));
            QCOMPARE(LastUser, qint16(0));
        }
        // The selector refers to the local list selected, so it must be removed before that list
        // goes away.
        SetPersonListSelector(nullptr);
    }

    void startupModeAddsAtOnce()
    {
        QvWindowTestEnv env;
        StartupMode = -1;
        // Set before the dialog is built, because in start-up mode the constructor itself opens
        // the add dialog.
        g_addAction = [](QvAdd &add) {
            QCOMPARE(add.form(), QvAdd::FirstRun);
            qvControl<QLineEdit>(add, QStringLiteral("Text1(0)"))->setText(QStringLiteral("Me"));
            add.saveClicked();
        };
        QvNames dlg;
        QCOMPARE(QvWindows::opened(), QStringList { QStringLiteral("QvAdd") });
        QCOMPARE(text(dlg, QStringLiteral("Label1")), QStringLiteral("Please select your Name"));
        QCOMPARE(button(dlg, 3)->text(), QStringLiteral("E&xit Program"));
        QVERIFY(button(dlg, 3)->isEnabled());
        QVERIFY(button(dlg, 4)->isHidden());
        QCOMPARE(button(dlg, 1)->text(), QStringLiteral("&OK"));
        QCOMPARE(PersonCount, qint16(1));
        QCOMPARE(list(dlg)->listIndex(), 0);
        // First name and surname are joined by a space, which remains when the surname is empty.
        QCOMPARE(text(dlg, QStringLiteral("Label3")), QStringLiteral("Me "));
        // A double-click is OK.
        CurrentPerson = 5;
        // CurrentPerson was moved to 5 first, so the 0 below comes from the double-click.
        dlg.personDoubleClicked();
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        QCOMPARE(CurrentPerson, qint16(0));
        QVERIFY(!QvProgramEnd::requested());
    }

    void startupModeExits()
    {
        QvWindowTestEnv env;
        StartupMode = -1;
        {
            // "&Exit" in the first-run add dialog ends the program: the directory
            // dialog closes as soon as its loop runs.
            g_addAction = [](QvAdd &add) { add.cancelClicked(); };
            QvNames dlg;
            QVERIFY(QvProgramEnd::requested());
            QvWindows::setRecordOnly(false);
            // The fallback result -99 differs from EndProgramResult, so a dialog that fails to
            // close itself fails the check after three seconds. With dlg as context, the timer
            // cannot fire once the dialog is gone.
            QTimer::singleShot(3000, &dlg, [&dlg] { dlg.done(-99); }); // never hang
            QCOMPARE(dlg.exec(), QvProgramEnd::EndProgramResult);
            QvWindows::setRecordOnly(true);
        }
        // The request is global and init does not run between these blocks; left set, it would
        // fail the first check of the next one.
        QvProgramEnd::clear();
        {
            // Closing the add dialog without a save leaves the empty list; "E&xit Program" ends.
            g_addAction = [](QvAdd &add) { add.close(); };
            QvNames dlg;
            QVERIFY(!QvProgramEnd::requested());
            QCOMPARE(list(dlg)->count(), 0);
            // In start-up mode the Edit handler is the exit command, and it works without a
            // selected row.
            dlg.editClicked();
            QVERIFY(QvProgramEnd::requested());
            QCOMPARE(dlg.result(), QvProgramEnd::EndProgramResult);
        }
    }

    void renders()
    {
        QvWindowTestEnv env;
        threePeople();
        CurrentPerson = 1;
        // The pictures go to QV_GRAB_DIR if it is set, otherwise to the test's own folder. They
        // are only saved, not compared with anything.
        const QDir out(qEnvironmentVariable("QV_GRAB_DIR", env.dir()));
        QvNames dlg;
        QVERIFY(dlg.grab().save(out.filePath(QStringLiteral("qvnames.png"))));
        StartupMode = -1;
        g_addAction = [](QvAdd &add) {
            qvControl<QLineEdit>(add, QStringLiteral("Text1(0)"))->setText(QStringLiteral("Me"));
            add.saveClicked();
        };
        // Empties the directory so that the start-up picture shows just the person added by the
        // action.
        ClearPeople();
        QvNames start;
        QVERIFY(start.grab().save(out.filePath(QStringLiteral("qvnames_startup.png"))));
    }
};

QV_TEST_MAIN(TestQvNames)
#include "tst_qvnames.moc"
