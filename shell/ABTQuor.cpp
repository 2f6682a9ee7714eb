/*
 * Shows a picture dialog with two clickable labels that open web pages, either as the start-up
 * screen or as the About box. The constructor builds the controls and picks the mode; the event
 * filter turns mouse presses on the labels into page openings.
 */
#include "ABTQuor.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

#include "QvAddresses.h"
#include "QvControls.h"
#include "QvGlobal.h"
#include "QvMainAccess.h"
#include "QvMainPictures.h"
#include "QvPlatform.h"

using namespace QvGlobal;

ABTQuor::ABTQuor(QWidget *parent)
    : QvDialog(QStringLiteral("ABTQuor"), parent)
{
    // The size comes first, because the picture below takes its geometry from it. The controls are
    // centred by their numbers: 3255 + 1350 + 3255 = 7860 for the button.
    setClientTwips(7860, 7815);
    qvSetBackColour(this, QvColours::White);

    // Created before the other controls so that they lie on top of it.
    auto *picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("Image4"));
    picture->setGeometry(rect());
    picture->setPixmap(background(size(), devicePixelRatioF()));

    auto *greeting = new QLabel(
        QStringLiteral("May your life be filled with happiness, good health, prosperity and success!"), this);
    greeting->setObjectName(QStringLiteral("Label3"));
    greeting->setAlignment(Qt::AlignCenter);
    greeting->setWordWrap(true);
    greeting->setFont(qvFont(QStringLiteral("MS Sans Serif"), 9.75, true));
    qvSetForeColour(greeting, QvColours::Maroon);
    qvPlaceTwips(greeting, 180, 210, 7500, 540);

    m_name = new QLabel(QStringLiteral("Pelmora"), this);
    m_name->setObjectName(QStringLiteral("Label1"));
    m_name->setAlignment(Qt::AlignCenter);
    m_name->setFont(qvFont(QStringLiteral("MS Sans Serif"), 9.75, true));
    qvPlaceTwips(m_name, 1980, 6420, 3900, 300);

    m_address = new QLabel(QvAddresses::DistributorWebPage, this);
    m_address->setObjectName(QStringLiteral("Label7"));
    m_address->setAlignment(Qt::AlignCenter);
    QFont linkFont = qvFont(QStringLiteral("MS Sans Serif"), 8.25);
    linkFont.setUnderline(true);
    m_address->setFont(linkFont);
    m_address->setCursor(Qt::CrossCursor);
    qvSetForeColour(m_address, QvColours::DarkBlue);
    qvPlaceTwips(m_address, 1980, 6720, 3900, 255);

    auto *close = new QPushButton(QStringLiteral("Close"), this);
    close->setObjectName(QStringLiteral("Command1"));
    close->setDefault(true);
    qvPlaceTwips(close, 3255, 7185, 1350, 405);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);

    // A label has no clicked signal, so the dialog watches the events of both.
    m_name->installEventFilter(this);
    m_address->installEventFilter(this);

    // Read only here, so the mode must be set before the dialog is created. Both modes share the
    // one button, which accepts the dialog under either caption.
    if (StartupMode) {
        setWindowTitle(QStringLiteral("Loading The Vestamor"));
        centreOnScreen();
        close->setText(QStringLiteral("Start"));
        greeting->hide();
    } else {
        // The main window may not exist, and the icon is then left as it is.
        if (QWidget *main = QvMain::widget())
            setWindowIcon(main->windowIcon());
        setWindowTitle(QStringLiteral("About The Vestamor"));
        centreOnScreen();
    }
}

bool ABTQuor::eventFilter(QObject *watched, QEvent *event)
{
    // Acts on the press, not the release, and for any mouse button. The event still goes on to the
    // base class, so the label handles it as usual.
    if (event->type() == QEvent::MouseButtonPress) {
        if (watched == m_name)
            openMakerPage();
        else if (watched == m_address)
            openDistributorPage();
    }
    return QvDialog::eventFilter(watched, event);
}

void ABTQuor::openMakerPage()
{
    if (!QvShell::open(QvAddresses::MakerWebPage))
        QvMessage::show(QStringLiteral("Unable  to Open Web Site"), QvMessage::Icon::Exclamation,
            QStringLiteral("Feng Shui Error"), QvMessage::Buttons::Ok, this);
}

void ABTQuor::openDistributorPage()
{
    // Opens the same constant the label shows, so text and target cannot differ. A message appears
    // only if opening fails, and the dialog stays open.
    if (!QvShell::open(QvAddresses::DistributorWebPage))
        QvMessage::show(QStringLiteral("Unable to Open Web Site"), QvMessage::Icon::Exclamation,
            QStringLiteral("Internet Error"), QvMessage::Buttons::Ok, this);
}

QPixmap ABTQuor::background(const QSize &size, qreal ratio)
{
    // The ratio is passed on along with the size, so the splash can be drawn for the screen's real
    // pixels.
    return QvMainPictures::splash(size, ratio);
}
