/*
 * Shows the reference topics in four lists and opens the page of the chosen one. A topic's number
 * is its row in Topics, and each list item carries it as data, because the item's row in its own
 * list is a different number. A user's choice runs selected(), which clears the other lists and
 * enables or disables the Read Topic button; the button or a double click runs readTopic(). The
 * page learns its heading from the global TopicTitle. The title and form tables belong to the
 * file, not the window, and hold the topics only once a QvTutor has been constructed.
 */
#include "QvTutor.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>

#include "QvControls.h"
#include "QvGlobal.h"
#include "QvPlatform.h"
#include "QvTopicLook.h"

using namespace QvGlobal;
using QvRuntime::QvColour;

namespace {

// The browser's topic table: the row is the topic number each list item carries.
QvArray<QString> TopicTitles(0, 40);
// Filled again by every QvTutor constructor; only rows 0 to 25 are used.
QvArray<QString> TopicForms(0, 40);

// list is a subscript into m_lists, ListColours, Headings and Rows, so it must stay within 0 to 3.
// form must match the name the window is registered under.
struct Topic {
    int list; // 0 Overview, 1 Astrology, 2 Feng Shui, 3 Divination
    const char *title;
    const char *form;
};

// In the order the browser adds them; the last two Feng Shui topics come after Divination.
const Topic Topics[26] = {
    { 0, "Feng Shui : An Introduction", "QvIntro" },
    { 0, "Ch'i : The Dragon's Breath", "QvChi" },
    { 0, "The Tao : Living in Harmony with Nature", "QvTao" },
    { 0, "Confucius : K'ung Fu-tzu", "QvConf" },
    { 0, "Yin Yang : the Balance of Opposites", "QvYang" },
    { 0, "Lo Shu : The Magic Square", "QvLoShu" },
    { 1, "Astrology : An Overview of Chinese Astrology", "QvAstro" },
    { 1, "Chinese Years : Animals, Elements and the Chinese New Year", "QvYears" },
    { 1, "Heavenly Stems : The 10 Stems and their Meanings", "QvStems" },
    { 1, "Elements : Cycles of the Five Chinese Elements", "QvElem" },
    { 1, "Directions : The Chinese Compass Points", "QvComp" },
    { 1, "Chinese Life Cycle : The Twelve Stages of Life", "QvCycle" },
    { 2, "Trigrams : The Pa Kua in the Later Heaven Sequence", "QvTrig" },
    { 2, "Enrichments : Directions to Improve your Life", "QvEnrich" },
    { 2, "Measurements : The Feng Shui Ruler", "QvMeasur" },
    { 2, "Colours : Feng Shui and Decoration", "QvColor" },
    { 2, "Objects : Feng Shui Enhancing Items", "QvEnhanc" },
    { 2, "Questions : for Reviewing your Auspicious Locations", "QvQuest" },
    { 3, "I Ching : The Chinese Book of Changes", "QvChange" },
    { 3, "Hexagrams : Divination through I Ching", "QvHexa" },
    { 3, "Nine Stars : The Three Lives Horoscope", "Qv3Lives" },
    { 3, "Yearly Gods : The 12 Gods from the Three Lives Horoscope", "QvGods" },
    { 3, "Nine Star Ki : Feng Shui Astrology", "QvKi" },
    { 3, "Tao Te Ching : The Classic of the Way and Virtue", "QvTaoTe" },
    { 2, "Flying Stars : Feng Shui for Houses", "QvFlying" },
    { 2, "Lo Pan : The Original Chinese Compass", "QvLoPanT" },
};

constexpr QvColour Back = 0x80C0FF;
// The first entry is not applied: list 0 and its heading keep the palette's own text colour.
constexpr QvColour ListColours[4] = { 0x000000, 0xFF0000, 0x0000FF, 0xFF00FF };
const char *const Headings[4] = { "Overview", "Astrology", "Feng Shui", "Divination" };
const char *const HeadingNames[4] = { "Label2", "Label3", "Label4", "Label6" };
// Rows of each list; a list is as tall as its titles, one row of 195 twips each.
constexpr int Rows[4] = { 6, 6, 8, 6 };
// Rows has to agree with Topics list by list: 6 + 6 + 8 + 6 makes the 26 entries, the 8 counting
// the two Feng Shui topics at the end of the table.
constexpr int RowTwips = 195;
constexpr int ListsLeft = 960;

} // namespace

QvTutor::QvTutor(QWidget *parent)
    : QvDialog(QStringLiteral("QvTutor"), parent)
{
    setWindowTitle(QStringLiteral("Investigate The Vestamor"));
    setClientTwips(6405, 6645);
    setAutoFillBackground(true);
    qvSetBackColour(this, Back);

    auto *strip = new QvPanel(this, QvPanel::Raised);
    strip->setObjectName(QStringLiteral("SSPanel1"));
    qvPlaceTwips(strip, 0, 0, 840, 6645);
    strip->setAutoFillBackground(true);
    qvSetBackColour(strip, 0xC0E0FF);
    QvTopicLook::addSeals(strip, 120, 120, 600, 90);
    m_read = new QvPictureButton(strip);
    m_read->setObjectName(QStringLiteral("SSCommand5"));
    m_read->setPicture(QvTopicLook::bookPicture(QvRuntime::twipsToPixels(480)));
    m_read->setToolTip(QStringLiteral("Read Topic"));
    qvPlaceTwips(m_read, 120, 2160, 600, 600);
    connect(m_read, &QAbstractButton::clicked, this, &QvTutor::readTopic);
    QLabel *hint = qvLabel(
        strip, QStringLiteral("Label5"), 60, 2820, 720, 1230, QStringLiteral("Click here to read selected Topic."));
    hint->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    hint->setAutoFillBackground(true);
    qvSetBackColour(hint, 0x80FFFF);
    hint->setFont(qvFont(QStringLiteral("MS Sans Serif"), 8.25, true));
    m_close = new QPushButton(QStringLiteral("&Close"), strip);
    m_close->setObjectName(QStringLiteral("Command1"));
    m_close->setToolTip(QStringLiteral("Close Window"));
    // Ends at 6150 + 375 = 6525, which leaves 120 twips below the button.
    qvPlaceTwips(m_close, 60, 6645 - 495, 720, 375);
    connect(m_close, &QPushButton::clicked, this, &QDialog::reject);

    // top runs down the window as headings and lists are stacked. The first heading is at 60 and
    // its list at 270 with a height of 6 * 195 + 60 = 1230, so the second heading comes at 270 +
    // 1230 + 75 = 1575. The last list ends at 6435, inside the client height of 6645; a longer
    // Rows entry pushes all below it down.
    int top = 60;
    for (int k = 0; k < 4; ++k) {
        m_headings[k] = qvLabel(this, QString::fromLatin1(HeadingNames[k]), ListsLeft, top, 6405 - 120 - ListsLeft, 210,
            QString::fromLatin1(Headings[k]));
        m_headings[k]->setFont(qvFont(QStringLiteral("MS Sans Serif"), 8.25, true));
        if (k > 0)
            qvSetForeColour(m_headings[k], ListColours[k]);
        top += 210;
        m_lists[k] = new QvListBox(this);
        m_lists[k]->setObjectName(qvArrayName(QStringLiteral("List5"), k));
        m_lists[k]->setUniformItemSizes(true);
        m_lists[k]->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_lists[k]->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        if (k > 0)
            qvSetForeColour(m_lists[k], ListColours[k]);
        const int height = Rows[k] * RowTwips + 60;
        qvPlaceTwips(m_lists[k], ListsLeft, top, 6405 - 120 - ListsLeft, height);
        top += height + 75;
        // The list's own signal does not say which list it came from, so k is captured by value
        // for selected().
        connect(m_lists[k], &QvListBox::listClicked, this, [this, k] { selected(k); });
        connect(m_lists[k], &QvListBox::listDoubleClicked, this, &QvTutor::readTopic);
    }

    // Load.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    LocationInauspicious = -1;
    for (int n = 0; n < 26; ++n) {
        TopicTitles(n) = QString::fromLatin1(Topics[n].title);
        TopicForms(n) = QString::fromLatin1(Topics[n].form);
        auto *list = m_lists[Topics[n].list];
        // The datum n is what leads back to the title and form later. Flying Stars is topic 24,
        // for instance, but only the seventh title put into list 2.
        const int row = list->addItemData(TopicTitles(n), n);
        list->item(row)->setSizeHint(QSize(-1, QvRuntime::twipsToPixels(RowTwips)));
    }
    QApplication::restoreOverrideCursor();
    FormLoadHook();
    centreOverMain();
    DialogCancelled = QvRuntime::False;
}

// Keeps the choice in one list at a time, so that readTopic() finds a single selected title.
void QvTutor::selected(int list)
{
    if (m_lists[list]->currentRow() < 0)
        return;
    for (int k = 0; k < 4; ++k) {
        if (k == list)
            continue;
        // Holds back the list's signals while its row is cleared, so that clearing does not count
        // as another choice.
        const QSignalBlocker quiet(m_lists[k]);
        m_lists[k]->setCurrentRow(-1);
        m_lists[k]->clearSelection();
    }
    // A page whose window is not part of the program yet cannot be read.
    const int n = m_lists[list]->itemDatum(m_lists[list]->currentRow());
    m_read->setEnabled(QvWindows::isRegistered(TopicForms(n)));
}

// Takes the first list whose current row is also selected, and does nothing when there is none.
// Both tests are needed, since a list can have a current row that is not selected.
void QvTutor::readTopic()
{
    for (int k = 0; k < 4; ++k) {
        QvListBox *list = m_lists[k];
        const int row = list->currentRow();
        if (row < 0 || !list->item(row)->isSelected())
            continue;
        const int n = list->itemDatum(row);
        // Tested again here because a double click arrives without passing through the Read Topic
        // button, which selected() may have disabled.
        if (!QvWindows::isRegistered(TopicForms(n)))
            return;
        // Must be set before the page is opened, as a page such as QvTrig shows its title while it
        // is being constructed.
        TopicTitle = list->item(row)->text();
        setListsVisible(false);
        // Paints at once instead of waiting for the event loop, so the lists are gone before the
        // page comes up.
        repaint();
        QvWindows::showModal(TopicForms(n), this);
        setListsVisible(true);
        repaint();
        return;
    }
}

// The strip with the seals, the Read Topic button and its hint stay visible; only the headings,
// the lists and the Close button change.
void QvTutor::setListsVisible(bool on)
{
    for (int k = 0; k < 4; ++k) {
        m_headings[k]->setVisible(on);
        m_lists[k]->setVisible(on);
    }
    m_close->setVisible(on);
}

QString QvTutor::topicTitle(int n)
{
    return TopicTitles(n);
}

QString QvTutor::topicForm(int n)
{
    return TopicForms(n);
}
