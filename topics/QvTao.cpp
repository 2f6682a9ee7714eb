/*
 * Fills a topic page with three texts and a yin and yang picture beside them. The constructor
 * stacks the texts in a column that ends at 4740, leaving the strip from 4860 for the picture, and
 * closes with load(), which sets the heading.
 */
#include "QvTao.h"

#include <QLabel>

namespace {
const char *const Reading
    = "The Tao is the Way: the natural order that runs through all things. Taoism grew from the teaching of Lao "
      "Tzu, whose Tao Te Ching is its first and best-known book.";
const char *const Quotation = "\"The Tao that can be told is not the eternal Tao.\"";
const char *const Balance
    = "Yin and Yang are the flow of opposites within the Tao: dark and light, rest and movement, each turning "
      "into the other. To live with the Tao is to live simply and in harmony with nature, keeping these forces "
      "in balance, which is the aim of Feng Shui too.";
const char *const PictureTip = "Yin and Yang : the basic principle of Balance in the Tao";
} // namespace

QvTao::QvTao(QWidget *parent)
    : QvTopicPage(
        QStringLiteral("QvTao"), QStringLiteral("Label1"), QStringLiteral("Feng Shui Topics"), 0xC0C0FF, parent)
{
    reading(QStringLiteral("Label2"), 660, 450, 4080, 840, QString::fromUtf8(Reading));
    reading(QStringLiteral("Label3"), 660, 1320, 4080, 300, QString::fromUtf8(Quotation), 0xFF0000);
    reading(QStringLiteral("Label4"), 660, 1680, 4080, 1680, QString::fromUtf8(Balance));
    // At 15 twips to the pixel the 1035 twips of the box are 69 pixels, so the picture is drawn at
    // the size shown.
    picture(QStringLiteral("Image1"), 4860, 600, 1035, 1035, QvTopicLook::yinYang(69), QString::fromUtf8(PictureTip));
    load();
}
