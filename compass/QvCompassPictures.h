#pragma once
// The design pictures of the compass school, Nine Star Ki, ruler and
// adjustment windows, drawn so they stay sharp: the Black Hat diagram, the
// four celestial animals, the two characters of "feng shui", the small
// picture buttons, the add and avoid symbols and the time-quality faces.

#include <QPixmap>

namespace QvCompassPictures {

// The Black Hat school diagram, px pixels square: eight aspiration sectors
// (North at the bottom, East on the left) around the ring of trigrams.
QPixmap blackHatDiagram(int px);
// Celestial animal k (0 North tortoise, 1 East dragon, 2 South phoenix, 3 West tiger).
QPixmap celestialAnimal(int k, int px);
// "Feng" (0) or "Shui" (1) as a character on a seal.
QPixmap fengShuiCharacter(int k, int px);
// A yin and yang disc.
QPixmap yinYang(int px);
// A magnifier: "details of this row".
QPixmap details(int px);
// A hexagram: "I Ching reading".
QPixmap iChing(int px);
// A measuring rule: "work out the categories".
QPixmap ruler(int px);
// The tao character: "Tao Te Ching".
QPixmap tao(int px);
// A famous-names star.
QPixmap famous(int px);
// Two arrows in opposite directions: "switch people".
QPixmap swap(int px);
// Add (green plus) and avoid (red bar).
QPixmap addSymbol(int px);
QPixmap avoidSymbol(int px);
// Time quality 0..3: very good, good, relaxed, possibly bad.
QPixmap timeQuality(int code, int px);

} // namespace QvCompassPictures
