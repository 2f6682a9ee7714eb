/*
 * Relates lengths to the repeating segments of two rulers, one for indoors and one for outdoors.
 * RulerSegment is the centre of it: showCategories feeds it the typed sizes, pointerAt the
 * position of the mouse on the drawn ruler, and both use the result to pick a text and a colour.
 * drawRuler paints ten strips that form one continuous ruler. A change of unit or place goes
 * through optionChosen, which redraws the ruler and judges the typed sizes again. The constructor
 * loads the texts and colours before it checks the first options, because that already triggers
 * the drawing.
 */
#include "QvSize.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <cmath>

#include "QvButtonPictures.h"
#include "QvCompassPictures.h"
#include "QvControls.h"
#include "QvGlobal.h"
#include "QvHelpers.h"
#include "QvPlatform.h"

using namespace QvGlobal;
using QvRuntime::twipsToPixels;

namespace {
constexpr float IndoorSegment = 1.75f;
constexpr float OutdoorSegment = 2.125f;

// The text holds a short name and a meaning separated by a colon, and the key and the read-out
// split it there, so the colon has to stay. The number is an index for PaletteColour and not a
// colour.
struct Segment {
    const char *text;
    int palette;
};
// An entry's position is its segment number along the ruler, so the order carries meaning. The
// counts 10 and 8 are repeated in RulerSegment, drawRuler and the constructor's loading loops and
// must agree with the tables.
const Segment IndoorRuler[10] = {
    { "Harm : Possibility of Minor Accident or Illness", 4 },
    { "Prosperity : Good Fortune and General Well-Being", 1 },
    { "Distress : Worry or Concern over Family or Career", 6 },
    { "Reason : Well Thought Out Plans, Discussion and Action", 0 },
    { "Career : Success at Work or Chance of Promotion", 1 },
    { "Parting : Losing Touch with a person or Group of People", 3 },
    { "Growth : Positive Developments in Business or Home Life", 2 },
    { "Separation : Losing Contact with a Person or a Place", 3 },
    { "Wealth : Increased Earnings, Inheritance or Unexpected Windfall", 1 },
    { "Children : Fruitful and Happy Life, and Healthy Family", 0 },
};
const Segment OutdoorRuler[8] = {
    { "Wealth : Increased Earnings, Inheritance or Unexpected Windfall", 1 },
    { "Disease : Minor Illness or Infection, Generally Feeling Off-Colour", 6 },
    { "Departure : Leaving Home, Family, a Person or the Workplace", 3 },
    { "Reason : Well Thought out Plans, Discussion or Actions", 0 },
    { "Promotion : Success at Work, Good Fortune in your Career", 2 },
    { "Theft : Loss of Material Possessions from Home or Work", 3 },
    { "Harm : Damage to an Object or Possibility of an Accident", 4 },
    { "Capital : Successful Investments and Financial Stability", 0 },
};

constexpr int StripWidth = 5580;
constexpr int StripHeight = 240;

// A segment's colour as a label's background, with text that can be read on it.
void showColour(QLabel *label, QvRuntime::QvColour colour)
{
    qvSetBackColour(label, colour);
    // qGray weighs green most and blue least, so pure blue comes to 39 and gets white text, while
    // yellow comes to 215 and keeps black.
    qvSetForeColour(label, qGray(qvColor(colour).rgb()) < 100 ? QvColours::White : 0);
}

QLabel *colourLabel(QWidget *parent, const QString &name, int l, int t, int w, int h, bool centred)
{
    QLabel *label = qvLabel(parent, name, l, t, w, h);
    label->setFrameStyle(QFrame::Box | QFrame::Plain);
    label->setAlignment(centred ? Qt::AlignCenter : (Qt::AlignLeft | Qt::AlignVCenter));
    label->setIndent(3);
    qvSetBackColour(label, QvColours::White);
    return label;
}
} // namespace

QvRulerStrip::QvRulerStrip(QWidget *parent)
    : QWidget(parent)
{
    // Without tracking, Qt reports moves just while a button is held, and the read-out would not
    // follow a hovering mouse.
    setMouseTracking(true);
    // Qt then no longer clears the background, so paintEvent has to cover the whole strip itself,
    // with the canvas or with a plain fill.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

// Starts an empty canvas of the strip's present size. At a ratio of 2 the pixmap has twice the
// pixels each way, and setting the ratio on it lets drawRuler go on working in widget coordinates.
void QvRulerStrip::clear()
{
    // In the device pixels of the strip's screen, so that its lines and numbers stay sharp.
    const qreal ratio = devicePixelRatioF();
    m_canvas = QPixmap(size() * ratio);
    m_canvas.setDevicePixelRatio(ratio);
    m_canvas.fill(palette().color(QPalette::Base));
}

void QvRulerStrip::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // The canvas is null until drawRuler has run for the first time.
    if (m_canvas.isNull())
        p.fillRect(rect(), palette().color(QPalette::Base));
    else
        p.drawPixmap(0, 0, m_canvas);
}

void QvRulerStrip::mouseMoveEvent(QMouseEvent *e)
{
    // During a drag the mouse stays with the strip, so x may be negative or larger than the
    // strip's width; pointerAt has to cope with both.
    emit pointerMoved(static_cast<int>(e->position().x()));
}

// Gives the number of the segment in which a length falls, or -1 for a negative one. 20 inches
// indoors is 20 / 1.75 = 11.4, so segment 11, which wraps to 1, Prosperity; outdoors it is 9.4, so
// 9 wraps to 1, Disease. A length exactly on a boundary belongs to the segment that begins there:
// 1.75 indoors gives 1.
int QvSize::RulerSegment(float length, bool centimetres, bool outdoors)
{
    // Written as a negated comparison so that a value that is not a number is turned away too; a
    // plain test for less than zero would let it through.
    if (!(length >= 0.0f))
        return -1;
    const float inches = centimetres ? static_cast<float>(length / 2.54) : length;
    const float quotient = inches / (outdoors ? OutdoorSegment : IndoorSegment);
    int j = static_cast<int>(std::floor(quotient));
    const int n = outdoors ? 8 : 10;
    // The ruler repeats: the whole cycles fall away.
    j %= n;
    return j;
}

// Accepts plain digits with at most one decimal point, in the form the user's locale uses. Signs,
// exponents, group separators and inner spaces are refused, so a result cannot be negative. On
// failure value is left as it was.
bool QvSize::ParseMeasurement(const QString &text, float &value)
{
    const QLocale locale;
    const QString t = text.trimmed();
    const QString point = locale.decimalPoint();
    int digits = 0;
    int points = 0;
    QString plain;
    for (const QChar c : t) {
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            ++digits;
            plain += c;
        } else if (QString(c) == point && points == 0) {
            ++points;
            plain += QLatin1Char('.');
        } else {
            return false;
        }
    }
    // Catches empty text and a lone decimal point, while .5 with its one digit goes through.
    if (digits == 0)
        return false;
    bool ok = false;
    const double v = plain.toDouble(&ok);
    if (!ok)
        return false;
    value = static_cast<float>(v);
    return true;
}

// Option signals can arrive while the widgets are still being made, so m_loading holds
// optionChosen back until the tables and strips are ready.
QvSize::QvSize(QWidget *parent)
    : QvDialog(QStringLiteral("QvSize"), parent)
{
    setWindowTitle(QStringLiteral("Feng Shui Measurements"));
    setClientTwips(8730, 6420);

    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("SSTab1"));
    qvPlaceTwips(m_tabs, 120, 120, 5850, 4200);
    auto *measure = new QWidget;
    measure->setObjectName(QStringLiteral("SSTab1Page0"));
    auto *rulerPage = new QWidget;
    rulerPage->setObjectName(QStringLiteral("SSTab1Page1"));
    m_tabs->addTab(measure, QStringLiteral("Measurements"));
    m_tabs->addTab(rulerPage, QStringLiteral("Feng Shui Ruler"));

    // The first tab.
    const char *const characterTips[2] = { "Feng - 'Wind'", "Shui - 'Water'" };
    for (int k = 0; k < 2; ++k) {
        auto *character = new QvImage(measure);
        character->setObjectName(qvArrayName(QStringLiteral("Image9"), k));
        character->setStretch(true);
        qvPlaceTwips(character, 120 + k * 450, 120, 420, 420);
        character->setPixmap(QvCompassPictures::fengShuiCharacter(k, twipsToPixels(420)));
        character->setToolTip(QString::fromLatin1(characterTips[k]));
    }
    QLabel *nature = qvLabel(measure, QStringLiteral("Label9"), 1110, 120, 4500, 450,
        QStringLiteral("Feng Shui can determine the Nature of any Object that you can Measure."));
    QFont bold = nature->font();
    bold.setBold(true);
    nature->setFont(bold);
    qvSetForeColour(nature, QvColours::Red);
    qvLabel(measure, QStringLiteral("Label1"), 120, 690, 5520, 255,
        QStringLiteral("Enter the measurements of the object in the boxes below:"));
    const char *dimensions[3] = { "Height", "Length", "Width" };
    for (int i = 0; i < 3; ++i) {
        const int top = 1050 + i * 540;
        qvLabel(measure, qvArrayName(QStringLiteral("Label2"), i), 120, top + 60, 780, 255,
            QString::fromLatin1(dimensions[i]));
        m_boxes[i] = new QLineEdit(measure);
        m_boxes[i]->setObjectName(qvArrayName(QStringLiteral("Text1"), i));
        qvPlaceTwips(m_boxes[i], 900, top, 1080, 330);
        m_categories[i]
            = colourLabel(measure, qvArrayName(QStringLiteral("Label4"), i), 2100, top - 30, 3540, 450, false);
        m_categories[i]->setWordWrap(true);
    }
    auto *work = new QvPictureButton(measure);
    work->setObjectName(QStringLiteral("SSCommand9"));
    work->setToolTip(QStringLiteral("Determine Feng Shui Categories"));
    qvPlaceTwips(work, 120, 2790, 600, 600);
    work->setPicture(QvCompassPictures::ruler(34));
    connect(work, &QvPictureButton::clicked, this, &QvSize::showCategories);
    QLabel *hint = qvLabel(measure, QStringLiteral("Label3"), 840, 2700, 4800, 900,
        QStringLiteral("Click here to determine Feng Shui categories. The measurements determine the auspicious (or "
                       "inauspicious) nature of the object. The key below relates the colours to the various "
                       "readings."));
    qvSetForeColour(hint, QvColours::Blue);

    // The second tab: ten strips, then the read-out.
    for (int i = 0; i < 10; ++i) {
        m_strips[i] = new QvRulerStrip(rulerPage);
        m_strips[i]->setObjectName(qvArrayName(QStringLiteral("Picture1"), i));
        qvPlaceTwips(m_strips[i], 120, 90 + i * 285, StripWidth, StripHeight);
        // The strips take these two colours from the application's palette and not from the tab
        // page around them. drawRuler reads them back from the strip for the lines, the numbers
        // and their rim.
        QPalette p = m_strips[i]->palette();
        p.setColor(QPalette::Base, QApplication::palette().color(QPalette::Base));
        p.setColor(QPalette::Text, QApplication::palette().color(QPalette::Text));
        m_strips[i]->setPalette(p);
        // The strip reports just its own x, so the handler adds the strip's number, from which
        // pointerAt works out how far along the ruler it lies.
        connect(m_strips[i], &QvRulerStrip::pointerMoved, this, [this, i](int x) { pointerAt(i, x); });
    }
    m_segment = colourLabel(rulerPage, QStringLiteral("Label8"), 120, 2985, 2700, 300, false);
    m_length = colourLabel(rulerPage, QStringLiteral("Label6"), 2940, 2985, 1320, 300, true);
    m_meaning = colourLabel(rulerPage, QStringLiteral("Label5"), 120, 3330, 5580, 300, false);

    // The key, below the tabs.
    for (int j = 0; j < 10; ++j)
        m_key[j] = colourLabel(this, qvArrayName(QStringLiteral("Label7"), j), 120 + (j % 5) * 1170,
            4410 + (j / 5) * 345, 1110, 300, true);

    // The options.
    auto *units = new QGroupBox(QStringLiteral("What Units are you using ?"), this);
    units->setObjectName(QStringLiteral("SSFrame1"));
    qvPlaceTwips(units, 120, 5145, 2850, 660);
    auto *place = new QGroupBox(QStringLiteral("Where are you Measuring ?"), this);
    place->setObjectName(QStringLiteral("SSFrame2"));
    qvPlaceTwips(place, 3120, 5145, 2850, 660);
    const char *optionTexts[4] = { "Inches", "Centimetres", "Indoors", "Outdoors" };
    for (int k = 0; k < 4; ++k) {
        // The pairs get different parents, so Qt keeps the unit and the place as separate
        // exclusive choices. The numbering matters: centimetres() tests button 1 and outdoors()
        // button 3.
        m_options[k] = new QRadioButton(QString::fromLatin1(optionTexts[k]), k < 2 ? units : place);
        m_options[k]->setObjectName(qvArrayName(QStringLiteral("SSOption1"), k));
        qvPlaceTwips(m_options[k], 180 + (k % 2) * 1320, 300, 1320, 270);
        connect(m_options[k], &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                optionChosen();
        });
    }

    auto *info = new QvPictureButton(this);
    info->setObjectName(QStringLiteral("SSCommand6"));
    info->setToolTip(QStringLiteral("Feng Shui Information"));
    qvPlaceTwips(info, 120, 5895, 435, 435);
    info->setPicture(QvButtonPictures::information(24));
    wireOpener(
        info, QStringLiteral("QvMeasur"), [] { TopicTitle = QStringLiteral("Measurements : The Feng Shui Ruler"); });
    auto *help = new QPushButton(QStringLiteral("&Help >>"), this);
    help->setObjectName(QStringLiteral("Command2"));
    qvPlaceTwips(help, 3120, 5940, 1320, 375);
    auto *close = new QPushButton(QStringLiteral("&Close"), this);
    close->setObjectName(QStringLiteral("Command1"));
    close->setDefault(true);
    qvPlaceTwips(close, 4650, 5940, 1320, 375);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);

    m_help = qvLabel(this, QStringLiteral("Label15"), 6150, 120, 2460, 6180, QStringLiteral("Instructions"));
    m_help->setFrameStyle(QFrame::Box | QFrame::Plain);
    m_help->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_help->setMargin(3);
    m_help->setFont(bold);
    qvSetBackColour(m_help, 0xF0FFFF);
    qvSetForeColour(m_help, QvColours::Navy);
    struct Text {
        const char *name;
        const char *text;
        QvColour colour;
    };
    const Text texts[] = {
        { "Label10",
            "The Feng Shui Ruler determines the Auspicious and Inauspicious Aspect of the Objects in your Home or "
            "Office.",
            0 },
        { "Label11",
            "To find out the Nature of an object that you own, such as a Desk, Bed or Chair, simply use a standard "
            "tape measure to find the Height, Length and Width. Enter the values into the boxes on the "
            "'Measurements' tab, and press the Rulers button at the bottom left.",
            0 },
        { "Label12",
            "Alternatively, you can find out the best dimensions of a potential purchase using the 'Feng Shui "
            "Ruler' tab, which allows you to choose the sizes which will give you the most Auspicious Aspect.",
            0 },
        { "Label14", "Note: You must specify whether you are measuring Indoors or Outdoors.", 0xFF0000 },
        { "Label13", "Hint: Make sure that you select the correct Units - Inches or Centimetres.", 0x0000FF },
    };
    const int width = twipsToPixels(2220);
    int top = twipsToPixels(360);
    for (const Text &t : texts) {
        QLabel *label = qvLabel(m_help, QString::fromLatin1(t.name), 0, 0, 2220, 255, QString::fromLatin1(t.text));
        // The help box is bold and its children would inherit that, so the dialog's own font is
        // set first; the height is measured after it because wrapping depends on the font.
        label->setFont(font());
        qvSetForeColour(label, t.colour);
        const int height = label->heightForWidth(width);
        label->setGeometry(twipsToPixels(120), top, width, height);
        top += height + twipsToPixels(90);
    }
    // The help box begins at 6150, just past the first number, and ends at 8610, before the
    // second, so these have to follow if it is moved.
    setupHelpToggle(help, 6090, 8730);
    connect(help, &QPushButton::clicked, this, [this] { m_help->setVisible(helpShown()); });

    // Load.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    for (int j = 0; j < 10; ++j) {
        m_indoorTexts[j] = QString::fromLatin1(IndoorRuler[j].text);
        m_indoorColours[j] = PaletteColour(IndoorRuler[j].palette);
    }
    for (int j = 0; j < 8; ++j) {
        m_outdoorTexts[j] = QString::fromLatin1(OutdoorRuler[j].text);
        m_outdoorColours[j] = PaletteColour(OutdoorRuler[j].palette);
    }
    centreOverMain();
    applyInitialHelp();
    m_help->setVisible(helpShown());
    // From here on the options take effect. Checking Inches draws the ruler for indoors, since
    // Outdoors is unchecked, and checking Indoors draws it again with both choices made.
    m_loading = false;
    m_options[0]->setChecked(true);
    m_options[2]->setChecked(true);
    QApplication::restoreOverrideCursor();
}

bool QvSize::centimetres() const
{
    return m_options[1]->isChecked();
}

bool QvSize::outdoors() const
{
    return m_options[3]->isChecked();
}

QString QvSize::segmentText(int j) const
{
    return outdoors() ? m_outdoorTexts[j] : m_indoorTexts[j];
}

QvRuntime::QvColour QvSize::segmentColour(int j) const
{
    return outdoors() ? m_outdoorColours[j] : m_indoorColours[j];
}

void QvSize::optionChosen()
{
    if (m_loading)
        return;
    drawRuler();
    showCategories();
}

// Repaints the strips and the key for the chosen unit and place. A strip covers 12 inches or 10
// centimetres, so the ten together run to 120 inches or 100 centimetres. The bands are painted in
// a first pass and the lines and numbers in a second, so that these lie on top.
void QvSize::drawRuler()
{
    const bool cm = centimetres();
    const int n = outdoors() ? 8 : 10;
    const float segment = outdoors() ? OutdoorSegment : IndoorSegment;
    // Segments are defined in inches, so a strip of 10 centimetres counts as 3.937 inches here.
    const float inchesPerStrip = cm ? static_cast<float>(10.0 / 2.54) : 12.0f;
    const float w = static_cast<float>(m_strips[0]->width());
    const float h = static_cast<float>(m_strips[0]->height());
    // Width of one segment in pixels. Indoors in inches it is 1.75 / 12 of the strip, so nearly
    // seven segments fit on one.
    const float sw = w * segment / inchesPerStrip;

    // Colour bands; the segment that runs over a strip's end goes on at the start of the next.
    float x = 0.0f;
    int k = 0;
    for (QvRulerStrip *strip : m_strips) {
        strip->clear();
        QPainter p(&strip->canvas());
        while (x < w) {
            const float x2 = x + sw;
            if (k > n - 1)
                k -= n;
            p.fillRect(QRectF(x, 0, sw, h), qvColor(segmentColour(k)));
            // k moves on just when the segment ends inside the strip. One that reaches or crosses
            // the end keeps its number, because the next strip has to finish it.
            if (x2 < w)
                ++k;
            x += sw;
        }
        // Carries the unfinished segment over by giving its start relative to the next strip. With
        // a strip 120 pixels wide and segments of 17.5, segment 6 starts at 105 and leaves x at
        // 122.5; 122.5 - 120 - 17.5 = -15, so the next strip paints it from -15 to 2.5 and segment
        // 7 follows.
        x = x - w - sw;
    }

    // Whole units, numbered on from strip to strip, the last at the strip's right edge.
    const int units = cm ? 10 : 12;
    int number = 1;
    for (QvRulerStrip *strip : m_strips) {
        QPainter p(&strip->canvas());
        p.setPen(strip->palette().color(QPalette::Text));
        p.setFont(font());
        const QFontMetrics fm(font());
        for (int u = 1; u <= units; ++u) {
            // The last line would fall at w, one pixel outside the canvas, so it is held at w - 1.
            const int line = std::min(static_cast<int>(std::lround(w * u / units)), static_cast<int>(w) - 1);
            p.drawLine(line, 0, line, static_cast<int>(h));
            const QString label = QString::number(number);
            const int right = line - twipsToPixels(30);
            const QPoint at(right - fm.horizontalAdvance(label), fm.ascent());
            // A light rim keeps the number readable on the dark bands.
            p.setPen(strip->palette().color(QPalette::Base));
            for (const QPoint d : { QPoint(-1, 0), QPoint(1, 0), QPoint(0, -1), QPoint(0, 1) })
                p.drawText(at + d, label);
            // Puts the text colour back for the number, and for the next unit's line as well,
            // which is drawn without setting a pen.
            p.setPen(strip->palette().color(QPalette::Text));
            p.drawText(at, label);
            ++number;
        }
        strip->update();
    }

    // The key of the active ruler.
    for (int j = 0; j < 10; ++j) {
        // The outdoor ruler has eight segments, so the two spare labels are hidden and the loop
        // moves on before it can ask for a ninth text.
        m_key[j]->setVisible(j < n);
        if (j >= n)
            continue;
        m_key[j]->setText(TextBeforeColon(segmentText(j)));
        showColour(m_key[j], segmentColour(j));
        m_key[j]->setToolTip(QStringLiteral("Indicates ") + TextAfterColon(segmentText(j)));
    }
}

// Judges the three boxes from the top and skips blank ones. At the first entry that cannot be used
// it warns, selects the text for retyping and stops, so boxes above it already show their result
// and those below are not examined. As optionChosen calls this too, changing an option can bring
// up the same warning.
void QvSize::showCategories()
{
    for (int i = 0; i < 3; ++i) {
        QLineEdit *box = m_boxes[i];
        if (box->text().trimmed().isEmpty())
            continue;
        float x = 0.0f;
        QString problem;
        if (!ParseMeasurement(box->text(), x))
            problem = QStringLiteral("Please enter a Valid Number");
        else if (x >= 1000.0f)
            problem = QStringLiteral("Value must be Less than 1000");
        if (!problem.isEmpty()) {
            QvMessage::warn(problem, QStringLiteral("Feng Shui Warning"), this);
            box->selectAll();
            box->setFocus();
            return;
        }
        // The result can index the tables directly: ParseMeasurement lets no negative value
        // through, so -1 cannot come back here.
        const int j = RulerSegment(x, centimetres(), outdoors());
        m_categories[i]->setText(segmentText(j));
        showColour(m_categories[i], segmentColour(j));
    }
}

void QvSize::pointerAt(int index, int x)
{
    const bool cm = centimetres();
    const float p = cm ? 10.0f : 12.0f;
    // Adds the part of this strip to the full strips before it: halfway along strip 2 in inches is
    // 6 + 24 = 30, which lies in indoor segment 17, wrapped to 7. The strips have equal widths, so
    // the first one's serves for them all. A drag past a strip's edge simply runs on into the
    // neighbouring range, and a negative length arises just to the left of strip 0.
    const float v = p * static_cast<float>(x) / static_cast<float>(m_strips[0]->width()) + p * index;
    m_length->setText(QLocale().toString(v, 'f', 1) + (cm ? QStringLiteral(" cms.") : QStringLiteral(" ins.")));
    const int j = RulerSegment(v, cm, outdoors());
    if (j < 0) {
        // Left of the ruler's start (a drag past the strip): no segment.
        m_segment->clear();
        showColour(m_segment, 0xFFFFFF);
        m_meaning->clear();
        return;
    }
    showColour(m_segment, segmentColour(j));
    // Segments are counted from 0 inside the code and shown from 1. The length on display is
    // rounded to one decimal, but the segment comes from the unrounded value, so close to a
    // boundary the two may seem to differ.
    m_segment->setText(QString::number(j + 1) + QStringLiteral(" : ") + TextBeforeColon(segmentText(j)));
    m_meaning->setText(QStringLiteral("Indicates ") + TextAfterColon(segmentText(j)));
}
