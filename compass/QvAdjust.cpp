/*
 * Builds a dialog of remedy hints and fills it for one topic, taken from the global PassedIndex.
 * The constructor first lays out the fixed controls, including four boxes of three empty lines,
 * and then picks the texts: -1 and -2 select a column of the yin and yang table, while 10 to 17
 * select an aspiration whose element chooses the block of texts. Both text tables are indexed by
 * box and line in the order of the box layout, so the same pair of loops fits either case.
 * PassedIndex has to be set before construction, because it is read there once.
 */
#include "QvAdjust.h"

#include <QLabel>
#include <QPushButton>

#include "QvButtonPictures.h"
#include "QvCodes.h"
#include "QvCompassPictures.h"
#include "QvControls.h"
#include "QvGlobal.h"
#include "QvMainAccess.h"
#include "QvPlatform.h"
#include "QvSymbolTables.h"
#include "QvTrigramTables.h"

using namespace QvGlobal;
using QvRuntime::QvArray;
using QvRuntime::twipsToPixels;

namespace {
// The boxes: Colours, Behaviour (Rooms for an aspiration), Objects, House and Home.
enum Box { Colours, Behaviour, Objects, House };

// Yin (column 0) and Yang (column 1), by box and line.
const char *const YinYangTexts[4][3][2] = {
    { { "Dark or Soft Colours add Yin", "Light or Bright Colours add Yang" },
        { "Choose Green, Blues, Purple, Brown, Black", "Choose Red, Orange, Yellow, White" },
        { "Avoid Red, Orange, Yellow, White", "Avoid Green, Blues, Purple, Brown, Black" } },
    { { "Quietness and Gentleness adds Yin", "Activity and Excitement adds Yang" },
        { "Be More Passive, Receptive, Calm, Relaxed, Imaginative",
            "Be More Assertive, Active, Enthusiastic, Studious, Ambitious" },
        { "Be Less Aggressive, Active, Noisy, Brash, Detailed, Logical",
            "Be Less Passive, Quiet, Secretive, Reserved, Depressed, Weak" } },
    { { "Cool, Watery Things add Yin", "Bright, Colourful Things add Yang" },
        { "Choose Fish Tanks, Seascapes, Books, Flutes, Cushions",
            "Choose Red Jumpers, Executive Toys, Roses, Stone Sculptures" },
        { "Avoid Abstract Art, Red Flowers, Electric Guitars, Mirrors",
            "Avoid Grey Clothes, Green Plants, Dusty Corners, Rugs" } },
    { { "Shade and Leafy Plants add Yin", "Light and Movement add Yang" },
        { "Choose Fountains, Blinds, Green Plants, Wickerwork, Tapestry",
            "Choose Spot Lights, Sunshine, Televisions, Rock Music, Marble" },
        { "Avoid Fires, Sunlight, Loud Music, Spicy Food, Marble, Granite",
            "Avoid Silence, Shadow, Dark Corridors, Heavy Curtains, Softwoods" } },
};

// By the FiveElementIndex of the location, then box and line.
const char *const AspirationTexts[5][4][3] = {
    { // Wood
        { "This is a Wood Location", "Choose Light Greens and similar Plant Colours",
            "Avoid White or Metallic colours (Gold, Silver)" },
        { "Kitchen, Study or Dining Room", "Have your Desk or Table facing a Good Pa Kua direction",
            "Kitchen here is OK if Cooker faces Auspicious direction" },
        // Metal destroys Wood, not Water.
        { "Water or Wood helps your Aspirations", "Choose Fish Tanks, Wooden Furniture and Sculptures",
            "Avoid Gold or Silver ornaments (Metal) which Destroys Wood" },
        { "Use Ruler for Prosperity and Wealth", "Keep fresh Flowers here, but remove Dead ones quickly",
            "Avoid Cacti and other Plants with Thorns or Prickles" } },
    { // Fire
        { "This is a Fire Location", "Choose Reds, Oranges and Pinks", "Avoid Blues and Yellows" },
        { "Living Room or Study", "Have your Chairs or Desk facing a Good Pa Kua direction",
            "Toilet or Kitchen here will block your Fame aspirations" },
        { "Wood or Fire helps your Fame", "Choose Wooden Furniture and Red Ornaments",
            "Avoid Metal Items which Destroy Wood" },
        { "Use Ruler for Career and Prosperity", "Position a Bright Light in the South",
            "Avoid Gold or Silver (Metal) which destroy Wood" } },
    { // Earth
        { "This is an Earth Location", "Choose Yellows, Browns, Beige and similar Colours",
            "Avoid Greens as Wood destroys Earth" },
        { "Living Room or Play Room", "Have your Chairs or Table facing a Good Pa Kua direction",
            "Toilet here will flush away Marriage prospects" },
        { "Earth or Fire helps your Aspirations", "Choose TV or HiFi and Red Items (Vases, Pictures)",
            "Avoid Green Plants (Wood) which Destroys Earth" },
        { "Use Ruler for Growth and Reason", "Position Crystals in this Corner of your House",
            "Avoid Columns (Wood) which destroy Earth" } },
    { // Metal
        { "This is a Metal Location", "Choose White and similar Light Colours", "Avoid Blues and Reds" },
        { "Bedroom or Dining Room", "Have your Bed or Table facing a Good Pa Kua direction",
            "Toilet here will flush away your Luck" },
        { "Metal or Earth helps your Aspirations", "Choose Candlesticks, Gold or Brass Chimes",
            "Avoid Red Items (Fire) which Destroys Metal" },
        { "Use Ruler for Children and Reason", "Position Wind Chimes in the West",
            "Avoid Heaters (Fire) which destroy Metal" } },
    { // Water
        { "This is a Water Location", "Choose Dark Blues, Black and similar Colours", "Avoid Yellows and Light Green" },
        { "Bedroom or Play Room", "Have your Bed or Table facing a Good Pa Kua direction",
            "Toilet or Kitchen here will block your Career aspirations" },
        { "Metal or Water helps your Career", "Choose Fish Tanks, Seascapes, Gold or Brass Chimes",
            "Avoid Crystals (Earth) which Destroys Water" },
        { "Use Ruler for Career and Growth", "Position a Bright Light in the North",
            "Avoid Pot Plants (Earth) which destroy Water" } },
};

// Each entry is a row of AspirationTexts and must stay within 0..4. Aspirations that share an
// element show the same twelve lines: 2 and 3 both give 0 (Wood), 1 and 5 give 2 (Earth), 6 and 7
// give 3 (Metal).
const QvArray<int> AspirationElements(0, 7, { 4, 2, 0, 0, 1, 2, 3, 3 });

// The box field names the framed label, and lines is the shared base name of its three text
// labels, which are told apart by an index. Positions are in twips. The lines take the ink of
// their box but not its back colour.
struct BoxDesign {
    const char *box;
    const char *lines;
    const char *heading;
    QvColour back;
    QvColour ink;
    int left, top;
};
// By Box: Colours and Objects above, Behaviour and House and Home below.
const BoxDesign Boxes[4] = {
    { "Label8", "Label3", "Colours", 0xC0E0FF, 0x0000FF, 1260, 645 },
    { "Label10", "Label4", "Behaviour", 0xFFFFC0, 0x008000, 1260, 2010 },
    { "Label9", "Label5", "Objects", 0xC0FFC0, 0xFF0000, 4260, 645 },
    { "Label11", "Label6", "House and Home", 0xC0C0FF, 0x004080, 4260, 2010 },
};
// Twips, shared by the four boxes. The left column ends at 1260 + 2940 = 4200, 60 short of the
// next at 4260, and the upper row ends at 645 + 1320 = 1965, 45 short of the next at 2010, so
// larger sizes soon make the boxes overlap.
constexpr int BoxWidth = 2940;
constexpr int BoxHeight = 1320;
} // namespace

// A plain lookup without a range check of its own; the constructor calls it after its test for
// topics 10 to 17 has limited a to 0..7.
int QvAdjust::AspirationElement(int a)
{
    return AspirationElements(a);
}

// Layout and content are both settled here, so a dialog keeps its topic for life and another topic
// needs a new dialog. The controls are created with this as parent, so Qt deletes them with the
// dialog and local pointers are enough.
QvAdjust::QvAdjust(QWidget *parent)
    : QvDialog(QStringLiteral("QvAdjust"), parent)
{
    setWindowTitle(QStringLiteral("Adjustments"));
    setClientTwips(7425, 3705);
    qvSetBackColour(this, QvColours::LightYellow);

    // This introduction and the next one occupy the same rectangle, so one of them has to be
    // hidden whenever the other is shown.
    QLabel *balance = qvLabel(this, QStringLiteral("Label1"), 120, 30, 5640, 600,
        QStringLiteral("This screen provides some Hints and Tips for improving the Balance of your Horoscope Reading. "
                       "These are only Suggestions and need to be used at your discretion."));
    QLabel *aspirations = qvLabel(this, QStringLiteral("Label7"), 120, 30, 5640, 600,
        QStringLiteral("This screen provides some Hints and Tips for enhancing your various Life and Family "
                       "Aspirations. These are only Suggestions and need to be used with Common Sense at your "
                       "discretion."));
    const char *const characterTips[2] = { "Feng - 'Wind'", "Shui - 'Water'" };
    // The pictures stand at 5850 and 6300, each 420 wide, so the second ends at 6720, just before
    // the information button at 6795.
    for (int k = 0; k < 2; ++k) {
        auto *character = new QvImage(this);
        character->setObjectName(qvArrayName(QStringLiteral("Image9"), k));
        character->setStretch(true);
        qvPlaceTwips(character, 5850 + k * 450, 75, 420, 420);
        character->setPixmap(QvCompassPictures::fengShuiCharacter(k, twipsToPixels(420)));
        character->setToolTip(QString::fromLatin1(characterTips[k]));
    }
    auto *info = new QvPictureButton(this);
    info->setObjectName(QStringLiteral("SSCommand6"));
    qvPlaceTwips(info, 6795, 60, 465, 465);
    info->setPicture(QvButtonPictures::information(26));

    auto *symbol = new QvImage(this);
    symbol->setObjectName(QStringLiteral("Image1"));
    symbol->setFrameStyle(QFrame::Box | QFrame::Plain);
    symbol->setStretch(true);
    qvPlaceTwips(symbol, 120, 645, 1020, 1020);
    symbol->setPixmap(QvCompassPictures::yinYang(twipsToPixels(1020)));
    QLabel *name = qvLabel(this, QStringLiteral("Label2"), 120, 1725, 1020, 255);
    name->setAlignment(Qt::AlignCenter);
    // A copy is changed and set back, since font() gives read-only access. The same copy serves
    // the box headings below.
    QFont bold = name->font();
    bold.setBold(true);
    name->setFont(bold);

    // Kept until the end of the constructor, because the texts are not known until the topic has
    // been read.
    QLabel *lines[4][3];
    QLabel *boxes[4];
    for (int b = 0; b < 4; ++b) {
        const BoxDesign &d = Boxes[b];
        boxes[b] = qvLabel(
            this, QString::fromLatin1(d.box), d.left, d.top, BoxWidth, BoxHeight, QString::fromLatin1(d.heading));
        boxes[b]->setFrameStyle(QFrame::Box | QFrame::Plain);
        boxes[b]->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        boxes[b]->setMargin(2);
        boxes[b]->setFont(bold);
        qvSetBackColour(boxes[b], d.back);
        qvSetForeColour(boxes[b], d.ink);
        for (int k = 0; k < 3; ++k) {
            // The first line is one row high and the other two have room to wrap. Their tops are
            // 270, 540 and 930 below the top of the box, and 930 + 390 = 1320 is exactly
            // BoxHeight, so a taller line or a fourth one would run out of the box.
            lines[b][k] = qvLabel(this, qvArrayName(QString::fromLatin1(d.lines), k), d.left + 90,
                d.top + (k == 0 ? 270 : 150 + k * 390), BoxWidth - 180, k == 0 ? 240 : 390);
            qvSetForeColour(lines[b][k], d.ink);
            // The first line acts as a subheading and is centred; the advice lines keep their
            // default alignment.
            if (k == 0)
                lines[b][k]->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        }
    }
    auto *close = new QPushButton(QStringLiteral("&Close"), this);
    close->setObjectName(QStringLiteral("Command1"));
    close->setDefault(true);
    qvPlaceTwips(close, 120, 3210, 1020, 375);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);

    // Load.
    centreOverMain();
    // The yin and yang introduction is the starting state. The aspiration branch swaps the two,
    // and an unknown topic keeps this one.
    aspirations->hide();
    balance->show();
    const int topic = PassedIndex;
    if (topic == -1 || topic == -2) {
        // Matches the last index of YinYangTexts: -1 gives column 0 (Yin) and -2 gives column 1
        // (Yang).
        const int column = topic == -1 ? 0 : 1;
        setWindowTitle(QStringLiteral("Balance of Yin and Yang"));
        symbol->setToolTip(QStringLiteral("Yin and Yang : The Balance of Light and Shade, Hot and Cold"));
        name->setText(column == 0 ? QStringLiteral("Yin") : QStringLiteral("Yang"));
        for (int b = 0; b < 4; ++b)
            for (int k = 0; k < 3; ++k)
                lines[b][k]->setText(QString::fromLatin1(YinYangTexts[b][k][column]));
        info->setToolTip(QStringLiteral("Yin and Yang : The Balance of Opposites"));
        wireOpener(
            info, QStringLiteral("QvYang"), [] { TopicTitle = QStringLiteral("Yin Yang : the Balance of Opposites"); });
    } else if (topic >= 10 && topic <= 17) {
        // Topic 14, for example, gives a = 4, which AspirationElement turns into e = 1, so the
        // boxes show the Fire texts. The title uses a and the texts, picture and name use e;
        // mixing them up would still compile but show the wrong element.
        const int a = topic - 10;
        const int e = AspirationElement(a);
        aspirations->show();
        balance->hide();
        setWindowTitle(QStringLiteral("Enhance your ") + Aspirations(a));
        // The second box changes its heading because its aspiration texts speak of rooms, not
        // behaviour. The other three headings suit both kinds of topic.
        boxes[Behaviour]->setText(QStringLiteral("Rooms"));
        info->setToolTip(QStringLiteral("Enrichments : Feng Shui Remedies"));
        for (int b = 0; b < 4; ++b)
            for (int k = 0; k < 3; ++k)
                lines[b][k]->setText(QString::fromLatin1(AspirationTexts[e][b][k]));
        // Replaces the yin and yang picture set during layout, which the other branches leave in
        // place.
        symbol->setPixmap(QvMain::storePicture(Store::Elements, e));
        symbol->setToolTip(
            ElementNames(e) + QStringLiteral(" - ") + ElementChineseNames(e) + QStringLiteral(" : ") + ElementInfo(e));
        name->setText(ElementNames(e));
        wireOpener(info, QStringLiteral("QvEnrich"),
            [] { TopicTitle = QStringLiteral("Enrichments : Directions to Improve your Life"); });
    } else {
        // For any other topic the lines stay empty and the title stays "Adjustments". The button
        // has had no opener wired to it, so it is disabled; Close still works.
        info->setEnabled(false);
    }
}
