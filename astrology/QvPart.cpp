/*
 * Compares a person with a partner: animal, stem and trigram of both, joint texts, and three
 * arrows for the flow of the elements. The constructor builds the controls, then loads both lists
 * and makes the first selection. A picked name leads to showRelationship, which turns the birth
 * date into a row of the year table, fills that side and works out the joint part from what both
 * sides have stored. Results also go into shared QvGlobal values, set before a modal window is
 * opened. Labels are found again by the object names given while building.
 */
#include "QvPart.h"

#include <QApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QSignalBlocker>

#include <cmath>

#include "QvButtonPictures.h"
#include "QvCalendar.h"
#include "QvCalendarTables.h"
#include "QvCodes.h"
#include "QvCompatibility.h"
#include "QvControls.h"
#include "QvGlobal.h"
#include "QvHelpers.h"
#include "QvMainAccess.h"
#include "QvPeople.h"
#include "QvPersonList.h"
#include "QvPictures.h"
#include "QvPlatform.h"
#include "QvSymbolTables.h"
#include "QvTrigramTables.h"

using namespace QvGlobal;
using QvRuntime::QvColour;
using QvRuntime::rgbColour;

namespace {
// Indexed by aspect: 0 animal, 1 stem, 2 trigram. The leading blank is needed because the text is
// appended straight to the tip's sentence.
const char *const AspectSuffix[3] = { " in Earthly Matters (Career, Study, Business)",
    " in Spiritual Matters (Love, Hopes, Fears)", " in Lifestyle Matters (House, Home, Play)" };
// The position is the arrow number that arrowPicture draws and showRelationship chooses, so
// captions and arrows have to keep one order.
const char *const KeyCaptions[5] = { "Your Partner Hinders You", "You Hinder Your Partner", "Your Partner Helps You",
    "You Help Your Partner", "You Balance Your Partner" };

// Client widths without and with the help strip. The strip's frame runs from 9240 to 9240 + 2235 =
// 11475, outside the narrow window and inside the wide one.
constexpr int NarrowTwips = 9225;
constexpr int WideTwips = 11595;

// The key arrows. The person's row stands above the partner's, so an arrow
// pointing down flows from the person to the partner: red hinders, green
// helps, and a blue arrow with two heads balances.
QPixmap arrowPicture(int m, int w, int h)
{
    QPixmap pm = QvPictures::sharpCanvas(QSize(w, h));
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const bool down = m == 1 || m == 3;
    const bool both = m == 4;
    const QColor fill = m <= 1 ? QColor(220, 30, 30) : (m <= 3 ? QColor(20, 160, 40) : QColor(30, 90, 220));
    const qreal cx = w / 2.0;
    const qreal head = h * 0.32;
    const qreal shaft = w * 0.16;
    const qreal top = 1.0, bottom = h - 1.0;
    QPainterPath path;
    // Adds one triangle and returns where the shaft must meet it. With h = 100 the head is 32
    // high, so the lower one has its tip at 99 and its base at 67.
    const auto headAt = [&](qreal tip, qreal dir) {
        // dir -1 points up, +1 points down; returns the base of the head.
        const qreal base = tip - dir * head;
        path.moveTo(cx, tip);
        path.lineTo(cx + w * 0.46, base);
        path.lineTo(cx - w * 0.46, base);
        path.closeSubpath();
        return base;
    };
    qreal from = top, to = bottom;
    if (both) {
        from = headAt(top, -1);
        to = headAt(bottom, 1);
    } else if (down) {
        to = headAt(bottom, 1);
    } else {
        from = headAt(top, -1);
    }
    // The shaft reaches half a pixel into a head, so the shapes overlap. simplified() merges them
    // into one outline; otherwise the pen would draw lines across the arrow where they meet.
    path.addRect(QRectF(cx - shaft, from - 0.5, 2 * shaft, to - from + 1.0));
    p.setPen(QPen(fill.darker(150), 1.0));
    p.setBrush(fill);
    p.drawPath(path.simplified());
    return pm;
}

// The famous-name button: a golden star.
QPixmap starPicture(int px)
{
    QPixmap pm = QvPictures::sharpCanvas(px);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath star;
    // The centre sits 4 percent low to even out the margins: the top point ends 0.54 - 0.46 = 0.08
    // of the size from the upper edge, the lowest points about 0.09 from the lower.
    const QPointF c(px / 2.0, px / 2.0 + px * 0.04);
    for (int k = 0; k < 10; ++k) {
        const qreal r = (k % 2 == 0) ? px * 0.46 : px * 0.19;
        const qreal a = -M_PI / 2 + k * M_PI / 5;
        const QPointF pt = c + QPointF(std::cos(a) * r, std::sin(a) * r);
        if (k == 0)
            star.moveTo(pt);
        else
            star.lineTo(pt);
    }
    star.closeSubpath();
    p.setPen(QPen(QColor(150, 100, 0), 1.0));
    p.setBrush(QColor(255, 200, 30));
    p.drawPath(star);
    return pm;
}

// The I Ching button: six lines of a hexagram on old paper.
QPixmap hexagramPicture(int px)
{
    QPixmap pm = QvPictures::sharpCanvas(px);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(140, 100, 50), 1.0));
    p.setBrush(QColor(250, 236, 200));
    p.drawRoundedRect(QRectF(1.5, 1.5, px - 3, px - 3), 3, 3);
    // Hexagram 63, water over fire: lines alternate.
    QvPictures::paintLines(p, QRectF(px * 0.2, px * 0.18, px * 0.6, px * 0.64), 0b010101, 6, QColor(30, 30, 30));
    return pm;
}

QLabel *bold(QLabel *label)
{
    QFont f = label->font();
    f.setBold(true);
    label->setFont(f);
    return label;
}

// The limits are tested from the highest down, so the first one reached decides: 75 misses 80 and
// gets the colour for 70. Text without a leading number gives 0 and so black.
QvColour verdictColour(const QString &verdict)
{
    // The percentage in the verdict's first two characters.
    const int v = verdict.left(2).trimmed().toInt();
    if (v >= 80)
        return rgbColour(255, 0, 0);
    if (v >= 70)
        return rgbColour(255, 0, 255);
    if (v >= 50)
        return rgbColour(0, 128, 0);
    if (v >= 30)
        return rgbColour(0, 0, 255);
    return rgbColour(0, 0, 0);
}

// Empties a directory slot, so a temporary person starts with nothing of an earlier one.
void clearSlot(int n)
{
    FirstName(n).clear();
    Surname(n).clear();
    for (int k = 0; k <= 5; ++k)
        AddressLines(n, k).clear();
    Telephone(n).clear();
    BirthDate(n) = QDate();
    Sex(n).clear();
    BirthHourBand(n) = 0;
    Age(n) = 0;
}
} // namespace

// The controls are built before the lists are loaded, because a selection made during the load
// needs the labels, pictures and key arrows that showRelationship fills or copies.
QvPart::QvPart(QWidget *parent)
    : QvDialog(QStringLiteral("QvPart"), parent)
{
    setWindowTitle(QStringLiteral("Astrological Relationships from the Chinese Horoscope"));
    setClientTwips(NarrowTwips, 9360);

    const char *pickCaptions[2] = { "Pick your Name", "Pick your Partner's Name" };
    const int pickTops[2] = { 105, 3150 };
    for (int k = 0; k < 2; ++k) {
        bold(qvLabel(this, qvArrayName(QStringLiteral("Label1"), k), 120, pickTops[k] + 45, 2100, 255,
            QString::fromLatin1(pickCaptions[k])));
        m_list[k] = new QvComboBox(this);
        m_list[k]->setObjectName(qvArrayName(QStringLiteral("Combo1"), k));
        // In a sorted list the row says nothing about the person, so the person's index travels
        // with it as item data, read back by selectedDatum.
        m_list[k]->setSortedList(true);
        qvPlaceTwips(m_list[k], 2220, pickTops[k], 3300, 330);
        connect(m_list[k], &QvComboBox::listClicked, this, [this, k] { showRelationship(k); });
        qvLabel(this, qvArrayName(QStringLiteral("Label17"), k), 5640, pickTops[k] + 45, 3465, 255);
    }
    const char *headings[3] = { "Chinese Animal : Physical and Practical", "Heavenly Stem : Spiritual and Emotional",
        "Pa Kua Element and Trigram : Home and Lifestyle" };
    const int headingLeft[3] = { 120, 2700, 5280 };
    const int headingWidth[3] = { 2520, 2520, 3825 };
    for (int c = 0; c < 3; ++c) {
        QLabel *h = bold(qvLabel(this, QStringLiteral("Label%1").arg(18 + c), headingLeft[c], 480, headingWidth[c], 420,
            QString::fromLatin1(headings[c])));
        h->setAlignment(Qt::AlignCenter);
        h->setFrameStyle(QFrame::Box | QFrame::Plain);
        qvSetBackColour(h, rgbColour(255, 240, 208));
    }
    // The person's row ends at 960 + 750 + 4 * 225 = 2610, the arrows take 2625 to 3105, and the
    // partner's list follows at 3150. Taller captions would need all of these moved.
    buildSide(0, 960);
    buildSide(1, 3540);
    // The arrows between the two rows, one under each aspect.
    const int arrowCentre[3] = { 1380, 3960, 7192 };
    for (int j = 0; j < 3; ++j) {
        m_arrow[j] = new QvImage(this);
        m_arrow[j]->setObjectName(qvArrayName(QStringLiteral("Image6"), j));
        qvPlaceTwips(m_arrow[j], arrowCentre[j] - 180, 2625, 360, 480);
    }
    buildJoint();

    // Picture buttons and the two buttons along the bottom.
    auto *famous = new QvPictureButton(this);
    famous->setObjectName(QStringLiteral("SSCommand2"));
    famous->setToolTip(QStringLiteral("Compare the Horoscope of a Famous Name"));
    qvPlaceTwips(famous, 120, 8730, 525, 525);
    famous->setPicture(starPicture(28));
    famous->setEnabled(QvWindows::isRegistered(QStringLiteral("QvFame")));
    connect(famous, &QvPictureButton::clicked, this, &QvPart::showFamousPartner);

    m_iChing = new QvPictureButton(this);
    m_iChing->setObjectName(QStringLiteral("SSCommand1"));
    m_iChing->setToolTip(QStringLiteral("View IChing Reading"));
    qvPlaceTwips(m_iChing, 705, 8730, 525, 525);
    m_iChing->setPicture(hexagramPicture(28));
    m_iChing->setEnabled(QvWindows::isRegistered(QStringLiteral("QvIChing")));
    connect(m_iChing, &QvPictureButton::clicked, this, &QvPart::showIChing);

    auto *print = new QvPictureButton(this);
    print->setObjectName(QStringLiteral("SSCommand3"));
    print->setToolTip(QStringLiteral("Print Partner's Horoscope Report"));
    qvPlaceTwips(print, 1290, 8730, 525, 525);
    print->setPicture(QvButtonPictures::printer(28));
    wirePrint(print, ReportCompatibility);

    auto *info = new QvPictureButton(this);
    info->setObjectName(QStringLiteral("SSCommand6"));
    info->setToolTip(QStringLiteral("Feng Shui Information"));
    qvPlaceTwips(info, 1875, 8730, 525, 525);
    info->setPicture(QvButtonPictures::information(28));
    wireOpener(info, QStringLiteral("QvAstro"),
        [] { TopicTitle = QStringLiteral("Astrology : An Overview of Chinese Astrology"); });

    auto *cycles = new QvPictureButton(this);
    cycles->setObjectName(QStringLiteral("SSCommand8"));
    cycles->setToolTip(QStringLiteral("Element Cycles"));
    qvPlaceTwips(cycles, 2460, 8730, 525, 525);
    cycles->setPicture(QvMain::storePicture(QStringLiteral("Image7"), 1));
    cycles->setEnabled(QvWindows::isRegistered(QStringLiteral("QvElem")));
    connect(cycles, &QvPictureButton::clicked, this, [this, cycles] {
        cycles->setEnabled(false);
        QvWindows::showModal(QStringLiteral("QvElem"), this);
        cycles->setEnabled(true);
    });

    auto *help = new QPushButton(QStringLiteral("&Help >>"), this);
    help->setObjectName(QStringLiteral("Command2"));
    qvPlaceTwips(help, 6120, 8790, 1380, 405);
    auto *close = new QPushButton(QStringLiteral("&Close"), this);
    close->setObjectName(QStringLiteral("Command1"));
    qvPlaceTwips(close, 7680, 8790, 1425, 405);
    close->setDefault(true);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);

    buildHelpStrip();
    setupHelpToggle(help, NarrowTwips, WideTwips);
    // Qt runs the slots of a signal in the order they were connected. Connected after
    // setupHelpToggle, this one reads the state helpShown() has after the click.
    connect(help, &QPushButton::clicked, this, [this] { m_instructions->setVisible(helpShown()); });

    // Load.
    m_aspectElements(0, 0) = -1;
    // 0 is a valid element, so a side without a reading is marked with -1 in its first aspect, and
    // no arrows are drawn meanwhile.
    m_aspectElements(1, 0) = -1;
    ReadingUpper = -1;
    ReadingLower = -1;
    for (int i = 0; i < PersonCount; ++i) {
        const QString text = FirstName(i) + QStringLiteral(" ") + Surname(i);
        m_list[0]->addItemData(text, i);
        m_list[1]->addItemData(text, i);
    }
    // A combo box selects its first item by itself; the window chooses.
    m_list[0]->setCurrentIndex(-1);
    m_list[1]->setCurrentIndex(-1);
    if (PersonCount > 0)
        qvSelectCurrentPerson(m_list[0]);
    // setListIndex counts rows of the sorted list, so 1 is the second name in it and not person
    // number 1.
    if (PersonCount > 1) {
        m_list[1]->setListIndex(1);
    } else {
        PassedIndex = -1;
        QvWindows::showModal(QStringLiteral("QvAdd"), this);
        // QvAdd answers through shared values. The new person is taken to be the last in the
        // directory: with one person before and two after, index 1.
        if (DialogCancelled == QvRuntime::False) {
            const int n = PersonCount - 1;
            m_list[1]->setListIndex(m_list[1]->addItemData(EnteredName, n));
            // The new person also joins the main window's people list.
            if (QWidget *main = QvMain::widget()) {
                // findChildren also looks inside child windows, and another dialog may hold a list
                // of the same name, as QvPerson does. The check of window() passes over those.
                for (QvComboBox *people : main->findChildren<QvComboBox *>(QStringLiteral("Combo1"))) {
                    if (people->window() == main) {
                        people->addItemData(FirstName(n) + QStringLiteral(" : Born ")
                                + QvDates::format(BirthDate(n), QStringLiteral("d mmm yyyy")),
                            n);
                        break;
                    }
                }
            }
        } else if (PersonCount > 0) {
            m_list[1]->setListIndex(0);
        }
    }
    centreOverMain();
    applyInitialHelp();
    m_instructions->setVisible(helpShown());
}

// Builds side k in four columns, with top as the upper edge in twips. The object names are the
// link to showRelationship: in arrays with three lines a side, side 0 has indices 0 to 2 and side
// 1 has 3 to 5.
void QvPart::buildSide(int k, int top)
{
    const auto captions = [this, k, top](const QString &base, int left, int width, int count, int first) {
        for (int r = 0; r < count; ++r) {
            QLabel *l = qvLabel(this, qvArrayName(base, first + r), left, top + 750 + r * 225, width, 225);
            l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
            l->setWordWrap(false);
        }
    };
    const auto picture = [this](const QString &name, int left, int t, int size) {
        auto *image = new QvImage(this);
        image->setObjectName(name);
        image->setStretch(true);
        qvPlaceTwips(image, left, t, size, size);
        return image;
    };
    QvImage *animal = picture(qvArrayName(QStringLiteral("Image2"), k), 1020, top, 720);
    captions(QStringLiteral("Label2"), 120, 2520, 3, 3 * k);
    QvImage *stem = picture(qvArrayName(QStringLiteral("Image3"), k), 3600, top, 720);
    captions(QStringLiteral("Label6"), 2700, 2520, 3, 3 * k);
    m_trigram[k] = picture(qvArrayName(QStringLiteral("Image1"), k), 6030, top + 60, 600);
    const char *trigramLabels[4] = { "Label4", "Label3", "Label13", "Label7" };
    for (int r = 0; r < 4; ++r) {
        QLabel *l = qvLabel(
            this, qvArrayName(QString::fromLatin1(trigramLabels[r]), k), 5280, top + 750 + r * 225, 2100, 225);
        l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        l->setWordWrap(false);
    }
    QvImage *paKua = picture(qvArrayName(QStringLiteral("Image4"), k), 7912, top, 720);
    captions(QStringLiteral("Label5"), 7440, 1665, 3, 3 * k);

    // The shared index is read at the double click, so the viewer gets the latest reading. Kind 3
    // goes with an animal index, 2 with a stem index and 4 with a trigram index; the last column's
    // stem is kept at k + 2.
    connect(animal, &QvImage::doubleClicked, this, [this, k] { openDetails(nullptr, 3, PillarBranches(k)); });
    connect(stem, &QvImage::doubleClicked, this, [this, k] { openDetails(nullptr, 2, PillarStems(k)); });
    connect(paKua, &QvImage::doubleClicked, this, [this, k] { openDetails(nullptr, 2, PillarStems(k + 2)); });
    connect(m_trigram[k], &QvImage::doubleClicked, this, [this, k] {
        const int t = k == 0 ? ReadingUpper : ReadingLower;
        if (t >= 0)
            openDetails(m_trigram[k], 4, t);
    });
}

void QvPart::buildJoint()
{
    auto *rule = new QFrame(this);
    rule->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    qvPlaceTwips(rule, 120, 5250, 8985, 30);
    bold(qvLabel(this, QStringLiteral("Label26"), 120, 5310, 2400, 255, QStringLiteral("Joint Readings")));
    bold(qvLabel(this, QStringLiteral("Label22"), 120, 5595, 4380, 240));
    QLabel *positive = qvLabel(this, QStringLiteral("Label8(0)"), 120, 5835, 4380, 450);
    QLabel *negative = qvLabel(this, QStringLiteral("Label8(1)"), 120, 6285, 4380, 450);
    bold(qvLabel(this, QStringLiteral("Label23"), 120, 6765, 4380, 240));
    QLabel *partnerPositive = qvLabel(this, QStringLiteral("Label9(0)"), 120, 7005, 4380, 450);
    QLabel *partnerNegative = qvLabel(this, QStringLiteral("Label9(1)"), 120, 7455, 4380, 450);
    for (QLabel *l : { positive, partnerPositive })
        qvSetForeColour(l, rgbColour(255, 0, 0));
    for (QLabel *l : { negative, partnerNegative })
        qvSetForeColour(l, rgbColour(0, 0, 255));
    QLabel *verdict = bold(qvLabel(this, QStringLiteral("Label16"), 4620, 5310, 4485, 255));
    verdict->setFont(qvFont(QStringLiteral("MS Sans Serif"), 9.75, true));
    qvLabel(this, QStringLiteral("Label10"), 4620, 5595, 4485, 1080);
    qvLabel(this, QStringLiteral("Label11"), 4620, 6720, 4485, 1185);

    bold(qvLabel(this, QStringLiteral("Label21"), 120, 7980, 3000, 225, QStringLiteral("Key to Relationship Arrows")));
    for (int i = 0; i < 5; ++i) {
        const int left = 120 + i * 1797;
        m_key[i] = new QvImage(this);
        m_key[i]->setObjectName(qvArrayName(QStringLiteral("Image5"), i));
        qvPlaceTwips(m_key[i], left, 8220, 300, 405);
        // These pictures are more than a legend: showRelationship copies the arrows between the
        // rows from them, so they must exist before the first selection.
        m_key[i]->setPixmap(arrowPicture(i, QvRuntime::twipsToPixels(300), QvRuntime::twipsToPixels(405)));
        qvLabel(this, qvArrayName(QStringLiteral("Label12"), i), left + 360, 8220, 1380, 450,
            QString::fromLatin1(KeyCaptions[i]));
    }
}

// The strip lies to the right of the narrow window and comes into view when that is widened. The
// heading is kept in m_instructions because its visibility is switched as well.
void QvPart::buildHelpStrip()
{
    m_instructions
        = bold(qvLabel(this, QStringLiteral("Label27"), 9240, 105, 2235, 9075, QStringLiteral("Instructions")));
    m_instructions->setFrameStyle(QFrame::Box | QFrame::Plain);
    m_instructions->setMargin(4);
    m_instructions->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    qvSetForeColour(m_instructions, rgbColour(0, 0, 128));
    struct Text {
        const char *name;
        const char *text;
    };
    const Text texts[] = {
        { "Label24", "This Screen displays the Astrological match between two people." },
        { "Label25",
            "This is divided into three areas - your Animal signs which characterise your Earthly Aspects, the "
            "Elements which relate to your Spiritual Relationship, and the Pa Kua Trigram which governs Home and "
            "Lifestyle." },
        { "Label28", "Hint: Double Click with the Mouse on any Symbol and the Character is displayed." },
        { "Label29",
            "The Joint Readings starts with a Summary of your individual Aspects (Red for Positive, Blue for "
            "Negative)." },
        { "Label31",
            "Positive Readings are how you normally try to be, Negative is what you might be when out of sorts." },
        { "Label14",
            "The 'Together' Reading provides hints as to how you might react together, and areas where you may "
            "need to compromise and work at." },
        { "Label15",
            "Hint: The Arrows show the flow of Help or Hindrance - Hold the Mouse over an Arrow to see more "
            "detail." },
    };
    // Stacked by the height each text wraps to, inside the frame.
    const int left = QvRuntime::twipsToPixels(9330);
    const int width = QvRuntime::twipsToPixels(2055);
    int top = QvRuntime::twipsToPixels(450);
    for (const Text &t : texts) {
        QLabel *label = qvLabel(this, QString::fromLatin1(t.name), 9330, 450, 2055, 255, QString::fromLatin1(t.text));
        // heightForWidth works in pixels, hence the conversion before the loop. The position and
        // height given to qvLabel are provisional and replaced by setGeometry.
        const int height = label->heightForWidth(width);
        label->setGeometry(left, top, width, height);
        top += height + QvRuntime::twipsToPixels(120);
    }
}

// Gives the person index behind the selected row. Without a selection it gives 0, which is also
// the first person's index, so a caller for whom that matters has to test listIndex() itself.
int QvPart::selectedDatum(int k) const
{
    const int row = m_list[k]->listIndex();
    return row < 0 ? 0 : m_list[k]->itemDatum(row);
}

// Finds the year, fills side k from the year animal, year stem and Kua trigram, then redoes the
// verdict and the arrows from the stored values of both sides, so the sides can be chosen in
// either order.
void QvPart::showRelationship(int k)
{
    QvComboBox *list = m_list[k];
    if (list->listIndex() < 0) {
        m_aspectElements(k, 0) = -1;
        return;
    }
    const auto label = [this](const QString &base, int index) { return findChild<QLabel *>(qvArrayName(base, index)); };
    const auto named = [this](const char *name) { return findChild<QLabel *>(QString::fromLatin1(name)); };

    QApplication::setOverrideCursor(Qt::WaitCursor);
    const int P = selectedDatum(0);
    const int Q = selectedDatum(1);
    const int i = list->itemDatum(list->listIndex());
    if (k == 0)
        SelectPerson(P);
    const QDate birth = BirthDate(i);
    const QString bornText = QStringLiteral("Born: ") + QvDates::format(birth, QStringLiteral("d mmm yyyy"));
    label(QStringLiteral("Label17"), k)->setText(bornText);
    const int y = YearIndex(birth);
    if (y == -1) {
        // Override cursors are stacked, so the one set above needs one restore on each way out;
        // here it comes before the message is shown.
        QApplication::restoreOverrideCursor();
        QvMessage::warn(QStringLiteral("Year for ") + QvDates::format(birth, QStringLiteral("d mmm yyyy"))
                + QStringLiteral(" Not Found"),
            QStringLiteral("Quorvale Error"), this);
        // The side goes back to the person its reading belongs to (no one before
        // its first reading), so names and readings never come from two people.
        const int previous = m_shown[k];
        // Signals stay blocked to the end of this block, so putting the old name back does not
        // start another reading.
        const QSignalBlocker block(list);
        list->setCurrentIndex(-1);
        for (int r = 0; r < list->count(); ++r)
            if (list->itemDatum(r) == previous)
                list->setCurrentIndex(r);
        if (previous >= 0) {
            label(QStringLiteral("Label17"), k)
                ->setText(
                    QStringLiteral("Born: ") + QvDates::format(BirthDate(previous), QStringLiteral("d mmm yyyy")));
            if (k == 0)
                SelectPerson(previous);
        } else {
            label(QStringLiteral("Label17"), k)->clear();
        }
        return;
    }
    // Set once the year is known, so m_shown can serve as the way back when a later choice fails.
    m_shown[k] = i;

    // Year animal.
    const int a = YearAnimals(y) - 1;
    // The year table numbers the animals from 1 and the text arrays from 0, hence the subtraction.
    // The verdict needs the value of both sides, whichever list was clicked.
    m_sideAnimals(k) = static_cast<qint16>(a);
    label(QStringLiteral("Label2"), 3 * k)->setText(AnimalNames(a));
    label(QStringLiteral("Label2"), 3 * k + 1)->setText(BranchNames(a));
    label(QStringLiteral("Label2"), 3 * k + 2)->setText(AnimalTitles(a));
    auto *animal = findChild<QvImage *>(qvArrayName(QStringLiteral("Image2"), k));
    animal->setPixmap(QvMain::storePicture(QStringLiteral("Image6"), a));
    animal->setToolTip(CycleYearName(y) + QStringLiteral(" : ") + AnimalPositive(a));
    m_aspectElements(k, 0) = ElementIndex(ListItem(AnimalAttributes(a), 0));
    // QvPerson keeps year, month, day and hour in slots 0 to 3 of the same shared arrays. Here
    // slots 0 and 1 are the two people's years, and 2 and 3 their trigrams and Pa Kua stems.
    PillarBranches(k) = static_cast<qint16>(a);
    if (k == 0) {
        label(QStringLiteral("Label8"), 0)->setText(QStringLiteral("Positive: ") + AnimalPositive(a));
        label(QStringLiteral("Label8"), 1)->setText(QStringLiteral("Negative: ") + AnimalNegative(a));
        named("Label22")->setText(QStringLiteral("Personal Reading for ") + FirstName(P));
    } else {
        label(QStringLiteral("Label9"), 0)->setText(QStringLiteral("Positive: ") + AnimalPositive(a));
        label(QStringLiteral("Label9"), 1)->setText(QStringLiteral("Negative: ") + AnimalNegative(a));
        named("Label23")->setText(QStringLiteral("Personal Reading for ") + FirstName(Q));
    }

    // Year stem.
    const int s = YearStems(y) - 1;
    label(QStringLiteral("Label6"), 3 * k)->setText(StemNatures(s));
    label(QStringLiteral("Label6"), 3 * k + 1)->setText(StemNames(s));
    label(QStringLiteral("Label6"), 3 * k + 2)->setText(StemTitles(s));
    auto *stem = findChild<QvImage *>(qvArrayName(QStringLiteral("Image3"), k));
    stem->setPixmap(QvMain::storePicture(QStringLiteral("Image5"), s));
    stem->setToolTip(StemNames(s) + QStringLiteral(" [") + StemNatures(s) + QStringLiteral("] : ") + StemTraits(s));
    // Stems come in pairs that share an element, so half the index is the element: stems 6 and 7
    // both give 3.
    m_aspectElements(k, 1) = static_cast<qint16>(s / 2);
    PillarStems(k) = static_cast<qint16>(s);

    // Kua trigram.
    const int n = KuaNumber(birth, Sex(i));
    const int t = KuaTrigram(n);
    if (k == 0)
        ReadingUpper = static_cast<qint16>(t);
    else
        ReadingLower = static_cast<qint16>(t);
    label(QStringLiteral("Label4"), k)->setText(QStringLiteral("Lucky Number = ") + QString::number(n));
    m_trigram[k]->setPixmap(QvMain::storePicture(QStringLiteral("Image2"), t));
    m_trigram[k]->setToolTip(
        TrigramNames(t) + QStringLiteral(" [") + TrigramImages(t) + QStringLiteral("] : ") + TrigramDescriptions(t));
    label(QStringLiteral("Label3"), k)->setText(TrigramNames(t) + QStringLiteral(" - ") + TrigramImages(t));
    label(QStringLiteral("Label13"), k)->setText(ListItem(TrigramDescriptions(t), 0));
    label(QStringLiteral("Label7"), k)->setText(CompassPoints(LifeGroup(t)) + QStringLiteral("ern Life"));
    PillarBranches(k + 2) = static_cast<qint16>(t);

    // Pa Kua stem: the trigram's element as a stem of its polarity.
    const int e = TrigramElement(t);
    m_aspectElements(k, 2) = static_cast<qint16>(e);
    // Reverses the halving used for the year stem: twice the element gives its Yang stem, one more
    // its Yin stem. Element 3 with Yin gives 2 * 3 + 1 = 7, and 7 / 2 is 3 again.
    const int p = 2 * e + (ListItem(TrigramPlaces(t), 2) == QLatin1String("Yin") ? 1 : 0);
    label(QStringLiteral("Label5"), 3 * k)->setText(StemNatures(p));
    label(QStringLiteral("Label5"), 3 * k + 1)->setText(StemNames(p));
    label(QStringLiteral("Label5"), 3 * k + 2)->setText(StemTitles(p));
    auto *paKua = findChild<QvImage *>(qvArrayName(QStringLiteral("Image4"), k));
    paKua->setPixmap(QvMain::storePicture(QStringLiteral("Image5"), p));
    paKua->setToolTip(ElementNames(e) + QStringLiteral(" : ") + ElementTraits(e));
    PillarStems(k + 2) = static_cast<qint16>(p);

    // Compatibility of the two year animals.
    QLabel *verdict = named("Label16");
    // During the load one side is read while the other has no row yet; the texts then stay empty
    // until the pair is complete.
    if (m_list[0]->listIndex() >= 0 && m_list[1]->listIndex() >= 0) {
        const int pair = CompatibilityIndex(m_sideAnimals(0), m_sideAnimals(1));
        named("Label10")->setText(CompatibilityCharacters(pair));
        named("Label11")->setText(CompatibilityAdvice(pair));
        verdict->setText(CompatibilityVerdicts(pair));
        qvSetForeColour(verdict, verdictColour(CompatibilityVerdicts(pair)));
    } else {
        named("Label10")->clear();
        named("Label11")->clear();
        verdict->clear();
    }

    // The arrows of the three aspects.
    if (m_aspectElements(0, 0) != -1 && m_aspectElements(1, 0) != -1) {
        // Testing the first aspect of both sides is enough, since a reading writes the three
        // aspects of its side before it gets here.
        const QString pn = FirstName(P);
        const QString qn = FirstName(Q);
        for (int j = 0; j < 3; ++j) {
            // Steps forward from the person's element to the partner's in the cycle of five. A
            // negative remainder stays negative in C++, hence the added 5: person 4 and partner 1
            // give -3, then 2, so the person hinders the partner.
            const int d = ((m_aspectElements(1, j) - m_aspectElements(0, j)) % 5 + 5) % 5;
            int m = 4;
            QString tip;
            // One step ahead is helped, two steps ahead is hindered; 4 and 3 are the same
            // relations seen from the partner. Person 2 and partner 3 give 1, so arrow 3, green
            // and pointing down.
            switch (d) {
            case 0:
                m = 4;
                tip = pn + QStringLiteral(" Balances ") + qn;
                break;
            case 1:
                m = 3;
                tip = pn + QStringLiteral(" Helps ") + qn;
                break;
            case 4:
                m = 2;
                tip = qn + QStringLiteral(" Helps ") + pn;
                break;
            case 2:
                m = 1;
                tip = pn + QStringLiteral(" Hinders ") + qn;
                break;
            default:
                m = 0;
                tip = qn + QStringLiteral(" Hinders ") + pn;
                break;
            }
            m_arrow[j]->setPixmap(m_key[m]->pixmap());
            m_arrow[j]->setProperty("arrow", m);
            m_arrow[j]->setToolTip(tip + QString::fromLatin1(AspectSuffix[j]));
        }
    }
    QApplication::restoreOverrideCursor();
}

void QvPart::showFamousPartner()
{
    QvWindows::showModal(QStringLiteral("QvFame"), this);
    if (DialogCancelled != QvRuntime::False)
        return;
    QvComboBox *partners = m_list[1];
    // A name already in the list is selected again instead of taking another slot; a directory
    // person of that name counts too.
    for (int r = 0; r < partners->count(); ++r) {
        if (partners->itemText(r) == FamousName) {
            partners->setListIndex(r);
            return;
        }
    }
    // The temporary person takes the next slot above the directory.
    const int n = partners->count();
    // The list has one row per directory person plus one per famous name added, so its row count
    // is the next free index: 12 people and 2 famous names give slot 14. PersonCount is not
    // raised, which keeps the slot outside the directory.
    if (n > PersonSlotMax) {
        QvMessage::warn(
            QStringLiteral("You have entered the maximum number of Names"), QStringLiteral("Feng Shui Message"), this);
        return;
    }
    // Must come before the new values, as it empties those fields too, along with address and
    // telephone, which are not set here.
    clearSlot(n);
    FirstName(n) = FamousName;
    BirthDate(n) = FamousBirthDate;
    Sex(n) = FamousSex;
    BirthHourBand(n) = 7;
    // Selected last, because the reading takes name, birth date and sex from the slot.
    partners->setListIndex(partners->addItemData(FamousName, n));
}

// Needs a trigram from both sides; without them the click opens nothing. The trigrams themselves
// travel in ReadingUpper and ReadingLower.
void QvPart::showIChing()
{
    m_iChing->setEnabled(false);
    if (ReadingUpper != -1 && ReadingLower != -1) {
        ReadingSubject = FirstName(selectedDatum(0)) + QStringLiteral(" and ") + FirstName(selectedDatum(1));
        QvWindows::showModal(QStringLiteral("QvIChing"), this);
    }
    m_iChing->setEnabled(true);
}

// DetailKind and DetailIndex carry the request to the viewer and therefore have to be set before
// showModal.
void QvPart::openDetails(QvImage *trigram, int kind, int index)
{
    // Only the trigram pictures wait for the viewer to close.
    if (trigram)
        trigram->setEnabled(false);
    DetailKind = static_cast<qint16>(kind);
    DetailIndex = static_cast<qint16>(index);
    QvWindows::showModal(QStringLiteral("QvDetail"), this);
    if (trigram)
        trigram->setEnabled(true);
}
