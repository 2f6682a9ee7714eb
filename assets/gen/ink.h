#pragma once
// A small kit for paintings in ink and colour on paper: paper with fibres,
// translucent washes softened by blurring, tapered and dry-brush strokes, and
// the red seal. Every random choice comes from a seeded generator, so a build
// draws the same paintings every time.

#include <QColor>
#include <QImage>
#include <QPainterPath>
#include <QPointF>
#include <QString>
#include <QVector>

#include <functional>
#include <random>

namespace Ink {

class Random {
public:
    explicit Random(unsigned seed)
        : m_gen(seed)
    {
    }
    // Uniform in [a, b).
    double u(double a = 0, double b = 1) { return std::uniform_real_distribution<double>(a, b)(m_gen); }
    // Normal with mean 0 and deviation d.
    double n(double d = 1) { return std::normal_distribution<double>(0, d)(m_gen); }
    int i(int a, int b) { return std::uniform_int_distribution<int>(a, b)(m_gen); }

private:
    std::mt19937 m_gen;
};

// Warm paper with soft blotches and fine fibres.
QImage paper(const QSize &size, Random &r, const QColor &tone = QColor(240, 231, 210));
// A transparent layer of the painting's size.
QImage layer(const QSize &size);
// Box blur (three passes, close to a Gaussian) of radius r pixels.
void blur(QImage &img, int r);
// Lays a layer on the painting: ink darkens the paper (multiply), colour and
// white are painted over it.
void multiply(QImage &paper, const QImage &layer, qreal opacity = 1.0);
void over(QImage &paper, const QImage &layer, qreal opacity = 1.0);

// An ink tone: 0 is the paper, 1 the darkest ink; warm black.
QColor ink(double tone, double alpha = 1.0);

// Points along a cubic curve.
QVector<QPointF> curve(QPointF a, QPointF c1, QPointF c2, QPointF b, int steps = 48);
// Points along a line through the given points, smoothed (Catmull-Rom).
QVector<QPointF> spline(const QVector<QPointF> &points, int stepsPerSegment = 12);
// The outline of a stroke along a spine whose width at t (0..1) is width(t).
QPainterPath taper(const QVector<QPointF> &spine, const std::function<double(double)> &width);
// A brush stroke: thick in the middle, pointed at both ends (a leaf, a petal).
double leafWidth(double t, double w);
// A stroke that starts with a pressed head and thins out (a branch, a line of water).
double pressWidth(double t, double w);

// A dry-brush stroke of many hairs, some of which run out before the end.
void dryStroke(QImage &layer, const QVector<QPointF> &spine, double width, const QColor &colour, Random &r,
    double dryness = 0.4, const std::function<double(double)> &shape = {});
// A wet stroke: a filled taper with a soft edge.
void wetStroke(
    QImage &layer, const QVector<QPointF> &spine, const std::function<double(double)> &width, const QColor &colour);
// A soft round blot (a moss dot, a blossom bud).
void dot(QImage &layer, QPointF at, double radius, const QColor &colour);

// A mountain ridge between x0 and x1, from midpoint displacement; y grows downwards.
QVector<QPointF> ridge(double x0, double x1, double yLeft, double yPeak, double peakX, double yRight, double rough,
    Random &r, int depth = 7);
// A washed mountain: the ridge filled down to base, darkest at the ridge and
// fading into mist below, with texture strokes along its slopes and moss dots.
void mountain(QImage &painting, const QVector<QPointF> &ridge, double base, double tone, int softness, Random &r,
    bool texture = true);
// A band of mist in the paper's colour, laid over what is drawn.
void mist(QImage &painting, double y, double height, const QColor &paperTone, double strength = 0.85);

// The red seal, square, with carved characters in paper white (a character per
// cell, two columns read right to left), at top-left corner `at`.
void seal(QImage &painting, QPointF at, double side, const QString &characters, Random &r);
// A column of calligraphy from top at x, characters of the given size.
void inscription(QImage &painting, QPointF top, double size, const QString &characters, double tone = 0.85);

} // namespace Ink
