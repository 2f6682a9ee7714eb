#pragma once
// What a window may ask of the main window, without ever seeing it: its
// widget (to centre over), its picture stores and the people list.

#include <QPixmap>
#include <QString>

class QWidget;

class QvMainAccess {
public:
    virtual ~QvMainAccess() = default;
    virtual QWidget *mainWidget() = 0;
    // A picture of a hidden store: "Image2".."Image9", by index.
    virtual QPixmap storePicture(const QString &store, int index) = 0;
    // Selects the item at a position of the main people list (runs its click handler).
    virtual void selectListPosition(int position) = 0;
    // The position of the item whose datum is this person, -1 when none.
    virtual int listPositionOf(int person) = 0;
};

namespace QvMain {
// The shell registers the main window here; null while there is none (tests).
void set(QvMainAccess *access);
QvMainAccess *access();
QWidget *widget();
// A store picture: from the main window when there is one, else drawn afresh.
QPixmap storePicture(const QString &store, int index);
// Drawing of store pictures when no main window is registered (set by the assets library user).
using StoreDrawer = QPixmap (*)(const QString &store, int index);
void setStoreDrawer(StoreDrawer drawer);
} // namespace QvMain
