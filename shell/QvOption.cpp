/*
 * Builds the options dialog and moves seven settings between its controls and the shared QvGlobal
 * variables. The constructor creates the controls and, once they all exist, sets them from those
 * variables; the user's changes then stay in the controls alone. Apply copies the controls back
 * and closes the dialog, while Cancel closes it with the variables untouched. Nothing is written
 * to the settings store here: the save at the end of the session picks up the new values from the
 * same variables.
 */
#include "QvOption.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "QvControls.h"
#include "QvGlobal.h"

using namespace QvGlobal;
using QvRuntime::fromBool;

namespace {
// Sizes are in twips, with one fixed height of 285 for every check box. The position counts from
// the parent, so a box inside a group frame takes offsets within that frame.
QCheckBox *makeCheck(QWidget *parent, const QString &name, const QString &text, int l, int t, int w)
{
    auto *check = new QCheckBox(text, parent);
    check->setObjectName(name);
    qvPlaceTwips(check, l, t, w, 285);
    return check;
}
} // namespace

QvOption::QvOption(QWidget *parent)
    : QvDialog(QStringLiteral("QvOption"), parent)
{
    setWindowTitle(QStringLiteral("System Options"));
    setClientTwips(8475, 5775);

    qvLabel(this, QStringLiteral("Label1"), 120, 90, 8235, 420,
        QStringLiteral("Display options: the help panels explain each screen as it opens; the pastel colours "
                       "suit Western eyes, the bright colours are the traditional Chinese ones."));
    // The letter after "&" is the access key. B, I, G and P here and A and C on the buttons must
    // stay distinct, or a key press becomes ambiguous.
    m_showName = makeCheck(
        this, QStringLiteral("SSCheck5"), QStringLiteral("Show &Background Image Name and Hexagram"), 240, 540, 8000);
    m_instruct = makeCheck(
        this, QStringLiteral("SSCheck4"), QStringLiteral("Show &Instructions on all Screens"), 240, 840, 8000);
    m_greyBack = makeCheck(
        this, QStringLiteral("SSCheck1"), QStringLiteral("Use Standard &Grey Background on Dialogs"), 240, 1140, 8000);
    m_westColour = makeCheck(this, QStringLiteral("SSCheck2"),
        QStringLiteral("Use &Pastel 'Western' Colours, not Bright Chinese"), 240, 1440, 8000);

    auto *frame2 = new QGroupBox(QStringLiteral("Four Pillars Dates"), this);
    frame2->setObjectName(QStringLiteral("SSFrame2"));
    qvPlaceTwips(frame2, 120, 1800, 8235, 1140);
    // The group's ids equal the values of CalYear: 0 for the solar calendar, 1 for the lunar one.
    auto *calGroup = new QButtonGroup(this);
    const char *calCaptions[]
        = { "Use HSIA Standard Calendar (4th/5th Feb)", "Use Chinese Lunar Dates (New Year : Jan - Feb)" };
    // Rows are 330 twips apart inside the frame: button 0 lies at 270, button 1 at 270 + 330 =
    // 600.
    for (int i = 0; i < 2; ++i) {
        m_calYear[i] = new QRadioButton(QString::fromLatin1(calCaptions[i]), frame2);
        m_calYear[i]->setObjectName(qvArrayName(QStringLiteral("SSOption1"), i));
        qvPlaceTwips(m_calYear[i], 150, 270 + i * 330, 4500, 285);
        calGroup->addButton(m_calYear[i], i);
    }
    qvLabel(frame2, QStringLiteral("Label2"), 4740, 270, 3375, 810,
        QStringLiteral("Solar dates suit feng shui practice, lunar dates suit horoscope readers. If the "
                       "animal you expect does not appear, change the calendar."));

    auto *frame1 = new QGroupBox(QStringLiteral("Nine Star Ki Options"), this);
    frame1->setObjectName(QStringLiteral("SSFrame1"));
    qvPlaceTwips(frame1, 120, 3015, 8235, 1335);
    auto *kiGroup = new QButtonGroup(this);
    // The index is the value of AstroKi, not the place on screen: button 1 is made first and
    // stands at 270, above button 0 at 600. Swapping the indexes to match the layout would reverse
    // the stored setting.
    m_astroKi[1] = new QRadioButton(QStringLiteral("Use 'Feng Shui Astrology' Date Tables"), frame1);
    m_astroKi[1]->setObjectName(QStringLiteral("SSOption2(1)"));
    qvPlaceTwips(m_astroKi[1], 150, 270, 4500, 285);
    m_astroKi[0] = new QRadioButton(QStringLiteral("Use HSIA Years and Months"), frame1);
    m_astroKi[0]->setObjectName(QStringLiteral("SSOption2(0)"));
    qvPlaceTwips(m_astroKi[0], 150, 600, 4500, 285);
    kiGroup->addButton(m_astroKi[0], 0);
    kiGroup->addButton(m_astroKi[1], 1);
    m_kiSex = makeCheck(frame1, QStringLiteral("SSCheck8"),
        QStringLiteral("Differentiate Male and Female in Nine Star Ki"), 150, 930, 4500);
    qvLabel(frame1, QStringLiteral("Label3"), 4740, 270, 3375, 1020,
        QStringLiteral("The astrology tables start every year on 4 February; the HSIA tables follow each "
                       "year's own solar dates. Some schools give men and women different numbers."));

    qvLabel(this, QStringLiteral("Label4"), 120, 4425, 8235, 255,
        QStringLiteral("To come back to this dialog - Click on FILE menu, SYSTEM OPTIONS item"));
    QLabel *disclaimer = qvLabel(this, QStringLiteral("Label5"), 120, 4710, 8235, 480,
        QStringLiteral("The readings of this program are offered for interest and reflection. Take them, and any "
                       "change you make to your home or your plans, at your own discretion."));
    disclaimer->setAlignment(Qt::AlignCenter);
    disclaimer->setFrameStyle(QFrame::Box | QFrame::Plain);
    qvSetBackColour(disclaimer, QvColours::White);
    qvSetForeColour(disclaimer, QvColours::DarkGreen);

    auto *applyButton = new QPushButton(QStringLiteral("&Apply"), this);
    applyButton->setObjectName(QStringLiteral("Command2"));
    // Enter then applies the options, unless another button has the focus.
    applyButton->setDefault(true);
    qvPlaceTwips(applyButton, 5520, 5235, 1335, 390);
    auto *cancelButton = new QPushButton(QStringLiteral("&Cancel"), this);
    cancelButton->setObjectName(QStringLiteral("Command1"));
    qvPlaceTwips(cancelButton, 7020, 5235, 1335, 390);
    connect(applyButton, &QPushButton::clicked, this, &QvOption::apply);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);

    centreOverMain();
    // Flags are tested against zero, so any non-zero stored value shows as ticked.
    m_showName->setChecked(ShowName != 0);
    // Only 0 and 1 have a button; any other stored value shows neither chosen.
    if (AstroKi == 0 || AstroKi == 1)
        m_astroKi[AstroKi]->setChecked(true);
    m_kiSex->setChecked(KiSex != 0);
    // Unlike AstroKi above, every value finds a button: a CalYear of 5 selects button 1, and Apply
    // would then store 1.
    m_calYear[CalYear != 0 ? 1 : 0]->setChecked(true);
    m_instruct->setChecked(Instruct != 0);
    m_greyBack->setChecked(GreyBack != 0);
    m_westColour->setChecked(WestColour != 0);
    // No person exists yet during the first run, so the title set at the top gives way to an
    // invitation to choose.
    if (PersonCount == 0)
        setWindowTitle(QStringLiteral("Select Your Program Options"));
}

// Reads every control, changed or not, and overwrites all seven variables.
void QvOption::apply()
{
    Instruct = fromBool(m_instruct->isChecked());
    WestColour = fromBool(m_westColour->isChecked());
    GreyBack = fromBool(m_greyBack->isChecked());
    ShowName = fromBool(m_showName->isChecked());
    // Only button 0 is asked, so with neither button chosen the result is 1.
    AstroKi = m_astroKi[0]->isChecked() ? 0 : 1;
    KiSex = fromBool(m_kiSex->isChecked());
    CalYear = m_calYear[0]->isChecked() ? 0 : 1;
    // Comes last, so that the caller finds the new values in place when the modal dialog returns.
    accept();
}
