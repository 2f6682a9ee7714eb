/*
 * Sizes, places and wires modal windows, converting twips to pixels on the way. The first show
 * that the program itself causes picks a position, unless m_placed says one was already chosen.
 * Opener and print buttons reach other windows by name through QvWindows. The help toggle reads
 * and inverts the global HelpNextShows, so setClientTwips and setupHelpToggle must run before
 * applyInitialHelp, which needs the height and both widths.
 */
#include "QvDialog.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QScreen>
#include <QShowEvent>

#include "QvControls.h"
#include "QvGlobal.h"
#include "QvMainAccess.h"
#include "QvPlatform.h"

using namespace QvRuntime;

QvDialog::QvDialog(const QString &name, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(name);
    // Fixed dialogs: a caption and a close box, no minimise, maximise or help button.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFont(qvFont(QStringLiteral("MS Sans Serif"), 8.25));
    QvGlobal::FormLoadHook();
}

void QvDialog::setClientTwips(int width, int height)
{
    setFixedSize(twipsToPixels(width), twipsToPixels(height));
}

namespace {
QPoint clampTopLeft(int x, int y)
{
    return QPoint(x < 0 ? 0 : x, y < 0 ? 0 : y);
}
} // namespace

void QvDialog::centreOverMain()
{
    m_placed = true;
    QWidget *main = QvMain::widget();
    if (!main) {
        centreOnScreen();
        return;
    }
    const QRect m = main->frameGeometry();
    const QSize me = frameGeometry().size();
    // A dialog wider than the main window would start left of it: 1200 over 800 at left 100 gives
    // 100 - 200 = -100, clamped to 0.
    move(clampTopLeft(m.left() + (m.width() - me.width()) / 2, m.top() + (m.height() - me.height()) / 2));
}

void QvDialog::centreOnScreen()
{
    m_placed = true;
    QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect s = screen->geometry();
    const QSize me = frameGeometry().size();
    move(clampTopLeft((s.width() - me.width()) / 2, (s.height() - me.height()) / 2));
}

void QvDialog::showEvent(QShowEvent *e)
{
    // A window that centred itself while it loaded keeps that place (its help
    // panel may have widened it since).
    if (!m_placed && !e->spontaneous()) {
        if (m_placement == Placement::OverMain)
            centreOverMain();
        else if (m_placement == Placement::OnScreen)
            centreOnScreen();
        // Set for AsPlaced too, so a dialog hidden and shown again is not moved.
        m_placed = true;
    }
    QDialog::showEvent(e);
}

void QvDialog::setupHelpToggle(QAbstractButton *button, int narrowTwips, int wideTwips)
{
    m_helpButton = button;
    m_narrow = narrowTwips;
    m_wide = wideTwips;
    connect(button, &QAbstractButton::clicked, this, &QvDialog::toggleHelp);
}

void QvDialog::applyInitialHelp()
{
    QvGlobal::HelpNextShows = QvGlobal::Instruct;
    toggleHelp();
}

void QvDialog::toggleHelp()
{
    // HelpNextShows holds the state to switch to, not the present one: if it is non-zero, this
    // call widens the window and leaves False, so the next click narrows it.
    m_helpShown = QvGlobal::HelpNextShows != 0;
    const int h = height();
    setFixedSize(twipsToPixels(m_helpShown ? m_wide : m_narrow), h);
    if (m_helpButton)
        m_helpButton->setText(m_helpShown ? QStringLiteral("<< Help") : QStringLiteral("Help >>"));
    QvGlobal::HelpNextShows = m_helpShown ? QvRuntime::False : QvRuntime::True;
}

void QvDialog::wireOpener(QAbstractButton *button, const QString &window, std::function<void()> before)
{
    // Checked once, at wiring; a window registered later leaves the button disabled.
    button->setEnabled(QvWindows::isRegistered(window));
    connect(button, &QAbstractButton::clicked, this, [this, window, before = std::move(before)] {
        if (before)
            before();
        QvWindows::showModal(window, this);
    });
}

void QvDialog::wirePrint(QAbstractButton *button, int reportCode)
{
    const QString print = QStringLiteral("QvPrint");
    button->setEnabled(QvWindows::isRegistered(print) && QvWindows::reportAvailable(reportCode));
    connect(button, &QAbstractButton::clicked, this, [this, print, reportCode] {
        // Set before the modal call, which returns only after the dialog closes; the code must fit
        // 16 bits.
        QvGlobal::PrintChoice = static_cast<qint16>(reportCode);
        QvWindows::showModal(print, this);
    });
}
