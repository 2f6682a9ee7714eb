#include "QvYears.h"

#include <QLabel>

#include "QvCodes.h"
#include "QvComputedTopics.h"
#include "QvControls.h"
#include "QvGlobal.h"
#include "QvMainAccess.h"

using namespace QvGlobal;

namespace {
const char *const Intro = "Each Chinese year belongs to one of twelve animals and one of ten heavenly stems; "
                          "together they make a cycle of sixty years.";
}

QvYears::QvYears(QWidget *parent)
    : QvComputedPage({ QStringLiteral("QvYears"), QStringLiteral("Chinese Years"), 0xC0FFFF, QStringLiteral("Label15"),
                         QStringLiteral("Chinese Animals and Chinese New Years"), QStringLiteral("Command1"), 3930 },
        parent)
{
    reading(QStringLiteral("Label1"), 120, 525, 480, 255, QStringLiteral("Year"), 0, true);
    m_years = new QvComboBox(this);
    m_years->setObjectName(QStringLiteral("Combo1"));
    m_years->setMaxVisibleItems(15);
    qvPlaceTwips(m_years, 600, 465, 1080, 315);
    reading(QStringLiteral("Label2"), 2040, 525, 1335, 255, QStringLiteral("New Year starts"));
    reading(QStringLiteral("Label3"), 3360, 525, 1500, 255, QStringLiteral("-"), 0x0000C0, true, true);

    // Animal side.
    m_animal = new QvImage(this);
    m_animal->setObjectName(QStringLiteral("Image1"));
    m_animal->setStretch(true);
    m_animal->setFrameStyle(QFrame::Box | QFrame::Plain);
    qvPlaceTwips(m_animal, 120, 960, 960, 960);
    reading(qvArrayName(QStringLiteral("Label5"), 0), 1200, 960, 1620, 255, QStringLiteral("Animal"));
    reading(qvArrayName(QStringLiteral("Label5"), 1), 1200, 1215, 1620, 255, QStringLiteral("Branch"), 0, true);
    reading(QStringLiteral("Label14"), 1200, 1545, 600, 255, QStringLiteral("Cycle"));
    reading(QStringLiteral("Label13"), 1800, 1545, 600, 255, QStringLiteral("-"), 0, true);
    reading(QStringLiteral("Label10"), 120, 2040, 2700, 255, QStringLiteral("Cycle Name"), 0xFF0000, true, true);
    reading(QStringLiteral("Label11"), 120, 2310, 2700, 255, QStringLiteral("Element:"));

    // Stem side.
    m_stem = new QvImage(this);
    m_stem->setObjectName(QStringLiteral("Image2"));
    m_stem->setStretch(true);
    m_stem->setFrameStyle(QFrame::Box | QFrame::Plain);
    qvPlaceTwips(m_stem, 3000, 960, 960, 960);
    reading(qvArrayName(QStringLiteral("Label7"), 0), 4080, 960, 1860, 255, QStringLiteral("Stem"));
    reading(qvArrayName(QStringLiteral("Label7"), 1), 4080, 1215, 1860, 255, QStringLiteral("Name"), 0, true);
    static const char *const legends[5] = { "Season:", "Point:", "Planet:", "Emblem:", "Balance:" };
    for (int k = 0; k < 5; ++k) {
        // Legends 0 to 2 stand at 2040, 2310 and 2580. From 3 on the row is one less, so 3 shares
        // 2580 with 2 and 4 follows at 2850 without a gap.
        QLabel *l = reading(qvArrayName(QStringLiteral("Label12"), k), 3000, 2040 + 270 * (k < 3 ? k : k - 1), 2940,
            255, QString::fromLatin1(legends[k]));
        // Kept but hidden, so that "Balance:" still has the index 4 that showYear() uses.
        if (k == 3)
            l->hide();
    }
    reading(QStringLiteral("Label16"), 120, 2640, 2760, 1170, QString::fromLatin1(Intro), 0x404040, false, true);

    for (const QString &item : QvComputedTopics::yearItems())
        m_years->addItem(item);
    // Connected before the first choice below, or that choice would not fill the page.
    connect(m_years, &QvComboBox::listClicked, this, &QvYears::showYear);
    const int item = QvComputedTopics::yearItemOf(LastLookupYear);
    // Qt makes the first item current when items are added to an empty box. Clearing that leaves
    // the box blank if LastLookupYear has no item, and the labels then keep their first texts.
    m_years->setCurrentIndex(-1);
    // Unlike setCurrentIndex(), this also emits listClicked, which is what runs showYear() for the
    // opening year.
    if (item >= 0)
        m_years->setListIndex(item);
    centreOverMain();
}

void QvYears::showYear()
{
    const int r = m_years->currentIndex();
    // The box can be set to no item, and -1 is not a year's row.
    if (r < 0)
        return;
    const QvComputedTopics::YearFacts f = QvComputedTopics::yearFacts(r);
    // findChild() gives null for a name that no child has, and the result is used unchecked here
    // and below. A label renamed in the constructor has to be renamed here too.
    findChild<QLabel *>(QStringLiteral("Label3"))->setText(f.newYear);
    findChild<QLabel *>(qvArrayName(QStringLiteral("Label5"), 0))->setText(f.animalName);
    findChild<QLabel *>(qvArrayName(QStringLiteral("Label5"), 1))->setText(f.branchName);
    m_animal->setPixmap(QvMain::storePicture(Store::Animals, f.animal));
    m_animal->setToolTip(f.cycleName);
    findChild<QLabel *>(QStringLiteral("Label13"))->setText(QString::number(f.cyclePosition));
    findChild<QLabel *>(QStringLiteral("Label10"))->setText(f.cycleName);
    findChild<QLabel *>(QStringLiteral("Label11"))->setText(f.element);

    findChild<QLabel *>(qvArrayName(QStringLiteral("Label7"), 0))->setText(f.stemNature);
    findChild<QLabel *>(qvArrayName(QStringLiteral("Label7"), 1))->setText(f.stemName);
    m_stem->setPixmap(QvMain::storePicture(Store::Stems, f.stem));
    m_stem->setToolTip(f.stemTip);
    findChild<QLabel *>(qvArrayName(QStringLiteral("Label12"), 0))->setText(f.season);
    findChild<QLabel *>(qvArrayName(QStringLiteral("Label12"), 1))->setText(f.point);
    findChild<QLabel *>(qvArrayName(QStringLiteral("Label12"), 2))->setText(f.planet);
    // Index 3 is passed over because that label is hidden.
    findChild<QLabel *>(qvArrayName(QStringLiteral("Label12"), 4))->setText(f.balance);
}
