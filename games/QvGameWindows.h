#pragma once
// The six game windows, registered with the window opener.

// Registers every window of this folder with QvWindows: one line per window.
void RegisterGameWindows();
