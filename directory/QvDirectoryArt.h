#pragma once
// The decorative picture panel on the left of the directory dialogs.

#include <QPixmap>
#include <QSize>

QPixmap qvDirectoryPanelPicture(const QSize &size);
