#pragma once
// The compass school, Nine Star Ki, ruler and adjustment windows, registered with the window opener.

// Registers every window of this folder with QvWindows: one line per window.
void RegisterCompassWindows();
