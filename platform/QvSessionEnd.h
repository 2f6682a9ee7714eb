#pragma once
// The end of the session from outside the program: SIGTERM, SIGHUP and SIGINT
// (logging out, shutting down, kill, Ctrl+C in a terminal). The handler only
// writes to a pipe; what the end does runs on the window's thread, from
// whatever event loop runs there then (the main window's, a modal window's,
// a box's, or one of start-up's), never inside the handler.

#include <functional>

namespace QvSessionEnd {
// From now on each of the three signals calls onSignal on the window's thread
// (the application must exist). A signal the program was started ignoring
// (as under nohup) stays ignored. A signal that comes while onSignal runs
// waits until it has returned.
void watchSignals(std::function<void()> onSignal);
} // namespace QvSessionEnd
