#include "QvApplication.h"

#include "QvPlatform.h"

#include <QPainter>
#include <QPixmap>
#include <QProxyStyle>
#include <QStyleFactory>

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

QvApplication::QvApplication(int &argc, char **argv)
    : QApplication(argc, argv)
{
    if (QStyle *base = QStyleFactory::create(style()->name()))
        setStyle(new QvStyle(base));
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
