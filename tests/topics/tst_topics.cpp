// The topic browser and the ten reference pages with fixed readings: the 26
// titles in their lists, the exclusive selection, reading a topic with the
// lists hidden meanwhile, the titles whose page is not part of the program
// yet, and each page's heading, caption, colours and fixed tables.
#include <QtTest>

#include <QLabel>
#include <QPushButton>

#include "QvControls.h"
#include "QvGlobal.h"
#include "QvPlatform.h"
#include "QvRegisterWindows.h"
#include "QvTables.h"
#include "QvTestSupport.h"
#include "QvTutor.h"
#include "QvWindowTest.h"

using namespace QvGlobal;

namespace {
// Finds one of the browser's lists by object name; qvArrayName gives the same "List5(k)" form that
// listsShown spells out, so k runs from 0 to 3.
QvListBox *list(const QWidget *w, int k)
{
    return qvControl<QvListBox>(w, qvArrayName(QStringLiteral("List5"), k));
}
// Reads the palette's Window role, so it reports the colour a widget was given or inherits from
// its parent, not the pixels that were painted.
QColor back(const QWidget *w)
{
    return w->palette().color(QPalette::Window);
}
// Reads the WindowText role. A QLabel draws its text in that role, while a Qt item view normally
// draws in Text, so for a list this checks the palette entry and not the drawn colour.
QColor fore(const QWidget *w)
{
    return w->palette().color(QPalette::WindowText);
}
// The lists, their headings and Close as the user sees them.
bool listsShown(const QvTutor &w)
{
    // isHidden() tells whether the widget itself was hidden, whatever its window's state, so the
    // answer also holds before the window is shown. One hidden control is enough for false; a
    // false result therefore does not prove that all nine are hidden.
    for (const char *name :
        { "List5(0)", "List5(1)", "List5(2)", "List5(3)", "Label2", "Label3", "Label4", "Label6", "Command1" })
        if (qvControl<QWidget>(&w, QString::fromLatin1(name))->isHidden())
            return false;
    return true;
}
} // namespace

// QTest runs the private slots as tests, and a slot ending in _data fills the table for the slot
// it is named after. The tests share globals such as TopicTitle and the record behind
// QvWindows::opened(), so each one makes a QvWindowTestEnv before it touches a window.
class TestTopics : public QObject {
    Q_OBJECT
private slots:
    // Runs once, before the first test. The later load() and isRegistered() calls go by window
    // name, so the names must be in the registry by then.
    void initTestCase()
    {
        RegisterAllWindows();
    }
    // Runs before each test and each data row. The hook set in exclusiveSelectionAndRead captures
    // that test's locals by reference, so it must not outlive the test and be called from a later
    // one.
    void init() { QvWindows::setOpenHook({}); }

    void browserLists()
    {
        QvWindowTestEnv env;
        // Both globals get values the browser must not leave in place, so the checks after
        // construction prove that the constructor reset them to -1 and 0 and did not just find
        // them so.
        LocationInauspicious = 7;
        DialogCancelled = -1;
        QvTutor w;
        QCOMPARE(w.windowTitle(), QStringLiteral("Investigate The Vestamor"));
        QCOMPARE(int(LocationInauspicious), -1);
        QCOMPARE(int(DialogCancelled), 0);
        // The topic number behind each row, list by list: 6 + 6 + 8 + 6 = 26 topics. Topics 24 and
        // 25 stand at the end of the third list, so a number cannot be worked out from list and
        // row: row 6 of list 2 is topic 24, while row 0 of list 3 is topic 18.
        const QList<QList<int>> topics = { { 0, 1, 2, 3, 4, 5 }, { 6, 7, 8, 9, 10, 11 },
            { 12, 13, 14, 15, 16, 17, 24, 25 }, { 18, 19, 20, 21, 22, 23 } };
        for (int k = 0; k < 4; ++k) {
            QCOMPARE(list(&w, k)->count(), topics.at(k).size());
            for (int row = 0; row < topics.at(k).size(); ++row)
                QCOMPARE(list(&w, k)->itemDatum(row), topics.at(k).at(row));
        }
        QCOMPARE(list(&w, 0)->item(0)->text(), QStringLiteral("Feng Shui : An Introduction"));
        QCOMPARE(list(&w, 0)->item(3)->text(), QStringLiteral("Confucius : K'ung Fu-tzu"));
        QCOMPARE(
            list(&w, 1)->item(1)->text(), QStringLiteral("Chinese Years : Animals, Elements and the Chinese New Year"));
        QCOMPARE(list(&w, 2)->item(6)->text(), QStringLiteral("Flying Stars : Feng Shui for Houses"));
        QCOMPARE(list(&w, 2)->item(7)->text(), QStringLiteral("Lo Pan : The Original Chinese Compass"));
        QCOMPARE(list(&w, 3)->item(5)->text(), QStringLiteral("Tao Te Ching : The Classic of the Way and Virtue"));
        // topicForm and topicTitle are static and take the topic number, not a row. Topic 19, for
        // example, is row 1 of the last list.
        QCOMPARE(QvTutor::topicForm(19), QStringLiteral("QvHexa"));
        QCOMPARE(QvTutor::topicForm(13), QStringLiteral("QvEnrich"));
        QCOMPARE(QvTutor::topicTitle(21), QStringLiteral("Yearly Gods : The 12 Gods from the Three Lives Horoscope"));
        QCOMPARE(qvControl<QLabel>(&w, QStringLiteral("Label4"))->text(), QStringLiteral("Feng Shui"));
        QCOMPARE(fore(list(&w, 2)), QColor(255, 0, 0));
        QCOMPARE(fore(list(&w, 3)), QColor(255, 0, 255));
    }

    // A title chosen in one list clears the others; Read opens only its page,
    // with the lists, headings and Close hidden until it closes; the title stays selected.
    void exclusiveSelectionAndRead()
    {
        QvWindowTestEnv env;
        QvTutor w;
        w.show();
        // setListIndex raises the list's click as a user's choice would, and that click is what
        // lets the browser clear the other lists. Choosing in list 3 must therefore leave list 1
        // with no selected item.
        list(&w, 1)->setListIndex(2);
        list(&w, 3)->setListIndex(0);
        QCOMPARE(list(&w, 1)->selectedItems().size(), 0);
        QCOMPARE(list(&w, 3)->selectedItems().size(), 1);
        bool hiddenMeanwhile = false;
        QString title;
        // The hook runs inside click(), while the page counts as open. That is the one moment at
        // which the hidden lists can be seen, because they must be back when click() returns. The
        // title is copied here too, which proves that TopicTitle is set before the page opens; the
        // pages take their heading from it.
        QvWindows::setOpenHook([&](const QString &) {
            hiddenMeanwhile = !listsShown(w) && !qvControl<QWidget>(&w, QStringLiteral("SSCommand5"))->isHidden();
            title = TopicTitle;
        });
        qvControl<QAbstractButton>(&w, QStringLiteral("SSCommand5"))->click();
        // Row 0 of list 3 is topic 18, whose window is QvChange. Comparing the whole list also
        // proves that no second window was opened.
        QCOMPARE(QvWindows::opened(), QStringList { QStringLiteral("QvChange") });
        QVERIFY(hiddenMeanwhile);
        QCOMPARE(title, QStringLiteral("I Ching : The Chinese Book of Changes"));
        QVERIFY(listsShown(w));
        QCOMPARE(list(&w, 3)->selectedItems().value(0)->text(), title);
    }

    // Holds whether the button is disabled or its handler finds no choice, since click() does
    // nothing on a disabled QAbstractButton.
    void nothingSelectedReadsNothing()
    {
        QvWindowTestEnv env;
        QvTutor w;
        qvControl<QAbstractButton>(&w, QStringLiteral("SSCommand5"))->click();
        QVERIFY(QvWindows::opened().isEmpty());
    }

    // The seventh Feng Shui title, double-clicked, opens the flying stars page.
    void doubleClickReads()
    {
        QvWindowTestEnv env;
        QvTutor w;
        w.show();
        // The row's rectangle is used as a mouse position below, so the window must be laid out
        // and on screen first.
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QvListBox *fengShui = list(&w, 2);
        const QRect r = fengShui->visualItemRect(fengShui->item(6));
        // A real double-click begins with a single click. Sending that one first has the title
        // selected before the double-click asks to read it. The single entry expected in opened()
        // shows that the first click opens nothing by itself.
        QTest::mouseClick(fengShui->viewport(), Qt::LeftButton, {}, r.center());
        QTest::mouseDClick(fengShui->viewport(), Qt::LeftButton, {}, r.center());
        QCOMPARE(QvWindows::opened(), QStringList { QStringLiteral("QvFlying") });
        QCOMPARE(TopicTitle, QStringLiteral("Flying Stars : Feng Shui for Houses"));
    }

    // The lists hide while a page is open and the focus leaves them: afterwards
    // the title read is still the one chosen, and no other list chose one.
    void titleStaysChosenAfterPage()
    {
        QvWindowTestEnv env;
        QvTutor w;
        w.show();
        // Waits for the active window, not just an exposed one, because keyboard focus is given
        // only in an active window and the test depends on the list having it.
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QvListBox *fengShui = list(&w, 2);
        const QRect r = fengShui->visualItemRect(fengShui->item(6));
        QTest::mouseClick(fengShui->viewport(), Qt::LeftButton, {}, r.center());
        // The starting condition of the test. When a focused widget is hidden, Qt passes the focus
        // along the tab chain, possibly into another list, and a Qt item view with no current row
        // takes one when it gains focus. That must not show up as a choice.
        QVERIFY(fengShui->hasFocus());
        QTest::mouseDClick(fengShui->viewport(), Qt::LeftButton, {}, r.center());
        QCOMPARE(QvWindows::opened(), QStringList { QStringLiteral("QvFlying") });
        QVERIFY(listsShown(w));
        // The size is checked first because value(0) of an empty list is a null pointer, which the
        // next line would dereference; a failed QCOMPARE returns from the test.
        QCOMPARE(fengShui->selectedItems().size(), 1);
        QCOMPARE(fengShui->selectedItems().value(0)->text(), QStringLiteral("Flying Stars : Feng Shui for Houses"));
        for (int k : { 0, 1, 3 })
            QCOMPARE(list(&w, k)->listIndex(), -1);
        // Read again: the same page.
        qvControl<QAbstractButton>(&w, QStringLiteral("SSCommand5"))->click();
        // The record grows with each opening, so the second reading adds a second entry. The extra
        // parentheses keep the comma between the two names from splitting the macro's arguments.
        QCOMPARE(QvWindows::opened(), (QStringList { QStringLiteral("QvFlying"), QStringLiteral("QvFlying") }));
    }

    // "Read Topic" is live only for the titles whose window is part of the program.
    void readOnlyBuiltPages()
    {
        QvWindowTestEnv env;
        QvTutor w;
        auto *read = qvControl<QAbstractButton>(&w, QStringLiteral("SSCommand5"));
        for (int k = 0; k < 4; ++k) {
            for (int row = 0; row < list(&w, k)->count(); ++row) {
                // Selecting through setListIndex raises the click, so the Read button is brought
                // up to date for this row before it is checked.
                list(&w, k)->setListIndex(row);
                const int n = list(&w, k)->itemDatum(row);
                // The expected state comes from the registry and not from a fixed table, so
                // registering another page needs no change in this loop.
                const bool built = QvWindows::isRegistered(QvTutor::topicForm(n));
                QCOMPARE(read->isEnabled(), built);
                // opened() accumulates, so without this the second built page would be compared as
                // 2 against 1.
                QvWindows::clearOpened();
                // Clicked for the titles without a page as well: nothing may open then.
                read->click();
                QCOMPARE(QvWindows::opened().size(), built ? 1 : 0);
            }
        }
        // The ten fixed pages, the enrichments window and the hexagram explorer are built.
        for (const char *name : { "QvIntro", "QvChi", "QvTao", "QvConf", "QvChange", "QvMeasur", "QvColor", "QvQuest",
                 "QvFlying", "QvLoPanT", "QvEnrich", "QvHexa" })
            QVERIFY2(QvWindows::isRegistered(QString::fromLatin1(name)), name);
    }

    void pages_data()
    {
        // The heading column names the label that carries the opener's title, since it is not the
        // same control on each page. Column types must match the QFETCH types in pages() exactly.
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QColor>("backColour");
        QTest::newRow("QvIntro") << "QvIntro"
                                 << "Label1"
                                 << "Feng Shui Topics" << QColor(0xFF, 0xE0, 0xC0);
        QTest::newRow("QvChi") << "QvChi"
                               << "Label1"
                               << "Feng Shui Topics" << QColor(0xFF, 0xE0, 0xC0);
        QTest::newRow("QvTao") << "QvTao"
                               << "Label1"
                               << "Feng Shui Topics" << QColor(0xFF, 0xC0, 0xC0);
        // The one page here whose title goes into Label3 instead of Label1.
        QTest::newRow("QvConf") << "QvConf"
                                << "Label3"
                                << "Confucius" << QColor(0xC0, 0xFF, 0xC0);
        QTest::newRow("QvChange") << "QvChange"
                                  << "Label1"
                                  << "Feng Shui Topics" << QColor(0xFF, 0xE0, 0xC0);
        QTest::newRow("QvMeasur") << "QvMeasur"
                                  << "Label1"
                                  << "Feng Shui Topics" << QColor(0xFF, 0xE0, 0xC0);
        QTest::newRow("QvColor") << "QvColor"
                                 << "Label1"
                                 << "Feng Shui Topics" << QColor(0xFF, 0xFF, 0xC0);
        QTest::newRow("QvQuest") << "QvQuest"
                                 << "Label1"
                                 << "Feng Shui Questions" << QColor(0xFF, 0xFF, 0xC0);
        QTest::newRow("QvFlying") << "QvFlying"
                                  << "Label1"
                                  << "Feng Shui Topics" << QColor(0xFF, 0xE0, 0xC0);
        QTest::newRow("QvLoPanT") << "QvLoPanT"
                                  << "Label1"
                                  << "Feng Shui Topics" << QColor(0xFF, 0xFF, 0xC0);
    }
    // Each page shows the title its opener set, not its designed caption, and closes on Close.
    void pages()
    {
        QFETCH(QString, page);
        QFETCH(QString, heading);
        QFETCH(QString, caption);
        QFETCH(QColor, backColour);
        QvWindowTestEnv env;
        // Set before load(), because the heading is compared right after loading. The same title
        // serves for all rows, so the heading has to follow the global and not the page's own
        // topic.
        TopicTitle = QStringLiteral("Ch'i : The Dragon's Breath");
        QDialog *w = QvWindows::load(page);
        // Stops the row here if the page could not be loaded, before the pointer is used.
        QVERIFY(w);
        QLabel *h = qvControl<QLabel>(w, heading);
        QCOMPARE(h->text(), QStringLiteral("Ch'i : The Dragon's Breath"));
        QCOMPARE(fore(h), QColor(255, 255, 0));
        QCOMPARE(back(h), QColor(255, 0, 0));
        QCOMPARE(w->windowTitle(), caption);
        QCOMPARE(back(w), backColour);
        QCOMPARE(w->size(), QSize(402, 261));
        QCOMPARE(qvControl<QLabel>(w, QStringLiteral("Image9(0)"))->toolTip(), QStringLiteral("Feng - 'Wind'"));
        QCOMPARE(qvControl<QLabel>(w, QStringLiteral("Image9(1)"))->toolTip(), QStringLiteral("Shui - 'Water'"));
        auto *close = qvControl<QPushButton>(w, QStringLiteral("Command3"));
        QCOMPARE(close->text(), QStringLiteral("&Close"));
        // As the dialog's default button, Close also answers the Enter key.
        QVERIFY(close->isDefault());
        w->show();
        // Pictures are saved only when QV_SCREENSHOTS names a folder, one file per page, such as
        // QvChi.png. The folder must already exist, since saving a pixmap does not create it.
        const QString dir = qEnvironmentVariable("QV_SCREENSHOTS");
        if (!dir.isEmpty())
            w->grab().save(dir + QLatin1Char('/') + page + QStringLiteral(".png"));
        close->click();
        // The window is read after Close, so closing must hide it and not delete it on the spot;
        // unload() follows by name.
        QVERIFY(!w->isVisible());
        QvWindows::unload(page);
    }

    void colourSwatches_data()
    {
        // A sample of the swatches, each row named after its control index. Swatches 11 and 14
        // share the colour (128, 128, 0), so only the tooltip tells Fawn from Gold.
        QTest::addColumn<int>("swatch");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<QString>("tooltip");
        QTest::newRow("0") << 0 << QColor(0, 255, 0) << "Bright Green - Yang (East)";
        QTest::newRow("5") << 5 << QColor(255, 128, 0) << "Orange - Yang (South)";
        QTest::newRow("10") << 10 << QColor(128, 64, 0) << "Dark Brown - Yin (South West)";
        QTest::newRow("11") << 11 << QColor(128, 128, 0) << "Fawn - Yang (North East)";
        QTest::newRow("14") << 14 << QColor(128, 128, 0) << "Gold - Yang (North West)";
        QTest::newRow("19") << 19 << QColor(0, 128, 128) << "Dark Blue - Yin (North)";
    }
    void colourSwatches()
    {
        QFETCH(int, swatch);
        QFETCH(QColor, colour);
        QFETCH(QString, tooltip);
        QvWindowTestEnv env;
        QDialog *w = QvWindows::load(QStringLiteral("QvColor"));
        QLabel *s = qvControl<QLabel>(w, qvArrayName(QStringLiteral("Label3"), swatch));
        QCOMPARE(back(s), colour);
        QCOMPARE(s->toolTip(), tooltip);
        QCOMPARE(s->size(), QSize(25, 25));
        QvWindows::unload(QStringLiteral("QvColor"));
    }

    void questions()
    {
        QvWindowTestEnv env;
        QDialog *w = QvWindows::load(QStringLiteral("QvQuest"));
        // The control index is one less than the question's number: Label3(0) holds question 1 and
        // Label3(8) question 9.
        QLabel *first = qvControl<QLabel>(w, QStringLiteral("Label3(0)"));
        QCOMPARE(first->text(), QStringLiteral("1. What does this Location Feel like to you ?"));
        QCOMPARE(fore(first), QColor(255, 0, 255));
        QLabel *second = qvControl<QLabel>(w, QStringLiteral("Label3(1)"));
        QCOMPARE(fore(second), QColor(128, 64, 0));
        QCOMPARE(qvControl<QLabel>(w, QStringLiteral("Label3(8)"))->text(),
            QStringLiteral("9. What would you do to redesign this Area ?"));
        QCOMPARE(fore(qvControl<QLabel>(w, QStringLiteral("Label3(8)"))), QColor(255, 0, 0));
        // pages() does not check where Close sits; on this page its left edge is at 4.
        QCOMPARE(qvControl<QWidget>(w, QStringLiteral("Command3"))->x(), 4);
        QvWindows::unload(QStringLiteral("QvQuest"));
    }

    // Home stars 4 9 2 / 3 5 7 / 8 1 6, South at the top; the two-black panel in white text.
    void loShuPanels()
    {
        QvWindowTestEnv env;
        QDialog *w = QvWindows::load(QStringLiteral("QvFlying"));
        // Listed row by row from the top left, so the index is a place and not a star. Each row,
        // column and diagonal adds up to 15, for example 4 + 9 + 2 and 4 + 5 + 6, which helps to
        // spot a slip in the table.
        const QStringList stars = { "4", "9", "2", "3", "5", "7", "8", "1", "6" };
        for (int k = 0; k < 9; ++k) {
            QLabel *p = qvControl<QLabel>(w, qvArrayName(QStringLiteral("SSPanel1"), k));
            QCOMPARE(p->text(), stars.at(k));
            QCOMPARE(p->toolTip(), QString());
        }
        // Index 2 happens to hold star 2. Elsewhere the two differ: SSPanel1(4) below is star 5,
        // SSPanel1(1) is star 9 and SSPanel1(0) is star 4.
        QLabel *two = qvControl<QLabel>(w, QStringLiteral("SSPanel1(2)"));
        QCOMPARE(back(two), QColor(0, 0, 0));
        QCOMPARE(fore(two), QColor(255, 255, 255));
        QCOMPARE(back(qvControl<QLabel>(w, QStringLiteral("SSPanel1(4)"))), QColor(255, 255, 0));
        QCOMPARE(back(qvControl<QLabel>(w, QStringLiteral("SSPanel1(1)"))), QColor(255, 0, 255));
        QCOMPARE(back(qvControl<QLabel>(w, QStringLiteral("SSPanel1(0)"))), QColor(0, 128, 0));
        QCOMPARE(fore(qvControl<QLabel>(w, QStringLiteral("SSPanel1(0)"))), QColor(0, 0, 0));
        QvWindows::unload(QStringLiteral("QvFlying"));
    }

    void fixedTexts()
    {
        QvWindowTestEnv env;
        // Three pages are loaded in turn, each unloaded before the next. All three have a Label3
        // with a different text, so each lookup must go through its own window's pointer.
        QDialog *m = QvWindows::load(QStringLiteral("QvMeasur"));
        QLabel *indoors = qvControl<QLabel>(m, QStringLiteral("Label3"));
        QCOMPARE(indoors->text(),
            QStringLiteral("Indoors Aspects are : Harm, Prosperity, Distress, Reason, Career, "
                           "Parting, Growth, Separation, Wealth and Children."));
        QCOMPARE(fore(indoors), QColor(0, 0, 255));
        QCOMPARE(fore(qvControl<QLabel>(m, QStringLiteral("Label4"))), QColor(0, 128, 0));
        QCOMPARE(qvControl<QLabel>(m, QStringLiteral("Label5"))->text(),
            QStringLiteral("Note : The system presented here is simplified from the standard Feng Shui Ruler."));
        QvWindows::unload(QStringLiteral("QvMeasur"));

        QDialog *i = QvWindows::load(QStringLiteral("QvIntro"));
        QVERIFY(qvControl<QLabel>(i, QStringLiteral("Label3"))
                    ->text()
                    .contains(QStringLiteral("\"Fung Shway\", not \"Feng Shooey\"")));
        QCOMPARE(qvControl<QLabel>(i, QStringLiteral("Image1"))->toolTip(),
            QStringLiteral("Yin and Yang : the basic principle of Balance in Feng Shui"));
        QvWindows::unload(QStringLiteral("QvIntro"));

        QDialog *c = QvWindows::load(QStringLiteral("QvChange"));
        QCOMPARE(qvControl<QLabel>(c, QStringLiteral("Label3"))->text(),
            QStringLiteral("Trigrams Chen and K'an make a Hexagram"));
        QCOMPARE(fore(qvControl<QLabel>(c, QStringLiteral("Label3"))), QColor(255, 0, 0));
        QvWindows::unload(QStringLiteral("QvChange"));
    }

    // The sage's picture invites a click that changes nothing; the three spare pictures stay hidden.
    void confuciusPicture()
    {
        QvWindowTestEnv env;
        QDialog *w = QvWindows::load(QStringLiteral("QvConf"));
        w->show();
        QTest::mouseClick(qvControl<QLabel>(w, QStringLiteral("Image1")), Qt::LeftButton);
        // Still visible after the click, so the picture neither closes the page nor, by the next
        // check, opens another.
        QVERIFY(w->isVisible());
        QVERIFY(QvWindows::opened().isEmpty());
        // The window is on screen by now, so these pictures are hidden by their own flag and not
        // merely because their parent is not shown.
        for (int k = 0; k < 3; ++k)
            QVERIFY(qvControl<QLabel>(w, qvArrayName(QStringLiteral("Image2"), k))->isHidden());
        QvWindows::unload(QStringLiteral("QvConf"));
    }

    void browserRenders()
    {
        QvWindowTestEnv env;
        QvTutor w;
        w.show();
        // Gives the picture a chosen row, so a saved screenshot shows the selection as well.
        list(&w, 2)->setListIndex(6);
        const QPixmap shot = w.grab();
        // grab() measures in device pixels and the window in logical ones, so the two agree at a
        // scale factor of 1.
        QCOMPARE(shot.size(), w.size());
        const QString dir = qEnvironmentVariable("QV_SCREENSHOTS");
        if (!dir.isEmpty())
            shot.save(dir + QStringLiteral("/QvTutor.png"));
    }
};

// Creates the application object and runs the slots in the order they are declared. The .moc file
// is included after the class because a Q_OBJECT class declared in a .cpp file needs its generated
// code in the same unit.
QTEST_MAIN(TestTopics)
#include "tst_topics.moc"
