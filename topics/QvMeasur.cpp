/*
 * Sets out a text-only topic page on the ruler: an introduction, the indoor and outdoor aspect
 * names in their own colours, and a framed note. The constructor places them from top to bottom
 * with reading() and finishes with load(), which fills in the heading.
 */
#include "QvMeasur.h"

#include <QLabel>

namespace {
const char *const Reading
    = "The Feng Shui ruler tells whether a size is lucky. Furniture, doors and windows are measured against it: "
      "a table, a bed or a desk whose length falls in a good aspect supports its user.\n\n"
      "Indoors the ruler is divided into 10 aspects and outdoors into 8; the divisions repeat along the ruler "
      "until the size is reached, and the aspect it ends in gives the reading.";
// Ten names here and eight in Outdoors match the counts given in Reading; change list and count
// together.
const char *const Indoors
    = "Indoors Aspects are : Harm, Prosperity, Distress, Reason, Career, Parting, Growth, Separation, Wealth and "
      "Children.";
const char *const Outdoors
    = "Outdoors Aspects are : Wealth, Disease, Departure, Reason, Promotion, Theft, Harm and Capital.";
const char *const Note = "Note : The system presented here is simplified from the standard Feng Shui Ruler.";
} // namespace

QvMeasur::QvMeasur(QWidget *parent)
    : QvTopicPage(
        QStringLiteral("QvMeasur"), QStringLiteral("Label1"), QStringLiteral("Feng Shui Topics"), 0xC0E0FF, parent)
{
    reading(QStringLiteral("Label2"), 660, 450, 5295, 1500, QString::fromUtf8(Reading));
    reading(QStringLiteral("Label3"), 660, 1980, 5295, 450, QString::fromUtf8(Indoors), 0xFF0000);
    reading(QStringLiteral("Label4"), 660, 2460, 5295, 450, QString::fromUtf8(Outdoors), 0x008000);
    // The note ends at 4560, left of the Close button at 4680.
    QLabel *note = reading(QStringLiteral("Label5"), 60, 3000, 4500, 420, QString::fromUtf8(Note), 0x0000FF);
    note->setFrameStyle(QFrame::Box | QFrame::Plain);
    note->setAlignment(Qt::AlignCenter);
    load();
}
