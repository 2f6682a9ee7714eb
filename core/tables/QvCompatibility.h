#pragma once
// What the astrology windows say about the twelve year animals (BranchIndex
// 0 Rat .. 11 Pig): three texts for each of the 78 unordered pairs, found
// through the symmetric pair index, and the traits of each animal alone and
// with each of the five elements. Filled once at start-up, read-only
// afterwards; spare slots stay "" (or 0 in the pair index).

#include "QvRuntime.h"

#include <QString>

namespace QvGlobal {

using QvRuntime::QvArray;
using QvRuntime::QvArray2;

// (0..12, 0..12): pair number 0..77 of two animals, the same either way round.
extern QvArray2<qint16> CompatibilityIndex;
// By pair number, 0..78 (0..77 filled).
extern QvArray<QString> CompatibilityCharacters; // how the two characters go together
extern QvArray<QString> CompatibilityAdvice;
extern QvArray<QString> CompatibilityVerdicts; // two-digit percentage, "% : ", a verdict

// By BranchIndex, 0..12 (0..11 filled); comma lists.
extern QvArray<QString> AnimalPositive;
extern QvArray<QString> AnimalNegative;
extern QvArray<QString> AnimalLikes;
extern QvArray<QString> AnimalDislikes;
// (0..12, 0..5) by BranchIndex and FiveElementIndex: character words, then occupations.
extern QvArray2<QString> AnimalElementReadings;

void FillCompatibility();
void FillAnimalTraits();

} // namespace QvGlobal
