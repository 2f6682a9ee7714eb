// The store pictures and the archive members are drawn from their data: every
// picture must show something, and the trigram and hexagram lines must break
// exactly where the sign has a yin line.
// QV_PICTURE_SHEET=<file.png> also writes a sheet of all pictures for a look by eye.
#include <QtTest>

#include <QPainter>

#include <functional>

#include "QvArchive.h"
#include "QvGlobal.h"
#include "QvMainAccess.h"
#include "QvMainPictures.h"
#include "QvPictures.h"
#include "QvPipeWatch.h"
#include "QvTestSupport.h"
#include "QvTrigramTables.h"

using Draw = std::function<QPixmap(qreal ratio)>;
Q_DECLARE_METATYPE(Draw)

namespace {

bool isInk(QRgb c)
{
    return qAlpha(c) > 128 && qGray(c) < 140;
}

// Rows of the solid ink runs met going down a column, as (first, last) pairs.
QList<QPair<int, int>> inkRuns(const QImage &img, int x, int top, int bottom)
{
    QList<QPair<int, int>> runs;
    int start = -1;
    for (int y = top; y <= bottom; ++y) {
        const bool ink = isInk(img.pixel(x, y));
        if (ink && start < 0)
            start = y;
        if (!ink && start >= 0) {
            runs.append({ start, y - 1 });
            start = -1;
        }
    }
    if (start >= 0)
        runs.append({ start, bottom });
    return runs;
}

// Reads the lines of a picture bottom first: '1' solid, '0' broken. The bars are
// found on a column that always crosses them (at xBar) and tested in the middle (xMid).
QString readLines(const QImage &img, int xBar, int xMid, int top, int bottom)
{
    QString lines;
    const auto runs = inkRuns(img, xBar, top, bottom);
    for (auto it = runs.crbegin(); it != runs.crend(); ++it) {
        const int y = (it->first + it->second) / 2;
        lines += isInk(img.pixel(xMid, y)) ? QLatin1Char('1') : QLatin1Char('0');
    }
    return lines;
}

// The number of colours that each cover at least a twentieth of a rectangle
// (colours taken coarsely, so the soft edges of shapes do not count).
int mainColours(const QImage &img, const QRect &r)
{
    QHash<QRgb, int> counts;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const QRgb c = img.pixel(x, y);
            counts[qAlpha(c) < 128 ? 0 : (c & 0xffc0c0c0)]++;
        }
    int n = 0;
    for (int count : std::as_const(counts))
        n += count * 20 >= r.width() * r.height();
    return n;
}

const QStringList kStores = { QStringLiteral("Image2"), QStringLiteral("Image4"), QStringLiteral("Image5"),
    QStringLiteral("Image6"), QStringLiteral("Image7"), QStringLiteral("Image8"), QStringLiteral("Image9") };

} // namespace

class TestPictures : public QObject {
    Q_OBJECT
private slots:
    void everyStorePictureShowsSomething_data()
    {
        QTest::addColumn<QString>("store");
        QTest::addColumn<int>("index");
        const QList<int> counts = { 8, 9, 10, 12, 5, 4, 8 };
        for (int s = 0; s < kStores.size(); ++s)
            for (int i = 0; i < counts[s]; ++i)
                QTest::addRow("%s(%d)", qPrintable(kStores[s]), i) << kStores[s] << i;
    }
    void everyStorePictureShowsSomething()
    {
        QFETCH(QString, store);
        QFETCH(int, index);
        const QImage img = QvPictures::storeImage(store, index, QSize(120, 120));
        QVERIFY(!img.isNull());
        // The middle holds the sign: at least two colours there, not one flat colour
        // (a character drawn with a missing font would leave the middle flat).
        QVERIFY2(mainColours(img, QRect(36, 36, 48, 48)) >= 2, "the middle of the picture is flat");
        // And the picture does not fill its whole square with one colour either.
        QVERIFY(mainColours(img, img.rect()) >= 2);
    }

    void storePicturesDifferWithinAStore()
    {
        for (const QString &store : kStores) {
            QSet<QByteArray> seen;
            const int n = QvPictures::storeCount(store);
            for (int i = 0; i < n; ++i) {
                const QImage img = QvPictures::storeImage(store, i, QSize(64, 64));
                seen.insert(QByteArray(reinterpret_cast<const char *>(img.constBits()), img.sizeInBytes()));
            }
            // The three white yin-yang pictures are meant to be alike.
            QCOMPARE(seen.size(), store == QLatin1String("Image4") ? n - 2 : n);
        }
    }

    void unknownStoreOrIndexGivesNoPicture_data()
    {
        QTest::addColumn<QString>("store");
        QTest::addColumn<int>("index");
        QTest::newRow("index -1") << QStringLiteral("Image2") << -1;
        QTest::newRow("trigram 8") << QStringLiteral("Image2") << 8;
        QTest::newRow("yin yang 9") << QStringLiteral("Image4") << 9;
        QTest::newRow("stem 10") << QStringLiteral("Image5") << 10;
        QTest::newRow("animal 12") << QStringLiteral("Image6") << 12;
        QTest::newRow("element 5") << QStringLiteral("Image7") << 5;
        QTest::newRow("letter 4") << QStringLiteral("Image8") << 4;
        QTest::newRow("no store") << QStringLiteral("Image3") << 0;
    }
    void unknownStoreOrIndexGivesNoPicture()
    {
        QFETCH(QString, store);
        QFETCH(int, index);
        QVERIFY(QvPictures::store(store, index).isNull());
        QVERIFY(QvPictures::storeImage(store, index, QSize(40, 40)).isNull());
    }

    void trigramLinesBreakWhereYin_data()
    {
        QTest::addColumn<QString>("store");
        QTest::addColumn<int>("trigram");
        QTest::addColumn<QString>("lines"); // bottom line first
        const QStringList expected
            = { QStringLiteral("101"), QStringLiteral("000"), QStringLiteral("110"), QStringLiteral("111"),
                  QStringLiteral("010"), QStringLiteral("001"), QStringLiteral("100"), QStringLiteral("011") };
        const QStringList names
            = { QStringLiteral("Li"), QStringLiteral("K'un"), QStringLiteral("Tui"), QStringLiteral("Ch'ien"),
                  QStringLiteral("K'an"), QStringLiteral("Ken"), QStringLiteral("Chen"), QStringLiteral("Hsun") };
        for (const QString &store : { QStringLiteral("Image2"), QStringLiteral("Image9") })
            for (int t = 0; t < 8; ++t)
                QTest::addRow("%s %s", qPrintable(store), qPrintable(names[t])) << store << t << expected[t];
    }
    void trigramLinesBreakWhereYin()
    {
        QFETCH(QString, store);
        QFETCH(int, trigram);
        QFETCH(QString, lines);
        for (int size : { 36, 68, 200 }) {
            const QImage img = QvPictures::storeImage(store, trigram, QSize(size, size));
            const int margin = size * 12 / 100;
            QCOMPARE(readLines(img, size * 3 / 10, size / 2, margin, size - 1 - margin), lines);
        }
    }

    void storePixmapHasDesignSize()
    {
        const QPixmap pm = QvPictures::store(QStringLiteral("Image7"), 2);
        QCOMPARE(pm.deviceIndependentSize().toSize(), QSize(68, 68));
        QVERIFY(pm.devicePixelRatio() > 1.0);
        QCOMPARE(QvPictures::store(QStringLiteral("Image2"), 0).deviceIndependentSize().toSize(), QSize(36, 36));
    }

    // The main window's pictures for a screen of any common density: as many device
    // pixels as that screen shows, the logical size asked for, and the detail of a
    // picture drawn for it: far nearer to the picture drawn four times finer and brought
    // down than the 1x picture enlarged can come.
    void mainPicturesAtTheScreensRatio_data()
    {
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<QSize>("logical");
        QTest::addColumn<Draw>("draw");
        for (const qreal ratio : { 1.25, 1.5, 2.0 }) {
            const QByteArray r = QByteArray::number(ratio);
            QTest::newRow("toolbar picture at " + r)
                << ratio << QSize(30, 30) << Draw([](qreal q) { return QvMainPictures::feature(5, 30, q); });
            QTest::newRow("bar button at " + r)
                << ratio << QSize(17, 17)
                << Draw([](qreal q) { return QvMainPictures::smallButton("SSCommand15", 17, q); });
            QTest::newRow("hints button at " + r)
                << ratio << QSize(37, 37) << Draw([](qreal q) { return QvMainPictures::feature(10, 37, q); });
            QTest::newRow("ornament at " + r)
                << ratio << QSize(32, 32) << Draw([](qreal q) { return QvMainPictures::ornament(32, q); });
            QTest::newRow("side scroll at " + r)
                << ratio << QSize(212, 413) << Draw([](qreal q) { return QvMainPictures::sideScroll(212, 413, q); });
            QTest::newRow("splash at " + r)
                << ratio << QSize(524, 521) << Draw([](qreal q) { return QvMainPictures::splash(QSize(524, 521), q); });
        }
    }
    void mainPicturesAtTheScreensRatio()
    {
        QFETCH(qreal, ratio);
        QFETCH(QSize, logical);
        QFETCH(Draw, draw);
        const QPixmap pm = draw(ratio);
        QCOMPARE(pm.devicePixelRatio(), ratio);
        const QSize device(qRound(logical.width() * ratio), qRound(logical.height() * ratio));
        QCOMPARE(pm.size(), device);
        QVERIFY(qAbs(pm.deviceIndependentSize().width() - logical.width()) < 0.5);
        auto at = [&device](const QPixmap &p) {
            return p.toImage()
                .convertToFormat(QImage::Format_ARGB32_Premultiplied)
                .scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        };
        auto difference = [](const QImage &a, const QImage &b) {
            double sum = 0;
            for (int y = 0; y < a.height(); ++y)
                for (int x = 0; x < a.width(); ++x) {
                    const QRgb pa = a.pixel(x, y), pb = b.pixel(x, y);
                    sum += qAbs(qRed(pa) - qRed(pb)) + qAbs(qGreen(pa) - qGreen(pb)) + qAbs(qBlue(pa) - qBlue(pb))
                        + qAbs(qAlpha(pa) - qAlpha(pb));
                }
            return sum / (4.0 * a.width() * a.height());
        };
        const QImage fine = at(draw(4 * ratio));
        const double own = difference(at(pm), fine), enlarged = difference(at(draw(1)), fine);
        QVERIFY2(own < enlarged * 0.7, qPrintable(QStringLiteral("%1 against %2").arg(own).arg(enlarged)));
    }

    void mainAccessFallsBackToTheDrawings()
    {
        QvMain::setStoreDrawer(&QvPictures::store);
        QVERIFY(!QvMain::storePicture(QStringLiteral("Image6"), 11).isNull());
        QVERIFY(QvMain::storePicture(QStringLiteral("Image6"), 12).isNull());
        QvMain::setStoreDrawer(nullptr);
    }

    // The yin and yang of the program's icon (also the desktop's) has a dot of the
    // other colour in each head: dark above, where the symbol is light, light below.
    void programIconDotsTakeTheOtherColour_data()
    {
        QTest::addColumn<int>("px");
        QTest::newRow("window icon, 48 px") << 48;
        QTest::newRow("window icon, 64 px") << 64;
        QTest::newRow("desktop icon, 256 px") << 256;
    }
    void programIconDotsTakeTheOtherColour()
    {
        QFETCH(int, px);
        const QImage icon = QvMainPictures::programIconPicture(px).toImage();
        QCOMPARE(icon.size(), QSize(px, px));
        // The symbol fills a circle of radius 46 about the middle of a 100-unit square; the heads
        // are half a radius above and below the middle.
        const QColor upperDot = icon.pixelColor(px / 2, qRound(px * 0.27));
        const QColor lowerDot = icon.pixelColor(px / 2, qRound(px * 0.73));
        QVERIFY2(upperDot.lightness() < 100, qPrintable(upperDot.name()));
        QVERIFY2(lowerDot.lightness() > 200, qPrintable(lowerDot.name()));
    }

    void cjkFontIsInstalled() { QVERIFY(!QvPictures::cjkFamily().isEmpty()); }

    // The lines of every member come from the King Wen pair of trigrams.
    void hexagramMembersShowTheirLines_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("lines"); // bottom line first
        QTest::newRow("1 Ch'ien") << 1 << QStringLiteral("111111");
        QTest::newRow("2 K'un") << 2 << QStringLiteral("000000");
        QTest::newRow("3 Chun") << 3 << QStringLiteral("100010");
        QTest::newRow("11 T'ai") << 11 << QStringLiteral("111000");
        QTest::newRow("12 P'i") << 12 << QStringLiteral("000111");
        QTest::newRow("29 K'an") << 29 << QStringLiteral("010010");
        QTest::newRow("30 Li") << 30 << QStringLiteral("101101");
        QTest::newRow("35 Chin") << 35 << QStringLiteral("000101");
        QTest::newRow("52 Ken") << 52 << QStringLiteral("001001");
        QTest::newRow("61 Chung Fu") << 61 << QStringLiteral("110011");
        QTest::newRow("63 Chi Chi") << 63 << QStringLiteral("101010");
        QTest::newRow("64 Wei Chi") << 64 << QStringLiteral("010101");
    }
    void hexagramMembersShowTheirLines()
    {
        QFETCH(int, number);
        QFETCH(QString, lines);
        QvTestEnv env;
        QVERIFY(QvGlobal::GetHexFile(QStringLiteral("hex%1").arg(number, 2, 10, QLatin1Char('0'))));
        const QImage img(QvGlobal::ScratchFile());
        QVERIFY(!img.isNull());
        // The lines sit in the left part of the picture.
        const int w = img.width(), h = img.height();
        QCOMPARE(readLines(img, w * 13 / 132, w * 34 / 132, h * 20 / 84, h * 70 / 84), lines);
    }

    // Every member against the program's own table of (upper, lower) trigrams, so the
    // pictures and the readings cannot drift apart.
    void everyHexagramMemberMatchesTheHexagramTable()
    {
        QvTestEnv env;
        QvGlobal::FillHexagramTable();
        QHash<int, QPair<int, int>> pairs;
        for (int u = 0; u < 8; ++u)
            for (int l = 0; l < 8; ++l)
                pairs.insert(QvGlobal::HexagramTable(u, l), { u, l });
        QCOMPARE(pairs.size(), 64);
        auto bits = [](int lines, int from) {
            QString text;
            for (int i = from; i < from + 3; ++i)
                text += lines & (1 << i) ? QLatin1Char('1') : QLatin1Char('0');
            return text;
        };
        for (int h = 0; h < 64; ++h) {
            const auto [upper, lower] = pairs.value(h);
            const QString expected
                = bits(QvPictures::trigramLines(lower), 0) + bits(QvPictures::trigramLines(upper), 0);
            QVERIFY(QvGlobal::GetHexFile(QStringLiteral("hex%1").arg(h + 1, 2, 10, QLatin1Char('0'))));
            const QImage img(QvGlobal::ScratchFile());
            const int w = img.width(), ht = img.height();
            QCOMPARE(readLines(img, w * 13 / 132, w * 34 / 132, ht * 20 / 84, ht * 70 / 84), expected);
        }
    }

    // The outer ring of a Kua diagram shows the person's eight locations in their
    // colours, South at the top and East on the left, as the window's sectors expect.
    void kuaMembersShowTheLocationsByDirection_data()
    {
        QTest::addColumn<int>("kua");
        for (int k : { 1, 2, 3, 4, 6, 7, 8, 9 })
            QTest::addRow("kua%d", k) << k;
    }
    void kuaMembersShowTheLocationsByDirection()
    {
        QFETCH(int, kua);
        QvTestEnv env;
        QvGlobal::FillCompassTables();
        QvGlobal::FillLocationTables();
        QVERIFY(QvGlobal::GetFontFile(QStringLiteral("kua%1").arg(kua)));
        const QImage img = QImage(QvGlobal::ScratchFile()).convertToFormat(QImage::Format_RGB32);
        QVERIFY(!img.isNull());
        const int t = QvGlobal::KuaTrigram(kua);
        const qreal unit = img.width() / 100.0;
        for (int d = 0; d < 8; ++d) {
            // The commonest colour in the middle of the direction's outer sector is its ground;
            // the writing on it covers less.
            QHash<QRgb, int> counts;
            const qreal bearing = qDegreesToRadians(45.0 * d);
            for (qreal r = 30; r <= 40; r += 0.5)
                for (qreal a = -16; a <= 16; a += 1) {
                    const qreal b = bearing + qDegreesToRadians(a);
                    const int x = qRound((50 - r * std::sin(b)) * unit);
                    const int y = qRound((48 + r * std::cos(b)) * unit);
                    counts[img.pixel(x, y) & 0xffffff]++;
                }
            QRgb ground = 0;
            int most = 0;
            for (auto it = counts.cbegin(); it != counts.cend(); ++it)
                if (it.value() > most) {
                    most = it.value();
                    ground = it.key();
                }
            const QvRuntime::QvColour c = QvGlobal::LocationBackColours(QvGlobal::LocationTable(t, d));
            QCOMPARE(
                QColor(ground), QColor(QvRuntime::colourRed(c), QvRuntime::colourGreen(c), QvRuntime::colourBlue(c)));
        }
    }

    void kingWenPairsAreAllDifferent()
    {
        QSet<int> seen;
        for (int n = 1; n <= 64; ++n)
            seen.insert(QvPictures::hexagramLines(n));
        QCOMPARE(seen.size(), 64);
        QCOMPARE(QvPictures::hexagramLines(0), -1);
        QCOMPARE(QvPictures::hexagramLines(65), -1);
    }

    void everyArchiveMemberLoadsAsAPicture()
    {
        QvTestEnv env;
        for (const QString &archive : { QvGlobal::HexArchiveFile(), QvGlobal::FontArchiveFile() }) {
            const int n = QuorvaleFileCount(archive);
            QVERIFY(n > 0);
            for (int i = 1; i <= n; ++i) {
                const QString target = env.file(QStringLiteral("member.png"));
                QVERIFY(QuorvaleGetFile(archive, target, i));
                const QImage img(target);
                QVERIFY2(!img.isNull(), qPrintable(QStringLiteral("%1 member %2").arg(archive).arg(i)));
            }
        }
    }

    // The small painting archive a user could also make with any zip tool.
    void paintingArchiveGivesPicturesWithDescriptions()
    {
        QvTestEnv env;
        const QString archive = env.copyFixture(QStringLiteral("painting.dat"));
        const QStringList expected = { QStringLiteral("Misty Mountains at Dawn"), QStringLiteral("Bamboo by the River"),
            QStringLiteral("Red Sun over the Lake") };
        QCOMPARE(QuorvaleFileCount(archive), int(expected.size()));
        const QString temp = env.file(QStringLiteral("painting.tmp"));
        for (int i = 1; i <= expected.size(); ++i) {
            QString buffer;
            const int n = QuorvaleGetFileDesc(archive, i, buffer);
            QCOMPARE(buffer.left(n), expected[i - 1]);
            QVERIFY(QuorvaleGetFile(archive, temp, i));
            QCOMPARE(QImage(temp).size(), QSize(160, 120));
        }
    }

    void membersComeBackAtTheirDesignSize_data()
    {
        QTest::addColumn<QString>("member");
        QTest::addColumn<QSize>("logical");
        QTest::newRow("hexagram") << QStringLiteral("hex17") << QSize(132, 84);
        QTest::newRow("element") << QStringLiteral("e4") << QSize(262, 355);
        QTest::newRow("kua diagram") << QStringLiteral("kua3") << QSize(312, 312);
    }
    void membersComeBackAtTheirDesignSize()
    {
        QFETCH(QString, member);
        QFETCH(QSize, logical);
        QvTestEnv env;
        const bool found
            = member.startsWith(QLatin1String("hex")) ? QvGlobal::GetHexFile(member) : QvGlobal::GetFontFile(member);
        QVERIFY(found);
        const QPixmap pm = QvPictures::loadPicture(QvGlobal::ScratchFile());
        QCOMPARE(pm.deviceIndependentSize().toSize(), logical);
    }

    // A picture file is outside input: only a regular file within an archive member's size is read.
    void pictureFilesChecked_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("loads");
        QTest::newRow("picture") << "picture" << true;
        QTest::newRow("picture padded over the member cap") << "over" << false;
        QTest::newRow("named pipe") << "pipe" << false;
        QTest::newRow("folder") << "folder" << false;
        QTest::newRow("link to /dev/zero") << "zero" << false;
    }
    void pictureFilesChecked()
    {
        QFETCH(QString, kind);
        QFETCH(bool, loads);
        QvTestEnv env;
        const QString path = env.file(QStringLiteral("painting.tmp"));
        if (kind == QLatin1String("picture") || kind == QLatin1String("over")) {
            QImage img(8, 8, QImage::Format_RGB32);
            img.fill(Qt::red);
            QVERIFY(img.save(path, "PNG"));
            if (kind == QLatin1String("over"))
                QVERIFY(QFile::resize(path, QvArchive::MaxMemberSize + 1));
        } else if (kind == QLatin1String("pipe")) {
            QVERIFY(qvMakePipe(path));
        } else if (kind == QLatin1String("folder")) {
            QVERIFY(QDir(env.dir()).mkdir(QStringLiteral("painting.tmp")));
        } else {
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
        }
        QvPipeWatch watch(path);
        const QPixmap pm = QvPictures::loadPicture(path);
        QVERIFY2(!watch.stuck(), "the picture reader opened the pipe");
        QCOMPARE(!pm.isNull(), loads);
    }

    void writeSheetWhenAsked()
    {
        const QString out = qEnvironmentVariable("QV_PICTURE_SHEET");
        if (out.isEmpty())
            QSKIP("set QV_PICTURE_SHEET to a file name to get the sheet");
        QvTestEnv env;
        QImage sheet(1400, 1000, QImage::Format_ARGB32);
        sheet.fill(QColor(0xd0, 0xc8, 0xb8));
        QPainter p(&sheet);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        int y = 10;
        for (const QString &store : kStores) {
            const int n = QvPictures::storeCount(store);
            p.drawText(10, y + 20, store);
            for (int i = 0; i < n; ++i) {
                // Design size, then three times as large from the same pixmap.
                const QPixmap pm = QvPictures::store(store, i);
                p.drawPixmap(QPoint(70 + i * 72, y), pm);
                p.drawPixmap(QRect(950 + i * 36, y, 34, 34), pm);
            }
            y += 80;
        }
        int x = 10;
        for (const QString &m :
            { QStringLiteral("hex01"), QStringLiteral("hex30"), QStringLiteral("hex54"), QStringLiteral("hex63") }) {
            QVERIFY(QvGlobal::GetHexFile(m));
            p.drawPixmap(QPoint(x, y), QvPictures::loadPicture(QvGlobal::ScratchFile()));
            x += 140;
        }
        y += 100;
        x = 10;
        for (const QString &m :
            { QStringLiteral("e0"), QStringLiteral("e1"), QStringLiteral("e3"), QStringLiteral("e6") }) {
            QVERIFY(QvGlobal::GetFontFile(m));
            p.drawImage(QRect(x, y, 131, 177), QImage(QvGlobal::ScratchFile()));
            x += 140;
        }
        for (const QString &m : { QStringLiteral("kua1"), QStringLiteral("kua9") }) {
            QVERIFY(QvGlobal::GetFontFile(m));
            p.drawImage(QRect(x, y, 300, 300), QImage(QvGlobal::ScratchFile()));
            x += 310;
        }
        p.end();
        QVERIFY(sheet.save(out));
    }
};

QTEST_MAIN(TestPictures)
#include "tst_pictures.moc"
