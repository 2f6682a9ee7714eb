#include "QvTopicWindows.h"

#include "QvComputedTopicWindows.h"
#include "QvPlatform.h"
#include "QvSubj.h"
#include "QvTipOfDay.h"

void RegisterTopicWindows()
{
    QvWindows::registerWindow(QStringLiteral("QvTips"), [](QWidget *p) { return new QvTipsShowing(p); });
    QvWindows::registerWindow(QStringLiteral("QvSubj"), [](QWidget *p) { return new QvSubj(p); });
    RegisterComputedTopicWindows();
}
