/*
 * Gives the window opener one factory for each page name, so a page can be opened by a string
 * without its class being known to the caller. The topic browser QvTutor depends on this: it looks
 * up the form names of its topic table with QvWindows::isRegistered and opens them with
 * QvWindows::showModal. A name spelled differently in the two places leaves that topic unreadable.
 */
#include "QvTopicWindows.h"

#include "QvComputedTopicWindows.h"
#include "QvIntro.h"
#include "QvChi.h"
#include "QvTao.h"
#include "QvConf.h"
#include "QvChange.h"
#include "QvMeasur.h"
#include "QvColor.h"
#include "QvQuest.h"
#include "QvFlying.h"
#include "QvLoPanT.h"
#include "QvPlatform.h"
#include "QvSubj.h"
#include "QvTipOfDay.h"
#include "QvTutor.h"

// Each factory makes a new window on every call and hands p on as its parent.
void RegisterTopicWindows()
{
    // Name and class differ here: "QvTips" makes a QvTipsShowing.
    QvWindows::registerWindow(QStringLiteral("QvTips"), [](QWidget *p) { return new QvTipsShowing(p); });
    QvWindows::registerWindow(QStringLiteral("QvSubj"), [](QWidget *p) { return new QvSubj(p); });
    QvWindows::registerWindow(QStringLiteral("QvTutor"), [](QWidget *p) { return new QvTutor(p); });
    QvWindows::registerWindow(QStringLiteral("QvIntro"), [](QWidget *p) { return new QvIntro(p); });
    QvWindows::registerWindow(QStringLiteral("QvChi"), [](QWidget *p) { return new QvChi(p); });
    QvWindows::registerWindow(QStringLiteral("QvTao"), [](QWidget *p) { return new QvTao(p); });
    QvWindows::registerWindow(QStringLiteral("QvConf"), [](QWidget *p) { return new QvConf(p); });
    QvWindows::registerWindow(QStringLiteral("QvChange"), [](QWidget *p) { return new QvChange(p); });
    QvWindows::registerWindow(QStringLiteral("QvMeasur"), [](QWidget *p) { return new QvMeasur(p); });
    QvWindows::registerWindow(QStringLiteral("QvColor"), [](QWidget *p) { return new QvColor(p); });
    QvWindows::registerWindow(QStringLiteral("QvQuest"), [](QWidget *p) { return new QvQuest(p); });
    QvWindows::registerWindow(QStringLiteral("QvFlying"), [](QWidget *p) { return new QvFlying(p); });
    QvWindows::registerWindow(QStringLiteral("QvLoPanT"), [](QWidget *p) { return new QvLoPanT(p); });
    RegisterComputedTopicWindows();
}
