// Special days and activity stars.
#include "QvSpecialDays.h"

namespace QvGlobal {

// Four parallel arrays: the row that SpecialDayRow returns indexes name, day, month and kind
// alike. The bounds are inclusive, so there are 51 slots, of which 42 get filled.
QvArray<QString> SpecialDayNames(0, 50);
QvArray<qint16> SpecialDayDays(0, 50);
QvArray<qint16> SpecialDayMonths(0, 50);
QvArray<qint16> SpecialDayKinds(0, 50);
// Limits the search in SpecialDayRow. It is 0 until FillSpecialDays has run, so an earlier lookup
// returns -1 instead of reading unfilled rows.
qint16 SpecialDayCount = 0;

QvArray<QString> ActivityStarTitles(0, 12);
QvArray<QString> ActivityStars(0, 12);
QvArray<qint16> ActivityStarRatings(0, 12);

namespace {

// Writes one row across the four arrays, which keeps them in step. Day comes before month and both
// are qint16, so a swapped pair still compiles: 5, 11 is 5 November, but 11, 5 would be 11 May.
// The count is left to the caller.
void specialDay(int row, qint16 day, qint16 month, qint16 kind, const QString &name)
{
    SpecialDayDays(row) = day;
    SpecialDayMonths(row) = month;
    SpecialDayKinds(row) = kind;
    SpecialDayNames(row) = name;
}

// Title and text are both strings, so the compiler cannot catch them in the wrong order: the short
// name goes first, the "Star : Good for" sentence second.
void activityStar(int row, const QString &title, const QString &text, qint16 rating)
{
    ActivityStarTitles(row) = title;
    ActivityStars(row) = text;
    ActivityStarRatings(row) = rating;
}

} // namespace

// Data rows stay one to a line: row, day, month, kind, name.
// clang-format off
void FillSpecialDays()
{
    // The festival rows are not in date order (15 March in row 2 precedes 1 March in row 3) and
    // kinds 2 and 5 are mixed, so neither can be worked out from the row number.
    specialDay(0, 20, 1, 5, QStringLiteral("St Agnes' Eve"));
    specialDay(1, 14, 2, 5, QStringLiteral("St Valentine's Day"));
    specialDay(2, 15, 3, 5, QStringLiteral("Ides of March"));
    specialDay(3, 1, 3, 2, QStringLiteral("St David's Day"));
    specialDay(4, 17, 3, 2, QStringLiteral("St Patrick's Day"));
    specialDay(5, 23, 4, 2, QStringLiteral("St George's Day"));
    specialDay(6, 30, 11, 2, QStringLiteral("St Andrew's Day"));
    specialDay(7, 4, 7, 2, QStringLiteral("Independence Day"));
    specialDay(8, 31, 10, 5, QStringLiteral("Hallowe'en"));
    specialDay(9, 5, 11, 5, QStringLiteral("Guy Fawkes Night"));
    specialDay(10, 25, 12, 2, QStringLiteral("Christmas Day"));
    specialDay(11, 1, 1, 2, QStringLiteral("New Year's Day"));
    specialDay(12, 2, 2, 5, QStringLiteral("Groundhog Day"));
    specialDay(13, 1, 4, 5, QStringLiteral("All Fool's Day"));
    specialDay(14, 30, 4, 5, QStringLiteral("Walpurgis Night"));
    specialDay(15, 1, 5, 5, QStringLiteral("May Day : Beltane"));
    specialDay(16, 1, 11, 5, QStringLiteral("All Saint's Day"));
    specialDay(17, 19, 12, 5, QStringLiteral("Saturnalia"));
    // The 24 solar terms in yearly order from Li Ch'un; each month has two.
    specialDay(18, 5, 2, 1, QStringLiteral("Li Ch'un : Beginning of Spring"));
    specialDay(19, 20, 2, 1, QStringLiteral("Yu Shui : Rain Water"));
    specialDay(20, 7, 3, 1, QStringLiteral("Ching Chih : Excited Insects"));
    specialDay(21, 22, 3, 1, QStringLiteral("Ch'un Fen : Spring Equinox"));
    specialDay(22, 6, 4, 1, QStringLiteral("Ch'ing Ming : Clear and Bright"));
    specialDay(23, 21, 4, 1, QStringLiteral("Ku Yu : Grain Rain"));
    specialDay(24, 6, 5, 1, QStringLiteral("Li Hsia : Summer Begins"));
    specialDay(25, 22, 5, 1, QStringLiteral("Hsiao Man : Grain Filling"));
    specialDay(26, 7, 6, 1, QStringLiteral("Mang Chung : Grain in Ear"));
    specialDay(27, 22, 6, 1, QStringLiteral("Hsia Chih : Summer Solstice"));
    specialDay(28, 8, 7, 1, QStringLiteral("Hsiao Shu : Slight Heat"));
    specialDay(29, 24, 7, 1, QStringLiteral("Ta Shu : Great Heat"));
    specialDay(30, 8, 8, 1, QStringLiteral("Li Ch'iu : Autumn Begins"));
    specialDay(31, 24, 8, 1, QStringLiteral("Ch'u Shu : Limit of Heat"));
    specialDay(32, 8, 9, 1, QStringLiteral("Pai Lu : White Dew"));
    specialDay(33, 24, 9, 1, QStringLiteral("Ch'iu Fen : Autumn Equinox"));
    specialDay(34, 9, 10, 1, QStringLiteral("Han Lu : Cold Dew"));
    specialDay(35, 24, 10, 1, QStringLiteral("Shuang Chiang : Hoar Frost Descends"));
    specialDay(36, 8, 11, 1, QStringLiteral("Li Tung : Winter Begins"));
    specialDay(37, 23, 11, 1, QStringLiteral("Hsiao Hsueh : Slight Snow"));
    specialDay(38, 7, 12, 1, QStringLiteral("Ta Hsueh : Great Snow"));
    specialDay(39, 22, 12, 1, QStringLiteral("Tung Chih : Winter Solstice"));
    // The sequence starts in February, so its last two terms fall in January, earlier in the
    // calendar year than row 18.
    specialDay(40, 6, 1, 1, QStringLiteral("Hsiao Han : Slight Cold"));
    specialDay(41, 21, 1, 1, QStringLiteral("Ta Han : Great Cold"));
    // Set by hand to the last row plus one. A row appended without raising it is stored but never
    // found; nine more fit, up to row 50.
    SpecialDayCount = 42;
}

void FillActivityStars()
{
    // ActivityStarRow calculates the row, so the order of the stars is part of the result and the
    // rows must not be sorted or moved.
    activityStar(0, QStringLiteral("The Editor"), QStringLiteral("Prosperous and Wealthy Star : Good for Creative Skills in Art, Design and Literature or Publishing"), 4);
    activityStar(1, QStringLiteral("The Farmer"), QStringLiteral("Practical Star : Good for Planning, Common Sense, Organisation and Working with Your Hands"), 3);
    activityStar(2, QStringLiteral("The Producer"), QStringLiteral("Artistic Star : Good for Fresh and Unusual Ideas, in Writing, the Theatre, Education and the Arts"), 3);
    activityStar(3, QStringLiteral("The Explorer"), QStringLiteral("Physical Star : Good for Application, Concentration and Dealing with Demanding Tasks and Adventures"), 2);
    activityStar(4, QStringLiteral("The Lecturer"), QStringLiteral("Guidance Star : Good for Teaching, Training, Administration, Planning, Broadcasting and the Media."), 3);
    activityStar(5, QStringLiteral("The Manager"), QStringLiteral("Organised Star : Good for Management, Prosperity, Organisation and Leadership and gives Good Judgement"), 2);
    activityStar(6, QStringLiteral("The Musician"), QStringLiteral("Wise Star : Good for Perception, Enthusiasm and Adaptability in Learning, the Arts or Business"), 3);
    activityStar(7, QStringLiteral("The Herbalist"), QStringLiteral("Health Star : Good for Exercise, Diet and Health Matters, such as Medicine, Nursing, Fitness Training"), 2);
    activityStar(8, QStringLiteral("The Monk"), QStringLiteral("Meditative Star : Good for Relaxation, Reflection, Travel and Creative Ideas requiring Independent Thought"), 2);
    activityStar(9, QStringLiteral("The Designer"), QStringLiteral("Creative Star : Good for Practical Work, Creative Design and Fashion, Working with Colours and Patterns"), 4);
    activityStar(10, QStringLiteral("The Lawyer"), QStringLiteral("Responsible Star : Good for Legal and Governmental Matters, and Authority such as Police, Armed Forces or Law"), 2);
    activityStar(11, QStringLiteral("The Craftsman"), QStringLiteral("Building Star : Good for Practical Projects, Construction, Manufacture, Invention or Arts and Crafts and Design"), 3);
}
// clang-format on

qint16 SpecialDayRow(int day, int month)
{
    // The spare rows above the count hold day 0 and are never searched.
    for (int row = 0; row < SpecialDayCount; ++row) {
        // No two rows share a date, so the first hit is the only one; were a date entered twice,
        // the lower row would hide the other.
        if (SpecialDayDays(row) == day && SpecialDayMonths(row) == month)
            return static_cast<qint16>(row);
    }
    // Impossible dates such as month 13 end here too. Test for -1 before using the result as an
    // index, as the arrays start at 0.
    return -1;
}

// The difference runs from -9 (month 0, stem 9) to 12 (month 12, stem 0). Month 2 with stem 9
// gives -7, which has to become row 5; a plain C++ % would leave it at -7. With stem 3, months 0
// and 12 give -3 and 9, both row 9.
qint16 ActivityStarRow(int chineseMonth, int dayStem)
{
    // Month numbers 0 and 12 are both the Rat month and land on the same row.
    return static_cast<qint16>(QvRuntime::mod(chineseMonth - dayStem, 12));
}

} // namespace QvGlobal
