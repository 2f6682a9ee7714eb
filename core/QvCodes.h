#pragma once
// Names for the numbers that travel between windows: what the details viewer
// shows, which picture store a picture comes from, the palette slots and the
// report codes. The values are the ones the request variables and the stored
// data have always used, so they convert to and from qint16 freely.

#include <QString>
#include <QtGlobal>

namespace QvGlobal {

// What the details viewer shows (DetailKind).
enum DetailKindCode : qint16 {
    DetailElement = 0,
    DetailCompassPoint = 1,
    DetailStem = 2,
    DetailAnimal = 3,
    DetailTrigram = 4,
    DetailNineStar = 5,
};

// The main window's hidden picture stores, by objectName.
namespace Store {
extern const QString Trigrams; // eight trigrams, Later Heaven ring
extern const QString Coins; // nine coin pictures
extern const QString Stems; // ten stems
extern const QString Animals; // twelve animals
extern const QString Elements; // five elements
extern const QString Directions; // N, E, S, W letters
extern const QString TrigramsAlt; // the second trigram set
} // namespace Store

// Slots of the nine-colour palettes (PaletteColour).
enum PaletteSlot : int {
    PaletteRed = 0,
    PaletteYellow = 1,
    PaletteGreen = 2,
    PaletteCyan = 3,
    PaletteBlue = 4,
    PaletteMagenta = 5,
    PaletteGrey = 6,
    PaletteWhite = 7,
    PaletteBlack = 8, // mid grey in the pastel palette
};

// The palette slot of each element's colour: Wood green, Fire red, Earth yellow, Metal white, Water blue.
constexpr int ElementPaletteSlot[5] = { PaletteGreen, PaletteRed, PaletteYellow, PaletteWhite, PaletteBlue };

// The report a print dialog prints (PrintChoice).
enum ReportCode : qint16 {
    ReportHoroscope = 0,
    ReportCompatibility = 1,
    ReportPaKua = 2,
    ReportNineStarKi = 3,
    ReportBaGua = 4,
    ReportAlmanac = 5,
    ReportIChing = 6,
    ReportLoPan = 7,
    ReportFlyingStar = 8,
    ReportMahJong = 10,
};

} // namespace QvGlobal
