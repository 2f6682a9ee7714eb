#pragma once
// Pieces the games share: the two cash coins (the piles of Chinese Coins and
// the two sides of P'ang Ho Chi), the yin and yang pegs and the trigram tiles.

#include <QColor>
#include <QPixmap>

namespace QvGamePictures {
enum Coin { BronzeCoin, BlueCoin };
// A round cash coin with its square hole, at the games' coin size (480 twips).
QPixmap coin(Coin kind);
// A yin and yang piece in ink on white, px pixels square.
QPixmap yinYangPiece(const QColor &ink, int px);
// A yellow question mark on a round marker, px pixels square.
QPixmap questionMark(int px);
// A trigram tile (TrigramIndex) with its lines, px pixels square.
QPixmap trigramTile(int trigram, int px);
} // namespace QvGamePictures
