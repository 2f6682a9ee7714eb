// The famous-names picker: the built-in entries as a whole, the reading of
// their dates, the lists and their filters, Pick, Cancel and double-click.
#include <QtTest>
#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>

#include "QvControls.h"
#include "QvFame.h"
#include "QvFamousNames.h"
#include "QvGlobal.h"
#include "QvHelpers.h"
#include "QvNumero.h"
#include "QvPeople.h"
#include "QvPlatform.h"
#include "QvTables.h"
#include "QvTestSupport.h"
#include "QvWindowTest.h"

using namespace QvGlobal;

namespace {
// Puts one person in slot 0 and makes them current. The tests call it before constructing QvFame,
// whose month and year presets follow this birth date: 15 June 1984 presets June and 1984.
void currentPersonBorn(const QDate &birth)
{
    FirstName(0) = QStringLiteral("Mei");
    Surname(0) = QStringLiteral("Lin");
    BirthDate(0) = birth;
    PersonCount = 1;
    CurrentPerson = 0;
}
// The tests use "List1" for the ladies and "List2" for the gentlemen.
QvListBox *list(QWidget *w, const char *name)
{
    return qvControl<QvListBox>(w, QString::fromLatin1(name));
}
// Keeps the displayed order, so comparing the result with a QStringList checks the sorting as well
// as the contents.
QStringList items(QvListBox *l)
{
    QStringList out;
    for (int r = 0; r < l->count(); ++r)
        out << l->item(r)->text();
    return out;
}
// Matches the whole row text exactly, so callers must give the date as the list shows it, with a
// two-digit day. Returns the first match, or -1 when there is none.
int rowOf(QvListBox *l, const QString &text)
{
    for (int r = 0; r < l->count(); ++r)
        if (l->item(r)->text() == text)
            return r;
    return -1;
}
// A click on an item, as the user makes it.
void clickItem(QvListBox *l, const QString &text)
{
    const int r = rowOf(l, text);
    // A failure here returns from this helper only: it is recorded, but the calling test runs on
    // without a click having been made.
    QVERIFY2(r >= 0, qPrintable(text));
    // visualItemRect gives viewport coordinates, which is why the click goes to the viewport and
    // not to the list box itself.
    const QRect rect = l->visualItemRect(l->item(r));
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, rect.center());
}
} // namespace

// Tests the famous-names tables, their date parsing and the QvFame dialog built on them, all of
// which share globals. The tests that open the dialog create the environment first, then the
// current person, then the dialog, so the presets are in place in time and the dialog is destroyed
// before the environment. Results are read back from the globals FamousName, FamousBirthDate,
// FamousSex and DialogCancelled.
class TestQvFame : public QObject {
    Q_OBJECT
private slots:

    // Every entry: the form, a real date in range, no colon in the name, nobody twice.
    void wholeTable()
    {
        QvWindowTestEnv env;
        // Zeroed so that the 185 and 186 checked below must come from this call.
        FamousLadiesLast = 0;
        FamousGentlemenLast = 0;
        FillFamousNames();
        // These are last indexes, not counts: rows 0 to 185 hold 186 ladies and rows 0 to 186 hold
        // 187 gentlemen. The qint16 casts are there because QCOMPARE wants both sides of the same
        // type.
        QCOMPARE(FamousLadiesLast, qint16(185));
        QCOMPARE(FamousGentlemenLast, qint16(186));
        // The name may hold no colon and must end in a non-blank, with exactly one blank on each
        // side of the colon. The day has no leading zero, so "1 Jun 1926" fits and "01 Jun 1926"
        // does not, although the dialog lists it that way.
        const QRegularExpression form(QStringLiteral(
            "^([^:]+[^: ]) : ([1-9][0-9]?) (Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|Dec) (\\d{4})$"));
        const QStringList months
            = { "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec" };
        // One set serves both tables, so a name that stood among the ladies and the gentlemen
        // would fail too.
        QSet<QString> names;
        int count = 0;
        // The tables are taken by address so that one loop reads both. It runs on to row 200 to
        // prove that the rows after the last index are empty.
        for (const auto &[table, last] : { std::pair { &FamousLadies, 185 }, { &FamousGentlemen, 186 } }) {
            for (int r = 0; r <= 200; ++r) {
                const QString entry = (*table)(r);
                if (r > last) {
                    QVERIFY(entry.isEmpty());
                    continue;
                }
                const auto m = form.match(entry);
                QVERIFY2(m.hasMatch(), qPrintable(entry));
                // A replacement character would show that an accented letter was lost when the
                // text was decoded.
                QVERIFY2(!entry.contains(QChar::ReplacementCharacter), qPrintable(entry));
                // indexOf counts from 0 and QDate months from 1, hence the + 1. The pattern alone
                // would let "31 Feb 1950" through; isValid rejects it.
                const QDate d(m.captured(4).toInt(), months.indexOf(m.captured(3)) + 1, m.captured(2).toInt());
                QVERIFY2(d.isValid(), qPrintable(entry));
                QVERIFY2(d >= QDate(1900, 2, 5) && d <= QDate(1981, 12, 31), qPrintable(entry));
                // The parser does not report a bad date, it rolls on or returns today, so its
                // result is compared with a date built independently from the captures.
                QCOMPARE(ParseDayMonthYear(TextAfterColon(entry)), d);
                QVERIFY2(!names.contains(m.captured(1)), qPrintable(entry));
                names.insert(m.captured(1));
                ++count;
            }
        }
        // 186 ladies plus 187 gentlemen.
        QCOMPARE(count, 373);
        // A second fill leaves the tables as they are.
        FamousLadies(0) = QStringLiteral("Kept : 1 Jan 1950");
        // The last indexes are still 185 and 186 at this call, unlike the zeros before the first
        // one, so the marker in row 0 has to survive.
        FillFamousNames();
        QCOMPARE(FamousLadies(0), QStringLiteral("Kept : 1 Jan 1950"));
    }

    void parseDayMonthYear_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDate>("date");
        QTest::newRow("one-digit day") << "1 Jun 1926" << QDate(1926, 6, 1);
        QTest::newRow("two-digit day") << "27 Dec 1901" << QDate(1901, 12, 27);
        QTest::newRow("leap day") << "29 Feb 1916" << QDate(1916, 2, 29);
        QTest::newRow("blanks before") << "  8 Jan 1935" << QDate(1935, 1, 8);
        // The blank between day and month is optional.
        QTest::newRow("no blanks") << "7Jun 1958" << QDate(1958, 6, 7);
        // Two month names occur in the text, and March wins although May stands first: the month
        // is settled by calendar order, not by position.
        QTest::newRow("first month in calendar order") << "1 May Mar 1950" << QDate(1950, 3, 1);
        // February 1950 has 28 days, so day 31 runs three days over and lands on 3 March.
        QTest::newRow("day past the month's end rolls on") << "31 Feb 1950" << QDate(1950, 3, 3);
        // A numeric month is not recognised. The result is then the current date, which the test
        // environment holds at 15 June 2026.
        QTest::newRow("no month: today") << "12 12 1950" << QDate(2026, 6, 15);
    }
    void parseDayMonthYear()
    {
        QFETCH(QString, text);
        QFETCH(QDate, date);
        QvWindowTestEnv env; // today is 15 June 2026
        QCOMPARE(ParseDayMonthYear(text), date);
    }

    void opening()
    {
        QvWindowTestEnv env;
        currentPersonBorn(QDate(1984, 6, 15));
        // Set to False beforehand so that the True checked below proves the constructor sets it.
        // The dialog counts as cancelled until a pick succeeds.
        DialogCancelled = QvRuntime::False;
        QvFame w;
        QCOMPARE(w.windowTitle(), QStringLiteral("Select a Famous Name"));
        QCOMPARE(w.size(), QSize(QvRuntime::twipsToPixels(7395), QvRuntime::twipsToPixels(4350)));
        QCOMPARE(DialogCancelled, QvRuntime::True);
        QVERIFY(qvControl<QRadioButton>(&w, "SSOption1(0)")->isChecked());
        QCOMPARE(qvControl<QRadioButton>(&w, "SSOption1(1)")->text(), QStringLiteral("Pick Month"));
        QCOMPARE(qvControl<QRadioButton>(&w, "SSOption1(2)")->text(), QStringLiteral("Pick Year"));
        auto *months = qvControl<QvComboBox>(&w, "Combo1");
        auto *years = qvControl<QvComboBox>(&w, "Combo2");
        QCOMPARE(months->count(), 12);
        QCOMPARE(months->itemText(0), QStringLiteral("January"));
        QCOMPARE(months->itemText(11), QStringLiteral("December"));
        QCOMPARE(months->currentText(), QStringLiteral("June"));
        // The years run from 1900 without a gap, so a year's index is the year minus 1900; index
        // 199 is 2099.
        QCOMPARE(years->count(), 200);
        QCOMPARE(years->itemText(0), QStringLiteral("1900"));
        QCOMPARE(years->itemText(199), QStringLiteral("2099"));
        QCOMPARE(years->currentText(), QStringLiteral("1984"));
        // Everybody, in alphabetical order, the day with two digits.
        QvListBox *ladies = list(&w, "List1");
        QvListBox *gentlemen = list(&w, "List2");
        // One row for each table entry: last index 185 plus one. The gentlemen likewise have 186
        // plus one.
        QCOMPARE(ladies->count(), 186);
        QCOMPARE(gentlemen->count(), 187);
        QCOMPARE(ladies->item(0)->text(), QStringLiteral("Alanis Morissette : 01 Jun 1974"));
        QCOMPARE(gentlemen->item(0)->text(), QStringLiteral("Al Pacino : 25 Apr 1940"));
        QCOMPARE(gentlemen->item(186)->text(), QStringLiteral("Zinedine Zidane : 23 Jun 1972"));
        // Neighbours are compared with CompareListTexts, not by character code, because accented
        // names have to sort with their base letters.
        for (QvListBox *l : { ladies, gentlemen })
            for (int r = 1; r < l->count(); ++r)
                QVERIFY(CompareListTexts(l->item(r - 1)->text(), l->item(r)->text()) <= 0);
        const int monroe = rowOf(ladies, QStringLiteral("Marilyn Monroe : 01 Jun 1926"));
        QVERIFY(monroe >= 0);
        // The item datum is the entry's row in FamousLadies, not its row in the sorted list. It
        // leads back to the table text, whose day has no leading zero.
        QCOMPARE(ladies->itemDatum(monroe), 0);
        QCOMPARE(FamousLadies(0), QStringLiteral("Marilyn Monroe : 1 Jun 1926"));
        QCOMPARE(qvControl<QLabel>(&w, "Label1")->text(),
            QStringLiteral("Compare your Astrological Reading with one of these Famous Names:"));
        QCOMPARE(qvControl<QLabel>(&w, "Label2")->text(), QStringLiteral("Ladies"));
        QCOMPARE(qvControl<QLabel>(&w, "Label3")->text(), QStringLiteral("Gentlemen"));
        QCOMPARE(ladies->palette().color(QPalette::Base), QColor(255, 192, 192));
        QCOMPARE(gentlemen->palette().color(QPalette::Base), QColor(192, 192, 255));
        // Being the default button is what lets Enter act as Pick.
        QVERIFY(qvControl<QPushButton>(&w, "Command1")->isDefault());
        QCOMPARE(qvControl<QPushButton>(&w, "Command3")->text(), QStringLiteral("&Cancel"));
    }

    void presetYearLate()
    {
        QvWindowTestEnv env;
        // 2049 - 1900 gives year index 149, and March is month index 2. Nobody in the tables was
        // born after 1981, so a preset that filtered would leave the lists empty instead of at
        // 186.
        currentPersonBorn(QDate(2049, 3, 2));
        QvFame w;
        QCOMPARE(qvControl<QvComboBox>(&w, "Combo2")->listIndex(), 149);
        QCOMPARE(qvControl<QvComboBox>(&w, "Combo1")->listIndex(), 2);
        QCOMPARE(list(&w, "List1")->count(), 186); // the presets list nothing by themselves
    }

    void filters()
    {
        QvWindowTestEnv env;
        // June and 1981 become the presets that the two filter options use below without a combo
        // box being touched.
        currentPersonBorn(QDate(1981, 6, 15));
        QvFame w;
        w.show();
        // "Pick Year": 1981.
        qvControl<QRadioButton>(&w, "SSOption1(2)")->click();
        QCOMPARE(items(list(&w, "List1")),
            (QStringList { "Alicia Keys : 25 Jan 1981", "Beyoncé : 04 Sep 1981", "Britney Spears : 02 Dec 1981",
                "Natalie Portman : 09 Jun 1981", "Serena Williams : 26 Sep 1981" }));
        QCOMPARE(items(list(&w, "List2")),
            (QStringList { "Justin Timberlake : 31 Jan 1981", "Roger Federer : 08 Aug 1981" }));
        // "Pick Month": June, 18 ladies and 14 gentlemen.
        qvControl<QRadioButton>(&w, "SSOption1(1)")->click();
        // The month filter ignores the year: these are the June births of all years, not just
        // 1981.
        QCOMPARE(list(&w, "List1")->count(), 18);
        QCOMPARE(list(&w, "List2")->count(), 14);
        for (const QString &t : items(list(&w, "List1")) + items(list(&w, "List2")))
            QVERIFY2(t.contains(QStringLiteral(" Jun ")), qPrintable(t));
        // Choosing a year lists that year, leaving the option marks alone.
        auto *years = qvControl<QvComboBox>(&w, "Combo2");
        // Setting the index from code refreshes the lists just as a user's choice does.
        years->setListIndex(2); // 1902: nobody listed
        QVERIFY(qvControl<QRadioButton>(&w, "SSOption1(1)")->isChecked());
        QCOMPARE(list(&w, "List1")->count(), 0);
        QCOMPARE(list(&w, "List2")->count(), 0);
        // With both lists empty there is nothing to pick: one beep, and the dialog stays open and
        // still counts as cancelled.
        qvControl<QPushButton>(&w, "Command1")->click();
        QCOMPARE(QvMessage::beepCount(), 1);
        QCOMPARE(DialogCancelled, QvRuntime::True);
        QVERIFY(w.isVisible());
        // Choosing a month lists that month: September 1981 people among them.
        qvControl<QvComboBox>(&w, "Combo1")->setListIndex(8);
        // The year box still stands on 1902, so finding someone born in 1981 shows that only the
        // month last chosen counts.
        QVERIFY(items(list(&w, "List1")).contains(QStringLiteral("Beyoncé : 04 Sep 1981")));
        QCOMPARE(rowOf(list(&w, "List1"), QStringLiteral("Natalie Portman : 09 Jun 1981")), -1);
        qvControl<QRadioButton>(&w, "SSOption1(0)")->click();
        QCOMPARE(list(&w, "List1")->count(), 186);
        QCOMPARE(list(&w, "List2")->count(), 187);
    }

    // Accented names sort with their base letters, as the classic list box sorts
    // them, not after Z.
    void accentedNamesSort_data()
    {
        // "before" and "after" are the rows directly next to the item in the full list, so a new
        // entry that sorts between them means changing these rows.
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("after");
        QTest::newRow("É among the E") << "List1"
                                       << "Dusty Springfield : 16 Apr 1939"
                                       << "Édith Piaf : 19 Dec 1915"
                                       << "Elizabeth Taylor : 27 Feb 1932";
        // By character code é comes after h, which would put Céline behind Charlize.
        QTest::newRow("é inside a name") << "List1"
                                         << "Cathy Freeman : 16 Feb 1973"
                                         << "Céline Dion : 30 Mar 1968"
                                         << "Charlize Theron : 07 Aug 1975";
        QTest::newRow("ö, lady") << "List1"
                                 << "Billie Jean King : 22 Nov 1943"
                                 << "Björk : 21 Nov 1965"
                                 << "Brigitte Bardot : 28 Sep 1934";
        QTest::newRow("ö, gentleman") << "List2"
                                      << "Bing Crosby : 03 May 1903"
                                      << "Björn Borg : 06 Jun 1956"
                                      << "Bob Dylan : 24 May 1941";
        QTest::newRow("ł and ę") << "List2"
                                 << "Laurence Olivier : 22 May 1907"
                                 << "Lech Wałęsa : 29 Sep 1943"
                                 << "Leonard Bernstein : 25 Aug 1918";
        QTest::newRow("í") << "List2"
                           << "Sachin Tendulkar : 24 Apr 1973"
                           << "Salvador Dalí : 11 May 1904"
                           << "Sammy Davis Jr. : 08 Dec 1925";
    }
    void accentedNamesSort()
    {
        QFETCH(QString, list);
        QFETCH(QString, item);
        QvWindowTestEnv env;
        currentPersonBorn(QDate(1984, 6, 15));
        QvFame w;
        // The fetched variable named list hides the helper function of that name here, so the
        // control is looked up directly.
        QvListBox *l = qvControl<QvListBox>(&w, list);
        const int r = rowOf(l, item);
        // Rejects a missing item (-1) and also the first and last rows, which lack one of the
        // neighbours read below.
        QVERIFY2(r > 0 && r + 1 < l->count(), qPrintable(item));
        QTEST(l->item(r - 1)->text(), "before");
        QTEST(l->item(r + 1)->text(), "after");
    }

    // The filters list accented names in their year and month, and a pick
    // returns the name with its accents.
    void accentedNamesFilterAndPick()
    {
        QvWindowTestEnv env;
        currentPersonBorn(QDate(1915, 12, 1));
        QvFame w;
        w.show();
        qvControl<QRadioButton>(&w, "SSOption1(2)")->click();
        QCOMPARE(items(list(&w, "List1")),
            (QStringList {
                "Billie Holiday : 07 Apr 1915", "Édith Piaf : 19 Dec 1915", "Ingrid Bergman : 29 Aug 1915" }));
        qvControl<QRadioButton>(&w, "SSOption1(1)")->click();
        QVERIFY(items(list(&w, "List1")).contains(QStringLiteral("Édith Piaf : 19 Dec 1915")));
        // Born in 1948, he is listed because the option now filters on December alone and no
        // longer on 1915.
        QVERIFY(items(list(&w, "List2")).contains(QStringLiteral("Gérard Depardieu : 27 Dec 1948")));
        clickItem(list(&w, "List1"), QStringLiteral("Édith Piaf : 19 Dec 1915"));
        qvControl<QPushButton>(&w, "Command1")->click();
        QCOMPARE(FamousName, QStringLiteral("Édith Piaf"));
        QCOMPARE(FamousBirthDate, QDate(1915, 12, 19));
        QCOMPARE(FamousSex, QStringLiteral("F"));
    }

    // Numerology reads a famous name's accented letters as their base letters.
    void accentedNamesNumerology_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("plain");
        QTest::newRow("Édith Piaf") << "Édith Piaf"
                                    << "Edith Piaf";
        QTest::newRow("Björk") << "Björk"
                               << "Bjork";
        QTest::newRow("Sinéad O'Connor") << "Sinéad O'Connor"
                                         << "Sinead O'Connor";
        QTest::newRow("Nadia Comăneci") << "Nadia Comăneci"
                                        << "Nadia Comaneci";
        QTest::newRow("Eva Perón") << "Eva Perón"
                                   << "Eva Peron";
        QTest::newRow("Lech Wałęsa") << "Lech Wałęsa"
                                     << "Lech Walesa";
        QTest::newRow("Salvador Dalí") << "Salvador Dalí"
                                       << "Salvador Dali";
    }
    void accentedNamesNumerology()
    {
        QFETCH(QString, name);
        QFETCH(QString, plain);
        // No dialog is needed here, so the test fills the tables itself.
        FamousLadiesLast = 0;
        FamousGentlemenLast = 0;
        FillFamousNames();
        bool listed = false;
        // Makes sure the spelling under test is one the tables really hold; a mistyped accent in
        // the test data would otherwise go unnoticed.
        for (int r = 0; r <= 200; ++r)
            listed = listed || TextBeforeColon(FamousLadies(r)) == name || TextBeforeColon(FamousGentlemen(r)) == name;
        QVERIFY2(listed, qPrintable(name));
        // Code points are compared one by one, so each accented letter must be a single code
        // point. An e followed by a combining accent would make the sizes differ and shift the
        // pairs.
        const QList<uint> letters = name.toUcs4();
        const QList<uint> plainLetters = plain.toUcs4();
        QCOMPARE(letters.size(), plainLetters.size());
        for (int k = 0; k < letters.size(); ++k) {
            QCOMPARE(QvNumerology::letterValue(letters[k]), QvNumerology::letterValue(plainLetters[k]));
            QCOMPARE(QvNumerology::isVowel(letters[k]), QvNumerology::isVowel(plainLetters[k]));
        }
    }

    void pickLady()
    {
        QvWindowTestEnv env;
        currentPersonBorn(QDate(1984, 6, 15));
        QvFame w;
        w.show();
        // A leap-day birth, to show that 29 February comes through listing and picking unchanged.
        clickItem(list(&w, "List1"), QStringLiteral("Dinah Shore : 29 Feb 1916"));
        qvControl<QPushButton>(&w, "Command1")->click();
        QCOMPARE(w.result(), int(QDialog::Accepted));
        QCOMPARE(FamousName, QStringLiteral("Dinah Shore"));
        QCOMPARE(FamousBirthDate, QDate(1916, 2, 29));
        QCOMPARE(FamousSex, QStringLiteral("F"));
        // The constructor had set this to True, so the successful pick must have cleared it.
        QCOMPARE(DialogCancelled, QvRuntime::False);
    }

    // A double-click on a gentleman after a lady was chosen picks the gentleman.
    void doubleClickGentleman()
    {
        QvWindowTestEnv env;
        currentPersonBorn(QDate(1984, 6, 15));
        QvFame w;
        w.show();
        clickItem(list(&w, "List1"), QStringLiteral("Grace Kelly : 12 Nov 1929"));
        // Confirms that the lady was really chosen, so that the -1 below means her selection was
        // cleared and not that it never existed.
        QVERIFY(list(&w, "List1")->listIndex() >= 0);
        QvListBox *gentlemen = list(&w, "List2");
        clickItem(gentlemen, QStringLiteral("Leonard Bernstein : 25 Aug 1918"));
        // Choosing in one list clears the other, which leaves Pick and double-click a single
        // candidate.
        QCOMPARE(list(&w, "List1")->listIndex(), -1);
        const QRect rect = gentlemen->visualItemRect(gentlemen->item(gentlemen->listIndex()));
        QTest::mouseDClick(gentlemen->viewport(), Qt::LeftButton, {}, rect.center());
        QCOMPARE(FamousName, QStringLiteral("Leonard Bernstein"));
        QCOMPARE(FamousBirthDate, QDate(1918, 8, 25));
        QCOMPARE(FamousSex, QStringLiteral("M"));
        QCOMPARE(DialogCancelled, QvRuntime::False);
    }

    // Opened, the picker has nobody chosen, also in the list that takes the
    // focus: Pick at once, or Enter, beeps and the picker stays open.
    void pickAtOnce_data()
    {
        QTest::addColumn<bool>("enter");
        QTest::newRow("Pick pressed") << false;
        QTest::newRow("Enter") << true;
    }
    void pickAtOnce()
    {
        QFETCH(bool, enter);
        QvWindowTestEnv env;
        currentPersonBorn(QDate(1984, 6, 15));
        // A marker that a pick would overwrite; finding it unchanged at the end shows that nothing
        // was picked.
        FamousName = QStringLiteral("nobody");
        QvFame w;
        w.show();
        // The Enter case sends its key to the focus widget, and there is none until the window is
        // active.
        QVERIFY(QTest::qWaitForWindowActive(&w));
        for (const char *name : { "List1", "List2" }) {
            // The current row and the selection are separate states in a list widget, so both are
            // checked for each list.
            QCOMPARE(list(&w, name)->listIndex(), -1);
            QVERIFY(list(&w, name)->selectedItems().isEmpty());
        }
        if (enter)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        else
            qvControl<QPushButton>(&w, "Command1")->click();
        QCOMPARE(QvMessage::beepCount(), 1);
        QCOMPARE(DialogCancelled, QvRuntime::True);
        QCOMPARE(FamousName, QStringLiteral("nobody"));
        QVERIFY(w.isVisible());
    }

    void cancel()
    {
        QvWindowTestEnv env;
        currentPersonBorn(QDate(1984, 6, 15));
        QvFame w;
        w.show();
        clickItem(list(&w, "List2"), QStringLiteral("Bono : 10 May 1960"));
        // Set by hand because the constructor has already made it True; only the Cancel button can
        // bring it back to True here. The item chosen above must not turn the cancel into a pick.
        DialogCancelled = QvRuntime::False;
        qvControl<QPushButton>(&w, "Command3")->click();
        QCOMPARE(DialogCancelled, QvRuntime::True);
        QCOMPARE(w.result(), int(QDialog::Rejected));
    }

    // An entry without the blank after its colon is listed and picked like the others.
    void entryWithoutBlank()
    {
        QvWindowTestEnv env;
        currentPersonBorn(QDate(1984, 6, 15));
        QvFame w;
        w.show();
        // The dialog has already filled its lists, so they are rebuilt after the table row is
        // changed.
        FamousGentlemen(0) = QStringLiteral("Zygmunt Test :3 Mar 1950");
        w.listFamousNames(0);
        QvListBox *gentlemen = list(&w, "List2");
        // "Zy" sorts after "Zinedine Zidane", which makes this the last row. The listing also
        // brings ":3 Mar" to the usual form " : 03 Mar".
        QCOMPARE(gentlemen->item(gentlemen->count() - 1)->text(), QStringLiteral("Zygmunt Test : 03 Mar 1950"));
        clickItem(gentlemen, QStringLiteral("Zygmunt Test : 03 Mar 1950"));
        qvControl<QPushButton>(&w, "Command1")->click();
        QCOMPARE(FamousName, QStringLiteral("Zygmunt Test"));
        QCOMPARE(FamousBirthDate, QDate(1950, 3, 3));
    }

    // QV_SCREENSHOT_DIR=/some/dir saves a picture of the dialog for a look by eye.
    void screenshot()
    {
        const QString dir = qEnvironmentVariable("QV_SCREENSHOT_DIR");
        // Without the variable the test is reported as skipped rather than passed.
        if (dir.isEmpty())
            QSKIP("QV_SCREENSHOT_DIR not set");
        QvWindowTestEnv env;
        currentPersonBorn(QDate(1984, 9, 15));
        QvFame w;
        w.show();
        // save returns false when the directory does not exist, and the test then fails.
        QVERIFY(w.grab().save(dir + "/qvfame.png"));
    }
};

// The moc include that follows is required because the Q_OBJECT class is defined in a .cpp file.
QV_TEST_MAIN(TestQvFame)
#include "tst_qvfame.moc"
