/*
 * Shows a yin yang symbol beside a table of thirty pairs of opposites. When the pointer reaches
 * the symbol, a pair drawn at random from the table becomes its tooltip; a click moves the symbol
 * on to another of four colourings. m_pairChosen holds the pair steady while the pointer stays on
 * the symbol, and is cleared by eventFilter() over the texts and by mouseMoveEvent() over the page
 * itself. The constructor has to fill the word tables before it copies them into the grid, and
 * approachSymbol() reads the words back from the grid.
 */
#include "QvYang.h"

#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>

#include "QvComputedArt.h"
#include "QvComputedTopics.h"
#include "QvControls.h"
#include "QvGlobal.h"
#include "QvMainAccess.h"
#include "QvSystem.h"

using namespace QvGlobal;

namespace {
const char *const Balance = "Everything holds both yin and yang, each growing from the other. "
                            "Feng shui seeks their balance in a home: neither too dark and still, "
                            "nor too bright and busy.";
const char *const Symbol = "Point at the symbol to see a pair of opposites; click it to change its colours.";
} // namespace

QvYang::QvYang(QWidget *parent)
    : QvComputedPage({ QStringLiteral("QvYang"), QStringLiteral("Yin and Yang"), 0xE0E0E0, QStringLiteral("Label1"),
                         QStringLiteral("Yin and Yang : Balance of Opposites"), QStringLiteral("Command1") },
        parent)
{
    FillYinYangWords();
    if (QWidget *main = QvMain::widget())
        setWindowIcon(main->windowIcon());
    // Without tracking Qt reports moves only while a button is held. The page, the symbol and both
    // texts each need it, or leaving the symbol would go unnoticed.
    setMouseTracking(true);

    m_symbol = new QvImage(this);
    m_symbol->setObjectName(QStringLiteral("Image1"));
    m_symbol->setStretch(true);
    m_symbol->setPixmap(QvComputedArt::yinYang(0, 96));
    m_symbol->setMouseTracking(true);
    m_symbol->installEventFilter(this);
    qvPlaceTwips(m_symbol, 600, 480, 1260, 1260);
    connect(m_symbol, &QvImage::clicked, this, &QvYang::nextSymbol);
    // These four are never shown. They only keep the colourings ready for nextSymbol(), which
    // copies a picture from them.
    for (int k = 0; k < 4; ++k) {
        m_hidden[k] = new QvImage(this);
        m_hidden[k]->setObjectName(qvArrayName(QStringLiteral("Image2"), k));
        m_hidden[k]->setStretch(true);
        m_hidden[k]->setPixmap(QvComputedArt::yinYang(k, 96));
        qvPlaceTwips(m_hidden[k], 600, 480, 1260, 1260);
        m_hidden[k]->hide();
    }

    for (const auto &[name, text, top, height] :
        { std::tuple { "Label2", Balance, 1830, 1365 }, std::tuple { "Label3", Symbol, 3240, 600 } }) {
        QLabel *l = reading(QString::fromLatin1(name), 120, top, 2280, height, QString::fromLatin1(text),
            QString::fromLatin1(name) == QLatin1String("Label3") ? 0xFF0000 : 0, false, true);
        l->setMouseTracking(true);
        // Lets a move onto a text clear m_pairChosen, just as a move onto the bare page does.
        l->installEventFilter(this);
    }

    // Row 0 serves as the heading row because the grid's own headers are hidden, so the thirty
    // pairs fill rows 1 to 30.
    m_grid = new QTableWidget(31, 2, this);
    m_grid->setObjectName(QStringLiteral("Grid1"));
    m_grid->horizontalHeader()->hide();
    m_grid->verticalHeader()->hide();
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionMode(QAbstractItemView::NoSelection);
    m_grid->setFocusPolicy(Qt::NoFocus);
    m_grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_grid->verticalHeader()->setDefaultSectionSize(QvRuntime::twipsToPixels(240));
    qvPlaceTwips(m_grid, 2520, 480, 3375, 2880);
    centreOverMain();

    // Each column 0.47 of the grid's width, in whole twips.
    const int column = static_cast<int>(0.47 * QvRuntime::pixelsToTwips(m_grid->width()));
    // Two columns take 94 per cent of the width and leave the rest for the vertical scroll bar. A
    // grid of 3375 twips gives 1586 twips a column, the fraction of 1586.25 being dropped.
    for (int c = 0; c < 2; ++c)
        m_grid->setColumnWidth(c, QvRuntime::twipsToPixels(column));
    QFont bold = m_grid->font();
    bold.setBold(true);
    for (int c = 0; c < 2; ++c) {
        auto *head = new QTableWidgetItem(c == 0 ? QStringLiteral("YIN") : QStringLiteral("YANG"));
        head->setTextAlignment(Qt::AlignCenter);
        head->setFont(bold);
        head->setBackground(QColor(192, 192, 192));
        m_grid->setItem(0, c, head);
    }
    for (int r = 0; r < 30; ++r) {
        m_grid->setItem(r + 1, 0, new QTableWidgetItem(YinWords(r)));
        m_grid->setItem(r + 1, 1, new QTableWidgetItem(YangWords(r)));
    }
}

// Enter events go on to the base class after the pair is dealt with, while moves stop here.
bool QvYang::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseMove || event->type() == QEvent::Enter) {
        if (watched == m_symbol)
            approachSymbol();
        else
            m_pairChosen = QvRuntime::False;
        // Kept from the page beneath, which would take the move for leaving the picture.
        if (event->type() == QEvent::MouseMove)
            return true;
    }
    return QvComputedPage::eventFilter(watched, event);
}

void QvYang::mouseMoveEvent(QMouseEvent *event)
{
    m_pairChosen = QvRuntime::False;
    QvComputedPage::mouseMoveEvent(event);
}

void QvYang::approachSymbol()
{
    // Every move over the symbol comes here, so without this test the tooltip would change with
    // each one.
    if (m_pairChosen)
        return;
    m_pairChosen = QvRuntime::True;
    // Skips the heading row. With 31 rows, a random value of 0.5 gives 15 + 1 = 16, and values
    // from 0 up to but not including 1 give rows 1 to 30.
    const int r = static_cast<int>(QvSystem::rnd() * (m_grid->rowCount() - 1)) + 1;
    m_symbol->setToolTip(QStringLiteral("Yin and Yang : A Balance of ") + m_grid->item(r, 0)->text()
        + QStringLiteral(" and ") + m_grid->item(r, 1)->text());
}

void QvYang::nextSymbol()
{
    // The index starts at 0, the colouring the constructor gave the symbol, and must stay within 0
    // to 3 because it subscripts m_hidden.
    m_symbolIndex = static_cast<qint16>(QvComputedTopics::stepWrapped(m_symbolIndex, -1, 4));
    m_symbol->setPixmap(m_hidden[m_symbolIndex]->pixmap());
}
