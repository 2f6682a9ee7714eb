#pragma once
// The I Ching, lottery, Mah Jong and essential oils windows, registered with the window opener.

// Registers every window of this folder with QvWindows: one line per window.
void RegisterDivinationWindows();
