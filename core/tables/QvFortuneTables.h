#pragma once
// Yearly fortunes (lucky stars and gods by age, fortunes by year animal) and
// the geometry of the flying stars. Filled once at start-up, read-only
// afterwards. Slots above the filled rows stay "" or 0.

#include "QvRuntime.h"

#include <QString>

namespace QvGlobal {

using QvRuntime::QvArray;
using QvRuntime::QvArray2;

// By age mod 9, 0..9 (0..8 filled): "name : advice" and its RatingLevel.
extern QvArray<QString> LuckyStars;
extern QvArray<qint16> LuckyStarRatings;
// By age mod 12, 0..12 (0..11 filled): "name : advice" and its RatingLevel.
extern QvArray<QString> LuckyGods;
extern QvArray<qint16> LuckyGodRatings;
// By the BranchIndex of the year's animal, 0..12 (0..11 filled): "title - text", no colon.
extern QvArray<QString> YearFortunes;
extern QvArray<qint16> YearFortuneRatings;

// (centre star - 1, PalaceIndex), 0..9 x 0..9 (0..8 x 0..8 filled): the star in each palace.
extern QvArray2<qint16> FlyingStarCharts;
// By step of the flight, 0..9 (0..8 filled): the PalaceIndex that step k goes to.
extern QvArray<qint16> ForwardFlight;
extern QvArray<qint16> ReverseFlight;
// (StarNumber, position of the mountain in its sector), 0..10 x 0..3 (1..9 x 0..2 filled):
// 1 for a forward (yang) flight, 0 for a reverse (yin) one.
extern QvArray2<qint16> FlightPolarity;

void FillYearFortunes();
void FillFlyingStarCharts();
void FillFlightTables();

} // namespace QvGlobal
