#include "QvReportFrame.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>

#include "QvCodes.h"
#include "QvPictures.h"
#include "QvReportCanvas.h"
#include "QvReportPictures.h"
#include "QvRuntime.h"

const QString QvReportFrame::ReportFooterText = QStringLiteral("Feng Shui Consultation and Reference");

const QvReportStores &QvReportStores::standard()
{
    static const QvReportStores stores = [] {
        QvReportStores s;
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
    printAt((PageWidth - TextSpan) / 2, y, text);
}

void QvReportFrame::picture(const QImage &image, double x, double y)
{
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

void QvReportFrame::BeginReport(const QString &title)
{
    setFont(m_canvas.fontPoints(), m_canvas.fontBold());
    const QRectF scale = m_canvas.scale();
    PageLeft = scale.left() + 420;
    PageWidth = scale.width() - 480;
    PageRight = PageWidth + PageLeft;
    PrintY = scale.top() + 30;
    PageBottom = scale.height() - 300;
    FooterY = PageBottom;
    PictureClipHeight = m_stores.pictureTwips.height() - 30;

    const QSizeF banner = m_stores.bannerTwips;
    ColumnX = (PageWidth - banner.width()) / 2;
    picture(m_stores.banner, ColumnX, PrintY, banner, banner.height());
    PrintY += 90 + banner.height();

    setFont(18, true);
    LineHeight = textHeight(title);
    printAt((PageWidth - textWidth(title)) / 2, PrintY, title);
    PrintY += 120 + LineHeight;
}

void QvReportFrame::EndReport()
{
    setFont(8, false);
    const QString maker = QStringLiteral("The Vestamor");
    FooterY = FooterY - textHeight(maker) - 90;
    printAt(PageLeft + 60, FooterY, maker);
    TextSpan = textWidth(ReportFooterText + QStringLiteral("  "));
    printAt(PageRight - TextSpan, FooterY, ReportFooterText);
}

QString QvReportFrame::PrintWrappedLine(double width, const QString &text)
{
    if (textWidth(text + QStringLiteral("  ")) <= width) {
        print(text);
        return QString();
    }
    // The longest head narrower than width.
    int fits = text.size();
    for (int n = 2; n <= text.size(); ++n) {
        if (textWidth(text.left(n)) >= width) {
            fits = n - 1;
            break;
        }
    }
    int cut = fits;
    while (cut > 0 && text.at(cut - 1) != QLatin1Char(' ') && text.at(cut - 1) != QLatin1Char(','))
        --cut;
    // A line with nowhere to break is cut where the width ends rather than failing the report.
    if (cut == 0)
        cut = qMax(1, fits);
    print(text.left(cut));
    return text.mid(cut).trimmed();
}

void QvReportFrame::PrintReading(double x, const QString &text, double step)
{
    moveTo(x, PrintY);
    QString rest = PrintWrappedLine(PageWidth, text);
    // What still does not fit is wrapped again rather than run off the page.
    while (!rest.isEmpty()) {
        PrintY += step;
        moveTo(x, PrintY);
        rest = PrintWrappedLine(PageWidth, rest);
    }
}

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
    return c->windowTitle();
}

QString QvReportSource::tooltip(const QString &name) const
{
    return control(name)->toolTip();
}

QImage QvReportSource::picture(const QString &name) const
{
    const auto *label = qobject_cast<const QLabel *>(control(name));
    return label ? label->pixmap().toImage() : QImage();
}

bool QvReportSource::visible(const QString &name) const
{
    return control(name)->isVisibleTo(m_window);
}

QSize QvReportSource::size(const QString &name) const
{
    return control(name)->size();
}
