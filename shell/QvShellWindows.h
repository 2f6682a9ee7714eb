#pragma once
// Registers the shell's own dialogs with the window opener.
void RegisterShellDialogs();
