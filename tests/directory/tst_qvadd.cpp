// The add-person dialog, driven headless: its three forms, the date picker,
// saving and its checks.
#include <QtTest>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "QvAdd.h"
#include "QvCalendarTables.h"
#include "QvControls.h"
#include "QvProgramEnd.h"
#include "QvPeople.h"
#include "QvPlatform.h"
#include "QvTestSupport.h"
#include "QvWindowTest.h"

using namespace QvGlobal;

namespace {
QLineEdit *text1(QWidget &w, int k)
{
    return qvControl<QLineEdit>(w, qvArrayName(QStringLiteral("Text1"), k));
}
QLabel *label(QWidget &w, const QString &name)
{
    return qvControl<QLabel>(w, name);
}
// k counts from 0, so the label for the 15th is day(w, 14).
QLabel *day(QWidget &w, int k)
{
    return label(w, qvArrayName(QStringLiteral("Label9"), k));
}
QLabel *month(QWidget &w, int m)
{
    return label(w, qvArrayName(QStringLiteral("Label8"), m));
}
QvComboBox *years(QWidget &w)
{
    return qvControl<QvComboBox>(w, QStringLiteral("Combo2"));
}
QvComboBox *hours(QWidget &w)
{
    return qvControl<QvComboBox>(w, QStringLiteral("Combo3"));
}

// Writes record i straight into the people arrays, without the dialog. PersonCount stays as it is,
// so a caller sets it to the number of records it has filled. The spaces in the surname and
// telephone are there to show whether a later save trims them.
void addPerson(
    int i, const QString &first, const QDate &birth, const QString &sex = QStringLiteral("F"), qint16 band = 0)
{
    FirstName(i) = first;
    Surname(i) = QStringLiteral("  Surname  ");
    for (int k = 0; k < 5; ++k)
        AddressLines(i, k) = QStringLiteral("line %1").arg(k);
    Telephone(i) = QStringLiteral(" 555 0100 ");
    BirthDate(i) = birth;
    Sex(i) = sex;
    // The band is one less than the row in Combo3: band 11 is row 12, and row 0 is stored as band
    // -1.
    BirthHourBand(i) = band;
    Age(i) = 0;
}

// The staged date's day label is the one highlighted (yellow back colour).
bool highlighted(QWidget &w, int k)
{
    return day(w, k)->palette().color(QPalette::Window) == QColor(255, 255, 0);
}
} // namespace

// Each test sets PersonCount and PassedIndex and then builds a QvAdd, which picks its form from
// them while it is constructed: PassedIndex -1 with nobody stored gives the first-run form, -1
// with someone stored the new-person form, and 0 or more the edit form for that record. Setting
// them later would be too late to choose the form. The tests then work the controls or call the
// handlers, and read the outcome back from the shared QvGlobal arrays.
class TestQvAdd : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { FillCalendarYears(); }
    // QtTest runs init before each test function and again for each data row, so people added by
    // one case cannot be found by the next.
    void init() { ClearPeople(); }

    void listsAndLabels()
    {
        QvWindowTestEnv env(QvWindowTestEnv::Opening::Registered);
        FillCalendarYears();
        PersonCount = 2;
        PassedIndex = -1;
        QvAdd dlg;
        // Row n stands for the year 1900 + n, so the last row, 149, is 2049. The date picker tests
        // rely on this when they pick a year by row.
        QCOMPARE(years(dlg)->count(), 150);
        QCOMPARE(years(dlg)->itemText(0), QStringLiteral("1900"));
        QCOMPARE(years(dlg)->itemText(149), QStringLiteral("2049"));
        const QStringList months
            = { "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec" };
        for (int m = 0; m < 12; ++m)
            QCOMPARE(month(dlg, m)->text(), months[m]);
        QCOMPARE(month(dlg, 0)->toolTip(), QStringLiteral("Winter : The Black Turtle, Water, North, Greater Yin"));
        QCOMPARE(month(dlg, 3)->toolTip(), QStringLiteral("Spring : The Green Dragon, Wood, East, Lesser Yang"));
        QCOMPARE(month(dlg, 4)->toolTip(), QStringLiteral("Summer : The Crimson Phoenix, Fire, South, Greater Yang"));
        QCOMPARE(month(dlg, 9)->toolTip(), QStringLiteral("Autumn : The White Tiger, Metal, West, Lesser Yin"));
        QCOMPARE(month(dlg, 11)->toolTip(), month(dlg, 0)->toolTip());
        for (int k = 0; k < 31; ++k)
            QCOMPARE(day(dlg, k)->text(), QString::number(k + 1));
        // Thirteen rows cover the day because midnight falls inside a two-hour band: rows 0 and 12
        // are its one-hour halves, and a row k between them starts at 2k - 1, so row 11 starts at
        // 21:00.
        QCOMPARE(hours(dlg)->count(), 13);
        QCOMPARE(hours(dlg)->itemText(0), QStringLiteral("00:00 - 00:59"));
        QCOMPARE(hours(dlg)->itemText(1), QStringLiteral("01:00 - 02:59"));
        QCOMPARE(hours(dlg)->itemText(11), QStringLiteral("21:00 - 22:59"));
        QCOMPARE(hours(dlg)->itemText(12), QStringLiteral("23:00 - 23:59"));
        QCOMPARE(label(dlg, QStringLiteral("Label1(4)"))->text(), QStringLiteral("Town"));
        QCOMPARE(qvControl<QRadioButton>(dlg, QStringLiteral("SSOption1(1)"))->text(), QStringLiteral("Female or"));
        QCOMPARE(qvControl<QPushButton>(dlg, QStringLiteral("Command1"))->text(), QStringLiteral("&Save"));
        QVERIFY(qvControl<QPushButton>(dlg, QStringLiteral("Command1"))->isDefault());
    }

    void newPersonSavedAtOnce()
    {
        QvWindowTestEnv env(QvWindowTestEnv::Opening::Registered);
        addPerson(0, QStringLiteral("A"), QDate(1950, 1, 1));
        addPerson(1, QStringLiteral("B"), QDate(1960, 1, 1));
        PersonCount = 2;
        PassedIndex = -1;
        QvAdd dlg;
        QCOMPARE(dlg.form(), QvAdd::NewPerson);
        QCOMPARE(dlg.windowTitle(), QStringLiteral("Add a New Name"));
        // DialogCancelled reads -1 as soon as the dialog is built and 0 after a successful save,
        // so a caller sees a cancel unless the save went through.
        QCOMPARE(DialogCancelled, qint16(-1));
        // With no birth date given, the form stages 15 June 2026, the day that counts as today in
        // these tests. The ages expected in datePicker run to the same day.
        QCOMPARE(label(dlg, QStringLiteral("Label10"))->text(), QStringLiteral("15 June 2026"));
        QCOMPARE(label(dlg, QStringLiteral("Label11"))->text(), QStringLiteral("0 Years Old"));
        QCOMPARE(years(dlg)->currentText(), QStringLiteral("2026"));
        QVERIFY(highlighted(dlg, 14));
        // isHidden reports an explicit hide, so it works on a dialog that was never shown;
        // isVisible would be false for every control here.
        QVERIFY(label(dlg, QStringLiteral("Label6"))->isHidden());

        text1(dlg, 0)->setText(QStringLiteral("  Cora  "));
        text1(dlg, 1)->setText(QStringLiteral(" de la Cruz "));
        text1(dlg, 4)->setText(QStringLiteral("Leeds"));
        text1(dlg, 7)->setText(QStringLiteral("0113"));
        dlg.saveClicked();
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        QCOMPARE(PersonCount, qint16(3));
        // The new record went in at index 2, the old PersonCount, and PassedIndex hands that index
        // back to the caller.
        QCOMPARE(PassedIndex, qint16(2));
        QCOMPARE(DialogCancelled, qint16(0));
        QCOMPARE(FirstName(2), QStringLiteral("Cora"));
        // The first name loses its outer spaces while the surname keeps them;
        // editUnchangedKeepsEveryField expects the telephone to keep its spaces too.
        QCOMPARE(Surname(2), QStringLiteral(" de la Cruz "));
        QCOMPARE(AddressLines(2, 2), QStringLiteral("Leeds"));
        QCOMPARE(Telephone(2), QStringLiteral("0113"));
        QCOMPARE(BirthDate(2), QDate(2026, 6, 15));
        QCOMPARE(BirthHourBand(2), qint16(5));
        QCOMPARE(Sex(2), QStringLiteral("F"));
        QCOMPARE(EnteredName, QStringLiteral("Cora"));
        QCOMPARE(EnteredSex, QStringLiteral("F"));
        QCOMPARE(EnteredBirthDate, QDate(2026, 6, 15));
        QCOMPARE(QvMessage::recorded().size(), 0);
    }

    void secondPersonCaption()
    {
        QvWindowTestEnv env(QvWindowTestEnv::Opening::Registered);
        addPerson(0, QStringLiteral("A"), QDate(1950, 1, 1));
        PersonCount = 1;
        PassedIndex = -1;
        QvAdd dlg;
        QCOMPARE(dlg.windowTitle(), QStringLiteral("Add/Edit a Name"));
        QCOMPARE(qvControl<QPushButton>(dlg, QStringLiteral("Command2"))->text(), QStringLiteral("&Cancel"));
    }

    void emptyNameRefused()
    {
        QvWindowTestEnv env(QvWindowTestEnv::Opening::Registered);
        PersonCount = 1;
        PassedIndex = -1;
        QvAdd dlg;
        text1(dlg, 0)->setText(QStringLiteral("   "));
        text1(dlg, 1)->setText(QStringLiteral("Kept"));
        dlg.saveClicked();
        const auto boxes = QvMessage::recorded();
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].text, QStringLiteral("Please enter the Person's Name"));
        QCOMPARE(boxes[0].title, QStringLiteral("Feng Shui Warning"));
        QCOMPARE(boxes[0].icon, QvMessage::Icon::Exclamation);
        QCOMPARE(QvMessage::beepCount(), 1);
        // result() is 0 both before a dialog finishes and after a reject, so this line rules out
        // an accept. The checks below show that nothing was stored and that the typed text is
        // still there.
        QCOMPARE(dlg.result(), 0);
        QCOMPARE(PersonCount, qint16(1));
        QCOMPARE(DialogCancelled, qint16(-1));
        QCOMPARE(text1(dlg, 1)->text(), QStringLiteral("Kept"));
    }

    void noFreeSlot()
    {
        QvWindowTestEnv env(QvWindowTestEnv::Opening::Registered);
        // 201 people fill indexes 0 to 200. The save has to notice the full list before it writes,
        // since the next record would go to index 201.
        PersonCount = 201;
        PassedIndex = -1;
        QvAdd dlg;
        text1(dlg, 0)->setText(QStringLiteral("One too many"));
        dlg.saveClicked();
        QCOMPARE(QvMessage::recorded().size(), 1);
        QCOMPARE(QvMessage::recorded()[0].text, QStringLiteral("You have entered the maximum number of Names"));
        QCOMPARE(QvMessage::recorded()[0].title, QStringLiteral("Feng Shui Message"));
        QCOMPARE(PersonCount, qint16(201));
        QCOMPARE(DialogCancelled, qint16(-1));
    }

    void firstRunForm()
    {
        QvWindowTestEnv env(QvWindowTestEnv::Opening::Registered);
        TitleSuffix = QStringLiteral("Software");
        PersonCount = 0;
        PassedIndex = -1;
        {
            QvAdd dlg;
            QCOMPARE(dlg.form(), QvAdd::FirstRun);
            QCOMPARE(dlg.windowTitle(), QStringLiteral("Please enter your Details"));
            QCOMPARE(label(dlg, QStringLiteral("Label5"))->text(), QStringLiteral("Welcome to Feng Shui Software"));
            QCOMPARE(label(dlg, QStringLiteral("Label5"))->palette().color(QPalette::WindowText), QColor(255, 255, 0));
            QCOMPARE(label(dlg, QStringLiteral("Label5"))->palette().color(QPalette::Window), QColor(255, 0, 0));
            QVERIFY(!label(dlg, QStringLiteral("Label6"))->isHidden());
            QCOMPARE(qvControl<QPushButton>(dlg, QStringLiteral("Command2"))->text(), QStringLiteral("&Exit"));
            QCOMPARE(dlg.height(), 458); // (7275 - 405) twips
            // The explanation lies inside the taller window only.
            const QLabel *why = label(dlg, QStringLiteral("Label6"));
            QVERIFY(why->geometry().bottom() < dlg.height());
            QVERIFY(why->geometry().top() < QvRuntime::twipsToPixels(6285 - 405));
            // Leaving without a first person ends the program: the handler raises the QvProgramEnd
            // request and finishes with a result code of its own, so a caller can tell it from a
            // plain reject.
            dlg.cancelClicked();
            QVERIFY(QvProgramEnd::requested());
            QCOMPARE(dlg.result(), QvProgramEnd::EndProgramResult);
            QCOMPARE(DialogCancelled, qint16(-1));
            QCOMPARE(PersonCount, qint16(0));
        }
        // Esc is the Exit button too; the close box only closes.
        QvProgramEnd::clear();
        {
            QvAdd dlg;
            dlg.show();
            QTest::keyClick(&dlg, Qt::Key_Escape);
            QVERIFY(QvProgramEnd::requested());
        }
        // The request outlives the dialog that made it, so it is cleared before the next one;
        // otherwise the check below would see the request left by Esc.
        QvProgramEnd::clear();
        {
            QvAdd dlg;
            dlg.show();
            // QDialog by default sends both Esc and the closing of a visible dialog through
            // reject(), so the form has to tell the two apart to end the program on one and not on
            // the other.
            dlg.close();
            QVERIFY(!QvProgramEnd::requested());
            QCOMPARE(DialogCancelled, qint16(-1));
        }
        // A save from the first-run form is the first person.
        {
            QvAdd dlg;
            text1(dlg, 0)->setText(QStringLiteral("Me"));
            dlg.saveClicked();
            QCOMPARE(PersonCount, qint16(1));
            QCOMPARE(PassedIndex, qint16(0));
        }
    }

    void cancelInOtherForms()
    {
        QvWindowTestEnv env(QvWindowTestEnv::Opening::Registered);
        addPerson(0, QStringLiteral("A"), QDate(1950, 1, 1));
        PersonCount = 1;
        PassedIndex = -1;
        QvAdd dlg;
        dlg.show();
        QTest::keyClick(&dlg, Qt::Key_Escape);
        QCOMPARE(dlg.result(), int(QDialog::Rejected));
        QVERIFY(!QvProgramEnd::requested());
        QCOMPARE(DialogCancelled, qint16(-1));
        QCOMPARE(PersonCount, qint16(1));
    }

    // A text box takes no more than the directory file reads back: a long
    // paste must not make the next start find the file damaged.
    void textBoxesTakeWhatTheFileKeeps()
    {
        QvWindowTestEnv env(QvWindowTestEnv::Opening::Registered);
        addPerson(0, QStringLiteral("A"), QDate(1950, 1, 1));
        PersonCount = 1;
        PassedIndex = -1;
        QvAdd dlg;
        for (int k = 0; k < 8; ++k) {
            // Each box gets its own letter, from a for box 0 to h for box 7, so a value that lands
            // in the wrong field would show. The text is 100 characters over the limit and has to
            // be cut to it.
            text1(dlg, k)->setText(QString(MaxFieldLength + 100, QLatin1Char(char('a' + k))));
            QCOMPARE(text1(dlg, k)->text().size(), MaxFieldLength);
        }
        dlg.saveClicked();
        QCOMPARE(PersonCount, qint16(2));
        QCOMPARE(SaveNames().status, NamesFileReport::Saved);
        // The arrays are emptied between saving and loading, so what is compared afterwards can
        // only have come from the file.
        ClearPeople();
        QCOMPARE(LoadNames().status, NamesFileReport::Read);
        QCOMPARE(Surname(1), QString(MaxFieldLength, QLatin1Char('b')));
        QCOMPARE(Telephone(1), QString(MaxFieldLength, QLatin1Char('h')));
    }

    void editUnchangedKeepsEveryField()
    {
        QvWindowTestEnv env(QvWindowTestEnv::Opening::Registered);
        addPerson(0, QStringLiteral("A"), QDate(1950, 1, 1));
        addPerson(1, QStringLiteral("Bert"), QDate(1962, 3, 5), QStringLiteral("M"), 11);
        // The form has no box for the sixth address line, so a save that rebuilt the whole record
        // from the boxes would lose it.
        AddressLines(1, 5) = QStringLiteral("unseen");
        PersonCount = 2;
        PassedIndex = 1;
        QvAdd dlg;
        QCOMPARE(dlg.form(), QvAdd::EditPerson);
        QCOMPARE(dlg.windowTitle(), QStringLiteral("Update Details for Bert"));
        QCOMPARE(text1(dlg, 1)->text(), QStringLiteral("  Surname  "));
        QCOMPARE(text1(dlg, 6)->text(), QStringLiteral("line 4"));
        QCOMPARE(text1(dlg, 7)->text(), QStringLiteral(" 555 0100 "));
        QVERIFY(qvControl<QRadioButton>(dlg, QStringLiteral("SSOption1(0)"))->isChecked());
        QCOMPARE(hours(dlg)->currentIndex(), 12);
        QCOMPARE(dlg.stagedDate(), QDate(1962, 3, 5));
        QCOMPARE(years(dlg)->currentText(), QStringLiteral("1962"));
        // The name is the one field touched, and only by outer spaces that the save trims, so the
        // record should end as it began apart from its age.
        text1(dlg, 0)->setText(QStringLiteral(" Bert "));
        dlg.saveClicked();
        QCOMPARE(PersonCount, qint16(2));
        QCOMPARE(PassedIndex, qint16(1));
        QCOMPARE(FirstName(1), QStringLiteral("Bert"));
        QCOMPARE(Surname(1), QStringLiteral("  Surname  "));
        for (int k = 0; k < 5; ++k)
            QCOMPARE(AddressLines(1, k), QStringLiteral("line %1").arg(k));
        QCOMPARE(AddressLines(1, 5), QStringLiteral("unseen"));
        QCOMPARE(Telephone(1), QStringLiteral(" 555 0100 "));
        QCOMPARE(BirthDate(1), QDate(1962, 3, 5));
        QCOMPARE(Sex(1), QStringLiteral("M"));
        QCOMPARE(BirthHourBand(1), qint16(11));
        // 5 March 1962 to 15 June 2026 is 64 full years. The record began with age 0, so the save
        // must have worked the age out.
        QCOMPARE(Age(1), qint16(64));
        QCOMPARE(FirstName(0), QStringLiteral("A"));
    }

    // The rows cover a staged day that does not exist after a change. A new year lets the day run
    // over: 29 February 2000 becomes 1 March 2001. A new month falls back to the 1st of the chosen
    // month: 31 January goes to 1 April and 30 March to 1 February. Ages count full years up to 15
    // June 2026.
    void datePicker_data()
    {
        QTest::addColumn<QDate>("start");
        QTest::addColumn<QString>("action"); // "year N", "month M" (0..11), "day K" (label 0..30)
        QTest::addColumn<QDate>("staged");
        QTest::addColumn<QString>("words");
        QTest::addColumn<QString>("age");

        QTest::newRow("29 Feb to a common year")
            << QDate(2000, 2, 29) << "year 2001" << QDate(2001, 3, 1) << "1 March 2001"
            << "25 Years Old";
        QTest::newRow("29 Feb to a leap year")
            << QDate(2000, 2, 29) << "year 2004" << QDate(2004, 2, 29) << "29 February 2004"
            << "22 Years Old";
        QTest::newRow("31 Jan to April") << QDate(2001, 1, 31) << "month 3" << QDate(2001, 4, 1) << "1 April 2001"
                                         << "25 Years Old";
        QTest::newRow("day kept in another month")
            << QDate(2001, 3, 15) << "month 1" << QDate(2001, 2, 15) << "15 February 2001"
            << "25 Years Old";
        QTest::newRow("30 Mar to February") << QDate(2001, 3, 30) << "month 1" << QDate(2001, 2, 1) << "1 February 2001"
                                            << "25 Years Old";
        // Label 29 is the 30th. On 15 June the birthday of 30 June is still to come, so 2026 -
        // 1984 = 42 drops to 41.
        QTest::newRow("a day label") << QDate(1984, 6, 15) << "day 29" << QDate(1984, 6, 30) << "30 June 1984"
                                     << "41 Years Old";
        // A date ahead of today is accepted, and the same sum then gives 0 - 1 = -1.
        QTest::newRow("later this year") << QDate(2026, 1, 1) << "month 11" << QDate(2026, 12, 1) << "1 December 2026"
                                         << "-1 Years Old";
        QTest::newRow("first year") << QDate(1950, 1, 1) << "year 1900" << QDate(1900, 1, 1) << "1 January 1900"
                                    << "126 Years Old";
    }

    void datePicker()
    {
        QFETCH(QDate, start);
        QFETCH(QString, action);
        QFETCH(QDate, staged);
        QFETCH(QString, words);
        QFETCH(QString, age);
        QvWindowTestEnv env(QvWindowTestEnv::Opening::Registered);
        addPerson(0, QStringLiteral("P"), start);
        PersonCount = 1;
        PassedIndex = 0;
        QvAdd dlg;
        const QStringList a = action.split(QLatin1Char(' '));
        const int n = a[1].toInt();
        // Setting the year row has to run the form's own change handler, as the staged date is
        // checked straight after; months and days call their handlers directly. Year 2001 is row
        // 101.
        if (a[0] == QLatin1String("year"))
            years(dlg)->setListIndex(n - 1900);
        else if (a[0] == QLatin1String("month"))
            dlg.monthClicked(n);
        else
            dlg.dayClicked(n);
        QCOMPARE(dlg.stagedDate(), staged);
        QCOMPARE(label(dlg, QStringLiteral("Label10"))->text(), words);
        QCOMPARE(label(dlg, QStringLiteral("Label11"))->text(), age);
        QCOMPARE(years(dlg)->currentText(), QString::number(staged.year()));
        QCOMPARE(dlg.highlightedDay(), staged.day() - 1);
        // Exactly one label may be yellow, so all 31 are checked and not just the new day; a
        // highlight left behind on the old day would fail here. In February 2004 labels 29 and 30
        // are the hidden ones.
        for (int k = 0; k < 31; ++k) {
            QCOMPARE(highlighted(dlg, k), k == staged.day() - 1);
            QCOMPARE(day(dlg, k)->isHidden(), k + 1 > staged.daysInMonth());
        }
        QCOMPARE(label(dlg, QStringLiteral("Label12"))->x(), month(dlg, staged.month() - 1)->x());
        // Saving stores the staged date.
        dlg.saveClicked();
        QCOMPARE(BirthDate(0), staged);
    }

    void monthHidesMissingDays()
    {
        QvWindowTestEnv env(QvWindowTestEnv::Opening::Registered);
        addPerson(0, QStringLiteral("P"), QDate(2000, 1, 10));
        PersonCount = 1;
        PassedIndex = 0;
        QvAdd dlg;
        // This goes from 10 January to 10 February 2000, a leap year: label 28, the 29th, stays
        // and label 29 goes. Row 101 then makes it 2001, and the 29th goes too. Back in January
        // the 31st returns.
        dlg.monthClicked(1);
        QVERIFY(!day(dlg, 28)->isHidden());
        QVERIFY(day(dlg, 29)->isHidden());
        years(dlg)->setListIndex(101);
        QVERIFY(day(dlg, 28)->isHidden());
        QCOMPARE(dlg.stagedDate(), QDate(2001, 2, 10));
        dlg.monthClicked(0);
        QVERIFY(!day(dlg, 30)->isHidden());
        // Clicking a mouse on a day label runs the same handler.
        QTest::mouseClick(day(dlg, 4), Qt::LeftButton);
        QCOMPARE(dlg.stagedDate(), QDate(2001, 1, 5));
        QTest::mouseClick(month(dlg, 6), Qt::LeftButton);
        QCOMPARE(dlg.stagedDate(), QDate(2001, 7, 5));
    }

    void sexAndBandAreStored()
    {
        QvWindowTestEnv env(QvWindowTestEnv::Opening::Registered);
        PersonCount = 1;
        PassedIndex = -1;
        QvAdd dlg;
        text1(dlg, 0)->setText(QStringLiteral("Max"));
        qvControl<QRadioButton>(dlg, QStringLiteral("SSOption1(0)"))->setChecked(true);
        hours(dlg)->setCurrentIndex(0);
        dlg.saveClicked();
        QCOMPARE(Sex(1), QStringLiteral("M"));
        QCOMPARE(BirthHourBand(1), qint16(-1));
        QCOMPARE(EnteredSex, QStringLiteral("M"));
    }

    void renders()
    {
        QvWindowTestEnv env(QvWindowTestEnv::Opening::Registered);
        TitleSuffix = QStringLiteral("Software");
        PassedIndex = -1;
        PersonCount = 0;
        // QV_GRAB_DIR keeps the pictures for a look.
        const QDir out(qEnvironmentVariable("QV_GRAB_DIR", env.dir()));
        QvAdd first;
        QVERIFY(first.grab().save(out.filePath(QStringLiteral("qvadd_firstrun.png"))));
        addPerson(0, QStringLiteral("Bert"), QDate(1962, 3, 5), QStringLiteral("M"), 11);
        PersonCount = 1;
        PassedIndex = -1;
        QvAdd fresh;
        QVERIFY(fresh.grab().save(out.filePath(QStringLiteral("qvadd_new.png"))));
        PassedIndex = 0;
        QvAdd edit;
        QVERIFY(edit.grab().save(out.filePath(QStringLiteral("qvadd_edit.png"))));
    }
};

// The moc include below is needed because the Q_OBJECT class is declared in this source file and
// not in a header; without it the class's meta-object code would be missing at link time.
QV_TEST_MAIN(TestQvAdd)
#include "tst_qvadd.moc"
