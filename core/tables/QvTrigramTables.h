#pragma once
// The vocabulary of the compass and of the I Ching: celestial animals,
// compass points, the 24 mountains, the eight trigrams, the Kua and star
// numbers, the Eight Mansions locations, the nine houses, the Lo Shu palaces,
// the aspirations, the rooms and the hexagram lookup by its two trigrams.
// Filled once at start-up, read-only afterwards. Every table starts at 0 and
// has a fixed upper bound above its last filled row; spare slots stay "" or 0.
// (The hexagram names, titles, keywords and readings live in QvHexagramTexts.h.)

#include "QvRuntime.h"

#include <QString>

namespace QvGlobal {

using QvRuntime::QvArray;
using QvRuntime::QvArray2;
using QvRuntime::QvColour;

// --- directions and mountains (FillCompassTables) ---
// By CardinalIndex 0..3 (N, E, S, W): "direction : animal, Chinese name,
// element, season, polarity, aspect".
extern QvArray<QString> CelestialAnimals; // 0..4
extern QvArray<QString> CompassPoints; // 0..8, by DirectionIndex
extern QvArray<qint16> KuaTrigram; // 0..10, TrigramIndex by Kua number (5 unused)
extern QvArray2<qint16> LocationTable; // 0..8 x 0..8: LocationType by (TrigramIndex, DirectionIndex)
extern QvArray<QString> MountainNames; // 0..24, by MountainIndex
extern QvArray<qint16> MountainKind; // 0..24: 0 branch, 1 stem, 2 trigram
extern QvArray<qint16> MountainSign; // 0..24: BranchIndex, StemIndex or TrigramIndex

// --- trigrams, houses, palaces, aspirations (FillTrigramTables) ---
extern QvArray<QString> TrigramNames; // 0..8, by TrigramIndex
extern QvArray<QString> TrigramImages; // 0..8: two emblems, comma list
extern QvArray<QString> TrigramDescriptions; // 0..8: eight items, comma list
extern QvArray<QString> TrigramPlaces; // 0..8: "(n) direction, element, polarity"
extern QvArray<qint16> LifeGroup; // 0..8: DirectionIndex 2 (East) or 6 (West)
extern QvArray<QString> NineHouses; // 0..9: by TrigramIndex, 8 for the centre
extern QvArray<qint16> StarTrigram; // 0..10: TrigramIndex by star number, -1 for 5
extern QvArray<QString> LoShuTexts; // 0..10, by PalaceIndex
extern QvArray<QString> Aspirations; // 0..8, by AspirationIndex
extern QvArray<QvColour> AspirationColours; // 0..8

// --- Eight Mansions locations and rooms (FillLocationTables) ---
extern QvArray<QString> LocationNames; // 0..8, by LocationType: "Chinese name : meaning"
extern QvArray<QString> LocationDescriptions; // 0..8: "translation : advice"
extern QvArray<QvColour> LocationBackColours; // 0..8
extern QvArray<QvColour> LocationForeColours; // 0..8
extern QvArray<QString> RoomNames; // 0..9, by RoomIndex

// --- hexagram lookup (FillHexagramTable) ---
extern QvArray2<qint16> HexagramTable; // 0..8 x 0..8: HexagramIndex by (upper, lower TrigramIndex)

void FillCompassTables();
void FillTrigramTables();
void FillLocationTables();
void FillHexagramTable();

} // namespace QvGlobal
