/*
 * Runs a consultation window around one current hexagram and supplies the lookups that other
 * hexagram windows share. The state is the upper trigram, the lower trigram, the hexagram they
 * form and an inverted flag; ShowHexagram only paints that state. A cast selects a row in the
 * chooser, even while it is hidden, and chooserChanged derives the trigrams and repaints, whereas
 * invert swaps the trigrams first and repaints itself. Globals carry data to and from other
 * dialogs: ReadingUpper and ReadingLower choose the kind of consultation, CastResult brings back a
 * cast, and DetailKind with DetailIndex name the trigram to explain. The main window's timer may
 * be stopped while the window is open and is put back in done.
 */
#include "QvIChing.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>

#include "QvArchive.h"
#include "QvButtonPictures.h"
#include "QvCodes.h"
#include "QvControls.h"
#include "QvDivinationArt.h"
#include "QvGlobal.h"
#include "QvHelpers.h"
#include "QvHexagramTexts.h"
#include "QvMainAccess.h"
#include "QvPeople.h"
#include "QvPictures.h"
#include "QvPlatform.h"
#include "QvSystem.h"
#include "QvTrigramTables.h"

using namespace QvGlobal;
using QvRuntime::QvColour;
using QvRuntime::rgbColour;

namespace QvIChingShared {

// Indexes count from 0 but the shown numbers from 1. Two spaces stand in for the missing digit:
// index 8 gives "  9 : " and index 9 gives "10 : ".
QString listItem(int i)
{
    return (i + 1 < 10 ? QStringLiteral("  ") : QString()) + QString::number(i + 1) + QStringLiteral(" : ")
        + HexagramNames(i) + QStringLiteral("  -  '") + HexagramTitles(i) + QStringLiteral("'");
}

// Archive members are numbered from 1 with two digits, so hexagram 0 is looked up as "hex01" and
// 63 as "hex64". Callers must be ready for a null pixmap.
QPixmap hexagramPicture(int hexagram)
{
    const QString member = QStringLiteral("hex%1").arg(hexagram + 1, 2, 10, QLatin1Char('0'));
    if (!GetHexFile(member))
        return QPixmap();
    // The picture passes through the scratch file, so it has to be loaded before that file is
    // removed.
    const QPixmap pm = QvPictures::loadPicture(ScratchFile());
    QFile::remove(ScratchFile());
    return pm;
}

// Searches the 8 by 8 table backwards, from hexagram to trigram pair, and stops at the first
// match. For an index that is not in the table both references keep their old values, so callers
// should initialise them.
void trigramsOf(int hexagram, int &upper, int &lower)
{
    for (int u = 0; u < 8; ++u) {
        for (int l = 0; l < 8; ++l) {
            if (HexagramTable(u, l) == hexagram) {
                upper = u;
                lower = l;
                return;
            }
        }
    }
}

// Colours hold red in the lowest byte, then green, then blue. So 0xFF is pure red and 0xFF0000
// pure blue, while 0x4080 is red 0x80 with green 0x40, a brown. Copying in values from the usual
// RRGGBB notation would swap red and blue.
QvColour TrigramColour(int trigram)
{
    switch (trigram) {
    case 0:
        return 0xFF; // Fire: red
    case 1:
    case 5:
        return 0x4080; // Earth: brown
    case 4:
        return 0xFF0000; // Water: blue
    case 6:
    case 7:
        return 0x8000; // Wood: green
    default:
        return 0; // Metal and anything else: black
    }
}

// The three lines form a number from 0 to 7 that indexes the table. Three yin lines, 0, give
// trigram 1; yang, yin, yang is 5 and gives trigram 0. Each trigram occurs once in the table, so
// no two line patterns share a result.
int LinesToTrigram(int bits)
{
    static const QvRuntime::QvArray<int> table(0, 7, { 1, 6, 4, 2, 5, 0, 7, 3 });
    return table(bits);
}

} // namespace QvIChingShared

using namespace QvIChingShared;

namespace {
constexpr QvColour WindowBack = QvColours::LightOrange;
using QvColours::Blue;
using QvColours::LightYellow;
using QvColours::Orange;
using QvColours::Red;
using QvColours::White;
using QvColours::Yellow;
// Window widths in twips without and with the instructions column. That column's frame starts at
// 6480, so 105 twips of it would show even in the narrow window; this is why the frame is hidden
// as well when help is off.
constexpr int Narrow = 6585;
constexpr int Wide = 9330;

// Shows the wait cursor for as long as the object lives, early returns included. Qt stacks
// override cursors, so the nesting that arises when invert calls ShowHexagram is handled.
struct WaitCursor {
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
};

// A framed label that paints its own background, which the later background colours need in order
// to be seen. The parent owns it.
QLabel *boxed(QWidget *parent, const QString &name, int l, int t, int w, int h, double points = 8.25, bool bold = false,
    Qt::Alignment align = Qt::AlignCenter)
{
    QLabel *label = qvLabel(parent, name, l, t, w, h);
    label->setFrameStyle(QFrame::Box | QFrame::Plain);
    label->setFont(qvFont(QStringLiteral("MS Sans Serif"), points, bold));
    label->setAlignment(align);
    label->setAutoFillBackground(true);
    return label;
}

// Gives null when there is no main window or it has no timer of that name, so each caller tests
// the result.
QTimer *mainTimer()
{
    QWidget *main = QvMain::widget();
    return main ? main->findChild<QTimer *>(QStringLiteral("Timer1")) : nullptr;
}

QPixmap cover(int wTwips, int hTwips)
{
    return QvDivinationArt::dragonCover(QSize(QvRuntime::twipsToPixels(wTwips), QvRuntime::twipsToPixels(hTwips)));
}
} // namespace

// Builds the widgets, then loads the state. The second half depends on the first: selecting a
// hexagram during the load reaches ShowHexagram, which writes to the labels, the cover and the
// print button.
QvIChing::QvIChing(QWidget *parent)
    : QvDialog(QStringLiteral("QvIChing"), parent)
{
    setWindowTitle(QStringLiteral("I Ching"));
    setClientTwips(Narrow, 6045);
    qvSetBackColour(this, WindowBack);

    // The decorative panel on the left: wind and water.
    auto *panel = new QvPanel(this, QvPanel::Raised);
    panel->setObjectName(QStringLiteral("SSPanel1"));
    qvPlaceTwips(panel, 0, 0, 1095, 6045);
    static const char *const sealTips[2] = { "Feng - 'Wind'", "Shui - 'Water'" };
    for (int k = 0; k < 2; ++k) {
        auto *seal = new QLabel(panel);
        seal->setObjectName(qvArrayName(QStringLiteral("Image8"), k));
        seal->setPixmap(QvDivinationArt::seal(k, QvRuntime::twipsToPixels(720)));
        seal->setToolTip(QString::fromLatin1(sealTips[k]));
        qvPlaceTwips(seal, 187, 180 + 900 * k, 720, 720);
    }
    m_smallPicture = new QLabel(panel);
    m_smallPicture->setObjectName(QStringLiteral("Image9"));
    m_smallPicture->setPixmap(QvDivinationArt::yinYang(QvRuntime::twipsToPixels(180)));
    m_smallPicture->setToolTip(QStringLiteral("Yin and Yang"));

    qvLabel(this, QStringLiteral("Label3"), 1200, 90, 1515, 315, QStringLiteral("Hexagram"));
    m_heading = boxed(this, QStringLiteral("Label21"), 2220, 60, 4155, 315, 9.75, true);
    m_heading->setText(QStringLiteral("Hexagram"));
    qvSetForeColour(m_heading, Red);
    qvSetBackColour(m_heading, LightYellow);

    m_picture = new QvImage(this);
    m_picture->setObjectName(QStringLiteral("Image2"));
    m_picture->setStretch(true);
    qvPlaceTwips(m_picture, 1200, 420, 1980, 1260);
    m_name = qvLabel(this, QStringLiteral("Label4"), 1260, 450, 1575, 315);
    m_name->setFont(qvFont(QStringLiteral("MS Sans Serif"), 8.25, true));
    qvSetForeColour(m_name, Red);
    m_title = qvLabel(this, QStringLiteral("Label5"), 1140, 1440, 1995, 315);
    m_title->setAlignment(Qt::AlignRight | Qt::AlignTop);
    qvSetForeColour(m_title, Blue);

    // Index 0 is the upper trigram, 1 the lower. The double click passes k on, so
    // openTrigramDetails can pick the matching trigram when the click comes, not the one on show
    // when the window was built.
    for (int k = 0; k < 2; ++k) {
        m_trigram[k] = new QvImage(this);
        m_trigram[k]->setObjectName(qvArrayName(QStringLiteral("Image1"), k));
        m_trigram[k]->setFrameStyle(QFrame::Box | QFrame::Plain);
        m_trigram[k]->setStretch(true);
        qvPlaceTwips(m_trigram[k], 3240, 420 + 720 * k, 540, 540);
        connect(m_trigram[k], &QvImage::doubleClicked, this, [this, k] { openTrigramDetails(k); });
        m_trigramName[k]
            = boxed(this, qvArrayName(QStringLiteral("Label1"), k), 3840, 480 + 780 * k, 855, 375, 9.75, true);
        qvSetBackColour(m_trigramName[k], White);
        m_trigramImages[k]
            = boxed(this, qvArrayName(QStringLiteral("Label23"), k), 4740, 480 + 780 * k, 1635, 375, 9.75);
    }
    m_invert = new QvPictureButton(this);
    m_invert->setObjectName(QStringLiteral("SSCommand2"));
    m_invert->setToolTip(QStringLiteral("Invert Trigrams"));
    m_invert->setPicture(QvDivinationArt::yinYang(16));
    qvPlaceTwips(m_invert, 3840, 900, 315, 315);
    connect(m_invert, &QvPictureButton::clicked, this, &QvIChing::invert);
    m_orientation = qvLabel(this, QStringLiteral("Label9"), 4200, 930, 1335, 315, QStringLiteral("Standard"));
    m_number = boxed(this, QStringLiteral("Label6"), 5880, 900, 495, 315, 9.75, true);

    qvLabel(this, QStringLiteral("Label14"), 1200, 1800, 1095, 255, QStringLiteral("Keywords:"))
        ->setFont(qvFont(QStringLiteral("MS Sans Serif"), 8.25, true));
    m_keywords
        = boxed(this, QStringLiteral("Label2"), 2160, 1740, 4215, 555, 9.75, false, Qt::AlignLeft | Qt::AlignVCenter);
    m_keywords->setWordWrap(true);
    qvSetBackColour(m_keywords, Orange);
    m_reading
        = boxed(this, QStringLiteral("Label13"), 1200, 2340, 5175, 1035, 9.75, false, Qt::AlignLeft | Qt::AlignVCenter);
    m_reading->setWordWrap(true);
    m_reading->setMargin(3);
    qvSetForeColour(m_reading, Blue);
    qvSetBackColour(m_reading, White);
    m_image = boxed(this, QStringLiteral("Label16"), 1200, 3360, 5175, 555, 9.75, true);
    m_image->setWordWrap(true);
    qvSetForeColour(m_image, Red);
    qvSetBackColour(m_image, WindowBack);

    // The cover spans the reading area exactly, from 60 down to 3915, where the image line ends.
    // Raised above the labels and the trigrams, it hides their empty state until ShowHexagram
    // takes it away.
    m_cover = new QLabel(this);
    m_cover->setObjectName(QStringLiteral("Picture2"));
    m_cover->setPixmap(cover(5175, 3855));
    qvPlaceTwips(m_cover, 1200, 60, 5175, 3855);
    m_cover->raise();

    auto *close = new QPushButton(QStringLiteral("&Close"), this);
    close->setObjectName(QStringLiteral("Command1"));
    close->setDefault(true);
    qvPlaceTwips(close, 1200, 3960, 975, 375);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);

    m_print = new QvPictureButton(this);
    m_print->setObjectName(QStringLiteral("SSCommand7"));
    m_print->setToolTip(QStringLiteral("Print I Ching Reading"));
    m_print->setPicture(QvButtonPictures::printer(20));
    qvPlaceTwips(m_print, 2280, 3960, 375, 375);
    wirePrint(m_print, ReportIChing);
    // There is nothing to print before a hexagram is on show; ShowHexagram reveals the button.
    m_print->hide();

    m_banner = boxed(this, QStringLiteral("Label10"), 2700, 4020, 2595, 315, 8.25, true);
    m_banner->setText(QStringLiteral("I Ching Divination"));
    qvSetForeColour(m_banner, Yellow);
    qvSetBackColour(m_banner, Red);
    // A label has no click signal, so the banner's mouse presses are caught in eventFilter.
    m_banner->installEventFilter(this);
    m_chooser = new QvComboBox(this);
    m_chooser->setObjectName(QStringLiteral("Combo1"));
    qvPlaceTwips(m_chooser, 2700, 3990, 2595, 315);
    // The chooser stays hidden in the banner's place but works all the same: casts and readings
    // select their hexagram through it.
    m_chooser->hide();
    connect(m_chooser, &QvComboBox::listClicked, this, &QvIChing::chooserChanged);

    m_help = new QPushButton(QStringLiteral("&Help >>"), this);
    m_help->setObjectName(QStringLiteral("Command2"));
    qvPlaceTwips(m_help, 5400, 3960, 975, 375);

    m_castFrame
        = boxed(this, QStringLiteral("Label24"), 1200, 4380, 5175, 1575, 8.25, true, Qt::AlignHCenter | Qt::AlignTop);
    m_castFrame->setText(QStringLiteral("Throwing the I Ching"));
    m_castFrame->setMargin(3);
    qvSetBackColour(m_castFrame, Orange);
    static const char *const methods[3] = { "Use a random number based on the instant you click the button...",
        "Use the Traditional Yarrow Stalks method (Computer version)...",
        "Use the popular Three Coins method (Computer version)..." };
    // The buttons are children of the window, not of the frame they appear in, so hiding the frame
    // does not hide them. The index i is the method number that cast expects.
    for (int i = 0; i < 3; ++i) {
        auto *b = new QPushButton(QString::fromLatin1(methods[i]), this);
        b->setObjectName(qvArrayName(QStringLiteral("Command3"), i));
        qvPlaceTwips(b, 1320, 4680 + 420 * i, 4935, 315);
        connect(b, &QPushButton::clicked, this, [this, i] { cast(i); });
    }

    m_instructions
        = boxed(this, QStringLiteral("Label22"), 6480, 60, 2655, 5955, 8.25, true, Qt::AlignHCenter | Qt::AlignTop);
    m_instructions->setText(QStringLiteral("Instructions"));
    m_instructions->setMargin(3);
    // The frame goes to the bottom of the stack, because the instruction texts are separate labels
    // lying on top of it.
    m_instructions->lower();
    qvLabel(this, QStringLiteral("Label11"), 6600, 300, 2415, 1815,
        QStringLiteral("I Ching (or the Book of Changes) is to be used for consultation. It is based around the "
                       "philosophy that apparent chance events are not random, but are connected to all other events "
                       "happening at the same time. I Ching is used as a way of interpreting the chance events in "
                       "your life."));
    qvLabel(this, QStringLiteral("Label12"), 6600, 2160, 2415, 2175,
        QStringLiteral("The first thing to do when using the I Ching is to decide what it is that you wish to consult "
                       "about. It should be an important matter, and the question should be framed in a way that the "
                       "I Ching will be able to answer. Avoid vague or general questions, and ask specific questions "
                       "such as \"What will be the outcome if I decide to ...\""));
    QLabel *methodsText = qvLabel(this, QStringLiteral("Label18"), 6600, 4560, 2415, 1215,
        QStringLiteral("There are three alternative ways for you to throw your I Ching. The PC will select a Hexagram, "
                       "the PC will simulate throwing 3 coins, or the PC will use the Yarrow Stalks method."));
    qvSetForeColour(methodsText, Blue);

    setupHelpToggle(m_help, Narrow, Wide);
    connect(m_help, &QPushButton::clicked, this, [this] { m_instructions->setVisible(helpShown()); });

    // Load, in its order.
    const WaitCursor wait;
    // The running state has to be noted before the timer is stopped, as restoreMainTimer decides
    // by it whether to start the timer again.
    if (QTimer *t = mainTimer()) {
        m_savedTimerEnabled = t->isActive();
        if (StopMainTimer != 0)
            t->stop();
    }
    FormLoadHook();
    m_inverted = false;
    for (int i = 0; i < 64; ++i)
        m_chooser->addItemData(listItem(i), i);
    // A combo box selects its first item by itself when it is filled. Clearing that leaves no
    // hexagram chosen until a cast or a reading picks one.
    m_chooser->setCurrentIndex(-1);
    QvSystem::randomize();
    // ReadingUpper of -1 means a standard consultation for the current person. Otherwise the two
    // reading globals hold a trigram each, and the window opens directly on the hexagram they
    // form.
    if (ReadingUpper == -1) {
        setWindowTitle(
            QStringLiteral("I Ching for ") + FirstName(CurrentPerson) + QLatin1Char(' ') + Surname(CurrentPerson));
    } else {
        m_help->hide();
        // Swapping two equal trigrams would give the same hexagram, so inverting is not offered.
        if (ReadingUpper == ReadingLower) {
            m_invert->hide();
            m_orientation->hide();
        }
        m_shownUpper = ReadingUpper;
        m_shownLower = ReadingLower;
        m_shownHexagram = HexagramTable(ReadingUpper, ReadingLower);
        m_chooser->setListIndex(m_shownHexagram);
        setWindowTitle(QStringLiteral("I Ching for ") + ReadingSubject);
        // The shorter height leaves out the casting section, whose frame starts at 4380.
        setClientTwips(Narrow, 4830);
        m_castFrame->hide();
        // The casting buttons would lie across the bottom edge; there is no casting here.
        for (int i = 0; i < 3; ++i)
            findChild<QWidget *>(qvArrayName(QStringLiteral("Command3"), i))->hide();
    }
    centreOverMain();
    if (ReadingUpper == -1) {
        applyInitialHelp();
    } else {
        HelpNextShows = Instruct;
        setClientTwips(Narrow, 4830);
    }
    m_instructions->setVisible(helpShown());
    // The height is read only now that both kinds of consultation have their final size. The small
    // picture's top sits 210 twips above the bottom edge, and 457 centres its 180 twips in the
    // 1095 wide panel.
    const int inner = QvRuntime::pixelsToTwips(height());
    // The side panel ends with the window, the shorter personal reading too.
    qvPlaceTwips(panel, 0, 0, 1095, inner);
    qvPlaceTwips(m_smallPicture, 457, inner - 210, 180, 180);
}

// Paints the current state and changes none of it. The shown trigrams and hexagram must already
// agree, because they are painted independently and nothing here checks one against the other.
void QvIChing::ShowHexagram()
{
    const WaitCursor wait;
    const int trigrams[2] = { m_shownUpper, m_shownLower };
    for (int k = 0; k < 2; ++k) {
        const int t = trigrams[k];
        m_trigram[k]->setPixmap(QvMain::storePicture(Store::Trigrams, t));
        m_trigramName[k]->setText(TrigramNames(t));
        qvSetForeColour(m_trigramName[k], TrigramColour(t));
        m_trigramImages[k]->setText(TrigramImages(t));
        m_trigram[k]->setToolTip(TrigramNames(t) + QStringLiteral(" [") + TrigramImages(t) + QStringLiteral("] : ")
            + TrigramDescriptions(t));
    }
    const int h = m_shownHexagram;
    const QPixmap pm = hexagramPicture(h);
    if (pm.isNull())
        m_picture->clear();
    else
        m_picture->setPixmap(pm);
    m_name->setText(HexagramNames(h));
    m_number->setText(QString::number(h + 1));
    m_title->setText(HexagramTitles(h));
    m_heading->setText(HexagramNames(h) + QStringLiteral(" : ") + HexagramTitles(h));
    m_keywords->setText(HexagramKeywords(h));
    // One text holds both parts: what precedes the colon goes to the reading, what follows it to
    // the image line.
    m_reading->setText(TextBeforeColon(HexagramReadings(h)));
    m_image->setText(TextAfterColon(HexagramReadings(h)));
    m_picture->setToolTip(HexagramNames(h) + QStringLiteral(" : ") + HexagramTitles(h));
    // From the first hexagram on the cover stays hidden and printing stays available; nothing in
    // this class reverses either.
    m_cover->hide();
    m_print->show();
}

// Handles a new row in the chooser, whether picked by hand or set by cast, invert or the
// constructor. The rows were added in index order, so the row is the hexagram index.
void QvIChing::chooserChanged()
{
    const int index = m_chooser->listIndex();
    if (index < 0)
        return;
    m_shownHexagram = index;
    // When invert selects the row it has already swapped the trigrams and will call ShowHexagram
    // itself, so working them out again here is not needed.
    if (m_inverted)
        return;
    m_orientation->setText(QStringLiteral("Standard"));
    trigramsOf(m_shownHexagram, m_shownUpper, m_shownLower);
    ShowHexagram();
}

// Obtains a hexagram index from 0 to 63 by the chosen method and shows it by selecting the
// chooser's row. The throwing dialog runs first for all three methods. Yarrow stalks and coins
// then open a second dialog, which hands its outcome back in CastResult.
void QvIChing::cast(int method)
{
    QvWindows::showModal(QStringLiteral("QvThrow"), this);
    if (method == 0) {
        CastResult = static_cast<qint16>(QvSystem::randomInt(64));
    } else {
        // The dialog leaves -1 when it is cancelled or cannot open.
        CastResult = -1;
        QvWindows::showModal(method == 1 ? QStringLiteral("QvYarrow") : QStringLiteral("QvCoins"), this);
    }
    // A cancelled cast leaves everything as it was, the orientation included.
    if (CastResult < 0 || CastResult > 63)
        return;
    // The flag has to be cleared before the row is selected. Were it still set after an inverted
    // hexagram, chooserChanged would return early and the new cast would not appear.
    m_inverted = false;
    m_orientation->setText(QStringLiteral("Standard"));
    m_shownHexagram = CastResult;
    m_chooser->setListIndex(CastResult);
}

// Swaps upper and lower and looks up the hexagram of the new pair, so a second call brings back
// the first hexagram. The button is disabled meanwhile, and the inner block ends the wait cursor
// before it is enabled again.
void QvIChing::invert()
{
    m_invert->setEnabled(false);
    {
        const WaitCursor wait;
        m_orientation->setText(m_inverted ? QStringLiteral("Standard") : QStringLiteral("Inverse"));
        // The flag changes before the row is selected below, since chooserChanged reads it during
        // that call.
        m_inverted = !m_inverted;
        std::swap(m_shownUpper, m_shownLower);
        m_shownHexagram = HexagramTable(m_shownUpper, m_shownLower);
        m_chooser->setListIndex(m_shownHexagram);
        // Needed because chooserChanged does not repaint while the flag is set. On the way back to
        // the standard order it has already done so, and painting the same state twice changes
        // nothing.
        ShowHexagram();
    }
    m_invert->setEnabled(true);
}

void QvIChing::showChooser()
{
    m_chooser->show();
    m_chooser->raise();
}

// A right click on the banner with Shift, Ctrl or Alt held, one of them being enough, brings up
// the chooser. The press is not consumed but goes on to the base class.
bool QvIChing::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_banner && event->type() == QEvent::MouseButtonPress) {
        const auto *e = static_cast<QMouseEvent *>(event);
        if (e->button() == Qt::RightButton
            && (e->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)))
            showChooser();
    }
    return QvDialog::eventFilter(watched, event);
}

// The detail dialog learns its subject from the two globals, so they must be set before it opens.
// Both pictures stay disabled until it closes, which keeps a further double click from asking for
// a second one.
void QvIChing::openTrigramDetails(int k)
{
    m_trigram[0]->setEnabled(false);
    m_trigram[1]->setEnabled(false);
    DetailKind = DetailTrigram;
    DetailIndex = static_cast<qint16>(k == 0 ? m_shownUpper : m_shownLower);
    QvWindows::showModal(QStringLiteral("QvDetail"), this);
    m_trigram[0]->setEnabled(true);
    m_trigram[1]->setEnabled(true);
}

// Puts the main timer back as it was when the window opened. The flag limits this to one time, so
// a repeated call cannot disturb a timer that the main window has changed since. The timer is
// looked up afresh rather than kept as a pointer.
void QvIChing::restoreMainTimer()
{
    if (m_timerRestored)
        return;
    m_timerRestored = true;
    if (QTimer *t = mainTimer()) {
        if (m_savedTimerEnabled)
            t->start();
        else
            t->stop();
    }
}

// In Qt accepting, rejecting and closing a dialog with the window button all end in done, so this
// one place covers every such way out.
void QvIChing::done(int result)
{
    restoreMainTimer();
    QvDialog::done(result);
}
