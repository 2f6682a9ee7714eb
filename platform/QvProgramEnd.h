#pragma once
// Ending the program from inside a dialog (the first-run "&Exit" and
// "E&xit Program"): the dialog asks, every caller waiting on a modal dialog
// checks and returns, and the shell's hook ends the program writing nothing.

#include <functional>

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
