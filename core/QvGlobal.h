#pragma once
// The shared module: every piece of state that outlives a window or passes
// between windows, and the settings access. Windows set request variables
// here just before they open another window and read results after it closes.
// Reference tables and the person arrays have headers of their own, included
// at the end so that one include gives a window the whole module.

#include "QvDates.h"
#include "QvRuntime.h"
#include "QvSystem.h"

#include <QDate>
#include <QString>

#include <functional>

namespace QvGlobal {

using QvRuntime::QvArray;
using QvRuntime::QvArray2;
using QvRuntime::QvColour;
using QvRuntime::QvError;

// --- settings root and settings-backed values ---
inline QString SettingsAppName;
inline QString SettingsSection;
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
inline QString PrintFont;

// --- directory state (the person arrays live in QvPeople.h) ---
inline qint16 PersonCount = 0;
inline qint16 CurrentPerson = 0;

// --- request and result variables ---
inline qint16 PassedIndex = 0;
inline qint16 DialogCancelled = 0;
inline QString EnteredName;
inline QDate EnteredBirthDate;
inline QString EnteredSex;
inline QString FamousName;
inline QDate FamousBirthDate;
inline QString FamousSex;
inline qint16 DetailKind = 0;
inline qint16 DetailIndex = 0;
inline qint16 PrintChoice = 0;
inline qint16 ReadingUpper = 0;
inline qint16 ReadingLower = 0;
inline QString ReadingSubject;
inline qint16 CastResult = 0;
inline qint16 StopMainTimer = 0;
inline QDate AlmanacDate;
inline qint16 AlmanacForPerson = 0;
inline qint16 AdjustMode = 0;
inline qint16 SelectedDirection = 0;
inline qint16 PresetRoom = 0;
inline qint16 LocationInauspicious = 0;
inline QvArray<qint16> ElementRelations(0, 5);
inline qint16 FacingMountain = 0;
inline qint16 CompassBearing = 0;
inline qint16 BuildingPeriod = 0;
inline qint16 BlackHatSchool = 0;
inline QString TopicTitle;
inline QString HintSubject;
inline qint16 HelpNextShows = 0;
inline qint16 PreferredElement = 0;
inline float CompassCentre = 0.0f;

// --- results kept for other windows ---
inline QvArray<qint16> PillarBranches(0, 4);
inline QvArray<qint16> PillarStems(0, 4);
inline QvArray<QString> SymbolPolarity(0, 8);
inline QvArray<QString> SymbolElement(0, 8);
inline QvArray<qint16> ElementCounts(0, 5);
inline qint16 YearAnimalElement = 0;
inline QvArray<qint16> DirectionLocation(0, 8);
inline QvArray<qint16> HelpedByStars(0, 3); // Nine Star Ki: palette cells of the stars that help the principal element
inline QvArray<qint16> HinderedByStars(0, 3); // ... and of those that hinder it (-1 an empty slot)
inline QvArray<QString> PrincipalTraits(0, 8); // by star number - 1
inline QvArray<QString> PrincipalCareers(0, 8);
inline QvArray<QString> CharacterTraits(0, 8);
inline QvArray<QString> EnergeticTraits(0, 8);
inline qint16 LastLookupYear = 0;
inline qint16 CyclePosition = 0;
inline QDate CalendarMonth;
inline qint16 CoinGameLost = 0;
inline QString SelectedOil;
inline QString TipSearchText;
inline qint16 TipSearchPos = 0;

// --- start-up state and paths ---
inline qint16 StartupMode = 0;
inline qint16 OilsAvailable = 0;
inline QString TitleSuffix;
inline QString EditionText;
inline QString HexArchivePath;
inline QString FontArchivePath;
inline QString ScratchPath;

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

// Tests: keep the settings in this INI file instead of the user's store
// (an empty path returns to the user's store).
void SetSettingsFile(const QString &path);

// Tests: told of every settings read and write (key, write?), in order.
void SetSettingsObserver(std::function<void(const QString &key, bool write)> observer);

// Called by every form as it loads; kept empty as a place for shared form set-up.
inline void FormLoadHook() { }

} // namespace QvGlobal
