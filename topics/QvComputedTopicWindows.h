#pragma once
// The topic pages whose contents are computed from the tables, registered
// with the window opener.

// Registers every computed topic page with QvWindows: one line per page.
void RegisterComputedTopicWindows();
