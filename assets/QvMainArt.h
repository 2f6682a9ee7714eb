#pragma once
// The main window's and the splash's fixed-size pictures, drawn once when the
// program is built (assets/gen) and kept in the program as raw pixels, so that
// start-up shows them without drawing or copying them (the side scroll alone would open
// the large CJK font).

#include <QImage>
#include <QString>

namespace QvMainArt {
// The picture of that name as the build drew it (its pixels stay in the program);
// a null image when the build drew none by that name.
QImage image(const QString &name);
} // namespace QvMainArt
