#include "QvGlobal.h"
#include "QvPeople.h"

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
