/*
 * Offers the sayings in a drop-down and shows the chosen one in a framed label. The constructor
 * fills the combo box from a nine by nine table, storing a datum with each entry; showSaying()
 * turns that datum back into row and column to fetch the text.
 */
#include "QvTaoTe.h"

#include <QLabel>

#include "QvComputedTopics.h"
#include "QvControls.h"
#include "QvGlobal.h"
#include "QvHelpers.h"
#include "QvTables.h"

using namespace QvGlobal;

namespace {
const char *const About = "Eighty-one short chapters on the Way, traditionally written by Lao Tzu.";
}

QvTaoTe::QvTaoTe(QWidget *parent)
    : QvComputedPage(
        { QStringLiteral("QvTaoTe"), QStringLiteral("Tao Te Ching"), 0xC0FFC0, QStringLiteral("Label1"),
            QStringLiteral("The Tao Te Ching : The Classic of the Way and Virtue"), QStringLiteral("Command3") },
        parent)
{
    reading(QStringLiteral("Label2"), 120, 480, 5790, 255, QString::fromLatin1(About));
    m_sayings = new QvComboBox(this);
    m_sayings->setObjectName(QStringLiteral("Combo1"));
    m_sayings->setMaxVisibleItems(15);
    qvPlaceTwips(m_sayings, 120, 780, 3600, 315);
    QLabel *body = reading(QStringLiteral("Label4"), 120, 1200, 5790, 2160, QString());
    body->setFrameStyle(QFrame::Box | QFrame::Plain);
    body->setMargin(QvRuntime::twipsToPixels(60));
    body->setFont(qvFont(QStringLiteral("Times New Roman"), 11));
    qvSetBackColour(body, 0xF0FFFF);

    centreOverMain();
    for (int r = 0; r <= 8; ++r) {
        for (int c = 0; c <= 8; ++c)
            m_sayings->addItemData(QvComputedTopics::taoItem(r, c), QvComputedTopics::taoDatum(r, c));
    }
    // Connected after the filling and before the first index is set, so that selection can already
    // reach showSaying().
    connect(m_sayings, &QvComboBox::listClicked, this, &QvTaoTe::showSaying);
    m_sayings->setListIndex(0);
}

void QvTaoTe::showSaying()
{
    const int i = m_sayings->currentIndex();
    // The index is -1 while nothing is selected.
    if (i < 0)
        return;
    int r = 0;
    int c = 0;
    // The cell comes from the entry's datum, not its position; taoCell() writes it into r and c.
    QvComputedTopics::taoCell(m_sayings->itemDatum(i), r, c);
    findChild<QLabel *>(QStringLiteral("Label4"))->setText(TextAfterColon(TaoReadings(r, c)));
}
