// The fonts the print dialog offers: every installed family that prints the
// reports' letters, digits and punctuation in glyphs of its own that are those
// characters, and no symbol or dingbat font, which prints other signs in their place.
#include <QtTest>
#include <QFontDatabase>

#include "QvPrintFonts.h"
#include "QvPrinting.h"
#include "QvWindowTest.h"

namespace {
// Text fonts of every build: sans, serif, monospaced, tall, wide, narrow, script; TrueType, OpenType,
// Type 1 and the CJK collections, whose glyphs have no names.
const char *const TextFonts[] = { "Liberation Sans", "Liberation Serif", "DejaVu Sans", "DejaVu Sans Mono",
    "Noto Sans CJK SC", "Noto Sans Mono CJK SC", "URW Gothic", "URW Gothic [urw]", "Nimbus Sans", "Nimbus Roman [urw]",
    "Nimbus Sans Narrow", "C059", "Z003" };
// Dingbats at the letters' codes, and Greek letters and mathematical signs, in their OpenType and Type 1 builds.
const char *const SymbolFonts[] = { "D050000L", "D050000L [urw]", "Standard Symbols PS", "Standard Symbols PS [urw]" };

// Whether a family of Qt's font database is the family asked for, maybe with its foundry ("URW Gothic [urw]").
bool sameFamily(const QString &listed, const QString &family)
{
    return listed == family || listed.startsWith(family + QStringLiteral(" ["));
}
} // namespace

class TestPrintFonts : public QObject {
    Q_OBJECT

private slots:
    void printsText_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("characters");
        QTest::addColumn<bool>("prints");
        const QString report = QvPrintFonts::ReportCharacters;
        for (const char *text : TextFonts)
            QTest::newRow(text) << QString::fromLatin1(text) << report << true;
        for (const char *symbol : SymbolFonts)
            QTest::newRow(symbol) << QString::fromLatin1(symbol) << report << false;
        // The OpenType builds map the letters' codes, to ornaments and Greek letters: the names
        // of the glyphs there tell, whatever else the font lacks.
        const QString letters = QStringLiteral("ChineseHoroscope0123456789");
        QTest::newRow("D050000L, letters and digits") << QStringLiteral("D050000L [URW ]") << letters << false;
        QTest::newRow("Standard Symbols PS, letters and digits")
            << QStringLiteral("Standard Symbols PS [URW ]") << letters << false;
        QTest::newRow("Nimbus Sans, letters and digits") << QStringLiteral("Nimbus Sans [UKWN]") << letters << true;
    }
    void printsText()
    {
        QFETCH(QString, family);
        QFETCH(QString, characters);
        QFETCH(bool, prints);
        QCOMPARE(QvPrintFonts::printsText(family, characters), prints);
    }

    // The list the dialog fills from the fonts of this machine: each font named here is installed,
    // and offered exactly when it prints text.
    void offered_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<bool>("offered");
        for (const char *text : TextFonts)
            QTest::newRow(text) << QString::fromLatin1(text) << true;
        for (const char *symbol : SymbolFonts)
            QTest::newRow(symbol) << QString::fromLatin1(symbol) << false;
    }
    void offered()
    {
        QFETCH(QString, family);
        QFETCH(bool, offered);
        const auto named = [&](const QString &f) { return sameFamily(f, family); };
        const QStringList installed = QFontDatabase::families();
        QVERIFY2(std::any_of(installed.begin(), installed.end(), named),
            qPrintable(family + QStringLiteral(" is not installed")));
        const std::optional<QStringList> fonts = QvPrinting::printerFonts();
        QVERIFY(fonts);
        QCOMPARE(std::any_of(fonts->begin(), fonts->end(), named), offered);
    }
};

QV_TEST_MAIN(TestPrintFonts)
#include "tst_printfonts.moc"
