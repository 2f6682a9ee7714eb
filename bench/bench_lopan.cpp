// The Lo Pan compass must follow the mouse: a full repaint of the compass face
// (the face drawn afresh) and a mouse-move update (read-outs changed, the
// picture repainted from its cached face with the cross-hairs) must each stay
// well under a frame (16 ms).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

#include "QvLoPan.h"
#include "QvLoPanFace.h"
#include "QvMainAccess.h"
#include "QvPictures.h"
#include "QvTables.h"

namespace {
// Paints the compass picture (face, cross-hairs and read-outs) as a repaint of the window would.
void repaint(QWidget *picture, QImage &target)
{
    QPainter p(&target);
    picture->render(&p);
}
} // namespace

static void BM_FaceFullRepaint(benchmark::State &state)
{
    QvLoPan w;
    QvCompassFace *face = w.compass();
    QWidget *picture = face->parentWidget();
    QImage target(picture->size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        face->invalidateFace();
        repaint(picture, target);
    }
}
BENCHMARK(BM_FaceFullRepaint)->Unit(benchmark::kMillisecond);

static void BM_MouseMoveUpdate(benchmark::State &state)
{
    QvLoPan w;
    QvCompassFace *face = w.compass();
    QWidget *picture = face->parentWidget();
    QImage target(picture->size(), QImage::Format_ARGB32_Premultiplied);
    repaint(picture, target); // the face is cached from here on
    double bearing = 0;
    for (auto _ : state) {
        bearing = std::fmod(bearing + 7.3, 360.0);
        const double a = bearing * M_PI / 180.0;
        const QPointF px(238.7 - 150 * std::sin(a), 238.7 + 150 * std::cos(a));
        QMouseEvent move(QEvent::MouseMove, px, px, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(face, &move);
        repaint(picture, target);
    }
}
BENCHMARK(BM_MouseMoveUpdate)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QvGlobal::FillAllTables();
    QvMain::setStoreDrawer(&QvPictures::store);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
