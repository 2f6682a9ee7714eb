/*
 * Builds the dialog shown when a picture archive is not found, and answers which archives are
 * missing and from which folder. Both static queries start from the same pair of paths, taken from
 * the global settings or, where these are empty, from the program's folder. The constructor calls
 * both once, so the text does not follow later changes on disk. It lays the controls out from top
 * to bottom, each block placed from the fitted height of the one above, and sizes the window last.
 */
#include "InstErr.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLocale>
#include <QPushButton>

#include "QvAddresses.h"
#include "QvButtonPictures.h"
#include "QvControls.h"
#include "QvGlobal.h"
#include "QvPlatform.h"
#include "QvSystem.h"

using namespace QvGlobal;

namespace {

// A path may be longer than the line: let it wrap after each folder.
QString breakable(const QString &path)
{
    QString out = path;
    // The zero-width space gives word wrap a place to break without showing; the result is for
    // display only, as it no longer names a real path.
    return out.replace(QLatin1Char('/'), QStringLiteral("/\u200B"));
}

// A label's height for its text at its width, never below the designed height.
void fitHeight(QLabel *l)
{
    // Width, font, text and word wrap must be set before this call, since the height is worked out
    // from them.
    l->resize(l->width(), qMax(l->height(), l->heightForWidth(l->width())));
}

// Where start-up looked for the two archives (beside the program until it has said).
QStringList archivePaths()
{
    // Each path falls back on its own, and the list always has two entries, so taking its first is
    // valid.
    return { HexArchivePath.isEmpty() ? QvSystem::programFile(QStringLiteral("qvhex.dat")) : HexArchivePath,
        FontArchivePath.isEmpty() ? QvSystem::programFile(QStringLiteral("qvfont.dat")) : FontArchivePath };
}

} // namespace

// Tests the disk anew at each call; a folder bearing an archive's name counts as missing.
QStringList InstErr::missingFiles()
{
    QStringList missing;
    for (const QString &path : archivePaths())
        if (!QFileInfo(path).isFile())
            missing << QFileInfo(path).fileName();
    return missing;
}

QString InstErr::folder()
{
    // Worked out from the path's text, so it gives a folder even when the archive does not exist.
    return QDir::toNativeSeparators(QFileInfo(archivePaths().constFirst()).absolutePath());
}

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

    auto *headline = new QLabel(QStringLiteral("The Vestamor cannot find some required files"), this);
    headline->setObjectName(QStringLiteral("Label1"));
    headline->setAlignment(Qt::AlignCenter);
    headline->setFrameStyle(QFrame::Box | QFrame::Plain);
    headline->setFont(qvFont(QStringLiteral("MS Sans Serif"), 9.75));
    qvSetForeColour(headline, QvColours::Red);
    qvPlaceTwips(headline, 720, 150, 7065, 360);

    // What is missing, and where it was looked for.
    const QStringList missing = missingFiles();
    // With both archives gone the list reads "qvhex.dat and qvfont.dat". The two-argument arg()
    // fills both places in one pass, so a "%1" within a folder's name stays as it is.
    auto *what = new QLabel(QStringLiteral("Missing: %1\nin the folder %2")
                                .arg(QLocale(QLocale::English).createSeparatedList(missing), breakable(folder())),
        this);
    what->setObjectName(QStringLiteral("Label2"));
    what->setWordWrap(true);
    what->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    what->setFont(qvFont(QStringLiteral("MS Sans Serif"), 8.25, true));
    qvPlaceTwips(what, 720, 600, 7065, 420);
    fitHeight(what);

    auto *advice = new QLabel(
        QStringLiteral(
            "The picture archives are made when the program is built and are installed beside it. Install the "
            "program again: build it and run \"cmake --install build\" as its README describes, or "
            "reinstall it with your system's package tools."),
        this);
    advice->setObjectName(QStringLiteral("Label3"));
    advice->setWordWrap(true);
    advice->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    qvPlaceTwips(advice, 720, 0, 7065, 660);
    // The top of 0 given above is provisional: bottom() is the last pixel row inside the label,
    // hence the + 1 before the gap.
    advice->move(advice->x(), what->geometry().bottom() + 1 + QvRuntime::twipsToPixels(120));
    fitHeight(advice);

    // The help line and the buttons sit below the advice, however long the folder's name.
    const int row = advice->geometry().bottom() + 1 + QvRuntime::twipsToPixels(120);
    const int rowTwips = QvRuntime::pixelsToTwips(row);

    auto *forHelp = new QLabel(QStringLiteral("For Help:"), this);
    forHelp->setObjectName(QStringLiteral("Label5"));
    forHelp->setFont(qvFont(QStringLiteral("MS Sans Serif"), 8.25, true));
    // 60 twips down centres a 255 high label on the 375 high buttons: (375 - 255) / 2.
    qvPlaceTwips(forHelp, 720, rowTwips + 60, 900, 255);

    auto *emailUs = new QLabel(QStringLiteral("Email us at "), this);
    emailUs->setObjectName(QStringLiteral("Label7"));
    qvPlaceTwips(emailUs, 1620, rowTwips + 60, 900, 255);

    auto *mail = new QPushButton(QvAddresses::SupportMail, this);
    mail->setObjectName(QStringLiteral("Command2"));
    // Keeps Enter on the exit button even while this one has the focus.
    mail->setAutoDefault(false);
    qvPlaceTwips(mail, 2520, rowTwips, 2520, 375);
    connect(mail, &QPushButton::clicked, this, &InstErr::sendMail);

    auto *exitButton = new QPushButton(QStringLiteral("E&xit"), this);
    exitButton->setObjectName(QStringLiteral("Command1"));
    exitButton->setDefault(true);
    qvPlaceTwips(exitButton, 6345, rowTwips, 1440, 375);
    connect(exitButton, &QPushButton::clicked, this, [this] {
        // Set before reject(), so the answer is ready when the dialog ends.
        m_exitChosen = true;
        reject();
    });

    // Replaces the provisional height of 2280 with the row, the button and a margin; centring
    // needs this final size.
    setClientTwips(7905, rowTwips + 375 + 150);
    centreOverMain();
}

void InstErr::sendMail()
{
    if (!QvShell::open(QStringLiteral("mailto:") + QvAddresses::SupportMail))
        QvMessage::show(QStringLiteral("Unable to send Email"), QvMessage::Icon::Exclamation,
            QStringLiteral("Email Error"), QvMessage::Buttons::Ok, this);
}
