/*
 * Shows the facts about one symbol: a small picture or star number, up to twelve captioned rows
 * and a large picture. What to show comes from the globals DetailKind and DetailIndex, which must
 * be set before the dialog is created, because the constructor ends by loading them. ShowDetails
 * fills the whole window from the tables for that kind. Clicking the star number or
 * double-clicking the small picture moves DetailIndex on and runs ShowDetails again, so the global
 * keeps the last symbol reached. The information button opens the topic window that belongs to the
 * kind.
 */
#include "QvDetail.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

#include "QvArchive.h"
#include "QvButtonPictures.h"
#include "QvCompatibility.h"
#include "QvControls.h"
#include "QvGlobal.h"
#include "QvHelpers.h"
#include "QvMainAccess.h"
#include "QvPictures.h"
#include "QvPlatform.h"
#include "QvSymbolTables.h"
#include "QvTrigramTables.h"
#include "QvWaitCursor.h"

using namespace QvGlobal;
using namespace QvColours;

namespace {
using QvRuntime::QvArray;
// Bounds-checked like the tables: a symbol outside its kind is a subscript
// error, never a read past the end.
const QvArray<int> RowCount(0, 5, { 11, 7, 8, 6, 12, 12 });
// The highest index of each kind, after which stepSymbol returns to 0. Nine Star has no entry,
// since stepStar handles its range of 1 to 9.
const QvArray<int> LastIndex(0, 4, { 4, 3, 9, 11, 7 });
// Big-picture digit: the TrigramIndex of the element's trigram.
const QvArray<int> ElementDigit(0, 4, { 6, 0, 1, 2, 4 });
const QvArray<int> CompassDigit(0, 3, { 4, 6, 0, 2 });
const QvArray<int> AnimalDigit(0, 11, { 4, 1, 6, 6, 1, 0, 0, 1, 2, 2, 1, 4 });
// By Nine Star number 1..9.
const QvArray<int> StarDigit(1, 9, { 4, 1, 6, 6, 1, 2, 2, 1, 0 });
// Where each star's text stands in LoShuTexts.
const QvArray<int> StarHomePalace(1, 9, { 7, 2, 3, 0, 4, 8, 5, 6, 1 });
// The star's element, as an index into ElementNames, ElementTitles and ElementInfo.
const QvArray<int> StarElement(1, 9, { 4, 2, 0, 0, 2, 3, 3, 2, 1 });
const QvArray<QvColour> StarBack(1, 9, { White, Black, Green, DarkGreen, Yellow, White, Red, White, Magenta });

// The star's name within its Lo Shu text: the tail from its fifth character,
// cut before the first "(".
QString starName(const QString &loShu)
{
    // Four characters or fewer leave an empty name. A blank before the bracket is kept: "1234Name
    // (x)" gives "Name ".
    QString name = TextAfterColon(loShu).mid(4);
    const int paren = name.indexOf(QLatin1Char('('));
    if (paren >= 0)
        name = name.left(paren);
    return name;
}
} // namespace

// Builds a fixed set of controls that serves every kind; ShowDetails then decides which are seen
// and what they say.
QvDetail::QvDetail(QWidget *parent)
    : QvDialog(QStringLiteral("QvDetail"), parent)
{
    setWindowTitle(QStringLiteral("Feng Shui Details"));
    setClientTwips(7260, 5460);
    qvSetBackColour(this, LightOrange);

    m_small = new QvImage(this);
    m_small->setObjectName(QStringLiteral("Image1"));
    m_small->setFrameStyle(QFrame::Box | QFrame::Plain);
    m_small->setStretch(true);
    qvPlaceTwips(m_small, 120, 120, 1020, 1020);
    connect(m_small, &QvImage::doubleClicked, this, &QvDetail::stepSymbol);

    // Takes the same place as the small picture. ShowDetails shows one of the two and hides the
    // other.
    m_number = new QvPanel(this, QvPanel::Raised);
    m_number->setObjectName(QStringLiteral("SSPanel1"));
    m_number->setFont(qvFont(QStringLiteral("Arial"), 36, true));
    qvPlaceTwips(m_number, 120, 120, 1020, 1020);
    connect(m_number, &QvPanel::clicked, this, &QvDetail::stepStar);

    m_heading = new QLabel(this);
    m_heading->setObjectName(QStringLiteral("Label3"));
    m_heading->setFont(qvFont(QStringLiteral("MS Sans Serif"), 9.75, true));
    qvSetForeColour(m_heading, Blue);
    qvPlaceTwips(m_heading, 1320, 240, 1800, 330);

    m_topic = new QvPictureButton(this);
    m_topic->setObjectName(QStringLiteral("SSCommand6"));
    m_topic->setToolTip(QStringLiteral("Feng Shui Information"));
    qvPlaceTwips(m_topic, 1320, 630, 510, 510);
    m_topic->setPicture(QvButtonPictures::information(28));
    connect(m_topic, &QvPictureButton::clicked, this, &QvDetail::openTopic);

    // Twelve rows are the most a kind uses. The last ends at 1275 + 3300 + 270 = 4845 twips, just
    // above the Close button at 4965.
    for (int r = 0; r < 12; ++r) {
        m_legend[r] = new QLabel(this);
        m_legend[r]->setObjectName(qvArrayName(QStringLiteral("Label1"), r));
        qvPlaceTwips(m_legend[r], 120, 1275 + r * 300, 975, 270);
        m_value[r] = new QLabel(this);
        m_value[r]->setObjectName(qvArrayName(QStringLiteral("Label2"), r));
        m_value[r]->setFrameStyle(QFrame::Box | QFrame::Plain);
        qvSetBackColour(m_value[r], White);
        qvPlaceTwips(m_value[r], 1110, 1275 + r * 300, 2070, 270);
    }

    m_big = new QLabel(this);
    m_big->setObjectName(QStringLiteral("Image2"));
    m_big->setFrameStyle(QFrame::Box | QFrame::Plain);
    m_big->setScaledContents(true);
    qvSetBackColour(m_big, White);
    qvPlaceTwips(m_big, 3255, 67, 3930, 5325);

    auto *close = new QPushButton(QStringLiteral("&Close"), this);
    close->setObjectName(QStringLiteral("Command3"));
    close->setDefault(true);
    qvPlaceTwips(close, 1920, 4965, 1260, 375);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);

    // The hourglass for the length of the load, also when it fails.
    const QvWaitCursor wait;
    // Runs without the guard that the stepping handlers use, so an error in this first load is not
    // ignored here.
    ShowDetails();
}

// The list is in the order of the kinds, as are topicTitle and RowCount, so a new kind needs an
// entry in each. An unknown kind gives an empty name.
QString QvDetail::topicWindow(int kind)
{
    static const char *const pages[6] = { "QvElem", "QvComp", "QvStems", "QvYears", "QvTrig", "QvKi" };
    return (kind >= 0 && kind < 6) ? QString::fromLatin1(pages[kind]) : QString();
}

QString QvDetail::topicTitle(int kind)
{
    static const char *const titles[6] = { "Elements : Cycles of the Five Chinese Elements",
        "Directions : The Chinese Compass Points", "Heavenly Stems : The 10 Stems and their Meanings",
        "Chinese Years : Animals, Elements and the Chinese New Year",
        "Trigrams : The Pa Kua in the Later Heaven Sequence", "Nine Star Ki : Feng Shui Astrology" };
    return (kind >= 0 && kind < 6) ? QString::fromLatin1(titles[kind]) : QString();
}

// The row must be 0 to 11, as these are plain arrays without a bounds check.
void QvDetail::setRow(int row, const QString &legend, const QString &value, bool bold)
{
    m_legend[row]->setText(legend);
    m_value[row]->setText(value);
    QFont f = m_value[row]->font();
    // Set for plain rows too, so that a label used again does not keep an earlier bold.
    f.setBold(bold);
    m_value[row]->setFont(f);
    // Long values (a trigram's emblems) are read in full from the tooltip.
    m_value[row]->setToolTip(value);
}

// Fetches the picture by its member name, so digit 6 asks for "e6". The scratch file is needed
// only until the picture is loaded and is then removed. If the fetch or the load fails, the label
// is emptied rather than left with the previous symbol's picture.
void QvDetail::setBigPicture(int digit)
{
    const QString member = QStringLiteral("e") + QString::number(digit);
    QPixmap pm;
    if (GetFontFile(member)) {
        pm = QvPictures::loadPicture(ScratchFile());
        QFile::remove(ScratchFile());
    }
    m_big->setPixmap(pm);
    if (pm.isNull())
        m_big->clear();
}

// Each case sets the small picture, heading, tooltip and rows, and picks the digit of the large
// picture; the common steps follow the switch. A case must fill as many rows as RowCount gives for
// its kind, or old text would show in the rest.
void QvDetail::ShowDetails()
{
    // Starts from the layout with the small picture; the Nine Star case swaps it for the number.
    m_number->hide();
    m_small->show();
    const int i = DetailIndex;
    const int kind = DetailKind;
    QString tip;
    int digit = 0;
    switch (kind) {
    case DetailElement: {
        m_small->setPixmap(QvMain::storePicture(Store::Elements, i));
        tip = ElementNames(i) + QStringLiteral(" : ") + ElementTraits(i);
        m_heading->setText(QStringLiteral("Element"));
        digit = ElementDigit(i);
        // These captions follow the order of the items in ElementInfo, where item 0 is the season
        // and item 3 the planet. The Nine Star case reads those two by number, so the order has to
        // hold for both.
        static const char *const legends[]
            = { "Season", "Direction", "Colour", "Planet", "Weather", "Taste", "Emotion", "Action" };
        setRow(0, QStringLiteral("English"), ElementNames(i));
        setRow(1, QStringLiteral("Chinese"), ElementChineseNames(i), true);
        setRow(2, QStringLiteral("Archetype"), ElementTitles(i));
        for (int k = 0; k < 8; ++k)
            setRow(3 + k, QString::fromLatin1(legends[k]), ListItem(ElementInfo(i), k));
        break;
    }
    case DetailCompassPoint: {
        m_small->setPixmap(QvMain::storePicture(Store::Directions, i));
        // The part before the colon is the direction, and the part after it is a list of six
        // items, one for each remaining row.
        const QString head = TextBeforeColon(CelestialAnimals(i));
        const QString a = TextAfterColon(CelestialAnimals(i));
        tip = head;
        m_heading->setText(QStringLiteral("Compass"));
        digit = CompassDigit(i);
        setRow(0, QStringLiteral("Direction"), head);
        setRow(1, QStringLiteral("Animal"), ListItem(a, 0));
        setRow(2, QStringLiteral("Chinese"), ListItem(a, 1), true);
        setRow(3, QStringLiteral("Element"), ListItem(a, 2));
        setRow(4, QStringLiteral("Season"), ListItem(a, 3));
        setRow(5, QStringLiteral("Yin Yang"), ListItem(a, 4));
        setRow(6, QStringLiteral("Aspect"), ListItem(a, 5));
        break;
    }
    case DetailStem: {
        m_small->setPixmap(QvMain::storePicture(Store::Stems, i));
        tip = StemNatures(i) + QStringLiteral(" : ") + StemTraits(i);
        m_heading->setText(QStringLiteral("Heavenly Stem"));
        // Two stems in a row share an element: stems 6 and 7 both give element 3, whose digit is
        // 2.
        digit = ElementDigit(i / 2);
        setRow(0, QStringLiteral("English"), StemNatures(i));
        setRow(1, QStringLiteral("Chinese"), StemNames(i), true);
        setRow(2, QStringLiteral("Archetype"), StemTitles(i));
        static const char *const legends[] = { "Season", "Direction", "Planet", "Emblem", "Yin Yang" };
        for (int k = 0; k < 5; ++k)
            setRow(3 + k, QString::fromLatin1(legends[k]), ListItem(StemAttributes(i), k));
        break;
    }
    case DetailAnimal: {
        m_small->setPixmap(QvMain::storePicture(Store::Animals, i));
        tip = AnimalNames(i) + QStringLiteral(" : ") + AnimalPositive(i);
        m_heading->setText(QStringLiteral("Animal"));
        digit = AnimalDigit(i);
        setRow(0, QStringLiteral("English"), AnimalNames(i));
        setRow(1, QStringLiteral("Chinese"), BranchNames(i), true);
        setRow(2, QStringLiteral("Archetype"), AnimalTitles(i));
        setRow(3, QStringLiteral("Element"), ListItem(AnimalAttributes(i), 0));
        setRow(4, QStringLiteral("Direction"), ListItem(AnimalAttributes(i), 1));
        setRow(5, QStringLiteral("Yin Yang"), ListItem(AnimalAttributes(i), 2));
        break;
    }
    case DetailTrigram: {
        m_small->setPixmap(QvMain::storePicture(Store::TrigramsAlt, i));
        tip = TrigramNames(i) + QStringLiteral(" : ") + TrigramDescriptions(i);
        m_heading->setText(QStringLiteral("Trigram"));
        // The large pictures are numbered by trigram, so here the index needs no table.
        digit = i;
        // The rows do not follow the order of this list: the aspect is item 3 but comes last.
        const QString &d = TrigramDescriptions(i);
        setRow(0, QStringLiteral("Chinese"), TrigramNames(i), true);
        setRow(1, QStringLiteral("Element"), ListItem(TrigramPlaces(i), 1));
        setRow(2, QStringLiteral("Emblems"), TrigramImages(i));
        setRow(3, QStringLiteral("Archetype"), ListItem(d, 0));
        setRow(4, QStringLiteral("Direction"), ListItem(TrigramPlaces(i), 0));
        setRow(5, QStringLiteral("Yin Yang"), ListItem(TrigramPlaces(i), 2));
        setRow(6, QStringLiteral("Family"), ListItem(d, 2));
        setRow(7, QStringLiteral("Season"), ListItem(d, 4));
        setRow(8, QStringLiteral("Animal"), ListItem(d, 5));
        setRow(9, QStringLiteral("Colour"), ListItem(d, 6));
        setRow(10, QStringLiteral("Fortune"), ListItem(d, 7));
        setRow(11, QStringLiteral("Aspect"), ListItem(d, 3));
        break;
    }
    case DetailNineStar: {
        const int k = i;
        // Star 6, for example, has its text in entry 8 of LoShuTexts, element 3 and large picture
        // 2, on a white ground.
        const int p = StarHomePalace(k);
        const int e = StarElement(k);
        const int t = StarTrigram(k);
        // A star without a trigram has -1, which is no valid index. It takes entry 8 of
        // NineHouses, after the eight trigrams, and the rows below test t before using it.
        const int h = t == -1 ? 8 : t;
        m_small->hide();
        m_small->clear();
        m_number->show();
        m_number->setText(QString::number(k));
        qvSetBackColour(m_number, StarBack(k));
        // Star 2 has a black ground, so its number must be white to be seen.
        qvSetForeColour(m_number, k == 2 ? White : Black);
        m_number->setToolTip(LoShuTexts(p));
        m_heading->setText(QStringLiteral("Nine Star Ki"));
        digit = StarDigit(k);
        const QString aspects = TextAfterColon(NineHouses(h));
        setRow(0, QStringLiteral("Star"), starName(LoShuTexts(p)), true);
        setRow(1, QStringLiteral("Element"), ElementNames(e));
        setRow(2, QStringLiteral("Trigram"), t == -1 ? QStringLiteral("None") : TrigramNames(t), true);
        setRow(3, QStringLiteral("Archetype"), ElementTitles(e));
        setRow(4, QStringLiteral("Direction"), TextBeforeColon(LoShuTexts(p)));
        setRow(
            5, QStringLiteral("Image"), t == -1 ? QStringLiteral("The Centre") : ListItem(TrigramDescriptions(t), 0));
        setRow(6, QStringLiteral("Season"), ListItem(ElementInfo(e), 0));
        setRow(7, QStringLiteral("Planet"), ListItem(ElementInfo(e), 3));
        setRow(8, QStringLiteral("Energy"), TextBeforeColon(NineHouses(h)));
        setRow(9, QStringLiteral("Aspects"), ListItem(aspects, 0));
        // The blank captions carry on the list of aspects begun in row 9.
        setRow(10, QString(), ListItem(aspects, 1));
        setRow(11, QString(), ListItem(aspects, 2));
        break;
    }
    default:
        break;
    }
    // Empty for a star, which has its tooltip on the number instead.
    m_small->setToolTip(tip);
    setBigPicture(digit);
    m_big->setToolTip(tip);
    // An unknown kind has no rows, so every caption and value is hidden.
    const int n = (kind >= 0 && kind < 6) ? RowCount(kind) : 0;
    for (int r = 0; r < 12; ++r) {
        m_legend[r]->setVisible(r < n);
        m_value[r]->setVisible(r < n);
    }
    setWindowTitle(m_heading->text() + QStringLiteral(" Details"));
    // The button works only when the kind's topic window is registered, so openTopic is not
    // reached by a click without one.
    m_topic->setEnabled(QvWindows::isRegistered(topicWindow(kind)));
}

// Moves on to the next symbol of the same kind and wraps at the end: after element 4 the index
// becomes 5, which is above LastIndex(0) = 4, and goes back to 0. The index is raised before the
// load, so it stays raised if the load fails.
void QvDetail::stepSymbol()
{
    m_small->setEnabled(false);
    // An error while stepping is ignored; the window stays open.
    const bool ignoreErrors = true;
    QvGuard::run(
        [this] {
            DetailIndex = QvRuntime::add16(DetailIndex, 1);
            // The test on the kind comes first because LastIndex has entries for 0 to 4 only.
            if (DetailKind >= 0 && DetailKind < DetailNineStar && DetailIndex > LastIndex(DetailKind))
                DetailIndex = 0;
            ShowDetails();
        },
        ignoreErrors);
    // Placed after the guard, so the picture takes clicks again even when an error was ignored.
    m_small->setEnabled(true);
}

// Stars count from 1, so 9 goes to 10 and then back to 1, never to 0, for which the star tables
// have no entry.
void QvDetail::stepStar()
{
    m_number->setEnabled(false);
    const bool ignoreErrors = true;
    QvGuard::run(
        [this] {
            DetailIndex = QvRuntime::add16(DetailIndex, 1);
            if (DetailIndex > 9)
                DetailIndex = 1;
            ShowDetails();
        },
        ignoreErrors);
    m_number->setEnabled(true);
}

void QvDetail::openTopic()
{
    // Set before the window opens, so that the title is in place by then.
    TopicTitle = topicTitle(DetailKind);
    QvWindows::showModal(topicWindow(DetailKind), this);
}
