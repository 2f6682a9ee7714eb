// Tips, proverbs and Tao sayings: counts, text forms and lengths, the keyword
// vocabulary and its frequencies, the subject searches the tip windows run,
// the saying headings and cells, the quoted rows and the spare slots.
#include <QtTest>

#include "QvHelpers.h"
#include "QvSystem.h"
#include "QvTestSupport.h"
#include "QvTips.h"
#include "QvTrigramTables.h"

#include <algorithm>

using namespace QvGlobal;

namespace {

// Fills the tip, proverb and saying tables that the tests read. The room names are not included,
// so roomCoverage fills the location tables itself.
void fillAll()
{
    FillTips();
    FillTaoReadings();
}

// The keywords of a tip, split at every comma and trimmed.
QStringList keywordsOf(int row)
{
    QStringList out;
    // Splits at the bare comma and trims afterwards, so "Hall,Mirror" gives two keywords just as
    // "Hall, Mirror" would. An empty list would give one empty keyword, not none.
    for (const QString &k : TipTitles(row).split(QLatin1Char(',')))
        out << k.trimmed();
    return out;
}

// The windows' subject test: keywords or text contain the sought text, ignoring case.
bool tipMentions(int row, const QString &sought)
{
    // Both sides are put in upper case and matched as substrings, so "door" also finds "Doors" and
    // "Front Door". An empty search text would match every tip.
    const QString s = sought.toUpper();
    return TipTitles(row).toUpper().contains(s) || TipTexts(row).toUpper().contains(s);
}

// The hints list of a subject: the matching rows in row order.
QList<int> hintRows(const QString &subject)
{
    // Each row is tested once, so a tip that matches by keyword and by text still appears a single
    // time.
    QList<int> rows;
    for (int row = 0; row < TipCount; ++row)
        if (tipMentions(row, subject))
            rows << row;
    return rows;
}

// Numbers run from 1 to 81 and the cells from 0, nine to a row: saying 48 gives 47 / 9 = 5 and 47
// % 9 = 2, cell (5, 2). A number of 82 would land in the spare row 9, and 0 would give column -1.
QString saying(int n)
{
    return TaoReadings((n - 1) / 9, (n - 1) % 9);
}

const QStringList &vocabulary()
{
    // Split once, on the first call, and kept for the run, so returning a reference is valid. The
    // separator includes the blank, which leaves names such as "Dining Room" whole.
    static const QStringList words = QStringLiteral(
        "Air, Bathroom, Beams, Bedroom, Bookcase, Chair, Chairs, Children, Chimes, Colour, Corners, Desk, "
        "Dining Room, Door, Doors, Edges, Energy, Fire, Fireplace, Fish, Flowers, Food, Fountains, Frog, "
        "Front Door, Garden, Hall, Headboard, House, Kitchen, Light, Light Bulbs, Lights, Lines, Living Room, "
        "Machines, Mirror, Mirrors, Objects, Office, Paintings, Path, Paths, Pets, Picture, Pictures, Pillars, "
        "Plants, Road, Shape, Smoke, Staircase, Store Room, Study, Table, Television, Toilet, Toilets, Trees, "
        "Water, Wind, Window, Windows")
                                         .split(QStringLiteral(", "));
    return words;
}

// Position matters here: entry i is the heading of saying i + 1, and repeated headings are listed
// each time they occur. Sorting it or removing duplicates would break sayingHeadingsInOrder.
const QStringList &headings()
{
    static const QStringList list = QStringLiteral(
        "The Tao, Yin and Yang, Wu Wei, Limitless, Nature, Experience, Complete, Water, Restraint, Harmony, "
        "The Void, Senses, Humanity, Mystery, Knowledge, The Cycle, Authority, The Balance, Simplicity, "
        "Difference, Virtue, Whole, Words, Pride, Unending, Calm, Care, Equilibrium, Change, Force, Weapons, "
        "Form, Wisdom, Creation, Peace, Overcome, Serenity, Ritual, Humility, The Flow, Follow, The World, "
        "Inaction, Contentment, Quiet, Satisfaction, Knowing, Relax, Kindness, Life, Nurture, Reserve, The Path, "
        "Harmony, Gentleness, Understanding, Freedom, Laws, Restraint, Power, Submission, Fate, Timeliness, "
        "Completion, Cleverness, Following, Three Treasures, Soldiers, Battle, Individual, Limitations, "
        "Revolution, Brave, Death, Life, Flexibility, Need, Water, Reconciliation, Simplicity, Truth")
                                        .split(QStringLiteral(", "));
    return list;
}

QMap<QString, int> keywordFrequencies()
{
    // QMap keeps its keys in ascending order, which keywordVocabulary relies on when it compares
    // them with a sorted list.
    QMap<QString, int> freq;
    for (int row = 0; row < TipCount; ++row)
        for (const QString &k : keywordsOf(row))
            ++freq[k];
    return freq;
}

} // namespace

// The tests work outward from the raw tables: bounds and spare slots, then exact rows and text
// forms, then keywords and searches built on them. Several later tests call front() on a text or
// keyword, which needs it to be non-empty.
class TestTips : public QObject {
    Q_OBJECT
private slots:
    void countsAndBounds()
    {
        QvTestEnv env;
        fillAll();
        // The counts are qint16 constants, and the expected values are cast to match, as QCOMPARE
        // compares equal types.
        QCOMPARE(TipCount, qint16(183));
        QCOMPARE(ProverbCount, qint16(91));
        // The three tables have the same type, so their addresses fit in one list. The bound of
        // 200 lies well above both counts, so most of the Proverbs slots are spare.
        for (const auto *t : { &TipTexts, &TipTitles, &Proverbs }) {
            QCOMPARE(t->lbound(), 0);
            QCOMPARE(t->ubound(), 200);
        }
        // The argument is the dimension, counted from 1. Ten slots each way are declared, though
        // the sayings use only 0 to 8.
        QCOMPARE(TaoReadings.lbound(1), 0);
        QCOMPARE(TaoReadings.ubound(1), 9);
        QCOMPARE(TaoReadings.lbound(2), 0);
        QCOMPARE(TaoReadings.ubound(2), 9);
    }

    // Filled rows hold text; every slot above them stays empty, also after a second fill.
    void filledRowsAndSpareSlots()
    {
        QvTestEnv env;
        fillAll();
        // Filling twice must give the same result as filling once; a fill that appended would put
        // text in the slots after the last row.
        fillAll();
        for (int row = 0; row <= 200; ++row) {
            const bool tip = row < TipCount;
            // Emptiness must be the opposite of being a filled row: row 182 must hold text and row
            // 183 must not. One comparison covers both cases.
            QVERIFY2(TipTexts(row).isEmpty() != tip, qPrintable(QString::number(row)));
            QVERIFY2(TipTitles(row).isEmpty() != tip, qPrintable(QString::number(row)));
            QVERIFY2(Proverbs(row).isEmpty() != (row < ProverbCount), qPrintable(QString::number(row)));
        }
        for (int r = 0; r <= 9; ++r)
            for (int c = 0; c <= 9; ++c)
                QVERIFY2(TaoReadings(r, c).isEmpty() == (r == 9 || c == 9),
                    qPrintable(QStringLiteral("cell %1, %2").arg(r).arg(c)));
    }

    void quotedRows_data()
    {
        QTest::addColumn<QString>("actual");
        QTest::addColumn<QString>("expected");
        // The table texts are copied into the data rows right here, before the test body runs, so
        // the fill has to happen first in this function.
        fillAll();
        QTest::newRow("tip 0") << TipTexts(0)
                               << "Mirrors in the Dining Room Double the Food, and Indicate Plenty for the Family";
        QTest::newRow("tip 0 keywords") << TipTitles(0) << "Dining Room, Food, Mirrors";
        // The text names the Front Door while its keyword list has only "Door", so a search for
        // "Front Door" finds this tip through its text.
        QTest::newRow("tip 23") << TipTexts(23)
                                << "For Good Feng Shui place a three legged Chinese Frog inside your Front Door, "
                                   "facing inwards";
        QTest::newRow("tip 23 keywords") << TipTitles(23) << "Door, Frog, Hall";
        QTest::newRow("tip 148") << TipTexts(148)
                                 << "If your element is Fire, have a bright coloured headboard with an angular shape";
        QTest::newRow("tip 148 keywords") << TipTitles(148) << "Bedroom, Headboard";
        QTest::newRow("tip 182") << TipTexts(182)
                                 << "The East, South East, South and North West are the best locations for a Study";
        QTest::newRow("tip 182 keywords") << TipTitles(182) << "Study";
        QTest::newRow("proverb 0") << Proverbs(0) << "To defeat an Army, you must capture the General";
        QTest::newRow("proverb 90") << Proverbs(90) << "A man thinks that he knows, but a woman knows she knows";
        QTest::newRow("saying 1") << TaoReadings(0, 0)
                                  << "The Tao : The Tao that can be Named is Not the Eternal Tao, The Tao is Nameless "
                                     "but creates Heaven and Earth";
        QTest::newRow("saying 2") << TaoReadings(0, 1)
                                  << "Yin and Yang : There cannot be Beauty without Ugliness, Good without Evil, Life "
                                     "without Death, the Future without the Past";
        // The heading is followed by " :" with no blank after it. The comparison is exact, so
        // adding the blank to the table would fail here and in sayingForm.
        QTest::newRow("saying 48") << saying(48)
                                   << "Relax :Let things take their course for the World to continue in Harmony, do "
                                      "not Interfere with Nature";
        QTest::newRow("saying 81") << TaoReadings(8, 8)
                                   << "Truth : Truthful Words are not Beautiful. Beautiful Words are not Truthful. "
                                      "Those who are Learned do not Know the Tao.";
    }
    void quotedRows()
    {
        // Both strings come from the data row, so this body reads no table and needs no fill of
        // its own.
        QFETCH(QString, actual);
        QFETCH(QString, expected);
        QCOMPARE(actual, expected);
    }

    // Each family's length range, with both ends reached.
    void lengths_data()
    {
        // Each data row carries a whole family of texts as one list, so the check runs four times
        // and not once per text.
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<int>("shortest");
        QTest::addColumn<int>("longest");
        QvTestEnv env;
        fillAll();
        QStringList tips, proverbs, sayings, heads;
        for (int row = 0; row < TipCount; ++row)
            tips << TipTexts(row);
        for (int row = 0; row < ProverbCount; ++row)
            proverbs << Proverbs(row);
        for (int n = 1; n <= 81; ++n) {
            sayings << saying(n);
            // Headings are measured without the colon and its blanks. The shortest are words such
            // as "Life", with 4 characters, and the longest is "Three Treasures", with 15.
            heads << TextBeforeColon(saying(n));
        }
        QTest::newRow("tips") << tips << 34 << 107;
        QTest::newRow("proverbs") << proverbs << 29 << 65;
        QTest::newRow("sayings") << sayings << 71 << 148;
        QTest::newRow("headings") << heads << 4 << 15;
    }
    void lengths()
    {
        QFETCH(QStringList, texts);
        QFETCH(int, shortest);
        QFETCH(int, longest);
        // The starting values lie outside any real result, so the first text replaces both. An
        // empty list would leave INT_MAX behind and fail the first comparison below.
        int lo = INT_MAX, hi = 0;
        for (const QString &t : texts) {
            QVERIFY2(t.size() >= shortest && t.size() <= longest, qPrintable(t));
            // size() may be wider than int, and std::min and std::max need both arguments of one
            // type, hence the casts.
            lo = std::min(lo, int(t.size()));
            hi = std::max(hi, int(t.size()));
        }
        // The limits must be reached as well as respected. Shortening or lengthening the text at
        // either end of the range therefore means updating the expected numbers.
        QCOMPARE(lo, shortest);
        QCOMPARE(hi, longest);
    }

    // No text is given twice: a copied row would show the same tip or proverb under two rows.
    void noRepeatedTexts()
    {
        QvTestEnv env;
        fillAll();
        QSet<QString> seen;
        for (int row = 0; row < TipCount; ++row) {
            QVERIFY2(!seen.contains(TipTexts(row)), qPrintable(TipTexts(row)));
            seen.insert(TipTexts(row));
        }
        // The set is emptied between families, so repeats are looked for within tips, within
        // proverbs and within sayings, not across them.
        seen.clear();
        for (int row = 0; row < ProverbCount; ++row) {
            QVERIFY2(!seen.contains(Proverbs(row)), qPrintable(Proverbs(row)));
            seen.insert(Proverbs(row));
        }
        seen.clear();
        for (int n = 1; n <= 81; ++n) {
            // Only the part after the colon is compared, because some sayings share a heading and
            // that alone is no repeat.
            const QString body = TextAfterColon(saying(n));
            QVERIFY2(!seen.contains(body), qPrintable(saying(n)));
            seen.insert(body);
        }
    }

    void textForms()
    {
        QvTestEnv env;
        fillAll();
        int twoSentences = 0;
        for (int row = 0; row < TipCount; ++row) {
            const QString t = TipTexts(row);
            // front() needs a non-empty string; filledRowsAndSpareSlots is the test that
            // establishes this for each row below the count.
            QVERIFY2(t.front().isUpper(), qPrintable(t));
            QVERIFY2(t == t.trimmed() && !t.contains(QStringLiteral("  ")), qPrintable(t));
            // Counts a full stop only when a blank follows it, so one at the very end does not
            // count as a second sentence.
            const int stops = int(t.count(QStringLiteral(". ")));
            QVERIFY2(stops <= 1, qPrintable(t));
            // At most one is added for each tip, so the sum is the number of tips with two
            // sentences.
            twoSentences += stops;
        }
        // One sentence, rarely two.
        QVERIFY(twoSentences > 0);
        // Integer form of "fewer than one in ten": with 183 tips, 18 pass (180 < 183) and 19 do
        // not.
        QVERIFY(twoSentences * 10 < TipCount);
        for (int row = 0; row < ProverbCount; ++row) {
            const QString p = Proverbs(row);
            // Proverbs must not end in a full stop. The tips have no such rule above, so the two
            // loops are not interchangeable.
            QVERIFY2(!p.endsWith(QLatin1Char('.')), qPrintable(p));
            QVERIFY2(p.front().isUpper() && p == p.trimmed(), qPrintable(p));
            QVERIFY2(p.count(QStringLiteral(". ")) <= 1, qPrintable(p));
        }
    }

    // Keyword lists: one to four capitalised keywords joined by ", ", except the one "Hall,Mirror".
    void keywordLists()
    {
        QvTestEnv env;
        fillAll();
        QStringList bareCommas;
        for (int row = 0; row < TipCount; ++row) {
            const QString list = TipTitles(row);
            const QStringList keys = keywordsOf(row);
            QVERIFY2(keys.size() >= 1 && keys.size() <= 4, qPrintable(list));
            for (const QString &k : keys)
                QVERIFY2(!k.isEmpty() && k.front().isUpper(), qPrintable(list));
            // Joining the trimmed keywords again gives the original text only if each separator
            // was exactly ", ".
            if (keys.join(QStringLiteral(", ")) != list) {
                // A list that differs must then use bare commas throughout. One that mixes both
                // separators, or has stray blanks, matches neither form and fails.
                QCOMPARE(keys.join(QLatin1Char(',')), list);
                bareCommas << list;
            }
        }
        // Fixes the single exception by its text, so both a second irregular list and a corrected
        // first one show up here.
        QCOMPARE(bareCommas, QStringList { QStringLiteral("Hall,Mirror") });
    }

    // The keywords that occur are exactly the 63 of the vocabulary.
    void keywordVocabulary()
    {
        QvTestEnv env;
        fillAll();
        const QMap<QString, int> freq = keywordFrequencies();
        // Guards the expected list itself, so that a word lost while editing it is noticed before
        // the comparison.
        QCOMPARE(vocabulary().size(), 63);
        QStringList used = freq.keys();
        QStringList expected = vocabulary();
        // Puts the expected words in the same order as the map keys; then equality shows that no
        // word is missing and none is extra.
        std::sort(expected.begin(), expected.end());
        QCOMPARE(used, expected);
    }

    void keywordFrequency_data()
    {
        // The expected numbers count exact keywords. A search for the same word can return more
        // tips, since it also reads the texts.
        QTest::addColumn<QString>("keyword");
        QTest::addColumn<int>("tips");
        QTest::newRow("Bedroom") << "Bedroom" << 26;
        QTest::newRow("Colour") << "Colour" << 20;
        QTest::newRow("Office") << "Office" << 20;
        QTest::newRow("Study") << "Study" << 19;
        QTest::newRow("Living Room") << "Living Room" << 16;
        QTest::newRow("Dining Room") << "Dining Room" << 13;
        QTest::newRow("Door") << "Door" << 13;
    }
    void keywordFrequency()
    {
        QFETCH(QString, keyword);
        QFETCH(int, tips);
        QvTestEnv env;
        fillAll();
        // value() returns 0 for a keyword that does not occur, so a misspelt one fails with a
        // plain count.
        QCOMPARE(keywordFrequencies().value(keyword), tips);
    }

    // The seven above are the most frequent: every other keyword is in fewer tips.
    void othersLessFrequent()
    {
        QvTestEnv env;
        fillAll();
        const QStringList top
            = { QStringLiteral("Bedroom"), QStringLiteral("Colour"), QStringLiteral("Office"), QStringLiteral("Study"),
                  QStringLiteral("Living Room"), QStringLiteral("Dining Room"), QStringLiteral("Door") };
        const QMap<QString, int> freq = keywordFrequencies();
        // The limit is 13 because that is the lowest count among the seven, shared by "Dining
        // Room" and "Door". If those counts change, this limit must follow.
        for (auto it = freq.cbegin(); it != freq.cend(); ++it)
            if (!top.contains(it.key()))
                QVERIFY2(it.value() < 13, qPrintable(it.key()));
    }

    // The hints list of every room of the location tables has at least five tips.
    void roomCoverage_data()
    {
        QTest::addColumn<int>("room");
        // The rows carry only the index, because the room names are not filled until the test body
        // runs.
        for (int k = 0; k < 9; ++k)
            QTest::newRow(qPrintable(QStringLiteral("room %1").arg(k))) << k;
    }
    void roomCoverage()
    {
        QFETCH(int, room);
        QvTestEnv env;
        // RoomNames is read below, so the location tables must be filled first; the local fillAll
        // does not do it.
        FillLocationTables();
        fillAll();
        static const QStringList names = { QStringLiteral("Front Door"), QStringLiteral("Dining Room"),
            QStringLiteral("Bedroom"), QStringLiteral("Living Room"), QStringLiteral("Store Room"),
            QStringLiteral("Kitchen"), QStringLiteral("Bathroom"), QStringLiteral("Toilet"), QStringLiteral("Study") };
        // Pins the order of the rooms, so that the index in a data row refers to the room named in
        // this list.
        QCOMPARE(RoomNames(room), names.at(room));
        // "Store Room" meets this limit with nothing to spare: storeRoomHints finds exactly five,
        // so losing one of those tips fails both tests.
        QVERIFY2(hintRows(RoomNames(room)).size() >= 5, qPrintable(RoomNames(room)));
    }

    // "Store Room": exactly the five tips with that keyword, in row order.
    void storeRoomHints()
    {
        QvTestEnv env;
        fillAll();
        QList<int> withKeyword;
        for (int row = 0; row < TipCount; ++row)
            if (keywordsOf(row).contains(QStringLiteral("Store Room")))
                withKeyword << row;
        QCOMPARE(withKeyword.size(), 5);
        // The left side matches keywords or text and the right side exact keywords only. Their
        // equality means that no tip names a store room in its text alone.
        QCOMPARE(hintRows(QStringLiteral("Store Room")), withKeyword);
        QCOMPARE(hintRows(QStringLiteral("store room")), withKeyword);
    }

    // "door" in any case finds the Door, Doors and Front Door tips and those naming a door only in their text.
    void doorSearch_data()
    {
        QTest::addColumn<QString>("sought");
        QTest::newRow("lower") << "door";
        QTest::newRow("upper") << "DOOR";
        QTest::newRow("mixed") << "dOoR";
    }
    void doorSearch()
    {
        QFETCH(QString, sought);
        QvTestEnv env;
        fillAll();
        // Exact names are used here while the search matches substrings. The two agree because
        // these are the only words in the vocabulary that contain "door".
        const QStringList doorKeys = { QStringLiteral("Door"), QStringLiteral("Doors"), QStringLiteral("Front Door") };
        QList<int> expected;
        int textOnly = 0;
        for (int row = 0; row < TipCount; ++row) {
            const QStringList keys = keywordsOf(row);
            const bool byKey
                = std::any_of(keys.cbegin(), keys.cend(), [&](const QString &k) { return doorKeys.contains(k); });
            const bool byText = TipTexts(row).contains(QStringLiteral("door"), Qt::CaseInsensitive);
            if (byKey || byText)
                expected << row;
            if (byText && !byKey)
                ++textOnly;
        }
        // Makes sure that at least one tip is found by its text alone; without one, a search that
        // ignored the texts would pass unnoticed.
        QVERIFY(textOnly > 0);
        // The expected rows were gathered in ascending order, so this checks the order of the
        // hints as well as their selection.
        QCOMPARE(hintRows(sought), expected);
    }

    void sayingHeadingsInOrder()
    {
        QvTestEnv env;
        fillAll();
        QCOMPARE(headings().size(), 81);
        QStringList actual;
        for (int n = 1; n <= 81; ++n)
            actual << TextBeforeColon(saying(n));
        // Compares position by position, so two exchanged sayings fail even though the set of
        // headings is unchanged.
        QCOMPARE(actual, headings());
        // Five headings are shared by two sayings each; nothing else repeats.
        QMap<QString, int> times;
        for (const QString &h : actual)
            ++times[h];
        QStringList twice;
        for (auto it = times.cbegin(); it != times.cend(); ++it) {
            QVERIFY(it.value() <= 2);
            if (it.value() == 2)
                twice << it.key();
        }
        // The map hands out its keys in ascending order, so the expected names must be listed
        // alphabetically and not by saying number.
        QCOMPARE(twice,
            QStringList({ QStringLiteral("Harmony"), QStringLiteral("Life"), QStringLiteral("Restraint"),
                QStringLiteral("Simplicity"), QStringLiteral("Water") }));
    }

    // Every saying is "heading : saying" with its one colon; only 48 lacks the blank after it.
    void sayingForm()
    {
        QvTestEnv env;
        fillAll();
        for (int n = 1; n <= 81; ++n) {
            const QString s = saying(n);
            QVERIFY2(s.count(QLatin1Char(':')) == 1, qPrintable(s));
            // Both sides are truth values, so the test fails if another saying loses its blank and
            // also if 48 gains one.
            QVERIFY2(s.contains(QStringLiteral(" : ")) == (n != 48), qPrintable(s));
            // The message must start with a capital at its very first character, so TextAfterColon
            // has to drop the blank where there is one and cope without it for saying 48.
            QVERIFY2(!TextAfterColon(s).isEmpty() && TextAfterColon(s).front().isUpper(), qPrintable(s));
        }
        QCOMPARE(TextBeforeColon(saying(48)), QStringLiteral("Relax"));
        QVERIFY(TextAfterColon(saying(48)).startsWith(QStringLiteral("Let things take their course")));
    }

    // Cell (r, c) is saying 9r + c + 1; the Nine Star Ki window reads (principal - 1, character - 1).
    void sayingCells_data()
    {
        QTest::addColumn<int>("r");
        QTest::addColumn<int>("c");
        QTest::addColumn<QString>("heading");
        QTest::newRow("saying 1") << 0 << 0 << "The Tao";
        QTest::newRow("saying 9") << 0 << 8 << "Restraint";
        QTest::newRow("saying 10") << 1 << 0 << "Harmony";
        // Principal 3 and character 5 become cell (2, 4), which is saying 9 * 2 + 4 + 1 = 23,
        // "Words".
        QTest::newRow("principal 3 character 5") << 2 << 4 << "Words";
        QTest::newRow("saying 54") << 5 << 8 << "Harmony";
        QTest::newRow("saying 73") << 8 << 0 << "Brave";
        QTest::newRow("saying 81") << 8 << 8 << "Truth";
    }
    void sayingCells()
    {
        QFETCH(int, r);
        QFETCH(int, c);
        QFETCH(QString, heading);
        QvTestEnv env;
        fillAll();
        QCOMPARE(TextBeforeColon(TaoReadings(r, c)), heading);
        // Shows that the cell formula and saying() are inverse: 23 leads back to 22 / 9 = 2 and 22
        // % 9 = 4.
        QCOMPARE(TaoReadings(r, c), saying(9 * r + c + 1));
    }

    // Draws of Int(random x count) always land on a filled row.
    void randomDrawsAreFilled()
    {
        QvTestEnv env;
        fillAll();
        for (int i = 0; i < 5000; ++i) {
            // The draw must stay below the count, since row 183 of the tips is empty. With 5000
            // draws, a range reaching one row too far would almost certainly hit it.
            QVERIFY(!TipTexts(QvSystem::randomInt(TipCount)).isEmpty());
            QVERIFY(!Proverbs(QvSystem::randomInt(ProverbCount)).isEmpty());
        }
    }
};

// Runs without a GUI application, as only tables and text helpers are used. The moc include below
// is needed because the test class is declared in this source file.
QTEST_GUILESS_MAIN(TestTips)
#include "tst_tips.moc"
