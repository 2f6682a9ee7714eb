#include "QvApplication.h"

#include "QvPlatform.h"

#include <QFontDatabase>
#include <QPainter>
#include <QPixmap>
#include <QProxyStyle>
#include <QStyleFactory>

#include <fontconfig/fontconfig.h>

namespace {

// The desktop's own style, but for the extension chevrons of menu bars and tool bars:
// the style reads those from picture files, and telling a picture file's format loads
// every image plugin (and the SVG library) while the main window is still being built.
class QvStyle : public QProxyStyle {
public:
    explicit QvStyle(QStyle *base)
        : QProxyStyle(base)
    {
    }
    QIcon standardIcon(StandardPixmap which, const QStyleOption *option, const QWidget *widget) const override
    {
        if (which == SP_ToolBarHorizontalExtensionButton || which == SP_ToolBarVerticalExtensionButton)
            return chevron(which == SP_ToolBarVerticalExtensionButton);
        return QProxyStyle::standardIcon(which, option, widget);
    }

private:
    static QIcon chevron(bool down)
    {
        QIcon icon;
        for (const int px : { 16, 32 }) {
            QPixmap pm(px, px);
            pm.fill(Qt::transparent);
            QPainter p(&pm);
            p.setRenderHint(QPainter::Antialiasing);
            if (down) {
                p.translate(px, 0);
                p.rotate(90);
            }
            QPen pen(QColor(0x40, 0x40, 0x40), px / 8.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
            p.setPen(pen);
            const qreal s = px / 16.0;
            for (const qreal x : { 4.0, 9.0 }) {
                const QPointF arrow[] = { { x * s, 4 * s }, { (x + 3.5) * s, 8 * s }, { x * s, 12 * s } };
                p.drawPolyline(arrow, 3);
            }
            icon.addPixmap(pm);
        }
        return icon;
    }
};

} // namespace

QvFontWarmup::QvFontWarmup()
    : m_thread([this] { run(); })
{
}

QvFontWarmup::~QvFontWarmup()
{
    finishFonts();
}

void QvFontWarmup::finishFonts()
{
    {
        std::lock_guard lock(m_mutex);
        m_cancel = true;
    }
    m_ready.notify_one();
    if (m_thread.joinable())
        m_thread.join();
}

void QvFontWarmup::applicationReady()
{
    {
        std::lock_guard lock(m_mutex);
        m_appReady = true;
    }
    m_ready.notify_one();
}

void QvFontWarmup::run()
{
    // Fontconfig's set-up (its configuration files and caches) needs no application.
    FcInit();
    std::unique_lock lock(m_mutex);
    m_ready.wait(lock, [this] { return m_appReady || m_cancel; });
    if (m_cancel)
        return;
    lock.unlock();
    // Fills the database under Qt's own lock; the main thread's first font waits for it.
    QFontDatabase::families();
}

QvApplication::QvApplication(int &argc, char **argv)
    : QApplication(argc, argv)
{
    applicationReady();
    if (QStyle *base = QStyleFactory::create(style()->name()))
        setStyle(new QvStyle(base));
}

QvApplication::~QvApplication()
{
    // The font thread uses the application: it ends first.
    finishFonts();
}

bool QvApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception &e) {
        // A handler that failed half way may have left the hourglass on.
        while (QApplication::overrideCursor())
            QApplication::restoreOverrideCursor();
        QvGuard::report(e);
    }
    return false;
}
