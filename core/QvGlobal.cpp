#include "QvGlobal.h"
#include "QvPeople.h"
#include "QvSettingsFile.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include <sys/stat.h>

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
// Settings files found unusable and not yet told of, and those that could not
// be set aside (told once, then left out while they stay so).
QList<SettingsFileReport> g_setAside;
QStringList g_stuck;

QString organisation()
{
    return SettingsAppName.isEmpty() ? QStringLiteral("Pelmora") : SettingsAppName;
}

// Whether something sits at path, a link that leads nowhere included.
bool occupied(const QByteArray &path)
{
    struct stat st;
    return ::lstat(path.constData(), &st) == 0;
}

// Sets aside a settings file the store must not open: a named pipe would block
// its open() for good, a link to a device never end, a directory or a link
// that leads nowhere take no write. The same for the lock file the store takes
// as it saves: a pipe there blocks its read of the lock for good, and a folder
// there is never taken for a stale lock it can remove. It is renamed, never
// deleted, and the user told once. False when it is there still, so that the
// store must not open (or, for a lock file, write) it.
bool settingsFileUsable(const QString &path, bool lockFile = false)
{
    const QByteArray name = QFile::encodeName(path);
    if (!occupied(name)) {
        g_stuck.removeAll(path);
        return true;
    }
    const QFileInfo info(path);
    const bool tooLarge = info.isFile() && info.size() > MaxSettingsFileSize;
    if (info.isFile() && !tooLarge) {
        g_stuck.removeAll(path);
        return true;
    }
    SettingsFileReport report;
    report.path = path;
    report.tooLarge = tooLarge;
    report.lockFile = lockFile;
    if (QvSystem::setAside(path, &report.keptAs, &report.error)) {
        g_stuck.removeAll(path);
        g_setAside.append(report);
        return true;
    }
    if (!g_stuck.contains(path)) {
        g_stuck.append(path);
        g_setAside.append(report);
    }
    return false;
}

// Whether the lock files beside the store's files let a save through.
bool locksUsable()
{
    bool usable = true;
    for (const QString &file : SettingsFiles())
        usable = settingsFileUsable(SettingsLockFile(file), true) && usable;
    return usable;
}

// The store, or null when a file of it is no settings file and could not be
// set aside: then every value reads as its default and nothing is written.
std::unique_ptr<QSettings> openStore()
{
    bool usable = true;
    for (const QString &file : SettingsFiles())
        usable = settingsFileUsable(file) && usable;
    // Checked at every opening, so that start-up finds them; the store reads
    // without them, and every save checks them again.
    locksUsable();
    if (!usable)
        return nullptr;
    std::unique_ptr<QSettings> s;
    if (!g_settingsFile.isEmpty())
        s = std::make_unique<QSettings>(g_settingsFile, QSettings::IniFormat);
    else
        s = std::make_unique<QSettings>(organisation(), QStringLiteral("Quorvale"));
    s->beginGroup(SettingsSection.isEmpty() ? QStringLiteral("Quorvale") : SettingsSection);
    return s;
}

// The run's settings trouble not yet taken, and whether it has been told.
QString g_saveFailure;
bool g_saveTold = false;

void keepSaveFailure(const QString &why)
{
    if (!g_saveTold && g_saveFailure.isEmpty())
        g_saveFailure = why;
}

// A save failed: keeps why, as found now, for the user.
void noteSaveFailure()
{
    if (g_saveTold || !g_saveFailure.isEmpty())
        return;
    QString why = SettingsWriteProblem();
    if (why.isEmpty())
        why = QStringLiteral("the file ") + SettingsFiles().constFirst() + QStringLiteral(" could not be written");
    keepSaveFailure(why);
}

// The store of the innermost batch; null outside one.
QSettings *g_batch = nullptr;

// The batch's store, or one opened for this access alone; null when there is none.
class SettingsStore {
public:
    SettingsStore()
        : m_own(g_batch ? nullptr : openStore())
    {
    }
    QSettings *get() const { return m_own ? m_own.get() : g_batch; }

private:
    std::unique_ptr<QSettings> m_own;
};
} // namespace

QStringList SettingsFiles()
{
    if (!g_settingsFile.isEmpty())
        return { g_settingsFile };
    // Where the store keeps an organisation's and an application's settings:
    // the application's own file, and the organisation's that it reads too.
    // Cleaned: without HOME the system gives "//.config", the same folder.
    const QString folder = QDir::cleanPath(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
    return { QDir(folder).filePath(organisation() + QStringLiteral("/Quorvale.conf")),
        QDir(folder).filePath(organisation() + QStringLiteral(".conf")) };
}

QString SettingsLockFile(const QString &settingsFile)
{
    return settingsFile + QStringLiteral(".lock");
}

QList<SettingsFileReport> TakeSettingsFileReports()
{
    QList<SettingsFileReport> reports = std::exchange(g_setAside, {});
    // The box of one that could not be set aside says the settings cannot be
    // kept: that is the run's settings trouble, told.
    for (const SettingsFileReport &r : std::as_const(reports)) {
        if (r.keptAs.isEmpty()) {
            g_saveTold = true;
            g_saveFailure.clear();
        }
    }
    return reports;
}

QString SettingsWriteProblem()
{
    if (!g_stuck.isEmpty())
        return QStringLiteral("the file ") + g_stuck.constFirst()
            + QStringLiteral(" is not a regular file and could not be set aside");
    // What the store needs to save: its folder, a new file in it (the store
    // writes a new file and renames it over the old one, and takes a lock file
    // beside it), and the file itself open for writing.
    const QString file = SettingsFiles().constFirst();
    if (const QString why = QvSystem::folderProblem(QFileInfo(file).absolutePath()); !why.isEmpty())
        return why;
    if (QFileInfo(file).isFile()) {
        QFile f(file);
        if (!f.open(QIODevice::ReadWrite))
            return QStringLiteral("the file ") + file + QStringLiteral(" cannot be written (") + f.errorString()
                + QLatin1Char(')');
    }
    return QString();
}

void CheckSettingsWritable()
{
    if (g_saveTold)
        return;
    if (const QString why = SettingsWriteProblem(); !why.isEmpty())
        keepSaveFailure(why);
}

QString TakeSettingsSaveFailure()
{
    if (g_saveFailure.isEmpty())
        return QString();
    g_saveTold = true;
    return std::exchange(g_saveFailure, {});
}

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
    // What was found of the other files is no longer the store's.
    g_setAside.clear();
    g_stuck.clear();
    g_saveFailure.clear();
    g_saveTold = false;
}
void SetSettingsObserver(std::function<void(const QString &, bool)> observer)
{
    g_observer = std::move(observer);
}

void InitSettings()
{
    SettingsAppName = QStringLiteral("Pelmora");
    SettingsSection = QStringLiteral("Quorvale");
    // A new run: its settings trouble is yet to be told.
    g_saveFailure.clear();
    g_saveTold = false;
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
    if (!s.get())
        return defaultValue;
    const QVariant v = s.get()->value(key);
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
    // Nothing is handed to a store that cannot save it: it would try again
    // as it closes, and a lock file in the way would hold it there for good.
    if (!s.get() || !locksUsable()) {
        noteSaveFailure();
        return;
    }
    s.get()->setValue(key, value);
    s.get()->sync();
    if (s.get()->status() != QSettings::NoError)
        noteSaveFailure();
}

bool SaveSettings(const QList<std::pair<QString, QString>> &values)
{
    const SettingsStore s;
    const bool usable = s.get() && locksUsable();
    for (const auto &[key, value] : values) {
        if (g_observer)
            g_observer(key, true);
        if (usable)
            s.get()->setValue(key, value);
    }
    if (usable) {
        s.get()->sync();
        if (s.get()->status() == QSettings::NoError)
            return true;
    }
    noteSaveFailure();
    return false;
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
