#pragma once
// Drawn pictures of the Lo Pan windows' picture buttons.

#include <QPixmap>

// The direction buttons: 0 jump to a reading, 1 back to the facing direction,
// 2 to the mountain (sitting) direction.
QPixmap qvDirectionButtonPicture(int kind, int px);

// The energy cycle button: rising and falling bars in the level colours.
QPixmap qvEnergyButtonPicture(int px);
