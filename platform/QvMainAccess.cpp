/*
 * Holds the registered main window, which it never deletes, and a fallback drawer for store
 * pictures.
 */
#include "QvMainAccess.h"

namespace QvMain {
namespace {
QvMainAccess *g_access = nullptr;
StoreDrawer g_drawer = nullptr;
} // namespace

void set(QvMainAccess *access)
{
    g_access = access;
}
QvMainAccess *access()
{
    return g_access;
}
QWidget *widget()
{
    return g_access ? g_access->mainWidget() : nullptr;
}

QPixmap storePicture(const QString &store, int index)
{
    // Even a null picture from the main window is returned as is, without trying the drawer.
    if (g_access)
        return g_access->storePicture(store, index);
    return g_drawer ? g_drawer(store, index) : QPixmap();
}

void setStoreDrawer(StoreDrawer drawer)
{
    g_drawer = drawer;
}
} // namespace QvMain
