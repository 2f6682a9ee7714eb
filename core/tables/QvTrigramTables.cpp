// Compass, trigram, location and hexagram lookup tables.
#include "QvTrigramTables.h"

#include <initializer_list>

namespace QvGlobal {

QvArray<QString> CelestialAnimals(0, 4);
QvArray<QString> CompassPoints(0, 8);
QvArray<qint16> KuaTrigram(0, 10);
QvArray2<qint16> LocationTable(0, 8, 0, 8);
QvArray<QString> MountainNames(0, 24);
QvArray<qint16> MountainKind(0, 24);
QvArray<qint16> MountainSign(0, 24);

QvArray<QString> TrigramNames(0, 8);
QvArray<QString> TrigramImages(0, 8);
QvArray<QString> TrigramDescriptions(0, 8);
QvArray<QString> TrigramPlaces(0, 8);
QvArray<qint16> LifeGroup(0, 8);
QvArray<QString> NineHouses(0, 9);
QvArray<qint16> StarTrigram(0, 10);
QvArray<QString> LoShuTexts(0, 10);
QvArray<QString> Aspirations(0, 8);
QvArray<QvColour> AspirationColours(0, 8);

QvArray<QString> LocationNames(0, 8);
QvArray<QString> LocationDescriptions(0, 8);
QvArray<QvColour> LocationBackColours(0, 8);
QvArray<QvColour> LocationForeColours(0, 8);
QvArray<QString> RoomNames(0, 9);

QvArray2<qint16> HexagramTable(0, 8, 0, 8);

namespace {

void mountain(int m, const QString &name, qint16 kind, qint16 sign)
{
    MountainNames(m) = name;
    MountainKind(m) = kind;
    MountainSign(m) = sign;
}

// Row t of the Eight Mansions table, columns N, NE, E, SE, S, SW, W, NW.
void locationRow(int t, std::initializer_list<qint16> types)
{
    int d = 0;
    for (qint16 type : types)
        LocationTable(t, d++) = type;
}

void trigram(int t, const QString &name, const QString &images, const QString &places, qint16 group)
{
    TrigramNames(t) = name;
    TrigramImages(t) = images;
    TrigramPlaces(t) = places;
    LifeGroup(t) = group;
}

void aspiration(int d, const QString &name, QvColour colour)
{
    Aspirations(d) = name;
    AspirationColours(d) = colour;
}

void location(int l, const QString &name, const QString &description, QvColour back, QvColour fore)
{
    LocationNames(l) = name;
    LocationDescriptions(l) = description;
    LocationBackColours(l) = back;
    LocationForeColours(l) = fore;
}

struct TrigramPair {
    qint16 upper;
    qint16 lower;
};

// The 64 hexagrams in King Wen order as (upper, lower) trigram pairs.
constexpr TrigramPair KingWenOrder[64] = {
    { 3, 3 }, // 1 Ch'ien: Ch'ien over Ch'ien
    { 1, 1 }, // 2 K'un: K'un over K'un
    { 4, 6 }, // 3 Chun: K'an over Chen
    { 5, 4 }, // 4 Meng: Ken over K'an
    { 4, 3 }, // 5 Hsu: K'an over Ch'ien
    { 3, 4 }, // 6 Sung: Ch'ien over K'an
    { 1, 4 }, // 7 Shih: K'un over K'an
    { 4, 1 }, // 8 Pi: K'an over K'un
    { 7, 3 }, // 9 Hsiao Ch'u: Hsun over Ch'ien
    { 3, 2 }, // 10 Li: Ch'ien over Tui
    { 1, 3 }, // 11 T'ai: K'un over Ch'ien
    { 3, 1 }, // 12 P'i: Ch'ien over K'un
    { 3, 0 }, // 13 T'ung Jen: Ch'ien over Li
    { 0, 3 }, // 14 Ta Yu: Li over Ch'ien
    { 1, 5 }, // 15 Ch'ien: K'un over Ken
    { 6, 1 }, // 16 Yu: Chen over K'un
    { 2, 6 }, // 17 Sui: Tui over Chen
    { 5, 7 }, // 18 Ku: Ken over Hsun
    { 1, 2 }, // 19 Lin: K'un over Tui
    { 7, 1 }, // 20 Kuan: Hsun over K'un
    { 0, 6 }, // 21 Shih Ho: Li over Chen
    { 5, 0 }, // 22 Pi: Ken over Li
    { 5, 1 }, // 23 Po: Ken over K'un
    { 1, 6 }, // 24 Fu: K'un over Chen
    { 3, 6 }, // 25 Wu Wang: Ch'ien over Chen
    { 5, 3 }, // 26 Ta Ch'u: Ken over Ch'ien
    { 5, 6 }, // 27 I: Ken over Chen
    { 2, 7 }, // 28 Ta Kuo: Tui over Hsun
    { 4, 4 }, // 29 K'an: K'an over K'an
    { 0, 0 }, // 30 Li: Li over Li
    { 2, 5 }, // 31 Hsien: Tui over Ken
    { 6, 7 }, // 32 Heng: Chen over Hsun
    { 3, 5 }, // 33 Tun: Ch'ien over Ken
    { 6, 3 }, // 34 Ta Chuang: Chen over Ch'ien
    { 0, 1 }, // 35 Chin: Li over K'un
    { 1, 0 }, // 36 Ming I: K'un over Li
    { 7, 0 }, // 37 Chia Jen: Hsun over Li
    { 0, 2 }, // 38 K'uei: Li over Tui
    { 4, 5 }, // 39 Chien: K'an over Ken
    { 6, 4 }, // 40 Hsieh: Chen over K'an
    { 5, 2 }, // 41 Sun: Ken over Tui
    { 7, 6 }, // 42 I: Hsun over Chen
    { 2, 3 }, // 43 Kuai: Tui over Ch'ien
    { 3, 7 }, // 44 Kou: Ch'ien over Hsun
    { 2, 1 }, // 45 Ts'ui: Tui over K'un
    { 1, 7 }, // 46 Sheng: K'un over Hsun
    { 2, 4 }, // 47 K'un: Tui over K'an
    { 4, 7 }, // 48 Ching: K'an over Hsun
    { 2, 0 }, // 49 Ko: Tui over Li
    { 0, 7 }, // 50 Ting: Li over Hsun
    { 6, 6 }, // 51 Chen: Chen over Chen
    { 5, 5 }, // 52 Ken: Ken over Ken
    { 7, 5 }, // 53 Chien: Hsun over Ken
    { 6, 2 }, // 54 Kuei Mei: Chen over Tui
    { 6, 0 }, // 55 Feng: Chen over Li
    { 0, 5 }, // 56 Lu: Li over Ken
    { 7, 7 }, // 57 Sun: Hsun over Hsun
    { 2, 2 }, // 58 Tui: Tui over Tui
    { 7, 4 }, // 59 Huan: Hsun over K'an
    { 4, 2 }, // 60 Chieh: K'an over Tui
    { 7, 2 }, // 61 Chung Fu: Hsun over Tui
    { 6, 5 }, // 62 Hsiao Kuo: Chen over Ken
    { 4, 0 }, // 63 Chi Chi: K'an over Li
    { 0, 4 }, // 64 Wei Chi: Li over K'an
};

} // namespace

// Data rows stay one to a line.
// clang-format off
void FillCompassTables()
{
    CelestialAnimals(0) = QStringLiteral("North : The Black Tortoise, Yuan Wu, Water, Winter, Greater Yin, Mystery");
    CelestialAnimals(1) = QStringLiteral("East : The Green Dragon, Wen, Wood, Spring, Lesser Yang, Wisdom");
    CelestialAnimals(2) = QStringLiteral("South : The Crimson Phoenix, Feng Huang, Fire, Summer, Greater Yang, Luck");
    CelestialAnimals(3) = QStringLiteral("West : The White Tiger, Wu, Metal, Autumn, Lesser Yin, Danger");

    CompassPoints(0) = QStringLiteral("North");
    CompassPoints(1) = QStringLiteral("North East");
    CompassPoints(2) = QStringLiteral("East");
    CompassPoints(3) = QStringLiteral("South East");
    CompassPoints(4) = QStringLiteral("South");
    CompassPoints(5) = QStringLiteral("South West");
    CompassPoints(6) = QStringLiteral("West");
    CompassPoints(7) = QStringLiteral("North West");

    // Kua numbers 1..9; 5 never occurs (it becomes 2 or 8), so its slot stays 0.
    KuaTrigram(1) = 4; // K'an
    KuaTrigram(2) = 1; // K'un
    KuaTrigram(3) = 6; // Chen
    KuaTrigram(4) = 7; // Hsun
    KuaTrigram(6) = 3; // Ch'ien
    KuaTrigram(7) = 2; // Tui
    KuaTrigram(8) = 5; // Ken
    KuaTrigram(9) = 0; // Li

    // Each row holds every location type once; the trigram's own direction is Fu Wei (3).
    locationRow(0, {2, 4, 0, 1, 3, 6, 5, 7}); // Li
    locationRow(1, {7, 0, 4, 5, 6, 3, 1, 2}); // K'un
    locationRow(2, {4, 2, 7, 6, 5, 1, 3, 0}); // Tui
    locationRow(3, {6, 1, 5, 4, 7, 2, 0, 3}); // Ch'ien
    locationRow(4, {3, 5, 1, 0, 2, 7, 4, 6}); // K'an
    locationRow(5, {5, 3, 6, 7, 4, 0, 2, 1}); // Ken
    locationRow(6, {1, 6, 3, 2, 0, 4, 7, 5}); // Chen
    locationRow(7, {0, 7, 2, 3, 1, 5, 6, 4}); // Hsun

    // Mountain m is centred on m x 15 degrees from North; even mountains are the branches.
    mountain(0, QStringLiteral("Tzu"), 0, 0);
    mountain(1, QStringLiteral("Kuei"), 1, 9);
    mountain(2, QStringLiteral("Ch'ou"), 0, 1);
    mountain(3, QStringLiteral("Ken"), 2, 5);
    mountain(4, QStringLiteral("Yin"), 0, 2);
    mountain(5, QStringLiteral("Chia"), 1, 0);
    mountain(6, QStringLiteral("Mao"), 0, 3);
    mountain(7, QStringLiteral("I"), 1, 1);
    mountain(8, QStringLiteral("Ch'en"), 0, 4);
    mountain(9, QStringLiteral("Sun"), 2, 7);
    mountain(10, QStringLiteral("Szu"), 0, 5);
    mountain(11, QStringLiteral("Ping"), 1, 2);
    mountain(12, QStringLiteral("Wu"), 0, 6);
    mountain(13, QStringLiteral("Ting"), 1, 3);
    mountain(14, QStringLiteral("Wei"), 0, 7);
    mountain(15, QStringLiteral("K'un"), 2, 1);
    mountain(16, QStringLiteral("Shen"), 0, 8);
    mountain(17, QStringLiteral("Keng"), 1, 6);
    mountain(18, QStringLiteral("Yu"), 0, 9);
    mountain(19, QStringLiteral("Hsin"), 1, 7);
    mountain(20, QStringLiteral("Hsu"), 0, 10);
    mountain(21, QStringLiteral("Ch'ien"), 2, 3);
    mountain(22, QStringLiteral("Hai"), 0, 11);
    mountain(23, QStringLiteral("Jen"), 1, 8);
}

void FillTrigramTables()
{
    trigram(0, QStringLiteral("Li"), QStringLiteral("Lightning, Sun"), QStringLiteral("(9) South, Fire, Yin"), 2);
    trigram(1, QStringLiteral("K'un"), QStringLiteral("Earth, Soil"), QStringLiteral("(2) South-West, Earth, Yin"), 6);
    trigram(2, QStringLiteral("Tui"), QStringLiteral("Lake, Marsh"), QStringLiteral("(7) West, Metal, Yin"), 6);
    trigram(3, QStringLiteral("Ch'ien"), QStringLiteral("Heaven, Sky"), QStringLiteral("(6) North-West, Metal, Yang"), 6);
    trigram(4, QStringLiteral("K'an"), QStringLiteral("Water, Moon"), QStringLiteral("(1) North, Water, Yang"), 2);
    trigram(5, QStringLiteral("Ken"), QStringLiteral("Mountain, Stone"), QStringLiteral("(8) North-East, Earth, Yang"), 6);
    trigram(6, QStringLiteral("Chen"), QStringLiteral("Thunder, Trees"), QStringLiteral("(3) East, Wood, Yang"), 2);
    trigram(7, QStringLiteral("Hsun"), QStringLiteral("Wind, Wood"), QStringLiteral("(4) South-East, Wood, Yin"), 2);

    TrigramDescriptions(0) = QStringLiteral("The Clinging, Lightning, Middle Daughter, Brightness, Summer, Bird, Yellow, Fame");
    TrigramDescriptions(1) = QStringLiteral("The Receptive, Gentle, Mother, Humility, Summer/Autumn, Cow, Black, Marriage");
    TrigramDescriptions(2) = QStringLiteral("The Joyful, Lacking, Youngest Daughter, Joy, Autumn, Sheep, Blue, Children");
    TrigramDescriptions(3) = QStringLiteral("The Creative, Noble, Father, Strength, Autumn/Winter, Horse, Purple, Influence");
    TrigramDescriptions(4) = QStringLiteral("The Dangerous, Flowing, Middle Son, Worry, Winter, Pig, Red, Career");
    TrigramDescriptions(5) = QStringLiteral("The Stillness, Still, Youngest Son, Rest, Winter/Spring, Dog, Green, Education");
    TrigramDescriptions(6) = QStringLiteral("The Arousing, Energy, Eldest Son, Opportunity, Spring, Dragon, Orange, Health");
    TrigramDescriptions(7) = QStringLiteral("The Gentle, Everywhere, Eldest Daughter, Growth, Spring/Summer, Cat, White, Wealth");

    NineHouses(0) = QStringLiteral("Fame : Passion, Energy, Success");
    NineHouses(1) = QStringLiteral("Quiet : Family, Progress, Savings");
    NineHouses(2) = QStringLiteral("Relaxation : Romance, Pleasure, Finance");
    NineHouses(3) = QStringLiteral("Wealth : Dignity, Leading, Intuition");
    NineHouses(4) = QStringLiteral("Reflection : Spirituality, Peace, Health");
    NineHouses(5) = QStringLiteral("Calm : Profit, Motivation, Clarity");
    NineHouses(6) = QStringLiteral("Spring : Ambition, Activity, Progress");
    NineHouses(7) = QStringLiteral("Growth : Creativity, Harmony, Travel");
    NineHouses(8) = QStringLiteral("Choice : Change, Power, Opportunity");

    // Star numbers 1..9; the centre star 5 has no trigram.
    StarTrigram(1) = 4;
    StarTrigram(2) = 1;
    StarTrigram(3) = 6;
    StarTrigram(4) = 7;
    StarTrigram(5) = -1;
    StarTrigram(6) = 3;
    StarTrigram(7) = 2;
    StarTrigram(8) = 5;
    StarTrigram(9) = 0;

    LoShuTexts(0) = QStringLiteral("South East : 4 - Green Wood Star (Hsun)");
    LoShuTexts(1) = QStringLiteral("South : 9 - Purple Fire Star (Li)");
    LoShuTexts(2) = QStringLiteral("South West : 2 - Black Earth Star (K'un)");
    LoShuTexts(3) = QStringLiteral("East : 3 - Green Wood Star (Chen)");
    LoShuTexts(4) = QStringLiteral("Centre : 5 - Yellow Earth Star (-)");
    LoShuTexts(5) = QStringLiteral("West : 7 - Red Metal Star (Tui)");
    LoShuTexts(6) = QStringLiteral("North East : 8 - White Earth Star (Ken)");
    LoShuTexts(7) = QStringLiteral("North : 1 - White Water Star (K'an)");
    LoShuTexts(8) = QStringLiteral("North West : 6 - White Metal Star (Ch'ien)");

    aspiration(0, QStringLiteral("Career Prospects"), 0xFF0000u); // North, blue
    aspiration(1, QStringLiteral("Education"), 0x00FFFFu); // North East, yellow
    aspiration(2, QStringLiteral("Family and Health"), 0x00FF00u); // East, green
    aspiration(3, QStringLiteral("Wealth and Prosperity"), 0x00FF00u); // South East, green
    aspiration(4, QStringLiteral("Fame and Recognition"), 0x0000FFu); // South, red
    aspiration(5, QStringLiteral("Marriage Prospects"), 0x00FFFFu); // South West, yellow
    aspiration(6, QStringLiteral("Children"), 0xFFFFFFu); // West, white
    aspiration(7, QStringLiteral("Influential People"), 0xFFFFFFu); // North West, white
}

void FillLocationTables()
{
    location(0, QStringLiteral("Sheng Chi : Prosperity and Vitality"), QStringLiteral("Generating Breath : Attracts Prosperity, Exam Success, Good Business. Good for Politicians, Businessmen, Students"), 0x00FFFFu, 0x000000u); // yellow on black
    location(1, QStringLiteral("Tien Yi : Good Fortune and Health"), QStringLiteral("Doctor From Heaven : Brings Good Health, Recovery from Illness and Helpful Friends. Good for a Dining Room, and for the Sick or the Elderly."), 0x00FF00u, 0x000000u); // green on black
    location(2, QStringLiteral("Nien Yen : Longevity and Wealth"), QStringLiteral("Rich Descendants : Promotes Long Life, Family Harmony and Lasting Wealth. Good for a Bedroom, for Marriage and for Children."), 0xFF00FFu, 0x000000u); // magenta on black
    location(3, QStringLiteral("Fu Wei : Satisfying Peaceful Life"), QStringLiteral("Overall Harmony : Brings Peace, Stability and Steady Personal Growth. Good for a Living Room, for Family Life and Quiet Reflection."), 0x0000FFu, 0x000000u); // red on black
    location(4, QStringLiteral("Ho Hai : Difficulty and Frustration"), QStringLiteral("Accidents and Mishaps : Mildly Inauspicious - Brings Obstacles, Quarrels and Small Losses. Best used for a Store Room, not for Important Activities."), 0xC0C0C0u, 0x000000u); // light grey on black
    location(5, QStringLiteral("Wu Kwei : Loss of Property"), QStringLiteral("Five Ghosts : Inauspicious - Brings Fire, Theft and Disputes with Friends and Staff. A Kitchen here helps to Burn Away its Bad Luck."), 0x808080u, 0x000000u); // grey on black
    location(6, QStringLiteral("Lui Sha : Disasters and Illness"), QStringLiteral("Six Killings : Very Inauspicious - Brings Illness, Scandal and Legal Trouble. Place a Bathroom here, never a Bedroom or Front Door."), 0x800000u, 0xFFFFFFu); // dark blue on white
    location(7, QStringLiteral("Chueh Ming : Bad Luck and Death"), QStringLiteral("Total Loss : Most Inauspicious Location - Very Bad Luck in all Forms. Avoid Front Door being here if possible."), 0x000000u, 0xFFFFFFu); // black on white

    RoomNames(0) = QStringLiteral("Front Door");
    RoomNames(1) = QStringLiteral("Dining Room");
    RoomNames(2) = QStringLiteral("Bedroom");
    RoomNames(3) = QStringLiteral("Living Room");
    RoomNames(4) = QStringLiteral("Store Room");
    RoomNames(5) = QStringLiteral("Kitchen");
    RoomNames(6) = QStringLiteral("Bathroom");
    RoomNames(7) = QStringLiteral("Toilet");
    RoomNames(8) = QStringLiteral("Study");
}

// clang-format on

void FillHexagramTable()
{
    for (int k = 0; k < 64; ++k)
        HexagramTable(KingWenOrder[k].upper, KingWenOrder[k].lower) = static_cast<qint16>(k);
}

} // namespace QvGlobal
