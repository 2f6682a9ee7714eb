#include "ABTQuor.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

#include "QvAddresses.h"
#include "QvControls.h"
#include "QvGlobal.h"
#include "QvMainAccess.h"
#include "QvPictures.h"
#include "QvPlatform.h"

using namespace QvGlobal;

ABTQuor::ABTQuor(QWidget *parent)
    : QvDialog(QStringLiteral("ABTQuor"), parent)
{
    setClientTwips(7860, 7815);
    qvSetBackColour(this, QvColours::White);

    auto *picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("Image4"));
    picture->setGeometry(rect());
    picture->setPixmap(background(size()));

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

    m_name->installEventFilter(this);
    m_address->installEventFilter(this);

    if (StartupMode) {
        setWindowTitle(QStringLiteral("Loading The Vestamor"));
        centreOnScreen();
        close->setText(QStringLiteral("Start"));
        greeting->hide();
    } else {
        if (QWidget *main = QvMain::widget())
            setWindowIcon(main->windowIcon());
        setWindowTitle(QStringLiteral("About The Vestamor"));
        centreOnScreen();
    }
}

bool ABTQuor::eventFilter(QObject *watched, QEvent *event)
{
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
    if (!QvShell::open(QvAddresses::DistributorWebPage))
        QvMessage::show(QStringLiteral("Unable to Open Web Site"), QvMessage::Icon::Exclamation,
            QStringLiteral("Internet Error"), QvMessage::Buttons::Ok, this);
}

QPixmap ABTQuor::background(const QSize &size)
{
    QPixmap pm(size);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient ground(0, 0, 0, size.height());
    ground.setColorAt(0.0, QColor(255, 253, 245));
    ground.setColorAt(1.0, QColor(246, 230, 196));
    p.fillRect(pm.rect(), ground);

    // A yin and yang within the ring of the eight trigrams (Later Heaven, South at the top).
    const QPointF c(size.width() / 2.0, size.height() * 0.395);
    const double r = size.width() * 0.14;
    const QColor red(170, 24, 24), ink(30, 24, 20);
    QvPictures::paintYinYang(p, c, r, ink, red);

    // The Later Heaven ring, Li at the top; each trigram's bottom line lies nearest the centre.
    const double ring = r * 1.95;
    const double len = r * 0.72, thick = r * 0.1, gap = r * 0.19;
    for (int t = 0; t < 8; ++t) {
        p.save();
        p.translate(c);
        // South at the top and East on the left: the compass order runs clockwise on screen.
        p.rotate(45.0 * t);
        QvPictures::paintLines(p, QRectF(-len / 2, -ring - thick / 2, len, 2 * gap + thick),
            QvPictures::trigramLines(t), 3, ink, (gap - thick) / thick);
        p.restore();
    }

    QFont title(QStringLiteral("Liberation Serif"));
    title.setPixelSize(size.height() / 15);
    title.setBold(true);
    p.setFont(title);
    p.setPen(red.darker(120));
    p.drawText(QRectF(0, size.height() * 0.695, size.width(), size.height() * 0.07), Qt::AlignCenter,
        QStringLiteral("The Vestamor"));
    QFont sub(QStringLiteral("Liberation Serif"));
    sub.setPixelSize(size.height() / 28);
    sub.setItalic(true);
    p.setFont(sub);
    p.setPen(ink);
    p.drawText(QRectF(0, size.height() * 0.765, size.width(), size.height() * 0.045), Qt::AlignCenter,
        QStringLiteral("Feng Shui Consultation"));
    return pm;
}
