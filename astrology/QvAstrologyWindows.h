#pragma once
// The astrology windows, registered with the window opener.

// Registers every astrology window with QvWindows: one line per window.
void RegisterAstrologyWindows();
