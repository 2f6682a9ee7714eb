/*
 * Shows five elements round a pentagon and rearranges them when another cycle is picked. The
 * constructor lays out fixed widgets whose places come from corner(), fills the list from
 * elementCycle() and selects the first item. From then on showCycle() changes just the pictures,
 * tips and texts, never the positions, and records the new arrangement in m_order. List index,
 * cycle number and corner index are used without translation, so their orders must agree.
 */
#include "QvElem.h"

#include <QLabel>
#include <QPainter>
#include <QtMath>

#include "QvCodes.h"
#include "QvComputedTopics.h"
#include "QvControls.h"
#include "QvGlobal.h"
#include "QvMainAccess.h"
#include "QvTables.h"

using namespace QvGlobal;

namespace {
const char *const About = "In the productive cycle each element feeds the next; in the others one element "
                          "weakens, restrains or drains another. Feng shui uses the cycles to balance a room.";

// Pentagon in twips: centre and the distance of its corners.
constexpr int CentreX = 1980;
constexpr int CentreY = 1950;
constexpr int Radius = 1050;
constexpr int Picture = 450;

// Screen y grows downwards, so adding degrees moves clockwise. Corner 0 is at (1980, 900) and
// corner 1, at -18 degrees, is at (2979, 1626).
QPoint corner(int i)
{
    const double a = qDegreesToRadians(-90.0 + 72.0 * i); // clockwise from the top on screen
    return QPoint(CentreX + qRound(Radius * std::cos(a)), CentreY + qRound(Radius * std::sin(a)));
}

// The grey outline joining the five corners.
class Pentagon : public QWidget {
public:
    Pentagon(QWidget *parent)
        : QWidget(parent)
    {
        setObjectName(qvArrayName(QStringLiteral("Shape1"), 0));
        // The outline's widget spans a large area of the page, so without this it could take mouse
        // events meant for what lies beneath it.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        // Placed at 0, 0, so page coordinates and the widget's own coordinates coincide and
        // corner() serves both for painting and for placing the pictures.
        qvPlaceTwips(this, 0, 0, 6030, 3915);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(128, 128, 128), 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        QPolygonF poly;
        for (int i = 0; i < 5; ++i) {
            const QPoint c = corner(i);
            poly << QPointF(QvRuntime::twipsToPixels(c.x()), QvRuntime::twipsToPixels(c.y()));
        }
        p.drawPolygon(poly);
    }
};
} // namespace

QvElem::QvElem(QWidget *parent)
    : QvComputedPage(
        { QStringLiteral("QvElem"), QStringLiteral("The Cycles of the Five Elements"), 0xC0FFC0,
            QStringLiteral("Label3"), QStringLiteral("Cycle of the Elements"), QStringLiteral("Command1") },
        parent)
{
    // Created before the pictures and labels, so these later siblings are stacked above the
    // outline. The page, as parent, owns it and deletes it.
    new Pentagon(this);
    for (int i = 0; i < 5; ++i) {
        const QPoint c = corner(i);
        m_pictures[i] = new QvImage(this);
        m_pictures[i]->setObjectName(qvArrayName(QStringLiteral("Image7"), i));
        m_pictures[i]->setStretch(true);
        // Half the picture size is taken off so that the picture is centred on its corner; the
        // name, 900 wide, is centred below it, starting at the picture's lower edge.
        qvPlaceTwips(m_pictures[i], c.x() - Picture / 2, c.y() - Picture / 2, Picture, Picture);
        m_names[i] = new QLabel(this);
        m_names[i]->setObjectName(qvArrayName(QStringLiteral("Label1"), i));
        m_names[i]->setAlignment(Qt::AlignCenter);
        QFont f = m_names[i]->font();
        f.setBold(true);
        m_names[i]->setFont(f);
        qvPlaceTwips(m_names[i], c.x() - 450, c.y() + Picture / 2, 900, 225);
    }
    QLabel *word
        = reading(QStringLiteral("Label2"), CentreX - 600, CentreY - 90, 1200, 285, QString(), 0x0000C0, true, true);
    word->setAlignment(Qt::AlignCenter);
    word->setFont(qvFont(QStringLiteral("MS Sans Serif"), 9.75, true));

    reading(QStringLiteral("Label4"), 3660, 540, 2220, 225, QStringLiteral("Cycle"), 0, true);
    m_cycles = new QvComboBox(this);
    m_cycles->setObjectName(QStringLiteral("Combo1"));
    qvPlaceTwips(m_cycles, 3660, 780, 2220, 315);
    reading(QStringLiteral("Label5"), 3660, 1170, 2220, 510, QString(), 0xFF0000, true, true);
    reading(QStringLiteral("Label6"), 3660, 1740, 2220, 1620, QString::fromLatin1(About));

    centreOverMain();
    // Items are added in cycle order, so the list index can be passed straight to elementCycle()
    // in showCycle().
    for (int k = 0; k < QvComputedTopics::ElementCycleCount; ++k)
        m_cycles->addItem(QvComputedTopics::elementCycle(k).item);
    // Connected before the first selection below, so that a click signalled by that selection
    // already reaches showCycle().
    connect(m_cycles, &QvComboBox::listClicked, this, &QvElem::showCycle);
    m_cycles->setListIndex(0);
}

void QvElem::showCycle()
{
    const int k = m_cycles->currentIndex();
    // A negative index means no cycle is selected; the page then keeps what it shows, and
    // elementCycle() is not asked for a row it lacks.
    if (k < 0)
        return;
    const QvComputedTopics::ElementCycle cycle = QvComputedTopics::elementCycle(k);
    // The labels are found by the object names given in the constructor. Renaming one there
    // without changing it here would make findChild return null.
    findChild<QLabel *>(QStringLiteral("Label2"))->setText(cycle.word);
    findChild<QLabel *>(QStringLiteral("Label5"))->setText(cycle.explanation);
    for (int i = 0; i < 5; ++i) {
        // Position i is the corner and e the element standing there: in cycle 1, corner 1 gets
        // element 2.
        const int e = cycle.order[static_cast<size_t>(i)];
        m_order[static_cast<size_t>(i)] = static_cast<qint16>(e);
        m_pictures[i]->setPixmap(QvMain::storePicture(Store::Elements, e));
        m_pictures[i]->setToolTip(ElementNames(e) + QStringLiteral(" : ") + ElementInfo(e));
        m_names[i]->setText(ElementNames(e));
    }
}
