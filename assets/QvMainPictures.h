#pragma once
// The main window's own design pictures: the feature pictures of the two
// toolbars and of the hints panel, the small bar buttons, the landscape of the
// work area, the side scroll, the toolbar ornament and the window icon. All
// are drawn, so they stay crisp at any size; ratio is the device pixel ratio of
// the screen they show on (1.25, 1.5, 2...): a picture of px logical pixels
// then holds px * ratio device pixels.

#include <QIcon>
#include <QPixmap>
#include <QString>
#include <QStringList>

class QPainter;
class QRectF;

namespace QvMainPictures {

// Feature picture k (0..16, 16 the exit), px pixels square.
QPixmap feature(int k, int px, qreal ratio = 1.0);
// A small button of the top bar or the status bar by its objectName.
QPixmap smallButton(const QString &name, int px, qreal ratio = 1.0);
// The Chinese landscape of the work area, painted into a rectangle of any size.
void paintLandscape(QPainter &p, const QRectF &r);
// The hanging scroll beside the work area.
QPixmap sideScroll(int width, int height, qreal ratio = 1.0);
// The ornament of the left toolbar: its motif fills the upper half.
QPixmap ornament(int px, qreal ratio = 1.0);
// The program's icon: a yin and yang symbol, at each of these sizes.
constexpr int ProgramIconSizes[] = { 16, 32, 48, 64 };
QIcon programIcon();
// The same picture at any size, px pixels square (the desktop's menus take it up to 256).
QPixmap programIconPicture(int px);
// The background of the splash and about window, at the window's size.
QPixmap splash(const QSize &size, qreal ratio = 1.0);

// The pictures above that the build drew at fixed sizes are taken from the
// program (QvMainArt.h); any other size, and any ratio but 1, is drawn when asked for.
// The names of the pictures above drawn at run time because the build had none
// of that size, in the order first asked for since the last call (start-up should
// need none).
QStringList takeDrawnAtRunTime();

} // namespace QvMainPictures
