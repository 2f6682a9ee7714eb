/*
 * Links window names to the functions that create them, so that QvNames, for example, can open
 * QvAdd by its name; RegisterCoreWindows also installs the picture store's drawer, before the
 * windows are registered.
 */
#include "QvDirectoryWindows.h"

#include "QvAdd.h"
#include "QvCoreWindows.h"
#include "QvDetail.h"
#include "QvMainAccess.h"
#include "QvNames.h"
#include "QvPictures.h"
#include "QvPlatform.h"

void RegisterDirectoryWindows()
{
    QvWindows::registerWindow(QStringLiteral("QvAdd"), [](QWidget *parent) { return new QvAdd(parent); });
    QvWindows::registerWindow(QStringLiteral("QvNames"), [](QWidget *parent) { return new QvNames(parent); });
    QvWindows::registerWindow(QStringLiteral("QvDetail"), [](QWidget *parent) { return new QvDetail(parent); });
}

void RegisterCoreWindows()
{
    QvMain::setStoreDrawer(&QvPictures::store);
    RegisterDirectoryWindows();
}
