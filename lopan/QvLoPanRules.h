#pragma once
// The rules behind the Lo Pan windows, kept apart from the widgets: the
// 20-year periods, the period chart, bearings to mountains and directions,
// the rings of a compass reading, the flight of the stars, the star-pair
// fortunes and the room and family-member matches.

#include <QString>

#include "QvRuntime.h"

class QDialog;
class QWidget;

namespace QvLoPanRules {

using QvRuntime::QvColour;

// The Lo Pan compass picture: its centre in twips, for both axes.
constexpr float LoPanCentre = 3580.0f;
// The Flying Star chart's compass picture centre, in twips.
constexpr float ChartCentre = 2900.0f;

// --- building periods ---
struct Period {
    int folded = 0; // the year folded into 1864..2043
    int period = 0; // 1..9
    QString era; // "Upper Era", "Middle Era", "Lower Era"
    QString cycle; // "First Cycle" .. "Ninth Cycle"
};
Period PeriodOfYear(int year);
// The star in palace p (PalaceIndex) of the chart of period P (1..9).
int PeriodStar(int palace, int period);
// The Lo Shu home number of each palace.
int HomeStar(int palace);

// --- bearings ---
// Whole degrees 0..360 of a bearing 0 <= b < 360, halves to even.
qint16 WholeBearing(double b);
// The facing mountain of a bearing 0 <= b < 360 (the mountain whose 15 degrees hold it).
qint16 MountainOfBearing(double b);
// DirectionIndex of a mountain: three mountains a direction, Jen Tzu Kuei North.
int DirectionOfMountain(int mountain);
// The store and picture index of a mountain's sign (animal, stem or trigram).
QString MountainStore(int mountain, int &index);

// --- the compass reading ---
enum SignKind { SignBranch = 0, SignStem = 1, SignTrigram = 2 };
struct Sign {
    SignKind kind = SignBranch;
    int index = 0;
};
Sign MountainSignOf(int mountain);
// The ten positions of the 60 Stems ring give these stems.
int StemOrder(int position);
// DirectionIndex of a whole bearing 0..360 (b + 22.5 rounded halves to even).
int ReadingDirection(int b);
// The Early Heaven trigram of a direction.
int EarlyHeavenTrigram(int direction);
struct ReadingRings {
    int mountain = 0; // the Earth 24 Directions mountain
    int direction = 0;
    Sign earthEarly, earthBranch, earthLater, earthMountain, earthStem, dragon;
    bool dragonCopiesMountain = false;
    Sign manBranch, manLater, manMountain, manStem;
    Sign heavenBranch, heavenLater, heavenMountain, heavenStem;
    int star = 0; // the 9 Stars star
    int seasonRow = 0; // row of the special-day table
    int nextSeasonRow = 0;
    QString time; // "hh:mm"
};
ReadingRings ReadRings(int b);

// --- the Flying Star chart ---
// Facing (or sitting) palaces by the sector k of a mountain.
int FacingPalace(int sector);
int SittingPalace(int sector);
// Sector k (DirectionIndex) and position q 0..2 of a chart mountain 0..24.
void MountainSector(int mountain, int &sector, int &position);
// Flies star n through the nine palaces: stars[p] for PalaceIndex p.
// forward follows ForwardFlight, else ReverseFlight.
void FlyFrom(int n, bool forward, int stars[9]);
// Whether the flight of star n at position q runs forward; 5 looks up the period star.
bool FliesForward(int n, int position, int period);

// --- star-pair fortunes ---
int StarScore(int star);
struct PairResult {
    QString shortText;
    QString longText;
    int palette = 0; // slot of PaletteColour
    QvColour textColour = 0;
};
// The fortune of the ordered pair (a, b); periodStar strengthens the first
// score when a is itself the period star.
PairResult PairFortune(int a, int b, int periodStar);

// --- room and family-member matches ---
extern const char *const ChartRooms[12];
struct RoomVerdict {
    QString verdict;
    QString text;
    QvColour fore = 0;
    QvColour back = 0;
};
RoomVerdict RoomMatch(int room, int earthStar, int facingStar);
int StarWeight(int star);
int StarElement(int star);
// Relation code of element e1 towards e2: 0 same, +1 e2 produces e1, -2 e2 destroys e1, -1 otherwise.
int ElementRelation(int e1, int e2);
int FamilyScore(int personStar, int earthStar);
struct FamilyVerdict {
    QString verdict;
    int palette = 0;
    QvColour textColour = 0;
};
FamilyVerdict FamilyVerdictOf(int score);

// --- the Lo Pan window as the other windows reach it ---
// The Lo Pan window behind a window: the one that opened it (directly or
// through the chart), else the one loaded hidden, else one loaded now.
QDialog *FindLoPan(QWidget *window);

} // namespace QvLoPanRules
