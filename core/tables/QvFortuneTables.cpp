/*
 * Fills the yearly fortune texts with their ratings, and the number tables that move the nine
 * stars through the nine palaces. Each text array has a rating array with the same index, and one
 * loop writes both, so a text and its rating stay together. The three fill functions write
 * separate arrays and can run in any order, but each must run before its arrays are read. The
 * charts come from one base row by modular arithmetic; the flight orders and polarities are copied
 * from small constant tables.
 */
#include "QvFortuneTables.h"

namespace QvGlobal {

// The upper bound is inclusive, so this array has ten slots and slot 9 stays empty. Age 30 reads
// star row 30 % 9 = 3 and god row 30 % 12 = 6; the same pair of rows comes back after 36 years.
QvArray<QString> LuckyStars(0, 9);
QvArray<qint16> LuckyStarRatings(0, 9);
QvArray<QString> LuckyGods(0, 12);
QvArray<qint16> LuckyGodRatings(0, 12);
QvArray<QString> YearFortunes(0, 12);
QvArray<qint16> YearFortuneRatings(0, 12);

QvArray2<qint16> FlyingStarCharts(0, 9, 0, 9);
QvArray<qint16> ForwardFlight(0, 9);
QvArray<qint16> ReverseFlight(0, 9);
QvArray2<qint16> FlightPolarity(0, 10, 0, 3);

namespace {

struct RatedText {
    const char *text;
    // Runs from 0 to 4 in the rows below. 0 is a real rating (star row 2, god row 5, the Snake
    // year), so it cannot be used to detect an unfilled slot.
    qint16 rating;
};

struct PolarityRow {
    // A row may list fewer than four stars, as the row for star 5 does. The fill skips the zeros
    // that pad it, so polarity row 0 is never written.
    qint16 stars[4]; // unused places 0
    // Star 3 gets 1, 0, 0 and star 4 gets 0, 1, 1 for positions 0 to 2.
    qint16 byPosition[3];
};

} // namespace

void FillYearFortunes()
{
    // clang-format off
    static const RatedText stars[9] = {
        {"Lo Hou : Plan Carefully to Avoid Accidents", 1}, // 0
        {"T'u Su : Inauspicious Year, but Fortune will Improve by Winter", 2}, // 1
        {"Shui Hsing : Unexpected Setbacks, so be Prepared for Change", 0}, // 2
        {"Chin Hsing : Avoid Family Quarrels and Keep Family Happy", 2}, // 3
        {"T'ai-Yang : Lucky Year, so Time to Acquire Property or Land", 4}, // 4
        {"Huo Hsing : Avoid Financial Risks, and Look After your Health", 2}, // 5
        {"Chi Tu : Take no Risks in Spring and Summer with Health or Family", 3}, // 6
        {"T'ai-Yin : Happiness and Prosperity this Year, Good for your Career", 4}, // 7
        {"Mu Hsing : Good Fortune Wealth and Happiness for You and Your Family", 4}, // 8
    };
    static const RatedText gods[12] = {
        {"T'ai Sui : Keep a sensible Balance between your Personal Life and Career", 3}, // 0
        {"Sun : Good Luck and Strengthening of Your Friendships", 4}, // 1
        {"Ill-Omened : Take no unnecessary Financial Risks. Take care of your Diet", 1}, // 2
        {"Moon : Good Fortune, with Personal Opportunities and a Birth in the Family", 4}, // 3
        {"Law : Involvement with Legal Matters such as a Will or a Contract", 2}, // 4
        {"Health : Bad Year for Health, so cut back on Bad Habits (Smoking, Drinking etc.)", 0}, // 5
        {"Broken Year : Beware of Investing Money, but Good Health for your Family", 3}, // 6
        {"Dragon Virtue : Good Year for Journeys, and Forecast of Unexpected Windfall", 4}, // 7
        {"White Tiger : Seek Advice before making Risky Investments", 2}, // 8
        {"Fortune Virtue : A Year of Happy Events with Success for You and Your Family", 4}, // 9
        {"Spirit : Beware of Making Sudden Judgements and handle Legal Affairs carefully", 2}, // 10
        {"Sickness : Be Patient at the Beginning of the Year to avoid Disappointment Later", 1}, // 11
    };
    // By the animal of the year.
    static const RatedText fortunes[12] = {
        {"Year of Beginnings - Start New Projects, Barriers Come Down, Secrets Revealed", 3}, // Rat
        {"Year of Progress - Continue with Projects, Good for Decisions and Judgements", 3}, // Ox
        {"Dramatic Year - Fortunes to be Made and Lost. Extremes of Good and Bad", 2}, // Tiger
        {"Healing Year - Sensitive and Caring, Good for the Family. Time to Invest", 4}, // Hare
        {"Year of Opportunities - Seize the Initiative, Dramatic Change, Full of Energy", 3}, // Dragon
        {"Year of Deception - Beware of Trickery, Be Cautious. Time to Explore New Ideas", 0}, // Snake
        {"Friendly Year - Full of Communication and Honesty, Deceptions will be Revealed", 4}, // Horse
        {"Relaxing Year - Take it Easy, Enjoy Yourself, Put Off Unpleasant Decisions", 2}, // Goat
        {"Strange Year - Things to make you Laugh, Odd Events, Be Careful with Investments", 1}, // Monkey
        {"Year of Correction - Putting Things Right, Revealing Mistakes and Faults", 2}, // Cockerel
        {"Honest Year - Straightforward, Everthing is as it Seems. Good Year for Marriage", 4}, // Dog
        {"Changing Year - Projects cannot be Completed, Goals Shift. Year of Wealth", 1}, // Pig
    };
    // clang-format on
    for (int r = 0; r < 9; ++r) {
        LuckyStars(r) = QString::fromLatin1(stars[r].text);
        LuckyStarRatings(r) = stars[r].rating;
    }
    for (int r = 0; r < 12; ++r) {
        LuckyGods(r) = QString::fromLatin1(gods[r].text);
        LuckyGodRatings(r) = gods[r].rating;
    }
    // The row order must follow BranchIndex, Rat 0 to Pig 11, because the animal is named only in
    // the row comments.
    for (int b = 0; b < 12; ++b) {
        YearFortunes(b) = QString::fromLatin1(fortunes[b].text);
        YearFortuneRatings(b) = fortunes[b].rating;
    }
}

void FillFlyingStarCharts()
{
    // The star of each palace when the centre holds 1 (SE, S, SW, E, centre, W, NE, N, NW).
    static const qint16 base[9] = { 9, 5, 7, 8, 1, 3, 4, 6, 2 };
    // Raising the centre star by one raises every palace by one, with 9 wrapping to 1. The sum is
    // reduced on a 0..8 scale and shifted back, so 0 never appears as a star. With 5 in the
    // centre, the south-east gets (5 + 9 - 2) % 9 + 1 = 4.
    for (int c = 1; c <= 9; ++c)
        for (int p = 0; p < 9; ++p)
            FlyingStarCharts(c - 1, p) = static_cast<qint16>((c + base[p] - 2) % 9 + 1);
}

void FillFlightTables()
{
    // Palaces in the order of their Lo Shu home numbers from 5 up (forward) or down (reverse).
    static const qint16 forward[9] = { 4, 8, 5, 6, 1, 7, 2, 3, 0 };
    // After the shared start in the centre, this is the forward order read backwards: reverse[k]
    // equals forward[9 - k] for k from 1 to 8. A change to one table needs the matching change in
    // the other.
    static const qint16 reverse[9] = { 4, 0, 3, 2, 7, 1, 6, 5, 8 };
    for (int k = 0; k < 9; ++k) {
        ForwardFlight(k) = forward[k];
        ReverseFlight(k) = reverse[k];
    }
    // Position of the facing mountain in its sector: 0 first, 2 last, going clockwise.
    // clang-format off
    static const PolarityRow polarity[] = {
        {{1, 3, 7, 9}, {1, 0, 0}}, // stars 1, 3, 7, 9
        {{2, 4, 6, 8}, {0, 1, 1}}, // stars 2, 4, 6, 8
        {{5}, {0, 0, 0}}, // star 5
    };
    // clang-format on
    for (const PolarityRow &row : polarity)
        for (int n : row.stars)
            if (n > 0)
                for (int q = 0; q < 3; ++q)
                    FlightPolarity(n, q) = row.byPosition[q];
}

} // namespace QvGlobal
