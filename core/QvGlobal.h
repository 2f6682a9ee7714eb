#pragma once
// The shared module: every piece of state that outlives a window or passes
// between windows, and the settings access. Windows set request variables
// here just before they open another window and read results after it closes.
// Reference tables and the person arrays have headers of their own, included
// at the end so that one include gives a window the whole module.

#include "QvCodes.h"
#include "QvDates.h"
#include "QvRuntime.h"
#include "QvSystem.h"

#include <QDate>
#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <utility>

class QSettings;

namespace QvGlobal {

using QvRuntime::QvArray;
using QvRuntime::QvArray2;
using QvRuntime::QvColour;
using QvRuntime::QvError;

// --- settings root and settings-backed values ---
extern QString SettingsAppName;
extern QString SettingsSection;
inline qint16 LastUser = 0;
inline qint16 AstroKi = 0;
inline qint16 CalYear = 0;
inline qint16 KiSex = 0;
inline qint16 Instruct = 0;
inline qint16 ShowHint = 0;
inline qint16 ShowName = 0;
inline qint16 GreyBack = 0;
inline qint16 WestColour = 0;
inline qint16 LotteryNum = 0;
inline qint16 LotteryMax = 0;
// PrintFont is a setting too; it travels with the print request below.

// --- directory state (the person arrays live in QvPeople.h) ---
inline qint16 PersonCount = 0;
inline qint16 CurrentPerson = 0;

// --- request and result variables ---
// The variables that travel together between two windows are grouped by their
// hand-over, so that one assignment (DetailRequest = {}) resets a group; each
// keeps its own name as a reference into its group (DetailKind = DetailAnimal).

// To the add-person dialog and back. PassedIndex is also the index of the
// adjustment and location hand-overs, DialogCancelled the Cancel of the
// famous-names picker and the print dialog.
struct PersonEditData {
    qint16 passedIndex = 0;
    qint16 dialogCancelled = 0;
    QString enteredName;
    QDate enteredBirthDate;
    QString enteredSex;
};
extern PersonEditData PersonEdit;
inline qint16 &PassedIndex = PersonEdit.passedIndex;
inline qint16 &DialogCancelled = PersonEdit.dialogCancelled;
inline QString &EnteredName = PersonEdit.enteredName;
inline QDate &EnteredBirthDate = PersonEdit.enteredBirthDate;
inline QString &EnteredSex = PersonEdit.enteredSex;

// Out of the famous-names picker.
struct FamousPickData {
    QString name;
    QDate birthDate;
    QString sex;
};
extern FamousPickData FamousPick;
inline QString &FamousName = FamousPick.name;
inline QDate &FamousBirthDate = FamousPick.birthDate;
inline QString &FamousSex = FamousPick.sex;

// To the details viewer: the kind of symbol (a DetailKindCode: DetailKind =
// DetailAnimal; kept a 16-bit number, as it travels) and the symbol of that kind.
struct DetailRequestData {
    qint16 kind = DetailElement;
    qint16 index = 0;
};
extern DetailRequestData DetailRequest;
inline qint16 &DetailKind = DetailRequest.kind;
inline qint16 &DetailIndex = DetailRequest.index;

// To the print dialog: the report (a ReportCode) and the font setting.
struct PrintRequestData {
    qint16 choice = 0;
    QString font;
};
extern PrintRequestData PrintRequest;
inline qint16 &PrintChoice = PrintRequest.choice;
inline QString &PrintFont = PrintRequest.font;

// To the I Ching windows and back from the casting windows.
struct IChingRequestData {
    qint16 upper = 0;
    qint16 lower = 0;
    QString subject;
    qint16 castResult = 0;
    qint16 stopMainTimer = 0;
};
extern IChingRequestData IChingRequest;
inline qint16 &ReadingUpper = IChingRequest.upper;
inline qint16 &ReadingLower = IChingRequest.lower;
inline QString &ReadingSubject = IChingRequest.subject;
inline qint16 &CastResult = IChingRequest.castResult;
inline qint16 &StopMainTimer = IChingRequest.stopMainTimer;

// To the daily-elements window.
struct AlmanacRequestData {
    QDate date;
    qint16 forPerson = 0;
};
extern AlmanacRequestData AlmanacRequest;
inline QDate &AlmanacDate = AlmanacRequest.date;
inline qint16 &AlmanacForPerson = AlmanacRequest.forPerson;

// To the adjustment windows (with PassedIndex, the topic).
struct AdjustRequestData {
    qint16 mode = 0;
};
extern AdjustRequestData AdjustRequest;
inline qint16 &AdjustMode = AdjustRequest.mode;

// To the location-detail window (with PassedIndex, the location type) and on
// from it to the enhancements page.
struct LocationRequestData {
    qint16 selectedDirection = 0;
    qint16 presetRoom = 0;
    qint16 inauspicious = 0;
    QvArray<qint16> elementRelations { 0, 5 };
};
extern LocationRequestData LocationRequest;
inline qint16 &SelectedDirection = LocationRequest.selectedDirection;
inline qint16 &PresetRoom = LocationRequest.presetRoom;
inline qint16 &LocationInauspicious = LocationRequest.inauspicious;
inline QvArray<qint16> &ElementRelations = LocationRequest.elementRelations;

// What the Lo Pan window leaves for the Flying Star chart.
struct LoPanSelectionData {
    qint16 facingMountain = 0;
    qint16 compassBearing = 0;
    qint16 buildingPeriod = 0;
};
extern LoPanSelectionData LoPanSelection;
inline qint16 &FacingMountain = LoPanSelection.facingMountain;
inline qint16 &CompassBearing = LoPanSelection.compassBearing;
inline qint16 &BuildingPeriod = LoPanSelection.buildingPeriod;

inline qint16 BlackHatSchool = 0;
extern QString TopicTitle;
extern QString HintSubject;
inline qint16 HelpNextShows = 0;
inline qint16 PreferredElement = 0;
inline float CompassCentre = 0.0f;

// --- results kept for other windows ---
// What the horoscope window leaves for the life line, daily elements, colour
// matching and the reports.
struct HoroscopeSymbolsData {
    QvArray<qint16> pillarBranches { 0, 4 };
    QvArray<qint16> pillarStems { 0, 4 };
    QvArray<QString> symbolPolarity { 0, 8 };
    QvArray<QString> symbolElement { 0, 8 };
    QvArray<qint16> elementCounts { 0, 5 };
    qint16 yearAnimalElement = 0;
};
extern HoroscopeSymbolsData HoroscopeSymbols;
inline QvArray<qint16> &PillarBranches = HoroscopeSymbols.pillarBranches;
inline QvArray<qint16> &PillarStems = HoroscopeSymbols.pillarStems;
inline QvArray<QString> &SymbolPolarity = HoroscopeSymbols.symbolPolarity;
inline QvArray<QString> &SymbolElement = HoroscopeSymbols.symbolElement;
inline QvArray<qint16> &ElementCounts = HoroscopeSymbols.elementCounts;
inline qint16 &YearAnimalElement = HoroscopeSymbols.yearAnimalElement;

extern QvArray<qint16> DirectionLocation;
extern QvArray<qint16> HelpedByStars; // Nine Star Ki: palette cells of the stars that help the principal element
extern QvArray<qint16> HinderedByStars; // ... and of those that hinder it (-1 an empty slot)
extern QvArray<QString> PrincipalTraits; // by star number - 1
extern QvArray<QString> PrincipalCareers;
extern QvArray<QString> CharacterTraits;
extern QvArray<QString> EnergeticTraits;
inline qint16 LastLookupYear = 0;
inline qint16 CyclePosition = 0;
inline QDate CalendarMonth;
inline qint16 CoinGameLost = 0;
extern QString SelectedOil;
extern QString TipSearchText;
inline qint16 TipSearchPos = 0;

// --- start-up state and paths ---
inline qint16 StartupMode = 0;
inline qint16 OilsAvailable = 0;
extern QString TitleSuffix;
extern QString EditionText;
extern QString HexArchivePath;
extern QString FontArchivePath;
extern QString ScratchPath;

// Returns every variable above to its initial value (tests start clean with it).
void ResetSharedState();

// --- settings access ---
void InitSettings();
qint16 GetSettingInt(const QString &key, qint16 defaultValue);
QString GetSettingStr(const QString &key, const QString &defaultValue);
void SaveSettingInt(const QString &key, qint16 value);
void SaveSettingStr(const QString &key, const QString &value);
// Brings the settings just read at start-up to the nearest value the program
// knows: the lottery's limits, True (-1) for any non-zero switch, AstroKi 1
// for anything but 0 or 1, CalYear 1 for any non-zero value, LastUser at
// least 0. Values already in range stay as they are.
void NormaliseSettings();

// While one exists, settings are read and written through one open store
// instead of one store an access: start-up reads a dozen settings, and every
// store opened looks each of its files up again.
class SettingsBatch {
public:
    SettingsBatch();
    ~SettingsBatch();
    SettingsBatch(const SettingsBatch &) = delete;
    SettingsBatch &operator=(const SettingsBatch &) = delete;

private:
    std::unique_ptr<QSettings> m_store;
    QSettings *m_outer;
};

// Tests: keep the settings in this INI file instead of the user's store
// (an empty path returns to the user's store).
void SetSettingsFile(const QString &path);

// Tests: told of every settings read and write (key, write?), in order.
void SetSettingsObserver(std::function<void(const QString &key, bool write)> observer);

// Writes (key, value) pairs in the order given with one open and one write of
// the store (the observer is told of each); false when the store could not be written.
bool SaveSettings(const QList<std::pair<QString, QString>> &values);

// Called by every form as it loads; kept empty as a place for shared form set-up.
inline void FormLoadHook() { }

} // namespace QvGlobal
