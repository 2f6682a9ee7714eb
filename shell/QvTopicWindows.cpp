/*
 * Topic window registration, done entirely by forwarding to the computed windows' registration.
 */
#include "QvTopicWindows.h"

#include "QvComputedTopicWindows.h"
#include "QvPlatform.h"

void RegisterTopicWindows()
{
    RegisterComputedTopicWindows();
}
