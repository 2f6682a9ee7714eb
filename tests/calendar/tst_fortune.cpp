// The fortune window under a fixed clock (Monday 15 June 2026, 10:30) and
// fixed random draws: the career star, age, lucky star and god, the year's
// fortune, the day's star and the hour; the rating colours of both palettes;
// the lists, spin and Today moving the day; the days outside the tables; the
// proverb; and the painting drawn from the archive and fitted into its panel.
//
// By hand: born 15 June 1984, a Keng day (stem 6) of the Horse month (6), so
// the career star is (6 - 6) mod 12 = 0. On 15 June 2026 the age is 42 (the
// birthday counts): lucky star 42 mod 9 = 6, god 42 mod 12 = 6. 2026 is a
// Horse year. 15 June 2026 has day number 57 (stem 6) in the Horse month:
// star 0; the 16th (stem 7) gives (6 - 7) mod 12 = 11. At 10:30 the double
// hour is (11 / 2) = 5, Szu.
#include <QtTest>
#include <QLabel>
#include <QTabWidget>
#include <QToolButton>

#include "Fortune.h"
#include "QvArchive.h"
#include "QvCalendarWindows.h"
#include "QvControls.h"
#include "QvGlobal.h"
#include "QvHelpers.h"
#include "QvPaintingArt.h"
#include "QvPeople.h"
#include "QvPlatform.h"
#include "QvTables.h"
#include "QvTestSupport.h"
#include "QvWindowTest.h"

using namespace QvGlobal;

namespace {
void onlyPerson(const QDate &birth, const QString &first = QStringLiteral("Mei"))
{
    FirstName(0) = first;
    Surname(0) = QStringLiteral("Lin");
    BirthDate(0) = birth;
    Sex(0) = QStringLiteral("F");
    PersonCount = 1;
    CurrentPerson = 0;
    LastUser = 0;
}

QString text(QWidget *w, const char *name)
{
    return qvControl<QLabel>(w, QString::fromLatin1(name))->text();
}
QColor back(QWidget *w, const QString &name)
{
    return qvControl<QWidget>(w, name)->palette().color(QPalette::Window);
}
QvComboBox *list(QWidget *w, const char *name)
{
    return qvControl<QvComboBox>(w, QString::fromLatin1(name));
}
QString fixture(const QString &name)
{
    // By the tests' own folder, not __FILE__: a compiler cache may make that relative.
    return QStringLiteral(QV_TEST_DATA_DIR "/../calendar/data/") + name;
}
} // namespace

class TestFortune : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { FillAllTables(); }
    void init() { qvRecordBoxesAndWindows(); }

    void reading()
    {
        QvWindowTestEnv env(QvWindowTestEnv::Opening::Record);
        QvSystem::setProgramDir(env.dir());
        QvSystem::queueDraws({ 0.0 });
        onlyPerson(QDate(1984, 6, 15));
        Fortune w;
        QCOMPARE(w.windowTitle(), QStringLiteral("Fortune for Mei at Age 42"));
        QCOMPARE(list(&w, "Combo3")->currentText(), QStringLiteral("Mei Lin"));
        QCOMPARE(text(&w, "Label16"), QStringLiteral("Monday 15"));
        QCOMPARE(list(&w, "Combo1")->currentText(), QStringLiteral("June"));
        QCOMPARE(list(&w, "Combo2")->currentText(), QStringLiteral("2026"));
        QCOMPARE(list(&w, "Combo2")->count(), 151);
        QCOMPARE(text(&w, "Label41"), QStringLiteral("The Prosperous and Wealthy Star Guides your Career"));
        QCOMPARE(text(&w, "Label19"),
            QStringLiteral("The Editor : Good for Creative Skills in Art, Design and Literature or Publishing"));
        QCOMPARE(text(&w, "Label13"), QStringLiteral("Based on Year 2026"));
        QCOMPARE(text(&w, "Label12"), QStringLiteral("Based on 42 Years Old"));
        QCOMPARE(text(&w, "Label2"), QStringLiteral("Lucky Star : ") + TextBeforeColon(LuckyStars(6)));
        QCOMPARE(text(&w, "Label4"), TextAfterColon(LuckyStars(6)));
        QCOMPARE(text(&w, "Label3"), QStringLiteral("Lucky God : ") + TextBeforeColon(LuckyGods(6)));
        QCOMPARE(text(&w, "Label5"), TextAfterColon(LuckyGods(6)));
        QCOMPARE(text(&w, "Label8"), QStringLiteral("10:30 is Chinese Hour Szu"));
        QCOMPARE(text(&w, "Label6"), ChineseHours(5));
        QCOMPARE(text(&w, "Label1"), QStringLiteral("Year of the Horse"));
        QCOMPARE(text(&w, "Label9"), YearFortunes(6));
        QCOMPARE(text(&w, "Label10"), QStringLiteral("Lucky Star : The Editor"));
        QCOMPARE(text(&w, "Label11"), ActivityStars(0));
        QCOMPARE(text(&w, "Label14"), Proverbs(0));
        QCOMPARE(qvControl<QTabWidget>(&w, "SSTab1")->count(), 3);
        // The rated texts stand on the colour of their rating's panel.
        const struct {
            const char *label;
            int rating;
        } rated[] = { { "Label4", LuckyStarRatings(6) }, { "Label5", LuckyGodRatings(6) },
            { "Label6", ChineseHourRatings(5) }, { "Label9", YearFortuneRatings(6) }, { "Label11", 4 } };
        for (const auto &r : rated)
            QCOMPARE(
                back(&w, QString::fromLatin1(r.label)), back(&w, qvArrayName(QStringLiteral("SSPanel1"), r.rating)));
        QCOMPARE(back(&w, "Label19"), QColor(255, 255, 255));
    }

    void ratingColours_data()
    {
        QTest::addColumn<int>("westColour");
        QTest::addColumn<QList<QColor>>("colours");
        QTest::newRow("bright") << 0
                                << QList<QColor> { QColor(128, 128, 128), QColor(0, 255, 255), QColor(0, 255, 0),
                                       QColor(255, 255, 0), QColor(255, 0, 0) };
        QTest::newRow("pastel") << -1
                                << QList<QColor> { QColor(224, 224, 224), QColor(128, 255, 255), QColor(128, 255, 128),
                                       QColor(255, 255, 128), QColor(255, 128, 128) };
    }
    void ratingColours()
    {
        QFETCH(int, westColour);
        QFETCH(QList<QColor>, colours);
        QvWindowTestEnv env(QvWindowTestEnv::Opening::Record);
        QvSystem::setProgramDir(env.dir());
        WestColour = static_cast<qint16>(westColour);
        onlyPerson(QDate(1984, 6, 15));
        Fortune w;
        for (int r = 0; r < 5; ++r)
            QCOMPARE(back(&w, qvArrayName(QStringLiteral("SSPanel1"), r)), colours[r]);
        QCOMPARE(text(&w, "SSPanel1(0)"), QStringLiteral("Bad"));
        QCOMPARE(text(&w, "SSPanel1(4)"), QStringLiteral("Good"));
    }

    // The options' grey background replaces the light yellow.
    void greyBackground_data()
    {
        QTest::addColumn<int>("greyBack");
        QTest::addColumn<bool>("yellow");
        QTest::newRow("light yellow") << 0 << true;
        QTest::newRow("standard grey") << -1 << false;
    }
    void greyBackground()
    {
        QFETCH(int, greyBack);
        QFETCH(bool, yellow);
        QvWindowTestEnv env(QvWindowTestEnv::Opening::Record);
        QvSystem::setProgramDir(env.dir());
        GreyBack = static_cast<qint16>(greyBack);
        onlyPerson(QDate(1984, 6, 15));
        Fortune w;
        QCOMPARE(w.palette().color(QPalette::Window) == QColor(255, 255, 192), yellow);
    }

    // The day moves with the spin, the lists and Today; the hour stays the clock's.
    void changingTheDay()
    {
        QvWindowTestEnv env(QvWindowTestEnv::Opening::Record);
        QvSystem::setProgramDir(env.dir());
        onlyPerson(QDate(1984, 6, 15));
        Fortune w;
        qvControl<QToolButton>(&w, "SpinUp")->click();
        QCOMPARE(w.fortuneDay(), QDate(2026, 6, 16));
        QCOMPARE(text(&w, "Label10"), QStringLiteral("Lucky Star : The Craftsman"));
        QCOMPARE(text(&w, "Label8"), QStringLiteral("10:30 is Chinese Hour Szu"));

        w.setFortuneDay(QDate(2026, 6, 30));
        w.spinDay(1);
        QCOMPARE(list(&w, "Combo1")->currentText(), QStringLiteral("July"));
        w.setFortuneDay(QDate(2026, 12, 31));
        qvControl<QToolButton>(&w, "SpinUp")->click();
        QCOMPARE(w.fortuneDay(), QDate(2027, 1, 1));
        QCOMPARE(list(&w, "Combo2")->currentText(), QStringLiteral("2027"));
        qvControl<QToolButton>(&w, "SpinDown")->click();
        QCOMPARE(w.fortuneDay(), QDate(2026, 12, 31));

        // The 31st with April chosen rolls over to 1 May; February in a common year to 3 March.
        w.setFortuneDay(QDate(2026, 5, 31));
        list(&w, "Combo1")->setListIndex(3);
        QCOMPARE(w.fortuneDay(), QDate(2026, 5, 1));
        QCOMPARE(list(&w, "Combo1")->currentText(), QStringLiteral("May"));
        w.setFortuneDay(QDate(2026, 1, 31));
        list(&w, "Combo1")->setListIndex(1);
        QCOMPARE(w.fortuneDay(), QDate(2026, 3, 3));
        list(&w, "Combo2")->setListIndex(100);
        QCOMPARE(w.fortuneDay(), QDate(2000, 3, 3));
        QCOMPARE(text(&w, "Label13"), QStringLiteral("Based on Year 2000"));
        QCOMPARE(text(&w, "Label12"), QStringLiteral("Based on 15 Years Old"));

        qvControl<QvPictureButton>(&w, "SSCommand1")->click();
        QCOMPARE(w.fortuneDay(), QDate(2026, 6, 15));
        QCOMPARE(w.windowTitle(), QStringLiteral("Fortune for Mei at Age 42"));
        QVERIFY(QvMessage::recorded().isEmpty());
    }

    void ages_data()
    {
        QTest::addColumn<QDate>("birth");
        QTest::addColumn<QDate>("day");
        QTest::addColumn<QString>("title");
        QTest::newRow("29 Feb birth, 28 Feb") << QDate(2000, 2, 29) << QDate(2001, 2, 28) << "Fortune for Ann at Age 0";
        QTest::newRow("29 Feb birth, 1 Mar") << QDate(2000, 2, 29) << QDate(2001, 3, 1) << "Fortune for Ann at Age 1";
        QTest::newRow("before the birth") << QDate(2000, 2, 29) << QDate(1990, 5, 5) << "Fortune for Ann at Age 0";
    }
    void ages()
    {
        QFETCH(QDate, birth);
        QFETCH(QDate, day);
        QFETCH(QString, title);
        QvWindowTestEnv env(QvWindowTestEnv::Opening::Record);
        QvSystem::setProgramDir(env.dir());
        onlyPerson(birth, QStringLiteral("Ann"));
        Fortune w;
        w.setFortuneDay(day);
        QCOMPARE(w.windowTitle(), title);
        QCOMPARE(text(&w, "Label2"),
            QStringLiteral("Lucky Star : ") + TextBeforeColon(LuckyStars(title.back() == '1' ? 1 : 0)));
    }

    // A day no year of the tables holds is refused; the day before stays.
    void daysOutsideTheTables_data()
    {
        QTest::addColumn<QDate>("from");
        QTest::addColumn<int>("month");
        QTest::addColumn<QString>("message");
        QTest::newRow("January 1900") << QDate(1900, 2, 10) << 0 << "Year for 10 Jan 1900 Not Found";
        QTest::newRow("June 2050") << QDate(2050, 1, 10) << 5 << "Year for 10 Jun 2050 Not Found";
    }
    void daysOutsideTheTables()
    {
        QFETCH(QDate, from);
        QFETCH(int, month);
        QFETCH(QString, message);
        QvWindowTestEnv env(QvWindowTestEnv::Opening::Record);
        QvSystem::setProgramDir(env.dir());
        onlyPerson(QDate(1984, 6, 15));
        Fortune w;
        w.setFortuneDay(from);
        QVERIFY(QvMessage::recorded().isEmpty());
        list(&w, "Combo1")->setListIndex(month);
        QCOMPARE(QvMessage::recorded().size(), 1);
        QCOMPARE(QvMessage::recorded().first().text, message);
        QCOMPARE(QvMessage::recorded().first().title, QStringLiteral("Quorvale Error"));
        QCOMPARE(w.fortuneDay(), from);
        QCOMPARE(list(&w, "Combo1")->listIndex(), from.month() - 1);
        QCOMPARE(text(&w, "Label13"), QStringLiteral("Based on Year %1").arg(from.year()));
    }

    void proverbs()
    {
        QvWindowTestEnv env(QvWindowTestEnv::Opening::Record);
        QvSystem::setProgramDir(env.dir());
        onlyPerson(QDate(1984, 6, 15));
        Fortune w;
        QvSystem::queueDraws({ 0.999 });
        QTest::mouseClick(qvControl<QLabel>(&w, "Label14"), Qt::LeftButton);
        QCOMPARE(text(&w, "Label14"), Proverbs(ProverbCount - 1));
        QCOMPARE(qvControl<QLabel>(&w, "Label14")->toolTip(), QStringLiteral("Ancient Chinese Proverb"));
    }

    // Three paintings of 160 x 120 pixels: a draw of 0.5 gives member 2, shown
    // at its natural size (2400 x 1800 twips) centred in the free 3120 x 5580:
    // left (3120 - 2400) / 2 + 60 = 420 twips, top (5580 - 1800) / 2 + 480 = 2370.
    void painting()
    {
        QvWindowTestEnv env(QvWindowTestEnv::Opening::Record);
        QvSystem::setProgramDir(env.dir());
        env.copyFixture(QStringLiteral("painting.dat"));
        QvSystem::queueDraws({ 0.0, 0.5 });
        onlyPerson(QDate(1984, 6, 15));
        Fortune w;
        QLabel *picture = qvControl<QLabel>(&w, "Image1");
        QCOMPARE(text(&w, "Label21"), QStringLiteral("Bamboo by the River"));
        QCOMPARE(picture->toolTip(), QStringLiteral("'Bamboo by the River'"));
        QVERIFY(!picture->isHidden());
        QCOMPARE(picture->geometry(), QRect(28, 158, 160, 120));
        QvSystem::queueDraws({ 0.9 });
        QTest::mouseDClick(picture, Qt::LeftButton);
        QCOMPARE(text(&w, "Label21"), QStringLiteral("Red Sun over the Lake"));
        // Nothing of the archive is left behind in the program's folder.
        QVERIFY(!QFileInfo::exists(env.file(QStringLiteral("painting.tmp"))));
    }

    // 600 x 200 pixels (9000 x 3000 twips) is wider than the free 3120: it
    // becomes 3120 x 1040 twips (208 x 69 pixels), its proportions kept.
    void widePaintingFitted()
    {
        QvWindowTestEnv env(QvWindowTestEnv::Opening::Record);
        QvSystem::setProgramDir(env.dir());
        QFile::copy(fixture(QStringLiteral("painting_wide.dat")), env.file(QStringLiteral("painting.dat")));
        onlyPerson(QDate(1984, 6, 15));
        Fortune w;
        QLabel *picture = qvControl<QLabel>(&w, "Image1");
        QCOMPARE(text(&w, "Label21"), QStringLiteral("Long Scroll of the Yangtze"));
        QCOMPARE(picture->geometry(), QRect(4, 183, 208, 69));
    }

    // Without a painting of the archive the panel shows the designed painting
    // and no description: 496 x 960 pixels at double density, 3720 x 7200
    // twips, to the height 2883 x 5580; left (3120 - 2883) / 2 + 60 = 178,
    // top 480; in pixels (12, 32, 192, 372).
    void designedPainting_data()
    {
        QTest::addColumn<QString>("archive"); // "" none, "empty", or a fixture
        QTest::newRow("missing") << "";
        QTest::newRow("empty") << "empty";
        QTest::newRow("damaged") << fixture(QStringLiteral("painting_damaged.dat"));
        QTest::newRow("member no picture") << QStringLiteral(QV_TEST_DATA_DIR "/painting_words.dat");
    }
    void designedPainting()
    {
        QFETCH(QString, archive);
        QvWindowTestEnv env(QvWindowTestEnv::Opening::Record);
        QvSystem::setProgramDir(env.dir());
        const QString target = env.file(QStringLiteral("painting.dat"));
        if (archive == QLatin1String("empty")) {
            QFile f(target);
            QVERIFY(f.open(QIODevice::WriteOnly));
        } else if (!archive.isEmpty()) {
            QVERIFY(QFile::copy(archive, target));
        }
        onlyPerson(QDate(1984, 6, 15));
        Fortune w;
        QLabel *picture = qvControl<QLabel>(&w, "Image1");
        const QImage designed = QvPaintingArt::designed().toImage();
        QVERIFY(!designed.isNull());
        QVERIFY(!picture->isHidden());
        QCOMPARE(picture->pixmap().toImage(), designed);
        QCOMPARE(picture->geometry(), QRect(12, 32, 192, 372));
        QCOMPARE(text(&w, "Label21"), QString());
        qvSaveScreenshot(&w, QStringLiteral("fortune-designed"));
        QCOMPARE(picture->toolTip(), QString());
        QTest::mouseDClick(picture, Qt::LeftButton);
        QCOMPARE(picture->pixmap().toImage(), designed);
        QCOMPARE(text(&w, "Label21"), QString());
        QVERIFY(QvMessage::recorded().isEmpty());
    }

    // With nobody in the directory no painting is drawn: the panel still shows the designed one.
    void designedPaintingWithoutPeople()
    {
        QvWindowTestEnv env(QvWindowTestEnv::Opening::Record);
        QvSystem::setProgramDir(env.dir());
        PersonCount = 0;
        Fortune w;
        QLabel *picture = qvControl<QLabel>(&w, "Image1");
        QVERIFY(!picture->isHidden());
        QCOMPARE(picture->pixmap().toImage(), QvPaintingArt::designed().toImage());
    }

    // The archive the build puts beside the program: a painting of it with its
    // description above, fitted to touch the panel's free area and centred in it.
    void shippedPainting_data()
    {
        QTest::addColumn<double>("draw");
        QTest::newRow("first member") << 0.0;
        QTest::newRow("middle member") << 0.5;
        QTest::newRow("last member") << 0.999;
    }
    void shippedPainting()
    {
        QFETCH(double, draw);
        const QString shipped = QStringLiteral(QV_BIN_DIR "/painting.dat");
        QVERIFY2(QFileInfo(shipped).isFile(), "the build put no painting.dat beside the program");
        const int n = QuorvaleFileCount(shipped);
        QVERIFY(n >= 12);
        QvWindowTestEnv env(QvWindowTestEnv::Opening::Record);
        QvSystem::setProgramDir(env.dir());
        QVERIFY(QFile::copy(shipped, env.file(QStringLiteral("painting.dat"))));
        // Proverb, then the member.
        QvSystem::queueDraws({ 0.0, draw });
        onlyPerson(QDate(1984, 6, 15));
        Fortune w;
        QString buffer;
        const QString description = buffer.left(QuorvaleGetFileDesc(shipped, int(draw * n) + 1, buffer));
        QLabel *picture = qvControl<QLabel>(&w, "Image1");
        QCOMPARE(text(&w, "Label21"), description);
        QCOMPARE(picture->toolTip(), QStringLiteral("'") + description + QStringLiteral("'"));
        QVERIFY(!picture->isHidden());
        QVERIFY(!picture->pixmap().isNull());
        // The free area: 3120 x 5580 twips from (60, 480), 208 x 372 pixels from (4, 32).
        const QRect area(4, 32, 208, 372);
        const QString fault = qvFitFault(picture->geometry(), area);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        qvSaveScreenshot(&w, QStringLiteral("fortune"));
    }

    // Every description of the shipped archive is read whole in the panel's
    // description label, wrapped within its two lines.
    void shippedDescriptionsFit_data()
    {
        QTest::addColumn<QString>("description");
        const QString shipped = QStringLiteral(QV_BIN_DIR "/painting.dat");
        for (int m = 1; m <= QuorvaleFileCount(shipped); ++m) {
            QString buffer;
            const QString d = buffer.left(QuorvaleGetFileDesc(shipped, m, buffer));
            QTest::newRow(qPrintable(QStringLiteral("member %1").arg(m))) << d;
        }
    }
    void shippedDescriptionsFit()
    {
        QFETCH(QString, description);
        QvWindowTestEnv env(QvWindowTestEnv::Opening::Record);
        QvSystem::setProgramDir(env.dir());
        PersonCount = 0;
        Fortune w;
        QLabel *label = qvControl<QLabel>(&w, "Label21");
        const QRect needed
            = QFontMetrics(label->font())
                  .boundingRect(QRect(0, 0, label->width(), 10000), Qt::TextWordWrap | Qt::AlignHCenter, description);
        QVERIFY2(needed.height() <= label->height() && needed.width() <= label->width(),
            qPrintable(QStringLiteral("needs %1 x %2, has %3 x %4")
                           .arg(needed.width())
                           .arg(needed.height())
                           .arg(label->width())
                           .arg(label->height())));
    }

    void renders()
    {
        QvWindowTestEnv env(QvWindowTestEnv::Opening::Record);
        QvSystem::setProgramDir(env.dir());
        env.copyFixture(QStringLiteral("painting.dat"));
        onlyPerson(QDate(1984, 6, 15));
        Fortune w;
        w.show();
        for (int t = 0; t < 3; ++t) {
            qvControl<QTabWidget>(&w, "SSTab1")->setCurrentIndex(t);
            const QPixmap shot = w.grab();
            QCOMPARE(shot.size(), w.size());
            const QString dir = qEnvironmentVariable("QV_SCREENSHOTS");
            if (!dir.isEmpty())
                shot.save(dir + QStringLiteral("/fortune%1.png").arg(t));
        }
    }

    void registered()
    {
        RegisterCalendarWindows();
        QVERIFY(QvWindows::isRegistered(QStringLiteral("Fortune")));
    }
};

QV_TEST_MAIN(TestFortune)
#include "tst_fortune.moc"
