#include "QvTopicWindows.h"

#include "QvPlatform.h"

void RegisterTopicWindows() { }
