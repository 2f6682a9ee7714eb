#include "QvGlobal.h"
#include "QvPeople.h"

#include <QSettings>

#include <memory>

namespace QvGlobal {

// Defined here, not inline in the header: every file that includes the header
// would carry its own guarded set-up of them, and each start ran through all of those.
QString SettingsAppName;
QString SettingsSection;
PersonEditData PersonEdit;
FamousPickData FamousPick;
DetailRequestData DetailRequest;
PrintRequestData PrintRequest;
IChingRequestData IChingRequest;
AlmanacRequestData AlmanacRequest;
AdjustRequestData AdjustRequest;
LocationRequestData LocationRequest;
LoPanSelectionData LoPanSelection;
QString TopicTitle;
QString HintSubject;
HoroscopeSymbolsData HoroscopeSymbols;
QvArray<qint16> DirectionLocation(0, 8);
QvArray<qint16> HelpedByStars(0, 3);
QvArray<qint16> HinderedByStars(0, 3);
QvArray<QString> PrincipalTraits(0, 8);
QvArray<QString> PrincipalCareers(0, 8);
QvArray<QString> CharacterTraits(0, 8);
QvArray<QString> EnergeticTraits(0, 8);
QString SelectedOil;
QString TipSearchText;
QString TitleSuffix;
QString EditionText;
QString HexArchivePath;
QString FontArchivePath;
QString ScratchPath;

namespace Store {
const QString Trigrams = QStringLiteral("Image2");
const QString Coins = QStringLiteral("Image4");
const QString Stems = QStringLiteral("Image5");
const QString Animals = QStringLiteral("Image6");
const QString Elements = QStringLiteral("Image7");
const QString Directions = QStringLiteral("Image8");
const QString TrigramsAlt = QStringLiteral("Image9");
} // namespace Store

namespace {
QString g_settingsFile;
std::function<void(const QString &, bool)> g_observer;

std::unique_ptr<QSettings> openStore()
{
    std::unique_ptr<QSettings> s;
    if (!g_settingsFile.isEmpty())
        s = std::make_unique<QSettings>(g_settingsFile, QSettings::IniFormat);
    else
        s = std::make_unique<QSettings>(
            SettingsAppName.isEmpty() ? QStringLiteral("Pelmora") : SettingsAppName, QStringLiteral("Quorvale"));
    s->beginGroup(SettingsSection.isEmpty() ? QStringLiteral("Quorvale") : SettingsSection);
    return s;
}

// The store of the innermost batch; null outside one.
QSettings *g_batch = nullptr;

// The batch's store, or one opened for this access alone.
class SettingsStore {
public:
    SettingsStore()
        : m_own(g_batch ? nullptr : openStore())
    {
    }
    QSettings *operator->() const { return m_own ? m_own.get() : g_batch; }

private:
    std::unique_ptr<QSettings> m_own;
};
} // namespace

SettingsBatch::SettingsBatch()
    : m_store(openStore())
    , m_outer(g_batch)
{
    g_batch = m_store.get();
}

SettingsBatch::~SettingsBatch()
{
    g_batch = m_outer;
}

void SetSettingsFile(const QString &path)
{
    g_settingsFile = path;
}
void SetSettingsObserver(std::function<void(const QString &, bool)> observer)
{
    g_observer = std::move(observer);
}

void InitSettings()
{
    SettingsAppName = QStringLiteral("Pelmora");
    SettingsSection = QStringLiteral("Quorvale");
}

qint16 GetSettingInt(const QString &key, qint16 defaultValue)
{
    const QString text = GetSettingStr(key, QString::number(defaultValue)).trimmed();
    bool ok = false;
    const double v = text.toDouble(&ok);
    // A stored text that is not a number, is not finite ("nan", "inf") or does
    // not fit 16 bits would otherwise fail every start-up from now on; it reads
    // as the default instead.
    long long r = 0;
    if (!ok || !QvRuntime::roundHalfEvenWithin(v, -32768, 32767, r))
        return defaultValue;
    return static_cast<qint16>(r);
}

void NormaliseSettings()
{
    if (LotteryNum < 1)
        LotteryNum = 6;
    if (LotteryNum > 11)
        LotteryNum = 11;
    if (LotteryMax < 1)
        LotteryMax = 49;
    if (LotteryMax > 64)
        LotteryMax = 64;
    // No draw of more distinct numbers than there are: the lottery window keeps
    // the count at or below the highest number.
    if (LotteryNum > LotteryMax)
        LotteryNum = LotteryMax;
    // Switches read as non-zero or zero; the check boxes show them as True or False.
    for (qint16 *flag : { &ShowHint, &ShowName, &KiSex, &Instruct, &GreyBack, &WestColour }) {
        if (*flag != 0)
            *flag = QvRuntime::True;
    }
    // The options dialog knows 0 and 1 only, and shows any other value as 1.
    if (AstroKi != 0)
        AstroKi = 1;
    if (CalYear != 0)
        CalYear = 1;
    if (LastUser < 0)
        LastUser = 0;
}

QString GetSettingStr(const QString &key, const QString &defaultValue)
{
    if (g_observer)
        g_observer(key, false);
    const SettingsStore s;
    const QVariant v = s->value(key);
    if (!v.isValid())
        return defaultValue;
    return v.toString();
}

void SaveSettingInt(const QString &key, qint16 value)
{
    SaveSettingStr(key, QString::number(value));
}

void SaveSettingStr(const QString &key, const QString &value)
{
    if (g_observer)
        g_observer(key, true);
    const SettingsStore s;
    s->setValue(key, value);
    s->sync();
}

bool SaveSettings(const QList<std::pair<QString, QString>> &values)
{
    const SettingsStore s;
    for (const auto &[key, value] : values) {
        if (g_observer)
            g_observer(key, true);
        s->setValue(key, value);
    }
    s->sync();
    return s->status() == QSettings::NoError;
}

void ResetSharedState()
{
    SettingsAppName.clear();
    SettingsSection.clear();
    LastUser = AstroKi = CalYear = KiSex = Instruct = ShowHint = ShowName = GreyBack = WestColour = 0;
    LotteryNum = LotteryMax = 0;
    PersonCount = CurrentPerson = 0;
    PersonEdit = {};
    FamousPick = {};
    DetailRequest = {};
    PrintRequest = {};
    IChingRequest = {};
    AlmanacRequest = {};
    AdjustRequest = {};
    LocationRequest = {};
    LoPanSelection = {};
    BlackHatSchool = 0;
    TopicTitle.clear();
    HintSubject.clear();
    HelpNextShows = PreferredElement = 0;
    CompassCentre = 0.0f;
    HoroscopeSymbols = {};
    DirectionLocation.clear();
    HelpedByStars.clear();
    HinderedByStars.clear();
    PrincipalTraits.clear();
    PrincipalCareers.clear();
    CharacterTraits.clear();
    EnergeticTraits.clear();
    LastLookupYear = CyclePosition = 0;
    CalendarMonth = QDate();
    CoinGameLost = 0;
    SelectedOil.clear();
    TipSearchText.clear();
    TipSearchPos = 0;
    StartupMode = OilsAvailable = 0;
    TitleSuffix.clear();
    EditionText.clear();
    HexArchivePath.clear();
    FontArchivePath.clear();
    ScratchPath.clear();
    ClearPeople();
}

} // namespace QvGlobal
