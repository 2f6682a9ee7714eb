#pragma once
// The paintings of painting.dat, each drawn by code in ink and colour.

#include <QImage>
#include <QString>

#include <vector>

struct Painting {
    QString description; // "Title : a line about it", at most 127 characters
    QImage image; // pixels for a screen of twice the usual density
};

// Every painting, in archive order. The first is the one the windows show
// when there is no archive.
std::vector<Painting> drawPaintings();
