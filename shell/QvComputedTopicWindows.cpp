/*
 * Defines a registration step whose body is empty, so calling it registers no window.
 */
#include "QvComputedTopicWindows.h"

#include "QvPlatform.h"

void RegisterComputedTopicWindows()
{
}
