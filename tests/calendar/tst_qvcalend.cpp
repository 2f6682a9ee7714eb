// The monthly calendar window: what the printed almanac reads from its day
// cells, the day marks and today's frame, the month hexagram, the hours row
// under a fixed clock, the month buttons at the ends of the tables, the day
// star on hover and the double-click that opens the day's elements.
#include <QtTest>
#include <QLabel>

#include "QvCalend.h"
#include "QvCalendarWindows.h"
#include "QvCodes.h"
#include "QvControls.h"
#include "QvGlobal.h"
#include "QvHelpers.h"
#include "QvMainAccess.h"
#include "QvPeople.h"
#include "QvPictures.h"
#include "QvPlatform.h"
#include "QvTables.h"
#include "QvTestSupport.h"
#include "QvWindowTest.h"

using namespace QvGlobal;

namespace {
// Appends at the current count and raises it afterwards, so the returned value is the person's
// index in the global arrays, 0 for the first. The tests add their people before they create the
// window, because the constructor already fills the list and draws the month from them.
int addPerson(const QString &first, const QString &surname, const QDate &birth)
{
    const int i = PersonCount;
    FirstName(i) = first;
    Surname(i) = surname;
    BirthDate(i) = birth;
    Sex(i) = QStringLiteral("F");
    PersonCount = static_cast<qint16>(i + 1);
    return i;
}

// Finds one member of a control array from its base name and index k. For the day arrays k is the
// grid cell, not the day number: cell 0 is a Monday, so the day shown there depends on the weekday
// of the 1st.
QLabel *cellLabel(QWidget *w, const char *base, int k)
{
    return qvControl<QLabel>(w, qvArrayName(QString::fromLatin1(base), k));
}

// Reads the colour stored in the palette. It does not tell whether the widget paints it, so
// hoursRow checks autoFillBackground separately.
QColor background(QWidget *w)
{
    return w->palette().color(QPalette::Window);
}

// What the printed monthly almanac reads for a day: the first visible day
// number with that caption, its first aspect, and " and " the second when shown.
QString reportLine(QWidget *w, int day)
{
    // Goes through the five weeks of seven cells in order and stops at the first match. For 12
    // February 2021 that is cell 11, since the month starts in cell 0.
    for (int i = 0; i < 35; ++i) {
        QLabel *number = cellLabel(w, "Label2", i);
        // isHidden() tells whether the label itself was hidden. isVisible() would be false for all
        // these labels, because most tests do not show the window. Hidden cells are skipped, so a
        // caption left in one of them cannot match.
        if (!number->isHidden() && number->text() == QString::number(day)) {
            QString line = cellLabel(w, "Image2", i)->toolTip();
            QLabel *second = cellLabel(w, "Image3", i);
            // The second aspect counts only while its icon is not hidden, whatever tooltip the
            // label still carries.
            if (!second->isHidden())
                line += QStringLiteral(" and ") + second->toolTip();
            return line;
        }
    }
    // A day that is not on the grid gives a text that no aspect has, so the comparison fails with
    // a readable message instead of an empty string.
    return QStringLiteral("missing");
}

// Index 0 is the button for the month before, index 1 the one for the month after.
QvPictureButton *stepButton(QWidget *w, int k)
{
    return qvControl<QvPictureButton>(w, qvArrayName(QStringLiteral("SSCommand1"), k));
}
} // namespace

// Qt Test runs the private slots in the order they are declared, apart from initTestCase, init and
// the _data slots, which it calls itself at fixed points.
class TestQvCalend : public QObject {
    Q_OBJECT
private slots:
    // Runs once before the first test. The windows look up aspects, festivals and names in the
    // global tables, so these must be filled before a QvCalend is created.
    void initTestCase()
    {
        FillAllTables();
        QvMain::setStoreDrawer(&QvPictures::store);
    }
    // Runs before each test function and again before each data row, so hoursRow passes through it
    // three times.
    void init() { qvRecordBoxesAndWindows(); }

    // February 2021 starts on a Monday; 12 February was the Chinese New Year.
    // Born 1 January 1965 (number 52): 1 Feb 2021 has number 17 (r 25),
    // 12 Feb 28 (r 36), 13 Feb 29 (r 37), 28 Feb 44 (r 52).
    void monthForTheReport()
    {
        // The environment fixes the clock at 12 February 2021, 10:00. It has to exist before the
        // window, which takes its month from that date.
        QvWindowTestEnv env(QvWindowTestEnv::Opening::Record, QDateTime(QDate(2021, 2, 12), QTime(10, 0)));
        addPerson(QStringLiteral("Mei"), QStringLiteral("Lin"), QDate(1965, 1, 1));
        QvCalend w;

        QCOMPARE(w.windowTitle(), QStringLiteral("Monthly Calendar"));
        // The global holds the first day of the shown month, not today's date, although the clock
        // stands on the 12th.
        QCOMPARE(CalendarMonth, QDate(2021, 2, 1));
        QCOMPARE(CurrentPerson, qint16(0));
        QCOMPARE(qvControl<QvComboBox>(&w, "Combo1")->currentText(), QStringLiteral("Mei Lin"));
        QCOMPARE(
            qvControl<QLabel>(&w, "Label1")->text(), QStringLiteral("Your Chinese Calendar Aspects for February 2021"));
        // The 1st is in cell 0, so cell i shows day i + 1 up to cell 27, and the last week, cells
        // 28 to 34, is hidden.
        for (int i = 0; i < 35; ++i) {
            QCOMPARE(cellLabel(&w, "Label2", i)->isHidden(), i >= 28);
            if (i < 28)
                QCOMPARE(cellLabel(&w, "Label2", i)->text(), QString::number(i + 1));
        }
        // The r in the comment above is the day number minus the birth number, wrapped at 60: 17 -
        // 52 + 60 = 25 for the 1st, and 28 - 52 + 60 = 36 for the 12th.
        QCOMPARE(reportLine(&w, 1), QStringLiteral("Very Auspicious Day"));
        QCOMPARE(reportLine(&w, 12), QStringLiteral("Very Auspicious Day and Good Day for Finance and Wealth"));
        QCOMPARE(reportLine(&w, 13), QStringLiteral("Time for Recreation and Relaxation"));
        QCOMPARE(
            reportLine(&w, 28), QStringLiteral("Good Day for Finance and Wealth and Good Day for Getting things Done"));
        // A single icon stands centred where the pair would stand.
        QLabel *second = cellLabel(&w, "Image3", 0);
        QCOMPARE(cellLabel(&w, "Image2", 0)->x(), second->x() - second->width() / 2);
        QLabel *pairSecond = cellLabel(&w, "Image3", 11);
        // In a pair the first icon starts one width to the left of the second, so the middle of
        // the pair is at the second's x. The half width used for cell 0 centres a lone icon on
        // that same point.
        QCOMPARE(cellLabel(&w, "Image2", 11)->x(), pairSecond->x() - pairSecond->width());
    }

    // Today is also the New Year: the New Year's yellow covers today's red, the
    // frame and border stay; a birthday's cyan covers a festival's colour.
    void dayMarksAndTodayFrame()
    {
        QvWindowTestEnv env(QvWindowTestEnv::Opening::Record, QDateTime(QDate(2021, 2, 12), QTime(10, 0)));
        addPerson(QStringLiteral("Mei"), QStringLiteral("Lin"), QDate(1965, 1, 1));
        // Ann is there for her birthday, 14 February. Only day and month matter for the mark, as
        // the shown year is 2021 and not 1990.
        addPerson(QStringLiteral("Ann"), QStringLiteral("Cole"), QDate(1990, 2, 14));
        QvCalend w;

        QLabel *today = cellLabel(&w, "Label4", 11);
        QVERIFY(!today->isHidden());
        // Cell 11 is the 12th. Two marks compete for one background here, so the order in which
        // the window applies them decides the colour, while the tooltip below keeps both texts.
        QCOMPARE(background(today), qvColor(PaletteColour(PaletteYellow)));
        QCOMPARE(today->toolTip(), QStringLiteral("Today : Chinese New Year"));
        QCOMPARE(cellLabel(&w, "Label2", 11)->toolTip(), QStringLiteral("Today : Chinese New Year"));
        QVERIFY(today->frameStyle() != QFrame::NoFrame);
        QLabel *frame = qvControl<QLabel>(&w, "Label14");
        QVERIFY(!frame->isHidden());
        // The frame is a separate label that lies 4 pixels up and to the left of the day mark, so
        // it has to be moved whenever today's cell changes.
        QCOMPARE(frame->pos(), today->pos() - QPoint(4, 4));

        QLabel *valentine = cellLabel(&w, "Label4", 13);
        QCOMPARE(background(valentine), qvColor(PaletteColour(PaletteCyan)));
        // Festival and birthday share the cell of the 14th. The cyan hides the festival's colour,
        // but its name stays first in the tooltip, joined by a comma, whereas today's text is
        // joined by a colon.
        QCOMPARE(valentine->toolTip(), SpecialDayNames(1) + QStringLiteral(", Ann's Birthday"));
        // The table keeps Li Ch'un on 5 February every year.
        QLabel *term = cellLabel(&w, "Label4", 4);
        QCOMPARE(background(term), qvColor(PaletteColour(PaletteYellow)));
        QCOMPARE(term->toolTip(), QStringLiteral("Li Ch'un : Beginning of Spring"));
        // The 6th has no mark: its label is hidden and its tooltip empty, so nothing of its
        // neighbour on the 5th runs over into it.
        QVERIFY(cellLabel(&w, "Label4", 5)->isHidden());
        QCOMPARE(cellLabel(&w, "Label4", 5)->toolTip(), QString());
    }

    void monthHexagram()
    {
        QvWindowTestEnv env(QvWindowTestEnv::Opening::Record, QDateTime(QDate(2021, 5, 20), QTime(10, 0)));
        addPerson(QStringLiteral("Mei"), QStringLiteral("Lin"), QDate(1965, 1, 1));
        QvCalend w;
        // The trigram numbers are in the globals as soon as the window is built, before a
        // double-click. May has 3 over 3, which is Ch'ien.
        QCOMPARE(ReadingUpper, qint16(3));
        QCOMPARE(ReadingLower, qint16(3));
        QCOMPARE(qvControl<QLabel>(&w, "Label17")->text(),
            QStringLiteral("Ch'ien : The Creative  (Li Hsia : Summer Begins)"));
        QCOMPARE(cellLabel(&w, "Image5", 0)->toolTip(),
            QStringLiteral("Ch'ien : The Creative  (Summer Begins / Grain Filling)"));
        // The index 1 label is checked by its beginning alone, so the wording after the name may
        // change without breaking this test.
        QVERIFY(cellLabel(&w, "Label16", 1)->text().startsWith(QStringLiteral("Ch'ien : ")));
        // No I Ching window yet: the pictures stay disabled, the print button too.
        QVERIFY(!cellLabel(&w, "Image5", 0)->isEnabled());
        QVERIFY(!qvControl<QvPictureButton>(&w, "SSCommand3")->isEnabled());
        // Stepping a month works out the hexagram again: June keeps 3 above and changes the lower
        // trigram from 3 to 7.
        w.stepMonth(1);
        QCOMPARE(ReadingUpper, qint16(3));
        QCOMPARE(ReadingLower, qint16(7));
    }

    void hoursRow_data()
    {
        QTest::addColumn<QTime>("clock");
        QTest::addColumn<int>("doubleHour");
        QTest::addColumn<double>("fraction");
        // A double hour lasts 120 minutes and the first one begins at 23:00. So 23:30 is 30 / 120
        // = 0.25 of the way through it, and 00:30 is 90 / 120 = 0.75, still in the same cell.
        QTest::newRow("23:30") << QTime(23, 30) << 0 << 0.25;
        QTest::newRow("00:30") << QTime(0, 30) << 0 << 0.75;
        // The boundary belongs to the later double hour: at 01:00 the marker stands at the very
        // start of cell 1, not at the end of cell 0.
        QTest::newRow("01:00") << QTime(1, 0) << 1 << 0.0;
    }
    void hoursRow()
    {
        QFETCH(QTime, clock);
        QFETCH(int, doubleHour);
        QFETCH(double, fraction);
        QvWindowTestEnv env(QvWindowTestEnv::Opening::Record, QDateTime(QDate(2021, 3, 9), clock));
        addPerson(QStringLiteral("Mei"), QStringLiteral("Lin"), QDate(1965, 1, 1));
        QvCalend w;
        for (int i = 0; i < 12; ++i) {
            QLabel *hour = cellLabel(&w, "Label10", i);
            // Exactly one of the twelve cells may be filled, so this also fails when a second one
            // is highlighted.
            QCOMPARE(hour->autoFillBackground(), i == doubleHour);
        }
        QLabel *hour = cellLabel(&w, "Label10", doubleHour);
        QCOMPARE(background(hour), qvColor(PaletteColour(PaletteRed)));
        QCOMPARE(cellLabel(&w, "Label10", 0)->text(), QStringLiteral("Tzu"));
        QCOMPARE(cellLabel(&w, "Label10", 0)->toolTip(), QStringLiteral("Hour of the Rat - 23:00 to 00:59"));
        QLabel *marker = qvControl<QLabel>(&w, "Image4");
        // The product is cut to whole pixels before half the marker's width is taken off. The
        // window must round in the same order, or the positions can differ by one pixel.
        QCOMPARE(marker->x(), hour->x() + int(hour->width() * fraction) - marker->width() / 2);
        QVERIFY(marker->toolTip().startsWith(
            QStringLiteral("Time: ") + clock.toString(QStringLiteral("hh:mm")) + QStringLiteral(" - ")));
        // The date stays on the 9th in the 23:30 row too, although that time already lies in the
        // Rat hour that runs past midnight. The day has no leading zero.
        QCOMPARE(qvControl<QLabel>(&w, "Label5")->text(), QStringLiteral("9 Mar 2021"));
    }

    // The month buttons stop at the ends of the tables; no day outside them is looked up.
    void navigationEdges()
    {
        // Opens one month after the first month of the tables, so a single click reaches the edge.
        QvWindowTestEnv env(QvWindowTestEnv::Opening::Record, QDateTime(QDate(1900, 2, 10), QTime(10, 0)));
        addPerson(QStringLiteral("Mei"), QStringLiteral("Lin"), QDate(1965, 1, 1));
        QvCalend w;
        QVERIFY(stepButton(&w, 0)->isEnabled());
        stepButton(&w, 0)->click();
        QCOMPARE(CalendarMonth, QDate(1900, 1, 1));
        QVERIFY(!stepButton(&w, 0)->isEnabled());
        // Calls the method directly, past the disabled button. The limit is therefore kept by
        // stepMonth itself, which leaves the month as it is.
        w.stepMonth(-1);
        QCOMPARE(CalendarMonth, QDate(1900, 1, 1));
        // January 1900 holds the first New Year (31 January 1900).
        QCOMPARE(cellLabel(&w, "Label4", 30)->toolTip(), QStringLiteral("Chinese New Year"));

        // Sets the global behind the window's back to avoid some 1800 clicks. This works because
        // stepMonth counts from CalendarMonth and not from a copy of its own.
        CalendarMonth = QDate(2050, 11, 1);
        w.stepMonth(1);
        QCOMPARE(CalendarMonth, QDate(2050, 12, 1));
        QVERIFY(!stepButton(&w, 1)->isEnabled());
        // Reaching the upper end must also free the back button, which was disabled in January
        // 1900.
        QVERIFY(stepButton(&w, 0)->isEnabled());
        w.stepMonth(1);
        QCOMPARE(CalendarMonth, QDate(2050, 12, 1));
        QCOMPARE(
            qvControl<QLabel>(&w, "Label1")->text(), QStringLiteral("Your Chinese Calendar Aspects for December 2050"));
    }

    // January 2021 fills cells 4..34; February 2021 only 0..27.
    void monthButtonsClearTheGrid()
    {
        QvWindowTestEnv env(QvWindowTestEnv::Opening::Record, QDateTime(QDate(2021, 1, 20), QTime(10, 0)));
        addPerson(QStringLiteral("Mei"), QStringLiteral("Lin"), QDate(1965, 1, 1));
        QvCalend w;
        // In January 2021 cell 30 shows the 27th (30 - 4 + 1), so cells 28 to 34 are in use before
        // the step and have to be hidden by it.
        QVERIFY(!cellLabel(&w, "Label2", 30)->isHidden());
        QVERIFY(!qvControl<QLabel>(&w, "Label14")->isHidden());
        stepButton(&w, 1)->click();
        QCOMPARE(CalendarMonth, QDate(2021, 2, 1));
        for (int i = 28; i < 35; ++i) {
            QVERIFY(cellLabel(&w, "Label2", i)->isHidden());
            QVERIFY(cellLabel(&w, "Image2", i)->isHidden());
            QVERIFY(cellLabel(&w, "Image3", i)->isHidden());
        }
        // Today, 20 January, is not in February, so its frame must go as well and not stay over
        // some other day.
        QVERIFY(qvControl<QLabel>(&w, "Label14")->isHidden());
    }

    // 12 February 2021: solar month 2, day stem 7, so star (2 - 7) mod 12 = 7.
    void dayStarAndDoubleClick()
    {
        QvWindowTestEnv env(QvWindowTestEnv::Opening::Record, QDateTime(QDate(2021, 2, 12), QTime(10, 0)));
        addPerson(QStringLiteral("Mei"), QStringLiteral("Lin"), QDate(1965, 1, 1));
        QvCalend w;
        w.show();
        QLabel *star = qvControl<QLabel>(&w, "Label13");
        QCOMPARE(star->text(), QStringLiteral("Daily Fortune Star"));
        QLabel *number = cellLabel(&w, "Label2", 11);
        // A move with no button held. Qt normally drops such moves for a widget without mouse
        // tracking, so the tracking of the number labels is part of what is tested here.
        QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), number->mapToGlobal(QPointF(5, 5)), Qt::NoButton,
            Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(number, &move);
        // In C++ (2 - 7) % 12 is -5, so the index needs 12 added to reach 7. The text begins with
        // the day number of the cell under the mouse.
        QCOMPARE(star->text(), QStringLiteral("12 - ") + ActivityStars(7));
        QVERIFY(star->text().startsWith(QStringLiteral("12 - Health Star : ")));

        QDate opened;
        qint16 forPerson = 0;
        // The hook notes the globals at the moment of opening, which shows that they are set
        // before the window is opened. It holds references to locals, so it must not be called
        // after this test has returned.
        QvWindows::setOpenHook([&](const QString &) {
            opened = AlmanacDate;
            forPerson = AlmanacForPerson;
        });
        // The double-click lands on the aspect icon, not on the number. Cell 20 is the 21st, as
        // February 2021 starts in cell 0.
        QTest::mouseDClick(cellLabel(&w, "Image2", 20), Qt::LeftButton);
        QCOMPARE(QvWindows::opened(), QStringList { "QvAlmnac" });
        QCOMPARE(opened, QDate(2021, 2, 21));
        // The value is 1 although the only person has index 0, so it must not be read as an index
        // like CurrentPerson.
        QCOMPARE(forPerson, qint16(1));
    }

    // A person chosen in the list redraws the same month and becomes current.
    void personChangeKeepsTheMonth()
    {
        QvWindowTestEnv env(QvWindowTestEnv::Opening::Record, QDateTime(QDate(2021, 2, 12), QTime(10, 0)));
        addPerson(QStringLiteral("Mei"), QStringLiteral("Lin"), QDate(1965, 1, 1));
        const int bo = addPerson(QStringLiteral("Bo"), QStringLiteral("Ang"), QDate(1965, 1, 2));
        QvCalend w;
        QvComboBox *list = qvControl<QvComboBox>(&w, "Combo1");
        // Bo was added second but is listed first, so a row in the list differs from the person's
        // index. The window has to translate row 0 into index 1.
        QCOMPARE(list->itemText(0), QStringLiteral("Bo Ang"));
        // Leaves the month of the fixed clock first. Otherwise a window that jumped back to today
        // would pass the check on CalendarMonth.
        w.stepMonth(-1);
        list->setListIndex(0);
        QCOMPARE(CurrentPerson, qint16(bo));
        QCOMPARE(CalendarMonth, QDate(2021, 1, 1));
        // Born 2 January 1965 (53, odd): 3 January 2021 has number 48 (r 5), 6 January 51 (r 2).
        QCOMPARE(reportLine(&w, 3), QStringLiteral("Very Auspicious Day"));
        // Here r is the birth number minus the day number: 53 - 48 = 5 and 53 - 51 = 2. In
        // monthForTheReport, with the even number 52, the difference is taken the other way round.
        QCOMPARE(reportLine(&w, 6), QStringLiteral("Very Auspicious Day and Good Day for Travelling"));
    }

    // The window as a user sees it; QV_SCREENSHOTS names a folder to keep the picture in.
    void renders()
    {
        QvWindowTestEnv env(QvWindowTestEnv::Opening::Record, QDateTime(QDate(2021, 2, 12), QTime(0, 30)));
        addPerson(QStringLiteral("Mei"), QStringLiteral("Lin"), QDate(1965, 1, 1));
        addPerson(QStringLiteral("Ann"), QStringLiteral("Cole"), QDate(1990, 2, 14));
        QvCalend w;
        w.show();
        // Fills the star line without a mouse move, so that the picture contains it.
        w.showDayStar(20);
        const QPixmap shot = w.grab();
        // A pixmap's size counts device pixels, so this equality needs a device pixel ratio of 1.
        QCOMPARE(shot.size(), w.size());
        const QString dir = qEnvironmentVariable("QV_SCREENSHOTS");
        if (!dir.isEmpty())
            shot.save(dir + QStringLiteral("/qvcalend.png"));
    }

    // Once the I Ching window and the almanac report exist, the month's trigrams open
    // the reading (both pictures disabled meanwhile) and the print button the dialog.
    void openersOnceTheirWindowsExist()
    {
        QvWindowTestEnv env(QvWindowTestEnv::Opening::Record, QDateTime(QDate(2021, 2, 12), QTime(10, 0)));
        addPerson(QStringLiteral("Mei"), QStringLiteral("Lin"), QDate(1965, 1, 1));
        // The factory returns no dialog. The test needs just the names to be registered, since the
        // hook and the list of opened windows show what was asked for.
        const QvWindows::Factory none = [](QWidget *) -> QDialog * { return nullptr; };
        QvWindows::registerWindow(QStringLiteral("QvIChing"), none);
        QvWindows::registerWindow(QStringLiteral("QvPrint"), none);
        QvWindows::registerReport(ReportAlmanac);
        // Created after the registrations, because the enabled state is checked straight after
        // construction. monthHexagram expects the opposite state and relies on these names not
        // being registered.
        QvCalend w;
        QLabel *upper = cellLabel(&w, "Image5", 0);
        QLabel *lower = cellLabel(&w, "Image5", 1);
        QVERIFY(upper->isEnabled());
        bool disabledWhileOpen = false;
        QString subject;
        // Looks at the pictures while the opening is in progress. Afterwards both are enabled
        // again, so the state in between cannot be seen from outside the hook.
        QvWindows::setOpenHook([&](const QString &) {
            disabledWhileOpen = !upper->isEnabled() && !lower->isEnabled();
            subject = ReadingSubject;
        });
        QTest::mouseDClick(lower, Qt::LeftButton);
        QCOMPARE(QvWindows::opened(), QStringList { "QvIChing" });
        QVERIFY(disabledWhileOpen);
        QCOMPARE(subject, QStringLiteral("February"));
        // February has 1 over 3. The double-click was on the lower picture, yet both trigrams are
        // handed over, so either picture opens the whole reading.
        QCOMPARE(ReadingUpper, qint16(1));
        QCOMPARE(ReadingLower, qint16(3));
        QVERIFY(upper->isEnabled() && lower->isEnabled());

        auto *print = qvControl<QvPictureButton>(&w, "SSCommand3");
        QVERIFY(print->isEnabled());
        // Cleared first, so that the 5 found below can come from nothing but the click.
        PrintChoice = 0;
        print->click();
        QCOMPARE(QvWindows::opened().last(), QStringLiteral("QvPrint"));
        QCOMPARE(PrintChoice, qint16(5));
    }

    void registered()
    {
        // Registers the windows of this directory by name; tst_qvdaily.cpp checks the other one.
        RegisterCalendarWindows();
        QVERIFY(QvWindows::isRegistered(QStringLiteral("QvCalend")));
    }
};

// The class with Q_OBJECT is declared in this source file, so the moc output has to be included
// below it, or its meta-object would be undefined at link time.
QV_TEST_MAIN(TestQvCalend)
#include "tst_qvcalend.moc"
