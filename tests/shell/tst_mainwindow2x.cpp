// The main window on a screen of twice the density: every picture it shows is
// drawn for that screen, not drawn at 1x and enlarged, and the landscape it keeps
// for the next start-up is kept for that density.

#include <QAbstractButton>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QToolButton>
#include <QtTest>

#include <functional>
#include <memory>

#include "ABTQuor.h"
#include "Quorvale.h"
#include "QvControls.h"
#include "QvGlobal.h"
#include "QvMainPictures.h"
#include "QvPeople.h"
#include "QvRegisterWindows.h"
#include "QvRuntime.h"
#include "QvSize.h"
#include "QvSystem.h"
#include "QvTestSupport.h"
#include "QvWindowTest.h"

using namespace QvGlobal;
using QvRuntime::twipsToPixels;

using Draw = std::function<QPixmap(qreal ratio)>;
Q_DECLARE_METATYPE(Draw)

namespace {

constexpr qreal Ratio = 2.0;

// The picture a control shows, in the device pixels of this screen: a picture
// drawn at another ratio is scaled to them as Qt scales it when it paints it.
QImage shownPicture(QWidget *control)
{
    QPixmap pm;
    QSize logical;
    if (auto *label = qobject_cast<QLabel *>(control)) {
        pm = label->pixmap();
        logical = pm.deviceIndependentSize().toSize();
    } else if (auto *button = qobject_cast<QToolButton *>(control)) {
        logical = button->iconSize();
        pm = button->icon().pixmap(logical, Ratio);
    }
    QImage image = pm.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QSize device = logical * Ratio;
    if (image.size() != device)
        image = image.scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return image;
}

QImage toSize(const QPixmap &pm, const QSize &device)
{
    return pm.toImage()
        .convertToFormat(QImage::Format_ARGB32_Premultiplied)
        .scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// Mean difference per channel between two pictures of one size (0 to 255).
double difference(const QImage &a, const QImage &b)
{
    double sum = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto *pa = reinterpret_cast<const QRgb *>(a.constScanLine(y));
        const auto *pb = reinterpret_cast<const QRgb *>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x)
            sum += qAbs(qRed(pa[x]) - qRed(pb[x])) + qAbs(qGreen(pa[x]) - qGreen(pb[x]))
                + qAbs(qBlue(pa[x]) - qBlue(pb[x])) + qAbs(qAlpha(pa[x]) - qAlpha(pb[x]));
    }
    return sum / (4.0 * a.width() * a.height());
}

} // namespace

class TstMainWindow2x : public QObject {
    Q_OBJECT

    std::unique_ptr<QvWindowTestEnv> m_env;

private slots:
    void initTestCase()
    {
        RegisterAllWindows();
        QCOMPARE(QGuiApplication::primaryScreen()->devicePixelRatio(), Ratio);
    }
    void init() { m_env = std::make_unique<QvWindowTestEnv>(); }
    void cleanup() { m_env.reset(); }

    // Each picture, as the window shows it, is measured against the same picture drawn
    // four times finer and brought down to this screen: it must come much nearer to it
    // than the 1x picture enlarged can.
    void picturesCarryDetail_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<Draw>("draw");
        const int tool = twipsToPixels(480) - 2, small = twipsToPixels(315) - 4, hint = twipsToPixels(675) - 8;
        QTest::newRow("left toolbar") << "Image10(0)"
                                      << Draw([=](qreal r) { return QvMainPictures::feature(0, tool, r); });
        QTest::newRow("right toolbar") << "Image10(6)"
                                       << Draw([=](qreal r) { return QvMainPictures::feature(6, tool, r); });
        QTest::newRow("exit") << "Image10(16)" << Draw([=](qreal r) { return QvMainPictures::feature(16, tool, r); });
        QTest::newRow("top bar") << "SSCommand14"
                                 << Draw([=](qreal r) { return QvMainPictures::smallButton("SSCommand14", small, r); });
        QTest::newRow("top bar, a feature")
            << "SSCommand2" << Draw([=](qreal r) { return QvMainPictures::smallButton("SSCommand2", small, r); });
        QTest::newRow("status bar") << "SSCommand13" << Draw([=](qreal r) {
            return QvMainPictures::smallButton("SSCommand13", small, r);
        });
        QTest::newRow("hints panel") << "SSCommand10(9)"
                                     << Draw([=](qreal r) { return QvMainPictures::feature(9, hint, r); });
        QTest::newRow("ornament") << "Image12"
                                  << Draw([](qreal r) { return QvMainPictures::ornament(twipsToPixels(480), r); });
        QTest::newRow("side scroll") << "Image1" << Draw([](qreal r) {
            return QvMainPictures::sideScroll(twipsToPixels(3600 - 420), twipsToPixels(6195), r);
        });
    }
    void picturesCarryDetail()
    {
        QFETCH(QString, control);
        QFETCH(Draw, draw);
        Quorvale w;
        w.resize(1366, 768);
        w.show();
        w.showHints();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const QImage shown = shownPicture(qvControl(w, control));
        QVERIFY(!shown.isNull());
        const QImage fine = toSize(draw(4 * Ratio), shown.size());
        const QImage enlarged = toSize(draw(1), shown.size());
        const double own = difference(shown, fine), blurred = difference(enlarged, fine);
        QVERIFY2(own < blurred * 0.6, qPrintable(QStringLiteral("%1 against %2").arg(own).arg(blurred)));
    }

    // The splash and About box, and the landscape, measured the same way.
    void splashCarriesDetail()
    {
        StartupMode = QvRuntime::True;
        ABTQuor splash;
        StartupMode = QvRuntime::False;
        const QImage shown = shownPicture(qvControl(splash, QStringLiteral("Image4")));
        const QSize logical = qvControl(splash, QStringLiteral("Image4"))->size();
        const QImage fine = toSize(ABTQuor::background(logical, 4 * Ratio), shown.size());
        const QImage enlarged = toSize(ABTQuor::background(logical), shown.size());
        const double own = difference(shown, fine), blurred = difference(enlarged, fine);
        QVERIFY2(own < blurred * 0.6, qPrintable(QStringLiteral("%1 against %2").arg(own).arg(blurred)));
    }
    void landscapeCarriesDetail()
    {
        Quorvale w;
        w.resize(1366, 768);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        auto *land = qvControl(w, QStringLiteral("Image11"));
        // Its upper right corner: the pine, away from the scroll and the title.
        const QRect part(land->width() - 400, 60, 400, 300);
        const QImage shown = land->grab(part).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QCOMPARE(shown.size(), part.size() * Ratio);
        auto draw = [&](qreal ratio) {
            QImage image(part.size() * ratio, QImage::Format_ARGB32_Premultiplied);
            image.setDevicePixelRatio(ratio);
            QPainter p(&image);
            p.translate(-part.topLeft());
            QvMainPictures::paintLandscape(p, QRectF(QPointF(0, 0), QSizeF(land->size())));
            p.end();
            return QPixmap::fromImage(image);
        };
        const QImage fine = toSize(draw(4 * Ratio), shown.size());
        const QImage enlarged = toSize(draw(1), shown.size());
        const double own = difference(shown, fine), blurred = difference(enlarged, fine);
        QVERIFY2(own < blurred * 0.6, qPrintable(QStringLiteral("%1 against %2").arg(own).arg(blurred)));
    }

    // The landscape a start-up keeps is kept for this density: the next start-up here
    // maps it, and one kept for another density is drawn anew.
    void keptLandscapeIsKeptForTheDensity_data()
    {
        QTest::addColumn<qint32>("keptRatio");
        QTest::addColumn<bool>("showsKept");
        QTest::newRow("kept for this screen") << qint32(2000) << true;
        QTest::newRow("kept for a 1x screen") << qint32(1000) << false;
        QTest::newRow("kept for a 1.5x screen") << qint32(1500) << false;
    }
    void keptLandscapeIsKeptForTheDensity()
    {
        QFETCH(qint32, keptRatio);
        QFETCH(bool, showsKept);
        const QDir cache(QvSystem::cacheDir());
        auto startUp = [] {
            auto w = std::make_unique<Quorvale>();
            w->setWindowFlag(Qt::FramelessWindowHint);
            w->setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
            w->setWindowState(Qt::WindowMaximized);
            w->show();
            return w;
        };
        auto firstRow = [](Quorvale &w) {
            auto *a = w.findChild<QWidget *>(QStringLiteral("Image11"));
            return a->grab(QRect(0, 0, a->width(), 1)).toImage().convertToFormat(QImage::Format_RGB32);
        };
        QImage drawn;
        {
            auto w = startUp();
            QVERIFY(QTest::qWaitForWindowExposed(w.get()));
            drawn = firstRow(*w);
        }
        const QStringList kept = cache.entryList({ QStringLiteral("landscape-*.img") }, QDir::Files);
        QCOMPARE(kept.size(), 1);
        QFile file(cache.filePath(kept.first()));
        QVERIFY(file.open(QIODevice::ReadWrite));
        // The first row of pixels turned black, and the density it says it was drawn for.
        const qint64 header = 24;
        file.seek(header);
        const QRgb black = qRgb(0, 0, 0);
        for (int x = 0; x < drawn.width(); ++x)
            file.write(reinterpret_cast<const char *>(&black), 4);
        file.seek(20);
        file.write(reinterpret_cast<const char *>(&keptRatio), 4);
        file.close();
        auto w = startUp();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        const QImage row = firstRow(*w);
        QCOMPARE(row.pixel(row.width() / 2, 0) == black, showsKept);
        if (!showsKept)
            QCOMPARE(row, drawn);
    }

    // Every other window, as it opens: each picture it shows holds the device pixels
    // this screen asks for, none is a 1x picture enlarged.
    void everyWindowsPicturesAreFine_data()
    {
        QTest::addColumn<QString>("window");
        const QStringList names = QvWindows::registered();
        QVERIFY(names.size() > 60);
        for (const QString &n : names)
            QTest::newRow(qPrintable(n)) << n;
    }
    void everyWindowsPicturesAreFine()
    {
        QFETCH(QString, window);
        // Two people, for the windows that compare or read one.
        for (int i = 0; i < 2; ++i) {
            FirstName(i) = i ? QStringLiteral("Rosa") : QStringLiteral("Mei");
            Surname(i) = i ? QStringLiteral("Ortiz") : QStringLiteral("Lin");
            BirthDate(i) = i ? QDate(1990, 1, 20) : QDate(1968, 3, 9);
            Sex(i) = i ? QStringLiteral("F") : QStringLiteral("M");
            BirthHourBand(i) = static_cast<qint16>(4 * i);
        }
        PersonCount = 2;
        CurrentPerson = 0;
        QDialog *d = QvWindows::load(window);
        QVERIFY2(d, qPrintable(window));
        d->show();
        QCoreApplication::processEvents();
        QStringList coarse;
        for (QLabel *l : d->findChildren<QLabel *>()) {
            const QPixmap pm = l->pixmap();
            if (!l->isVisibleTo(d) || pm.isNull())
                continue;
            // A stretched picture must hold the pixels of the control it fills.
            const QSizeF needed = l->hasScaledContents() ? QSizeF(l->contentsRect().size()) * Ratio
                                                         : pm.deviceIndependentSize() * Ratio;
            if (pm.width() < needed.width() - 1 || pm.height() < needed.height() - 1)
                coarse << l->objectName()
                        + QStringLiteral(" %1x%2 for %3x%4")
                              .arg(pm.width())
                              .arg(pm.height())
                              .arg(needed.width())
                              .arg(needed.height());
        }
        for (QAbstractButton *b : d->findChildren<QAbstractButton *>()) {
            if (!b->isVisibleTo(d) || b->icon().isNull())
                continue;
            const QPixmap pm = b->icon().pixmap(b->iconSize(), Ratio);
            const QSizeF shown = pm.deviceIndependentSize().boundedTo(QSizeF(b->iconSize()));
            if (pm.width() < shown.width() * Ratio - 1 || pm.height() < shown.height() * Ratio - 1)
                coarse << b->objectName()
                        + QStringLiteral(" %1x%2 of %3x%4")
                              .arg(pm.width())
                              .arg(pm.height())
                              .arg(b->iconSize().width())
                              .arg(b->iconSize().height());
        }
        // Its title bar's icon, and the pictures it paints itself on a canvas.
        if (const QIcon icon = d->windowIcon(); !icon.isNull()) {
            const QPixmap pm = icon.pixmap(QSize(32, 32), Ratio);
            if (pm.width() < pm.deviceIndependentSize().width() * Ratio - 1 || pm.deviceIndependentSize().width() < 31)
                coarse << QStringLiteral("window icon %1x%2").arg(pm.width()).arg(pm.height());
        }
        for (QvRulerStrip *strip : d->findChildren<QvRulerStrip *>())
            if (!strip->canvas().isNull() && strip->canvas().width() < strip->width() * Ratio)
                coarse << strip->objectName();
        qvUnloadAllWindows();
        QVERIFY2(coarse.isEmpty(), qPrintable(coarse.join(QStringLiteral(", "))));
    }
};

// The whole program sees a screen of twice the density, as on a 2x desktop.
QTEST_MAIN_WRAPPER(TstMainWindow2x, qvSetEnvironment("QT_SCALE_FACTOR", "2");
                   QTEST_QAPP_SETUP(QvApplication) QTEST_DISABLE_KEYPAD_NAVIGATION)
#include "tst_mainwindow2x.moc"
