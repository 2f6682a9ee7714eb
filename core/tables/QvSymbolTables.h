#pragma once
// The vocabulary of Chinese astrology: animals and branches, the sixty-year
// cycle, stems, elements and the twelve double hours. Filled once at start-up,
// read-only afterwards. Slots above the filled rows stay "" or 0.

#include "QvRuntime.h"

#include <QString>

namespace QvGlobal {

using QvRuntime::QvArray;

// By BranchIndex, 0..12 (0..11 filled).
extern QvArray<QString> AnimalNames;
extern QvArray<QString> BranchNames;
extern QvArray<QString> AnimalAttributes; // element, direction, polarity
extern QvArray<QString> AnimalTitles;
extern QvArray<QString> LifeAspects;
// By CycleYearIndex (year - 1864) mod 60, 0..60 (0..59 filled).
extern QvArray<QString> CyclePhrases; // leading blank: after the animal name, trailing blank: before it
extern QvArray<qint16> CycleRatings; // picture 0 (best) to 4 (worst); only 0, 1 and 4 occur

// By StemIndex, 0..10 (0..9 filled).
extern QvArray<QString> StemNames;
extern QvArray<QString> StemNatures;
extern QvArray<QString> StemAttributes; // season, direction, planet, emblem, polarity, element
extern QvArray<QString> StemTitles;
extern QvArray<QString> StemTraits;

// By FiveElementIndex, 0..5 (0..4 filled).
extern QvArray<QString> ElementNames;
extern QvArray<QString> ElementChineseNames;
extern QvArray<QString> ElementTitles;
extern QvArray<QString> ElementInfo; // season, direction, colour, planet, weather, taste, emotion, action
extern QvArray<QString> ElementTraits;
// By TrigramIndex, 0..8 (0..7 filled): a FiveElementIndex.
extern QvArray<qint16> TrigramElement;
// By BranchIndex, 0..12 (0..11 filled): the FiveElementIndex as one digit.
extern QvArray<QString> AnimalElement;

// By ChineseHourIndex, 0..12 (0..11 filled): "branch : advice" and its RatingLevel.
extern QvArray<QString> ChineseHours;
extern QvArray<qint16> ChineseHourRatings;

void FillAnimalTables();
void FillStemTables();
void FillElementTables();
void FillHourTexts();

} // namespace QvGlobal
