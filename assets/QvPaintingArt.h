#pragma once
// The painting the tip dialog and the fortune window were designed with, shown
// when there is no painting archive to draw from. Drawn when the program was
// built (assets/gen) and kept in the program as a compressed picture, which is
// decoded only when a window asks for it.

#include <QPixmap>

namespace QvPaintingArt {
// The designed painting at its natural size (device pixel ratio set); decoded on each call.
QPixmap designed();
} // namespace QvPaintingArt
