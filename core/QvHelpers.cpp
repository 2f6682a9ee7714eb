/*
 * Splits colon and comma texts, orders list texts, looks up numerals and colours, works out
 * compass sectors and makes a person current. For a point on a compass picture, CompassAngle first
 * gives a bearing, which CompassSectorOfBearing then turns into a sector from 0 to 7. The lookup
 * tables are built on first use and then only read. The state that matters between calls is
 * WestColour, read at each PaletteColour call, and the installed selector, which decides whether
 * SelectPerson goes through the list or writes CurrentPerson itself.
 */
#include "QvHelpers.h"

#include "QvGlobal.h"

#include <cmath>

namespace QvGlobal {

using QvRuntime::QvColour;
using QvRuntime::rgbColour;

namespace {

// Only blanks are trimmed; tabs and other white space stay.
QString trimBlanks(const QString &s)
{
    qsizetype from = 0;
    qsizetype to = s.size();
    while (from < to && s.at(from) == QLatin1Char(' '))
        ++from;
    // An all-blank text has already moved from up to to, so this loop does not run and the result
    // is empty.
    while (to > from && s.at(to - 1) == QLatin1Char(' '))
        --to;
    return s.mid(from, to - from);
}

const QvArray<QString> &romanNumerals()
{
    // Both bounds are inclusive, so 0 to 12 needs exactly thirteen entries.
    static const QvArray<QString> numerals(0, 12,
        { QStringLiteral("I"), QStringLiteral("II"), QStringLiteral("III"), QStringLiteral("IV"), QStringLiteral("V"),
            QStringLiteral("VI"), QStringLiteral("VII"), QStringLiteral("VIII"), QStringLiteral("IX"),
            QStringLiteral("X"), QStringLiteral("XI"), QStringLiteral("XII"), QString() });
    return numerals;
}

// The main window's two palettes: red, yellow, green, cyan, blue, magenta, grey, white, black.
const QvArray<QvColour> &brightPalette()
{
    static const QvArray<QvColour> colours(0, 8,
        { rgbColour(255, 0, 0), rgbColour(255, 255, 0), rgbColour(0, 255, 0), rgbColour(0, 255, 255),
            rgbColour(0, 0, 255), rgbColour(255, 0, 255), rgbColour(128, 128, 128), rgbColour(255, 255, 255),
            rgbColour(0, 0, 0) });
    return colours;
}

const QvArray<QvColour> &pastelPalette()
{
    static const QvArray<QvColour> colours(0, 8,
        { rgbColour(255, 128, 128), rgbColour(255, 255, 128), rgbColour(128, 255, 128), rgbColour(128, 255, 255),
            rgbColour(128, 128, 255), rgbColour(255, 128, 255), rgbColour(224, 224, 224), rgbColour(255, 255, 255),
            rgbColour(128, 128, 128) });
    return colours;
}

std::function<void(int)> &personListSelector()
{
    // Constructed on first use, so it exists even if a selector is installed during static
    // initialisation. It starts empty, which SelectPerson tests for.
    static std::function<void(int)> selector;
    return selector;
}

} // namespace

QString TextBeforeColon(const QString &s)
{
    const qsizetype colon = s.indexOf(QLatin1Char(':'));
    if (colon < 0)
        return s;
    return trimBlanks(s.left(colon));
}

QString TextAfterColon(const QString &s)
{
    const qsizetype colon = s.indexOf(QLatin1Char(':'));
    if (colon < 0)
        return s;
    // Only the first colon splits: "A: B: C" gives "B: C" here and "A" from TextBeforeColon.
    return trimBlanks(s.mid(colon + 1));
}

namespace {
// A text with its accents taken off and its case folded: the primary key of a sorted list.
QString withoutAccents(const QString &s)
{
    // Decomposition turns É into E plus a combining accent, which the loop can then drop as a
    // non-spacing mark.
    const QString d = s.normalized(QString::NormalizationForm_D);
    QString out;
    out.reserve(d.size());
    for (const QChar c : d) {
        if (c.category() == QChar::Mark_NonSpacing)
            continue;
        // Letters with a stroke have no decomposition.
        switch (c.unicode()) {
        case 0x00D8:
        case 0x00F8:
            out += QLatin1Char('o');
            break;
        case 0x0110:
        case 0x0111:
            out += QLatin1Char('d');
            break;
        case 0x0141:
        case 0x0142:
            out += QLatin1Char('l');
            break;
        default:
            out += c;
        }
    }
    return out.toCaseFolded();
}
} // namespace

int CompareListTexts(const QString &a, const QString &b)
{
    // "Élan" sorts before "Elba" because "elan" is less than "elba"; comparing the raw texts would
    // put É after every plain E.
    const int primary = withoutAccents(a).compare(withoutAccents(b));
    if (primary != 0)
        return primary;
    return a.compare(b, Qt::CaseInsensitive);
}

QString ListItem(const QString &s, int n)
{
    QString t = s;
    // For "a, b, c" and n = 1, one pass leaves "b, c" and the cut below returns "b". A negative n
    // makes no pass and gives the first item.
    for (int i = 0; i < n; ++i) {
        const qsizetype comma = t.indexOf(QLatin1Char(','));
        if (comma < 0)
            break; // past the last comma nothing changes any more
        t = trimBlanks(t.mid(comma + 1));
    }
    const qsizetype comma = t.indexOf(QLatin1Char(','));
    return comma < 0 ? t : t.left(comma);
}

QString RomanNumeral(int n)
{
    return romanNumerals()(n);
}

QvColour YinYangColour(const QString &polarity)
{
    return polarity == QLatin1String("Yang") ? rgbColour(255, 0, 0) : rgbColour(0, 0, 255);
}

QvColour BrightPaletteColour(int k)
{
    return brightPalette()(k);
}
QvColour PastelPaletteColour(int k)
{
    return pastelPalette()(k);
}

QvColour PaletteColour(int k)
{
    return WestColour != 0 ? PastelPaletteColour(k) : BrightPaletteColour(k);
}

float CompassAngle(float x, float y, float c)
{
    const float dx = x - c;
    const float dy = y - c;
    // Degrees per radian from the constant 3.14159, as the pictures were drawn with it.
    const float k = 180.0f / 3.14159f;
    float a;
    // Offsets under 0.01 count as lying on the vertical axis, which also keeps dx = 0 out of the
    // division. The centre itself ends up as bearing 0.
    if (dx >= 0 && dy >= 0)
        a = dx < 0.01f ? 180.0f : static_cast<float>(90.0 + k * std::atan(double(dy) / dx));
    else if (dx >= 0)
        a = dx < 0.01f ? 0.0f : static_cast<float>(90.0 - k * std::atan(double(-dy) / dx));
    else if (dy >= 0)
        a = -dx < 0.01f ? 180.0f : static_cast<float>(270.0 - k * std::atan(double(dy) / -dx));
    else
        a = -dx < 0.01f ? 360.0f : static_cast<float>(270.0 + k * std::atan(double(-dy) / -dx));
    // The angle so far runs clockwise from the top, which is South, so half a turn makes North
    // zero. An offset of (10, 10) gives 135, then 315, North West. The sum is at most 540, so one
    // subtraction is enough.
    float b = a + 180.0f;
    if (b >= 360.0f)
        b -= 360.0f;
    return b;
}

qint16 CompassSectorOfBearing(float bearing)
{
    // Half a sector is added so that flooring centres each sector on its direction: 350 becomes
    // 372.5, wraps to 12.5 and gives 0. The bearing must already be from 0 up to, not including,
    // 360.
    float b = bearing + 22.5f;
    if (b >= 360.0f)
        b -= 360.0f;
    return static_cast<qint16>(std::floor(b / 45.0f));
}

qint16 CompassSector(float x, float y)
{
    return CompassSectorOfBearing(CompassAngle(x, y, CompassCentre));
}

void SetPersonListSelector(std::function<void(int person)> selector)
{
    personListSelector() = std::move(selector);
}

void SelectPerson(int person)
{
    const auto &selector = personListSelector();
    if (selector) {
        // The list's own selection handler makes the person current.
        selector(person);
        return;
    }
    // The number is not compared with PersonCount here, so keeping it in range is up to the
    // caller.
    CurrentPerson = QvRuntime::toInt16(person);
}

} // namespace QvGlobal
