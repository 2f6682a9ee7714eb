#include "QvCycle.h"

#include <QLabel>
#include <QtMath>

#include "QvComputedArt.h"
#include "QvControls.h"

namespace {
const char *const Stages[12] = {
    "1 : Shou Ch'i - Pregnancy",
    "2 : T'ai - Baby",
    "3 : Yang - Infant",
    "4 : Sheng - Child",
    "5 : Mu Yu - Youth",
    "6 : Kuan Tai - Coming of Age",
    "7 : Lin Kuan - Adult",
    "8 : Wang - Mature",
    "9 : Shuai - Retired",
    "10 : Ping - Decline",
    "11 : Ssu - Final Years",
    "12 : Tsang - After Life",
};
// The page's reading: the wheel, then each force of destiny in its colour.
const char *const About = "Each element passes through twelve stages, from conception to the grave; the stage it "
                          "reaches in a horoscope shows how strong it is there.";
struct Force {
    const char *text;
    QvRuntime::QvColour colour;
};
// Each force lies over the element the life line shows beneath it: Fate over
// the year animal's element, the others following the producing cycle.
const Force Forces[5] = {
    { "Fate: your own element, destiny, ambition and success.", 0x0000C0 },
    { "Seal: the element yours produces, approval and contentment.", 0x808000 },
    { "Official: the element yours controls, fame and recognition.", 0x006000 },
    { "Wealth: the element that controls yours, money and windfalls.", 0x800080 },
    { "Opportunity: the element that produces yours, new starts.", 0xC00000 },
};
const char *const Hint = "Point at a stage of the wheel to see its name.";

// The wheel in twips: its box and the distance of the stages from its centre.
constexpr int WheelLeft = 120;
constexpr int WheelTop = 480;
constexpr int WheelSize = 2880;
constexpr int StageRadius = 994;
constexpr int Spot = 420;
} // namespace

QvCycle::QvCycle(QWidget *parent)
    : QvComputedPage(
        { QStringLiteral("QvCycle"), QStringLiteral("Chinese Life Cycle"), 0xC0FFFF, QStringLiteral("Label1"),
            QStringLiteral("Chinese Life Cycle : The Twelve Stages of Life"), QStringLiteral("Command3") },
        parent)
{
    auto *wheel = new QvImage(this);
    wheel->setObjectName(QStringLiteral("Image1"));
    wheel->setStretch(true);
    wheel->setPixmap(QvComputedArt::lifeWheel(192));
    qvPlaceTwips(wheel, WheelLeft, WheelTop, WheelSize, WheelSize);

    // Hot spots on the stages, clockwise from the bottom; framed as designed.
    QLabel *spots[12];
    const int cx = WheelLeft + WheelSize / 2;
    const int cy = WheelTop + WheelSize / 2;
    for (int k = 0; k < 12; ++k) {
        const double a = qDegreesToRadians(90.0 + 30.0 * k);
        spots[k] = new QLabel(this);
        spots[k]->setObjectName(qvArrayName(QStringLiteral("Label11"), k));
        spots[k]->setFrameStyle(QFrame::Box | QFrame::Plain);
        spots[k]->setAttribute(Qt::WA_TranslucentBackground);
        qvPlaceTwips(spots[k], cx + qRound(StageRadius * std::cos(a)) - Spot / 2,
            cy + qRound(StageRadius * std::sin(a)) - Spot / 2, Spot, Spot);
    }

    reading(QStringLiteral("Label2"), 3120, 450, 2790, 780, QString::fromLatin1(About));
    for (int k = 0; k < 5; ++k)
        reading(qvArrayName(QStringLiteral("Label3"), k), 3120, 1260 + 420 * k, 2790, 405,
            QString::fromLatin1(Forces[k].text), Forces[k].colour, false, true);
    reading(QStringLiteral("Label4"), 120, 3480, 4440, 255, QString::fromLatin1(Hint), 0xFF0000, false, true);

    centreOverMain();
    for (int k = 0; k < 12; ++k) {
        spots[k]->setFrameStyle(QFrame::NoFrame);
        spots[k]->setToolTip(QString::fromLatin1(Stages[k]));
    }
}
