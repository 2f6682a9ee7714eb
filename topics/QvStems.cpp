/*
 * Shows the heavenly stems as one element at a time with its two stems, each with picture, name
 * and tooltip. The constructor creates these widgets empty, and step() fills them from m_element:
 * it moves the element, then reads the tables and stored pictures for it. The two buttons call
 * step() with -1 and 1, and the constructor uses the same call for the first display, so the
 * widgets must exist by then.
 */
#include "QvStems.h"

#include <QLabel>
#include <QPushButton>

#include "QvCodes.h"
#include "QvComputedTopics.h"
#include "QvControls.h"
#include "QvGlobal.h"
#include "QvMainAccess.h"
#include "QvTables.h"

using namespace QvGlobal;

namespace {
// The page's reading, top to bottom.
const char *const About = "The ten heavenly stems are the five elements, each in a yang and a yin form. With the "
                          "twelve earthly branches they count the sixty years, months, days and hours of the "
                          "Chinese calendar.";
const char *const Yang = "Yang stem";
const char *const Yin = "Yin stem";
const char *const Hint = "Point at a picture to read about it.";
} // namespace

QvStems::QvStems(QWidget *parent)
    : QvComputedPage({ QStringLiteral("QvStems"), QStringLiteral("Heavenly Stems"), 0xFFFFC0, QStringLiteral("Label1"),
                         QStringLiteral("Feng Shui Topics"), QStringLiteral("Command3") },
        parent)
{
    reading(QStringLiteral("Label2"), 120, 480, 5790, 780, QString::fromLatin1(About));

    m_elementPicture = new QvImage(this);
    m_elementPicture->setObjectName(QStringLiteral("Image7"));
    m_elementPicture->setStretch(true);
    qvPlaceTwips(m_elementPicture, 360, 1380, 900, 900);
    QLabel *element = reading(QStringLiteral("Label3"), 120, 2340, 1380, 285, QString(), 0x0000C0, true, true);
    element->setAlignment(Qt::AlignCenter);
    element->setFont(qvFont(QStringLiteral("MS Sans Serif"), 9.75, true));

    for (int k = 0; k < 2; ++k) {
        // Picture columns start at 1980 and 3480. Their captions begin 150 earlier and are 1200
        // wide, which centres them on a picture of 900.
        const int left = 1980 + 1500 * k;
        reading(qvArrayName(QStringLiteral("Label5"), k), left - 150, 1320, 1200, 225,
            QString::fromLatin1(k == 0 ? Yang : Yin), k == 0 ? 0x0000FF : 0xFF0000, false, true)
            ->setAlignment(Qt::AlignCenter);
        m_stems[k] = new QvImage(this);
        m_stems[k]->setObjectName(qvArrayName(QStringLiteral("Image5"), k));
        m_stems[k]->setStretch(true);
        m_stems[k]->setFrameStyle(QFrame::Box | QFrame::Plain);
        qvPlaceTwips(m_stems[k], left, 1560, 900, 900);
        m_names[k] = reading(qvArrayName(QStringLiteral("Label4"), k), left - 150, 2490, 1200, 255, QString(), 0, true);
        m_names[k]->setAlignment(Qt::AlignCenter);
    }

    static const char *const captions[2] = { "Previous Element", "Next Element" };
    for (int k = 0; k < 2; ++k) {
        auto *b = new QPushButton(QString::fromLatin1(captions[k]), this);
        b->setObjectName(qvArrayName(QStringLiteral("SSCommand1"), k));
        // Push buttons in a dialog are auto-default, so Enter could otherwise page the elements.
        b->setAutoDefault(false);
        qvPlaceTwips(b, 120 + 1620 * k, 3480, 1560, 375);
        connect(b, &QPushButton::clicked, this, [this, k] { step(k == 0 ? -1 : 1); });
    }
    reading(QStringLiteral("Label6"), 1980, 2820, 3000, 255, QString::fromLatin1(Hint), 0xFF0000, false, true);

    // Starting from 4, the last of five, one step forward wraps round to element 0 and fills the
    // page.
    m_element = 4;
    step(1);
    centreOverMain();
    showTopicTitle();
}

void QvStems::step(int delta)
{
    m_element = static_cast<qint16>(QvComputedTopics::stepWrapped(m_element, delta, 5));
    const int e = m_element;
    // This label has no member, so it is found by the object name given in the constructor; the
    // two must stay the same.
    findChild<QLabel *>(QStringLiteral("Label3"))->setText(ElementNames(e));
    m_elementPicture->setPixmap(QvMain::storePicture(Store::Elements, e));
    m_elementPicture->setToolTip(ElementNames(e) + QStringLiteral(" : ") + ElementInfo(e));
    for (int k = 0; k < 2; ++k) {
        // The stem tables keep an element's yang stem first: element 3 has stems 6 and 7, yang on
        // the left and yin on the right.
        const int s = 2 * e + k;
        m_stems[k]->setPixmap(QvMain::storePicture(Store::Stems, s));
        m_stems[k]->setToolTip(StemNatures(s) + QStringLiteral(" : ") + StemAttributes(s));
        m_names[k]->setText(StemNames(s));
    }
}
