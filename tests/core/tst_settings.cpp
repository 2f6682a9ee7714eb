// Settings access: every value is stored as text; bad stored texts read as the default.
#include <QtTest>

#include "QvGlobal.h"
#include "QvTestSupport.h"

using namespace QvGlobal;

class TestSettings : public QObject {
    Q_OBJECT
private slots:
    void roundTripAsText()
    {
        QvTestEnv env;
        QCOMPARE(SettingsAppName, QStringLiteral("Pelmora"));
        QCOMPARE(SettingsSection, QStringLiteral("Quorvale"));
        QCOMPARE(GetSettingInt(QStringLiteral("ShowHint"), -1), qint16(-1));
        SaveSettingInt(QStringLiteral("Instruct"), -1);
        QCOMPARE(GetSettingInt(QStringLiteral("Instruct"), 0), qint16(-1));
        QCOMPARE(GetSettingStr(QStringLiteral("Instruct"), QString()), QStringLiteral("-1"));
        QSettings raw(env.settingsFile(), QSettings::IniFormat);
        QCOMPARE(raw.value(QStringLiteral("Quorvale/Instruct")).toString(), QStringLiteral("-1"));
    }

    void printFontDefault()
    {
        QvTestEnv env;
        QCOMPARE(GetSettingStr(QStringLiteral("PrintFont"), QStringLiteral("Arial")), QStringLiteral("Arial"));
        SaveSettingStr(QStringLiteral("PrintFont"), QStringLiteral("Noto Serif"));
        QCOMPARE(GetSettingStr(QStringLiteral("PrintFont"), QStringLiteral("Arial")), QStringLiteral("Noto Serif"));
    }

    void storedTexts_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("expected");
        QTest::newRow("half rounds to even down") << "2.5" << 2;
        QTest::newRow("half rounds to even up") << "3.5" << 4;
        QTest::newRow("negative") << "-1" << -1;
        QTest::newRow("blanks") << " 49 " << 49;
        QTest::newRow("not a number") << "abc" << 6;
        QTest::newRow("over 16 bits") << "40000" << 6;
        QTest::newRow("under 16 bits") << "-40000" << 6;
        QTest::newRow("empty") << "" << 6;
    }
    void storedTexts()
    {
        QFETCH(QString, stored);
        QFETCH(int, expected);
        QvTestEnv env;
        SaveSettingStr(QStringLiteral("LotteryNum"), stored);
        QCOMPARE(int(GetSettingInt(QStringLiteral("LotteryNum"), 6)), expected);
    }

    // The shutdown's save: every value in one write, in the order given, the last of a key winning.
    void saveManyInOneGo()
    {
        QvTestEnv env;
        QStringList told;
        SetSettingsObserver([&told](const QString &key, bool write) {
            if (write)
                told.append(key);
        });
        const bool ok = SaveSettings({ { QStringLiteral("ShowHint"), QStringLiteral("0") },
            { QStringLiteral("PrintFont"), QStringLiteral("Noto Serif") },
            { QStringLiteral("ShowHint"), QStringLiteral("-1") },
            { QStringLiteral("NumUsers"), QStringLiteral("12") } });
        SetSettingsObserver({});
        QVERIFY(ok);
        QCOMPARE(told, QStringList({ "ShowHint", "PrintFont", "ShowHint", "NumUsers" }));
        QSettings raw(env.settingsFile(), QSettings::IniFormat);
        QCOMPARE(raw.childGroups(), QStringList { "Quorvale" });
        QCOMPARE(raw.value(QStringLiteral("Quorvale/ShowHint")).toString(), QStringLiteral("-1"));
        QCOMPARE(raw.value(QStringLiteral("Quorvale/PrintFont")).toString(), QStringLiteral("Noto Serif"));
        QCOMPARE(raw.value(QStringLiteral("Quorvale/NumUsers")).toString(), QStringLiteral("12"));
    }

    // A store that cannot be written is reported, not taken for saved.
    void saveManyReportsAFailedWrite()
    {
        QvTestEnv env;
        QFile blocker(env.file(QStringLiteral("not-a-folder")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        SetSettingsFile(env.file(QStringLiteral("not-a-folder/settings.ini")));
        QVERIFY(!SaveSettings({ { QStringLiteral("ShowHint"), QStringLiteral("0") } }));
    }
};

QTEST_GUILESS_MAIN(TestSettings)
#include "tst_settings.moc"
