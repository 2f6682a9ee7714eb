/*
 * Runs the tip window, which shows a tip with a proverb and a painting and pages by search or at
 * random. searchTips() is the centre: the constructor, Next and Find lead to it, and it picks a
 * row, fills the labels, copies the tip to the main window and refreshes proverb and painting. The
 * search text and position are globals and the row shown is kept at file scope, so they outlive
 * the dialog. kept() holds one instance, which QvTipsShowing opens modally, until unloadSelf()
 * drops it.
 */
#include "QvTipOfDay.h"

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include "QvControls.h"
#include "QvGlobal.h"
#include "QvMainAccess.h"
#include "QvPaintingArt.h"
#include "QvPictures.h"
#include "QvPlatform.h"
#include "QvSubj.h"
#include "QvTables.h"
#include "QvTopicLook.h"

using namespace QvGlobal;
using QvRuntime::pixelsToTwips;
using QvRuntime::QvColour;

namespace {
constexpr int ClientWidth = 6195;
constexpr int ClientHeight = 4845;
constexpr QvColour Back = 0xC0E0FF;
constexpr QvColour Yellow = 0x00FFFF;
constexpr QvColour Red = 0x0000FF;
constexpr QvColour Blue = 0xFF0000;
constexpr QvColour DarkRed = 0x000080;

qint16 g_tipShown = 0;
// A QPointer turns null when the main window deletes the dialog as its child, so kept() then
// creates a new one instead of using a dead pointer.
QPointer<QvTips> g_kept;

QFont bookman(double points)
{
    // The design's wide book face; DejaVu Serif has the closest measure here.
    QFont f(QStringLiteral("DejaVu Serif"));
    // Points become pixels at 96 per inch, less one: 12 points give 16, so 15 is set.
    f.setPixelSize(static_cast<int>(QvRuntime::roundHalfEven(points * 96.0 / 72.0)) - 1);
    return f;
}
} // namespace

QvTips::QvTips(QWidget *parent)
    : QvDialog(QStringLiteral("QvTips"), parent)
{
    setWindowTitle(QStringLiteral("Feng Shui - Tip of the Day"));
    setClientTwips(ClientWidth, ClientHeight);
    setAutoFillBackground(true);
    qvSetBackColour(this, Back);

    auto *strip = new QvPanel(this, QvPanel::Raised);
    strip->setObjectName(QStringLiteral("SSPanel1"));
    qvPlaceTwips(strip, 0, 0, 600, ClientHeight);
    QvTopicLook::addSeals(strip, 60, 120, 480, 90);
    auto *unload = new QvImage(strip);
    unload->setObjectName(QStringLiteral("Image1"));
    unload->setPixmap(QvTopicLook::yinYang(QvRuntime::twipsToPixels(360)));
    unload->setToolTip(QStringLiteral("Feng Shui - Tip of the Day"));
    qvPlaceTwips(unload, 120, ClientHeight - 480, 360, 360);
    connect(unload, &QvImage::clicked, this, &QvTips::unloadSelf);

    m_title = qvLabel(this, QStringLiteral("Label2"), 720, 120, ClientWidth - 120 - 720, 345);
    m_title->setWordWrap(false);
    m_title->setAlignment(Qt::AlignCenter);
    m_title->setAutoFillBackground(true);
    m_title->setFont(bookman(12));
    qvSetForeColour(m_title, Yellow);
    qvSetBackColour(m_title, Red);

    m_text = qvLabel(this, QStringLiteral("Label1"), 720, 600, 3240, 2220);
    m_text->setFont(bookman(12));
    qvSetForeColour(m_text, Blue);

    m_proverb = new QvImage(this);
    m_proverb->setObjectName(QStringLiteral("Label14"));
    m_proverb->setWordWrap(true);
    m_proverb->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_proverb->setFont(qvFont(QStringLiteral("MS Sans Serif"), 9.75));
    m_proverb->setToolTip(QStringLiteral("Ancient Chinese Proverb"));
    qvSetForeColour(m_proverb, DarkRed);
    qvPlaceTwips(m_proverb, 720, 2880, 3240, 780);
    connect(m_proverb, &QvImage::clicked, this, &QvTips::newProverb);

    m_search = new QLineEdit(this);
    m_search->setObjectName(QStringLiteral("Text1"));
    qvPlaceTwips(m_search, 720, 3780, 2040, 315);
    auto *findButton = new QPushButton(QStringLiteral("&Find"), this);
    findButton->setObjectName(QStringLiteral("Command2"));
    findButton->setAutoDefault(false);
    qvPlaceTwips(findButton, 2880, 3750, 1080, 375);
    connect(findButton, &QPushButton::clicked, this, &QvTips::find);

    auto *next = new QPushButton(QStringLiteral("&Next >>"), this);
    next->setObjectName(QStringLiteral("Command1"));
    // Enter in the search field presses this button, so searchTips() has to read the field itself.
    next->setDefault(true);
    qvPlaceTwips(next, 720, 4290, 1080, 375);
    connect(next, &QPushButton::clicked, this, &QvTips::searchTips);
    auto *close = new QPushButton(QStringLiteral("&Close"), this);
    close->setObjectName(QStringLiteral("Command3"));
    close->setAutoDefault(false);
    qvPlaceTwips(close, 2880, 4290, 1080, 375);
    // Escape and Close only hide the dialog; it stays loaded with its state.
    connect(close, &QPushButton::clicked, this, &QDialog::reject);

    m_painting = new QvImage(this);
    m_painting->setObjectName(QStringLiteral("Image4"));
    m_painting->setStretch(true);
    qvPlaceTwips(
        m_painting, AreaLeft, AreaTop, ClientWidth - AreaMargin - AreaLeft, ClientHeight - AreaMargin - AreaTop);
    connect(m_painting, &QvImage::doubleClicked, this, &QvTips::showRandomPainting);
    m_measure = new QLabel(this);
    m_measure->setObjectName(QStringLiteral("Picture1"));
    m_measure->hide();

    // Load.
    FormLoadHook();
    // A search left in force moves into the field and its globals are reset. searchTips() then
    // takes it for newly typed text and starts at row 0.
    m_search->setText(TipSearchText);
    TipSearchText.clear();
    TipSearchPos = -1;
    centreOverMain();
    searchTips();
}

void QvTips::searchTips()
{
    const QString t = m_search->text().trimmed();
    const bool typed = !t.isEmpty();
    if (typed) {
        // A changed text starts over from row 0. With an empty field TipSearchText stays as it is,
        // so a search in force goes on.
        if (t != TipSearchText)
            TipSearchPos = -1;
        TipSearchText = t;
    }

    int r = 0;
    if (!TipSearchText.isEmpty()) {
        int found = -1;
        // The search runs from the row after the last match to the end, then from the top up to
        // that match. With ten tips and position 4 it tries 5 to 9, then 0 to 4, so a sole match
        // is found again.
        for (int row = TipSearchPos + 1; row < TipCount && found < 0; ++row)
            if (QvSubj::tipMentions(row, TipSearchText))
                found = row;
        for (int row = 0; row <= TipSearchPos && found < 0; ++row)
            if (QvSubj::tipMentions(row, TipSearchText))
                found = row;
        if (found >= 0) {
            TipSearchPos = static_cast<qint16>(found);
            r = found;
        } else {
            // Typed text without a match reports failure; a search continued with an empty field
            // falls back to the first tip.
            r = typed ? -1 : 0;
        }
    } else {
        // A single tip could never differ from itself.
        do
            r = QvSystem::randomInt(TipCount);
        while (r == g_tipShown && TipCount > 1);
    }

    if (r == -1) {
        QvMessage::beep();
        m_title->setText(QStringLiteral("Not Found"));
        m_text->clear();
        m_search->selectAll();
        m_search->setFocus();
    } else {
        m_text->setText(TipTexts(r));
        m_title->setText(TipTitles(r));
        if (!TipSearchText.isEmpty()) {
            m_search->selectAll();
            m_search->setFocus();
        }
    }
    g_tipShown = static_cast<qint16>(r);
    // After "Not Found" there is no tip to name, so the panel's tooltip goes with its text.
    setMainTip(m_text->text(), r >= 0 ? QStringLiteral("Feng Shui Tip for ") + TipTitles(r) : QString());
    newProverb();
    showRandomPainting();
}

void QvTips::find()
{
    const QString t = m_search->text().trimmed();
    if (t.isEmpty())
        return;
    // The comparison has to come before the assignment, after which searchTips() sees equal texts
    // and keeps the position.
    if (t != TipSearchText)
        TipSearchPos = -1;
    TipSearchText = t;
    searchTips();
}

void QvTips::newProverb()
{
    m_proverb->setText(Proverbs(QvSystem::randomInt(ProverbCount)));
}

void QvTips::showRandomPainting()
{
    const QvPictures::ArchivePainting painting
        = QvPictures::randomPainting(QvSystem::programFile(QStringLiteral("painting.dat")));
    // Once extraction has taken place the old picture is gone, so a null result makes
    // keepAPainting() put in the designed one; without extraction an earlier painting stays.
    if (painting.extracted) {
        m_painting->clear();
        m_painting->hide();
    }
    if (painting.picture.isNull()) {
        keepAPainting();
        return;
    }
    m_painting->setToolTip(QStringLiteral("'") + painting.description + QStringLiteral("'"));
    placePainting(painting.picture);
}

void QvTips::keepAPainting()
{
    // The area is never left empty: without a painting of the archive it shows the designed one.
    if (m_painting->pixmap().isNull()) {
        m_painting->setToolTip(QString());
        placePainting(QvPaintingArt::designed());
    }
    m_painting->show();
}

void QvTips::placePainting(const QPixmap &pm)
{
    m_measure->setPixmap(pm);
    // The size is device-independent, so a pixmap with a ratio of 2 counts at half its raw pixels.
    const QSizeF natural = pm.deviceIndependentSize();
    m_measure->resize(natural.toSize());
    const int w = ClientWidth - AreaMargin - AreaLeft;
    const int h = ClientHeight - AreaMargin - AreaTop;
    const QSize fitted
        = QvPictures::fitPainting(QSize(pixelsToTwips(m_measure->width()), pixelsToTwips(m_measure->height())), w, h);
    m_painting->setPixmap(pm);
    // The fitted picture is centred in an area of 1995 by 4185 twips: a height of 1500 leaves
    // 2685, half of that is 1342, and the top lands at 1882.
    qvPlaceTwips(m_painting, (w - fitted.width()) / 2 + AreaLeft, (h - fitted.height()) / 2 + AreaTop, fitted.width(),
        fitted.height());
    m_painting->show();
}

int QvTips::tipShown()
{
    return g_tipShown;
}

void QvTips::setMainTip(const QString &text, const QString &tooltip)
{
    QWidget *main = QvMain::widget();
    QLabel *panel = main ? main->findChild<QLabel *>(QStringLiteral("SSPanel12")) : nullptr;
    if (!panel)
        return;
    panel->setText(text);
    panel->setToolTip(tooltip);
}

// Clears g_kept before the deletion so that the next kept() builds a new dialog. The deletion is
// deferred because this runs inside a signal of the dialog's own picture, which would otherwise be
// destroyed in mid-call. A dialog that is not the kept one is just closed.
void QvTips::unloadSelf()
{
    reject();
    if (g_kept == this) {
        g_kept = nullptr;
        deleteLater();
    }
}

QvTips *QvTips::kept(QWidget *caller)
{
    if (!g_kept) {
        QWidget *main = QvMain::widget();
        // The main window as parent lets the dialog outlive the caller; the caller serves when
        // there is no main window.
        g_kept = new QvTips(main ? main : caller);
    }
    return g_kept;
}

void QvTips::resetRun()
{
    delete g_kept.data();
    g_kept = nullptr;
    g_tipShown = 0;
}

QvTipsShowing::QvTipsShowing(QWidget *caller)
    : QDialog(caller)
{
    setObjectName(QStringLiteral("QvTipsShowing"));
}

int QvTipsShowing::exec()
{
    // The kept dialog belongs to the main window, not to this short-lived opener.
    return QvTips::kept(parentWidget())->exec();
}
