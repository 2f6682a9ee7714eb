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
        // Numbers no 16-bit setting can hold, which the conversion must not even try.
        QTest::newRow("nan") << "nan" << 6;
        QTest::newRow("inf") << "inf" << 6;
        QTest::newRow("-inf") << "-inf" << 6;
        QTest::newRow("1e19") << "1e19" << 6;
        QTest::newRow("-1e19") << "-1e19" << 6;
        QTest::newRow("1e300") << "1e300" << 6;
        QTest::newRow("32767.5 rounds to 32768") << "32767.5" << 6;
        QTest::newRow("32766.5 rounds to 32766") << "32766.5" << 32766;
    }
    void storedTexts()
    {
        QFETCH(QString, stored);
        QFETCH(int, expected);
        QvTestEnv env;
        SaveSettingStr(QStringLiteral("LotteryNum"), stored);
        QCOMPARE(int(GetSettingInt(QStringLiteral("LotteryNum"), 6)), expected);
    }
};

QTEST_GUILESS_MAIN(TestSettings)
#include "tst_settings.moc"
