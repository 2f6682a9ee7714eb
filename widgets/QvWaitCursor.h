#pragma once
// The hourglass for as long as this lives, also when the work it covers fails.

#include <QApplication>

class QvWaitCursor {
public:
    QvWaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~QvWaitCursor() { QApplication::restoreOverrideCursor(); }
    QvWaitCursor(const QvWaitCursor &) = delete;
    QvWaitCursor &operator=(const QvWaitCursor &) = delete;
};
