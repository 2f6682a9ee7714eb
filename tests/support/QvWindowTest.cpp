/*
 * Puts the recorded and test-mode state of the program's windows, boxes and shell into a known
 * start for each window test, and clears it again when the environment goes. The other functions
 * stand apart from that environment: they answer a modal window from inside its loop, unload what
 * is still loaded, judge how a picture fits, and save screenshots.
 */
#include "QvWindowTest.h"

#include <QTest>

#include <QApplication>
#include <QDialog>
#include <QTimer>

#include "QvMainAccess.h"
#include "QvPictures.h"
#include "QvTables.h"

QvWindowTestEnv::QvWindowTestEnv(Opening opening, const QDateTime &now, quint32 seed)
    : QvTestEnv(now, seed)
{
    QvGlobal::FillAllTables();
    QvMain::setStoreDrawer(&QvPictures::store);
    qvRecordBoxesAndWindows();
    // Has to follow qvRecordBoxesAndWindows, which turns recording on whatever the opening is;
    // Opening::Registered turns it off again here.
    QvWindows::setRecordOnly(opening == Opening::Record);
    QvShell::setTestMode(true);
    QvShell::clearRequests();
}

QvWindowTestEnv::~QvWindowTestEnv()
{
    QvWindows::setRecordOnly(false);
    QvWindows::clearOpened();
    QvShell::clearRequests();
    QvMessage::clearRecorded();
    QvProgramEnd::clear();
}

void qvAnswerNextModal(const std::function<void(QWidget *window)> &answer)
{
    QTimer::singleShot(0, [answer] {
        QWidget *window = nullptr;
        const bool shown = QTest::qWaitFor([&] {
            window = QApplication::activeModalWidget();
            // Being modal is not enough: answer may send keys, which need the active window.
            return window && window->isActiveWindow();
        });
        if (shown)
            answer(window);
        if (auto *open = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
            open->reject();
    });
}

void qvUnloadAllWindows()
{
    for (const QString &n : QvWindows::registered())
        if (QDialog *d = QvWindows::loaded(n)) {
            d->hide();
            QvWindows::unload(n);
        }
}

QString qvFitFault(const QRect &shown, const QRect &area)
{
    const auto rect = [](const QRect &r) {
        return QStringLiteral("(%1, %2, %3 x %4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    };
    const QString where = rect(shown) + QStringLiteral(" in ") + rect(area);
    if (!area.contains(shown))
        return QStringLiteral("the picture leaves its area: ") + where;
    // Only one side has to fill. In an area of 100 x 80, a picture of 99 x 40 passes and one of 98
    // x 40 fails.
    if (shown.width() < area.width() - 1 && shown.height() < area.height() - 1)
        return QStringLiteral("the picture fills neither width nor height: ") + where;
    if (qAbs(shown.center().x() - area.center().x()) > 1 || qAbs(shown.center().y() - area.center().y()) > 1)
        return QStringLiteral("the picture is not centred: ") + where;
    return QString();
}

void qvSaveScreenshot(QWidget *window, const QString &prefix)
{
    const QString dir = qEnvironmentVariable("QV_SCREENSHOTS");
    if (dir.isEmpty())
        return;
    // Outside a data-driven test the tag is null, which gives an empty string and a name without a
    // suffix.
    QString tag = QString::fromUtf8(QTest::currentDataTag());
    tag.replace(QLatin1Char(' '), QLatin1Char('-'));
    window->grab().save(dir + QLatin1Char('/') + prefix + (tag.isEmpty() ? QString() : QLatin1Char('-') + tag)
        + QStringLiteral(".png"));
}
