#pragma once
// Small helpers nearly every window uses: the head-and-tail and comma-list
// texts of the reference tables, Roman numerals, the yin and yang text
// colours, the active nine-colour palette, compass bearings and sectors of a
// point on a compass picture, and making a person current.

#include "QvRuntime.h"

#include <QString>

#include <functional>

namespace QvGlobal {

// The text before / after the first ":", trimmed; the whole text unchanged
// (untrimmed) when it has no colon.
QString TextBeforeColon(const QString &s);
QString TextAfterColon(const QString &s);

// Item n (from 0) of a comma list: n times, while a comma remains, drop up to
// the first comma and trim; then the text before the next comma (untrimmed)
// or the whole rest. An n beyond the end gives the last item.
QString ListItem(const QString &s, int n);

// The order of a sorted list, as the classic list box sorts: letters compared
// without regard to case or accents first (É with E, Ł with L), then the
// accents; case alone makes no difference. Negative, 0 or positive as a sorts
// before, with or after b.
int CompareListTexts(const QString &a, const QString &b);

// "I".."XII" for 0..11, "" for 12; anything else is a subscript error.
QString RomanNumeral(int n);

// Red (255) for exactly "Yang", blue (&HFF0000) for anything else.
QvRuntime::QvColour YinYangColour(const QString &polarity);

// Colour k (0..8, else a subscript error) of the active palette: the pastel
// one when WestColour is non-zero, else the bright one.
QvRuntime::QvColour PaletteColour(int k);
// The two palettes themselves (slot k 0..8).
QvRuntime::QvColour BrightPaletteColour(int k);
QvRuntime::QvColour PastelPaletteColour(int k);

// Compass bearing 0 <= b < 360 of (x, y) around (c, c) on a picture with
// South at the top, West on the right, North at the bottom, East on the left.
float CompassAngle(float x, float y, float c);

// DirectionIndex 0..7 (0 North, 1 North East, ... 7 North West) of (x, y)
// around (CompassCentre, CompassCentre).
qint16 CompassSector(float x, float y);
// The sector of a bearing: from 22.5 degrees before a direction up to, not
// including, 22.5 degrees after it.
qint16 CompassSectorOfBearing(float bearing);

// Makes a person current through the main window's people list: the selector
// selects the first item whose datum is the person, if any, and the list's own
// selection handler then sets CurrentPerson and LastUser; with no item
// carrying the person nothing changes. With no selector installed (no main
// window), CurrentPerson is simply set.
void SelectPerson(int person);
// The main window installs its list's selector here (an empty one removes it).
void SetPersonListSelector(std::function<void(int person)> selector);

} // namespace QvGlobal
