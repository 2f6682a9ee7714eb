#pragma once
// The symbol pictures of the main window's stores and the archive members,
// drawn from the data they show, so they are exact and sharp at any size.

#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QRectF>
#include <QSize>
#include <QString>

class QPainter;

namespace QvPictures {

// --- the main window's picture stores ---
// Number of pictures in a store ("Image2", "Image4" .. "Image9"); 0 for an unknown store.
int storeCount(const QString &store);
// Design size of a store's pictures, in twips.
QSize storeTwips(const QString &store);
// A store picture at its design size in logical pixels, drawn at a high device
// pixel ratio so it stays sharp when shown larger. Null for an unknown store or index.
// Its signature fits QvMain::setStoreDrawer.
QPixmap store(const QString &store, int index);
// The same picture at any size in device pixels.
QImage storeImage(const QString &store, int index, const QSize &pixels);
// Draws a store picture into a rectangle; false when store or index is unknown.
bool paintStore(QPainter &p, const QRectF &rect, const QString &store, int index);

// --- symbol data the drawings use ---
// Lines of a trigram (TrigramIndex), bit 0 the bottom line; a set bit is a solid (yang) line.
int trigramLines(int trigram);
// FiveElementIndex of a trigram's element.
int trigramElement(int trigram);
// Upper and lower trigram of a hexagram by King Wen number (1..64); false outside.
bool hexagramTrigrams(int kingWen, int &upper, int &lower);
// Lines of a hexagram by King Wen number, bit 0 the bottom line; -1 outside 1..64.
int hexagramLines(int kingWen);
// The family of the CJK font the characters are drawn with (empty when none is installed).
QString cjkFamily();

// --- archive members (written by the build's generator) ---
// "hexNN": the six lines and the Chinese name of a hexagram; 1980 x 1260 twips.
QImage hexagramMember(int kingWen, qreal scale = 2.0);
// "kuaN": the Pa Kua diagram of a Kua number (1..9 but 5), South at the top and
// East on the left; 4680 x 4680 twips.
QImage kuaMember(int kua, qreal scale = 2.0);
// "eN": the big character picture of a trigram (TrigramIndex) with its element; 3930 x 5325 twips.
QImage trigramCharacterMember(int trigram, qreal scale = 2.0);

// Loads a picture file; a file that records more than screen resolution (the archive
// members do) comes back at its design size with a matching device pixel ratio.
// Nothing (a null picture) unless it is a regular file of at most an archive member's size.
QPixmap loadPicture(const QString &path);

// A member drawn at random from a painting archive, passed through a private
// temporary folder that goes with the call (never a file of a fixed name).
struct ArchivePainting {
    bool extracted = false; // a member came out of the archive
    QPixmap picture; // null when none did, or when it is no picture
    QString description;
};
ArchivePainting randomPainting(const QString &archive);
// A painting of natural size made to fit w x h with its proportions kept: first to
// the height, then, if still too wide, to the width. Never enlarged.
QSize fitPainting(const QSize &natural, int w, int h);

// A blank picture of a logical size, drawn at three times its pixels so it
// stays sharp when a screen or a stretched control shows it larger.
QPixmap sharpCanvas(const QSize &logical, const QColor &fill = Qt::transparent);
inline QPixmap sharpCanvas(int px, const QColor &fill = Qt::transparent)
{
    return sharpCanvas(QSize(px, px), fill);
}

// --- shapes other pictures are made of ---
// Text scaled to fill a box and centred on its ink (not its line box), so a
// character sits in the middle of a seal or a tile whatever the font.
void paintFittedText(
    QPainter &p, const QRectF &box, const QString &text, const QColor &fill, const QString &family, bool bold = true);
// A yin and yang disc: the dark half on the left with its head below, a seed of
// each colour in the other half. No outline.
void paintYinYang(QPainter &p, const QPointF &centre, qreal radius, const QColor &dark, const QColor &light);
// Lines stacked in area, bit 0 the bottom line; a clear bit is a broken line.
void paintLines(QPainter &p, const QRectF &area, int lines, int count, const QColor &colour, qreal gapRatio = 0.75);

} // namespace QvPictures
