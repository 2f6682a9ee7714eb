// The painting archive the build puts beside the program, and the designed
// painting built into it: every painting is a picture that fills the tip
// dialog's and the fortune window's painting areas (it is never shown below
// their size) with two pixels for every pixel shown, so a double-density
// screen shows it sharp; every description is "Title : text" and fits the
// description buffer; no two members are the same painting.
//
// The areas in twips: the tip dialog's 1995 x 4185, the fortune window's
// 3120 x 5580. Both are tall, so a painting is drawn tall: shown in either
// window, it fills the area but for narrow margins, never with wide empty
// bands above and below it or beside it.
// QV_PAINTING_SHEET=<file.png> also writes every painting at the fortune
// window's size for a look by eye.
#include <QtTest>

#include <QLabel>
#include <QPainter>
#include <QTemporaryDir>

#include "Fortune.h"
#include "QvArchive.h"
#include "QvGlobal.h"
#include "QvPaintingArt.h"
#include "QvPeople.h"
#include "QvPictures.h"
#include "QvRuntime.h"
#include "QvSystem.h"
#include "QvTestSupport.h"
#include "QvTipOfDay.h"
#include "QvWindowTest.h"

using namespace QvGlobal;
using QvRuntime::pixelsToTwips;
using QvRuntime::twipsToPixels;

namespace {
const QString Archive = QStringLiteral(QV_BIN_DIR "/painting.dat");
const QSize Areas[] = { QSize(1995, 4185), QSize(3120, 5580) };

QPixmap member(int m)
{
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("painting.tmp"));
    if (!QuorvaleGetFile(Archive, target, m))
        return {};
    return QvPictures::loadPicture(target);
}

QString description(int m)
{
    QString buffer;
    return buffer.left(QuorvaleGetFileDesc(Archive, m, buffer));
}

// Empty when the painting fills both areas sharply, else what is wrong.
QString fillsAreas(const QPixmap &pm)
{
    const QSizeF natural = pm.deviceIndependentSize();
    const QSize twips(pixelsToTwips(qRound(natural.width())), pixelsToTwips(qRound(natural.height())));
    for (const QSize &area : Areas) {
        const QSize fitted = QvPictures::fitPainting(twips, area.width(), area.height());
        if (fitted.width() != area.width() && fitted.height() != area.height())
            return QStringLiteral("shown at %1 x %2 twips in %3 x %4")
                .arg(fitted.width())
                .arg(fitted.height())
                .arg(area.width())
                .arg(area.height());
        if (pm.width() < 2 * twipsToPixels(fitted.width()) || pm.height() < 2 * twipsToPixels(fitted.height()))
            return QStringLiteral("%1 x %2 pixels for %3 x %4 twips")
                .arg(pm.width())
                .arg(pm.height())
                .arg(fitted.width())
                .arg(fitted.height());
    }
    return {};
}

// The larger share of the area's rows or of its columns that show nothing but
// the area's own ground: the bands a painting leaves empty.
double emptyShare(const QImage &shot, const QRect &area, QRgb ground)
{
    int emptyRows = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        bool empty = true;
        for (int x = area.left(); x <= area.right() && empty; ++x)
            empty = shot.pixel(x, y) == ground;
        emptyRows += empty;
    }
    int emptyColumns = 0;
    for (int x = area.left(); x <= area.right(); ++x) {
        bool empty = true;
        for (int y = area.top(); y <= area.bottom() && empty; ++y)
            empty = shot.pixel(x, y) == ground;
        emptyColumns += empty;
    }
    return std::max(double(emptyRows) / area.height(), double(emptyColumns) / area.width());
}
} // namespace

class TestPaintings : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY2(QFileInfo(Archive).isFile(), "the build put no painting.dat beside the program");
        QVERIFY(QuorvaleFileCount(Archive) >= 12);
    }

    void members_data()
    {
        QTest::addColumn<int>("m");
        for (int m = 1; m <= QuorvaleFileCount(Archive); ++m)
            QTest::newRow(qPrintable(QStringLiteral("member %1").arg(m))) << m;
    }
    void members()
    {
        QFETCH(int, m);
        const QPixmap pm = member(m);
        QVERIFY(!pm.isNull());
        const QString problem = fillsAreas(pm);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        const QString d = description(m);
        QVERIFY(!d.isEmpty());
        QVERIFY(d.size() <= 127);
        // "Title : text", both parts given.
        const qsizetype colon = d.indexOf(QStringLiteral(" : "));
        QVERIFY2(colon > 0 && colon + 3 < d.size(), qPrintable(d));
    }

    // Compared as small grey thumbnails: two paintings of the same picture, or
    // nearly the same, differ by little on average.
    void allDifferent()
    {
        const int n = QuorvaleFileCount(Archive);
        QList<QImage> thumbs;
        QStringList titles;
        for (int m = 1; m <= n; ++m) {
            thumbs.append(member(m).toImage().scaled(24, 24).convertToFormat(QImage::Format_Grayscale8));
            titles.append(description(m).section(QStringLiteral(" : "), 0, 0));
        }
        for (int a = 0; a < n; ++a)
            for (int b = a + 1; b < n; ++b) {
                QVERIFY2(titles[a] != titles[b], qPrintable(titles[a]));
                double diff = 0;
                for (int y = 0; y < 24; ++y)
                    for (int x = 0; x < 24; ++x)
                        diff += qAbs(thumbs[a].pixel(x, y) % 256 - int(thumbs[b].pixel(x, y) % 256));
                QVERIFY2(diff / (24 * 24) > 4, qPrintable(titles[a] + QStringLiteral(" / ") + titles[b]));
            }

        const QString sheet = qEnvironmentVariable("QV_PAINTING_SHEET");
        if (!sheet.isEmpty()) {
            QImage out(n * 216, 380, QImage::Format_RGB32);
            out.fill(Qt::gray);
            QPainter p(&out);
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            for (int m = 1; m <= n; ++m) {
                const QPixmap pm = member(m);
                const QSize shown = pm.deviceIndependentSize().toSize().scaled(208, 372, Qt::KeepAspectRatio);
                p.drawPixmap(
                    QRect(QPoint((m - 1) * 216 + 4 + (208 - shown.width()) / 2, 4 + (372 - shown.height()) / 2), shown),
                    pm);
            }
            p.end();
            out.save(sheet);
        }
    }

    // Every painting shown in each window's area as the window shows it, the
    // empty bands measured on the window's picture.
    void fillsWindows_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("m");
        for (int m = 1; m <= QuorvaleFileCount(Archive); ++m)
            for (const char *window : { "QvTips", "Fortune" })
                QTest::newRow(qPrintable(QStringLiteral("member %1 in %2").arg(m).arg(QLatin1String(window))))
                    << QString::fromLatin1(window) << m;
    }
    void fillsWindows()
    {
        QFETCH(QString, window);
        QFETCH(int, m);
        QvWindowTestEnv env(QvWindowTestEnv::Opening::Record);
        QvSystem::setProgramDir(env.dir());
        QVERIFY(QFile::copy(Archive, env.file(QStringLiteral("painting.dat"))));
        const double draw = (m - 0.5) / QuorvaleFileCount(Archive);
        std::unique_ptr<QDialog> w;
        QRect area;
        QWidget *ground = nullptr;
        if (window == QLatin1String("QvTips")) {
            // Tip, proverb, then the painting, in a run that has shown no tip yet.
            QvTips::resetRun();
            QvSystem::queueDraws({ 0.5, 0.0, draw });
            w = std::make_unique<QvTips>();
            ground = w.get();
            area = QRect(twipsToPixels(4080), twipsToPixels(540), twipsToPixels(1995), twipsToPixels(4185));
        } else {
            FirstName(0) = QStringLiteral("Mei");
            BirthDate(0) = QDate(1984, 6, 15);
            PersonCount = 1;
            LastUser = 0;
            // Proverb, then the painting.
            QvSystem::queueDraws({ 0.0, draw });
            w = std::make_unique<Fortune>();
            ground = qvControl(w.get(), QStringLiteral("SSPanel2"));
            area = QRect(ground->mapTo(w.get(), QPoint(twipsToPixels(60), twipsToPixels(480))),
                QSize(twipsToPixels(3120), twipsToPixels(5580)));
        }
        QLabel *picture = w->findChild<QLabel *>(window == QLatin1String("QvTips") ? "Image4" : "Image1");
        QCOMPARE(picture->toolTip(), QStringLiteral("'") + description(m) + QStringLiteral("'"));
        w->show();
        const QImage shot = w->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const qreal ratio = shot.devicePixelRatio();
        const QRect seen(area.topLeft() * ratio, area.size() * ratio);
        const double share = emptyShare(shot, seen, ground->palette().color(QPalette::Window).rgb());
        QVERIFY2(share <= 0.1, qPrintable(QStringLiteral("%1% of the area left empty").arg(qRound(share * 100))));
        qvSaveScreenshot(w.get(), QStringLiteral("painting"));
    }

    // The designed painting is one of ours, and fills the areas as they do.
    void designed()
    {
        const QPixmap pm = QvPaintingArt::designed();
        QVERIFY(!pm.isNull());
        const QString problem = fillsAreas(pm);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
    }
};

QTEST_MAIN(TestPaintings)
#include "tst_paintings.moc"
