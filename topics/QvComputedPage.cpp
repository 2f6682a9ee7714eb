/*
 * Supplies the frame and the reusable parts for the computed topic pages. The constructor sets
 * title, size and back colour from a Frame, then adds the heading and the Close button; derived
 * constructors add their own content through the protected helpers. Sizes and positions are in
 * twips, and widgets are created as children of the page, which deletes them with itself.
 */
#include "QvComputedPage.h"

#include <QLabel>
#include <QPushButton>

#include "QvComputedTopics.h"
#include "QvControls.h"
#include "QvGlobal.h"
#include "QvHelpers.h"
#include "QvTables.h"
#include "QvTopicLook.h"

using namespace QvGlobal;
using QvRuntime::QvColour;

QvComputedPage::QvComputedPage(const Frame &frame, QWidget *parent)
    : QvDialog(frame.name, parent)
{
    setWindowTitle(frame.caption);
    setClientTwips(6030, frame.heightTwips);
    qvSetBackColour(this, frame.back);

    m_heading = QvTopicLook::addPageHeading(this, frame.headingName, frame.heading);

    auto *close = new QPushButton(QStringLiteral("&Close"), this);
    close->setObjectName(frame.closeName);
    close->setDefault(true);
    close->setAutoDefault(true);
    // Measured from the bottom edge, so it follows the page height: at 3915 the top is 3480, with
    // 60 twips left below and 75 on the right.
    qvPlaceTwips(close, 4680, frame.heightTwips - 435, 1275, 375);
    // Both default and cancel button: Enter and Esc close the page.
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
}

// Reads the global TopicTitle at the moment of the call, so the opener must set it before the page
// is constructed.
void QvComputedPage::showTopicTitle()
{
    QvTopicLook::setHeading(m_heading, TopicTitle);
}

QLabel *QvComputedPage::reading(const QString &name, int left, int top, int width, int height, const QString &text,
    QvColour colour, bool bold, bool coloured)
{
    QLabel *l = qvLabel(this, name, left, top, width, height, text);
    // A colour passed without coloured = true is ignored; this lets a page ask for black, value 0,
    // without confusing it with the default.
    if (coloured)
        qvSetForeColour(l, colour);
    if (bold) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    return l;
}

void QvComputedPage::addLoShuGrid(int left, int top, bool withTooltips)
{
    // The home star of each palace and its colour.
    static const int stars[9] = { 4, 9, 2, 3, 5, 7, 8, 1, 6 };
    // Indexed by star number, 1 to 9, so entry 0 only fills the gap.
    static const QvColour colours[10]
        = { 0, 0xFFFFFF, 0x000000, 0x00FF00, 0x008000, 0x00FFFF, 0xFFFFFF, 0x0000FF, 0xFFFFFF, 0xFF00FF };
    for (int k = 0; k < 9; ++k) {
        auto *panel = new QvPanel(this, QvPanel::Raised);
        panel->setObjectName(qvArrayName(QStringLiteral("SSPanel1"), k));
        panel->setAlignment(Qt::AlignCenter);
        panel->setText(QString::number(stars[k]));
        panel->setFont(qvFont(QStringLiteral("MS Sans Serif"), 9.75, true));
        qvSetBackColour(panel, colours[stars[k]]);
        // Star 2 has a black panel and needs white text; the others take black.
        qvSetForeColour(panel, stars[k] == 2 ? 0xFFFFFF : 0x000000);
        qvPlaceTwips(panel, left + 375 * (k % 3), top + 375 * (k / 3), 375, 375);
        if (withTooltips)
            panel->setToolTip(LoShuTexts(k));
    }
}

// One table text serves twice, split at its colon into caption and tooltip. The rating chooses a
// palette slot, and the slot gives the back colour. k becomes part of the object name, so it
// should be unique on a page.
QLabel *QvComputedPage::ratedLabel(int k, const QString &text, int rating, int left, int top, int width, int height)
{
    auto *l = new QLabel(TextBeforeColon(text), this);
    l->setObjectName(qvArrayName(QStringLiteral("Label4"), k));
    l->setFrameStyle(QFrame::Box | QFrame::Plain);
    l->setAlignment(Qt::AlignCenter);
    l->setToolTip(TextAfterColon(text));
    qvSetBackColour(l, PaletteColour(QvComputedTopics::ratingPaletteSlot(rating)));
    qvPlaceTwips(l, left, top, width, height);
    return l;
}
