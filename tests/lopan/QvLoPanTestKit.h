#pragma once
// Shared by the Lo Pan window tests: clicks on a compass picture at a bearing,
// panel colours, and pictures saved for a look when QV_SHOTS names a folder.

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMouseEvent>
#include <QtTest>

#include <cmath>

#include "QvControls.h"
#include "QvHelpers.h"
#include "QvRuntime.h"
#include "QvWindowTest.h"

namespace QvLoPanTest {

// A point of a compass picture (in pixels) whose bearing, as the program
// measures it around centre (twips), is exactly b: found by a fine search
// near the ray at b, because float bearings such as 7.5 lie between pixels.
inline QPointF pointAtBearing(double b, float centre, double radius = 2400.0)
{
    const double k = 180.0 / 3.14159;
    const double a = b / k;
    const float x0 = float(centre - radius * std::sin(a));
    const float y0 = float(centre + radius * std::cos(a));
    const float want = float(b);
    // Neighbouring float positions turn the bearing by less than its own step.
    // The program's bearing is a float taken through 180 + a, so not every
    // value is reachable: exactly where one is (7.5, 352.5), else the nearest.
    const float ux = std::nextafter(x0, 1e9f) - x0;
    const float uy = std::nextafter(y0, 1e9f) - y0;
    for (const float tolerance : { 0.0f, 1e-4f }) {
        for (int i = -64; i < 64; ++i) {
            for (int j = -64; j < 64; ++j) {
                const QPointF px(double(x0 + i * ux) / 15.0, double(y0 + j * uy) / 15.0);
                const float got = QvGlobal::CompassAngle(float(px.x() * 15.0), float(px.y() * 15.0), centre);
                if (std::fabs(got - want) <= tolerance)
                    return px;
            }
        }
    }
    qFatal("no point at bearing %f", b);
    return {};
}

inline void sendMouse(QWidget *w, QEvent::Type type, const QPointF &px)
{
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent e(type, px, w->mapToGlobal(px), button,
        type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button), Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

inline QColor fore(const QWidget *w)
{
    return w->palette().color(QPalette::Active, QPalette::WindowText);
}
inline QColor back(const QWidget *w)
{
    return w->palette().color(QPalette::Active, QPalette::Window);
}

inline QString caption(const QWidget *w, const QString &name)
{
    return qvControl<QLabel>(w, name)->text();
}
inline QString caption(const QWidget *w, const char *base, int k)
{
    return caption(w, qvArrayName(QString::fromLatin1(base), k));
}
// The nine captions of a control array, joined by blanks.
inline QString nine(const QWidget *w, const char *base)
{
    QStringList out;
    for (int p = 0; p < 9; ++p)
        out << caption(w, base, p);
    return out.join(QLatin1Char(' '));
}

// Saves the window's picture as QV_SHOTS/name.png when QV_SHOTS is set.
inline void shot(QWidget *w, const QString &name)
{
    const QString dir = qEnvironmentVariable("QV_SHOTS");
    if (dir.isEmpty())
        return;
    QDir().mkpath(dir);
    w->show();
    QApplication::processEvents();
    w->grab().save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
}

} // namespace QvLoPanTest
