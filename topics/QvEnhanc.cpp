/*
 * Lists objects for each element in five boxes and, when a location is set, marks boxes with a
 * copy of one of two legend pictures. LocationInauspicious and ElementRelations are read once, in
 * the constructor, so they must be set before the page is created, and later changes do not reach
 * an open page. The marks start hidden, enhancementMarks() chooses which to show, and a negative
 * LocationInauspicious hides the legend as well.
 */
#include "QvEnhanc.h"

#include <QGroupBox>
#include <QLabel>

#include "QvComputedArt.h"
#include "QvComputedTopics.h"
#include "QvControls.h"
#include "QvGlobal.h"

using namespace QvGlobal;

namespace {
// The objects that bring out each element, by FiveElementIndex.
const char *const Objects[5][2] = {
    { "Wood", "Healthy plants\nFresh flowers\nWooden furniture\nBamboo" },
    { "Fire", "Candles\nBright lamps\nA lit fireplace\nRed ornaments" },
    { "Earth", "Crystals\nCeramics\nPebbles\nClay figures" },
    { "Metal", "Wind chimes\nCoins and bells\nMetal sculptures\nClocks" },
    { "Water", "Aquariums\nFountains\nMirrors\nGlass ornaments" },
};
const char *const Supporting = "Supporting cycle: Wood feeds Fire, Fire makes Earth, Earth yields Metal, "
                               "Metal carries Water, Water nourishes Wood.";
const char *const Destroying = "Destroying cycle: Wood breaks Earth, Earth dams Water, Water quenches Fire, "
                               "Fire melts Metal, Metal cuts Wood.";
} // namespace

QvEnhanc::QvEnhanc(QWidget *parent)
    : QvComputedPage({ QStringLiteral("QvEnhanc"), QStringLiteral("Feng Shui Enhancements"), 0xE0FFFF,
                         QStringLiteral("Label1"), QStringLiteral("Feng Shui Topics"), QStringLiteral("Command3") },
        parent)
{
    // Three boxes fill the first row and two the second: box 4 is in column 1, row 1, at left
    // 2070, top 1740. The free third place holds the legend.
    for (int e = 0; e < 5; ++e) {
        const int left = 120 + 1950 * (e % 3);
        const int top = 450 + 1290 * (e / 3);
        auto *box = new QGroupBox(QString::fromLatin1(Objects[e][0]), this);
        box->setObjectName(qvArrayName(QStringLiteral("Frame1"), e));
        QFont bold = box->font();
        bold.setBold(true);
        box->setFont(bold);
        qvPlaceTwips(box, left, top, 1890, 1230);
        QLabel *items = qvLabel(
            box, qvArrayName(QStringLiteral("Label2"), e), 120, 255, 1380, 930, QString::fromLatin1(Objects[e][1]));
        // A child label inherits the bold font of its group box, so the page's own font is set
        // again to keep the list plain.
        items->setFont(font());
        // The mark is a child of the box: its position counts from the box's corner.
        m_marks[e] = new QvImage(box);
        m_marks[e]->setObjectName(qvArrayName(QStringLiteral("Image2"), e));
        m_marks[e]->setStretch(true);
        qvPlaceTwips(m_marks[e], 1500, 240, 330, 330);
    }
    static const char *const words[2] = { "decrease", "increase" };
    // The legend index is also the value of a mark, 1 for increase and 0 for decrease, so the
    // words, the pictures and enhancementMarks() must keep the same numbering.
    for (int k = 0; k < 2; ++k) {
        m_legend[k] = new QvImage(this);
        m_legend[k]->setObjectName(qvArrayName(QStringLiteral("Image1"), k));
        m_legend[k]->setStretch(true);
        m_legend[k]->setPixmap(QvComputedArt::mark(k == 1, 22));
        // Index 1 goes on top, at 1890, and index 0 below it, at 2340.
        const int top = 1890 + 450 * (1 - k);
        qvPlaceTwips(m_legend[k], 4200, top, 330, 330);
        reading(k == 1 ? QStringLiteral("Label31") : QStringLiteral("Label32"), 4620, top + 30, 1200, 285,
            QString::fromLatin1(words[k]), k == 1 ? 0x0000FF : 0xFF0000, true, true);
    }
    reading(QStringLiteral("Label33"), 120, 3030, 4440, 420, QString::fromLatin1(Supporting), 0x006000, false, true);
    reading(QStringLiteral("Label34"), 120, 3450, 4440, 420, QString::fromLatin1(Destroying), 0x000080, false, true);

    // All marks are hidden first, so a box without a mark needs no further handling in the loop
    // below.
    for (QvImage *mark : m_marks)
        mark->hide();
    // Below 0 there is no location to judge, and a legend would have nothing to explain.
    if (LocationInauspicious < 0) {
        for (int k = 0; k < 2; ++k) {
            m_legend[k]->hide();
            findChild<QLabel *>(k == 1 ? QStringLiteral("Label31") : QStringLiteral("Label32"))->hide();
        }
    } else {
        // With LocationInauspicious 1 and relations 2, 1, 0, 3, Earth and Fire are marked
        // decrease, Wood and Metal increase, and Water stays unmarked.
        const std::array<int, 5> marks = QvComputedTopics::enhancementMarks(LocationInauspicious,
            { ElementRelations(0), ElementRelations(1), ElementRelations(2), ElementRelations(3) });
        // Bounds-checked: a mark other than the two legend pictures is an error, never a stray read.
        const QvRuntime::QvArray<QvImage *> legend(0, 1, { m_legend[0], m_legend[1] });
        for (int e = 0; e < 5; ++e) {
            const int m = marks[static_cast<size_t>(e)];
            if (m < 0)
                continue;
            // The picture is copied from the legend, so the legend pixmaps must be set before this
            // point.
            m_marks[e]->setPixmap(legend(m)->pixmap());
            m_marks[e]->show();
        }
    }
    centreOverMain();
    showTopicTitle();
}
