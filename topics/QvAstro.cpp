/*
 * Builds a dialog page with four readings on the left and, on the right, a drop-down list of
 * twelve animals above a picture. The list drives the picture: its listClicked signal runs
 * showAnimal, which uses the chosen row to look up the image and the tooltip text. The constructor
 * therefore creates both controls and fills the list before it selects the first row.
 */
#include "QvAstro.h"

#include <QLabel>

#include "QvCodes.h"
#include "QvControls.h"
#include "QvGlobal.h"
#include "QvMainAccess.h"
#include "QvTables.h"

using namespace QvGlobal;

namespace {
// The page's reading, top to bottom.
const char *const Animals = "Chinese astrology follows a cycle of twelve years, each ruled by an animal. "
                            "The animal of your birth year colours your character.";
const char *const Pillars = "A full horoscope reads four pillars, the year, month, day and hour of birth. Each "
                            "pillar joins an animal (an earthly branch) with a heavenly stem, and so with an "
                            "element and with yin or yang.";
const char *const Balance = "The balance of the five elements and of yin and yang among the eight signs shows "
                            "your strengths and what your surroundings can make up for.";
const char *const Choose = "Choose an animal; point at its picture to read about it.";
} // namespace

QvAstro::QvAstro(QWidget *parent)
    : QvComputedPage({ QStringLiteral("QvAstro"), QStringLiteral("Chinese Astrology"), 0xC0E0FF,
                         QStringLiteral("Label1"), QStringLiteral("Feng Shui Topics"), QStringLiteral("Command3") },
        parent)
{
    // The colour argument counts only when the last argument is true, so the first and third
    // readings keep the label's own text colour.
    reading(QStringLiteral("Label2"), 120, 480, 3960, 660, QString::fromLatin1(Animals));
    reading(QStringLiteral("Label3"), 120, 1170, 3960, 840, QString::fromLatin1(Pillars), 0x800000, false, true);
    reading(QStringLiteral("Label4"), 120, 2040, 3960, 660, QString::fromLatin1(Balance));
    reading(QStringLiteral("Label5"), 120, 2790, 3960, 255, QString::fromLatin1(Choose), 0xFF0000, false, true);

    m_animals = new QvComboBox(this);
    m_animals->setObjectName(QStringLiteral("Combo1"));
    m_animals->setMaxVisibleItems(12);
    qvPlaceTwips(m_animals, 4320, 480, 1560, 315);
    m_picture = new QvImage(this);
    m_picture->setObjectName(QStringLiteral("Image1"));
    m_picture->setStretch(true);
    m_picture->setFrameStyle(QFrame::Box | QFrame::Plain);
    qvPlaceTwips(m_picture, 4380, 960, 1440, 1440);

    // Items go in table order because showAnimal uses the row number directly as the animal's
    // index; sorting or inserting rows would show the wrong picture and text.
    for (int i = 0; i < 12; ++i)
        m_animals->addItem(AnimalNames(i));
    // Connected after m_picture exists, since showAnimal uses that pointer without a check.
    connect(m_animals, &QvComboBox::listClicked, this, &QvAstro::showAnimal);
    m_animals->setListIndex(0);
    centreOverMain();
    showTopicTitle();
}

void QvAstro::showAnimal()
{
    const int i = m_animals->currentIndex();
    // A combo box reports -1 when nothing is selected, and that must not reach the picture store
    // or the tables.
    if (i < 0)
        return;
    m_picture->setPixmap(QvMain::storePicture(Store::Animals, i));
    m_picture->setToolTip(
        AnimalNames(i) + QStringLiteral(" : ") + AnimalTitles(i) + QStringLiteral(" - ") + AnimalAttributes(i));
}
