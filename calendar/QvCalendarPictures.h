#pragma once
// The pictures of the calendar windows' design, drawn at any size: the nine
// aspect icons, the month arrows, the time marker, the Today button, the
// Feng and Shui characters of the almanac's side panel and its close button.

#include <QPixmap>
#include <QString>

namespace QvCalendarPictures {
// Aspect k of the calendar legend (0 Auspicious .. 8 Relaxing), px pixels square.
QPixmap aspectIcon(int k, int px);
// An arrow pointing left (back) or right (forward); doubled for a year step.
QPixmap arrow(bool forward, int px, bool doubled = false);
// The marker that points at the current time from below the hours row.
QPixmap timeMarker(int px);
// A leaf of a day calendar with a red heading: the Today button.
QPixmap todayPicture(int px);
// A Chinese character on a red seal, for the side panel of the almanac.
QPixmap characterPicture(const QString &character, int px);
// A closing door, for the almanac's close button.
QPixmap closePicture(int px);
} // namespace QvCalendarPictures
