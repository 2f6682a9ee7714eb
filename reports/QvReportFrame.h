#pragma once
// The frame every printed report shares: the banner and the title at the top,
// the footer near the bottom, the page-frame values the reports use as their
// cursor, and the printing of a long reading line by line. Reports read what
// the window beneath the print dialog shows through QvReportSource.

#include <QImage>
#include <QString>

#include <array>
#include <utility>

class QvReportCanvas;
class QWidget;

// The print dialog's picture stores, at the sizes the reports print them.
struct QvReportStores {
    std::array<QImage, 10> stems; // Image12
    std::array<QImage, 12> animals; // Image13
    std::array<QImage, 5> elements; // Image1
    QImage banner; // Image14
    QSizeF pictureTwips { 960, 960 };
    QSizeF bannerTwips { 4125, 1200 };
    static const QvReportStores &standard();
};

class QvReportFrame {
public:
    QvReportFrame(QvReportCanvas &canvas, const QvReportStores &stores, const QString &fontFamily);

    // Opens the page: banner, title in 18 pt bold; leaves the font at 18 pt bold.
    void BeginReport(const QString &title);
    // The footer, "The Vestamor" on the left and the footer text on the right.
    void EndReport();
    // Prints at the current position what fits in width and returns the rest, trimmed.
    // A line with no blank or comma to break at is cut where the width ends.
    QString PrintWrappedLine(double width, const QString &text);
    // What PrintWrappedLine prints of text and what it leaves.
    std::pair<QString, QString> splitLine(double width, const QString &text) const;
    // A reading block: the first line at (x, PrintY); every further line, each wrapped
    // again, step twips lower, none past PageRight. Leaves PrintY on the last line printed.
    // With maxLines above 0 the block stops at that many lines, the last ending in "…".
    void PrintReading(double x, const QString &text, double step, int maxLines = 0);
    // The same within width twips from x; returns the number of lines printed.
    int printLines(double x, double width, const QString &text, double step, int maxLines = 0);
    // Centred lines no wider than width (the text area's when 0), from PrintY on; leaves PrintY on the last.
    void printCentredLines(const QString &text, double step, int maxLines = 0, double width = 0);
    // The text shortened with "…" to fit width.
    QString elided(const QString &text, double width) const;
    // head, name and tail joined, the name (a person's, a place's: anything a user typed, up to
    // the directory's 400 characters a field) shortened with "…" as far as it must be for the
    // whole to wrap within width on at most lines lines, measured in the font in force.
    QString withName(const QString &head, const QString &name, const QString &tail, double width, int lines) const;
    // first, between, second and tail joined, the two names shortened alike with "…" as far as they
    // must be for the whole to wrap within width on at most lines lines.
    QString withNames(const QString &first, const QString &between, const QString &second, const QString &tail,
        double width, int lines) const;
    // The number of lines text takes wrapped within width, counted up to limit + 1.
    int lineCount(const QString &text, double width, int limit) const;

    static QString FirstWord(const QString &text);
    static QString AfterFirstWord(const QString &text);

    // The printer's font, the current position and printing there.
    void setFont(double points, bool bold);
    void setFontSize(double points);
    void setBold(bool bold);
    double textWidth(const QString &text) const;
    double textHeight(const QString &text) const;
    void moveTo(double x, double y);
    // Prints at the current position; the next line starts at the left edge
    // one text height lower, unless sameLine keeps the position after the text.
    void print(const QString &text, bool sameLine = false);
    void printAt(double x, double y, const QString &text);
    // Centred on the text area, which is centred on the printable width.
    void printCentred(double y, const QString &text);
    // The left edge of something width twips wide centred on the text area.
    double centredX(double width) const { return PageLeft + (PageWidth - width) / 2; }
    // The lowest y the body may reach: the footer's top less a line's gap.
    double bodyLimit();
    // A line of an ordinary font at this size, 1.2 times it, in twips. A gap measured in lines is
    // no wider than this in a tall font, whose own lines are taller, or its page would fit only
    // drawn smaller.
    static double ordinaryLine(double points) { return points * 1.2 * 20; }
    // A store picture at (x, y), clipped to PictureClipHeight; a null picture is skipped.
    void picture(const QImage &image, double x, double y);
    void picture(const QImage &image, double x, double y, const QSizeF &size, double clipHeight);
    void line(double x1, double y1, double x2, double y2, bool dashed = false);

    const QvReportStores &stores() const { return m_stores; }
    QvReportCanvas &canvas() { return m_canvas; }

    // The page-frame values, in twips.
    double PageLeft = 0;
    double PageRight = 0;
    double PageWidth = 0;
    double PageBottom = 0;
    double PrintY = 0;
    double FooterY = 0;
    double LineHeight = 0;
    double ColumnX = 0;
    double PictureClipHeight = 0;
    double TextSpan = 0;
    double CurrentX = 0;
    double CurrentY = 0;
    // What EndReport drew the body at to keep it above the footer: 1 when it fitted.
    double BodyScale = 1;

    static const QString ReportFooterText;

private:
    double footerTop();

    QvReportCanvas &m_canvas;
    const QvReportStores &m_stores;
    QString m_family;
    int m_bodyStart = 0; // the first drawing below the title
    double m_bodyTop = 0;
};

// The controls of the window whose print button was pressed, found by name.
// A control that is not there is a run-time error that ends the report.
class QvReportSource {
public:
    explicit QvReportSource(const QWidget *window);
    QString caption(const QString &name) const; // a label's, button's or combo box's text
    QString tooltip(const QString &name) const;
    QImage picture(const QString &name) const; // a picture control's picture, null when it shows none
    QSize size(const QString &name) const; // a control's size in pixels
    bool visible(const QString &name) const;
    const QWidget *window() const { return m_window; }

private:
    const QWidget *control(const QString &name) const;
    const QWidget *m_window;
};
