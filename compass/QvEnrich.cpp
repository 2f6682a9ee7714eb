/*
 * Builds a fixed page in twips and then fills it from the shared tables. Two numberings meet here:
 * labels go by direction, counted from the bottom, and trigram pictures by trigram, counted from
 * the top, both clockwise. The load part joins them with an offset of four. TopicTitle and
 * BlackHatSchool are read once, in the constructor, so they must be set before the window is
 * created.
 */
#include "QvEnrich.h"

#include <QLabel>
#include <QPushButton>

#include "QvCodes.h"
#include "QvCompassPictures.h"
#include "QvControls.h"
#include "QvGlobal.h"
#include "QvMainAccess.h"
#include "QvTrigramTables.h"

using namespace QvGlobal;
using QvRuntime::twipsToPixels;

namespace {
// Position and width in twips; the height is not stored because the labels share one of 315.
struct Place {
    int left, top, width;
};
// The aspiration labels by DirectionIndex, each beside its trigram.
const Place LabelPlaces[8] = { { 120, 3510, 2535 }, { 120, 3000, 1995 }, { 120, 2220, 1455 }, { 120, 1680, 1995 },
    { 3360, 1140, 2535 }, { 3900, 1680, 1995 }, { 4440, 2220, 1455 }, { 3900, 2970, 2055 } };
// The trigram pictures by TrigramIndex: Li at the top, then clockwise.
const QPoint PicturePlaces[8] = { { 2760, 1140 }, { 3300, 1680 }, { 3840, 2220 }, { 3300, 2760 }, { 2760, 3300 },
    { 2220, 2760 }, { 1680, 2220 }, { 2220, 1680 } };
// The celestial animals by CardinalIndex: below, left of, above and right of the centre.
const QPoint AnimalPlaces[4] = { { 2880, 2820 }, { 2340, 2340 }, { 2880, 1860 }, { 3420, 2340 } };
} // namespace

QvEnrich::QvEnrich(QWidget *parent)
    : QvDialog(QStringLiteral("QvEnrich"), parent)
{
    setClientTwips(6030, 3915);
    qvSetBackColour(this, QvColours::LightOrange);

    const char *const characterTips[2] = { "Feng - 'Wind'", "Shui - 'Water'" };
    for (int k = 0; k < 2; ++k) {
        auto *character = new QvImage(this);
        character->setObjectName(qvArrayName(QStringLiteral("Image9"), k));
        character->setStretch(true);
        // The two characters are 420 wide and 450 apart, which leaves a gap of 30 twips.
        qvPlaceTwips(character, 120 + k * 450, 60, 420, 420);
        // Drawn at the pixel size of its control, so stretching has little or nothing to change.
        character->setPixmap(QvCompassPictures::fengShuiCharacter(k, twipsToPixels(420)));
        character->setToolTip(QString::fromLatin1(characterTips[k]));
    }
    QLabel *heading = qvLabel(this, QStringLiteral("Label1"), 1080, 60, 4830, 375);
    heading->setFrameStyle(QFrame::Box | QFrame::Plain);
    heading->setAlignment(Qt::AlignCenter);
    heading->setFont(qvFont(QStringLiteral("Arial"), 9.75, true));
    qvSetBackColour(heading, QvColours::Red);
    qvSetForeColour(heading, QvColours::Yellow);
    QLabel *intro = qvLabel(this, QStringLiteral("Label2"), 1080, 480, 4830, 570);
    QLabel *note = qvLabel(this, QStringLiteral("Label4"), 120, 1050, 2535, 600,
        QStringLiteral("Each Enrichment Direction is shown here, with the Trigram and Compass."));
    qvSetForeColour(note, QvColours::Blue);

    for (int i = 0; i < 8; ++i) {
        auto *picture = new QvImage(this);
        picture->setObjectName(qvArrayName(QStringLiteral("Image2"), i));
        // The name is needed again further down, where the tooltips find the pictures by it.
        picture->setStretch(true);
        qvPlaceTwips(picture, PicturePlaces[i].x(), PicturePlaces[i].y(), 540, 540);
        picture->setPixmap(QvMain::storePicture(Store::Trigrams, i));
    }
    auto *centre = new QvImage(this);
    centre->setObjectName(QStringLiteral("Image1"));
    centre->setStretch(true);
    // The disc's middle is at (3030, 2490), which is also the middle of the ring of trigrams and
    // of the four animals. Moving one of these groups means moving the others by the same amount.
    qvPlaceTwips(centre, 2820, 2280, 420, 420);
    centre->setPixmap(QvCompassPictures::yinYang(twipsToPixels(420)));
    centre->setToolTip(QStringLiteral("Yin and Yang - the Balance of Opposites."));
    QvImage *animals[4];
    for (int k = 0; k < 4; ++k) {
        animals[k] = new QvImage(this);
        animals[k]->setObjectName(qvArrayName(QStringLiteral("Image7"), k));
        animals[k]->setStretch(true);
        qvPlaceTwips(animals[k], AnimalPlaces[k].x(), AnimalPlaces[k].y(), 300, 300);
        animals[k]->setPixmap(QvCompassPictures::celestialAnimal(k, twipsToPixels(300)));
    }
    QLabel *areas[8];
    for (int i = 0; i < 8; ++i) {
        const Place &p = LabelPlaces[i];
        areas[i] = qvLabel(this, qvArrayName(QStringLiteral("Label3"), i), p.left, p.top, p.width, 315);
        areas[i]->setFrameStyle(QFrame::Box | QFrame::Plain);
        // Labels 0 to 3 stand left of the ring and 4 to 7 right of it, so the text is aligned
        // towards the trigrams. The arrows added in the load part follow the same split at 4.
        areas[i]->setAlignment((i < 4 ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
        areas[i]->setWordWrap(false);
        areas[i]->setIndent(2);
        areas[i]->setFont(qvFont(QStringLiteral("MS Sans Serif"), 7.5));
    }
    auto *close = new QPushButton(QStringLiteral("&Close"), this);
    close->setObjectName(QStringLiteral("Command3"));
    close->setDefault(true);
    qvPlaceTwips(close, 4680, 3450, 1200, 375);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);

    // Load.
    for (int i = 0; i < 8; ++i) {
        // The trigram beside label i: label 0 is at the bottom, next to picture 4, and label 6 is
        // on the right, next to picture 2.
        const int t = (i + 4) % 8;
        // The picture's own index i is a trigram number and is used directly here; only the
        // label's tooltip below needs t. The name must be built exactly as in the loop that made
        // the pictures, or findChild returns null.
        findChild<QvImage *>(qvArrayName(QStringLiteral("Image2"), i))
            ->setToolTip(TrigramNames(i) + QStringLiteral(" [") + TrigramImages(i) + QStringLiteral("] : ")
                + TrigramDescriptions(i));
        areas[i]->setText(i < 4 ? Aspirations(i) + QStringLiteral(" >") : QStringLiteral("< ") + Aspirations(i));
        qvSetBackColour(areas[i], AspirationColours(i));
        // Dark areas (the blue of the North) carry white text.
        const QColor back = qvColor(AspirationColours(i));
        // A grey value below 100 counts as dark; otherwise the text colour is 0, which is black.
        qvSetForeColour(areas[i], qGray(back.rgb()) < 100 ? QvColours::White : 0);
        areas[i]->setToolTip(TrigramNames(t) + QStringLiteral(" : ") + TrigramPlaces(t).mid(4));
    }
    for (int k = 0; k < 4; ++k)
        animals[k]->setToolTip(CelestialAnimals(k));
    centreOverMain();
    heading->setText(TopicTitle);
    // The layout and the areas are the same for both schools; only the window title and the
    // introduction differ.
    if (BlackHatSchool != 0) {
        setWindowTitle(QStringLiteral("Black Hat Enrichments"));
        intro->setText(QStringLiteral("Feng Shui defines eight Enrichment areas for your House or Room. These relate "
                                      "to the front door or main entry positions."));
    } else {
        setWindowTitle(QStringLiteral("Compass School Enrichments"));
        intro->setText(QStringLiteral("Feng Shui defines eight Enrichment areas for your House or Room. These relate "
                                      "to the compass directions."));
    }
}
