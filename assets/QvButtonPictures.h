#pragma once
// Pictures of the picture buttons that many windows share: the print button
// and the "Feng Shui Information" button; and the warning sign of the
// installation error.

#include <QPixmap>

namespace QvButtonPictures {
// A printer with a page coming out, px pixels square.
QPixmap printer(int px);
// A blue disc with a white "i", px pixels square.
QPixmap information(int px);
// A yellow warning triangle with an exclamation mark, px pixels square.
QPixmap warning(int px);
} // namespace QvButtonPictures
