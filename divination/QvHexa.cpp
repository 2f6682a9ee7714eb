/*
 * Lays out a fixed page for browsing the hexagrams and refreshes it from the row chosen in its
 * list. The constructor creates the widgets, connects the list, fills it in index order and
 * selects the first row. After that a list click leads to showSelected, which takes the row as a
 * hexagram index, has QvIChingShared find the two trigrams and copies pictures, names and texts
 * from the shared tables into the widgets. The page keeps no copy of the selection: the list's
 * current row is the only record of it.
 */
#include "QvHexa.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>

#include "QvCodes.h"
#include "QvControls.h"
#include "QvDivinationArt.h"
#include "QvGlobal.h"
#include "QvHexagramTexts.h"
#include "QvIChing.h"
#include "QvMainAccess.h"
#include "QvTrigramTables.h"

using namespace QvGlobal;
using QvRuntime::QvColour;

namespace {
using QvColours::Blue;
using QvColours::LightGreen;
using QvColours::Red;
using QvColours::Yellow;
} // namespace

QvHexa::QvHexa(QWidget *parent)
    : QvDialog(QStringLiteral("QvHexa"), parent)
{
    setWindowTitle(QStringLiteral("Feng Shui Topics"));
    setClientTwips(6030, 3915);
    qvSetBackColour(this, LightGreen);

    QLabel *heading = qvLabel(this, QStringLiteral("Label1"), 660, 60, 5295, 315);
    heading->setAlignment(Qt::AlignCenter);
    heading->setAutoFillBackground(true);
    heading->setFont(qvFont(QStringLiteral("MS Sans Serif"), 8.25, true));
    qvSetForeColour(heading, Yellow);
    qvSetBackColour(heading, Red);
    static const char *const sealTips[2] = { "Feng - 'Wind'", "Shui - 'Water'" };
    // Each seal is 480 twips high and they sit 540 apart, at 60 and 600, which leaves a gap of 60
    // between them.
    for (int k = 0; k < 2; ++k) {
        auto *seal = new QLabel(this);
        seal->setObjectName(qvArrayName(QStringLiteral("Image9"), k));
        seal->setPixmap(QvDivinationArt::seal(k, QvRuntime::twipsToPixels(480)));
        seal->setToolTip(QString::fromLatin1(sealTips[k]));
        qvPlaceTwips(seal, 60, 60 + 540 * k, 480, 480);
    }
    QLabel *about = qvLabel(this, QStringLiteral("Label2"), 660, 450, 5295, 735,
        QStringLiteral("The Hexagrams are the basis of the I Ching divination method. They consist of a pair of "
                       "Trigrams (3 Yin-Yang Lines) and thus comprise six lines. There are a total of 64 different "
                       "Hexagrams, each with its own Reading."));
    about->setFont(qvFont(QStringLiteral("MS Sans Serif"), 7.5));
    qvLabel(this, QStringLiteral("Label3"), 120, 1200, 2595, 675,
        QStringLiteral("This screen allows you to explore each of the Hexagrams, and to see its Chinese Characters."));
    qvLabel(this, QStringLiteral("Label5"), 2820, 1200, 3135, 675,
        QStringLiteral("In both the Trigrams, and the Hexagrams, a Broken Line is Yin, whereas a Solid Line "
                       "represents Yang."));

    m_list = new QvComboBox(this);
    m_list->setObjectName(QStringLiteral("Combo1"));
    qvPlaceTwips(m_list, 120, 1860, 3735, 315);
    connect(m_list, &QvComboBox::listClicked, this, &QvHexa::showSelected);

    m_picture = new QvImage(this);
    m_picture->setObjectName(QStringLiteral("Image1"));
    m_picture->setFrameStyle(QFrame::Box | QFrame::Plain);
    m_picture->setStretch(true);
    qvPlaceTwips(m_picture, 3960, 1860, 1980, 1260);
    m_name = qvLabel(this, QStringLiteral("Label9"), 4020, 1890, 1155, 255);
    m_name->setFont(qvFont(QStringLiteral("MS Sans Serif"), 8.25, true));
    qvSetForeColour(m_name, Red);
    m_title = qvLabel(this, QStringLiteral("Label7"), 3960, 3120, 1995, 315);
    m_title->setAlignment(Qt::AlignCenter);
    m_title->setFrameStyle(QFrame::Box | QFrame::Plain);

    // Index 0 is the upper trigram and 1 the lower, drawn 600 twips further down. showSelected
    // fills the arrays in the same order.
    for (int k = 0; k < 2; ++k) {
        m_trigram[k] = new QvImage(this);
        m_trigram[k]->setObjectName(qvArrayName(QStringLiteral("Image2"), k));
        m_trigram[k]->setStretch(true);
        qvPlaceTwips(m_trigram[k], 1200, 2220 + 600 * k, 540, 540);
        m_trigramText[k] = qvLabel(this, qvArrayName(QStringLiteral("Label4"), k), 1800, 2340 + 600 * k, 2055, 315);
        m_trigramText[k]->setFont(qvFont(QStringLiteral("MS Sans Serif"), 8.25, true));
    }
    QLabel *pair = qvLabel(this, QStringLiteral("Label8"), 120, 2400, 1035, 915,
        QStringLiteral("These two Trigrams form a unique Hexagram."));
    qvSetForeColour(pair, Blue);
    QLabel *hint = qvLabel(this, QStringLiteral("Label6"), 120, 3480, 3795, 435,
        QStringLiteral("Hold your Mouse over the Trigrams or Hexagram to read the Characteristics of their "
                       "Interpretations."));
    qvSetForeColour(hint, Red);

    auto *close = new QPushButton(QStringLiteral("&Close"), this);
    close->setObjectName(QStringLiteral("Command3"));
    // As the default button it also answers the Enter key.
    close->setDefault(true);
    qvPlaceTwips(close, 4680, 3480, 1275, 375);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);

    // Load, in its order.
    for (int i = 0; i < 64; ++i)
        m_list->addItemData(QvIChingShared::listItem(i), i);
    // Selecting a row may only happen here, once the picture, name, title and trigram widgets
    // exist, because showSelected writes to all of them. The rows were added in index order, so
    // row 0 is hexagram 0.
    m_list->setListIndex(0);
    FormLoadHook();
    centreOverMain();
    // The heading was created without text and gets the topic's title last, after FormLoadHook has
    // run.
    heading->setText(TopicTitle);
}

// Refreshes the whole page from the list's current row. The row number itself serves as the
// hexagram index, not the item data, so the list must stay in the order it was filled; sorting it
// would pair rows with the wrong hexagrams.
void QvHexa::showSelected()
{
    const int h = m_list->listIndex();
    // A list without a selection gives a negative row, which would be no valid table index.
    // Returning before the list is disabled and the cursor is changed leaves nothing to undo.
    if (h < 0)
        return;
    m_list->setEnabled(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The zeros matter: trigramsOf leaves its arguments untouched when the table does not hold the
    // hexagram.
    int trigrams[2] = { 0, 0 };
    QvIChingShared::trigramsOf(h, trigrams[0], trigrams[1]);
    for (int k = 0; k < 2; ++k) {
        const int t = trigrams[k];
        m_trigram[k]->setPixmap(QvMain::storePicture(Store::Trigrams, t));
        m_trigramText[k]->setText(TrigramNames(t) + QStringLiteral(" - ") + TrigramImages(t));
        m_trigram[k]->setToolTip(TrigramNames(t) + QStringLiteral(" [") + TrigramImages(t) + QStringLiteral("] : ")
            + TrigramDescriptions(t));
    }
    const QPixmap pm = QvIChingShared::hexagramPicture(h);
    // Without a picture the old one is cleared, so the previous hexagram's characters do not stay
    // beside the new name.
    if (pm.isNull())
        m_picture->clear();
    else
        m_picture->setPixmap(pm);
    m_picture->setToolTip(HexagramNames(h) + QStringLiteral(" : ") + HexagramKeywords(h));
    m_title->setText(HexagramTitles(h));
    m_name->setText(HexagramNames(h));
    // Qt stacks override cursors, so this restore must match the one set above.
    QApplication::restoreOverrideCursor();
    m_list->setEnabled(true);
}
