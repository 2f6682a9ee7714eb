/*
 * Keeps the cursor and page measures of a printed report and turns its text, pictures and lines
 * into drawings recorded on a QvReportCanvas. BeginReport sets the measures and must come first;
 * the body then moves PrintY down, and EndReport shrinks what was drawn since the title if it
 * reaches the footer. The font in force lives in the canvas, so measuring and wrapping depend on
 * the last font set. splitLine decides where lines break, and the wrapping, counting and
 * shortening methods build on it or on longestFitting. QvReportSource reads the controls to be
 * printed by their object names.
 */
#include "QvReportFrame.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>

#include "QvCodes.h"
#include "QvPictures.h"
#include "QvReportCanvas.h"
#include "QvReportPictures.h"
#include "QvRuntime.h"

namespace {
// The largest n below count for which fits(n) holds, fits holding for 0 and,
// once it fails, for no larger n: found by halving, since a name may be 400 characters.
template <typename Fits> qsizetype longestFitting(qsizetype count, Fits fits)
{
    // The full count is not tried, since the callers have already found the whole text too long.
    // Nor is 0, so a result of 0 may still not fit. With a count of 0 the loop is skipped and 0
    // comes back.
    qsizetype lo = 0;
    qsizetype hi = count - 1;
    while (lo < hi) {
        // Rounded up so that the range shrinks either way: with lo 3 and hi 4 the middle is 4.
        // Rounded down it would be 3, and a fitting 3 would loop for ever.
        const qsizetype mid = (lo + hi + 1) / 2;
        if (fits(mid))
            lo = mid;
        else
            hi = mid - 1;
    }
    return lo;
}
} // namespace

const QString QvReportFrame::ReportFooterText = QStringLiteral("Feng Shui Consultation and Reference");

const QvReportStores &QvReportStores::standard()
{
    // Drawn once, at the first call, and shared by later ones.
    static const QvReportStores stores = [] {
        QvReportStores s;
        // 320 pixels over 960 twips is 3 twips a pixel, or 480 pixels an inch; the banner's 1375
        // by 400 over 4125 by 1200 gives the same.
        const QSize px(320, 320);
        for (int i = 0; i < 10; ++i)
            s.stems[i] = QvPictures::storeImage(QvGlobal::Store::Stems, i, px);
        for (int i = 0; i < 12; ++i)
            s.animals[i] = QvPictures::storeImage(QvGlobal::Store::Animals, i, px);
        for (int i = 0; i < 5; ++i)
            s.elements[i] = QvPictures::storeImage(QvGlobal::Store::Elements, i, px);
        s.banner = QvReportPictures::banner(QSize(1375, 400));
        return s;
    }();
    return stores;
}

// Canvas and stores are held by reference, so both must outlive the frame.
QvReportFrame::QvReportFrame(QvReportCanvas &canvas, const QvReportStores &stores, const QString &fontFamily)
    : m_canvas(canvas)
    , m_stores(stores)
    , m_family(fontFamily)
{
}

void QvReportFrame::setFont(double points, bool bold)
{
    m_canvas.setFont(m_family, points, bold);
}
// Size and weight are read back from the canvas, so changing one keeps the other as last set.
void QvReportFrame::setFontSize(double points)
{
    m_canvas.setFont(m_family, points, m_canvas.fontBold());
}
void QvReportFrame::setBold(bool bold)
{
    m_canvas.setFont(m_family, m_canvas.fontPoints(), bold);
}
double QvReportFrame::textWidth(const QString &text) const
{
    return m_canvas.textWidth(text);
}
double QvReportFrame::textHeight(const QString &text) const
{
    return m_canvas.textHeight(text);
}

void QvReportFrame::moveTo(double x, double y)
{
    CurrentX = x;
    CurrentY = y;
}

void QvReportFrame::print(const QString &text, bool sameLine)
{
    m_canvas.drawText(CurrentX, CurrentY, text);
    if (sameLine) {
        CurrentX += m_canvas.textWidth(text);
    } else {
        // Back to the printable area's left edge, not to PageLeft or to where this line began: a
        // caller printing a column must move to its x before each line.
        CurrentX = m_canvas.scale().left();
        CurrentY += m_canvas.textHeight(text);
    }
}

void QvReportFrame::printAt(double x, double y, const QString &text)
{
    moveTo(x, y);
    print(text);
}

void QvReportFrame::printCentred(double y, const QString &text)
{
    TextSpan = textWidth(text);
    printAt(centredX(TextSpan), y, text);
}

// PrintY moves only before a second or later line, so it ends on the last one; empty text prints
// nothing and leaves it alone. A maxLines of 0 sets no limit, as the count starts at 1.
void QvReportFrame::printCentredLines(const QString &text, double step, int maxLines, double width)
{
    if (width <= 0)
        width = PageWidth;
    QString rest = text;
    for (int lines = 1; !rest.isEmpty(); ++lines) {
        if (lines > 1)
            PrintY += step;
        auto [line, next] = splitLine(width, rest);
        if (lines == maxLines && !next.isEmpty()) {
            // The whole remainder is shortened, not the line already broken at a word, so the last
            // line fills the width up to its dots.
            line = elided(rest, width);
            next.clear();
        }
        // A broken line keeps its trailing blank, which would pull it off centre.
        printCentred(PrintY, line.trimmed());
        rest = next;
    }
}

QString QvReportFrame::elided(const QString &text, double width) const
{
    if (textWidth(text) <= width)
        return text;
    const QString dots = QStringLiteral("…");
    const qsizetype keep
        = longestFitting(text.size(), [&](qsizetype n) { return textWidth(text.left(n).trimmed() + dots) <= width; });
    // If not even one character fits, only the dots are left.
    return text.left(keep).trimmed() + dots;
}

int QvReportFrame::lineCount(const QString &text, double width, int limit) const
{
    int lines = 0;
    // Stops one past the limit: with a limit of 2, a text of ten lines counts as 3, which is
    // enough for the callers to see that it is too long.
    for (QString rest = text; !rest.isEmpty() && lines <= limit; ++lines)
        rest = splitLine(width, rest).second;
    return qMax(lines, 1);
}

QString QvReportFrame::withName(
    const QString &head, const QString &name, const QString &tail, double width, int lines) const
{
    if (lineCount(head + name + tail, width, lines) <= lines)
        return head + name + tail;
    const QString dots = QStringLiteral("…");
    // Each trial wraps the whole text again, because a shorter name can move every later break. A
    // 400-character name takes at most 9 trials.
    const qsizetype keep = longestFitting(name.size(),
        [&](qsizetype n) { return lineCount(head + name.left(n).trimmed() + dots + tail, width, lines) <= lines; });
    return head + name.left(keep).trimmed() + dots + tail;
}

QString QvReportFrame::withNames(const QString &first, const QString &between, const QString &second,
    const QString &tail, double width, int lines) const
{
    // One limit serves both names, and a name within it stays whole: with keep 10, names of 4 and
    // 30 characters give the first in full and the second as 10 characters and dots.
    const auto joined = [&](qsizetype keep) {
        const QString dots = QStringLiteral("…");
        const auto cut
            = [&](const QString &name) { return name.size() <= keep ? name : name.left(keep).trimmed() + dots; };
        return cut(first) + between + cut(second) + tail;
    };
    const qsizetype longest = qMax(first.size(), second.size());
    if (lineCount(joined(longest), width, lines) <= lines)
        return joined(longest);
    return joined(longestFitting(longest, [&](qsizetype n) { return lineCount(joined(n), width, lines) <= lines; }));
}

void QvReportFrame::picture(const QImage &image, double x, double y)
{
    // PictureClipHeight is 0 until BeginReport sets it.
    picture(image, x, y, m_stores.pictureTwips, PictureClipHeight);
}

void QvReportFrame::picture(const QImage &image, double x, double y, const QSizeF &size, double clipHeight)
{
    m_canvas.drawPicture(image, x, y, size, clipHeight);
}

void QvReportFrame::line(double x1, double y1, double x2, double y2, bool dashed)
{
    m_canvas.drawLine(QPointF(x1, y1), QPointF(x2, y2), dashed);
}

namespace {
// The margin at the sides of the printable area, and the least the sheet keeps at its top and foot.
constexpr double SideMargin = 420;
constexpr double SheetMargin = 420;
} // namespace

void QvReportFrame::BeginReport(const QString &title)
{
    // Puts the report's own family in force while keeping the canvas's size and weight.
    setFont(m_canvas.fontPoints(), m_canvas.fontBold());
    const QRectF scale = m_canvas.scale();
    const QRectF sheet = m_canvas.sheet();
    // Equal margins left and right, so that the text area's middle is the printable area's.
    PageLeft = scale.left() + SideMargin;
    PageRight = scale.right() - SideMargin;
    PageWidth = PageRight - PageLeft;
    // The banner and the footer keep clear of the sheet's edges, not only of the printable area's.
    PrintY = qMax(scale.top() + 30, sheet.top() + SheetMargin);
    // EndReport sets the footer's text 90 above PageBottom, so adding 90 here leaves the foot of
    // that text exactly SheetMargin above the sheet's edge.
    PageBottom = qMin(scale.bottom() - 300, sheet.bottom() - SheetMargin + 90);
    FooterY = PageBottom;
    // Pictures print whole.
    PictureClipHeight = m_stores.pictureTwips.height();

    const QSizeF banner = m_stores.bannerTwips;
    ColumnX = centredX(banner.width());
    picture(m_stores.banner, ColumnX, PrintY, banner, banner.height());
    PrintY += 90 + banner.height();

    setFont(18, true);
    LineHeight = textHeight(title);
    const QString shown = elided(title, PageWidth);
    printAt(centredX(textWidth(shown)), PrintY, shown);
    PrintY += 120 + LineHeight;
    // Marks where the body begins, so that EndReport can shrink it and leave the banner and title
    // at full size.
    m_bodyStart = m_canvas.ops().size();
    m_bodyTop = PrintY;
}

// Measures the footer at its own 8 points, then puts back the caller's font, as a report may ask
// for the limit in mid-page. The sum must match the one that places the footer in EndReport.
double QvReportFrame::footerTop()
{
    const QString family = m_canvas.fontFamily();
    const double points = m_canvas.fontPoints();
    const bool bold = m_canvas.fontBold();
    setFont(8, false);
    const double top = PageBottom - textHeight(QStringLiteral("The Vestamor")) - 90;
    m_canvas.setFont(family, points, bold);
    return top;
}

double QvReportFrame::bodyLimit()
{
    return footerTop() - 240;
}

void QvReportFrame::EndReport()
{
    // A body that would reach the footer (a short sheet, a large font) is drawn smaller to fit above it.
    const double bottom = m_canvas.bottom(m_bodyStart);
    const double limit = bodyLimit();
    BodyScale = 1;
    // An overrun of up to one twip is let pass. The other two tests keep both differences above
    // zero, so the factor lies between 0 and 1: with the body from 2000 to 14000 and a limit of
    // 11000 it is 9000 / 12000 = 0.75.
    if (bottom > limit + 1 && bottom > m_bodyTop && limit > m_bodyTop) {
        BodyScale = (limit - m_bodyTop) / (bottom - m_bodyTop);
        // Shrinking towards the top middle keeps the body centred and its distance from the title.
        // It comes before the footer is recorded, or the footer would shrink too.
        m_canvas.shrink(m_bodyStart, QPointF(PageLeft + PageWidth / 2, m_bodyTop), BodyScale);
    }
    setFont(8, false);
    const QString maker = QStringLiteral("The Vestamor");
    // FooterY still holds PageBottom from BeginReport, so each EndReport needs a BeginReport
    // before it.
    FooterY = FooterY - textHeight(maker) - 90;
    printAt(PageLeft + 60, FooterY, maker);
    // The two blanks are measured but not printed, which holds the text off the right margin.
    TextSpan = textWidth(ReportFooterText + QStringLiteral("  "));
    printAt(PageRight - TextSpan, FooterY, ReportFooterText);
}

QString QvReportFrame::PrintWrappedLine(double width, const QString &text)
{
    const auto [line, rest] = splitLine(width, text);
    print(line);
    return rest;
}

std::pair<QString, QString> QvReportFrame::splitLine(double width, const QString &text) const
{
    // Two blanks of slack are asked for, so a text that only just fits is still broken at its last
    // blank or comma.
    if (textWidth(text + QStringLiteral("  ")) <= width)
        return { text, QString() };
    // The longest head narrower than width.
    int fits = text.size();
    // Starting at 2 leaves at least one character on the line even when the first alone is too
    // wide, so the rest gets shorter and the callers' loops end.
    for (int n = 2; n <= text.size(); ++n) {
        if (textWidth(text.left(n)) >= width) {
            fits = n - 1;
            break;
        }
    }
    // Goes back to just after a blank or comma, which stays on the line: if 6 characters of
    // "east,west wind" fit, the line is "east," and the rest "west wind".
    int cut = fits;
    while (cut > 0 && text.at(cut - 1) != QLatin1Char(' ') && text.at(cut - 1) != QLatin1Char(','))
        --cut;
    // A line with nowhere to break is cut where the width ends rather than failing the report.
    if (cut == 0)
        cut = qMax(1, fits);
    return { text.left(cut), text.mid(cut).trimmed() };
}

void QvReportFrame::PrintReading(double x, const QString &text, double step, int maxLines)
{
    printLines(x, PageRight - x, text, step, maxLines);
}

// Empty text still prints one empty line and counts as 1.
int QvReportFrame::printLines(double x, double width, const QString &text, double step, int maxLines)
{
    QString rest = text;
    int lines = 1;
    // What still does not fit is wrapped again rather than run off the page.
    for (;; ++lines) {
        // Printing sends the cursor to the left edge and leaves PrintY alone, so each line is
        // placed afresh.
        moveTo(x, PrintY);
        if (lines == maxLines && !splitLine(width, rest).second.isEmpty()) {
            print(elided(rest, width));
            break;
        }
        rest = PrintWrappedLine(width, rest);
        if (rest.isEmpty())
            break;
        PrintY += step;
    }
    return lines;
}

// Text without a blank is all first word, and AfterFirstWord then gives nothing. Only the first
// blank is dropped: "Yang Earth Dog" gives "Yang" and "Earth Dog".
QString QvReportFrame::FirstWord(const QString &text)
{
    const int blank = text.indexOf(QLatin1Char(' '));
    return blank < 0 ? text : text.left(blank);
}

QString QvReportFrame::AfterFirstWord(const QString &text)
{
    const int blank = text.indexOf(QLatin1Char(' '));
    return blank < 0 ? QString() : text.mid(blank + 1);
}

QvReportSource::QvReportSource(const QWidget *window)
    : m_window(window)
{
}

// The search goes through nested children too. Object names are thus a contract with the reports:
// renaming a control shows up only as this error when a report runs. A null window raises it as
// well.
const QWidget *QvReportSource::control(const QString &name) const
{
    const QWidget *c = m_window ? m_window->findChild<QWidget *>(name) : nullptr;
    if (!c)
        throw QvRuntime::QvError(QvRuntime::ErrSubscript, QStringLiteral("The window has no control %1").arg(name));
    return c;
}

QString QvReportSource::caption(const QString &name) const
{
    const QWidget *c = control(name);
    if (const auto *label = qobject_cast<const QLabel *>(c))
        return label->text();
    if (const auto *button = qobject_cast<const QAbstractButton *>(c))
        return button->text();
    if (const auto *combo = qobject_cast<const QComboBox *>(c))
        return combo->currentText();
    // Other kinds of control give their window title, not the text they show.
    return c->windowTitle();
}

QString QvReportSource::tooltip(const QString &name) const
{
    return control(name)->toolTip();
}

QImage QvReportSource::picture(const QString &name) const
{
    const auto *label = qobject_cast<const QLabel *>(control(name));
    // A control that exists but is no label gives a null image, not an error.
    return label ? label->pixmap().toImage() : QImage();
}

bool QvReportSource::visible(const QString &name) const
{
    // Asked relative to the window, so a control not itself hidden counts as visible even while
    // the window is not shown.
    return control(name)->isVisibleTo(m_window);
}

QSize QvReportSource::size(const QString &name) const
{
    return control(name)->size();
}
