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

// The hourglass switched on and off as work goes and waits on the user: shown
// and restored once each, whatever the path, and restored when this ends, so
// a cursor set elsewhere is never taken off the stack.
class QvHourglass {
public:
    QvHourglass() = default;
    ~QvHourglass() { restore(); }
    QvHourglass(const QvHourglass &) = delete;
    QvHourglass &operator=(const QvHourglass &) = delete;

    void show()
    {
        if (!m_on && qApp) {
            QApplication::setOverrideCursor(Qt::WaitCursor);
            m_on = true;
        }
    }
    void restore()
    {
        if (m_on) {
            QApplication::restoreOverrideCursor();
            m_on = false;
        }
    }

private:
    bool m_on = false;
};
