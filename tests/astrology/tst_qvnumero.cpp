// Numerology: the numbers of names (letters, blanks, hyphens, accents, no
// vowels, one letter, very long), another name typed in, the birth-date
// page, the reduction of sums and the letter table.
#include <QtTest>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include "QvAstrologyWindows.h"
#include "QvControls.h"
#include "QvGlobal.h"
#include "QvNumero.h"
#include "QvPeople.h"
#include "QvPlatform.h"
#include "QvTables.h"
#include "QvTestSupport.h"
#include "QvWindowTest.h"

using namespace QvGlobal;

namespace {
// Looks the label up by object name and returns what it shows. The tests read results through this
// helper, so renaming a label in the window breaks them even when the numbers stay right.
QString text(QWidget *w, const char *name)
{
    return qvControl<QLabel>(w, QString::fromLatin1(name))->text();
}
// Overwrites slot 0 and sets the count to 1, so anything left in higher slots falls outside the
// directory. Call it before constructing QvNumero: the window fills its labels from the current
// person while it opens.
void onlyPerson(const QString &first, const QString &surname, const QDate &birth)
{
    FirstName(0) = first;
    Surname(0) = surname;
    BirthDate(0) = birth;
    Sex(0) = QStringLiteral("F");
    PersonCount = 1;
    CurrentPerson = 0;
}
// Types the name and presses the button, as a user would. The results are read from the labels
// afterwards, so both the text box and the click handler are covered.
void check(QWidget *w, const QString &name)
{
    qvControl<QLineEdit>(w, QStringLiteral("Text1"))->setText(name);
    qvControl<QPushButton>(w, QStringLiteral("Command2"))->click();
}
// The name page shows title and keywords in one label, joined by " : ", and these strings are
// compared whole. The birth-date page splits the same text over two labels, so openingWithPerson
// spells the halves out.
const QString Pioneer = QStringLiteral("The Pioneer : Leader, Initiator, Confident, Achiever");
const QString Partner = QStringLiteral("The Partner : Diplomat, Inspired, Friend, Supporter");
const QString Communicator = QStringLiteral("The Communicator : Flexible, Analytic, Adaptable");
const QString Teacher = QStringLiteral("The Teacher : Creative, Responsible, Fair, Anxious");
const QString Individual = QStringLiteral("The Individual : Mysterious, Thoughtful, Perfectionist");
const QString Organiser = QStringLiteral("The Organiser : Ambitious, Confident, Ruthless");
const QString Humanist = QStringLiteral("The Humanist : Romantic, Selfless, Creative, Idealistic");
} // namespace

// Qt Test runs the private slots in order and calls names() and reduce() once for each row of the
// matching _data slot. The slots that need a window build their own QvWindowTestEnv and QvNumero,
// so no window is shared between them.
class TestQvNumero : public QObject {
    Q_OBJECT
private slots:

    // Digits are summed again and again until one digit is left. The rows cover zero, a digit that
    // needs no step, one step (2014: 2 + 0 + 1 + 4 = 7) and two steps.
    void reduce_data()
    {
        QTest::addColumn<qint64>("n");
        QTest::addColumn<int>("reduced");
        // Zero stays 0 and is no error. A name without vowels or without consonants depends on
        // this, because its partial sum is 0.
        QTest::newRow("0") << qint64(0) << 0;
        QTest::newRow("9") << qint64(9) << 9;
        QTest::newRow("10") << qint64(10) << 1;
        // 11 becomes 1 + 1 = 2, and 22 below becomes 4. Some numerology systems keep these two
        // unreduced; the expected values here rule that out.
        QTest::newRow("11 no master number") << qint64(11) << 2;
        QTest::newRow("22 no master number") << qint64(22) << 4;
        // 2 + 9 = 11 still has two digits, so a second pass gives 2. A single digit sum would stop
        // at 11.
        QTest::newRow("29 twice") << qint64(29) << 2;
        QTest::newRow("2014") << qint64(2014) << 7;
        // 5 x 9 = 45, then 4 + 5 = 9.
        QTest::newRow("99999 twice") << qint64(99999) << 9;
    }
    // reduceNumber is called on the class itself, so this test needs neither a person nor a
    // window.
    void reduce()
    {
        QFETCH(qint64, n);
        QFETCH(int, reduced);
        QCOMPARE(QvNumerology::reduceNumber(n), reduced);
    }

    // Each name worked out by hand from A J S = 1 .. I R = 9.
    void names_data()
    {
        // The values streamed into a row are matched to these columns by position. Nearly every
        // value is a QString, so two swapped entries raise no type error and only show up as a
        // wrong comparison in names().
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        // One character for each character of the shown name: the digit of a letter, or a blank
        // for anything else. "Mary-Jo" gives "4197 16", where the hyphen becomes a blank.
        QTest::addColumn<QString>("numbers");
        // The total is the plain sum of the letters; the three columns after it are reduced. For
        // Mary-Jo Smith 52 gives 7, the vowels 16 give 7 and the consonants 36 give 9.
        QTest::addColumn<QString>("total");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("vowel");
        QTest::addColumn<QString>("consonant");
        QTest::addColumn<QString>("nameText");
        QTest::addColumn<QString>("vowelText");
        QTest::addColumn<QString>("consonantText");
        // M4 A1 R9 Y7 - J1 O6 _ S1 M4 I9 T2 H8: vowels 16, consonants 36, total 52.
        QTest::newRow("letters, blank, hyphen, lower case") << "Mary-Jo Smith"
                                                            << "Mary-Jo Smith"
                                                            << "4197 16 14928"
                                                            << "52"
                                                            << "7"
                                                            << "7"
                                                            << "9" << Individual << Individual << Humanist;
        // A1 N5 N5: the blanks around the name are not read.
        QTest::newRow("blanks around") << "   Ann  "
                                       << "Ann"
                                       << "155"
                                       << "11"
                                       << "2"
                                       << "1"
                                       << "1" << Partner << Pioneer << Pioneer;
        // L3 Y7 N5 N5: Y is a consonant, no vowel at all.
        QTest::newRow("Lynn") << "Lynn"
                              << "Lynn"
                              << "3755"
                              << "20"
                              << "2"
                              << "0"
                              << "2" << Partner << QString() << Partner;
        // The only letter is a vowel, so the consonant sum is 0 and its text stays empty: there is
        // no reading for 0. Lynn above is the opposite case, with no vowel text.
        QTest::newRow("one letter") << "A"
                                    << "A"
                                    << "1"
                                    << "1"
                                    << "1"
                                    << "1"
                                    << "0" << Pioneer << Pioneer << QString();
        // Z8 O6 E5 _ C3 E5 L3 I9 K2: accented letters as their base letters.
        QTest::newRow("accents") << QString::fromUtf8("Zoë Çelik") << QString::fromUtf8("Zoë Çelik") << "865 35392"
                                 << "41"
                                 << "5"
                                 << "7"
                                 << "7" << Communicator << Individual << Individual;
        // O6 ' N5 E5 I9 L3 _ 2 [ ~: nothing but letters counts.
        QTest::newRow("apostrophe, digit, signs") << "O'Neil_2[~"
                                                  << "O'Neil_2[~"
                                                  << "6 5593    "
                                                  << "28"
                                                  << "1"
                                                  << "2"
                                                  << "8" << Pioneer << Partner << Organiser;
        // Six characters give six blanks, zero sums and three empty texts. Such a name is still
        // accepted without a beep, unlike the blank entry in emptyAlternativeName.
        QTest::newRow("no letters") << "42 - 7"
                                    << "42 - 7"
                                    << "      "
                                    << "0"
                                    << "0"
                                    << "0"
                                    << "0" << QString() << QString() << QString();
        // 5000 letters I: 45000, beyond a 16-bit sum.
        QTest::newRow("long name") << QString(5000, 'I') << QString(5000, 'I') << QString(5000, '9') << "45000"
                                   << "9"
                                   << "9"
                                   << "0" << Humanist << Humanist << QString();
    }
    // Opens the window for Bo Li, replaces the name by the typed one and compares each result
    // label. It runs once per row, each time with a new environment, so the beep count at the end
    // belongs to that row alone.
    void names()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(QString, numbers);
        QFETCH(QString, total);
        QFETCH(QString, name);
        QFETCH(QString, vowel);
        QFETCH(QString, consonant);
        QFETCH(QString, nameText);
        QFETCH(QString, vowelText);
        QFETCH(QString, consonantText);
        QvWindowTestEnv env;
        // Bo Li's own results (20, reduced to 2, with 6 for the vowels and 5 for the consonants)
        // stand in the labels before the click. If the click changed nothing, the comparisons
        // below would meet these old values.
        onlyPerson(QStringLiteral("Bo"), QStringLiteral("Li"), QDate(1984, 6, 15));
        QvNumero w;
        check(&w, typed);
        QCOMPARE(text(&w, "Label18"), shown);
        QCOMPARE(text(&w, "Label5"), numbers);
        QCOMPARE(text(&w, "Label14"), total);
        QCOMPARE(text(&w, "Label2"), name);
        // The reduced name number is shown in two places, and both have to follow the typed name.
        QCOMPARE(text(&w, "Label7"), name);
        QCOMPARE(text(&w, "Label10"), vowel);
        QCOMPARE(text(&w, "Label12"), consonant);
        QCOMPARE(text(&w, "Label15"), nameText);
        QCOMPARE(text(&w, "Label16"), vowelText);
        QCOMPARE(text(&w, "Label17"), consonantText);
        // Another name leaves the caption and the birth date of the person.
        QCOMPARE(w.windowTitle(), QStringLiteral("Numerology for Bo Li"));
        // The birth-date page belongs to the person and not to the typed name, so it still shows
        // the date given to onlyPerson.
        QCOMPARE(text(&w, "Label24"), QStringLiteral("15 Jun 1984"));
        QCOMPARE(QvMessage::beepCount(), 0);
    }

    // The person's own name at opening; B2 O6 _ L3 I9: vowels 15, consonants 5.
    void openingWithPerson()
    {
        // Nothing is clicked here: the constructor alone must fill the text box, the name results
        // and the birth-date page.
        QvWindowTestEnv env;
        onlyPerson(QStringLiteral("Bo"), QStringLiteral("Li"), QDate(2002, 11, 1));
        QvNumero w;
        QCOMPARE(w.windowTitle(), QStringLiteral("Numerology for Bo Li"));
        QCOMPARE(qvControl<QLineEdit>(&w, "Text1")->text(), QStringLiteral("Bo Li"));
        QCOMPARE(text(&w, "Label18"), QStringLiteral("Bo Li"));
        // One blank stands between the two groups, so the digits keep the positions of the letters
        // in "Bo Li". The sum 2 + 6 + 3 + 9 = 20 is reduced to 2.
        QCOMPARE(text(&w, "Label5"), QStringLiteral("26 39"));
        QCOMPARE(text(&w, "Label14"), QStringLiteral("20"));
        QCOMPARE(text(&w, "Label2"), QStringLiteral("2"));
        QCOMPARE(text(&w, "Label10"), QStringLiteral("6"));
        QCOMPARE(text(&w, "Label12"), QStringLiteral("5"));
        QCOMPARE(text(&w, "Label16"), Teacher);

        // 1 November 2002: 1 + 11 + 2002 = 2014 gives 7; 11 gives 2, 2002 gives 4.
        QCOMPARE(text(&w, "Label24"), QStringLiteral("01 Nov 2002"));
        // The parts appear as plain numbers, day first and without the leading zero that the full
        // date in Label24 carries.
        QCOMPARE(text(&w, "Label23"), QStringLiteral("1 : 11 : 2002"));
        QCOMPARE(text(&w, "Label26"), QStringLiteral("7"));
        QCOMPARE(text(&w, "Label27"), QStringLiteral("The Individual"));
        QCOMPARE(text(&w, "Label28"), QStringLiteral("Mysterious, Thoughtful, Perfectionist"));
        // From here each part of the date has four labels: the number as it stands, its reduction,
        // the title and the keywords. The day comes first, then the month, then the year.
        QCOMPARE(text(&w, "Label21"), QStringLiteral("1"));
        QCOMPARE(text(&w, "Label31"), QStringLiteral("1"));
        QCOMPARE(text(&w, "Label30"), QStringLiteral("The Pioneer"));
        QCOMPARE(text(&w, "Label29"), QStringLiteral("Leader, Initiator, Confident, Achiever"));
        QCOMPARE(text(&w, "Label41"), QStringLiteral("11"));
        // The month keeps its 11 in Label41 while the reduction goes on to 2, the same rule as in
        // reduce_data.
        QCOMPARE(text(&w, "Label35"), QStringLiteral("2"));
        QCOMPARE(text(&w, "Label34"), QStringLiteral("The Partner"));
        QCOMPARE(text(&w, "Label33"), QStringLiteral("Diplomat, Inspired, Friend, Supporter"));
        QCOMPARE(text(&w, "Label42"), QStringLiteral("2002"));
        QCOMPARE(text(&w, "Label39"), QStringLiteral("4"));
        QCOMPARE(text(&w, "Label38"), QStringLiteral("The Builder"));
        QCOMPARE(text(&w, "Label37"), QStringLiteral("Practical, Reliable, Honest, Realistic"));
    }

    // A name made of blanks is refused: the window beeps, moves the focus back to the text box and
    // leaves the earlier results standing.
    void emptyAlternativeName()
    {
        QvWindowTestEnv env;
        onlyPerson(QStringLiteral("Bo"), QStringLiteral("Li"), QDate(2002, 11, 1));
        QvNumero w;
        w.show();
        // The focus is put on another control first. Otherwise finding it in Text1 afterwards
        // would not prove that the refusal moved it there.
        qvControl(&w, "Command1")->setFocus();
        check(&w, QStringLiteral("   "));
        QCOMPARE(QvMessage::beepCount(), 1);
        QCOMPARE(w.focusWidget(), qvControl(&w, "Text1"));
        // The old name and its total of 20 must survive together, so the page never pairs a
        // refused name with someone else's numbers.
        QCOMPARE(text(&w, "Label18"), QStringLiteral("Bo Li"));
        QCOMPARE(text(&w, "Label14"), QStringLiteral("20"));
    }

    void fixedTexts()
    {
        QvWindowTestEnv env;
        onlyPerson(QStringLiteral("Bo"), QStringLiteral("Li"), QDate(2002, 11, 1));
        QvNumero w;
        auto *tabs = qvControl<QTabWidget>(&w, "SSTab1");
        QCOMPARE(tabs->count(), 2);
        QCOMPARE(tabs->tabText(0), QStringLiteral("Numerology for Name"));
        QCOMPARE(tabs->tabText(1), QStringLiteral("Numerology for Birth Date"));
        QCOMPARE(text(&w, "Label3"), QStringLiteral("Numerology Table"));
        QCOMPARE(text(&w, "Label1"), QStringLiteral("Enter Alternative Name here:"));
        QCOMPARE(qvControl<QPushButton>(&w, "Command2")->text(), QStringLiteral("Check Numbers for This Name"));
        QCOMPARE(qvControl<QPushButton>(&w, "Command1")->text(), QStringLiteral("&Close"));
        // Pairs of label name and caption. "Name" occurs twice, for Label19 and for Label9, so the
        // pairs cannot be keyed by caption.
        const QStringList headings[] = { { "Label19", "Name" }, { "Label6", "Numbers" }, { "Label8", "Total" },
            { "Label20", "Fadic Total" }, { "Label9", "Name" }, { "Label11", "Vowel" }, { "Label13", "Consonant" },
            { "Label22", "Date of Birth" }, { "Label25", "Date Total" }, { "Label32", "Day Total" },
            { "Label36", "Month Total" }, { "Label40", "Year Total" } };
        // QCOMPARE leaves the test at the first mismatch, so one wrong caption hides the state of
        // the later ones.
        for (const QStringList &h : headings)
            QCOMPARE(text(&w, qPrintable(h[0])), h[1]);
        // QFontInfo describes the font really in use, not the one asked for. Both labels need a
        // fixed pitch, because each digit in Label5 has to stand under its letter in Label18.
        QVERIFY(QFontInfo(qvControl(&w, "Label18")->font()).fixedPitch());
        QVERIFY(QFontInfo(qvControl(&w, "Label5")->font()).fixedPitch());
        // The table: 1 to 9, then A to Z in rows of nine under them.
        const auto cell = [&](int k) { return qvControl(&w, qvArrayName("Label4", k)); };
        // Cells 0 to 8 hold the digits and 9 to 34 the letters, so the column of cell k is k % 9
        // and its value is one more. Z is cell 34: 34 % 9 = 7, hence the value 8.
        QCOMPARE(qobject_cast<QLabel *>(cell(0))->text(), QStringLiteral("1"));
        QCOMPARE(qobject_cast<QLabel *>(cell(8))->text(), QStringLiteral("9"));
        QCOMPARE(qobject_cast<QLabel *>(cell(9))->text(), QStringLiteral("A"));
        QCOMPARE(qobject_cast<QLabel *>(cell(34))->text(), QStringLiteral("Z"));
        QCOMPARE(cell(9)->x(), cell(0)->x()); // A under 1
        QCOMPARE(cell(18)->x(), cell(0)->x()); // J under 1
        QCOMPARE(cell(27)->x(), cell(0)->x()); // S under 1
        QCOMPARE(cell(17)->x(), cell(8)->x()); // I under 9
        QCOMPARE(cell(26)->x(), cell(8)->x()); // R under 9
        // The last row holds only the eight letters S to Z, so it ends one column before the 9.
        QCOMPARE(cell(34)->x(), cell(7)->x()); // Z under 8
        // Equal x positions alone would also hold if the rows lay on top of each other, so the
        // first cells of the four rows must run downwards as well.
        QVERIFY(cell(27)->y() > cell(18)->y() && cell(18)->y() > cell(9)->y() && cell(9)->y() > cell(0)->y());
    }

    // The main window's numerology command opens the window for the current person.
    void openedForCurrentPerson()
    {
        QvWindowTestEnv env;
        RegisterAstrologyWindows();
        onlyPerson(QStringLiteral("Bo"), QStringLiteral("Li"), QDate(2002, 11, 1));
        // The second person goes in after onlyPerson, which resets count and current person. With
        // slot 1 current, a window that just took slot 0 would show Bo Li and fail.
        FirstName(1) = QStringLiteral("Ann");
        Surname(1) = QStringLiteral("Lee");
        BirthDate(1) = QDate(1990, 3, 3);
        PersonCount = 2;
        CurrentPerson = 1;
        // With record-only switched off, showModal opens a real window, which the timer below then
        // finds as the active modal widget.
        QvWindows::setRecordOnly(false);
        QString title, date;
        // The timer has to be set before showModal, which does not return until the window closes.
        // It fires inside the modal event loop, copies title and date out, and closes the window
        // so that the test can go on.
        QTimer::singleShot(0, [&] {
            QWidget *w = QApplication::activeModalWidget();
            QVERIFY(w);
            title = w->windowTitle();
            date = text(w, "Label24");
            w->close();
        });
        QvWindows::showModal(QStringLiteral("QvNumero"));
        QCOMPARE(title, QStringLiteral("Numerology for Ann Lee"));
        QCOMPARE(date, QStringLiteral("03 Mar 1990"));
    }

    // QV_SCREENSHOT_DIR=/some/dir saves pictures of both pages for a look by eye.
    void screenshots()
    {
        // The pictures are not compared with anything; without the variable the test is skipped
        // and does not fail.
        const QString dir = qEnvironmentVariable("QV_SCREENSHOT_DIR");
        if (dir.isEmpty())
            QSKIP("QV_SCREENSHOT_DIR not set");
        QvWindowTestEnv env;
        // Two long hyphenated parts make a wide name, which shows how the letter and digit lines
        // fit the page.
        onlyPerson(QStringLiteral("Mary-Jo"), QStringLiteral("Smith-Watson"), QDate(2002, 11, 1));
        QvNumero w;
        w.show();
        auto *tabs = qvControl<QTabWidget>(&w, "SSTab1");
        for (int t = 0; t < 2; ++t) {
            tabs->setCurrentIndex(t);
            // save() does not create the directory and returns false when it cannot write, so a
            // wrong path fails the test here.
            QVERIFY(w.grab().save(QStringLiteral("%1/qvnumero-tab%2.png").arg(dir).arg(t)));
        }
    }
};

// The class with Q_OBJECT is defined in this source file and not in a header, so the moc output
// has to be included below, after the class is complete.
QV_TEST_MAIN(TestQvNumero)
#include "tst_qvnumero.moc"
