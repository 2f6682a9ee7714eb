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

    // The name of a family without the foundry Qt's font database adds where two foundries give it.
    void plainFamily_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("plain");
        QTest::newRow("with a foundry") << "C059 [UKWN]"
                                        << "C059";
        QTest::newRow("a foundry ending in a blank") << "Nimbus Sans [URW ]"
                                                     << "Nimbus Sans";
        QTest::newRow("plain") << "Liberation Sans"
                               << "Liberation Sans";
        QTest::newRow("brackets inside the name") << "Foo [Bar] Baz"
                                                  << "Foo [Bar] Baz";
        QTest::newRow("brackets alone") << "[urw]"
                                        << "[urw]";
    }
    void plainFamily()
    {
        QFETCH(QString, family);
        QFETCH(QString, plain);
        QCOMPARE(QvPrintFonts::plainFamily(family), plain);
    }

    // The list the dialog fills from the fonts of this machine: each family named here is installed
    // (some from two or three foundries), and offered once, by its plain name, exactly when it prints text.
    void offered_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<bool>("offered");
        for (const char *text : TextFonts)
            QTest::newRow(text) << QvPrintFonts::plainFamily(QString::fromLatin1(text)) << true;
        for (const char *text : { "P052", "URW Bookman", "Nimbus Mono PS" })
            QTest::newRow(text) << QString::fromLatin1(text) << true;
        for (const char *symbol : SymbolFonts)
            QTest::newRow(symbol) << QvPrintFonts::plainFamily(QString::fromLatin1(symbol)) << false;
    }
    void offered()
    {
        QFETCH(QString, family);
        QFETCH(bool, offered);
        const QStringList installed = QFontDatabase::families();
        QVERIFY2(std::any_of(installed.begin(), installed.end(),
                     [&](const QString &f) { return QvPrintFonts::plainFamily(f) == family; }),
            qPrintable(family + QStringLiteral(" is not installed")));
        const std::optional<QStringList> fonts = QvPrinting::printerFonts();
        QVERIFY(fonts);
        QCOMPARE(fonts->count(family), offered ? 1 : 0);
    }

    // No family is offered twice or with its foundry.
    void onceByPlainName()
    {
        const std::optional<QStringList> fonts = QvPrinting::printerFonts();
        QVERIFY(fonts && !fonts->isEmpty());
        for (const QString &f : *fonts) {
            QCOMPARE(QvPrintFonts::plainFamily(f), f);
            QCOMPARE(fonts->count(f), 1);
        }
    }
};

QV_TEST_MAIN(TestPrintFonts)
#include "tst_printfonts.moc"
