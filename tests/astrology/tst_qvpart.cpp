// Relationships: both sides of a pair read from the directory, the joint
// verdict and its colour band, the arrows of the three aspects, famous
// partners in temporary slots, the one-person directory, a full directory,
// a birth year outside the tables and the requests for other windows.
#include <QtTest>
#include <QApplication>
#include <QLabel>
#include <QPushButton>

#include "QvAstrologyWindows.h"
#include "QvCodes.h"
#include "QvCompatibility.h"
#include "QvControls.h"
#include "QvGlobal.h"
#include "QvMainAccess.h"
#include "QvPart.h"
#include "QvPeople.h"
#include "QvPictures.h"
#include "QvPlatform.h"
#include "QvTables.h"
#include "QvTestSupport.h"
#include "QvWindowTest.h"

using namespace QvGlobal;

namespace {
// Appends at index PersonCount and only then raises the count, so the first person in an empty
// directory gets slot 0 and the second slot 1. The tests use these slot numbers as list data and
// as CurrentPerson, so the order of the calls matters.
int addPerson(const QString &first, const QString &surname, const QDate &birth, const QString &sex)
{
    const int i = PersonCount;
    FirstName(i) = first;
    Surname(i) = surname;
    BirthDate(i) = birth;
    Sex(i) = sex;
    // Everyone added here gets hour band 5. A famous partner is expected to get 7, so
    // famousPartner can tell the two apart.
    BirthHourBand(i) = 5;
    PersonCount = static_cast<qint16>(i + 1);
    return i;
}
// Mei Lin, a woman born 15 June 1984 (Chia Tzu: Wood Rat; Kua 8, Ken), and
// Tom Cho, a man born 10 March 1986 (Ping Yin: Fire Tiger; Kua 2, K'un).
void meiAndTom()
{
    // Expects an empty directory, as it is after QvWindowTestEnv has been created: Mei must land
    // in slot 0 and Tom in slot 1 for the slot numbers used in the tests to hold.
    addPerson(QStringLiteral("Mei"), QStringLiteral("Lin"), QDate(1984, 6, 15), QStringLiteral("F"));
    addPerson(QStringLiteral("Tom"), QStringLiteral("Cho"), QDate(1986, 3, 10), QStringLiteral("M"));
    CurrentPerson = 0;
    LastUser = 0;
}
QString text(QWidget *w, const QString &name)
{
    return qvControl<QLabel>(w, name)->text();
}
// Uses the untyped lookup, because tips are read from picture labels and from buttons alike.
QString tip(QWidget *w, const QString &name)
{
    return qvControl(w, name)->toolTip();
}
// List 0 is the person and list 1 the partner. The same order of sides, 0 and 1, runs through the
// label arrays and through aspectElement.
QvComboBox *list(QWidget *w, int k)
{
    return qvControl<QvComboBox>(w, qvArrayName(QStringLiteral("Combo1"), k));
}
// Picks by visible text, because the lists are sorted and a row number says nothing about the
// slot. Setting the index makes the window read that side again, just as a pick by the user does.
void choose(QWidget *w, int k, const QString &itemText)
{
    QvComboBox *l = list(w, k);
    const int r = l->findText(itemText);
    // QVERIFY2 leaves only this helper, not the calling test. A missing name is recorded as a
    // failure, the selection stays as it was, and the test runs on.
    QVERIFY2(r >= 0, qPrintable(itemText));
    l->setListIndex(r);
}
// The key picture an arrow shows.
int arrowOf(QWidget *w, int j)
{
    // Compares the pixels with the five pictures of the key and returns the index of the first
    // equal one, or -1 if none matches. The captions in fixedTextsAndHelp give the meanings: 0
    // partner hinders you, 1 you hinder, 2 partner helps you, 3 you help, 4 balance.
    const QImage shown = qvControl<QLabel>(w, qvArrayName("Image6", j))->pixmap().toImage();
    for (int m = 0; m < 5; ++m)
        if (qvControl<QLabel>(w, qvArrayName("Image5", m))->pixmap().toImage() == shown)
            return m;
    return -1;
}
// Reads the text colour from the active palette group, so the result does not depend on whether
// the window has the focus.
QColor foreColour(QWidget *w, const QString &name)
{
    return qvControl(w, name)->palette().color(QPalette::Active, QPalette::WindowText);
}
// The famous-names picker answers with this person (or a cancel).
void famousAnswer(const QString &name, const QDate &birth, const QString &sex, bool cancelled = false)
{
    // The hook runs when a window is requested and leaves the globals that the picker would have
    // filled. It captures by value because it is called after this function has returned. Call it
    // again before a click to change the answer.
    QvWindows::setOpenHook([=](const QString &window) {
        if (window != QLatin1String("QvFame"))
            return;
        // The name, date and sex are filled in even for a cancelled pick, so a window that
        // overlooked DialogCancelled would add the person and be caught.
        DialogCancelled = cancelled ? QvRuntime::True : QvRuntime::False;
        FamousName = name;
        FamousBirthDate = birth;
        FamousSex = sex;
    });
}
} // namespace

// Each test creates its environment first, then fills the directory, then constructs QvPart,
// because the window builds its lists and reads both sides while it opens. Hooks that answer a
// request made during opening must be set before the constructor too.
class TestQvPart : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this once before the first test, so the windows are registered for the whole
    // class.
    void initTestCase() { RegisterAstrologyWindows(); }

    void twoPeople()
    {
        QvWindowTestEnv env;
        meiAndTom();
        QvPart w;
        QCOMPARE(w.windowTitle(), QStringLiteral("Astrological Relationships from the Chinese Horoscope"));
        QCOMPARE(list(&w, 0)->currentText(), QStringLiteral("Mei Lin"));
        QCOMPARE(list(&w, 1)->currentText(), QStringLiteral("Tom Cho"));
        // With two people in the directory the window opens without asking for a new partner;
        // compare onePersonAddsPartner.
        QCOMPARE(QvWindows::opened(), QStringList());

        // The person.
        QCOMPARE(text(&w, "Label17(0)"), QStringLiteral("Born: 15 Jun 1984"));
        // Label2, Label5 and Label6 hold three texts per side: 0 to 2 for the person and 3 to 5
        // for the partner, so the index is 3 * side + line. Labels with a single text per side are
        // indexed by the side itself.
        QCOMPARE(text(&w, "Label2(0)"), QStringLiteral("Rat"));
        QCOMPARE(text(&w, "Label2(1)"), QStringLiteral("Tzu"));
        QCOMPARE(text(&w, "Label2(2)"), QStringLiteral("The Entrepreneur"));
        // The second half comes from the same table the window uses. The test therefore checks
        // that the right animal was looked up, not the wording of the table.
        QCOMPARE(tip(&w, "Image2(0)"), QStringLiteral("Rat on the Roof : ") + AnimalPositive(0));
        QCOMPARE(text(&w, "Label6(0)"), QStringLiteral("Growing Wood"));
        QCOMPARE(text(&w, "Label6(1)"), QStringLiteral("Chia"));
        QCOMPARE(text(&w, "Label6(2)"), QStringLiteral("The Philosopher"));
        QCOMPARE(tip(&w, "Image3(0)"),
            QStringLiteral("Chia [Growing Wood] : Honest, Considerate, Aspiring, Straightforward, Realistic, "
                           "Intuitive, Quiet"));
        QCOMPARE(text(&w, "Label4(0)"), QStringLiteral("Lucky Number = 8"));
        QCOMPARE(text(&w, "Label3(0)"), QStringLiteral("Ken - Mountain, Stone"));
        QCOMPARE(text(&w, "Label13(0)"), QStringLiteral("The Stillness"));
        QCOMPARE(text(&w, "Label7(0)"), QStringLiteral("Western Life"));
        QCOMPARE(tip(&w, "Image1(0)"),
            QStringLiteral("Ken [Mountain, Stone] : The Stillness, Still, Youngest Son, Rest, Winter/Spring, Dog, "
                           "Green, Education"));
        // Ken is yang Earth: the Pa Kua stem Wu.
        QCOMPARE(text(&w, "Label5(0)"), QStringLiteral("Soil"));
        QCOMPARE(text(&w, "Label5(1)"), QStringLiteral("Wu"));
        QCOMPARE(text(&w, "Label5(2)"), QStringLiteral("The Builder"));
        QCOMPARE(tip(&w, "Image4(0)"),
            QStringLiteral("Earth : Calm, Reliable, Gourmet, Protective, Intelligent, Loyal, Moderate"));

        // The partner.
        QCOMPARE(text(&w, "Label17(1)"), QStringLiteral("Born: 10 Mar 1986"));
        QCOMPARE(text(&w, "Label2(3)"), QStringLiteral("Tiger"));
        QCOMPARE(text(&w, "Label2(4)"), QStringLiteral("Yin"));
        QCOMPARE(text(&w, "Label2(5)"), QStringLiteral("The Strategist"));
        QCOMPARE(tip(&w, "Image2(1)"), QStringLiteral("Tiger in the Forest : ") + AnimalPositive(2));
        QCOMPARE(text(&w, "Label6(3)"), QStringLiteral("Natural Fire"));
        QCOMPARE(text(&w, "Label6(4)"), QStringLiteral("Ping"));
        QCOMPARE(text(&w, "Label6(5)"), QStringLiteral("The Warrior"));
        QCOMPARE(text(&w, "Label4(1)"), QStringLiteral("Lucky Number = 2"));
        QCOMPARE(text(&w, "Label3(1)"), QStringLiteral("K'un - Earth, Soil"));
        QCOMPARE(text(&w, "Label13(1)"), QStringLiteral("The Receptive"));
        QCOMPARE(text(&w, "Label7(1)"), QStringLiteral("Western Life"));
        // K'un is yin Earth: the Pa Kua stem Chi.
        QCOMPARE(text(&w, "Label5(3)"), QStringLiteral("Earthenware"));
        QCOMPARE(text(&w, "Label5(4)"), QStringLiteral("Chi"));
        QCOMPARE(text(&w, "Label5(5)"), QStringLiteral("The Producer"));

        // Results for the I Ching reading and the report.
        QCOMPARE(ReadingUpper, qint16(5));
        QCOMPARE(ReadingLower, qint16(1));
        // Even entries belong to the person and odd ones to the partner. Entries 0 and 1 are the
        // animals (Rat 0, Tiger 2); entries 2 and 3 repeat the trigram positions 5 and 1.
        QCOMPARE(PillarBranches(0), qint16(0));
        QCOMPARE(PillarBranches(1), qint16(2));
        QCOMPARE(PillarBranches(2), qint16(5));
        QCOMPARE(PillarBranches(3), qint16(1));
        // The same layout for the stems: Chia 0 and Ping 2 from the birth years, then the Pa Kua
        // stems Wu 4 and Chi 5.
        QCOMPARE(PillarStems(0), qint16(0));
        QCOMPARE(PillarStems(1), qint16(2));
        QCOMPARE(PillarStems(2), qint16(4));
        QCOMPARE(PillarStems(3), qint16(5));

        // Joint readings: Rat and Tiger.
        QCOMPARE(text(&w, "Label22"), QStringLiteral("Personal Reading for Mei"));
        QCOMPARE(text(&w, "Label23"), QStringLiteral("Personal Reading for Tom"));
        QCOMPARE(text(&w, "Label8(0)"), QStringLiteral("Positive: ") + AnimalPositive(0));
        QCOMPARE(text(&w, "Label8(1)"), QStringLiteral("Negative: ") + AnimalNegative(0));
        QCOMPARE(text(&w, "Label9(0)"), QStringLiteral("Positive: ") + AnimalPositive(2));
        QCOMPARE(text(&w, "Label9(1)"), QStringLiteral("Negative: ") + AnimalNegative(2));
        // Positive traits are red and negative ones blue; one label of each kind is checked, one
        // from either side.
        QCOMPARE(foreColour(&w, "Label8(0)"), QColor(255, 0, 0));
        QCOMPARE(foreColour(&w, "Label9(1)"), QColor(0, 0, 255));
        QCOMPARE(text(&w, "Label16"), QStringLiteral("69% : Lively, but Needs Give and Take"));
        QCOMPARE(foreColour(&w, "Label16"), QColor(0, 128, 0));
        // The joint text speaks of the animals and not of the people, so it depends only on the
        // pair Rat and Tiger.
        QCOMPARE(text(&w, "Label10"),
            QStringLiteral("Tiger's Daring Excites the Rat, while Rat's Shrewd Sense Steadies Tiger's Wilder Plans. "
                           "Both are Restless and Quick to Take Offence."));
        QCOMPARE(text(&w, "Label11"),
            QStringLiteral("Let Tiger Lead the Adventures and Rat Manage the Money. Keep any Criticism Gentle and "
                           "Private."));
        // Water feeds Wood, Wood feeds Fire, Earth meets Earth.
        QCOMPARE(tip(&w, "Image6(0)"), QStringLiteral("Mei Helps Tom in Earthly Matters (Career, Study, Business)"));
        QCOMPARE(tip(&w, "Image6(1)"), QStringLiteral("Mei Helps Tom in Spiritual Matters (Love, Hopes, Fears)"));
        QCOMPARE(tip(&w, "Image6(2)"), QStringLiteral("Mei Balances Tom in Lifestyle Matters (House, Home, Play)"));
        // Picture 3 is "You Help Your Partner", which agrees with the tips above: Mei, on the
        // person side, is the one who gives. Picture 4 is the balance of equal elements.
        QCOMPARE(arrowOf(&w, 0), 3);
        QCOMPARE(arrowOf(&w, 1), 3);
        QCOMPARE(arrowOf(&w, 2), 4);
        // The arguments are side and aspect. Mei's animal, the Rat, is Water (4), and Tom's Pa Kua
        // element is Earth (2).
        QCOMPARE(w.aspectElement(0, 0), 4);
        QCOMPARE(w.aspectElement(1, 2), 2);

        // Swapped round: Tom is the person, Mei the partner; the person becomes current.
        choose(&w, 0, QStringLiteral("Tom Cho"));
        QCOMPARE(CurrentPerson, qint16(1));
        choose(&w, 1, QStringLiteral("Mei Lin"));
        QCOMPARE(CurrentPerson, qint16(1));
        // For help the tip names the giver first, whichever side that is, so the text stays the
        // same after the swap and only the arrow turns from 3 to 2.
        QCOMPARE(tip(&w, "Image6(0)"), QStringLiteral("Mei Helps Tom in Earthly Matters (Career, Study, Business)"));
        QCOMPARE(tip(&w, "Image6(1)"), QStringLiteral("Mei Helps Tom in Spiritual Matters (Love, Hopes, Fears)"));
        // A balance has no giver, so the tip starts with the person, and here the names do change
        // places.
        QCOMPARE(tip(&w, "Image6(2)"), QStringLiteral("Tom Balances Mei in Lifestyle Matters (House, Home, Play)"));
        QCOMPARE(arrowOf(&w, 0), 2);
        QCOMPARE(arrowOf(&w, 2), 4);
        // Upper and lower change places with the two sides, so the I Ching reading of a pair
        // depends on who is the person.
        QCOMPARE(ReadingUpper, qint16(1));
        QCOMPARE(ReadingLower, qint16(5));
        QCOMPARE(text(&w, "Label22"), QStringLiteral("Personal Reading for Tom"));
    }

    // Zed Park, born 15 June 1990 (Keng Wu: Metal Horse; Kua 1, K'an, Water):
    // Water puts out Fire, Metal cuts Wood, Earth dams Water.
    void hindrances()
    {
        QvWindowTestEnv env;
        meiAndTom();
        addPerson(QStringLiteral("Zed"), QStringLiteral("Park"), QDate(1990, 6, 15), QStringLiteral("M"));
        QvPart w;
        choose(&w, 1, QStringLiteral("Zed Park"));
        QCOMPARE(text(&w, "Label3(1)"), QStringLiteral("K'an - Water, Moon"));
        QCOMPARE(text(&w, "Label7(1)"), QStringLiteral("Eastern Life"));
        QCOMPARE(text(&w, "Label5(4)"), QStringLiteral("Jen"));
        // Mei brings Water, Wood and Earth to the three aspects, and Zed brings Fire, Metal and
        // Water. Mei is the stronger in the first and third (picture 1) and Zed in the second
        // (picture 0), so both directions of hindrance occur in one pair.
        QCOMPARE(tip(&w, "Image6(0)"), QStringLiteral("Mei Hinders Zed in Earthly Matters (Career, Study, Business)"));
        QCOMPARE(tip(&w, "Image6(1)"), QStringLiteral("Zed Hinders Mei in Spiritual Matters (Love, Hopes, Fears)"));
        QCOMPARE(tip(&w, "Image6(2)"), QStringLiteral("Mei Hinders Zed in Lifestyle Matters (House, Home, Play)"));
        QCOMPARE(arrowOf(&w, 0), 1);
        QCOMPARE(arrowOf(&w, 1), 0);
        QCOMPARE(arrowOf(&w, 2), 1);
        QCOMPARE(text(&w, "Label16"), QStringLiteral("29% : Clash of Temperaments - Think Twice"));
        QCOMPARE(foreColour(&w, "Label16"), QColor(0, 0, 0));
    }

    // Each band of the verdict colour, with the years of the two animals (15 June).
    void verdictColours_data()
    {
        // The rows stand close to the edges between the colours: 80 and 78, 70 and 69, 51 and 48,
        // 31 and 29. Moving a limit across one of these scores changes a colour and fails its row.
        QTest::addColumn<int>("personYear");
        QTest::addColumn<int>("partnerYear");
        QTest::addColumn<QString>("verdict");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("80 Monkey Pig: red")
            << 1992 << 1995 << "80% : Plenty of Fun and Generosity" << QColor(255, 0, 0);
        QTest::newRow("78 Tiger Pig: magenta")
            << 1986 << 1995 << "78% : Good Match - Warm and Generous" << QColor(255, 0, 255);
        QTest::newRow("70 Snake Goat: magenta")
            << 1989 << 1991 << "70% : Good - Quiet Understanding" << QColor(255, 0, 255);
        QTest::newRow("69 Rat Tiger: green")
            << 1984 << 1986 << "69% : Lively, but Needs Give and Take" << QColor(0, 128, 0);
        // Two different people born in the same year: a pair of equal animals has a verdict of its
        // own.
        QTest::newRow("51 Snake Snake: green") << 1989 << 1989 << "51% : Intense and Possessive" << QColor(0, 128, 0);
        QTest::newRow("48 Rat Hare: blue")
            << 1984 << 1987 << "48% : Uneasy Partnership - Proceed Slowly" << QColor(0, 0, 255);
        QTest::newRow("31 Horse Monkey: blue")
            << 1990 << 1992 << "31% : Unlikely - Too Much Mistrust" << QColor(0, 0, 255);
        QTest::newRow("29 Rat Horse: black")
            << 1984 << 1990 << "29% : Clash of Temperaments - Think Twice" << QColor(0, 0, 0);
    }
    void verdictColours()
    {
        QFETCH(int, personYear);
        QFETCH(int, partnerYear);
        QFETCH(QString, verdict);
        QFETCH(QColor, colour);
        QvWindowTestEnv env;
        // 15 June lies after the Chinese New Year, which falls in January or February, so the
        // calendar year alone decides the animal.
        addPerson(QStringLiteral("Ann"), QStringLiteral("A"), QDate(personYear, 6, 15), QStringLiteral("F"));
        addPerson(QStringLiteral("Bob"), QStringLiteral("B"), QDate(partnerYear, 6, 15), QStringLiteral("M"));
        // Ann is then the person and Bob the partner as soon as the window opens, and the first
        // comparison needs no choice from the lists.
        CurrentPerson = 0;
        QvPart w;
        QCOMPARE(text(&w, "Label16"), verdict);
        QCOMPARE(foreColour(&w, "Label16"), colour);
        // The same pair read the other way round gives the same verdict.
        choose(&w, 0, QStringLiteral("Bob B"));
        // Between the two choices Bob is compared with himself. The verdict is read only when Ann
        // is on the partner side.
        choose(&w, 1, QStringLiteral("Ann A"));
        QCOMPARE(text(&w, "Label16"), verdict);
    }

    void onePersonAddsPartner()
    {
        QvWindowTestEnv env;
        // A main window whose people list gets the new person.
        struct FakeMain : QvMainAccess {
            // The list is a child of this widget, which therefore has to be declared, and so
            // constructed, first. The widget also deletes the list when the struct is destroyed.
            QWidget widget;
            QvComboBox *people = new QvComboBox(&widget);
            QWidget *mainWidget() override { return &widget; }
            QPixmap storePicture(const QString &store, int index) override { return QvPictures::store(store, index); }
            void selectListPosition(int) override { }
            int listPositionOf(int) override { return -1; }
        } main;
        // The interface has no call that hands out the list, so it can only be reached through
        // mainWidget, by this object name.
        main.people->setObjectName(QStringLiteral("Combo1"));
        // The datum is the slot in the directory. The new entry is expected to carry its slot
        // number, 1, in the same way.
        main.people->addItemData(QStringLiteral("Mei : Born 15 Jun 1984"), 0);
        QvMain::set(&main);
        addPerson(QStringLiteral("Mei"), QStringLiteral("Lin"), QDate(1984, 6, 15), QStringLiteral("F"));
        qint16 passed = 0;
        // The hook must be in place before QvPart is constructed: with one person in the
        // directory, the request for a partner comes from the constructor.
        QvWindows::setOpenHook([&](const QString &window) {
            QCOMPARE(window, QStringLiteral("QvAdd"));
            // PassedIndex is copied while the request is being made. The value -1 checked below is
            // no slot number, so no existing person is handed to the dialog.
            passed = PassedIndex;
            // The add dialog stores a new person in the next slot.
            FirstName(1) = QStringLiteral("Tom");
            Surname(1) = QStringLiteral("Cho");
            BirthDate(1) = QDate(1986, 3, 10);
            Sex(1) = QStringLiteral("M");
            PersonCount = 2;
            // The window takes the new list entry from EnteredName, which is why the partner list
            // shows "Tom" below and not "Tom Cho".
            EnteredName = QStringLiteral("Tom");
            DialogCancelled = QvRuntime::False;
        });
        QvPart w;
        QCOMPARE(QvWindows::opened(), QStringList { "QvAdd" });
        QCOMPARE(passed, qint16(-1));
        // The newcomer is added to the partner list only; the person list, already filled, keeps
        // its single entry.
        QCOMPARE(list(&w, 0)->count(), 1);
        QCOMPARE(list(&w, 1)->count(), 2);
        QCOMPARE(list(&w, 1)->currentText(), QStringLiteral("Tom"));
        QCOMPARE(list(&w, 1)->itemDatum(list(&w, 1)->listIndex()), 1);
        QCOMPARE(text(&w, "Label2(3)"), QStringLiteral("Tiger"));
        QCOMPARE(text(&w, "Label16"), QStringLiteral("69% : Lively, but Needs Give and Take"));
        QCOMPARE(main.people->count(), 2);
        // This text is built from the stored birth date, so the hook has to fill slot 1 before it
        // returns.
        QCOMPARE(main.people->itemText(1), QStringLiteral("Tom : Born 10 Mar 1986"));
        QCOMPARE(main.people->itemDatum(1), 1);
        // The registered main window is a local object, so its pointer is withdrawn before the
        // object goes out of scope.
        QvMain::set(nullptr);
    }

    void onePersonCancelledComparesWithSelf()
    {
        QvWindowTestEnv env;
        addPerson(QStringLiteral("Mei"), QStringLiteral("Lin"), QDate(1984, 6, 15), QStringLiteral("F"));
        // The add dialog is answered with a cancel and nothing is stored, so Mei is the only one
        // who can fill the partner list.
        QvWindows::setOpenHook([](const QString &) { DialogCancelled = QvRuntime::True; });
        QvPart w;
        QCOMPARE(list(&w, 1)->count(), 1);
        QCOMPARE(list(&w, 1)->currentText(), QStringLiteral("Mei Lin"));
        QCOMPARE(text(&w, "Label16"), QStringLiteral("82% : Likely to be a Successful Match"));
        // The same person on both sides has equal elements in all three aspects, so each arrow is
        // the balance picture.
        for (int j = 0; j < 3; ++j)
            QCOMPARE(arrowOf(&w, j), 4);
        QCOMPARE(tip(&w, "Image6(0)"), QStringLiteral("Mei Balances Mei in Earthly Matters (Career, Study, Business)"));
    }

    // The picker opened from here and answered at once, before anybody is
    // chosen, beeps and stays open; closed, it leaves the partner as it was.
    void famousPickedAtOnce_data()
    {
        QTest::addColumn<bool>("enter");
        QTest::newRow("Pick pressed") << false;
        QTest::newRow("Enter") << true;
    }
    void famousPickedAtOnce()
    {
        QFETCH(bool, enter);
        // The Registered mode lets the button open the real picker, which this test needs, instead
        // of only noting the request.
        QvWindowTestEnv env(QvWindowTestEnv::Opening::Registered);
        meiAndTom();
        QvPart w;
        w.show();
        // The Enter row sends its key to the application's focus widget, and that exists only
        // while one of its windows is active.
        QVERIFY(QTest::qWaitForWindowActive(&w));
        bool stayedOpen = false;
        // The answer is arranged before the click, because the click does not return until the
        // picker has closed.
        qvAnswerNextModal([&](QWidget *picker) {
            if (enter)
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            else
                qvControl<QPushButton>(picker, "Command1")->click();
            // Visibility is noted while the picker is still running; after the click below has
            // returned, it is closed in any case.
            stayedOpen = picker->isVisible();
        });
        qvControl<QAbstractButton>(&w, "SSCommand2")->click();
        QVERIFY(stayedOpen);
        QCOMPARE(QvMessage::beepCount(), 1);
        QCOMPARE(list(&w, 1)->count(), 2);
        QCOMPARE(list(&w, 1)->currentText(), QStringLiteral("Tom Cho"));
    }

    void famousPartner()
    {
        QvWindowTestEnv env;
        meiAndTom();
        // An earlier occupant of the first free slot.
        FirstName(2) = QStringLiteral("Old");
        Surname(2) = QStringLiteral("Tenant");
        AddressLines(2, 0) = QStringLiteral("1 Old Road");
        Telephone(2) = QStringLiteral("555 0101");
        Age(2) = 55;
        QvPart w;
        famousAnswer(QStringLiteral("Grace Kelly"), QDate(1929, 11, 12), QStringLiteral("F"));
        auto *famous = qvControl<QAbstractButton>(&w, "SSCommand2");
        QVERIFY(famous->isEnabled());
        famous->click();
        QCOMPARE(QvWindows::opened(), QStringList { "QvFame" });
        // The famous partner is added to the partner list alone; the person list keeps its two
        // entries.
        QCOMPARE(list(&w, 1)->count(), 3);
        QCOMPARE(list(&w, 1)->currentText(), QStringLiteral("Grace Kelly"));
        QCOMPARE(list(&w, 1)->itemDatum(list(&w, 1)->listIndex()), 2);
        QCOMPARE(list(&w, 0)->count(), 2);
        // The slot is borrowed: the count stays 2, so the famous partner does not become a member
        // of the directory.
        QCOMPARE(PersonCount, qint16(2));
        // The whole name goes into FirstName and the surname stays empty. The heading "Personal
        // Reading for Grace Kelly", built from the first name, is complete for that reason.
        QCOMPARE(FirstName(2), QStringLiteral("Grace Kelly"));
        QCOMPARE(BirthDate(2), QDate(1929, 11, 12));
        QCOMPARE(Sex(2), QStringLiteral("F"));
        QCOMPARE(BirthHourBand(2), qint16(7));
        QCOMPARE(Surname(2), QString());
        QCOMPARE(AddressLines(2, 0), QString());
        QCOMPARE(Telephone(2), QString());
        QCOMPARE(Age(2), qint16(0));
        // 12 November 1929: Chi Szu, the Earth Snake.
        QCOMPARE(text(&w, "Label17(1)"), QStringLiteral("Born: 12 Nov 1929"));
        QCOMPARE(text(&w, "Label2(3)"), QStringLiteral("Snake"));
        QCOMPARE(text(&w, "Label6(4)"), QStringLiteral("Chi"));
        QCOMPARE(text(&w, "Label23"), QStringLiteral("Personal Reading for Grace Kelly"));
        QVERIFY(tip(&w, "Image6(0)").endsWith(QStringLiteral(" in Earthly Matters (Career, Study, Business)")));
        QVERIFY(tip(&w, "Image6(0)").contains(QStringLiteral("Grace Kelly")));

        // The same pick again selects the item already there.
        choose(&w, 1, QStringLiteral("Tom Cho"));
        famous->click();
        QCOMPARE(list(&w, 1)->count(), 3);
        QCOMPARE(list(&w, 1)->currentText(), QStringLiteral("Grace Kelly"));
        // Another famous person takes the next slot.
        famousAnswer(QStringLiteral("Cary Grant"), QDate(1904, 1, 18), QStringLiteral("M"));
        famous->click();
        QCOMPARE(list(&w, 1)->count(), 4);
        // Temporary partners do not replace each other: Grace Kelly keeps slot 2 and the next one
        // gets slot 3, still without raising PersonCount.
        QCOMPARE(list(&w, 1)->itemDatum(list(&w, 1)->listIndex()), 3);
        QCOMPARE(FirstName(3), QStringLiteral("Cary Grant"));
        // A cancelled pick changes nothing.
        famousAnswer(QStringLiteral("Pele"), QDate(1940, 10, 23), QStringLiteral("M"), true);
        famous->click();
        QCOMPARE(list(&w, 1)->count(), 4);
        QCOMPARE(list(&w, 1)->currentText(), QStringLiteral("Cary Grant"));
    }

    void famousNameOfDirectoryItem()
    {
        QvWindowTestEnv env;
        meiAndTom();
        // Slots 2 and 3 are taken by directory people here, so the first free slot for a famous
        // partner is 4.
        addPerson(QStringLiteral("Grace"), QStringLiteral("Kelly"), QDate(1990, 6, 15), QStringLiteral("F"));
        addPerson(QStringLiteral("Cher"), QStringLiteral("Smith"), QDate(1975, 6, 15), QStringLiteral("F"));
        QvPart w;
        // The item text "Grace Kelly" is the directory person: selected, nothing added.
        famousAnswer(QStringLiteral("Grace Kelly"), QDate(1929, 11, 12), QStringLiteral("F"));
        qvControl<QAbstractButton>(&w, "SSCommand2")->click();
        // An entry with the same full text is taken as the same person, so the datum is slot 2 and
        // the birth date is the one from 1990, not the famous one.
        QCOMPARE(list(&w, 1)->count(), 4);
        QCOMPARE(list(&w, 1)->itemDatum(list(&w, 1)->listIndex()), 2);
        QCOMPARE(text(&w, "Label17(1)"), QStringLiteral("Born: 15 Jun 1990"));
        // A famous "Cher" is not the directory's Cher Smith: she is added with her own birth date.
        famousAnswer(QStringLiteral("Cher"), QDate(1946, 5, 20), QStringLiteral("F"));
        qvControl<QAbstractButton>(&w, "SSCommand2")->click();
        // The match has to cover the whole item text. If the beginning were enough, "Cher" would
        // select "Cher Smith" and no fifth entry would appear.
        QCOMPARE(list(&w, 1)->count(), 5);
        QCOMPARE(list(&w, 1)->currentText(), QStringLiteral("Cher"));
        QCOMPARE(list(&w, 1)->itemDatum(list(&w, 1)->listIndex()), 4);
        QCOMPARE(text(&w, "Label17(1)"), QStringLiteral("Born: 20 May 1946"));
        QCOMPARE(FirstName(3), QStringLiteral("Cher"));
        QCOMPARE(Surname(3), QStringLiteral("Smith"));
    }

    // 200 people: one famous partner takes the last slot, 200; the next finds none.
    void fullDirectory()
    {
        QvWindowTestEnv env;
        // Fills slots 0 to 199. The number is padded to three digits (P000 to P199), and the birth
        // years run from 1950 to 1989 and then start again, so all of them can be found in the
        // tables.
        for (int i = 0; i < 200; ++i)
            addPerson(QStringLiteral("P%1").arg(i, 3, 10, QLatin1Char('0')), QStringLiteral("X"),
                QDate(1950 + i % 40, 6, 15), QStringLiteral("F"));
        CurrentPerson = 0;
        QvPart w;
        famousAnswer(QStringLiteral("Grace Kelly"), QDate(1929, 11, 12), QStringLiteral("F"));
        qvControl<QAbstractButton>(&w, "SSCommand2")->click();
        QCOMPARE(list(&w, 1)->count(), 201);
        QCOMPARE(FirstName(200), QStringLiteral("Grace Kelly"));
        QCOMPARE(QvMessage::recorded().size(), 0);
        // The second famous name finds slot 200 occupied. The window reports this once and keeps
        // both the list and the selected partner, rather than overwriting Grace Kelly.
        famousAnswer(QStringLiteral("Cary Grant"), QDate(1904, 1, 18), QStringLiteral("M"));
        qvControl<QAbstractButton>(&w, "SSCommand2")->click();
        QCOMPARE(list(&w, 1)->count(), 201);
        QCOMPARE(list(&w, 1)->currentText(), QStringLiteral("Grace Kelly"));
        QCOMPARE(QvMessage::recorded().size(), 1);
        QCOMPARE(QvMessage::recorded().at(0).text, QStringLiteral("You have entered the maximum number of Names"));
    }

    // 15 January 1900 lies before the first Chinese year of the tables.
    void yearNotFound()
    {
        QvWindowTestEnv env;
        meiAndTom();
        addPerson(QStringLiteral("Zed"), QStringLiteral("Timer"), QDate(1900, 1, 15), QStringLiteral("M"));
        QvWindows::registerWindow(QStringLiteral("QvIChing"), [](QWidget *) { return nullptr; });
        QvPart w;
        QString subject;
        // -2 appears nowhere as a result in these tests, while -1 means a side without a reading.
        // If the hook never ran, the -2 would still be there.
        qint16 upper = -2, lower = -2;
        QvWindows::setOpenHook([&](const QString &) {
            subject = ReadingSubject;
            upper = ReadingUpper;
            lower = ReadingLower;
        });
        // The partner side goes back to Tom with his reading.
        choose(&w, 1, QStringLiteral("Zed Timer"));
        QCOMPARE(QvMessage::recorded().size(), 1);
        QCOMPARE(QvMessage::recorded().at(0).text, QStringLiteral("Year for 15 Jan 1900 Not Found"));
        QCOMPARE(QvMessage::recorded().at(0).title, QStringLiteral("Quorvale Error"));
        QCOMPARE(QvMessage::recorded().at(0).icon, QvMessage::Icon::Exclamation);
        QCOMPARE(list(&w, 1)->currentText(), QStringLiteral("Tom Cho"));
        QCOMPARE(text(&w, "Label17(1)"), QStringLiteral("Born: 10 Mar 1986"));
        QCOMPARE(text(&w, "Label2(3)"), QStringLiteral("Tiger"));
        qvControl<QAbstractButton>(&w, "SSCommand1")->click();
        // The request is made after the failed choice, so the subject and both trigrams show that
        // the results shared with other windows were put back as well, not just the labels.
        QCOMPARE(subject, QStringLiteral("Mei and Tom"));
        QCOMPARE(upper, qint16(5));
        QCOMPARE(lower, qint16(1));
        // The person side too, and the current person with it.
        choose(&w, 0, QStringLiteral("Zed Timer"));
        QCOMPARE(QvMessage::recorded().size(), 2);
        QCOMPARE(list(&w, 0)->currentText(), QStringLiteral("Mei Lin"));
        // Zed would have become the current person by being chosen; since the reading failed, the
        // current person must still be Mei in slot 0.
        QCOMPARE(CurrentPerson, qint16(0));
        QCOMPARE(text(&w, "Label17(0)"), QStringLiteral("Born: 15 Jun 1984"));
    }

    // A side that has never been read drops the person it could not read.
    void yearNotFoundAtOpening()
    {
        QvWindowTestEnv env;
        addPerson(QStringLiteral("Mei"), QStringLiteral("Lin"), QDate(1984, 6, 15), QStringLiteral("F"));
        addPerson(QStringLiteral("Old"), QStringLiteral("Timer"), QDate(1900, 1, 15), QStringLiteral("M"));
        CurrentPerson = 0;
        QvWindows::registerWindow(QStringLiteral("QvIChing"), [](QWidget *) { return nullptr; });
        QvPart w;
        QCOMPARE(QvMessage::recorded().size(), 1);
        // Unlike in yearNotFound there is no earlier partner to go back to. The selection is
        // cleared, the labels stay empty and the numeric results are -1.
        QCOMPARE(list(&w, 1)->listIndex(), -1);
        QCOMPARE(text(&w, "Label17(1)"), QString());
        QCOMPARE(w.aspectElement(1, 0), -1);
        QCOMPARE(ReadingLower, qint16(-1));
        QCOMPARE(text(&w, "Label16"), QString());
        QCOMPARE(tip(&w, "Image6(0)"), QString());
        // The window for the reading is registered above, so the empty list of requests shows that
        // the button does nothing while one side is unread.
        qvControl<QAbstractButton>(&w, "SSCommand1")->click();
        QCOMPARE(QvWindows::opened(), QStringList());
    }

    void listsAndPreselection()
    {
        QvWindowTestEnv env;
        addPerson(QStringLiteral("Zoe"), QStringLiteral("Young"), QDate(1984, 6, 15), QStringLiteral("F"));
        addPerson(QStringLiteral("Adam"), QStringLiteral("Best"), QDate(1986, 3, 10), QStringLiteral("M"));
        // The lower-case name tests the sort order: with case ignored it stands between Adam and
        // Zoe, while a plain comparison of character codes would put it last.
        addPerson(QStringLiteral("mia"), QStringLiteral("Low"), QDate(1990, 6, 15), QStringLiteral("F"));
        // Slot 2 is shown in row 1 after sorting, so the preselection must go by the datum of the
        // entry and not use the slot as a row number.
        CurrentPerson = 2;
        LastUser = 0;
        QvPart w;
        QCOMPARE(list(&w, 0)->itemText(0), QStringLiteral("Adam Best"));
        QCOMPARE(list(&w, 0)->itemText(1), QStringLiteral("mia Low"));
        QCOMPARE(list(&w, 0)->itemText(2), QStringLiteral("Zoe Young"));
        // The current person, wherever the list sorts her.
        QCOMPARE(list(&w, 0)->currentText(), QStringLiteral("mia Low"));
        QCOMPARE(list(&w, 1)->currentText(), QStringLiteral("mia Low"));
        QCOMPARE(CurrentPerson, qint16(2));
        choose(&w, 1, QStringLiteral("Zoe Young"));
        QCOMPARE(CurrentPerson, qint16(2)); // the partner is not made current
    }

    void details()
    {
        QvWindowTestEnv env;
        meiAndTom();
        QvPart w;
        qint16 kind = -1, index = -1;
        bool trigramEnabled = true;
        // The hook notes the request and, at the same moment, whether the picture that was
        // double-clicked accepts input.
        QvWindows::setOpenHook([&](const QString &) {
            kind = DetailKind;
            index = DetailIndex;
            trigramEnabled = qvControl(&w, "Image1(0)")->isEnabled();
        });
        QTest::mouseDClick(qvControl(&w, "Image1(0)"), Qt::LeftButton);
        // Kind 4 is a trigram, and its index is the trigram position: 5 for Ken, the same value as
        // ReadingUpper.
        QCOMPARE(kind, qint16(4));
        QCOMPARE(index, qint16(5));
        // The picture is disabled while the detail window is requested and enabled again by the
        // time the double-click returns.
        QVERIFY(!trigramEnabled);
        QVERIFY(qvControl(&w, "Image1(0)")->isEnabled());
        QTest::mouseDClick(qvControl(&w, "Image1(1)"), Qt::LeftButton);
        QCOMPARE(index, qint16(1));
        QTest::mouseDClick(qvControl(&w, "Image2(1)"), Qt::LeftButton);
        // Kind 3 is an animal, with 2 for the Tiger.
        QCOMPARE(kind, qint16(3));
        QCOMPARE(index, qint16(2));
        QTest::mouseDClick(qvControl(&w, "Image3(0)"), Qt::LeftButton);
        QCOMPARE(kind, qint16(2));
        QCOMPARE(index, qint16(0));
        QTest::mouseDClick(qvControl(&w, "Image4(1)"), Qt::LeftButton);
        // The Pa Kua stem shares kind 2 with the heavenly stem of Image3, so both pictures lead to
        // the same sort of detail; index 5 is the stem Chi.
        QCOMPARE(kind, qint16(2));
        QCOMPARE(index, qint16(5));
        QCOMPARE(QvWindows::opened().size(), 5);
    }

    void requestsForOtherWindows()
    {
        QvWindowTestEnv env;
        meiAndTom();
        QvWindows::registerWindow(QStringLiteral("QvIChing"), [](QWidget *) { return nullptr; });
        QvWindows::registerWindow(QStringLiteral("QvPrint"), [](QWidget *) { return nullptr; });
        // The print request concerns a particular report, so the report is registered along with
        // the window that prints it.
        QvWindows::registerReport(ReportCompatibility);
        QvWindows::registerWindow(QStringLiteral("QvAstro"), [](QWidget *) { return nullptr; });
        QvPart w;
        QString subject, title;
        qint16 upper = -2, lower = -2, choice = -2;
        // One hook serves all three buttons and overwrites its variables at each request, so each
        // value is compared right after the click that sets it.
        QvWindows::setOpenHook([&](const QString &) {
            subject = ReadingSubject;
            upper = ReadingUpper;
            lower = ReadingLower;
            choice = PrintChoice;
            title = TopicTitle;
        });
        qvControl<QAbstractButton>(&w, "SSCommand1")->click();
        QCOMPARE(subject, QStringLiteral("Mei and Tom"));
        QCOMPARE(upper, qint16(5));
        QCOMPARE(lower, qint16(1));
        qvControl<QAbstractButton>(&w, "SSCommand3")->click();
        QCOMPARE(choice, qint16(1));
        qvControl<QAbstractButton>(&w, "SSCommand6")->click();
        QCOMPARE(title, QStringLiteral("Astrology : An Overview of Chinese Astrology"));
        // One entry for each click, in the order of the clicks: no button asks for a window twice.
        QCOMPARE(QvWindows::opened(), (QStringList { "QvIChing", "QvPrint", "QvAstro" }));
        QVERIFY(qvControl(&w, "SSCommand1")->isEnabled());
    }

    void fixedTextsAndHelp()
    {
        QvWindowTestEnv env;
        meiAndTom();
        // Has to be set before the window is constructed, since it decides whether the help part
        // is open from the start.
        Instruct = QvRuntime::True;
        QvPart w;
        QCOMPARE(text(&w, "Label1(0)"), QStringLiteral("Pick your Name"));
        QCOMPARE(text(&w, "Label1(1)"), QStringLiteral("Pick your Partner's Name"));
        QCOMPARE(text(&w, "Label18"), QStringLiteral("Chinese Animal : Physical and Practical"));
        QCOMPARE(text(&w, "Label19"), QStringLiteral("Heavenly Stem : Spiritual and Emotional"));
        QCOMPARE(text(&w, "Label20"), QStringLiteral("Pa Kua Element and Trigram : Home and Lifestyle"));
        QCOMPARE(text(&w, "Label26"), QStringLiteral("Joint Readings"));
        QCOMPARE(text(&w, "Label21"), QStringLiteral("Key to Relationship Arrows"));
        // The order of these captions is the order of the key pictures, and so the meaning of the
        // numbers arrowOf returns. Changing it means changing the expected arrows in the other
        // tests.
        const QStringList keys = { "Your Partner Hinders You", "You Hinder Your Partner", "Your Partner Helps You",
            "You Help Your Partner", "You Balance Your Partner" };
        for (int i = 0; i < 5; ++i)
            QCOMPARE(text(&w, qvArrayName("Label12", i)), keys[i]);
        QCOMPARE(tip(&w, "SSCommand2"), QStringLiteral("Compare the Horoscope of a Famous Name"));
        QCOMPARE(tip(&w, "SSCommand1"), QStringLiteral("View IChing Reading"));
        QCOMPARE(tip(&w, "SSCommand3"), QStringLiteral("Print Partner's Horoscope Report"));
        QCOMPARE(tip(&w, "SSCommand6"), QStringLiteral("Feng Shui Information"));
        QCOMPARE(tip(&w, "SSCommand8"), QStringLiteral("Element Cycles"));
        QCOMPARE(
            text(&w, "Label24"), QStringLiteral("This Screen displays the Astrological match between two people."));
        QCOMPARE(text(&w, "Label15"),
            QStringLiteral("Hint: The Arrows show the flow of Help or Hindrance - Hold the Mouse over an Arrow to see "
                           "more detail."));
        auto *close = qvControl<QPushButton>(&w, "Command1");
        QCOMPARE(close->text(), QStringLiteral("&Close"));
        QVERIFY(close->isDefault());
        // Help: open at opening, the instructions inside the wide window.
        QCOMPARE(w.width(), QvRuntime::twipsToPixels(11595));
        QCOMPARE(qvControl<QPushButton>(&w, "Command2")->text(), QStringLiteral("<< Help"));
        // The window is never shown in this test, so isVisible would be false for every control.
        // isHidden reports only what the window itself has hidden.
        QVERIFY(!qvControl(&w, "Label27")->isHidden());
        for (const char *name : { "Label24", "Label25", "Label28", "Label29", "Label31", "Label14", "Label15" })
            QVERIFY2(qvControl(&w, "Label27")->geometry().contains(qvControl(&w, name)->geometry()), name);
        // The button switches between the two states: the window narrows, the caption changes and
        // the frame of the help text is hidden.
        qvControl<QPushButton>(&w, "Command2")->click();
        QCOMPARE(w.width(), QvRuntime::twipsToPixels(9225));
        QCOMPARE(qvControl<QPushButton>(&w, "Command2")->text(), QStringLiteral("Help >>"));
        QVERIFY(qvControl(&w, "Label27")->isHidden());
        // Everything else lies inside the narrow window.
        for (QWidget *c : w.findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            // Controls right of the narrow edge belong to the help part and are skipped, and so
            // are hidden ones. isVisibleTo answers as if the window were shown.
            if (c->x() >= QvRuntime::twipsToPixels(9225) || !c->isVisibleTo(&w))
                continue;
            QVERIFY2(w.rect().contains(c->geometry()), qPrintable(c->objectName()));
        }
    }

    // The main window's "Astrological &Relationships" command opens this window.
    void openedByCommand()
    {
        QvWindowTestEnv env(QvWindowTestEnv::Opening::Registered);
        meiAndTom();
        QString title, person;
        // Queued before showModal blocks; it runs inside the modal loop, keeps copies of the title
        // and the person, and closes the window so that showModal returns.
        QTimer::singleShot(0, [&] {
            QWidget *w = QApplication::activeModalWidget();
            QVERIFY(w);
            title = w->windowTitle();
            person = list(w, 0)->currentText();
            w->close();
        });
        QvWindows::showModal(QStringLiteral("QvPart"));
        QCOMPARE(title, QStringLiteral("Astrological Relationships from the Chinese Horoscope"));
        QCOMPARE(person, QStringLiteral("Mei Lin"));
    }

    // QV_SCREENSHOT_DIR=/some/dir saves pictures of the window for a look by eye.
    void screenshots()
    {
        const QString dir = qEnvironmentVariable("QV_SCREENSHOT_DIR");
        if (dir.isEmpty())
            QSKIP("QV_SCREENSHOT_DIR not set");
        QvWindowTestEnv env;
        meiAndTom();
        for (int help = 0; help < 2; ++help) {
            // The setting is read when the window opens, so each pass builds a new QvPart: first
            // narrow, then with the help part.
            Instruct = help ? QvRuntime::True : QvRuntime::False;
            QvPart w;
            w.show();
            // A missing directory makes save() return false and fails the test, so the directory
            // has to exist beforehand.
            QVERIFY(w.grab().save(QStringLiteral("%1/qvpart-help%2.png").arg(dir).arg(help)));
        }
    }
};

QV_TEST_MAIN(TestQvPart)
#include "tst_qvpart.moc"
