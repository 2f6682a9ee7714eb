#pragma once
// Pictures of the picture buttons that many windows share: the print button
// and the "Feng Shui Information" button.

#include <QPixmap>

namespace QvButtonPictures {
// A printer with a page coming out, px pixels square.
QPixmap printer(int px);
// A blue disc with a white "i", px pixels square.
QPixmap information(int px);
} // namespace QvButtonPictures
