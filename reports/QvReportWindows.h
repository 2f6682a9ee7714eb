#pragma once
// The print dialog and the reports it answers, registered with the window opener.

// Registers every window of this folder with QvWindows: one line per window.
void RegisterReportWindows();
