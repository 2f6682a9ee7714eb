/*
 * Builds a tile-reading window and takes it through a deal, thirteen picks and a written reading.
 * ShuffleTiles clears the layout and, unless the old board is kept, has dealTile put the 144 codes
 * into m_board one per call, in a loop or on the timer. While m_pass is 0 or more a deal is
 * running and picks are ignored. pick turns the code under a back into kind and index, shows that
 * face in the next place and leaves its text there as a tooltip, which fillReading reads back
 * after the thirteenth pick. ShuffleTiles pushes a wait cursor that finishDeal pops, so the two
 * stay paired.
 */
#include "QvMaJong.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTimer>

#include "QvButtonPictures.h"
#include "QvCodes.h"
#include "QvControls.h"
#include "QvDivinationArt.h"
#include "QvGlobal.h"
#include "QvHelpers.h"
#include "QvPlatform.h"
#include "QvSystem.h"

using namespace QvGlobal;
using QvRuntime::QvArray;
using QvRuntime::QvColour;
using QvRuntime::twipsToPixels;

namespace {
constexpr QvColour Jade = 0xC8E4C8;
using QvColours::Blue;
using QvColours::Red;
constexpr QvColour Green = QvColours::DarkGreen;
// Client widths in twips without and with the instructions column; toggleHelp switches between
// them. The column starts at 9360, just inside the narrow width, so it has to be hidden as well as
// cut off.
constexpr int Narrow = 9480;
constexpr int Wide = 11715;

// The symbol tables, filled the first time the window loads.
QvArray<QString> BambooSymbols(0, 9);
QvArray<QString> CircleSymbols(0, 9);
QvArray<QString> NumberSymbols(0, 9);
QvArray<QString> WindSymbols(0, 4);
QvArray<QString> DragonSymbols(0, 3);
QvArray<QString> SeasonSymbols(0, 4);
QvArray<QString> FlowerSymbols(0, 4);

void FillMahJongSymbols()
{
    // The P of "Peacock" marks the tables as filled. If the first bamboo text ever begins with
    // another letter, this test has to change with it, or each new window fills the tables again.
    if (BambooSymbols(0).startsWith(QLatin1Char('P')))
        return;
    const char *const bamboo[9] = { "Peacock - Success, Ambition, Achieving", "Duck - Fidelity, Relations, Partners",
        "Toad - Healing, Health, Unattainable", "Carp - Longevity, Peace, Recovery",
        "Lotus - Rebirth, Beginning, Optimism", "Water - Communicate, Travel, Business",
        "Tortoise - Thought, Patience, Knowledge", "Mushroom - Eccentric, Unusual, Surprise",
        "Willow - Compliance, Waiting, Flexible" };
    const char *const circles[9] = { "Pearl - Wealth, Finances, Frugality", "Pine -  Youth, Confidence, Artistic",
        "Phoenix - Joy, Honesty, Correctness", "Jade - Persistence, Satisfaction, Reward",
        "Dragon - Good Fortune, Extravagance, Loss", "Peach - Femininity, Art, Extravagance",
        "Insect - Activity, Anxiety, Hard Work", "Tiger - Authority, Superior, Conflict",
        "Unicorn - The Future, Planning, Foresight" };
    const char *const numbers[9] = { "Entering - The Door, Choice, Problems", "Sword - Dilemma, Decision, Action",
        "Earth - The Land, Journey, Purchase", "Lute - Music, Leisure, Sociable", "House - Building, Visit, Meeting",
        "Fire - Danger, Intelligence, Inspiration", "Seven Stars - Hope, Imagination, Writing",
        "Knot - Difficulties, Links, Marriage", "Heaven - Temple, Perfection, Wedding" };
    const char *const winds[4]
        = { "North Wind : Obstacles, Hardship, Authority", "East Wind : You, Success, Partnership",
              "South Wind : Reward, Fortune, Recognition", "West Wind : Objective, Obstacles, Partners" };
    const char *const dragons[3] = { "Green Dragon : Begin, Progress, Define",
        "Red Dragon : Success, Fortune, Ambition", "White Dragon : The Unknown, Chaos, Sign" };
    const char *const seasons[4] = { "Spring : Tolerance, Patience, Careful", "Summer : Fertility, Reward, Effort",
        "Autumn : Promotion, Health, Marriage", "Winter : Prudence, Constructive, Study" };
    const char *const flowers[4]
        = { "Plum Blosson : Love, Romance, Happiness", "Orchid : Elegance, Protection, Well-being",
              "Chrysanthemum : Maturity, Health, Leisure", "Bamboo : Wisdom, Success, Examinations" };
    for (int i = 0; i < 9; ++i) {
        BambooSymbols(i) = QString::fromLatin1(bamboo[i]);
        CircleSymbols(i) = QString::fromLatin1(circles[i]);
        NumberSymbols(i) = QString::fromLatin1(numbers[i]);
    }
    for (int i = 0; i < 4; ++i) {
        WindSymbols(i) = QString::fromLatin1(winds[i]);
        SeasonSymbols(i) = QString::fromLatin1(seasons[i]);
        FlowerSymbols(i) = QString::fromLatin1(flowers[i]);
    }
    for (int i = 0; i < 3; ++i)
        DragonSymbols(i) = QString::fromLatin1(dragons[i]);
}

// Kind (0 bamboo .. 6 flowers) and symbol index of a tile code.
void kindOf(int c, int &kind, int &index)
{
    // The codes run in blocks: 36 for each of the three suits, 16 winds, 12 dragons, 4 seasons and
    // 4 flowers. Within a block the remainder gives the symbol, so code 75 is kind 2, index 3, and
    // code 126 is kind 4, index 2. The last branch takes everything from 140 up, so callers must
    // keep c within 0 to 143.
    if (c < 36) {
        kind = 0;
        index = c % 9;
    } else if (c < 72) {
        kind = 1;
        index = (c - 36) % 9;
    } else if (c < 108) {
        kind = 2;
        index = (c - 72) % 9;
    } else if (c < 124) {
        kind = 3;
        index = (c - 108) % 4;
    } else if (c < 136) {
        kind = 4;
        index = (c - 124) % 3;
    } else if (c < 140) {
        kind = 5;
        index = c - 136;
    } else {
        kind = 6;
        index = c - 140;
    }
}
// At most this many tiles of one symbol in a reading.
constexpr int Limit[7] = { 4, 4, 4, 4, 3, 1, 1 };
// Symbols per kind, in step with the divisors in kindOf and the table sizes above. The constructor
// makes one hidden face label for each, so a count set too low would leave pick without a label to
// find.
constexpr int SymbolCount[7] = { 9, 9, 9, 4, 3, 4, 4 };
// Object name stems of the hidden face labels by kind. The constructor names the labels with them
// and pick finds them again by the same names.
const char *const FaceStores[7] = { "Image3", "Image4", "Image5", "Image6", "Image7", "Image8", "Image9" };

// The tooltip of a laid tile.
QString tileText(int kind, int index)
{
    static const char *const suits[3] = { " Bamboo : ", " Circles : ", " Numbers : " };
    // Only the suits get a number and suit name in front, as in "1 Bamboo : Peacock - Success,
    // Ambition, Achieving". The other kinds already carry their name before the colon in the
    // symbol text.
    if (kind < 3)
        return QString::number(index + 1) + QString::fromLatin1(suits[kind]) + QvMaJong::symbolText(kind, index);
    return QvMaJong::symbolText(kind, index);
}

QString separator()
{
    // One hyphen and 46 times a space and a hyphen make 93 characters; fillReading shrinks the
    // font until they fit the list.
    QString s = QStringLiteral("-");
    for (int k = 1; k < 47; ++k)
        s += QStringLiteral(" -");
    return s;
}

struct Place {
    int left, top;
};
// The order is the order of picking, and fillReading relies on it: 0 to 2 are the top row (West),
// 3 to 5 the bottom row (East), 6 to 8 the left column (North), 9 to 11 the right column (South),
// and 12 the centre. Moving an entry puts a tile under the wrong heading.
const Place Places[13]
    = { { 2040, 2880 }, { 2460, 2880 }, { 2880, 2880 }, { 2040, 4560 }, { 2460, 4560 }, { 2880, 4560 }, { 1680, 3300 },
          { 1680, 3720 }, { 1680, 4140 }, { 3240, 3300 }, { 3240, 3720 }, { 3240, 4140 }, { 2460, 3720 } };
} // namespace

// The texts come from the tables that the constructor fills, so this static call gives them only
// once a window has been built. Any kind outside 0 to 5 is read as a flower.
QString QvMaJong::symbolText(int kind, int index)
{
    switch (kind) {
    case 0:
        return BambooSymbols(index);
    case 1:
        return CircleSymbols(index);
    case 2:
        return NumberSymbols(index);
    case 3:
        return WindSymbols(index);
    case 4:
        return DragonSymbols(index);
    case 5:
        return SeasonSymbols(index);
    default:
        return FlowerSymbols(index);
    }
}

QString QvMaJong::TileReadingText(const QString &text)
{
    // A hyphen anywhere in the text decides whether it goes through TextAfterColon, so adding one
    // to a symbol text or taking one out can change its line in the list.
    return text.contains(QLatin1Char('-')) ? TextAfterColon(text) : text;
}

QvMaJong::QvMaJong(QWidget *parent)
    : QvDialog(QStringLiteral("QvMaJong"), parent)
{
    setWindowTitle(QStringLiteral("Mah Jong Divination"));
    setClientTwips(Narrow, 7665);
    qvSetBackColour(this, Jade);

    const int tilePx = twipsToPixels(420);
    // The hidden stores: back designs and the faces of every symbol.
    for (int d = 0; d < 6; ++d) {
        // These labels are never seen; they keep the pixmaps that dealTile copies onto the backs.
        m_design[d] = new QLabel(this);
        m_design[d]->setObjectName(qvArrayName(QStringLiteral("Image2"), d));
        m_design[d]->setPixmap(QvDivinationArt::tileBack(d, tilePx));
        m_design[d]->hide();
    }
    for (int kind = 0; kind < 7; ++kind) {
        for (int i = 0; i < SymbolCount[kind]; ++i) {
            auto *face = new QLabel(this);
            face->setObjectName(qvArrayName(QString::fromLatin1(FaceStores[kind]), i));
            face->setPixmap(QvDivinationArt::tileFace(kind, i, tilePx));
            face->hide();
        }
    }

    // The backs fill the two outer rings of a 22 x 18 grid.
    int k = 0;
    for (int row = 0; row < 18; ++row) {
        for (int col = 0; col < 22; ++col) {
            // Skipping the inner 14 x 18 cells leaves 396 - 252 = 144 places, exactly the size of
            // m_back and the number of tile codes. A change to the grid has to keep that total.
            if (row >= 2 && row < 16 && col >= 2 && col < 20)
                continue;
            m_back[k] = new QvImage(this);
            m_back[k]->setObjectName(qvArrayName(QStringLiteral("Image1"), k));
            m_back[k]->setCursor(Qt::PointingHandCursor);
            qvPlaceTwips(m_back[k], 60 + 420 * col, 60 + 420 * row, 420, 420);
            // k is captured by value, so each back passes on its own number although k goes on
            // counting.
            connect(m_back[k], &QvImage::clicked, this, [this, k] { pick(k); });
            ++k;
        }
    }

    QLabel *frame = qvLabel(this, QStringLiteral("Label1"), 1020, 1680, 3615, 4335, QStringLiteral("Mah Jong Layout"));
    frame->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    frame->setFrameStyle(QFrame::Box | QFrame::Plain);
    frame->setFont(qvFont(QStringLiteral("MS Sans Serif"), 9.75, true));
    frame->setMargin(4);
    struct Design {
        const char *name;
        int left, top, width;
        const char *text;
        QvColour colour;
    };
    const Design designs[] = {
        { "Label2", 1200, 2640, 3240, "West : Obstacles and Solution", 0 },
        { "Label3", 1200, 4980, 3240, "East : Personal Situation", Green },
        { "Label4", 1080, 3420, 600, "North", Blue },
        { "Label5", 1080, 4140, 600, "The Future", Blue },
        { "Label6", 3720, 3420, 870, "South", Red },
        { "Label7", 3720, 4140, 870, "Initial Outcome", Red },
        { "Label10", 2160, 3480, 1020, "Immediate", 0 },
        { "Label11", 2160, 4140, 1020, "Answer", 0 },
    };
    for (const Design &d : designs) {
        QLabel *l
            = qvLabel(this, QString::fromLatin1(d.name), d.left, d.top, d.width, 390, QString::fromLatin1(d.text));
        l->setFont(qvFont(QStringLiteral("MS Sans Serif"), 8.25, true));
        qvSetForeColour(l, d.colour);
        // The narrow North and South captions, 600 and 870 twips wide, keep the default alignment;
        // the wider ones are centred.
        if (d.width > 900)
            l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    }
    for (int p = 0; p < 13; ++p) {
        m_place[p] = new QLabel(this);
        m_place[p]->setObjectName(qvArrayName(QStringLiteral("Image10"), p));
        m_place[p]->setFrameStyle(QFrame::Box | QFrame::Plain);
        qvPlaceTwips(m_place[p], Places[p].left, Places[p].top, 420, 420);
    }
    struct Marker {
        int left, top;
        const char *tip;
    };
    const Marker markers[4] = {
        { 1140, 3660, "North : The Outcome in the Future. Bottom tile represents Success or Failure" },
        { 2430, 5160, "East : Your Personality and Aspects of your Situation" },
        { 3660, 3660, "South : Represents Initial Outcome, and Direction" },
        { 2460, 2160, "West : Outer tiles are Obstacles, Centre is Solution" },
    };
    for (int m = 0; m < 4; ++m) {
        auto *marker = new QLabel(this);
        marker->setObjectName(qvArrayName(QStringLiteral("Image11"), m));
        marker->setPixmap(QvDivinationArt::directionMarker(m, twipsToPixels(480)));
        marker->setToolTip(QString::fromLatin1(markers[m].tip));
        qvPlaceTwips(marker, markers[m].left, markers[m].top, 480, 480);
    }

    m_heading = qvLabel(this, QStringLiteral("Label8"), 4680, 1380, 3675, 285);
    m_heading->setFont(qvFont(QStringLiteral("MS Sans Serif"), 8.25, true));
    qvSetForeColour(m_heading, Red);
    m_reading = new QvListBox(this);
    m_reading->setObjectName(QStringLiteral("List1"));
    qvPlaceTwips(m_reading, 4680, 1680, 3675, 4935);
    m_reading->setFont(qvFont(QStringLiteral("MS Sans Serif"), 8.25));
    m_reading->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_status = qvLabel(this, QStringLiteral("Label18"), 2340, 1140, 6000, 255);
    m_status->setFont(qvFont(QStringLiteral("MS Sans Serif"), 8.25, true));
    // QLabel has no double-click signal, so eventFilter watches this label for the one that
    // restarts the reading.
    m_status->installEventFilter(this);

    m_shuffle = new QPushButton(QStringLiteral("&Shuffle Tiles"), this);
    m_shuffle->setObjectName(QStringLiteral("Command1"));
    qvPlaceTwips(m_shuffle, 1020, 1080, 1275, 375);
    // The passes count from 0, so 2 gives three rounds over the backs, 432 timer steps in all.
    connect(m_shuffle, &QPushButton::clicked, this, [this] { ShuffleTiles(2); });
    auto *close = new QPushButton(QStringLiteral("&Close"), this);
    close->setObjectName(QStringLiteral("Command2"));
    qvPlaceTwips(close, 1020, 6240, 1275, 375);
    // accept ends in done(), which also stops a deal that is still running.
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    auto *print = new QvPictureButton(this);
    print->setObjectName(QStringLiteral("SSCommand3"));
    print->setToolTip(QStringLiteral("Print Mah Jong Divination"));
    print->setPicture(QvButtonPictures::printer(20));
    qvPlaceTwips(print, 2400, 6240, 375, 375);
    wirePrint(print, ReportMahJong);
    m_help = new QPushButton(QStringLiteral("&Help >>"), this);
    m_help->setObjectName(QStringLiteral("Command3"));
    qvPlaceTwips(m_help, 3360, 6240, 1275, 375);
    connect(m_help, &QPushButton::clicked, this, &QvMaJong::toggleHelp);

    m_instructions = qvLabel(this, QStringLiteral("Label9"), 9360, 60, 2175, 7545, QStringLiteral("Instructions"));
    m_instructions->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_instructions->setFrameStyle(QFrame::Box | QFrame::Plain);
    m_instructions->setFont(qvFont(QStringLiteral("MS Sans Serif"), 8.25, true));
    m_instructions->setMargin(3);
    static const char *const help[9] = {
        "Mah Jong Divination is the origin of the well known Game. It is like the Tarot and provides a series of "
        "symbols to be interpreted.",
        "To determine your Fortune you first Shuffle the Tiles, clicking the Shuffle button.",
        "Note: The tiles are laid out around the edge, with only the backs showing.",
        "You may shuffle the Tiles as many times as you like. When you are satisfied, you choose 13 Tiles for the "
        "Layout.",
        "To select a Tile, just click on the Yin Yang symbol representing the back of the tile. Choose at random or "
        "by colour or pattern.",
        "The Tiles are laid out in 5 areas, North, South, East, West and Centre.",
        "The Centre Tile represents the immediate answer, and if positive means success is within your grasp.",
        "The other directions show various aspects of the Divination.",
        "The Reading is displayed in the right hand box for you to Interpret. Two or more of the same Symbol enhances "
        "the aspect.",
    };
    // Stacked by the height each text needs, smaller type when the column would overflow.
    for (const double points : { 8.25, 7.5 }) {
        for (QLabel *t : m_helpTexts)
            delete t;
        // The pointers go with the deleted labels; toggleHelp walks this list later and must not
        // meet a dead one.
        m_helpTexts.clear();
        int top = twipsToPixels(360);
        for (int h = 0; h < 9; ++h) {
            QLabel *t = qvLabel(
                this, qvArrayName(QStringLiteral("Label12"), h), 9480, 360, 1935, 300, QString::fromLatin1(help[h]));
            t->setFont(qvFont(QStringLiteral("MS Sans Serif"), points));
            if (h == 2)
                qvSetForeColour(t, Red);
            // The font is set before this call because the height depends on it.
            const int needed = t->heightForWidth(t->width());
            t->setGeometry(t->x(), top, t->width(), needed);
            top += needed + twipsToPixels(90);
            m_helpTexts.append(t);
        }
        // The first size that fits is kept. If 7.5 points still overflows, the loop ends anyway
        // and those labels stay.
        if (top <= twipsToPixels(7545))
            break;
    }

    // The timer has to exist before the first ShuffleTiles, since even a deal without animation
    // stops it at the end.
    m_timer = new QTimer(this);
    connect(m_timer, &QTimer::timeout, this, &QvMaJong::dealTile);

    // Load, in its order.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    FormLoadHook();
    centreOverMain();
    FillMahJongSymbols();
    // This deal runs to its end inside the call. It also gives m_board its first values, as the
    // array has no initialiser.
    ShuffleTiles(0);
    HelpNextShows = Instruct;
    toggleHelp();
    m_reading->hide();
    m_heading->setText(QStringLiteral("Mah Jong Divination"));
    QApplication::restoreOverrideCursor();
}

void QvMaJong::toggleHelp()
{
    // HelpNextShows tells what the next call should show, not what is visible now, so it is read
    // first and flipped at the end. The constructor sets it from Instruct and then calls this once
    // to bring the window into that state.
    const bool show = HelpNextShows != 0;
    m_instructions->setVisible(show);
    for (QLabel *t : m_helpTexts)
        t->setVisible(show);
    setFixedSize(twipsToPixels(show ? Wide : Narrow), height());
    m_help->setText(show ? QStringLiteral("<< &Help") : QStringLiteral("&Help >>"));
    HelpNextShows = show ? QvRuntime::False : QvRuntime::True;
}

void QvMaJong::ShuffleTiles(int passes)
{
    // A deal in progress gives way to the new one.
    if (dealing()) {
        m_timer->stop();
        m_pass = -1;
        // Pops the wait cursor of the abandoned deal. A new one is pushed just below, and
        // finishDeal will pop only one.
        QApplication::restoreOverrideCursor();
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_heading->setText(QStringLiteral("Mah Jong Divination"));
    m_reading->hide();
    m_reading->clear();
    m_status->setText(QStringLiteral("Click on a Tile to select it into the Layout.    "));
    qvSetForeColour(m_status, Blue);
    // The counts belong to the layout being cleared; left standing, they would use up the limits
    // of the next one.
    for (auto &kind : m_laid)
        for (int &n : kind)
            n = 0;
    for (QLabel *p : m_place) {
        p->clear();
        p->setToolTip(QString());
    }
    // -1 marks a free cell for dealTile. With passes below 0 the board is left alone, so the same
    // codes stay under the same backs.
    if (passes >= 0) {
        for (int &c : m_board)
            c = -1;
    }
    m_offset = 0;
    m_passes = passes;
    m_pickCount = 0;
    // No tile is dealt here, but finishDeal still has to pop the cursor pushed above.
    if (passes < 0) {
        finishDeal();
        return;
    }
    m_pass = 0;
    m_tile = 0;
    if (passes == 0) {
        // dealTile sets m_pass to -1 after the last tile, which ends this loop.
        while (m_pass >= 0)
            dealTile();
        return;
    }
    // The animated deal runs on the timer, a tile at a time; picks wait for it.
    m_shuffle->setEnabled(false);
    m_timer->start(m_dealInterval);
}

void QvMaJong::dealTile()
{
    if (m_pass < 0)
        return;
    // k has two uses in this step: it is the back that gets a new random design, and in pass 0
    // also the tile code placed on the board, usually under a different back.
    const int k = m_tile;
    const int d = QvSystem::randomInt(6);
    m_back[k]->setPixmap(m_design[d]->pixmap());
    m_back[k]->show();
    // Only the first pass places tiles. Later passes change the designs of the backs and leave the
    // board as it is.
    if (m_pass == 0) {
        // The random step is added to the last offset and wrapped: 100 and a step of 90 give 190,
        // so the search starts at cell 46.
        m_offset = QvSystem::randomInt(144) + m_offset;
        while (m_offset > 143)
            m_offset -= 144;
        int cell = -1;
        for (int i = m_offset; i <= 143 && cell < 0; ++i)
            if (m_board[i] == -1)
                cell = i;
        // Nothing was free from the offset up, so the search goes on from cell 0. With k tiles
        // placed, 144 - k cells are still free, so one of the two loops finds a cell and the index
        // below is valid.
        for (int i = 0; i <= m_offset && cell < 0; ++i)
            if (m_board[i] == -1)
                cell = i;
        m_board[cell] = k;
    }
    if (++m_tile == 144) {
        m_tile = 0;
        // The pass number is compared after counting up, so m_passes 0 ends after one round and 2
        // after three.
        if (++m_pass > m_passes) {
            m_pass = -1;
            m_timer->stop();
            finishDeal();
        }
    }
}

void QvMaJong::finishDeal()
{
    // Reached from a completed deal, from a restart on the same board and from closing in
    // mid-deal. Each of these has one wait cursor pending, which is popped here.
    m_pickCount = 0;
    m_shuffle->setEnabled(true);
    QApplication::restoreOverrideCursor();
}

void QvMaJong::restartReading()
{
    // A restart during a deal would cancel it and keep a board with cells still at -1.
    if (dealing())
        return;
    ShuffleTiles(-1);
    // The picks hid their backs; the designs on them are unchanged.
    for (QvImage *b : m_back)
        b->show();
}

void QvMaJong::pick(int back)
{
    // Nothing is read from a board the deal is still filling.
    if (dealing())
        return;
    if (m_pickCount >= 13) {
        QvMessage::beep();
        return;
    }
    int c = m_board[back];
    // A cell still at -1 has no tile, as after a deal cut short by done().
    if (c < 0 || c > 143)
        return;
    int kind = 0, index = 0;
    for (;;) {
        m_back[back]->hide();
        kindOf(c, kind, index);
        // Each dragon has four codes but a limit of 3. With codes 124, 127 and 130 laid, code 133
        // is the same dragon and is replaced by a random one. At most 12 tiles lie here, so some
        // symbol is still under its limit and the loop can end.
        if (m_laid[kind][index] < Limit[kind])
            break;
        // That symbol is used up: a tile from the whole set stands in.
        c = QvSystem::randomInt(144);
    }
    ++m_laid[kind][index];
    QLabel *place = m_place[m_pickCount];
    // The face is looked up by the object name given in the constructor; the result is used
    // without a check, so the names must agree.
    place->setPixmap(findChild<QLabel *>(qvArrayName(QString::fromLatin1(FaceStores[kind]), index))->pixmap());
    // The tooltip is also the only record of what lies in this place, so it must be set before
    // fillReading runs.
    place->setToolTip(tileText(kind, index));
    ++m_pickCount;
    if (m_pickCount == 13) {
        QvMessage::beep();
        m_reading->show();
        fillReading();
        m_status->setText(QStringLiteral("Your Mah Jong Reading is Ready to be Interpreted"));
        qvSetForeColour(m_status, Red);
        m_heading->setText(QStringLiteral("Your Reading from the Mah Jong Layout"));
    }
}

void QvMaJong::fillReading()
{
    m_reading->clear();
    auto tile = [this](int n) { m_reading->addItem(QStringLiteral("    ") + TileReadingText(m_place[n]->toolTip())); };
    // The separator keeps its hyphens; a smaller font lets it span the list
    // (room left for a scroll bar) instead of running off its edge.
    const QString sepText = separator();
    QFont sepFont = m_reading->font();
    const int room = m_reading->width() - 2 * m_reading->frameWidth()
        - m_reading->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_reading) - 6;
    while (QFontMetrics(sepFont).horizontalAdvance(sepText) > room && sepFont.pixelSize() > 6)
        sepFont.setPixelSize(sepFont.pixelSize() - 1);
    // An item created with the list as its parent adds itself at the end and belongs to the list,
    // so the pointer need not be kept.
    auto sep = [&] { (new QListWidgetItem(sepText, m_reading))->setFont(sepFont); };
    m_reading->addItem(QStringLiteral("CENTRE - Immediate Answer"));
    tile(12);
    sep();
    m_reading->addItem(QStringLiteral("EAST - Personal Situation"));
    tile(3);
    tile(4);
    tile(5);
    sep();
    m_reading->addItem(QStringLiteral("SOUTH - Initial Outcome"));
    tile(9);
    tile(10);
    tile(11);
    sep();
    m_reading->addItem(QStringLiteral("WEST - Obstacles and Solution"));
    m_reading->addItem(QStringLiteral(" > Obstacles :"));
    // The outer tiles of the top row are the obstacles; the middle one, place 1, follows as the
    // solution.
    tile(0);
    tile(2);
    m_reading->addItem(QStringLiteral(" > Solution :"));
    tile(1);
    sep();
    m_reading->addItem(QStringLiteral("NORTH - The Future"));
    tile(6);
    tile(7);
    m_reading->addItem(QStringLiteral(" > Final Outcome :"));
    // Place 8 is the bottom tile of the left column.
    tile(8);
}

bool QvMaJong::eventFilter(QObject *watched, QEvent *event)
{
    // The double-click is not consumed; it still goes on to the base class.
    if (watched == m_status && event->type() == QEvent::MouseButtonDblClick)
        restartReading();
    return QvDialog::eventFilter(watched, event);
}

void QvMaJong::done(int result)
{
    // Without this the wait cursor, which holds for the whole application, would remain after the
    // window has closed.
    if (dealing()) {
        m_timer->stop();
        m_pass = -1;
        finishDeal();
    }
    QvDialog::done(result);
}
