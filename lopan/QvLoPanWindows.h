#pragma once
// The Lo Pan compass, Flying Star, compass reading and energy cycle windows, registered with the window opener.

// Registers every window of this folder with QvWindows: one line per window.
void RegisterLoPanWindows();
