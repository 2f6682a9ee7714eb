#pragma once
// The core subsystem's windows, registered with the window opener, and the
// way its dialogs end the program (the first-run "&Exit" and "E&xit Program").

#include <functional>

// Registers every core window with QvWindows: one line per window.
void RegisterCoreWindows();

namespace QvProgramEnd {
// The result code a dialog closes with when it ends the program.
constexpr int EndProgramResult = 0x45;
// Marks the program as ending at once, writing nothing, and runs the hook the
// shell installed (none by default). The dialog then closes with EndProgramResult,
// and every caller waiting on a modal dialog checks requested() and returns.
void request();
bool requested();
// Tests and a new start: forget an earlier request.
void clear();
void setHook(std::function<void()> hook);
} // namespace QvProgramEnd
