/*
 * Connects window names with the code that creates the computed topic pages, so a page can be
 * opened by name without its caller including its header. A single function makes all the
 * registrations, and it has to run before any of these names is looked up.
 */
#include "QvComputedTopicWindows.h"

#include "Qv3Lives.h"
#include "QvAstro.h"
#include "QvComp.h"
#include "QvCycle.h"
#include "QvElem.h"
#include "QvEnhanc.h"
#include "QvGods.h"
#include "QvKi.h"
#include "QvLoShu.h"
#include "QvPlatform.h"
#include "QvStems.h"
#include "QvTaoTe.h"
#include "QvTrig.h"
#include "QvYang.h"
#include "QvYears.h"

void RegisterComputedTopicWindows()
{
    // The lambda only builds the page when it is called, so each call gives a new window. The
    // parent passed in owns the page; with a null parent the caller has to see to its deletion.
    QvWindows::registerWindow("QvYears", [](QWidget *p) { return new QvYears(p); });
    QvWindows::registerWindow("QvYang", [](QWidget *p) { return new QvYang(p); });
    QvWindows::registerWindow("QvElem", [](QWidget *p) { return new QvElem(p); });
    QvWindows::registerWindow("QvLoShu", [](QWidget *p) { return new QvLoShu(p); });
    QvWindows::registerWindow("QvAstro", [](QWidget *p) { return new QvAstro(p); });
    QvWindows::registerWindow("QvComp", [](QWidget *p) { return new QvComp(p); });
    QvWindows::registerWindow("QvStems", [](QWidget *p) { return new QvStems(p); });
    QvWindows::registerWindow("Qv3Lives", [](QWidget *p) { return new Qv3Lives(p); });
    QvWindows::registerWindow("QvEnhanc", [](QWidget *p) { return new QvEnhanc(p); });
    QvWindows::registerWindow("QvTrig", [](QWidget *p) { return new QvTrig(p); });
    QvWindows::registerWindow("QvGods", [](QWidget *p) { return new QvGods(p); });
    QvWindows::registerWindow("QvKi", [](QWidget *p) { return new QvKi(p); });
    QvWindows::registerWindow("QvCycle", [](QWidget *p) { return new QvCycle(p); });
    QvWindows::registerWindow("QvTaoTe", [](QWidget *p) { return new QvTaoTe(p); });
}
