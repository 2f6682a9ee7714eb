// The settings file is outside input (a user may edit it by hand). The input is
// the file's text; start-up reads it and brings each value into its range, and
// the readers take any key.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "QvGlobal.h"

namespace {

const QTemporaryDir &folder()
{
    static const QTemporaryDir dir;
    if (!dir.isValid()) {
        std::fprintf(stderr, "no temporary folder\n");
        std::abort();
    }
    return dir;
}

void check(bool ok, const char *what, int value)
{
    if (!ok) {
        std::fprintf(stderr, "after start-up %s is %d\n", what, value);
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace QvGlobal;
    // A new name for every input: the settings class keeps files it has read and
    // trusts its copy while the size and time of the file look the same.
    static int run = 0;
    const QString path = folder().filePath(QStringLiteral("settings%1.ini").arg(run++));
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            std::abort();
        f.write(reinterpret_cast<const char *>(data), static_cast<qint64>(size));
    }
    SetSettingsFile(path);
    InitSettings();

    // What start-up reads, in its order and with its defaults, then its clamping.
    ShowHint = GetSettingInt(QStringLiteral("ShowHint"), -1);
    ShowName = GetSettingInt(QStringLiteral("ShowName"), 0);
    LastUser = GetSettingInt(QStringLiteral("LastUser"), 0);
    AstroKi = GetSettingInt(QStringLiteral("AstroKi"), 1);
    KiSex = GetSettingInt(QStringLiteral("KiSex"), 0);
    CalYear = GetSettingInt(QStringLiteral("CalYear"), 0);
    Instruct = GetSettingInt(QStringLiteral("Instruct"), -1);
    PrintFont = GetSettingStr(QStringLiteral("PrintFont"), QStringLiteral("Arial"));
    GreyBack = GetSettingInt(QStringLiteral("GreyBack"), 0);
    WestColour = GetSettingInt(QStringLiteral("WestColour"), 0);
    LotteryNum = GetSettingInt(QStringLiteral("LotteryNum"), 6);
    LotteryMax = GetSettingInt(QStringLiteral("LotteryMax"), 49);
    NormaliseSettings();
    check(LotteryNum >= 1 && LotteryNum <= 11, "LotteryNum", LotteryNum);
    check(LotteryMax >= 1 && LotteryMax <= 64, "LotteryMax", LotteryMax);

    // Any key the file names may be read, as a number and as text.
    for (const QString &key : { QStringLiteral("NumUsers"), QStringLiteral("Options") }) {
        GetSettingInt(key, 7);
        GetSettingStr(key, QStringLiteral("default"));
    }
    SetSettingsFile(QString());
    QFile::remove(path);
    return 0;
}
