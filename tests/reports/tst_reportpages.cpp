// Every printed report as a sheet of paper: printed through the PDF route on
// A4 and Letter, with and without a printer's unprintable edges, with inch-wide
// margins, on the smaller A5, Statement and A6, for people with short, long
// accented, Chinese and 400-character names, in the default font, in DejaVu Sans,
// in a tall and a wide font, and with a symbol font stored as the print font, and
// read back with pdftotext's word boxes. No text may stand on another text, on a
// picture or on a drawn line; nothing may leave the printable area, and no word
// the text area's margins; what a report centres stands on the middle of the
// printable width; every picture is printed whole; a page smaller than its design
// prints smaller evenly, across as down. Paper too small to read the page on is
// refused before anything is printed.
#include <QtTest>
#include <QPainter>
#include <QProcess>
#include <QXmlStreamReader>

#include "QvGlobal.h"
#include "QvPeople.h"
#include "QvPerson.h"
#include "QvPictures.h"
#include "QvPdfRead.h"
#include "QvPlatform.h"
#include "QvPrint.h"
#include "QvPrintFonts.h"
#include "QvPrinting.h"
#include "QvReportCanvas.h"
#include "QvReportFixtures.h"
#include "QvReportFrame.h"
#include "QvReportWindows.h"
#include "QvReports.h"
#include "QvTables.h"
#include "QvWindowTest.h"

using namespace QvGlobal;
using namespace QvPdfRead;
using namespace QvReportFixtures;

namespace {
constexpr double PointsPerMm = 72 / 25.4;
constexpr double TwipsPerPoint = 20;
// Two boxes may share an edge; poppler rounds its boxes to hundredths of a point.
constexpr double Slack = 0.05;

enum class Report { Horoscope, Compatibility, PaKua, BaGua, NineStarKi, Almanac, IChing, LoPan, FlyingStar, MahJong };

struct Person {
    QString first;
    QString surname;
    QString partner; // the partner on the compatibility page
};
} // namespace
Q_DECLARE_METATYPE(Person)

namespace {

struct Box {
    QRectF rect; // points from the top left of the sheet
    QString text;
    int line = 0; // the poppler line the word belongs to
};

// The words of the first page, each with its line.
QList<Box> wordBoxes(const QString &pdf, QSizeF &sheet)
{
    QXmlStreamReader xml(
        toolOutput(QStringLiteral("pdftotext"), { QStringLiteral("-bbox-layout"), pdf, QStringLiteral("-") }));
    QList<Box> words;
    int line = 0;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const auto a = xml.attributes();
        const auto number = [&a](const char *name) { return a.value(QLatin1String(name)).toDouble(); };
        if (xml.name() == QLatin1String("page")) {
            sheet = QSizeF(number("width"), number("height"));
        } else if (xml.name() == QLatin1String("line")) {
            ++line;
        } else if (xml.name() == QLatin1String("word")) {
            const QRectF r(QPointF(number("xMin"), number("yMin")), QPointF(number("xMax"), number("yMax")));
            words << Box { r, xml.readElementText(), line };
        }
    }
    return words;
}

bool overlap(const QRectF &a, const QRectF &b)
{
    const QRectF i = a.intersected(b);
    return i.width() > Slack && i.height() > Slack;
}

// Whether the segment passes through the inside of the box.
bool crosses(const QLineF &segment, const QRectF &box)
{
    const QRectF inside = box.adjusted(Slack, Slack, -Slack, -Slack);
    if (inside.contains(segment.p1()) || inside.contains(segment.p2()))
        return true;
    const QLineF sides[4] = { { inside.topLeft(), inside.topRight() }, { inside.topRight(), inside.bottomRight() },
        { inside.bottomRight(), inside.bottomLeft() }, { inside.bottomLeft(), inside.topLeft() } };
    for (const QLineF &side : sides)
        if (segment.intersects(side, nullptr) == QLineF::BoundedIntersection)
            return true;
    return false;
}

// Fonts whose letters are other signs: a user who stored one as the print font gets the report in a text font.
const QStringList SymbolFonts = { QStringLiteral("D050000L"), QStringLiteral("Standard Symbols PS") };

// Whether a family of the font list is the family named, maybe with its foundry ("URW Gothic [urw]").
bool sameFamily(const QString &listed, const QString &family)
{
    return listed == family || listed.startsWith(family + QStringLiteral(" ["));
}

// The fonts a PDF embeds, by their PostScript names.
QStringList pdfFonts(const QString &pdf)
{
    QStringList names;
    const QStringList lines = toolOutput(QStringLiteral("pdffonts"), { pdf }).split(QLatin1Char('\n'));
    for (int i = 2; i < lines.size(); ++i)
        if (!lines[i].trimmed().isEmpty())
            names << lines[i].section(QLatin1Char(' '), 0, 0);
    return names;
}

QString describe(const Box &b)
{
    return QStringLiteral("\"%1\" (%2, %3 - %4, %5)")
        .arg(b.text)
        .arg(b.rect.left(), 0, 'f', 1)
        .arg(b.rect.top(), 0, 'f', 1)
        .arg(b.rect.right(), 0, 'f', 1)
        .arg(b.rect.bottom(), 0, 'f', 1);
}
} // namespace

class TestReportPages : public QObject {
    Q_OBJECT
    std::unique_ptr<QvWindowTestEnv> m_env;
    QStringList m_offered; // the fonts the print dialog offers on this machine

    QString pdfPath() const { return m_env->file(QStringLiteral("page.pdf")); }

    // The font the print dialog selects, from the fonts this machine offers, for a stored print font.
    QString fontChosen(const QString &stored)
    {
        QvPrinting::setTestMode(true, pdfPath(), true, m_offered);
        PrintFont = stored;
        PrintChoice = ReportHoroscope;
        QvPerson person;
        QDialog *dialog = QvWindows::load(QStringLiteral("QvPrint"), &person);
        const QString chosen = dialog ? qvControl<QComboBox>(dialog, "Combo1")->currentText() : QString();
        QvWindows::unload(QStringLiteral("QvPrint"));
        QvPrinting::setTestMode(false);
        return chosen;
    }

    // The report drawn on the printer's own page and written through the PDF route;
    // textArea is where the frame puts the report's lines, from where the left-hand lines
    // start to the right edge, in the canvas's twips.
    void print(Report report, const Person &who, const QString &font, const QPageLayout &layout, QvReportCanvas &canvas,
        QRectF &textArea, double &bodyScale)
    {
        FirstName(0) = who.first;
        Surname(0) = who.surname;
        PrintFont = font;
        const QString name = who.first + QLatin1Char(' ') + who.surname;
        QWidget window;
        std::unique_ptr<QvPerson> horoscope;
        const QvReportSource source(&window);
        QvReportFrame frame(canvas, QvReportStores::standard(), font);
        switch (report) {
        case Report::Horoscope:
            horoscope = std::make_unique<QvPerson>();
            QvReports::PrintChineseHoroscope(frame, QvReportSource(horoscope.get()));
            break;
        case Report::Compatibility:
            fillCompatibility(&window, who.partner, who.first + QStringLiteral(" Helps ") + who.partner, name);
            QvReports::PrintCompatibility(frame, source);
            break;
        case Report::PaKua:
        case Report::BaGua:
            fillPaKua(&window, report == Report::PaKua ? QStringLiteral("3") : QString());
            QvReports::PrintPaKua(frame, source, report == Report::BaGua);
            break;
        case Report::NineStarKi:
            fillNineStar(&window, name);
            QvReports::PrintNineStarKi(frame, source);
            break;
        case Report::Almanac:
            CalendarMonth = QDate(2026, 3, 1); // 31 days and five Sundays: the longest month
            fillCalendar(&window, CalendarMonth, { 2, 9, 23 });
            QvReports::PrintMonthlyAlmanac(frame, source);
            break;
        case Report::IChing:
            fillIChing(&window,
                QStringLiteral("Great success comes to those who persevere, who act with strength and purpose, and "
                               "who rest when the work is done, as the sky turns and never tires."));
            QvReports::PrintIChingReading(frame, source);
            break;
        case Report::LoPan:
            fillLoPan(&window, QStringLiteral("Yang Metal"));
            QvReports::PrintLoPanReading(frame, source);
            break;
        case Report::FlyingStar:
            fillChart(&window, QStringLiteral("Earth vs Facing"), { "8", "4", "6", "7", "9", "2", "3", "5", "1" },
                { "Wealth", "Scholar", "Good Luck", "Quarrels", "Fame", "Illness", "Robbery", "Loss", "Romance" });
            QvReports::PrintFlyingStarReading(frame, source);
            break;
        case Report::MahJong:
            fillMahJong(&window, 13);
            QvReports::PrintMahJongReading(frame, source);
            break;
        }
        bodyScale = frame.BodyScale;
        textArea = QRectF(
            QPointF(frame.PageLeft + 60, canvas.scale().top()), QPointF(frame.PageRight, canvas.scale().bottom()));
        QString why;
        QVERIFY2(QvPrinting::writePdf(
                     layout, pdfPath(), [&](QPainter &p) { canvas.replay(p, QvPrinting::Resolution / 1440.0); }, why),
            qPrintable(why));
    }

private slots:
    void initTestCase()
    {
        RegisterReportWindows();
        m_offered = QvPrinting::printerFonts().value_or(QStringList());
        QVERIFY(!m_offered.isEmpty());
    }
    void init()
    {
        m_env = std::make_unique<QvWindowTestEnv>(QvWindowTestEnv::Opening::Record);
        person();
        BirthHourBand(0) = 3;
        PrintFont = QStringLiteral("Liberation Sans");
        PillarBranches(0) = 0;
        PillarBranches(1) = 8;
        PillarStems(0) = 0;
        PillarStems(1) = 8;
        PillarStems(2) = 0;
        PillarStems(3) = 4;
        PreferredElement = 4;
    }
    void cleanup() { m_env.reset(); }

    void page_data()
    {
        QTest::addColumn<int>("report");
        QTest::addColumn<QPageLayout>("layout");
        QTest::addColumn<Person>("who");
        QTest::addColumn<QString>("font");
        QTest::addColumn<QStringList>("centred");

        const struct {
            const char *name;
            Report report;
            QStringList centred; // besides the title
        } reports[] = {
            { "horoscope", Report::Horoscope, { "The Four Pillars", "Readings" } },
            { "compatibility", Report::Compatibility,
                { "Chinese Animal : Physical and Practical", "Heavenly Stem : Spiritual and Emotional",
                    "Pa Kua Element : Home and Lifestyle", "Readings" } },
            { "pa kua", Report::PaKua, { "Pa Kua Element : Yang Wood - 'The Pioneer'" } },
            { "ba gua", Report::BaGua, { "Ba Gua Element : Yang Wood - 'The Pioneer'" } },
            { "nine star ki", Report::NineStarKi,
                { "Principal Number - Your Overall Nature", "Character Number - Your Personality",
                    "Energetic Number - How Others See You", "Prediction for June 2026" } },
            { "almanac", Report::Almanac, {} },
            { "i ching", Report::IChing, {} },
            { "lo pan", Report::LoPan, {} },
            { "flying star", Report::FlyingStar, { "South", "North" } },
            { "mah jong", Report::MahJong, {} },
        };
        struct Paper {
            const char *name;
            QPageSize::PageSizeId size;
            QMarginsF margins;
        };
        // A PDF file fills the sheet; a printer keeps a quarter inch at the sides and half an inch at top and foot.
        const Paper papers[] = {
            { "A4", QPageSize::A4, { 0, 0, 0, 0 } },
            { "Letter", QPageSize::Letter, { 0, 0, 0, 0 } },
            { "A4 printer", QPageSize::A4, { 18, 36, 18, 36 } },
            { "Letter printer", QPageSize::Letter, { 18, 36, 18, 36 } },
        };
        // Smaller sheets: the page prints smaller, evenly.
        const Paper smallPapers[] = {
            { "A5", QPageSize::A5, { 0, 0, 0, 0 } },
            { "A5 printer", QPageSize::A5, { 18, 36, 18, 36 } },
            { "Statement", QPageSize::Statement, { 0, 0, 0, 0 } },
            { "A6", QPageSize::A6, { 0, 0, 0, 0 } },
            { "A6 printer", QPageSize::A6, { 18, 36, 18, 36 } },
        };
        const struct {
            const char *name;
            Person who;
        } people[] = {
            { "short names", { QStringLiteral("Mei"), QStringLiteral("Lin"), QStringLiteral("Sam Wu") } },
            { "long names",
                { QStringLiteral("Maximiliana-Theodora"), QStringLiteral("Brontë-Wałęsa"),
                    QStringLiteral("Bartholomäus-Konstantin Øverås-Żółkiewski") } },
            { "Chinese names", { QStringLiteral("秀英"), QStringLiteral("王"), QStringLiteral("李小龍") } },
        };
        const QString defaultFont = QStringLiteral("Liberation Sans");
        for (const auto &r : reports)
            for (const auto &paper : papers)
                for (const auto &p : people) {
                    const QPageLayout layout(
                        QPageSize(paper.size), QPageLayout::Portrait, paper.margins, QPageLayout::Point);
                    QTest::addRow("%s, %s, %s", r.name, paper.name, p.name)
                        << int(r.report) << layout << p.who << defaultFont << r.centred;
                }

        // Names as long as the directory keeps: 63 characters, and 400 characters a field, one of them
        // without a blank to break at. Rather than the whole cross product, every report meets each
        // smaller paper once, and every report that prints a name each long name in each font once.
        const Person name63 { QStringLiteral("Maximiliana-Theodora Alexandrina"),
            QStringLiteral("Brontë-Wałęsa-Szczebrzeszyńska"),
            QStringLiteral("Bartholomäus-Konstantin Øverås-Żółkiewski-Wiśniewski") };
        const auto longest = [](const QString &word, bool blanks) {
            QString field;
            while (field.size() < 400)
                field += word + (blanks ? QStringLiteral(" ") : QStringLiteral("-"));
            return field.left(400);
        };
        const Person name400 { longest(QStringLiteral("Maximiliana-Theodora Alexandrina"), true),
            longest(QStringLiteral("Szczebrzeszyńska"), false), longest(QStringLiteral("Żółkiewski"), true) };
        const QString dejaVu = QStringLiteral("DejaVu Sans");
        const QPageLayout a4Printer(
            QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(18, 36, 18, 36), QPageLayout::Point);
        for (const auto &r : reports) {
            for (const auto &paper : smallPapers) {
                const QPageLayout layout(
                    QPageSize(paper.size), QPageLayout::Portrait, paper.margins, QPageLayout::Point);
                QTest::addRow("%s, %s, 63-character name", r.name, paper.name)
                    << int(r.report) << layout << name63 << defaultFont << r.centred;
            }
            // The I Ching, Lo Pan, Flying Star and Mah Jong pages print no name.
            const bool printsName = r.report <= Report::Almanac;
            for (const QString &font : { defaultFont, dejaVu }) {
                if (!printsName)
                    continue;
                QTest::addRow("%s, A4 printer, 63-character name, %s", r.name, qPrintable(font))
                    << int(r.report) << a4Printer << name63 << font << r.centred;
                QTest::addRow("%s, A4 printer, 400-character names, %s", r.name, qPrintable(font))
                    << int(r.report) << a4Printer << name400 << font << r.centred;
            }
            const QPageLayout a6(QPageSize(QPageSize::A6), QPageLayout::Portrait, QMarginsF(), QPageLayout::Point);
            QTest::addRow("%s, A6, 400-character names, DejaVu Sans", r.name)
                << int(r.report) << a6 << name400 << dejaVu << r.centred;

            // A printable area smaller than the design on a large sheet, inside inch-wide margins.
            const struct {
                const char *name;
                QPageSize::PageSizeId size;
                double inches;
            } wideMargins[]
                = { { "A4", QPageSize::A4, 1 }, { "A4", QPageSize::A4, 1.25 }, { "Letter", QPageSize::Letter, 1 } };
            for (const auto &m : wideMargins) {
                const double points = 72 * m.inches;
                const QPageLayout layout(QPageSize(m.size), QPageLayout::Portrait,
                    QMarginsF(points, points, points, points), QPageLayout::Point);
                QTest::addRow("%s, %s, %g-inch margins", r.name, m.name, m.inches)
                    << int(r.report) << layout << people[1].who << defaultFont << r.centred;
            }
            // The tall and the serif font inside inch-wide margins, and the serif on the small A6.
            const QPageLayout a4Inch(
                QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(72, 72, 72, 72), QPageLayout::Point);
            for (const char *font : { "Noto Sans Mono CJK SC", "C059" })
                QTest::addRow("%s, A4, 1-inch margins, %s", r.name, font)
                    << int(r.report) << a4Inch << people[1].who << QString::fromLatin1(font) << r.centred;
            QTest::addRow("%s, A6, long names, C059", r.name)
                << int(r.report)
                << QPageLayout(QPageSize(QPageSize::A6), QPageLayout::Portrait, QMarginsF(), QPageLayout::Point)
                << people[1].who << QStringLiteral("C059") << r.centred;
            // Fonts a user may pick: a tall one, a wide one, and symbol fonts stored as the print font.
            for (const char *font : { "Noto Sans Mono CJK SC", "URW Gothic", "D050000L", "Standard Symbols PS" })
                QTest::addRow("%s, A4 printer, long names, %s", r.name, font)
                    << int(r.report) << a4Printer << people[1].who << QString::fromLatin1(font) << r.centred;
            // A tall serif on the shorter Letter sheet, where the page has least room.
            const QPageLayout letterPrinter(
                QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF(18, 36, 18, 36), QPageLayout::Point);
            QTest::addRow("%s, Letter printer, long names, C059", r.name)
                << int(r.report) << letterPrinter << people[1].who << QStringLiteral("C059") << r.centred;
        }
    }

    void page()
    {
        QFETCH(int, report);
        QFETCH(QPageLayout, layout);
        QFETCH(Person, who);
        QFETCH(QString, font);
        QFETCH(QStringList, centred);
        // A font the dialog does not offer is never printed in: a stored symbol font gives way to the one it selects.
        const bool listed
            = std::any_of(m_offered.begin(), m_offered.end(), [&](const QString &f) { return sameFamily(f, font); });
        QCOMPARE(listed, !SymbolFonts.contains(font));
        if (!listed) {
            font = fontChosen(font);
            QVERIFY2(QvPrintFonts::printsText(font), qPrintable(font));
        }
        QvReportCanvas canvas(layout);
        QVERIFY(canvas.legible());
        QRectF textArea;
        double bodyScale = 0;
        print(Report(report), who, font, layout, canvas, textArea, bodyScale);
        // The page is scaled as a whole: the body is not squeezed into a short sheet below the title.
        QVERIFY2(bodyScale >= 0.85, qPrintable(QStringLiteral("the body drawn at %1 of its size").arg(bodyScale)));
        if (QTest::currentTestFailed())
            return;
        const QString keep = qEnvironmentVariable("QV_SHOTS");
        if (!keep.isEmpty()) {
            const QString name = QString::fromLatin1(QTest::currentDataTag()).replace(QStringLiteral(", "), "-");
            QFile::remove(keep + QLatin1Char('/') + name + QStringLiteral(".pdf"));
            QFile::copy(pdfPath(), keep + QLatin1Char('/') + name + QStringLiteral(".pdf"));
        }

        QSizeF sheet;
        const QList<Box> words = wordBoxes(pdfPath(), sheet);
        QVERIFY(!words.isEmpty());
        const QRectF printable = layout.paintRect(QPageLayout::Point);
        QCOMPARE(qRound(sheet.width()), qRound(layout.fullRect(QPageLayout::Point).width()));
        const double middle = printable.center().x();
        // Canvas twips to sheet points; a small sheet prints the page smaller.
        const double scale = canvas.pageScale();
        const auto toSheet = [&](const QPointF &twips) {
            return (canvas.origin() + twips * scale) / TwipsPerPoint + printable.topLeft();
        };
        const QRectF lines(toSheet(textArea.topLeft()), toSheet(textArea.bottomRight()));

        // Smaller than its design, the page prints smaller evenly: at the scale its words and pictures
        // print at, its text area keeps the design's width across and the page the design's height down.
        QvReportCanvas design(QRectF(0, 0, QvReportCanvas::DesignWidth, QvReportCanvas::DesignHeight));
        QvReportFrame designFrame(design, QvReportStores::standard(), font);
        designFrame.BeginReport(QString());
        const double designWidth = (designFrame.PageRight - designFrame.PageLeft - 60) / TwipsPerPoint;
        const double across = qMin(1.0, lines.width() / (designWidth * scale));
        const double down = qMin(1.0, printable.height() / (QvReportCanvas::DesignHeight / TwipsPerPoint * scale));
        QVERIFY2(qAbs(across - 1) < 0.002 && qAbs(down - 1) < 0.002,
            qPrintable(QStringLiteral("drawn at %1 across and %2 down").arg(across * scale).arg(down * scale)));

        // Only fonts that print text as text are embedded.
        for (const QString &embedded : pdfFonts(pdfPath()))
            for (const QString &symbol : SymbolFonts)
                QVERIFY2(!embedded.contains(QString(symbol).remove(QLatin1Char(' '))), qPrintable(embedded));

        for (const Box &w : words) {
            QVERIFY2(printable.adjusted(-Slack, -Slack, Slack, Slack).contains(w.rect),
                qPrintable(QStringLiteral("outside the printable area: ") + describe(w)));
            QVERIFY2(w.rect.left() >= lines.left() - Slack && w.rect.right() <= lines.right() + Slack,
                qPrintable(QStringLiteral("in the margin (text area %1 - %2): ")
                               .arg(lines.left(), 0, 'f', 1)
                               .arg(lines.right(), 0, 'f', 1)
                    + describe(w)));
        }
        // The compatibility page's three relations keep who helps whom, however long the names: the
        // person's first name, shortened or not, before the verb and the partner's after it.
        if (Report(report) == Report::Compatibility) {
            // pdftotext reads some ideographs back as the radicals that share their glyphs.
            const auto bare = [](const QString &word) {
                return (word.endsWith(QStringLiteral("…")) ? word.chopped(1) : word)
                    .normalized(QString::NormalizationForm_KC);
            };
            const auto part = [&](const QString &word, const QString &name) {
                return !bare(word).isEmpty() && name.contains(bare(word));
            };
            int verbs = 0;
            for (int i = 1; i + 1 < words.size(); ++i) {
                if (words[i].text != QLatin1String("Helps"))
                    continue;
                ++verbs;
                QVERIFY2(part(words[i - 1].text, who.first) && !bare(words[i + 1].text).isEmpty()
                        && who.partner.startsWith(bare(words[i + 1].text)),
                    qPrintable(words[i - 1].text + QStringLiteral(" Helps ") + words[i + 1].text));
            }
            QCOMPARE(verbs, 3);
        }
        for (int i = 0; i < words.size(); ++i)
            for (int j = i + 1; j < words.size(); ++j)
                QVERIFY2(!overlap(words[i].rect, words[j].rect),
                    qPrintable(QStringLiteral("text on text: ") + describe(words[i]) + " and " + describe(words[j])));

        QRectF drawing;
        for (const QvReportOp &op : canvas.ops()) {
            if (op.kind == QvReportOp::Picture) {
                QCOMPARE(op.clipHeight, op.size.height());
                const QRectF picture(toSheet(op.at), op.size * scale / TwipsPerPoint);
                QVERIFY2(printable.adjusted(-Slack, -Slack, Slack, Slack).contains(picture),
                    qPrintable(QStringLiteral("picture outside the printable area")));
                for (const Box &w : words)
                    QVERIFY2(
                        !overlap(w.rect, picture), qPrintable(QStringLiteral("text on a picture: ") + describe(w)));
            } else if (op.kind == QvReportOp::Line) {
                const QLineF line(toSheet(op.at), toSheet(op.to));
                drawing |= QRectF(line.p1(), line.p2()).normalized().adjusted(0, 0, 0.001, 0.001);
                for (const Box &w : words)
                    QVERIFY2(!crosses(line, w.rect), qPrintable(QStringLiteral("text on a line: ") + describe(w)));
            }
        }
        QVERIFY2(printable.adjusted(-Slack, -Slack, Slack, Slack).contains(drawing) || drawing.isNull(),
            "drawing outside the printable area");

        // The banner, the title, the centred headings and the diagrams on the middle of the printable width.
        const auto near = [middle](double x) { return qAbs(x - middle) <= 1 * PointsPerMm; };
        const QvReportOp &banner = canvas.ops().first();
        QCOMPARE(banner.kind, QvReportOp::Picture);
        const double bannerMiddle = toSheet(banner.at).x() + banner.size.width() * scale / TwipsPerPoint / 2;
        QVERIFY2(near(bannerMiddle),
            qPrintable(QStringLiteral("banner %1 mm off").arg((bannerMiddle - middle) / PointsPerMm)));
        if (!drawing.isNull())
            QVERIFY2(near(drawing.center().x()),
                qPrintable(QStringLiteral("drawing %1 mm off").arg((drawing.center().x() - middle) / PointsPerMm)));
        const QvReportOp *title = nullptr;
        for (const QvReportOp &op : canvas.ops())
            if (!title && op.kind == QvReportOp::Text)
                title = &op;
        QVERIFY(title);
        centred.prepend(title->text);
        for (const QString &text : centred) {
            const QString wanted = text.simplified();
            bool found = false;
            for (int i = 0; i < words.size() && !found; ++i) {
                QString joined = words[i].text;
                QRectF box = words[i].rect;
                int j = i + 1;
                for (; j < words.size() && words[j].line == words[i].line && joined.size() < wanted.size(); ++j) {
                    joined += QLatin1Char(' ') + words[j].text;
                    box |= words[j].rect;
                }
                if (joined != wanted || (j < words.size() && words[j].line == words[i].line))
                    continue;
                found = true;
                QVERIFY2(near(box.center().x()),
                    qPrintable(
                        QStringLiteral("\"%1\" %2 mm off").arg(text).arg((box.center().x() - middle) / PointsPerMm)));
            }
            QVERIFY2(found, qPrintable(QStringLiteral("no line of its own: ") + text));
        }
    }

    // Every font the list offers, named as the list names it (one name for the faces of two or three
    // foundries), prints the page's text as that text, in faces of that family, not in one standing in;
    // a name that is an alias ("Monospace") in the faces of the family it stands for.
    void offeredFontsPrintInTheirOwnFaces_data()
    {
        QTest::addColumn<QString>("font");
        for (const QString &f : QvPrinting::printerFonts().value_or(QStringList()))
            QTest::newRow(qPrintable(f)) << f;
    }
    void offeredFontsPrintInTheirOwnFaces()
    {
        QFETCH(QString, font);
        const QPageLayout a4(
            QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(18, 36, 18, 36), QPageLayout::Point);
        QvReportCanvas canvas(a4);
        const QString title = QStringLiteral("Chinese Horoscope");
        // No digits: in the proportional Noto CJK fonts poppler reads them back as blanks, though they print.
        const QString body = QStringLiteral("The Four Pillars: Yin & Yang, Metal 'The Governor'");
        canvas.setFont(font, 18, true);
        canvas.drawText(600, 600, title);
        canvas.setFont(font, 10, false);
        canvas.drawText(600, 1400, body);
        QString why;
        QVERIFY2(QvPrinting::writePdf(
                     a4, pdfPath(), [&](QPainter &p) { canvas.replay(p, QvPrinting::Resolution / 1440.0); }, why),
            qPrintable(why));
        const QString text = toolOutput(QStringLiteral("pdftotext"), { pdfPath(), QStringLiteral("-") }).simplified();
        QCOMPARE(text, title + QLatin1Char(' ') + body);
        const bool alias = toolOutput(QStringLiteral("fc-list"), { font, QStringLiteral("family") }).isEmpty();
        const QString family = alias
            ? toolOutput(QStringLiteral("fc-match"), { QStringLiteral("-f"), QStringLiteral("%{family[0]}"), font })
            : font;
        const QString own = QString(family).remove(QLatin1Char(' '));
        const QStringList embedded = pdfFonts(pdfPath());
        QVERIFY(!embedded.isEmpty());
        for (const QString &face : embedded)
            QVERIFY2(face.contains(own, Qt::CaseInsensitive), qPrintable(face));
    }

    // The Lo Pan reading's table in any font: each text stands clear of the next column by a gap wider
    // than a blank, as in every other row; a season's long name ("Shuang Chiang") moves the columns.
    void loPanColumnsKeepApart_data()
    {
        QTest::addColumn<QString>("font");
        QTest::addColumn<QPageLayout>("layout");
        QTest::addColumn<QString>("season");
        QTest::addColumn<QString>("meaning");
        const struct {
            const char *name;
            QPageSize::PageSizeId size;
        } papers[] = { { "A4", QPageSize::A4 }, { "A6", QPageSize::A6 } };
        const char *const seasons[][2]
            = { { "Tung Chih", "Winter Solstice" }, { "Shuang Chiang", "Hoar Frost Descends" } };
        for (const char *font : { "Liberation Sans", "C059", "URW Gothic", "Noto Sans Mono CJK SC" })
            for (const auto &paper : papers)
                for (const auto &season : seasons)
                    QTest::addRow("%s, %s, %s", font, paper.name, season[0])
                        << QString::fromLatin1(font)
                        << QPageLayout(QPageSize(paper.size), QPageLayout::Portrait, QMarginsF(), QPageLayout::Point)
                        << QString::fromLatin1(season[0]) << QString::fromLatin1(season[1]);
    }
    void loPanColumnsKeepApart()
    {
        QFETCH(QString, font);
        QFETCH(QPageLayout, layout);
        QFETCH(QString, season);
        QFETCH(QString, meaning);
        QWidget window;
        fillLoPan(&window, QStringLiteral("Yang Metal"));
        qvControl<QLabel>(&window, "Label56")->setText(season);
        qvControl<QLabel>(&window, "Label55")->setText(meaning);
        QvReportCanvas canvas(layout);
        QvReportFrame frame(canvas, QvReportStores::standard(), font);
        QvReports::PrintLoPanReading(frame, QvReportSource(&window));
        QString why;
        QVERIFY2(QvPrinting::writePdf(
                     layout, pdfPath(), [&](QPainter &p) { canvas.replay(p, QvPrinting::Resolution / 1440.0); }, why),
            qPrintable(why));
        QStringList drawn;
        for (const QvReportOp &op : canvas.ops())
            if (op.kind == QvReportOp::Text)
                drawn << op.text.simplified();
        const auto inOneText = [&](const QString &words) {
            return std::any_of(drawn.begin(), drawn.end(), [&](const QString &t) { return t.contains(words); });
        };
        // Wider than a blank of the 10-point text, narrower than the gap after the titles.
        const double apart = 8 * canvas.pageScale();
        QSizeF sheet;
        const QList<Box> words = wordBoxes(pdfPath(), sheet);
        QVERIFY(!words.isEmpty());
        // Words of one row, in a bold and a plain text, need not share poppler's lines.
        const auto sameRow = [](const QRectF &a, const QRectF &b) {
            return qMin(a.bottom(), b.bottom()) - qMax(a.top(), b.top()) > qMin(a.height(), b.height()) / 2;
        };
        for (const Box &w : words) {
            QVERIFY2(inOneText(w.text), qPrintable(QStringLiteral("run together: ") + describe(w)));
            const Box *next = nullptr;
            for (const Box &v : words)
                if (&v != &w && sameRow(v.rect, w.rect) && v.rect.left() > w.rect.left()
                    && (!next || v.rect.left() < next->rect.left()))
                    next = &v;
            if (!next)
                continue;
            const double gap = next->rect.left() - w.rect.right();
            QVERIFY2(gap >= apart || inOneText(w.text + QLatin1Char(' ') + next->text),
                qPrintable(QStringLiteral("%1 pt between ").arg(gap, 0, 'f', 1) + describe(w) + QStringLiteral(" and ")
                    + describe(*next)));
        }
        QVERIFY(inOneText(season) && inOneText(meaning));
    }

    // The octagon's eight sectors in any font: each of a sector's lines prints at the size the same line
    // of every other sector prints at, and none touches the octagon's lines.
    void paKuaSectorsAlike_data()
    {
        QTest::addColumn<int>("report");
        QTest::addColumn<QString>("font");
        QTest::addColumn<QPageLayout>("layout");
        const struct {
            const char *name;
            QMarginsF margins;
        } papers[] = { { "A4, 1-inch margins", { 72, 72, 72, 72 } }, { "A4 printer", { 18, 36, 18, 36 } } };
        for (const Report report : { Report::PaKua, Report::BaGua })
            for (const char *font : { "Liberation Sans", "DejaVu Sans", "Noto Sans Mono CJK SC", "URW Gothic", "C059" })
                for (const auto &paper : papers)
                    QTest::addRow("%s, %s, %s", report == Report::PaKua ? "pa kua" : "ba gua", font, paper.name)
                        << int(report) << QString::fromLatin1(font)
                        << QPageLayout(
                               QPageSize(QPageSize::A4), QPageLayout::Portrait, paper.margins, QPageLayout::Point);
    }
    void paKuaSectorsAlike()
    {
        QFETCH(int, report);
        QFETCH(QString, font);
        QFETCH(QPageLayout, layout);
        QvReportCanvas canvas(layout);
        QRectF textArea;
        double bodyScale = 0;
        print(Report(report), Person { QStringLiteral("Mei"), QStringLiteral("Lin"), QString() }, font, layout, canvas,
            textArea, bodyScale);
        QSizeF sheet;
        const QList<Box> words = wordBoxes(pdfPath(), sheet);
        const QRectF printable = layout.paintRect(QPageLayout::Point);
        const auto toSheet = [&](const QPointF &twips) {
            return (canvas.origin() + twips * canvas.pageScale()) / TwipsPerPoint + printable.topLeft();
        };
        QList<QLineF> octagon;
        for (const QvReportOp &op : canvas.ops())
            if (op.kind == QvReportOp::Line)
                octagon << QLineF(toSheet(op.at), toSheet(op.to));
        QCOMPARE(octagon.size(), 24);
        QPolygonF outline;
        for (int i = 0; i < 8; ++i)
            outline << octagon[i].p1();

        // The sectors' lines, by the first word of each sector's text.
        const bool blackHat = Report(report) == Report::BaGua;
        const QList<QStringList> kinds = {
            blackHat ? QStringList { "Recognition", "Marriage", "Children", "Influential", "Career", "Education",
                "Family", "Wealth" }
                     : QStringList { "Nien", "Ho", "Sheng", "Tien", "Fu", "Wu", "Chueh", "Lui" },
            blackHat
                ? QStringList { "and", "Prospects", "People" }
                : QStringList { "Longevity", "Mishaps", "Generating", "Health", "Stability", "Five", "Total", "Six" },
            { "Li", "K'un", "Tui", "Ch'ien", "K'an", "Ken", "Chen", "Hsun" },
            { "Father", "Mother", "Eldest", "Middle", "Youngest" },
        };
        for (const QStringList &kind : kinds) {
            QList<const Box *> found;
            for (const Box &w : words)
                // A ligature ("ﬂ") read back as the letters it joins.
                if (kind.contains(w.text.normalized(QString::NormalizationForm_KC))
                    && outline.containsPoint(w.rect.center(), Qt::OddEvenFill))
                    found << &w;
            QVERIFY2(found.size() >= (blackHat && kind.contains("and") ? 6 : 8), qPrintable(kind.join(", ")));
            for (const Box *w : std::as_const(found))
                QVERIFY2(qAbs(w->rect.height() - found[0]->rect.height()) <= 0.01 * found[0]->rect.height(),
                    qPrintable(describe(*w) + QStringLiteral(" not the size of ") + describe(*found[0])));
        }

        // Clear of every line of the octagon by more than a glyph's overshoot (the clearance the sectors
        // keep across, 3 points, is less at right angles to a slanting line, and a tall font's box is taller
        // than its line).
        const double clear = 1 * canvas.pageScale();
        const auto distance = [](const QLineF &l, const QPointF &p) {
            const QPointF d = l.p2() - l.p1();
            const double t
                = qBound(0.0, QPointF::dotProduct(p - l.p1(), d) / qMax(QPointF::dotProduct(d, d), 1e-9), 1.0);
            return QLineF(p, l.p1() + t * d).length();
        };
        for (const Box &w : words) {
            if (!outline.containsPoint(w.rect.center(), Qt::OddEvenFill))
                continue;
            for (const QLineF &l : std::as_const(octagon)) {
                double nearest = crosses(l, w.rect) ? 0 : 1e9;
                for (const QPointF &corner :
                    { w.rect.topLeft(), w.rect.topRight(), w.rect.bottomLeft(), w.rect.bottomRight() })
                    nearest = qMin(nearest, distance(l, corner));
                for (const QPointF &end : { l.p1(), l.p2() })
                    if (w.rect.contains(end))
                        nearest = 0;
                QVERIFY2(nearest >= clear,
                    qPrintable(QStringLiteral("%1 pt from the octagon: ").arg(nearest, 0, 'f', 2) + describe(w)));
            }
        }
    }

    // Inside wide margins the page is the page of the same sheet without margins, smaller by one
    // factor across and down (the smaller of the printable area's width and height over the sheet's)
    // and in the middle of the printable area: every word stands where that page puts it, scaled.
    void wideMarginsShrinkThePlainPage_data()
    {
        QTest::addColumn<int>("report");
        QTest::addColumn<QPageLayout>("layout");
        const struct {
            const char *name;
            Report report;
        } reports[] = { { "horoscope", Report::Horoscope }, { "compatibility", Report::Compatibility },
            { "nine star ki", Report::NineStarKi }, { "pa kua", Report::PaKua }, { "lo pan", Report::LoPan } };
        const struct {
            const char *name;
            QPageSize::PageSizeId size;
            QMarginsF margins; // points
        } papers[] = {
            { "A4, 1-inch margins", QPageSize::A4, { 72, 72, 72, 72 } },
            { "A4, 1.25-inch margins", QPageSize::A4, { 90, 90, 90, 90 } },
            { "Letter, 1-inch margins", QPageSize::Letter, { 72, 72, 72, 72 } },
            // Where Qt's own PDF printer starts.
            { "A4, 10 mm margins", QPageSize::A4, { 28.35, 28.35, 28.35, 28.35 } },
            { "A4, uneven margins", QPageSize::A4, { 100, 40, 30, 150 } },
        };
        for (const auto &r : reports)
            for (const auto &paper : papers)
                QTest::addRow("%s, %s", r.name, paper.name)
                    << int(r.report)
                    << QPageLayout(QPageSize(paper.size), QPageLayout::Portrait, paper.margins, QPageLayout::Point);
    }
    void wideMarginsShrinkThePlainPage()
    {
        QFETCH(int, report);
        QFETCH(QPageLayout, layout);
        const Person who = { QStringLiteral("Maximiliana-Theodora"), QStringLiteral("Brontë-Wałęsa"),
            QStringLiteral("Bartholomäus-Konstantin Øverås-Żółkiewski") };
        const QString font = QStringLiteral("Liberation Sans");
        // The words that stand once on the page, where each stands.
        const auto placed = [&](const QPageLayout &paper) {
            QvReportCanvas canvas(paper);
            QRectF textArea;
            double bodyScale = 0;
            print(Report(report), who, font, paper, canvas, textArea, bodyScale);
            QSizeF sheet;
            QHash<QString, QPointF> at;
            QSet<QString> twice;
            for (const Box &w : wordBoxes(pdfPath(), sheet)) {
                if (at.contains(w.text))
                    twice.insert(w.text);
                at.insert(w.text, w.rect.topLeft());
            }
            for (const QString &t : std::as_const(twice))
                at.remove(t);
            return at;
        };
        const QPageLayout plainLayout(layout.pageSize(), QPageLayout::Portrait, QMarginsF(), QPageLayout::Point);
        const QHash<QString, QPointF> plain = placed(plainLayout);
        if (QTest::currentTestFailed())
            return;
        const QHash<QString, QPointF> inside = placed(layout);
        if (QTest::currentTestFailed())
            return;

        // Worked out on paper: the sheet, smaller, fits the printable area and stands in its middle.
        const QRectF sheet = layout.fullRect(QPageLayout::Point);
        const QRectF printable = layout.paintRect(QPageLayout::Point);
        const double factor = qMin(printable.width() / sheet.width(), printable.height() / sheet.height());
        const QPointF corner = printable.center() - QPointF(sheet.width(), sheet.height()) * factor / 2;
        int compared = 0;
        for (auto it = plain.constBegin(); it != plain.constEnd(); ++it) {
            if (!inside.contains(it.key()))
                continue;
            ++compared;
            const QPointF wanted = corner + it.value() * factor;
            const QPointF got = inside.value(it.key());
            QVERIFY2(qAbs(got.x() - wanted.x()) < 0.5 && qAbs(got.y() - wanted.y()) < 0.5,
                qPrintable(QStringLiteral("\"%1\" at (%2, %3), the plain page's smaller at (%4, %5)")
                               .arg(it.key())
                               .arg(got.x(), 0, 'f', 1)
                               .arg(got.y(), 0, 'f', 1)
                               .arg(wanted.x(), 0, 'f', 1)
                               .arg(wanted.y(), 0, 'f', 1)));
        }
        QVERIFY2(compared >= 20, qPrintable(QString::number(compared)));
    }

    // Paper on which the page would print too small to read: the user hears which paper and why,
    // nothing is drawn, written or sent, and the dialog stays ready for other paper.
    void paperTooSmall_data()
    {
        QTest::addColumn<QPageSize>("paper");
        QTest::addColumn<QString>("told");
        QTest::newRow("62 x 100 mm label")
            << QPageSize(QSizeF(62, 100), QPageSize::Millimeter, QString(), QPageSize::ExactMatch) << "62 x 100 mm";
        QTest::newRow("A7") << QPageSize(QPageSize::A7) << "A7 (74 x 105 mm)";
        // A label printer's paper named by its code, in points.
        QTest::newRow("w162h90 label") << QPageSize(QSizeF(162, 90), QPageSize::Point, QStringLiteral("w162h90"),
            QPageSize::ExactMatch) << "57 x 32 mm";
    }
    void paperTooSmall()
    {
        QFETCH(QPageSize, paper);
        QFETCH(QString, told);
        QvPrinting::setTestMode(true, pdfPath(), true, QStringList { QStringLiteral("Liberation Sans") });
        QvPerson person;
        PrintChoice = ReportHoroscope;
        auto *dialog = qobject_cast<QvPrint *>(QvWindows::load(QStringLiteral("QvPrint"), &person));
        QVERIFY(dialog);
        dialog->show();
        dialog->setPageLayout(QPageLayout(paper, QPageLayout::Portrait, QMarginsF()));
        QTest::mouseClick(qvControl(dialog, "Command2"), Qt::LeftButton);
        const auto boxes = QvMessage::recorded();
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].title, QStringLiteral("Feng Shui Error"));
        QCOMPARE(boxes[0].text,
            QStringLiteral("Printing Error\nThe paper \"%1\" is too small for this report.\nPlease choose a larger "
                           "paper in Printer Setup.")
                .arg(told));
        QCOMPARE(QvMessage::beepCount(), 1);
        QVERIFY(!QFile::exists(pdfPath()));
        QVERIFY(dialog->isVisible());
        for (const char *b : { "Command1", "Command2", "Command3" })
            QVERIFY(qvControl(dialog, b)->isEnabled());
        QVERIFY(!QApplication::overrideCursor());
        QvWindows::unload(QStringLiteral("QvPrint"));
        QvPrinting::setTestMode(false);
    }

    // A line that carries a name keeps its head and its tail whole and wraps within its lines; the
    // name alone is shortened.
    void nameFitsItsLines_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("font");
        QTest::addColumn<int>("lines");
        QTest::addColumn<bool>("whole");
        const QString name63 = QStringLiteral("Maximiliana-Theodora Alexandrina Brontë-Wałęsa-Szczebrzeszyńska");
        QTest::newRow("short name") << QStringLiteral("Mei Lin") << QStringLiteral("Liberation Sans") << 1 << true;
        QTest::newRow("63 characters on two lines") << name63 << QStringLiteral("DejaVu Sans") << 2 << true;
        QTest::newRow("63 characters on one line") << name63 << QStringLiteral("DejaVu Sans") << 1 << false;
        QTest::newRow("400 characters, no blank")
            << QString(400, QLatin1Char('W')) << QStringLiteral("Liberation Sans") << 2 << false;
    }
    void nameFitsItsLines()
    {
        QFETCH(QString, name);
        QFETCH(QString, font);
        QFETCH(int, lines);
        QFETCH(bool, whole);
        QvReportCanvas canvas(QRectF(0, 0, 11180, 15400));
        QvReportFrame f(canvas, QvReportStores::standard(), font);
        f.BeginReport(QStringLiteral("Pa Kua"));
        f.setFont(12, true);
        const double width = f.PageRight - f.PageLeft - 60;
        const QString head = QStringLiteral("Pa Kua for ");
        const QString tail = QStringLiteral("  Age 42  Born 15 June 1984");
        const QString line = f.withName(head, name, tail, width, lines);
        QVERIFY(line.startsWith(head));
        QVERIFY(line.endsWith(tail));
        QCOMPARE(line == head + name + tail, whole);
        QCOMPARE(line.contains(QStringLiteral("…")), !whole);
        QVERIFY(f.lineCount(line, width, lines) <= lines);
        const int before = canvas.ops().size();
        QCOMPARE(f.printLines(f.PageLeft + 60, width, line, 240, lines), f.lineCount(line, width, lines));
        for (int i = before; i < canvas.ops().size(); ++i)
            QVERIFY(f.textWidth(canvas.ops().at(i).text) <= width);
    }

    // A report drawn where there is hardly room for its body still draws every text at a size above
    // nothing, the right way round, within the page.
    void noSizeBelowNothing()
    {
        QvReportCanvas canvas(QRectF(0, 0, 3500, 2000)); // a label's printable area
        QvPerson horoscope;
        QvReportFrame frame(canvas, QvReportStores::standard(), QStringLiteral("Liberation Sans"));
        QvReports::PrintChineseHoroscope(frame, QvReportSource(&horoscope));
        for (const QvReportOp &op : canvas.ops()) {
            if (op.kind == QvReportOp::Text)
                QVERIFY2(op.points > 0, qPrintable(QStringLiteral("%1 at %2 points").arg(op.text).arg(op.points)));
            if (op.kind == QvReportOp::Picture)
                QVERIFY(op.size.width() > 0 && op.size.height() > 0);
        }
    }
};

QV_TEST_MAIN(TestReportPages)
#include "tst_reportpages.moc"
