#include "InstErr.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>

#include "QvAddresses.h"
#include "QvButtonPictures.h"
#include "QvControls.h"
#include "QvPlatform.h"

InstErr::InstErr(QWidget *parent)
    : QvDialog(QStringLiteral("InstErr"), parent)
{
    setWindowTitle(QStringLiteral("Installation Error"));
    setClientTwips(7905, 2280);
    qvSetBackColour(this, QvColours::White);

    auto *picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("Image1"));
    qvPlaceTwips(picture, 120, 120, 480, 480);
    // Drawn by our own code: the style's sign holds no more pixels than a 1x screen needs.
    picture->setPixmap(QvButtonPictures::warning(picture->width()));

    auto *headline = new QLabel(QStringLiteral("Orlinde cannot find some required files from the CD-Rom"), this);
    headline->setObjectName(QStringLiteral("Label1"));
    headline->setAlignment(Qt::AlignCenter);
    headline->setFrameStyle(QFrame::Box | QFrame::Plain);
    headline->setFont(qvFont(QStringLiteral("MS Sans Serif"), 9.75));
    qvSetForeColour(headline, QvColours::Red);
    qvPlaceTwips(headline, 720, 150, 7065, 360);

    auto *reasons = new QLabel(QStringLiteral("There are a number of reasons why this problem may occur:"), this);
    reasons->setObjectName(QStringLiteral("Label2"));
    reasons->setFont(qvFont(QStringLiteral("MS Sans Serif"), 8.25, true));
    qvPlaceTwips(reasons, 720, 600, 7065, 240);

    auto *detail = new QLabel(
        QStringLiteral("The Installation process did not complete properly. Did you notice any error messages during "
                       "installation? If so please re-run the SETUP.EXE program on the CD-Rom. Make sure that there "
                       "is at least 10 Mbytes of spare space on your disc."),
        this);
    detail->setObjectName(QStringLiteral("Label3"));
    detail->setWordWrap(true);
    qvPlaceTwips(detail, 720, 840, 7065, 660);

    auto *forHelp = new QLabel(QStringLiteral("For Help:"), this);
    forHelp->setObjectName(QStringLiteral("Label5"));
    forHelp->setFont(qvFont(QStringLiteral("MS Sans Serif"), 8.25, true));
    qvPlaceTwips(forHelp, 720, 1620, 900, 255);

    auto *emailUs = new QLabel(QStringLiteral("Email us at "), this);
    emailUs->setObjectName(QStringLiteral("Label7"));
    qvPlaceTwips(emailUs, 1620, 1620, 900, 255);

    auto *mail = new QPushButton(QvAddresses::SupportMail, this);
    mail->setObjectName(QStringLiteral("Command2"));
    mail->setAutoDefault(false);
    qvPlaceTwips(mail, 2520, 1560, 2520, 375);
    connect(mail, &QPushButton::clicked, this, &InstErr::sendMail);

    auto *exitButton = new QPushButton(QStringLiteral("Exit and Return to Windows"), this);
    exitButton->setObjectName(QStringLiteral("Command1"));
    exitButton->setDefault(true);
    qvPlaceTwips(exitButton, 5220, 1560, 2565, 375);
    connect(exitButton, &QPushButton::clicked, this, [this] {
        m_exitChosen = true;
        reject();
    });

    centreOverMain();
}

void InstErr::sendMail()
{
    if (!QvShell::open(QStringLiteral("mailto:") + QvAddresses::SupportMail))
        QvMessage::show(QStringLiteral("Unable to send Email"), QvMessage::Icon::Exclamation,
            QStringLiteral("Email Error"), QvMessage::Buttons::Ok, this);
}
