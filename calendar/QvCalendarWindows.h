#pragma once
// The calendar, almanac, daily elements and fortune windows, registered with the window opener.

// Registers every window of this folder with QvWindows: one line per window.
void RegisterCalendarWindows();
