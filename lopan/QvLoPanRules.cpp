/*
 * Works out Lo Pan readings and flying star charts by arithmetic and fixed tables. A bearing from
 * 0 up to 360 becomes a mountain, a direction or a full set of rings; a mountain gives a sector
 * and a position, which with a star and the period decides which way FlyFrom should fill a chart.
 * The stars are then judged as pairs, by room or against a person's star. Directions count from
 * North through East, palaces run 0 to 8 row by row from the South East corner, and stars are 1 to
 * 9.
 */
#include "QvLoPanRules.h"

#include <QDialog>

#include <cmath>
#include <initializer_list>
#include <vector>

#include "QvCodes.h"
#include "QvFortuneTables.h"
#include "QvGlobal.h"
#include "QvPlatform.h"
#include "QvSymbolTables.h"
#include "QvTrigramTables.h"

using namespace QvGlobal;
using QvRuntime::mod;
using QvRuntime::rgbColour;

namespace QvLoPanRules {

namespace {
// Read as three rows of three with South at the top: palace 4 is the centre with star 5, palace 7
// is North with star 1. Rows, columns and diagonals each add up to 15.
const int HomeStars[9] = { 4, 9, 2, 3, 5, 7, 8, 1, 6 };
const char *const Cycles[9] = { "First Cycle", "Second Cycle", "Third Cycle", "Fourth Cycle", "Fifth Cycle",
    "Sixth Cycle", "Seventh Cycle", "Eighth Cycle", "Ninth Cycle" };
const char *const Eras[3] = { "Upper Era", "Middle Era", "Lower Era" };

// The bearing b + offset brought below 360; sums with halves are exact in a double.
double wrapped(double x)
{
    return x >= 360.0 ? x - 360.0 : x;
}
int intOf(double x)
{
    return static_cast<int>(std::floor(x));
}
} // namespace

// Folds a year into the 180 years from 1864 to 2043, nine periods of 20 that make three eras of
// three. 2024 gives 1 + 160 / 20 = 9, the lower era; 2044 folds to 1864 and period 1; 1850 folds
// to 2030 and period 9.
Period PeriodOfYear(int year)
{
    Period r;
    int y = year;
    while (y < 1864)
        y += 180;
    while (y > 2043)
        y -= 180;
    r.folded = y;
    r.period = 1 + (y - 1864) / 20;
    r.era = QString::fromLatin1(Eras[(r.period - 1) / 3]);
    r.cycle = QString::fromLatin1(Cycles[r.period - 1]);
    return r;
}

int HomeStar(int palace)
{
    return HomeStars[palace];
}

int PeriodStar(int palace, int period)
{
    // Shifts the home star by period - 5: in period 8 the centre gets mod(5 + 8 - 6, 9) + 1 = 8.
    // The sum can fall to 1 + 1 - 6 = -4, so a result from 1 to 9 depends on mod wrapping negative
    // numbers upwards.
    return mod(HomeStars[palace] + period - 6, 9) + 1;
}

qint16 WholeBearing(double b)
{
    return QvRuntime::roundToInt16(b);
}

// Half a mountain is added so that each one is centred on a multiple of 15: 7.4 is still mountain
// 0, 7.5 is mountain 1, and 352.5 reaches 360 and wraps to mountain 0. The bearing must lie from 0
// up to 360.
qint16 MountainOfBearing(double b)
{
    double e = b + 7.5;
    if (e >= 360.0)
        e -= 360.0;
    return static_cast<qint16>(intOf(e / 15.0));
}

int DirectionOfMountain(int mountain)
{
    return ((mountain + 1) % 24) / 3;
}

Sign MountainSignOf(int mountain)
{
    Sign s;
    s.kind = static_cast<SignKind>(MountainKind(mountain));
    s.index = MountainSign(mountain);
    return s;
}

QString MountainStore(int mountain, int &index)
{
    const Sign s = MountainSignOf(mountain);
    index = s.index;
    switch (s.kind) {
    case SignStem:
        return Store::Stems;
    case SignTrigram:
        return Store::TrigramsAlt;
    default:
        return Store::Animals;
    }
}

int StemOrder(int position)
{
    static const int order[10] = { 4, 6, 8, 1, 3, 5, 7, 9, 0, 2 };
    return order[position];
}

int ReadingDirection(int b)
{
    // b is whole, so the sum ends in .5 and goes to the even neighbour: 22 gives 44 and North, 23
    // gives 46 and North East, but 67 gives 90 and East. From 337 on the result is 360 or more and
    // wraps to North.
    long long d = QvRuntime::roundHalfEven(b + 22.5);
    if (d >= 360)
        d -= 360;
    return static_cast<int>(d / 45);
}

int EarlyHeavenTrigram(int direction)
{
    static const int early[8] = { 1, 6, 0, 2, 3, 7, 4, 5 };
    return early[direction];
}

// Fills three plates from one whole bearing from 0 to 359. The man plate reads 7.5 degrees further
// on than the earth plate and the heaven plate 7.5 degrees back, so the offsets for the same ring
// differ by that much: mountains add 7.5 for earth, 15 for man and 0 for heaven.
ReadingRings ReadRings(int b)
{
    ReadingRings r;
    auto branch = [](int i) { return Sign { SignBranch, i }; };
    auto stem = [](int i) { return Sign { SignStem, i }; };
    auto trigram = [](int i) { return Sign { SignTrigram, i }; };

    r.mountain = intOf(wrapped(b + 7.5) / 15);
    r.earthMountain = MountainSignOf(r.mountain);
    // The season rows run from 18 to 41 and start at mountain 3: 3 gives 18, 23 gives 38, 0 gives
    // 39 and 2 gives 41, after which the next row is 18 again.
    r.seasonRow = r.mountain <= 2 ? r.mountain + 39 : r.mountain + 15;
    r.nextSeasonRow = r.seasonRow == 41 ? 18 : r.seasonRow + 1;
    r.direction = ReadingDirection(b);
    const int later = (r.direction + 4) % 8;
    r.earthLater = trigram(later);
    r.star = TrigramPlaces(later).mid(1, 1).toInt();
    r.earthEarly = trigram(EarlyHeavenTrigram(r.direction));
    r.earthBranch = branch(intOf(wrapped(b + 15) / 30));
    // A full circle is 24 hours, so one degree is four minutes: 90 gives 06:00 and 359 gives
    // 23:56.
    const int minutes = 4 * b;
    r.time
        = QStringLiteral("%1:%2").arg(minutes / 60, 2, 10, QLatin1Char('0')).arg(minutes % 60, 2, 10, QLatin1Char('0'));
    r.earthStem = stem(StemOrder(intOf(wrapped(b + 3) / 6) % 10));

    // The dragon ring has 72 cells of 5 degrees, worked out in blocks of 12 cells, or 60 degrees.
    const int a = intOf(wrapped(b + 2.5) / 5);
    const int q = a / 12;
    const int rem = a % 12;
    // These cells lie round 15 and 45 degrees of each block, the middle of an odd mountain, and
    // repeat its sign; the flag tells readers that dragon may then be a trigram.
    if (rem == 3 || rem == 9) {
        r.dragonCopiesMountain = true;
        r.dragon = r.earthMountain;
    } else {
        // At bearing 100, a is 20, so q is 1 and rem 8: 2 + 16 - 7 = 11, which comes down to stem
        // 1. The largest sum is 19, so one step of the loop is enough.
        int v = rem <= 2 ? 2 * q + 2 * rem + 4 : rem <= 8 ? 2 * q + 2 * rem - 7 : 2 * q + 2 * rem - 18;
        while (v > 9)
            v -= 10;
        r.dragon = stem(v);
    }

    r.manBranch = branch(intOf(wrapped(b + 22.5) / 30));
    r.manMountain = MountainSignOf(intOf(wrapped(b + 15) / 15));
    r.manLater = trigram((intOf(wrapped(b + 30) / 45) + 4) % 8);
    r.manStem = stem(StemOrder(intOf(wrapped(b + 10.5) / 6) % 10));

    r.heavenBranch = branch(intOf(wrapped(b + 7.5) / 30));
    r.heavenMountain = MountainSignOf(intOf(wrapped(b) / 15));
    r.heavenLater = trigram((intOf(wrapped(b + 15) / 45) + 4) % 8);
    // The heaven stem's offset is negative, so it wraps at the other end: bearing 0 becomes 355.5,
    // cell 59, position 9 and stem 2.
    double x = b - 4.5;
    if (x < 0)
        x += 360;
    r.heavenStem = stem(StemOrder(intOf(x / 6) % 10));
    return r;
}

int FacingPalace(int sector)
{
    static const int f[8] = { 7, 6, 3, 0, 1, 2, 5, 8 };
    return f[sector];
}

int SittingPalace(int sector)
{
    // The palace across the centre from FacingPalace: entry s equals its entry (s + 4) % 8, so the
    // two tables must change together. The centre palace, 4, is in neither.
    static const int s[8] = { 1, 2, 5, 8, 7, 6, 3, 0 };
    return s[sector];
}

void MountainSector(int mountain, int &sector, int &position)
{
    // Adding one puts mountain 23 at the start of the North sector: 23 gives sector 0, position 0,
    // and 9 gives sector 3, position 1.
    int s = mountain + 1;
    if (s > 23)
        s -= 24;
    sector = s / 3;
    position = s - 3 * sector;
}

// Puts star n at the first palace of the flight and counts up one star a step, with 1 after 9; n
// must be 1 to 9. The direction changes the order of the palaces, not the counting.
void FlyFrom(int n, bool forward, int stars[9])
{
    for (int i = 0; i < 9; ++i) {
        const int palace = forward ? ForwardFlight(i) : ReverseFlight(i);
        stars[palace] = n;
        n = n == 9 ? 1 : n + 1;
    }
}

bool FliesForward(int n, int position, int period)
{
    // Star 5 borrows the period star for the lookup, so its direction depends on the period.
    const int lookup = n == 5 ? period : n;
    return FlightPolarity(lookup, position) == 1;
}

int StarScore(int star)
{
    static const int scores[10] = { 0, 2, -2, -1, 2, -2, 2, -1, 2, -2 };
    return scores[star];
}

namespace {
// A key is the two stars as a two-digit number, the first star in the tens. Order matters: 68 and
// 86 are separate entries, and 27 is named while 72 is left to the scores.
struct NamedPair {
    std::vector<int> keys;
    const char *shortText;
    const char *longText;
    int palette;
};
const std::vector<NamedPair> &namedPairs()
{
    static const std::vector<NamedPair> pairs = {
        { { 14, 41 }, "Scholar", "Success in Education, Teaching or Writing", 1 },
        { { 68 }, "Business", "Success in Business, Investments or Ventures", 1 },
        { { 86 }, "Artist", "Success in Arts, Music, Drama or School", 1 },
        { { 46 }, "Talent", "Good for Talent and Fame, Education and Career", 1 },
        { { 89 }, "Family", "Good for Family Celebrations and Family Health", 1 },
        { { 98 }, "Famous", "Good for Fame and Recognition, also for Career Propects", 1 },
        { { 28 }, "Wealth", "Good for Wealth and Prosperity, Investments or Windfalls", 1 },
        { { 31 }, "Children", "Auspicious for Children and Descendants, Health and Longevity", 1 },
        { { 11, 16, 18, 64, 66, 88 }, "Health", "Good Fortune and Good Health in all Aspects of Life", 1 },
        { { 79 }, "Problems", "Potential for Problems and Intrigue, at Home and at Work", 4 },
        { { 25, 52 }, "Illness", "Likely to bring Poor Health and Sickness to members of the Family", 4 },
        { { 37 }, "Loss", "Possible Loss of Property through Robbery or Legal Problems", 4 },
        { { 97 }, "Fire", "Possible Fire or other Disaster caused by Human Error", 4 },
        { { 27 }, "Fire", "Possible Fire or other Disaster due to Natural Causes", 4 },
        { { 55 }, "Illness", "Potential for Severe Illness and Bad Health for Family members", 4 },
        { { 59 }, "Accidents", "Likely to bring Accidents and Injuries for members of the Family", 4 },
        { { 76, 67 }, "Robbery", "Possible Loss of Possessions through Robbery, or Injuries to Family members", 4 },
        { { 32, 23 }, "Arguments", "May cause Disagreements, Arguments and Lack of Harmony within the Family", 4 },
        { { 73 }, "Windfall", "Could bring an Unexpected Windfall, Inheritance or Business Success", 1 },
        // Never the result: 37 is answered by "Loss" above.
        { { 37 }, "Worries", "May cause Worries and Anxieties about Family Life or members of the Family", 4 },
        { { 69 }, "Illness", "Potential to cause Poor Health such as Illness or Fever to Family members", 4 },
        { { 84, 38 }, "Illness", "Possible cause of Sickness and Poor Health for Children", 4 },
        { { 29 }, "Problems", "May bring Problems and Obstacles in Business Ventures", 4 },
    };
    return pairs;
}
int strengthened(int score)
{
    return score == 2 ? 3 : score == -2 ? -3 : score;
}
} // namespace

// A named pair wins over the scores. Otherwise the second star counts strengthened, and the first
// one only if it is the period star: 2 and 4 give -2 + 3 = 1, Good Luck, but with period star 2
// they give -3 + 3 = 0, Neutral.
PairResult PairFortune(int a, int b, int periodStar)
{
    PairResult r;
    const int key = 10 * a + b;
    bool found = false;
    for (const NamedPair &named : namedPairs()) {
        for (int k : named.keys) {
            if (k == key) {
                r.shortText = QString::fromLatin1(named.shortText);
                r.longText = QString::fromLatin1(named.longText);
                r.palette = named.palette;
                found = true;
                break;
            }
        }
        if (found)
            break;
    }
    if (!found) {
        int sa = StarScore(a);
        if (a == periodStar)
            sa = strengthened(sa);
        const int s = sa + strengthened(StarScore(b));
        if (s > 3) {
            r.shortText = QStringLiteral("Auspicious");
            r.longText = QStringLiteral("The Most Auspicious Location for Family Health, Wealth and Education");
            r.palette = 0;
        } else if (s > 0) {
            r.shortText = QStringLiteral("Good Luck");
            r.longText = QStringLiteral("This Location will bring Good Fortune and Health to all the Family");
            r.palette = 1;
        } else if (s < -3) {
            r.shortText = QStringLiteral("Inauspicious");
            r.longText = QStringLiteral("The Most Inauspicious Location - use Feng Shui Remedies to counteract it");
            r.palette = 8;
        } else if (s < 0) {
            r.shortText = QStringLiteral("Bad Luck");
            r.longText = QStringLiteral("This Location may bring Bad Luck, Problems and Illness to the Family");
            r.palette = 4;
        } else {
            r.shortText = QStringLiteral("Neutral");
            r.longText = QStringLiteral("This Location is Neutral and will cause No Problems, but can be Enhanced");
            r.palette = 2;
        }
    }
    r.textColour = (WestColour == 0 && (r.palette == 4 || r.palette == 8)) ? rgbColour(255, 255, 255) : 0;
    return r;
}

// Must keep the order of the Room enum below, so that a room number means the same room here and
// in the rules.
const char *const ChartRooms[12] = { "Front Door", "Dining Room", "Family Room", "Study", "Bedroom", "Kitchen",
    "Store Room", "Utility Room", "Toilet", "Bathroom", "Hall / Stairs", "Living Room" };

namespace {
enum Room { FrontDoor, Dining, Family, Study, Bedroom, Kitchen, StoreRoom, Utility, Toilet, Bathroom, Hall, Living };
// What a room's entry tests: the pair P, either star, only the facing star,
// only the Earth base star, or nothing.
enum Test { Pair, Either, Facing, Earth, Always };
// An empty rooms list means the rule holds for each room; values are pairs or single stars,
// depending on test.
struct RoomRule {
    std::vector<int> rooms;
    Test test;
    std::vector<int> values;
    const char *verdict;
    const char *text;
};
// The first rule that applies wins, so narrow rules stand before broad ones. In the kitchen, earth
// star 5 with facing star 9 is caught by pair 59 before the facing 9 rule can speak of burns. The
// living room ends in its own Always rule and so never reaches the general ones.
const std::vector<RoomRule> &roomRules()
{
    static const std::vector<RoomRule> rules = {
        { { FrontDoor }, Pair, { 11, 14, 16, 18, 41, 46, 48, 61, 64, 66, 68, 81, 84, 86, 88 }, "Auspicious",
            "Brings Health, Prosperity and Success" },
        { { FrontDoor }, Pair, { 22, 25, 29, 52, 55, 59, 92, 95 }, "Inauspicious", "Possible Illness and Poor Health" },
        { { FrontDoor }, Pair, { 23, 32 }, "Bad Luck", "Possible Problems with Neighbours" },
        { { FrontDoor }, Pair, { 27, 72 }, "Bad Luck", "Indicates Fire by Accident or Malice" },
        { { FrontDoor }, Pair, { 67, 76 }, "Bad Luck", "Break Ins or Burglary" },
        { { Family }, Pair, { 23, 32 }, "Inauspicious", "Indicates Family Arguments and Disharmony" },
        { { Family }, Pair, { 25, 52 }, "Inauspicious", "Indicates Illness and Accidents during Leisure Time" },
        { { Family }, Pair, { 79, 97 }, "Inauspicious", "Indicates Fires caused by Accident" },
        { { Study }, Pair, { 14, 41 }, "Auspicious", "Indicates Expertise in Chosen Subjects or Career" },
        { { Study }, Pair, { 23, 32 }, "Neutral", "Indicates Competition in Education or the Workplace" },
        { { Study }, Pair, { 37, 73 }, "Auspicious", "Indicates Generation of Good Ideas" },
        { { Study }, Pair, { 46, 64 }, "Auspicious", "Excellent place for Education and Studying" },
        { { Study }, Pair, { 67, 76 }, "Inauspicious", "Indicates Problems with Academic Studies or Business" },
        { { Study }, Pair, { 68, 86 }, "Auspicious", "Academic Excellence in the Humanities and the Arts" },
        { { Study }, Either, { 1, 8 }, "Auspicious", "Academic Excellence in any Subject Studied" },
        { { Study }, Either, { 5 }, "Inauspicious", "Indicates Bad Behaviour at School, or poor Business" },
        { { Bedroom }, Pair, { 11, 16, 18, 61, 66, 68, 81, 86, 88 }, "Auspicious", "Good Health and a Long Life" },
        { { Bedroom }, Pair, { 22, 25, 29, 52, 55, 59, 92, 95, 99 }, "Inauspicious",
            "Possible Illness or Poor Health" },
        { { Dining, Kitchen }, Pair, { 16, 46, 61, 64 }, "Auspicious", "The Family will always have enough to eat" },
        { { Dining, Kitchen }, Pair, { 23, 32 }, "Inauspicious", "Arguments started over Food" },
        { { Dining, Kitchen }, Pair, { 25, 52 }, "Inauspicious", "Potential Illness from Food Allergies" },
        { { Dining, Kitchen }, Pair, { 27, 72, 79, 97 }, "Inauspicious", "Potential Fire caused by Cooking" },
        { { Dining, Kitchen }, Pair, { 37, 67, 73, 76 }, "Inauspicious", "Problems with Employment or Livelihood" },
        { { Dining, Kitchen }, Pair, { 55 }, "Inauspicious", "Potential Illness from Food Poisoning" },
        { { Dining, Kitchen }, Pair, { 59, 95 }, "Inauspicious", "Potential Illness of the Digestive System" },
        { { Dining, Kitchen }, Pair, { 89, 98 }, "Auspicious", "Predicts many happy Family Reunions" },
        { { Dining, Kitchen }, Facing, { 9 }, "Inauspicious", "Potential Accidents or Burns from Fire" },
        { { Dining, Kitchen }, Either, { 2, 5 }, "Inauspicious", "Frequent Minor Illness or Poor Health" },
        { { StoreRoom, Utility }, Either, { 2, 5, 9 }, "Auspicious",
            "The Best location for the Utility or Store Room" },
        { { Toilet, Bathroom }, Either, { 9 }, "Auspicious", "The Best location for the Bathroom or Toilet" },
        { { Toilet, Bathroom }, Pair, { 25, 52 }, "Inauspicious", "Possible Accidents due to Bathing or Washing" },
        { { Hall }, Pair, { 55, 59, 95, 99 }, "Inauspicious", "Possible Injury or Accidents" },
        { { Living }, Pair, { 23, 32 }, "Inauspicious", "Indicates Arguments among Business Partners" },
        { { Living }, Pair, { 67, 76 }, "Inauspicious", "Indicates Loss of Fortune through Bad Business Dealings" },
        { { Living }, Facing, { 1, 4, 6, 8 }, "Auspicious", "Indicates Good Business and Harmonious Relationships" },
        { { Living }, Facing, { 2, 5, 9 }, "Inauspicious", "Indicates Bad Luck in Business and Family Quarrels" },
        { { Living }, Earth, { 1, 4, 6, 8 }, "Auspicious", "Indicates Good Business and Harmonious Relationships" },
        { { Living }, Earth, { 2, 5, 9 }, "Inauspicious", "Indicates Bad Luck in Business and Family Quarrels" },
        { { Living }, Always, {}, "Neutral", "No problems indicated" },
        // The general rule, for every room.
        { {}, Facing, { 1, 4, 6, 8 }, "Auspicious", "Will bring Good Luck and Prosperity" },
        { {}, Facing, { 2, 5, 9 }, "Inauspicious", "Will bring Bad Luck or Illness" },
        { {}, Earth, { 1, 4, 6, 8 }, "Auspicious", "Will bring Good Luck and Health" },
        { {}, Earth, { 2, 5, 9 }, "Inauspicious", "Will bring Bad Luck or Poor Health" },
        { {}, Always, {}, "Neutral", "No problems indicated" },
    };
    return rules;
}
bool contains(const std::vector<int> &v, int x)
{
    for (int e : v)
        if (e == x)
            return true;
    return false;
}
} // namespace

// In a bedroom with earth star 1 and facing star 7, pair 17 is not listed and 7 fits neither
// general facing rule, so earth star 1 decides: Auspicious. The general rules thus ask the facing
// star first.
RoomVerdict RoomMatch(int room, int earthStar, int facingStar)
{
    const int pair = 10 * earthStar + facingStar;
    RoomVerdict r;
    for (const RoomRule &rule : roomRules()) {
        if (!rule.rooms.empty() && !contains(rule.rooms, room))
            continue;
        bool applies = false;
        switch (rule.test) {
        case Pair:
            applies = contains(rule.values, pair);
            break;
        case Either:
            applies = contains(rule.values, facingStar) || contains(rule.values, earthStar);
            break;
        case Facing:
            applies = contains(rule.values, facingStar);
            break;
        case Earth:
            applies = contains(rule.values, earthStar);
            break;
        case Always:
            applies = true;
            break;
        }
        if (applies) {
            r.verdict = QString::fromLatin1(rule.verdict);
            r.text = QString::fromLatin1(rule.text);
            break;
        }
    }
    if (r.verdict == QLatin1String("Auspicious")) {
        r.fore = rgbColour(255, 255, 0);
        r.back = rgbColour(255, 0, 0);
    } else if (r.verdict == QLatin1String("Neutral")) {
        r.fore = 0;
        r.back = rgbColour(0xC0, 0xC0, 0xC0);
    } else {
        // Left for Inauspicious and Bad Luck: the last general rule applies to any room, so the
        // verdict is not empty here.
        r.fore = rgbColour(255, 255, 255);
        r.back = 0;
    }
    return r;
}

int StarWeight(int star)
{
    // Entry 0 is a filler so that stars 1 to 9 index directly; they carry each weight from 1 to 9
    // once.
    static const int weights[10] = { 0, 2, 7, 6, 4, 9, 3, 5, 1, 8 };
    return weights[star];
}

int StarElement(int star)
{
    const int trigram = StarTrigram(star);
    return trigram == -1 ? 2 : TrigramElement(trigram);
}

// The order of the arguments matters: elements 2 and 0 give -2, while 0 and 2 fall to the default
// and give -1.
int ElementRelation(int e1, int e2)
{
    switch (mod(e1 - e2, 5)) {
    case 0:
        return 0;
    case 1:
        return 1;
    case 2:
        return -2;
    default:
        return -1;
    }
}

// The relation picks the formula and the weights the size. With relation -1, weights 2 and 9 give
// -7 but 9 and 2 give 7; equal elements give 0 whatever the weights.
int FamilyScore(int personStar, int earthStar)
{
    const int wp = StarWeight(personStar);
    const int we = StarWeight(earthStar);
    switch (ElementRelation(StarElement(personStar), StarElement(earthStar))) {
    case 1:
        return wp + we;
    case -2:
        return -(wp + we);
    case -1:
        return wp - we;
    default:
        return 0;
    }
}

// The bands mirror each other round zero: 11 and up, 4 to 10, -3 to 3, -10 to -4, and -11 and
// below. White text goes with the last one alone.
FamilyVerdict FamilyVerdictOf(int score)
{
    if (score > 10)
        return { QStringLiteral("Auspicious"), 0, 0 };
    if (score > 3)
        return { QStringLiteral("Good Luck"), 1, 0 };
    if (score > -4)
        return { QStringLiteral("Neutral"), 2, 0 };
    if (score > -11)
        return { QStringLiteral("Bad Luck"), 3, 0 };
    return { QStringLiteral("Inauspicious"), 4, rgbColour(255, 255, 255) };
}

// Walks from the window itself through its callers, taking the parent where no caller is recorded,
// then asks for a loaded Lo Pan, and loads one as the last resort. The chain comes first so that a
// window opened from one Lo Pan gets that one.
QDialog *FindLoPan(QWidget *window)
{
    const QString name = QStringLiteral("QvLoPan");
    // While a window is being built its caller is not yet recorded; the
    // parent it was built with is that caller.
    for (QWidget *w = window; w;) {
        if (w->objectName() == name)
            if (auto *d = qobject_cast<QDialog *>(w))
                return d;
        QWidget *caller = QvWindows::callerOf(w);
        w = caller ? caller : w->parentWidget();
    }
    if (QDialog *d = QvWindows::loaded(name))
        return d;
    // Parented to the main window, so it outlives the window that loaded it.
    return QvWindows::load(name);
}

} // namespace QvLoPanRules
