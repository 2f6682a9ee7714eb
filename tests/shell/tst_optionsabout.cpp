// The options dialog, the About box in its two roles and the installation-error dialog.
#include <QtTest>

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "ABTQuor.h"
#include "InstErr.h"
#include "QvAddresses.h"
#include "QvGlobal.h"
#include "QvOption.h"
#include "QvPlatform.h"
#include "QvTestSupport.h"
#include "QvWindowTest.h"

using namespace QvGlobal;

// Every test builds its own QvWindowTestEnv before it touches a global setting or a dialog, and
// declares the dialog after it, so that the dialog is destroyed first. Dialogs are worked through
// their named controls. The outcome is then read from the QvGlobal settings, the dialog's result,
// or the requests and messages that QvShell and QvMessage record.
class TestOptionsAbout : public QObject {
    Q_OBJECT

private slots:

    void applyKeepsMeaning_data()
    {
        QTest::addColumn<int>("calYear");
        QTest::addColumn<int>("astroKi");
        QTest::addColumn<int>("flags");
        QTest::addColumn<int>("expectedCalYear");
        // A stored 5 has to come back as 1, while AstroKi keeps its 1 and the flags go from 1 to
        // -1.
        QTest::newRow("lunar stored as 5 becomes 1") << 5 << 1 << 1 << 1;
        QTest::newRow("solar, HSIA Ki") << 0 << 0 << 0 << 0;
        QTest::newRow("odd boolean values") << 1 << 1 << 7 << 1;
    }
    // "Apply" without changes leaves every setting with its meaning: booleans -1 or 0.
    void applyKeepsMeaning()
    {
        QFETCH(int, calYear);
        QFETCH(int, astroKi);
        QFETCH(int, flags);
        QFETCH(int, expectedCalYear);
        QvWindowTestEnv env(QvWindowTestEnv::Opening::Registered);
        PersonCount = 1;
        CalYear = calYear;
        AstroKi = astroKi;
        // One number goes into all five booleans, and all settings are in place before the dialog
        // is built, since the test changes nothing in it afterwards.
        ShowName = Instruct = GreyBack = WestColour = KiSex = flags;
        QvOption dlg;
        qvControl<QPushButton>(&dlg, "Command2")->click();
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        QCOMPARE(int(CalYear), expectedCalYear);
        QCOMPARE(int(AstroKi), astroKi);
        // Any nonzero flag counts as true: 1 and 7 both have to be stored as -1, and 0 stays 0. A
        // dialog that left the old number alone would fail on the rows with 1 and 7.
        const qint16 b = flags ? -1 : 0;
        QCOMPARE(ShowName, b);
        QCOMPARE(Instruct, b);
        QCOMPARE(GreyBack, b);
        QCOMPARE(WestColour, b);
        QCOMPARE(KiSex, b);
    }

    void cancelStoresNothing()
    {
        QvWindowTestEnv env(QvWindowTestEnv::Opening::Registered);
        PersonCount = 1;
        // Starts at 0 so that a leaked choice would show: in choicesStored the same radio button
        // leaves CalYear at 1.
        CalYear = 0;
        QvOption dlg;
        QCOMPARE(dlg.windowTitle(), QStringLiteral("System Options"));
        qvControl<QRadioButton>(&dlg, "SSOption1(1)")->click();
        qvControl<QCheckBox>(&dlg, "SSCheck4")->click();
        // Two controls have been changed by now, so leaving through Command1 has something to
        // discard.
        qvControl<QPushButton>(&dlg, "Command1")->click();
        QCOMPARE(CalYear, qint16(0));
        QCOMPARE(Instruct, qint16(0));
    }

    void choicesStored()
    {
        QvWindowTestEnv env(QvWindowTestEnv::Opening::Registered);
        PersonCount = 1;
        QvOption dlg;
        qvControl<QRadioButton>(&dlg, "SSOption1(1)")->click();
        qvControl<QRadioButton>(&dlg, "SSOption2(1)")->click();
        // A click toggles a check box, so the -1 expected below relies on both boxes opening
        // unchecked.
        qvControl<QCheckBox>(&dlg, "SSCheck8")->click();
        qvControl<QCheckBox>(&dlg, "SSCheck2")->click();
        // Stores directly, without the button that applyKeepsMeaning clicks. A chosen radio button
        // is kept as its index, here 1, and a ticked box as -1.
        dlg.apply();
        QCOMPARE(CalYear, qint16(1));
        QCOMPARE(AstroKi, qint16(1));
        QCOMPARE(KiSex, qint16(-1));
        QCOMPARE(WestColour, qint16(-1));
    }

    void emptyDirectoryCaption()
    {
        QvWindowTestEnv env(QvWindowTestEnv::Opening::Registered);
        // The caption depends on the number of people: with one person, cancelStoresNothing
        // expects "System Options" instead.
        PersonCount = 0;
        QvOption dlg;
        QCOMPARE(dlg.windowTitle(), QStringLiteral("Select Your Program Options"));
    }

    void aboutRoles_data()
    {
        QTest::addColumn<bool>("startup");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("greeting");
        QTest::newRow("splash") << true << "Loading The Vestamor"
                                << "Start" << false;
        QTest::newRow("about") << false << "About The Vestamor"
                               << "Close" << true;
    }
    void aboutRoles()
    {
        QFETCH(bool, startup);
        QFETCH(QString, caption);
        QFETCH(QString, button);
        QFETCH(bool, greeting);
        QvWindowTestEnv env(QvWindowTestEnv::Opening::Registered);
        // Set before the dialog is constructed, because the same class serves both roles and the
        // caption, button and greeting checked below follow from this value.
        StartupMode = startup ? -1 : 0;
        ABTQuor dlg;
        dlg.show();
        QCOMPARE(dlg.windowTitle(), caption);
        QCOMPARE(qvControl<QPushButton>(&dlg, "Command1")->text(), button);
        // isVisible() is false for any child of a window not yet shown, so the "about" row needs
        // the show() above.
        QCOMPARE(qvControl<QLabel>(&dlg, "Label3")->isVisible(), greeting);
        QVERIFY(dlg.pos().x() >= 0 && dlg.pos().y() >= 0);
    }

    void aboutLinks()
    {
        QvWindowTestEnv env(QvWindowTestEnv::Opening::Registered);
        ABTQuor dlg;
        dlg.show();
        // A QLabel has no click() of its own, so a real mouse press and release is sent to it.
        QTest::mouseClick(qvControl<QLabel>(&dlg, "Label1"), Qt::LeftButton);
        QTest::mouseClick(qvControl<QLabel>(&dlg, "Label7"), Qt::LeftButton);
        // The order matters: the list holds the requests in the order of the clicks, Label1's page
        // first.
        QCOMPARE(QvShell::requests(), (QStringList { QvAddresses::MakerWebPage, QvAddresses::DistributorWebPage }));
        QVERIFY(QvMessage::recorded().isEmpty());

        // With the second argument true, the same two clicks end in error messages. It is set back
        // at the end for the tests that follow.
        QvShell::setTestMode(true, true);
        QTest::mouseClick(qvControl<QLabel>(&dlg, "Label1"), Qt::LeftButton);
        QTest::mouseClick(qvControl<QLabel>(&dlg, "Label7"), Qt::LeftButton);
        const auto rec = QvMessage::recorded();
        QCOMPARE(rec.size(), 2);
        // The two labels report failure in different words: this text has two spaces after
        // "Unable", the other has one, and the titles differ too.
        QCOMPARE(rec[0].text, QStringLiteral("Unable  to Open Web Site"));
        QCOMPARE(rec[0].title, QStringLiteral("Feng Shui Error"));
        QCOMPARE(rec[1].text, QStringLiteral("Unable to Open Web Site"));
        QCOMPARE(rec[1].title, QStringLiteral("Internet Error"));
        QCOMPARE(rec[1].icon, QvMessage::Icon::Exclamation);
        QvShell::setTestMode(true, false);
    }

    // The dialog names the files it missed and the folder it looked in, and
    // tells a user of this system how to install again; every text fits with
    // the buttons below it, however long the folder's name.
    void installErrorSaysWhatIsMissing_data()
    {
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QString>("subfolder");
        QTest::newRow("no qvfont.dat") << QStringList { "qvhex.dat" } << QString();
        QTest::newRow("no qvhex.dat") << QStringList { "qvfont.dat" } << QString();
        QTest::newRow("neither, deep in a long folder")
            << QStringList {} << QStringLiteral("opt/pelmora-quorvale-installed-for-everyone/lib/quorvale/program");
    }
    void installErrorSaysWhatIsMissing()
    {
        QFETCH(QStringList, present);
        QFETCH(QString, subfolder);
        QvWindowTestEnv env(QvWindowTestEnv::Opening::Registered);
        const QString folder = QDir(env.dir()).filePath(subfolder);
        // mkpath() also succeeds when the folder already exists.
        QVERIFY(QDir().mkpath(folder));
        for (const QString &name : present) {
            QFile f(QDir(folder).filePath(name));
            // Opening for writing creates the file, and it stays empty: the dialog has to count it
            // as present by its existence alone.
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        // Both paths point into the same folder whether or not the file was created, so a missing
        // one is a path with nothing behind it.
        HexArchivePath = QDir(folder).filePath(QStringLiteral("qvhex.dat"));
        FontArchivePath = QDir(folder).filePath(QStringLiteral("qvfont.dat"));

        InstErr dlg;
        dlg.show();
        QCOMPARE(
            qvControl<QLabel>(&dlg, "Label1")->text(), QStringLiteral("The Vestamor cannot find some required files"));
        auto *what = qvControl<QLabel>(&dlg, "Label2");
        // Zero-width spaces give a long path places to wrap. They are removed so that the file
        // names and the folder can be matched as plain text.
        const QString shown = QString(what->text()).remove(QChar(0x200B));
        // A file has to be named exactly when it is absent: with only qvhex.dat present, the text
        // must mention qvfont.dat and not qvhex.dat.
        for (const QString &name : { QStringLiteral("qvhex.dat"), QStringLiteral("qvfont.dat") })
            QCOMPARE(shown.contains(name), !present.contains(name));
        QVERIFY2(shown.contains(QDir::toNativeSeparators(folder)), qPrintable(shown));

        const QString advice = qvControl<QLabel>(&dlg, "Label3")->text();
        QVERIFY2(advice.contains(QLatin1String("cmake --install build")), qPrintable(advice));
        QVERIFY2(advice.contains(QLatin1String("package tools")), qPrintable(advice));
        for (const QLabel *l : dlg.findChildren<QLabel *>())
            for (const char *wrong : { "Orlinde", "SETUP.EXE", "CD-Rom", "Windows" })
                QVERIFY2(!l->text().contains(QLatin1String(wrong)), qPrintable(l->objectName() + ": " + l->text()));
        QCOMPARE(qvControl<QLabel>(&dlg, "Label5")->text(), QStringLiteral("For Help:"));

        // The texts have their room, one below the other, and the buttons come after them inside the window.
        int below = what->geometry().top();
        // heightForWidth() gives the height the wrapped text needs at the label's actual width, so
        // a shorter label would cut its text off.
        for (const char *name : { "Label2", "Label3" }) {
            auto *l = qvControl<QLabel>(&dlg, name);
            QVERIFY2(l->geometry().top() >= below, name);
            QVERIFY2(l->height() >= l->heightForWidth(l->width()), name);
            // QRect::bottom() is the last row inside the label: top 40 and height 30 give 69, so a
            // control starting at 70 passes the strict comparison below.
            below = l->geometry().bottom();
        }
        // Each of these is compared with the bottom of Label3 and not with one another, so they
        // may stand side by side.
        for (const char *name : { "Command1", "Command2", "Label5", "Label7" }) {
            auto *w = qvControl(&dlg, name);
            QVERIFY2(w->geometry().top() > below, name);
            QVERIFY2(dlg.rect().contains(w->geometry()), name);
        }
        qvSaveScreenshot(&dlg, QStringLiteral("InstErr"));
    }

    void installErrorMail()
    {
        QvWindowTestEnv env(QvWindowTestEnv::Opening::Registered);
        InstErr dlg;
        QCOMPARE(dlg.windowTitle(), QStringLiteral("Installation Error"));
        auto *mail = qvControl<QPushButton>(&dlg, "Command2");
        QCOMPARE(mail->text(), QvAddresses::SupportMail);
        mail->click();
        QCOMPARE(QvShell::requests(), QStringList { QStringLiteral("mailto:") + QvAddresses::SupportMail });
        QvShell::setTestMode(true, true);
        mail->click();
        // Exactly one message also shows that the first, successful click reported nothing.
        QCOMPARE(QvMessage::recorded().size(), 1);
        QCOMPARE(QvMessage::recorded()[0].title, QStringLiteral("Email Error"));
        QvShell::setTestMode(true, false);
        // Writing a mail, whether it opened or failed, must not count as choosing to exit.
        QVERIFY(!dlg.exitChosen());
        QCOMPARE(qvControl<QPushButton>(&dlg, "Command1")->text(), QStringLiteral("E&xit"));
        qvControl<QPushButton>(&dlg, "Command1")->click();
        QVERIFY(dlg.exitChosen());
        // Rejected is also the result a QDialog starts with, so only exitChosen() tells that the
        // exit button was used.
        QCOMPARE(dlg.result(), int(QDialog::Rejected));
    }
};

QV_TEST_MAIN(TestOptionsAbout)
#include "tst_optionsabout.moc"
