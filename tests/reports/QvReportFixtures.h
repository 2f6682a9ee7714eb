/*
 * Builds child labels and combo boxes under a widget the caller supplies, and gives each an object
 * name so that code looking controls up by name finds known text, tooltips, pictures and
 * visibility. Labels are made in addLabel, which addPicture extends with a pixmap and a size; the
 * fill functions decide which names and values go in. What a caller may vary comes in as
 * parameters, and the rest is literal. Fillers only add controls and reuse names such as Label2
 * and Image2, so each call needs a fresh widget. person() touches no widget: it writes the global
 * person table instead.
 */
#pragma once
// Fixture windows for the reports: each holds the named controls a report
// reads, filled with a small, known reading. Used by the report tests and the
// report benchmark.

#include <QComboBox>
#include <QDate>
#include <QLabel>
#include <QWidget>

#include "QvCodes.h"
#include "QvControls.h"
#include "QvGlobal.h"
#include "QvMainAccess.h"
#include "QvPeople.h"

namespace QvReportFixtures {
using namespace QvGlobal;

// Returns the new label so that a caller can go on to hide, resize or give a picture to it; the
// pointer is valid only as long as w, which owns it.
inline QLabel *addLabel(QWidget *w, const QString &name, const QString &text, const QString &tip = QString())
{
    // The parent w deletes the label, so nothing here or in the callers frees it.
    auto *l = new QLabel(text, w);
    l->setObjectName(name);
    l->setToolTip(tip);
    return l;
}

// The pixmap is not scaled: px sets only the square size of the label, which a reader can take as
// the size to draw at.
inline QLabel *addPicture(
    QWidget *w, const QString &name, const QPixmap &picture, int px, const QString &tip = QString())
{
    QLabel *l = addLabel(w, name, QString(), tip);
    l->setPixmap(picture);
    l->resize(px, px);
    return l;
}

// The Nine Star Ki window's controls for a principal 1, character 4, energetic 2.
inline void fillNineStar(QWidget *w, const QString &shownName)
{
    // The shown name is the only value that varies; the numbers, star names and texts below are
    // fixed and have to agree with one another.
    addLabel(w, "Label15", shownName);
    const char *tips[3] = { "North : 1 - White Water Star (K'an)", "South East : 4 - Green Wood Star (Sun)",
        "South West : 2 - Black Earth Star (K'un)" };
    // Panels 6, 7 and 8 carry 1, 4 and 2. The same number stands inside each tooltip ("South East
    // : 4 - ..."), so a change to one needs the same change in the other.
    for (int k = 0; k < 3; ++k)
        addLabel(w, qvArrayName("SSPanel2", 6 + k),
            QString::number(k == 0 ? 1
                    : k == 1       ? 4
                                   : 2),
            QString::fromLatin1(tips[k]));
    addLabel(w, "Label2", "Aspect: Calm and Adaptable, Deep and Independent");
    addLabel(w, "Label6", "Career: Writer, Diplomat, Counsellor");
    addLabel(w, "Label5(0)", "Water");
    addLabel(w, "Label5(1)", "Shui");
    addLabel(w, "Label5(2)", "'The Communicator'");
    addPicture(w, "Image2", QvMain::storePicture(Store::Trigrams, 4), 36);
    addLabel(w, "Label3", "K'an");
    addLabel(w, "Label38", "Water, Moon");
    addLabel(w, "Label43", "'The Abysmal'");
    addLabel(w, "Label12", "Aspect: Gentle and Persuasive");
    addLabel(w, "Label11", "Aspect: Practical and Caring");
    addLabel(w, "Label47", "Principal Number for Year");
    addLabel(w, "Label49", "Your Nine Star Ki House");
    addLabel(w, "Label52", "Principal Number for Month");
    addLabel(w, "Label51", "Your Nine Star Ki House");
    // Here too the panel's text and the number in its tooltip go together: 5 with "Centre : 5", 7
    // with "West : 7".
    addLabel(w, "SSPanel2(10)", "1", "North : 1 - White Water Star (K'an)");
    addLabel(w, "SSPanel2(12)", "5", "Centre : 5 - Yellow Earth Star");
    addLabel(w, "SSPanel2(14)", "7", "West : 7 - Red Metal Star (Tui)");
    addLabel(w, "SSPanel2(13)", "2", "South West : 2 - Black Earth Star (K'un)");
    addLabel(w, "Label50(0)", "5  Earth : Balance");
    addLabel(w, "Label50(1)", "A year to keep steady and finish what is begun.");
    addLabel(w, "Label54(0)", "2  Earth : Patience");
    addLabel(w, "Label54(1)", "A month to listen and to prepare.");
    // Each number from 1 to 9 occurs once, so a cell read from the wrong place shows up as a wrong
    // number.
    const char *chart[9] = { "3", "8", "1", "2", "4", "6", "7", "9", "5" };
    for (int k = 0; k < 9; ++k)
        addLabel(w, qvArrayName("SSPanel4", k), QString::fromLatin1(chart[k]));
    addLabel(w, "Label56", "Wealth and Prosperity");
}

// The calendar's month grid: Monday-first rows of 35 cells, the days past the
// last cell back in the first ones; day d has the aspect "Aspect d", and the
// days in twoAspects a second one "Second d".
inline void fillCalendar(QWidget *w, const QDate &month, const QList<int> &twoAspects)
{
    QString day[35];
    // Monday gives 0 and Sunday 6. The month must be passed as its first day, since the weekday of
    // the date given is taken as that of day 1.
    const int offset = month.dayOfWeek() - 1;
    // The remainder folds a sixth row into the first. In a 31-day month starting on a Sunday, the
    // offset is 6, so day 30 lands in cell 35 % 35 = 0 and day 31 in cell 1. Day 1 is in cell 6,
    // so no day overwrites another.
    for (int d = 1; d <= month.daysInMonth(); ++d)
        day[(offset + d - 1) % 35] = QString::number(d);
    for (int i = 0; i < 35; ++i) {
        // A cell without a day holds "0" and is hidden, so a reader must go by visibility and not
        // by whether there is text.
        QLabel *cell = addLabel(w, qvArrayName("Label2", i), day[i].isEmpty() ? QStringLiteral("0") : day[i]);
        cell->setVisible(!day[i].isEmpty());
        addLabel(w, qvArrayName("Image2", i), QString(), QStringLiteral("Aspect ") + day[i]);
        QLabel *second = addLabel(w, qvArrayName("Image3", i), QString(), QStringLiteral("Second ") + day[i]);
        // An empty cell converts to 0, which is no day of a month, so its second aspect stays
        // hidden as long as twoAspects lists real days only.
        second->setVisible(twoAspects.contains(day[i].toInt()));
    }
}

// Only the reading text in Label13 varies; the hexagram's name, its two trigrams and their
// captions stay the same whatever is passed.
inline void fillIChing(QWidget *w, const QString &reading)
{
    addPicture(w, "Image2", QvMain::storePicture(Store::Trigrams, 3), 132);
    addLabel(w, "Label21", "Ch'ien : The Creative");
    const char *names[2] = { "Ch'ien", "K'un" };
    const char *images[2] = { "Heaven, Sky", "Earth, Field" };
    const char *tips[2]
        = { "Ch'ien [Heaven, Sky] : Strong, Creative, Father", "K'un [Earth, Field] : Yielding, Receptive, Mother" };
    for (int k = 0; k < 2; ++k) {
        // Picture 3 goes with Ch'ien, as in the large picture above, and picture 1 with K'un.
        addPicture(w, qvArrayName("Image1", k), QvMain::storePicture(Store::Trigrams, k == 0 ? 3 : 1), 36,
            QString::fromLatin1(tips[k]));
        addLabel(w, qvArrayName("Label1", k), QString::fromLatin1(names[k]));
        addLabel(w, qvArrayName("Label23", k), QString::fromLatin1(images[k]));
    }
    addLabel(w, "Label2", "Strength, Persistence, Leadership");
    addLabel(w, "Label13", reading);
    addLabel(w, "Label16", "Heaven moves with strength; the wise grow strong without rest.");
}

// The compass reading window's captions at a bearing in the South.
inline void fillLoPan(QWidget *w, const QString &earlyHeavenPolarity)
{
    addLabel(w, "Label2", "Direction : South");
    addLabel(w, "Label1", "Bearing : 180 degrees");
    // Each row gives the name label, its text, the meaning's text and the polarity's label. The
    // meaning's label and the polarity's text come from the two arrays below at the same index, so
    // all three must keep one order. Row 1 makes Label22 "Wu", Label23 "Horse" and Label24 "Yang
    // Fire".
    const char *rings[16][4] = {
        { "Label16", "Ch'ien", "Heaven", "" },
        { "Label22", "Wu", "Horse", "Label24" },
        { "Label31", "Li", "Fire", "Label33" },
        { "Label25", "Wu", "Horse", "Label27" },
        { "Label34", "Ping Wu", "Fire Horse", "Label36" },
        { "Label28", "Keng Wu", "Metal Horse", "Label30" },
        { "Label15", "Tan Lang", "Greedy Wolf", nullptr },
        { "Label56", "Summer", "Growing Fire", nullptr },
        { "Label21", "Ssu", "Snake", "Label4" },
        { "Label40", "Sun", "Wind", "Label42" },
        { "Label37", "Ping", "Fire", "Label39" },
        { "Label43", "Chia Wu", "Wood Horse", "Label45" },
        { "Label61", "Wei", "Goat", "Label59" },
        { "Label49", "K'un", "Earth", "Label51" },
        { "Label46", "Ting", "Fire", "Label48" },
        { "Label52", "Jen Wu", "Water Horse", "Label54" },
    };
    const char *meanings[16] = { "Label17", "Label23", "Label32", "Label26", "Label35", "Label29", "Label20", "Label55",
        "Label19", "Label41", "Label38", "Label44", "Label60", "Label50", "Label47", "Label53" };
    const char *polarities[16]
        = { "Yang Metal", "Yang Fire", "Yin Fire", "Yang Fire", "Yang Fire", "Yang Metal", nullptr, nullptr, "Yin Fire",
              "Yin Wood", "Yang Fire", "Yang Wood", "Yin Earth", "Yin Earth", "Yin Fire", "Yang Water" };
    for (int r = 0; r < 16; ++r) {
        addLabel(w, QString::fromLatin1(rings[r][0]), QString::fromLatin1(rings[r][1]));
        addLabel(w, QString::fromLatin1(meanings[r]), QString::fromLatin1(rings[r][2]));
        // Row 0 must be caught first: its last column is an empty string, not null, and would
        // otherwise pass the next test and make a label without a name. Rows 6 and 7 hold null
        // there and get no polarity label.
        if (r == 0)
            addLabel(w, "Label18", earlyHeavenPolarity);
        else if (rings[r][3])
            addLabel(w, QString::fromLatin1(rings[r][3]), QString::fromLatin1(polarities[r]));
    }
    addLabel(w, "Label62", "5 May");
    addLabel(w, "Label66", "6 August");
    const char *legends[7] = { "Yin", "Yang", "Wood", "Fire", "Earth", "Metal", "Water" };
    // Fixed strings, not tallied from the polarities above; they do not follow a change there.
    const char *counts[7] = { "5", "9", "1", "12", "2", "2", "1" };
    for (int i = 0; i < 7; ++i) {
        addLabel(w, qvArrayName("Label71", i), QString::fromLatin1(legends[i]));
        addLabel(w, qvArrayName("Label72", i), QString::fromLatin1(counts[i]));
    }
}

// The chart window's values for a building of 2004 facing 180 degrees.
inline void fillChart(QWidget *w, const QString &mode, const QStringList &topLeft, const QStringList &pairs)
{
    // The first item added to an empty combo box becomes the current one, so the year and the mode
    // read back as current text without being selected.
    auto *year = new QComboBox(w);
    year->setObjectName(QStringLiteral("Combo2"));
    year->addItem(QStringLiteral("2004"));
    auto *compare = new QComboBox(w);
    compare->setObjectName(QStringLiteral("Combo1"));
    compare->addItem(mode);
    addLabel(w, "Label26", "Lower Era : Eighth Cycle");
    addLabel(w, "Label39", "180");
    // Each facing number is one below the base number at the same place, with 1 wrapping to 9:
    // base 7 has facing 6, and base 1 has facing 9.
    const char *facing[9] = { "6", "2", "4", "5", "7", "9", "1", "3", "8" };
    const char *base[9] = { "7", "3", "5", "6", "8", "1", "2", "4", "9" };
    // topLeft and pairs are indexed unchecked, so both must hold at least nine entries.
    for (int p = 0; p < 9; ++p) {
        addLabel(w, qvArrayName("SSPanel2", p), topLeft[p]);
        addLabel(w, qvArrayName("SSPanel3", p), QString::fromLatin1(facing[p]));
        addLabel(w, qvArrayName("SSPanel1", p), QString::fromLatin1(base[p]));
        addLabel(w, qvArrayName("Label16", p), pairs[p]);
    }
}

// The Mah Jong layout: the places up to count hold a tile, the rest none.
inline void fillMahJong(QWidget *w, int count)
{
    const char *tips[13] = { "1 Bamboo : Peacock - Success, Ambition", "2 Circles : Pine - Youth, Confidence",
        "3 Numbers : Earth - The Land, Journey", "East Wind : You, Success, Partnership",
        "Red Dragon : Success, Fortune, Ambition", "4 Bamboo : Toad - Healing, Long Life",
        "North Wind : Obstacles, Hardship, Authority", "5 Circles : Lotus - Purity, Creativity",
        "Plum : Beauty, Youth, Luck", "6 Numbers : Love - Family, Home", "White Dragon : Clarity, Truth, Purity",
        "7 Bamboo : Duck - Faithfulness, Partnership", "Chrysanthemum : Long Life, Ease, Joy" };
    // All 13 labels are made whatever the count; a place without a tile has an empty tooltip. A
    // count of 3 fills places 0 to 2, 0 fills none, and 13 or more fills all.
    for (int p = 0; p < 13; ++p)
        addLabel(w, qvArrayName("Image10", p), QString(), p < count ? QString::fromLatin1(tips[p]) : QString());
}

// Overwrites entry 0 and sets the count to 1, so people added earlier no longer count. The age is
// a fixed 42, not worked out from the birth date, so results do not change with the day the tests
// run.
inline void person()
{
    FirstName(0) = QStringLiteral("Mei");
    Surname(0) = QStringLiteral("Lin");
    BirthDate(0) = QDate(1984, 6, 15);
    Sex(0) = QStringLiteral("F");
    Age(0) = 42;
    PersonCount = 1;
    CurrentPerson = 0;
    LastUser = 0;
}
// The controls of the relationships window that the compatibility report reads.
inline void fillCompatibility(
    QWidget *w, const QString &partner, const QString &relation, const QString &person = QStringLiteral("Mei Lin"))
{
    // The default person and the first birth date below match the entry that person() writes. The
    // birth dates, lucky numbers and signs stay fixed even when other names are passed.
    const QString people[2] = { person, partner };
    for (int k = 0; k < 2; ++k) {
        auto *combo = new QComboBox(w);
        combo->setObjectName(QStringLiteral("Combo1(%1)").arg(k));
        combo->addItem(people[k]);
    }
    addLabel(w, "Label17(0)", "Born: 15 Jun 1984");
    addLabel(w, "Label17(1)", "Born: 2 Apr 1956");
    addLabel(w, "Label4(0)", "Lucky Number = 3");
    addLabel(w, "Label4(1)", "Lucky Number = 8");
    // Entries 0 to 2 belong to the first person and 3 to 5 to the second, in all three arrays.
    const char *animals[6] = { "Rat", "Tzu", "The Pioneer", "Monkey", "Shen", "The Idealist" };
    const char *stems[6] = { "Tree Timber", "Chia", "", "Running Water", "Jen", "" };
    const char *kua[6] = { "Tree Timber", "Chia", "", "Mountain Earth", "Wu", "" };
    for (int n = 0; n < 6; ++n) {
        addLabel(w, QStringLiteral("Label2(%1)").arg(n), QString::fromLatin1(animals[n]));
        addLabel(w, QStringLiteral("Label6(%1)").arg(n), QString::fromLatin1(stems[n]));
        addLabel(w, QStringLiteral("Label5(%1)").arg(n), QString::fromLatin1(kua[n]));
    }
    // Each suffix begins with a space because it is joined straight onto the relation: "Harmony"
    // gives "Harmony at Home".
    const char *suffix[3] = { " in Physical Matters", " in Spiritual Matters (Love, Hopes, Fears)", " at Home" };
    for (int n = 0; n < 3; ++n)
        addLabel(w, QStringLiteral("Image6(%1)").arg(n), QString(), relation + QString::fromLatin1(suffix[n]));
    addLabel(w, "Label8(0)", "Positive: Charming, Sociable, Shrewd");
    addLabel(w, "Label9(0)", "Positive: Inventive, Witty, Versatile");
    addLabel(w, "Label10", "Rat and Monkey Share Energy and a Quick Wit, and Enjoy Planning Schemes Together.");
    addLabel(w, "Label11", "Keep your Plans Honest and Share the Credit.");
}

// The controls of the compass school window that the Pa Kua report reads.
inline void fillPaKua(QWidget *w, const QString &kuaNumber)
{
    // Only the number varies; the element, trigram, life group and directions below do not follow
    // it.
    addLabel(w, "Label8", kuaNumber);
    addLabel(w, "Label5(2)", "Yang Wood");
    addLabel(w, "Label5(0)", "'The Pioneer'");
    addLabel(w, "Label3", "Chen");
    addLabel(w, "Label43", "The Arousing");
    addLabel(w, "Label7", "Eastern Life");
    QLabel *picture = addLabel(w, "Image1(0)", QString());
    picture->resize(84, 84);
    picture->setPixmap(QvMain::storePicture(Store::Trigrams, 6));
    // The index is the direction's place in the control array, so the order matters; these labels
    // have no text, and the reading is in the tooltip alone.
    const char *tips[8]
        = { "Nien Yen : Longevity", "Ho Hai : Mishaps", "Sheng Chi : Generating Breath", "Tien Yi : Health",
              "Fu Wei : Stability", "Wu Kuei : Five Ghosts", "Chueh Ming : Total Loss", "Lui Sha : Six Killings" };
    for (int d = 0; d < 8; ++d)
        addLabel(w, QStringLiteral("Label2(%1)").arg(d), QString(), QString::fromLatin1(tips[d]));
}

} // namespace QvReportFixtures
