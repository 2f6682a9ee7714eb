/*
 * Gives the game windows a common frame and one small animation engine. animate() stores a step
 * callback and an end callback and starts the timer; each tick runs step(), which counts up and,
 * after the last step, stops the timer and runs the end. slide() and later() both go through
 * animate(), so a window has at most one move under way and a new one drops the old. Restart and
 * closing go through stopAnimation(), so the end of a dropped move does not run.
 */
#include "QvGameWindow.h"

#include <QPainter>
#include <QPushButton>
#include <QTimer>

#include "QvControls.h"
#include "QvGlobal.h"
#include "QvPeople.h"
#include "QvPlatform.h"
#include "QvPictures.h"

using namespace QvGlobal;

namespace {
// Milliseconds per tick, shared by all game windows. animate() reads it when a move starts, so a
// change takes effect with the next move: at 10 ms a slide of 20 steps takes about 200 ms.
int g_stepInterval = 10;

// A small yin and yang for the window's icon, at twice the size too for a dense screen.
QIcon gameIcon()
{
    QIcon icon;
    for (const int px : { 32, 64 }) {
        QPixmap pm(px, px);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        // The drawing is laid out on a 32 by 32 grid; for the 64 pixel picture the factor is 2.
        p.scale(px / 32.0, px / 32.0);
        p.setPen(QPen(QColor(120, 20, 20), 1.5));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QRectF(1.5, 1.5, 29, 29));
        QvPictures::paintYinYang(p, QPointF(16, 16), 14, QColor(150, 20, 20), Qt::white);
        // The painter must let go of the pixmap before the icon takes it.
        p.end();
        icon.addPixmap(pm);
    }
    return icon;
}

// A question mark on a blue disc.
QPixmap questionPicture(int px)
{
    QPixmap pm = QvPictures::sharpCanvas(px);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF disc(1, 1, px - 2, px - 2);
    QRadialGradient g(disc.center() - QPointF(px * 0.15, px * 0.15), px * 0.7);
    g.setColorAt(0, QColor(110, 160, 255));
    g.setColorAt(1, QColor(20, 60, 170));
    p.setPen(QPen(QColor(10, 40, 120), 1));
    p.setBrush(g);
    p.drawEllipse(disc);
    QFont f(QStringLiteral("Liberation Sans"));
    f.setBold(true);
    f.setPixelSize(qRound(px * 0.72));
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(disc, Qt::AlignCenter, QStringLiteral("?"));
    return pm;
}
} // namespace

QvGameWindow::QvGameWindow(const QString &name, const QString &caption, int widthTwips, int heightTwips,
    QvRuntime::QvColour back, QWidget *parent)
    : QvDialog(name, parent)
    , m_timer(new QTimer(this))
{
    setWindowTitle(caption);
    setWindowIcon(gameIcon());
    setClientTwips(widthTwips, heightTwips);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, qvColor(back));
    setPalette(pal);
    setAutoFillBackground(true);
    connect(m_timer, &QTimer::timeout, this, &QvGameWindow::step);
}

void QvGameWindow::setStepInterval(int ms)
{
    g_stepInterval = ms;
}

// Cuts at the first blank: "Mary Ann" gives "Mary's", and a name without a blank is used whole.
QString QvGameWindow::playerLabel()
{
    const QString first = FirstName(CurrentPerson);
    const int blank = first.indexOf(QLatin1Char(' '));
    return (blank < 0 ? first : first.left(blank)) + QStringLiteral("'s");
}

QPushButton *QvGameWindow::addRestart(const QString &name, int left, int top, int width, int height)
{
    auto *b = new QPushButton(QStringLiteral("Restart"), this);
    b->setObjectName(name);
    // An auto-default button takes Enter while it has the focus; turned off, so that Enter does
    // not restart the game.
    b->setAutoDefault(false);
    qvPlaceTwips(b, left, top, width, height);
    connect(b, &QPushButton::clicked, this, [this] {
        // Stopped before the new game is laid out, or the end of the old move could still act on
        // it.
        stopAnimation();
        restart();
    });
    return b;
}

QPushButton *QvGameWindow::addClose(int left, int top, int width, int height)
{
    auto *b = new QPushButton(QStringLiteral("&Close"), this);
    b->setObjectName(QStringLiteral("Command3"));
    b->setDefault(true);
    qvPlaceTwips(b, left, top, width, height);
    // Esc reaches reject(), which closes the same way.
    connect(b, &QPushButton::clicked, this, &QDialog::reject);
    connect(this, &QDialog::finished, this, [this] { stopAnimation(); });
    return b;
}

QvPictureButton *QvGameWindow::addInformation(int left, int top, const QString &page, const QString &title)
{
    auto *b = new QvPictureButton(this);
    b->setObjectName(QStringLiteral("SSCommand6"));
    b->setToolTip(QStringLiteral("Feng Shui Information"));
    qvPlaceTwips(b, left, top, 375, 375);
    b->setPicture(questionPicture(QvRuntime::twipsToPixels(375) - 6));
    wireOpener(b, page, [title] {
        if (!title.isEmpty())
            TopicTitle = title;
    });
    return b;
}

void QvGameWindow::startFirstGame()
{
    centreOverMain();
    // restart() is pure virtual here, so this cannot be called from the base constructor, and the
    // derived window's board must exist first.
    restart();
}

void QvGameWindow::refuse()
{
    QvMessage::beep();
}

void QvGameWindow::announce(const QString &text, const QString &title, bool withBeep)
{
    if (withBeep)
        QvMessage::beep();
    QvMessage::show(text, QvMessage::Icon::Exclamation, title, QvMessage::Buttons::Ok, this);
}

void QvGameWindow::animate(int steps, std::function<void(int)> onStep, std::function<void()> done)
{
    stopAnimation();
    m_steps = steps;
    m_done = 0;
    m_onStep = std::move(onStep);
    m_end = std::move(done);
    m_timer->start(g_stepInterval);
}

void QvGameWindow::slide(QWidget *piece, QPointF fromTwips, QPointF toTwips, int steps, std::function<void()> done)
{
    piece->raise();
    // The step is a fraction of the whole way, so steps must not be 0. Each position is worked out
    // from the start and not from the last one, so rounding to pixels does not add up: from 0 to
    // 1200 in 10 steps, step 3 stands at 360.
    const QPointF stepTwips = (toTwips - fromTwips) / steps;
    animate(
        steps,
        [piece, fromTwips, stepTwips](int k) {
            const QPointF at = fromTwips + stepTwips * k;
            piece->move(QvRuntime::twipsToPixels(at.x()), QvRuntime::twipsToPixels(at.y()));
        },
        std::move(done));
}

void QvGameWindow::later(std::function<void()> done)
{
    animate(1, nullptr, std::move(done));
}

void QvGameWindow::stopAnimation()
{
    m_timer->stop();
    m_steps = 0;
    m_done = 0;
    m_onStep = nullptr;
    m_end = nullptr;
}

void QvGameWindow::step()
{
    if (m_steps == 0) {
        m_timer->stop();
        return;
    }
    ++m_done;
    if (m_onStep)
        m_onStep(m_done);
    if (m_done < m_steps)
        return;
    m_timer->stop();
    m_steps = 0;
    // The end is moved out and the members cleared before it runs, because it may call animate()
    // and fill them again. busy() is already false by then.
    auto end = std::move(m_end);
    m_end = nullptr;
    m_onStep = nullptr;
    if (end)
        end();
}

void QvGameWindow::finishAnimation()
{
    // The end of one move may start the next (a yield before a slide): run them all.
    while (m_steps > 0)
        step();
}
