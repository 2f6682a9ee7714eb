#pragma once
// Registers every window of the program with the window opener; the program
// and the tests call it once before the main window is built.
void RegisterAllWindows();
