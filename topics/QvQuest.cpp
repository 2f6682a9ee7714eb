/*
 * Lists nine questions as framed rows under an introduction, with closing advice below. The
 * constructor walks the question table, makes one label per entry through reading(), restyles it,
 * and moves the inherited Close button before load() completes the page.
 */
#include "QvQuest.h"

#include <QLabel>
#include <QPushButton>

#include "QvControls.h"

using QvRuntime::QvColour;

namespace {
const char *const Intro
    = "Walk through the nine palaces of your house, the centre and the eight directions, and ask yourself in each:";
struct Question {
    const char *text;
    QvColour colour; // 0: the default text colour
};
const Question Questions[9] = {
    { "1. What does this Location Feel like to you ?", 0xFF00FF },
    { "2. How do you Feel about this Area ?", 0x004080 },
    { "3. What would you Alter in this Location ?", 0x008000 },
    { "4. What are the Things that feel Right here ?", 0x0000FF },
    { "5. Are there any Things that feel Wrong here ?", 0xFF0000 },
    { "6. Have you had any Problems related to here ?", 0 },
    { "7. What could you remove from this Location ?", 0xFF00FF },
    { "8. Is there anything missing from this Area ?", 0x008000 },
    { "9. What would you do to redesign this Area ?", 0x0000FF },
};
const char *const Pause
    = "Pause for a while in each Location and let your first feelings answer; then compare them with its reading.";
} // namespace

QvQuest::QvQuest(QWidget *parent)
    : QvTopicPage(
        QStringLiteral("QvQuest"), QStringLiteral("Label1"), QStringLiteral("Feng Shui Questions"), 0xC0FFFF, parent)
{
    reading(QStringLiteral("Label2"), 660, 420, 5295, 420, QString::fromUtf8(Intro));
    for (int k = 0; k < 9; ++k) {
        // Rows are 285 apart and 255 high, leaving 30 between them; the last starts at 3150 and
        // ends at 3405, above the closing text at 3450.
        QLabel *q = reading(qvArrayName(QStringLiteral("Label3"), k), 660, 870 + k * 285, 5295, 255,
            QString::fromUtf8(Questions[k].text), Questions[k].colour);
        q->setFont(qvFont(QStringLiteral("MS Sans Serif"), 8.25, true));
        q->setFrameStyle(QFrame::Box | QFrame::Plain);
        // A framed QLabel would otherwise take its indent from the font's width.
        q->setIndent(3);
        q->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }
    reading(QStringLiteral("Label4"), 1440, 3450, 4515, 420, QString::fromUtf8(Pause), 0xFF0000);
    // The closing text runs from 1440 to 5955 and would collide with Close at its usual place,
    // 4680, so the button moves to the left corner.
    qvPlaceTwips(closeButton(), 60, 3480, 1275, 375);
    load();
}
