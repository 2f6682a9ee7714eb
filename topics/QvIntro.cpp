/*
 * Builds a plain topic page: a long reading, a yin and yang picture with a tip to its right, and a
 * line on pronunciation below. Nothing is computed from tables, and load() comes last, after the
 * children have been created.
 */
#include "QvIntro.h"

#include <QLabel>

namespace {
// The page's reading.
const char *const Reading
    = "Feng Shui began in ancient China as a way of surveying land: geomancers sought sites sheltered from harsh "
      "winds and safe from floods, where homes and tombs would prosper. Its name means Wind and Water, the forces "
      "that shape the land and carry its energy, Ch'i.\n"
      "Today it arranges a room, a home, an office or a desk so that Ch'i flows gently, and uses enhancements "
      "such as mirrors, crystals, wind chimes, plants, water and colour where the flow is poor.\n"
      "This program works out your horoscope, your Kua number and best locations, your Nine Star Ki and the "
      "readings of the compass, the calendar and the I Ching.";
const char *const Pronunciation = "Feng Shui is pronounced \"Fung Shway\", not \"Feng Shooey\".";
const char *const PictureTip = "Yin and Yang : the basic principle of Balance in Feng Shui";
} // namespace

QvIntro::QvIntro(QWidget *parent)
    : QvTopicPage(
        QStringLiteral("QvIntro"), QStringLiteral("Label1"), QStringLiteral("Feng Shui Topics"), 0xC0E0FF, parent)
{
    // The text ends at 4740, just short of the picture at 4860, so widening it means moving the
    // picture too.
    reading(QStringLiteral("Label2"), 660, 450, 4080, 2940, QString::fromUtf8(Reading));
    // The symbol is requested at 69 pixels, which is the 1035 twip frame at 15 twips to the pixel.
    picture(QStringLiteral("Image1"), 4860, 600, 1035, 1035, QvTopicLook::yinYang(69), QString::fromUtf8(PictureTip));
    reading(QStringLiteral("Label3"), 120, 3540, 4440, 300, QString::fromUtf8(Pronunciation), 0x0000FF);
    load();
}
