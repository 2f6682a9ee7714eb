/*
 * Holds the vocabulary of Chinese astrology in global arrays and fills them from constant tables
 * inside four functions. Each function converts its literals with one small helper and stores them
 * by index; none reads what another has written, so they can run in any order, but all must have
 * run before the arrays are read. The index is what ties the arrays together: one branch number
 * selects an animal, its branch name, its life aspect and its double hour, while the trigram and
 * animal element tables lead on to a row of the element arrays.
 */
#include "QvSymbolTables.h"

namespace QvGlobal {

QvArray<QString> AnimalNames(0, 12);
QvArray<QString> BranchNames(0, 12);
QvArray<QString> AnimalAttributes(0, 12);
QvArray<QString> AnimalTitles(0, 12);
QvArray<QString> LifeAspects(0, 12);
// A cycle row also gives the animal, as row mod 12, because 60 is a multiple of 12. The year 1900
// has row 36, so animal 0 and the phrase " on the Beam": Rat on the Beam. The blank marks the side
// on which the name joins, so trimming these strings would lose that information.
QvArray<QString> CyclePhrases(0, 60);
QvArray<qint16> CycleRatings(0, 60);

QvArray<QString> StemNames(0, 10);
QvArray<QString> StemNatures(0, 10);
QvArray<QString> StemAttributes(0, 10);
QvArray<QString> StemTitles(0, 10);
QvArray<QString> StemTraits(0, 10);

QvArray<QString> ElementNames(0, 5);
QvArray<QString> ElementChineseNames(0, 5);
QvArray<QString> ElementTitles(0, 5);
QvArray<QString> ElementInfo(0, 5);
QvArray<QString> ElementTraits(0, 5);
QvArray<qint16> TrigramElement(0, 8);
// Unlike TrigramElement this holds text, so the digit has to be turned into a number before it can
// index the element arrays.
QvArray<QString> AnimalElement(0, 12);

QvArray<QString> ChineseHours(0, 12);
// Runs the opposite way to CycleRatings: here 4 goes with success and 0 with trouble, whereas in
// the cycle 0 is the best picture.
QvArray<qint16> ChineseHourRatings(0, 12);

namespace {

// Rows are initialised by position and the five fields share one type, so the order of the strings
// must follow the order of the fields; a swap would compile.
struct AnimalRow {
    const char *name;
    const char *branch;
    const char *attributes;
    const char *title;
    const char *aspect;
};

struct CycleCell {
    const char *phrase;
    qint16 rating;
};

// The traits are not part of the row; they stand in a separate list in FillStemTables, matched by
// index.
struct StemRow {
    const char *name;
    const char *nature;
    const char *attributes;
    const char *title;
};

struct ElementRow {
    const char *name;
    const char *chineseName;
    const char *title;
    const char *info;
};

struct HourRow {
    const char *text;
    qint16 rating;
};

// Makes a QString from a table pointer at run time; QStringLiteral accepts only a literal, not a
// struct field. The input is read as Latin-1, one byte to a character, which suits the plain ASCII
// texts here. An accented letter saved as UTF-8 would come out as two wrong characters.
QString text(const char *s)
{
    return QString::fromLatin1(s);
}

} // namespace

// Even rows are Yang and odd rows Yin, and the element is the first item of the attributes. Look
// animals up by index and not by branch name: "Yin" is also a polarity, and "Wu" is also a stem,
// with a different number.
void FillAnimalTables()
{
    // clang-format off
    static const AnimalRow animals[12] = {
        {"Rat", "Tzu", "Water, North, Yang", "The Entrepreneur", "Health"}, // 0
        {"Ox", "Ch'ou", "Earth, North, Yin", "The Householder", "Wealth"}, // 1
        {"Tiger", "Yin", "Wood, East, Yang", "The Strategist", "Children"}, // 2
        {"Hare", "Mao", "Wood, East, Yin", "The Scholar", "Romance"}, // 3
        {"Dragon", "Ch'en", "Earth, East, Yang", "The Emperor", "Family"}, // 4
        {"Snake", "Szu", "Fire, South, Yin", "The Adventurer", "Personality"}, // 5
        {"Horse", "Wu", "Fire, South, Yang", "The Exhibitionist", "Parents"}, // 6
        {"Goat", "Wei", "Earth, South, Yin", "The Innovator", "Fortune"}, // 7
        {"Monkey", "Shen", "Metal, West, Yang", "The Idealist", "Property"}, // 8
        {"Cockerel", "Yu", "Metal, West, Yin", "The Philosopher", "Career"}, // 9
        {"Dog", "Hsu", "Earth, West, Yang", "The Statesman", "Relationships"}, // 10
        {"Pig", "Hai", "Water, North, Yin", "The Commander", "Travel"}, // 11
    };
    // Row b of the cycle holds the phrases of cycle rows b, b + 12, b + 24, b + 36 and b + 48.
    static const CycleCell cycle[12][5] = {
        {{" on the Roof", 4}, {" in the Field", 0}, {" in the Warehouse", 4}, {" on the Beam", 0}, {" on the Mountain", 0}}, // Rat
        {{" in the Sea", 0}, {" in the Lake", 4}, {" Inside the Gate", 0}, {" on the Way", 0}, {" Outside the Gate", 4}}, // Ox
        {{" in the Forest", 4}, {" Crossing the Mountain", 4}, {" Descending the Mountain", 1}, {" Passing through the Forest", 4}, {" Standing Still", 0}}, // Tiger
        {{" looking at the Moon", 0}, {" Running out of the Forest", 0}, {" in the Burrow", 4}, {" Running in the Forest", 0}, {"Buddha ", 0}}, // Hare
        {{"Yielding ", 0}, {"Angry ", 1}, {" in the Rain", 0}, {"Cheerful ", 0}, {" Flying to Heaven", 4}}, // Dragon
        {{"Prosperous ", 0}, {" Sleeping in the Winter", 4}, {" in the Grass", 4}, {" Coming out of the Hole", 4}, {" in the Fish Pond", 0}}, // Snake
        {{" in the Hall", 0}, {" in the Army", 0}, {" in the Clouds", 4}, {" on the Way", 0}, {" Within the Gate", 4}}, // Horse
        {{"Prosperous ", 4}, {" in a Flock of Sheep", 4}, {" Respected by Others", 0}, {"Lonely ", 4}, {" Running on the Mountain", 0}}, // Goat
        {{"Elegant ", 4}, {" Climbing a Tree", 1}, {" Climbing the Mountain", 4}, {"Lonely ", 0}, {" in a Fruit Tree", 0}}, // Monkey
        {{" in the Hen Roost", 1}, {"Singing ", 4}, {"Lonely ", 4}, {" Announcing the Dawn", 4}, {" in a Cage", 4}}, // Cockerel
        {{" on Guard", 4}, {"Sleepy ", 4}, {" Going into the Mountain", 0}, {" in the Temple", 4}, {"Family ", 0}}, // Dog
        {{" Passing By", 0}, {" Passing the Mountain", 0}, {" in a Monastery", 1}, {" in the Garden", 0}, {" in the Forest", 4}}, // Pig
    };
    // clang-format on
    for (int b = 0; b < 12; ++b) {
        AnimalNames(b) = text(animals[b].name);
        BranchNames(b) = text(animals[b].branch);
        AnimalAttributes(b) = text(animals[b].attributes);
        AnimalTitles(b) = text(animals[b].title);
        LifeAspects(b) = text(animals[b].aspect);
        for (int j = 0; j < 5; ++j) {
            // Turns the table of 12 animals by 5 rounds into the flat order of the cycle. Hare is
            // b = 3, so its last cell, "Buddha ", goes to 3 + 12 * 4 = 51, the row of 1915. The
            // pairs cover 0..59 exactly once, leaving slot 60 unfilled.
            CyclePhrases(b + 12 * j) = text(cycle[b][j].phrase);
            CycleRatings(b + 12 * j) = cycle[b][j].rating;
        }
    }
}

// Stems come in pairs of one element, Yang first, so s / 2 is the element index: Keng is 6, 6 / 2
// = 3, Metal, and even, hence Yang. Reordering the rows would break this. The element is the last
// item of the attributes here, not the first as with the animals.
void FillStemTables()
{
    // clang-format off
    static const StemRow stems[10] = {
        {"Chia", "Growing Wood", "Spring, East, Jupiter, Fir, Yang, Wood", "The Philosopher"}, // 0
        {"I", "Sawn Wood", "Spring, East, Jupiter, Bamboo, Yin, Wood", "The Scholar"}, // 1
        {"Ping", "Natural Fire", "Summer, South, Mars, Torch, Yang, Fire", "The Warrior"}, // 2
        {"Ting", "Artificial Fire", "Summer, South, Mars, Lamp, Yin, Fire", "The Magician"}, // 3
        {"Wu", "Soil", "Sixth, Centre, Saturn, Mountain, Yang, Earth", "The Builder"}, // 4
        {"Chi", "Earthenware", "Sixth, Centre, Saturn, Plain, Yin, Earth", "The Producer"}, // 5
        {"Keng", "Metal Ore", "Autumn, West, Venus, Weapon, Yang, Metal", "The Governor"}, // 6
        {"Hsin", "Wrought Metal", "Autumn, West, Venus, Cauldron, Yin, Metal", "The Artist"}, // 7
        {"Jen", "Running Water", "Winter, North, Mercury, Wave, Yang, Water", "The Banker"}, // 8
        {"Kuei", "Standing Water", "Winter, North, Mercury, Stream, Yin, Water", "The Merchant"}, // 9
    };
    // Matched to the stems by position alone. The fixed size rejects an eleventh entry, but a
    // missing one would compile and leave a null pointer at the end.
    static const char *const traits[10] = {
        "Honest, Considerate, Aspiring, Straightforward, Realistic, Intuitive, Quiet", // 0
        "Gentle, Indirect, Shy, Considerate, Observant, Easy-Going, Naive, Faithful", // 1
        "Open, Talkative, Blunt, Distracted, Smart, Intelligent, Lazy, Passionate", // 2
        "Flexible, Shrewd, Cunning, Clever, Intense, Emotional, Argumentative, Sharp", // 3
        "Traditional, Reliable, Respected, Tough, Ruthless, Confident, Reserved", // 4
        "Gentle, Honest, Introvert, Suspicious, Quiet, Reserved, Hard-Working", // 5
        "Impressive, Conservative, Direct, Organised, Sociable, Educated, Ambitious", // 6
        "Fair-Minded, Gentle, Diplomatic, Innovative, Artistic, Cynical, Eccentric", // 7
        "Clever, Diplomatic, Opportunist, Flexible, Relaxed, Musical, Seductive", // 8
        "Mysterious, Introvert, Observant, Delicate, Loyal, Romantic, Willing", // 9
    };
    // clang-format on
    for (int s = 0; s < 10; ++s) {
        StemNames(s) = text(stems[s].name);
        StemNatures(s) = text(stems[s].nature);
        StemAttributes(s) = text(stems[s].attributes);
        StemTitles(s) = text(stems[s].title);
        StemTraits(s) = text(traits[s]);
    }
}

// The elements stand in the generating order, each feeding the next and Water feeding Wood again.
// The two tables further down store these row numbers, so moving an element means changing them as
// well.
void FillElementTables()
{
    // clang-format off
    static const ElementRow elements[5] = {
        {"Wood", "Mu", "The Pioneer", "Spring, East, Green, Jupiter, Windy, Sour, Anger, Shouting"}, // 0
        {"Fire", "Huo", "The Magician", "Summer, South, Red, Mars, Hot, Bitter, Joy, Laughing"}, // 1
        {"Earth", "T'u", "The Diplomat", "Mid Year, Centre, Yellow, Saturn, Damp, Sweet, Pensive, Singing"}, // 2
        {"Metal", "Chin", "The Catalyst", "Autumn, West, White, Venus, Dry, Pungent, Grief, Weeping"}, // 3
        {"Water", "Shui", "The Philosopher", "Winter, North, Blue, Mercury, Cold, Salty, Fear, Groaning"}, // 4
    };
    static const char *const traits[5] = {
        "Agile, Fit, Quick, Decisive, Impatient, Practical, Expansive", // 0
        "Excitable, Indulgent, Tender, Sensitive, Graceful, Intuitive", // 1
        "Calm, Reliable, Gourmet, Protective, Intelligent, Loyal, Moderate", // 2
        "Reserved, Logical, Ordered, Moral, Delicate, Precise, Orderly", // 3
        "Clever, Inquisitive, Restrained, Creative, Languid, Secretive, Tough", // 4
    };
    // Listed by trigram index, not grouped by element: Fire and Water occur once, the other three
    // twice.
    static const qint16 trigramElements[8] = {
        1, // Li (Fire)
        2, // K'un (Earth)
        3, // Tui (Metal)
        3, // Ch'ien (Metal)
        4, // K'an (Water)
        2, // Ken (Earth)
        0, // Chen (Wood)
        0, // Hsun (Wood)
    };
    // Has to agree with the first attribute in FillAnimalTables: Monkey is "3" here and "Metal,
    // West, Yang" there. Nothing checks this, so change both together.
    static const char *const animalElements[12] = {
        "4", // Rat
        "2", // Ox
        "0", // Tiger
        "0", // Hare
        "2", // Dragon
        "1", // Snake
        "1", // Horse
        "2", // Goat
        "3", // Monkey
        "3", // Cockerel
        "2", // Dog
        "4", // Pig
    };
    // clang-format on
    for (int e = 0; e < 5; ++e) {
        ElementNames(e) = text(elements[e].name);
        ElementChineseNames(e) = text(elements[e].chineseName);
        ElementTitles(e) = text(elements[e].title);
        ElementInfo(e) = text(elements[e].info);
        ElementTraits(e) = text(traits[e]);
    }
    for (int t = 0; t < 8; ++t)
        TrigramElement(t) = trigramElements[t];
    for (int b = 0; b < 12; ++b)
        AnimalElement(b) = text(animalElements[b]);
}

// Each text opens with the same branch name that BranchNames holds at that index, typed out again,
// so a new spelling has to be entered in both places. The text has a single colon, which parts the
// name from the advice; keep further colons out of the advice.
void FillHourTexts()
{
    // clang-format off
    static const HourRow hours[12] = {
        {"Tzu : Beware of being Hot-Tempered and acting without Forethought - you will regret it later", 1}, // 0
        {"Ch'ou : It may seem that Circumstances conspire against you, but Fortune will Improve", 2}, // 1
        {"Yin : Family disagreements may make it hard for you to pursue your own interests", 1}, // 2
        {"Mao : Your romantic life may be unpredictable, but your parents will be supportive", 3}, // 3
        {"Ch'en : Beware of being Over-Confident, but use your Optimism and Determination for success", 3}, // 4
        {"Szu : You will have success in business, but beware of Extravagance and Over-Indulgence", 4}, // 5
        {"Wu : Do not be Obstinate with people and explore other Opportunities", 2}, // 6
        {"Wei : You will find it hard to focus on one task, and may argue with family or colleagues", 0}, // 7
        {"Shen : Give time to your Romantic Life, but do not forget your Career", 3}, // 8
        {"Yu : You may need to change your Environment to further your Ambitions", 2}, // 9
        {"Hsu : Follow the Challenges of your Life, with Optimism and Courage", 4}, // 10
        {"Hai : Do not abandon your Ideas, but pursue them with Energy", 4}, // 11
    };
    // clang-format on
    for (int h = 0; h < 12; ++h) {
        ChineseHours(h) = text(hours[h].text);
        ChineseHourRatings(h) = hours[h].rating;
    }
}

} // namespace QvGlobal
