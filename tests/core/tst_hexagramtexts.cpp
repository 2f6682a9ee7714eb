// The texts of the 64 hexagrams: quoted rows, forms and figures over the whole tables.
#include <QtTest>

#include "QvHelpers.h"
#include "QvHexagramTexts.h"
#include "QvTestSupport.h"

#include <algorithm>

using namespace QvGlobal;

namespace {

// Sentences of a text whose sentences each end with a full stop.
QStringList sentences(const QString &text)
{
    // Splitting drops the separator, so "One. Two." becomes "One" and "Two.", and the lost stop
    // has to be put back.
    QStringList parts = text.split(QStringLiteral(". "));
    // The last piece is left alone, since no blank followed its stop. A text that lacks its final
    // stop therefore still shows up as such to the caller.
    for (int i = 0; i < parts.size() - 1; ++i)
        parts[i] += QLatin1Char('.');
    return parts;
}

// Every text of the tables is tidy: no blank at either end, no doubled blank.
void verifyTidy(const QString &text, const QString &what)
{
    QVERIFY2(!text.isEmpty(), qPrintable(what + QStringLiteral(" is empty")));
    QVERIFY2(text.trimmed() == text, qPrintable(what + QStringLiteral(" has outer blanks")));
    QVERIFY2(!text.contains(QStringLiteral("  ")), qPrintable(what + QStringLiteral(" has a doubled blank")));
}

} // namespace

// The tables are global, so the slots that read them fill them first and can run alone or in any
// order. A row index is the hexagram's number less one: hexagram 29 is row 28.
class TestHexagramTexts : public QObject {
    Q_OBJECT
private slots:
    // Each table has 65 slots for 64 texts: rows 0 to 63 hold the hexagrams and slot 64 stays
    // empty.
    void boundsAndSpareSlots()
    {
        QvTestEnv env;
        FillHexagramTexts();
        for (auto *table : { &HexagramNames, &HexagramTitles, &HexagramKeywords, &HexagramReadings }) {
            QCOMPARE(table->lbound(), 0);
            QCOMPARE(table->ubound(), 64);
            QCOMPARE((*table)(64), QString());
            // One past the upper bound must raise an error, not give back an empty text as the
            // spare slot does.
            QVERIFY_THROWS_EXCEPTION(QvRuntime::QvError, (*table)(65));
            // The loop stops at 63 because the empty slot 64 would fail the first check of
            // verifyTidy.
            for (int h = 0; h < 64; ++h)
                verifyTidy((*table)(h), QStringLiteral("row %1").arg(h));
        }
    }

    void fillingAgainChangesNothing()
    {
        QvTestEnv env;
        FillHexagramTexts();
        const QString reading = HexagramReadings(41);
        // Spoiling a row shows that the second fill really writes the table again; a fill that
        // returned early would leave the "x" here.
        HexagramReadings(41) = QStringLiteral("x");
        FillHexagramTexts();
        QCOMPARE(HexagramReadings(41), reading);
        QCOMPARE(HexagramReadings(64), QString());
    }

    // Rows are compared by position, because names repeat: "Ch'ien" stands at both 0 and 14, "Pi"
    // at both 7 and 21.
    void names()
    {
        QvTestEnv env;
        FillHexagramTexts();
        const QStringList expected = { "Ch'ien", "K'un", "Chun", "Meng", "Hsu", "Sung", "Shih", "Pi", "Hsiao Ch'u",
            "Li", "T'ai", "P'i", "T'ung Jen", "Ta Yu", "Ch'ien", "Yu", "Sui", "Ku", "Lin", "Kuan", "Shih Ho", "Pi",
            "Po", "Fu", "Wu Wang", "Ta Ch'u", "I", "Ta Kuo", "K'an", "Li", "Hsien", "Heng", "Tun", "Ta Chuang", "Chin",
            "Ming I", "Chia Jen", "K'uei", "Chien", "Hsieh", "Sun", "I", "Kuai", "Kou", "Ts'ui", "Sheng", "K'un",
            "Ching", "Ko", "Ting", "Chen", "Ken", "Chien", "Kuei Mei", "Feng", "Lu", "Sun", "Tui", "Huan", "Chieh",
            "Chung Fu", "Hsiao Kuo", "Chi Chi", "Wei Chi" };
        // A name dropped from the list fails here, before at(h) could be asked for an index beyond
        // its end.
        QCOMPARE(expected.size(), 64);
        for (int h = 0; h < 64; ++h)
            QCOMPARE(HexagramNames(h), expected.at(h));
    }

    // An empty keywords column means that no keywords are quoted for that row, not that the table
    // has none.
    void quotedRows_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("keywords");
        QTest::newRow("1 Ch'ien") << 0 << "The Creative"
                                  << "Energy, Creativity, Action, Persistence, Masculinity";
        QTest::newRow("2 K'un") << 1 << "The Receptive" << QString();
        QTest::newRow("29 K'an") << 28 << "The Watery Depths"
                                 << "Danger, Decline, Caution";
        QTest::newRow("30 Li") << 29 << "Shining Brightly" << QString();
        QTest::newRow("63 Chi Chi") << 62 << "Already Done" << QString();
        QTest::newRow("64 Wei Chi") << 63 << "Not Yet Done" << QString();
    }
    void quotedRows()
    {
        QFETCH(int, index);
        QFETCH(QString, title);
        QFETCH(QString, keywords);
        QvTestEnv env;
        FillHexagramTexts();
        QCOMPARE(HexagramTitles(index), title);
        if (!keywords.isEmpty())
            QCOMPARE(HexagramKeywords(index), keywords);
    }

    void firstReadingAsQuoted()
    {
        QvTestEnv env;
        FillHexagramTexts();
        QCOMPARE(HexagramReadings(0),
            QStringLiteral("An Auspicious Time. Go Ahead with your Plans, you have the Energy to Succeed. Do Not be "
                           "Too Confident or Push Too Hard. : The Wise Man Nerves Himself to Ceaseless Activity."));
        // The blanks around the colon belong to neither half, so both must come back without them.
        QCOMPARE(TextBeforeColon(HexagramReadings(0)),
            QStringLiteral("An Auspicious Time. Go Ahead with your Plans, you have the Energy to Succeed. Do Not be "
                           "Too Confident or Push Too Hard."));
        QCOMPARE(
            TextAfterColon(HexagramReadings(0)), QStringLiteral("The Wise Man Nerves Himself to Ceaseless Activity."));
    }

    void titles()
    {
        QvTestEnv env;
        FillHexagramTexts();
        QSet<QString> seen;
        for (int h = 0; h < 64; ++h) {
            const QString t = HexagramTitles(h);
            QVERIFY2(t.size() <= 22, qPrintable(QStringLiteral("title %1 too long: %2").arg(h).arg(t)));
            QVERIFY2(t.at(0).isUpper(), qPrintable(t));
            // Colon and comma are the separators of the readings and the keyword lists; a title
            // holds neither.
            QVERIFY2(!t.contains(QLatin1Char(':')) && !t.contains(QLatin1Char(',')), qPrintable(t));
            // The set drops duplicates, so two equal titles leave fewer than 64 entries.
            seen.insert(t);
        }
        // The chooser lists the titles side by side: each hexagram has its own.
        QCOMPARE(seen.size(), 64);
    }

    void keywordLists()
    {
        QvTestEnv env;
        FillHexagramTexts();
        // Both start values lie outside the allowed 3 to 7, so the first row replaces them.
        int fewest = 99, most = 0;
        for (int h = 0; h < 64; ++h) {
            const QString list = HexagramKeywords(h);
            const QStringList items = list.split(QStringLiteral(", "));
            QVERIFY2(items.size() >= 3 && items.size() <= 7, qPrintable(QStringLiteral("row %1: %2").arg(h).arg(list)));
            // Exactly the ", " separators: no bare comma, no blank before one.
            QCOMPARE(list.count(QLatin1Char(',')), items.size() - 1);
            for (const QString &item : items) {
                QVERIFY2(!item.isEmpty() && item.trimmed() == item, qPrintable(list));
                QVERIFY2(item.at(0).isUpper(), qPrintable(list));
            }
            // ListItem counts from zero: for "Danger, Decline, Caution" there are three items, and
            // index 2 must give "Caution".
            QCOMPARE(ListItem(list, items.size() - 1), items.last());
            fewest = std::min(fewest, int(items.size()));
            most = std::max(most, int(items.size()));
        }
        // The loop only keeps each row within the limits; these two checks require that some row
        // reaches each limit, so the range cannot narrow unnoticed.
        QCOMPARE(fewest, 3);
        QCOMPARE(most, 7);
    }

    void readingForm()
    {
        QvTestEnv env;
        FillHexagramTexts();
        int fewest = 99, most = 0;
        QSet<QString> heads, tails;
        for (int h = 0; h < 64; ++h) {
            const QString r = HexagramReadings(h);
            const QString where = QStringLiteral("row %1: %2").arg(h).arg(r);
            // A single colon with a blank on each side means the sections below cut the reading in
            // exactly two.
            QVERIFY2(r.count(QLatin1Char(':')) == 1 && r.contains(QStringLiteral(" : ")), qPrintable(where));
            const QString head = r.section(QStringLiteral(" : "), 0, 0);
            const QString tail = r.section(QStringLiteral(" : "), 1);
            // The helpers must agree with a plain cut at " : ", which is worked out here without
            // them.
            QCOMPARE(TextBeforeColon(r), head);
            QCOMPARE(TextAfterColon(r), tail);

            // Row 0 gives three sentences: the comma in its second one does not split it.
            const QStringList advice = sentences(head);
            QVERIFY2(advice.size() >= 2 && advice.size() <= 5, qPrintable(where));
            for (const QString &s : advice) {
                // The stop is tested first, so at(0) is not reached for an empty piece. Only the
                // last piece can lack its stop, as sentences() restores the others.
                QVERIFY2(s.endsWith(QLatin1Char('.')) && s.at(0).isUpper(), qPrintable(where));
                QVERIFY2(!s.contains(QLatin1Char('?')) && !s.contains(QLatin1Char('!')), qPrintable(where));
            }
            fewest = std::min(fewest, int(advice.size()));
            most = std::max(most, int(advice.size()));

            // The part after the colon is a single sentence, so no stop followed by a blank may
            // occur inside it.
            QCOMPARE(sentences(tail).size(), 1);
            QVERIFY2(tail.endsWith(QLatin1Char('.')), qPrintable(where));
            heads.insert(head);
            tails.insert(tail);
        }
        QCOMPARE(fewest, 2);
        QCOMPARE(most, 5);
        // Sixty-four readings, not one reading copied.
        QCOMPARE(heads.size(), 64);
        // Heads and tails are counted apart, so a copied half is found even when the other half
        // differs.
        QCOMPARE(tails.size(), 64);
    }

    void wiseOpenings()
    {
        QvTestEnv env;
        FillHexagramTexts();
        // The opening words, then anything but a letter.
        static const QRegularExpression opening(
            QStringLiteral("^(When the Wise Man|The Wise Man|The Wise Kings|The Wise Ruler|The Wise man)\\b"));
        // Rows are grouped by the opening as it was matched. Matching is case-sensitive, so "The
        // Wise man" gets a group of its own.
        QMap<QString, QList<int>> rows;
        for (int h = 0; h < 64; ++h) {
            const QString tail = TextAfterColon(HexagramReadings(h));
            const QRegularExpressionMatch m = opening.match(tail);
            QVERIFY2(m.hasMatch(), qPrintable(QStringLiteral("row %1 opens otherwise: %2").arg(h).arg(tail)));
            rows[m.captured(1)].append(h);
        }
        // The five groups add up to every row: 55 + 4 + 3 + 1 + 1 = 64.
        QCOMPARE(rows.value(QStringLiteral("The Wise Man")).size(), 55);
        QCOMPARE(rows.value(QStringLiteral("The Wise Kings")).size(), 4);
        QCOMPARE(rows.value(QStringLiteral("The Wise Ruler")).size(), 3);
        // The two openings that occur once are compared as lists of rows, which fixes where they
        // stand as well as how many there are.
        QCOMPARE(rows.value(QStringLiteral("The Wise man")), QList<int> { 63 });
        QCOMPARE(rows.value(QStringLiteral("When the Wise Man")), QList<int> { 41 });
    }
};

// The guiless main runs without a display. The .moc include after it is needed because the
// Q_OBJECT class is defined in this source file, not in a header.
QTEST_GUILESS_MAIN(TestHexagramTexts)
#include "tst_hexagramtexts.moc"
