#pragma once
// Window tests find controls by the names the program gives them; a missing
// control is a broken window, so the test stops there with its name.

#include <QString>
#include <QWidget>

template <typename T = QWidget> T *qvControl(const QWidget *w, const QString &name)
{
    T *c = w->findChild<T *>(name);
    if (!c)
        qFatal("no control %s", qPrintable(name));
    return c;
}

template <typename T = QWidget> T *qvControl(const QWidget &w, const QString &name)
{
    return qvControl<T>(&w, name);
}

#include "QvProgramEnd.h"
#include "QvPlatform.h"

// Message boxes and opened windows are recorded instead of shown, starting
// from nothing recorded and no end of the program asked for.
inline void qvRecordBoxesAndWindows()
{
    QvMessage::setTestMode(true);
    QvMessage::clearRecorded();
    QvProgramEnd::clear();
    QvWindows::setRecordOnly(true);
    QvWindows::clearOpened();
}
