#pragma once
// The pictures designed into the computed topic pages, drawn so they stay
// sharp: the yin and yang symbols, the trigrams of the ring, the increase and
// decrease marks, the four celestial animals and the wheel of the twelve
// stages of life.

#include <QPixmap>

namespace QvComputedArt {
// Yin and yang symbol in one of four colourings (0..3).
QPixmap yinYang(int variant, int px);
// The lines of a trigram (TrigramIndex) on a tile, the bottom line toward the foot.
QPixmap trigram(int t, int px);
// A red arrow up (increase) or a blue arrow down (decrease).
QPixmap mark(bool increase, int px);
// The celestial animal of a direction (CardinalIndex 0..3) on a disc of its colour.
QPixmap celestialAnimal(int cardinal, int px);
// The wheel of the twelve stages, stage 1 at the bottom and on clockwise.
QPixmap lifeWheel(int px);
} // namespace QvComputedArt
