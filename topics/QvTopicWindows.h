#pragma once
// The tip of the day, hints list, topic browser and topic pages, registered with the window opener.

// Registers every window of this folder with QvWindows: one line per window.
void RegisterTopicWindows();
