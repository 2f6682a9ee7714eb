#pragma once
// The directory's windows (the people list, the new-person form) and the
// details viewer, registered with the window opener.

// Registers every window of this folder with QvWindows: one line per window.
void RegisterDirectoryWindows();
