#pragma once
// The print dialog's own pictures: the report banner and the characters for
// wind and water on its side strip.

#include <QImage>
#include <QPixmap>
#include <QSize>

namespace QvReportPictures {
// The banner at the top of every page: 4125 x 1200 twips.
QImage banner(const QSize &pixels);
// A large Chinese character on red paper, px pixels square.
QPixmap character(const QString &glyph, int px);
} // namespace QvReportPictures
