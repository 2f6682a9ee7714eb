// Printing: the page frame on a recording canvas, the print dialog's font
// choice, failures and unknown codes, and the horoscope report printed to a
// PDF file and read back as text.
#include <QtTest>
#include <QDir>
#include <QFontInfo>
#include <QLabel>
#include <QProcess>
#include <QPushButton>

#include "QvCodes.h"
#include "QvControls.h"
#include "QvGlobal.h"
#include "QvMainAccess.h"
#include "QvPeople.h"
#include "QvPerson.h"
#include "QvPictures.h"
#include "QvPlatform.h"
#include "QvPipeWatch.h"
#include "QvPrint.h"
#include "QvPdfRead.h"
#include "QvPrintFonts.h"
#include "QvPrinting.h"
#include "QvReportCanvas.h"
#include "QvReportFixtures.h"
#include "QvReportFrame.h"
#include "QvReportWindows.h"
#include "QvReports.h"
#include "QvSystem.h"
#include "QvTables.h"
#include "QvTestSupport.h"
#include "QvWindowTest.h"

using namespace QvGlobal;
using namespace QvPdfRead;

namespace {
// Measured in twips, 1440 to the inch: 8 x 1440 = 11520 and 10.5 x 1440 = 15120. It is a bare
// rectangle, so a canvas made from it knows no sheet or printer margins around the printable area.
const QRectF Letter(0, 0, 11520, 15120); // an 8 x 10.5 inch printable area

// The texts of a recording in the order they were printed.
QStringList texts(const QvReportCanvas &canvas)
{
    QStringList out;
    for (const QvReportOp &op : canvas.ops())
        if (op.kind == QvReportOp::Text)
            out << op.text;
    return out;
}

// Finds the first text equal to the whole string, so a line printed in several pieces has to be
// looked up piece by piece. Gives null when nothing matches, which callers check with QVERIFY
// before reading the result. Look the text up again after more printing rather than keep the
// pointer, since the recording grows.
const QvReportOp *textOp(const QvReportCanvas &canvas, const QString &text)
{
    for (const QvReportOp &op : canvas.ops())
        if (op.kind == QvReportOp::Text && op.text == text)
            return &op;
    return nullptr;
}

// Appends to the shared person tables at the index PersonCount holds, and raises the count only
// once the row is filled. The age is stored as given, not worked out from the birth date, so the
// two have to be chosen to suit the expected text.
void addPerson(const QString &first, const QString &surname, const QDate &birth, int band, int age)
{
    const int i = PersonCount;
    FirstName(i) = first;
    Surname(i) = surname;
    BirthDate(i) = birth;
    Sex(i) = QStringLiteral("F");
    BirthHourBand(i) = static_cast<qint16>(band);
    Age(i) = static_cast<qint16>(age);
    PersonCount = static_cast<qint16>(i + 1);
}

// A canvas whose third text fails, as a printer that runs out of memory would.
class FailingCanvas : public QvReportCanvas {
public:
    using QvReportCanvas::QvReportCanvas;
    void drawText(double x, double y, const QString &text) override
    {
        // Counted and thrown before the base class records anything, so the failing text leaves no
        // trace: after the failure the recording holds exactly two texts.
        if (++m_texts == 3)
            throw QvRuntime::QvError(QvRuntime::ErrIo, QStringLiteral("Device I/O error"));
        QvReportCanvas::drawText(x, y, text);
    }

private:
    int m_texts = 0;
};

// A report of one page whose title names it, for the printing of files.
constexpr int TestPage = 91;
// The code has to be registered before "&Print" is clicked with PrintChoice set to it. The report
// ignores its source, so it prints without a person or a calling window.
void addTestPage()
{
    QvReports::add(TestPage, [](QvReportFrame &f, const QvReportSource &) {
        f.BeginReport(QStringLiteral("Test Page"));
        f.EndReport();
    });
}

// The box for a file that could not be written.
QString fileBox(const QString &path, const QString &why)
{
    // The two-argument arg() fills both places in one pass, so a path that itself contains "%2"
    // would not be altered by the second value.
    return QStringLiteral("Printing Error\nThe file \"%1\" could not be written:\n%2\nChoose another file?")
        .arg(path, why);
}
} // namespace

// Each test gets a fresh environment and print test mode from init(), then either prints on a
// recording canvas or drives the dialog through its control names: Command1 is Printer Setup,
// Command2 "&Print", Command3 leaves, Combo1 lists the fonts and Label2 shows the status. Message
// boxes are recorded and answered from a queue, so a test queues its answers before it clicks.
class TestPrinting : public QObject {
    Q_OBJECT
    std::unique_ptr<QvWindowTestEnv> m_env;

    // Usable only between init() and cleanup(), as the path lies in the environment that m_env
    // holds.
    QString pdfPath() const { return m_env->file(QStringLiteral("report.pdf")); }

private slots:
    void initTestCase() { RegisterReportWindows(); }
    void init()
    {
        // The environment comes first, because pdfPath() on the next line reads m_env.
        m_env = std::make_unique<QvWindowTestEnv>(QvWindowTestEnv::Opening::Registered);
        // The arguments are: test mode on, the file to print to, whether Printer Setup is
        // accepted, and the fonts offered. An empty font list and std::nullopt differ: the second
        // means there is no printer. Tests that need other values call this again before they open
        // a dialog.
        QvPrinting::setTestMode(true, pdfPath(), true, QStringList { "Liberation Sans", "Liberation Serif" });
        PrintFont = QStringLiteral("Liberation Sans");
    }
    void cleanup()
    {
        // Undone in the reverse order of init(): printing lets go of its file path before the
        // environment that path belongs to is gone.
        QvPrinting::setTestMode(false);
        m_env.reset();
    }

    void frameOfThePage()
    {
        QvReportCanvas canvas(Letter);
        QvReportFrame f(canvas, QvReportStores::standard(), QStringLiteral("Liberation Sans"));
        f.BeginReport(QStringLiteral("Chinese Horoscope"));
        // Equal margins of 420 at both sides; with the sheet unknown the printable area is taken for
        // it, and the banner and the footer keep 420 from its top and foot.
        QCOMPARE(f.PageLeft, 420.0);
        // 11520 less 420 on each side is 10680, so the right edge is 420 + 10680 = 11100.
        QCOMPARE(f.PageWidth, 10680.0);
        QCOMPARE(f.PageRight, 11100.0);
        QCOMPARE(f.PageBottom, 14790.0);
        QCOMPARE(f.PictureClipHeight, 960.0);
        const QvReportOp &banner = canvas.ops().at(0);
        QCOMPARE(banner.kind, QvReportOp::Picture);
        QCOMPARE(banner.at, QPointF((11520 - 4125) / 2.0, 420));
        QCOMPARE(banner.size, QSizeF(4125, 1200));
        QCOMPARE(banner.clipHeight, 1200.0);
        const QvReportOp *title = textOp(canvas, QStringLiteral("Chinese Horoscope"));
        QVERIFY(title);
        // The banner starts at 420 and is 1200 high, so it ends at 1620; the title stands 90 below
        // that.
        QCOMPARE(title->at.y(), 1710.0);
        QCOMPARE(title->points, 18.0);
        QVERIFY(title->bold);
        // textWidth() measures in the font the canvas has at that moment. This check therefore
        // comes straight after BeginReport, before EndReport goes on to the 8 point footer.
        QCOMPARE(title->at.x(), (11520 - canvas.textWidth(QStringLiteral("Chinese Horoscope"))) / 2);
        f.EndReport();
        const QvReportOp *maker = textOp(canvas, QStringLiteral("The Vestamor"));
        QVERIFY(maker);
        QCOMPARE(maker->at.x(), 480.0);
        QCOMPARE(maker->points, 8.0);
        // The footer is checked by its lower edge: its top plus the height of its text comes to
        // 14700, which is 420 above the foot of the area.
        QCOMPARE(maker->at.y() + canvas.textHeight(QStringLiteral("The Vestamor")), 15120.0 - 420);
        const QvReportOp *right = textOp(canvas, QvReportFrame::ReportFooterText);
        QVERIFY(right);
        // Two blanks are measured along with the text, so the visible footer ends two blanks short
        // of the right margin at 11100.
        QCOMPARE(right->at.x() + canvas.textWidth(QvReportFrame::ReportFooterText + QStringLiteral("  ")), 11100.0);
    }

    // A sheet whose printer keeps edges of its own, unequal ones, inside which the design fits: the
    // banner needs no more margin than the 30 twips below the printable area's top, and the text
    // area is still centred on the printable width.
    void frameOnAPrintersSheet()
    {
        // The margins are left, top, right and bottom, in points, on an A4 page of 595 x 842
        // points.
        const QPageLayout a4(
            QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(12, 36, 18, 36), QPageLayout::Point);
        QvReportCanvas canvas(a4);
        QCOMPARE(canvas.pageScale(), 1.0);
        // A point is 20 twips: 595 - 12 - 18 = 565 points make a width of 11300, and 842 - 36 - 36
        // = 770 points make a height of 15400.
        QCOMPARE(canvas.scale(), QRectF(0, 0, (595 - 30) * 20, (842 - 72) * 20));
        // The sheet is expressed in the coordinates of the printable area, whose origin is its own
        // top left corner. The sheet's corner is therefore negative: 12 points to the left are
        // -240 and 36 points above are -720.
        QCOMPARE(canvas.sheet(), QRectF(-240, -720, 595 * 20, 842 * 20));
        QvReportFrame f(canvas, QvReportStores::standard(), QStringLiteral("Liberation Sans"));
        f.BeginReport(QStringLiteral("Chinese Horoscope"));
        QCOMPARE(f.PageLeft, 420.0);
        QCOMPARE(f.PageRight, 11300 - 420.0);
        // The printer's own top edge of 720 twips is already wider than the 420 the banner keeps
        // from the sheet's edge, so only the small offset of 30 remains.
        QCOMPARE(canvas.ops().at(0).at.y(), 30.0);
        QCOMPARE(f.PageBottom, 15400 - 300.0);
    }

    void wrappedLine_data()
    {
        // The expected strings are exact, trailing blanks included: a break at a blank leaves the
        // blank on the printed line, and a break at a comma leaves the comma there, so the rest
        // starts with a letter in both cases.
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("widthCase"); // 0 exact fit with two blanks, 1 fit without the blanks, 2 a fixed width
        QTest::addColumn<QString>("printed");
        QTest::addColumn<QString>("rest");
        QTest::newRow("fits with two blanks exactly") << "Calm and Steady" << 0 << "Calm and Steady"
                                                      << "";
        // The whole text would fit by itself, but a line counts as fitting only with room for two
        // more blanks. Here there is room for one twip more than the text, so the last word goes
        // to the rest.
        QTest::newRow("fits only without the blanks") << "Calm and Steady" << 1 << "Calm and "
                                                      << "Steady";
        QTest::newRow("break at a comma") << "Loyal,Honest and Kind" << 2 << "Loyal,"
                                          << "Honest and Kind";
        // An empty text is still printed once: the recording is expected to hold one empty string,
        // not to be empty.
        QTest::newRow("empty text") << "" << 2 << ""
                                    << "";
        QTest::newRow("no blank or comma: cut at the width") << "Wwwwwwwwwwwwwwwwwwww" << 2 << "Wwwww"
                                                             << "wwwwwwwwwwwwwww";
    }
    void wrappedLine()
    {
        QFETCH(QString, text);
        QFETCH(int, widthCase);
        QFETCH(QString, printed);
        QFETCH(QString, rest);
        QvReportCanvas canvas(Letter);
        QvReportFrame f(canvas, QvReportStores::standard(), QStringLiteral("Liberation Sans"));
        // Set before the widths are measured below, since the canvas measures in its current font
        // and the frame has to wrap in the same one.
        f.setFont(10, false);
        double width = 0;
        // The extra twip in the last two cases keeps the text itself inside the limit. The empty
        // row has no text to measure, so it borrows the width of "Wwwww" instead of wrapping at a
        // width of 1.
        if (widthCase == 0)
            width = canvas.textWidth(text + QStringLiteral("  "));
        else if (widthCase == 1)
            width = canvas.textWidth(text) + 1;
        else
            width = canvas.textWidth(printed.isEmpty() ? QStringLiteral("Wwwww") : printed) + 1;
        // Replaces the width computed above for the comma row. The limit now falls inside
        // "Honest", so the break has to go back to the comma instead of finding it right at the
        // edge.
        if (text.startsWith(QLatin1String("Loyal")))
            width = canvas.textWidth(QStringLiteral("Loyal,Hon"));
        f.moveTo(480, 100);
        QCOMPARE(f.PrintWrappedLine(width, text), rest);
        QCOMPARE(texts(canvas), QStringList { printed });
    }

    void longReadingWrapsAgain()
    {
        QvReportCanvas canvas(Letter);
        QvReportFrame f(canvas, QvReportStores::standard(), QStringLiteral("Liberation Sans"));
        f.setFont(10, false);
        // BeginReport is not called here, so the page limits are set by hand. Width and right edge
        // are kept in step: the right edge is the starting x of 480 plus the width. The extra 10
        // lets the first five-word stretch of the text fit up to its comma.
        f.PageWidth = canvas.textWidth(QStringLiteral("Nature speaks few Words,")) + 10;
        f.PageRight = 480 + f.PageWidth;
        f.PrintY = 1000;
        f.PrintReading(480, QStringLiteral("Nature speaks few Words, no Whirlwind lasts for a whole Morning"), 200);
        // The blank after the comma is dropped at the start of the second line, while the blank at
        // which the second line breaks stays on its end.
        QCOMPARE(
            texts(canvas), (QStringList { "Nature speaks few Words,", "no Whirlwind lasts for a ", "whole Morning" }));
        // Three lines are printed with a step of 200, but PrintY moves only twice, 1000 to 1200 to
        // 1400. It is left on the last line, and whoever prints next has to move on from there.
        QCOMPARE(f.PrintY, 1400.0);
    }

    void firstWord_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("after");
        QTest::newRow("two words") << "Yin Metal"
                                   << "Yin"
                                   << "Metal";
        QTest::newRow("one word") << "Metal"
                                  << "Metal"
                                  << "";
        // Only the first blank separates and is dropped; a second one stays at the front of what
        // follows.
        QTest::newRow("two blanks") << "Yang  Wood"
                                    << "Yang"
                                    << " Wood";
    }
    // The two functions are checked on the same text because together they split it: without a
    // blank, FirstWord gives the whole text and AfterFirstWord an empty one.
    void firstWord()
    {
        QFETCH(QString, text);
        QFETCH(QString, first);
        QFETCH(QString, after);
        QCOMPARE(QvReportFrame::FirstWord(text), first);
        QCOMPARE(QvReportFrame::AfterFirstWord(text), after);
    }

    void fontChoice_data()
    {
        QTest::addColumn<QStringList>("fonts");
        QTest::addColumn<QString>("printFont");
        QTest::addColumn<QString>("selected");
        QTest::addColumn<int>("selectedIndex");
        // The index counts in the sorted list, not in the order given here: sorted, Liberation
        // Sans comes first and Liberation Serif is at 1.
        QTest::newRow("found") << QStringList { "Liberation Serif", "Liberation Sans" } << "Liberation Serif"
                               << "Liberation Serif" << 1;
        QTest::newRow("not there: the first of the sorted list")
            << QStringList { "Liberation Serif", "Liberation Mono" } << "Nowhere Chancery"
            << "Liberation Mono" << 0;
        // Sorted, the list is DejaVu Sans, Liberation Sans, Liberation Sans, so the last match is
        // at 2. A search that stopped at the first match would give 1.
        QTest::newRow("listed twice: the later one")
            << QStringList { "Liberation Sans", "DejaVu Sans", "Liberation Sans" } << "Liberation Sans"
            << "Liberation Sans" << 2;
        QTest::newRow("case matters") << QStringList { "DejaVu Sans", "liberation serif" } << "Liberation Serif"
                                      << "DejaVu Sans" << 0;
        // An empty list is not the same as no printer: nothing is selected, yet the status still
        // reads "Print Manager", as the check shared by these rows requires.
        QTest::newRow("no fonts") << QStringList {} << "Liberation Sans"
                                  << "" << -1;
        // A name stored by an earlier version, with the foundry Qt's font database gave it.
        QTest::newRow("stored with its foundry") << QStringList { "Andika", "C059", "Liberation Sans" } << "C059 [UKWN]"
                                                 << "C059" << 1;
        // The bracketed part is removed whole, with the blank before it and the one inside it, so
        // what is left matches the plain name in the list. Sorted, that name is at 1.
        QTest::newRow("stored with a foundry ending in a blank")
            << QStringList { "Liberation Sans", "Nimbus Sans" } << "Nimbus Sans [URW ]"
            << "Nimbus Sans" << 1;
    }
    void fontChoice()
    {
        QFETCH(QStringList, fonts);
        QFETCH(QString, printFont);
        QFETCH(QString, selected);
        QFETCH(int, selectedIndex);
        // The fonts and PrintFont both have to be in place before the dialog is constructed,
        // because the choice is made as it opens.
        QvPrinting::setTestMode(true, pdfPath(), true, fonts);
        PrintFont = printFont;
        QvPrint dialog;
        auto *list = qvControl<QvComboBox>(&dialog, "Combo1");
        QCOMPARE(list->currentIndex(), selectedIndex);
        QCOMPARE(list->currentText(), selected);
        QCOMPARE(qvControl<QLabel>(&dialog, "Label2")->text(), QStringLiteral("Print Manager"));
        // The dialog counts as cancelled from the moment it opens, with nothing clicked, so
        // closing it in whatever way reads as a cancel. After a print attempt
        // failingReportSendsNothing() expects 0.
        QCOMPARE(DialogCancelled, qint16(-1));
    }

    // A stored font the list leaves out, as a symbol font that prints other signs for the letters, gives
    // way to the same font as one the system does not have at all, never to the first of the list.
    void symbolFontGivesWayToTheDefault_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::newRow("Dingbats") << "D050000L";
        QTest::newRow("Dingbats with its foundry") << "D050000L [urw]";
        QTest::newRow("Symbols") << "Standard Symbols PS";
        QTest::newRow("Symbols with its foundry") << "Standard Symbols PS [URW ]";
    }
    void symbolFontGivesWayToTheDefault()
    {
        QFETCH(QString, stored);
        // What the system prints a font it does not have in.
        const QString standIn
            = QvPrintFonts::plainFamily(QFontInfo(QFont(QStringLiteral("Nowhere Chancery"))).family());
        // The font the system falls back to depends on the machine, so it is added when it is not
        // one of these three. C059 sorts ahead of the Liberation fonts, so if the fallback is one
        // of those, a wrong drop to the first entry would show.
        QStringList fonts { "C059", "Liberation Sans", "Liberation Serif" };
        if (!fonts.contains(standIn))
            fonts << standIn;
        fonts.sort();
        QvPrinting::setTestMode(true, pdfPath(), true, fonts);
        // Opens a new dialog for each name, as the stored font is read only when a dialog opens.
        const auto chosen = [](const QString &printFont) {
            PrintFont = printFont;
            QvPrint dialog;
            return qvControl<QvComboBox>(&dialog, "Combo1")->currentText();
        };
        // The unknown font is checked first to establish the reference; the stored symbol font
        // then has to end up at the very same name.
        QCOMPARE(chosen(QStringLiteral("Nowhere Chancery")), standIn);
        QCOMPARE(chosen(stored), standIn);
    }

    void designFontFindsItsFace()
    {
        // DejaVu Sans is first in the list on purpose: a name that was merely not found would
        // select it, so getting Liberation Sans shows that "Arial" was matched to a particular
        // font.
        QvPrinting::setTestMode(true, pdfPath(), true, QStringList { "DejaVu Sans", "Liberation Sans" });
        PrintFont = QStringLiteral("Arial");
        QvPrint dialog;
        QCOMPARE(qvControl<QvComboBox>(&dialog, "Combo1")->currentText(), QStringLiteral("Liberation Sans"));
    }

    void noPrinterAvailable()
    {
        // No list at all, as opposed to an empty one, means there is no printer. Setup, printing
        // and the font list are then disabled, and only the button that leaves the dialog still
        // works.
        QvPrinting::setTestMode(true, pdfPath(), true, std::nullopt);
        QvPrint dialog;
        QCOMPARE(QvMessage::beepCount(), 1);
        auto *status = qvControl<QLabel>(&dialog, "Label2");
        QCOMPARE(status->text(), QStringLiteral("No Printer Available"));
        QCOMPARE(status->palette().color(QPalette::WindowText), QColor(255, 0, 0));
        QVERIFY(!qvControl(&dialog, "Command1")->isEnabled());
        QVERIFY(!qvControl(&dialog, "Command2")->isEnabled());
        QVERIFY(!qvControl(&dialog, "Combo1")->isEnabled());
        QVERIFY(qvControl(&dialog, "Command3")->isEnabled());
    }

    // The strip's pictures, wind and water and the yin-yang below them, each whole and on its own.
    void stripPicturesDoNotOverlap()
    {
        QvPrint dialog;
        // The dialog has to be on screen first, since isVisible() is false for children of a
        // window that is not shown.
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        qvSaveScreenshot(&dialog, QStringLiteral("print-dialog"));
        const auto *strip = qvControl(&dialog, "SSPanel1");
        const QStringList names { "Image2", "Image3", "Image5" };
        for (int i = 0; i < names.size(); ++i) {
            const QWidget *picture = qvControl(&dialog, names[i]);
            QVERIFY(picture->isVisible());
            // geometry() is relative to the parent widget, so comparing it with the strip's own
            // rect() holds only while the pictures are direct children of the strip.
            QVERIFY2(strip->rect().contains(picture->geometry()), qPrintable(names[i]));
            // Starting at i + 1 compares each pair once and no picture with itself: three pictures
            // give three pairs.
            for (int j = i + 1; j < names.size(); ++j)
                QVERIFY2(!picture->geometry().intersects(qvControl(&dialog, names[j])->geometry()),
                    qPrintable(names[i] + QStringLiteral(" overlaps ") + names[j]));
        }
    }

    // A printed report carries a title naming the report and the person it is for:
    // the queue lists it and a PDF printer names its file after it.
    void titleNamesReportAndPerson_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("title");
        QTest::newRow("compatibility: both people")
            << int(ReportCompatibility) << "Compatibility Horoscope - Mei Lin and Sam Wu";
        QTest::newRow("nine star ki: the person shown") << int(ReportNineStarKi) << "Nine Star Ki - Lao Tzu";
        QTest::newRow("lo pan: the current person") << int(ReportLoPan) << "Lo Pan Compass Reading - Mei Lin";
    }
    void titleNamesReportAndPerson()
    {
        QFETCH(int, code);
        QFETCH(QString, title);
        // Sets up the current person before the window is filled. The Lo Pan row depends on it:
        // fillLoPan() is given no name, and the title still has to say Mei Lin.
        QvReportFixtures::person();
        // A plain widget plays the report window: it is filled with what the report reads and
        // handed to load() as the dialog's caller.
        QWidget window;
        if (code == ReportCompatibility)
            QvReportFixtures::fillCompatibility(&window, QStringLiteral("Sam Wu"), QStringLiteral("Mei Helps Sam"));
        else if (code == ReportNineStarKi)
            QvReportFixtures::fillNineStar(&window, QStringLiteral("Lao Tzu"));
        else
            QvReportFixtures::fillLoPan(&window, QStringLiteral("Yang"));
        PrintChoice = static_cast<qint16>(code);
        QDialog *dialog = QvWindows::load(QStringLiteral("QvPrint"), &window);
        dialog->show();
        QTest::mouseClick(qvControl(dialog, "Command2"), Qt::LeftButton);
        QVERIFY(QvMessage::recorded().isEmpty());
        QvWindows::unload(QStringLiteral("QvPrint"));
        QProcess info;
        // Needs the pdfinfo tool on the machine. If it cannot be started its output is empty, the
        // pattern captures nothing, and the comparison below fails with an empty title.
        info.start(QStringLiteral("pdfinfo"), { pdfPath() });
        info.waitForFinished(30000);
        const auto m = QRegularExpression(QStringLiteral("Title:\\s+([^\\n]*)"))
                           .match(QString::fromUtf8(info.readAllStandardOutput()));
        QCOMPARE(m.captured(1).trimmed(), title);
    }

    // A text longer than the bytes allowed is cut between whole characters, as
    // a reader sees them, and ends in "…" within the limit; what fits is whole.
    void fittedToBytes_data()
    {
        // The limit counts UTF-8 bytes, not characters, and a text that already fits gets no
        // ellipsis: "Mei Lin" is 7 bytes and passes whole at 7.
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("bytes");
        QTest::addColumn<QString>("fitted");
        // "…" takes three bytes of UTF-8.
        QTest::newRow("fits") << "Mei Lin" << 7 << "Mei Lin";
        // Ten bytes against a limit of 9: the ellipsis takes 3, which leaves 6 for "Mei Li".
        QTest::newRow("one byte over") << "Mei Lin Wu" << 9 << "Mei Li…";
        // Eight bytes against 7 leave 4 for the text, which would be "Mei " with its blank. The
        // blank is dropped, so the result is 6 bytes, shorter than the limit allows.
        QTest::newRow("no blank before the ellipsis") << "Mei Linn" << 7 << "Mei…";
        // "Łó" is four bytes.
        QTest::newRow("two-byte letters whole") << "ŁóŁóŁó" << 8 << "Łó…";
        // e and its accent take three bytes: the letter goes whole or not at all.
        QTest::newRow("accent kept with its letter") << QStringLiteral("Zoe\u0301 Zoe\u0301") << 7 << "Zo…";
        // The text is 1 + 4 + 4 = 9 bytes. Beside the ellipsis 5 remain, enough for the letter and
        // one emoji. In a QString an emoji is two code units, so a cut by units could split it.
        QTest::newRow("emoji whole") << QStringLiteral("A\U0001F600\U0001F600") << 8 << QStringLiteral("A\U0001F600…");
        // Four bytes against 3: the ellipsis uses up the whole limit, and no letter is left.
        QTest::newRow("nothing fits but the ellipsis") << "ŁŁ" << 3 << "…";
    }
    void fittedToBytes()
    {
        QFETCH(QString, text);
        QFETCH(int, bytes);
        QFETCH(QString, fitted);
        QCOMPARE(QvPrinting::fittedToBytes(text, bytes), fitted);
    }

    // The font the user picked in the window stays picked through Printer Setup, accepted or cancelled;
    // the stored font counts only as the window opens.
    void setupKeepsThePickedFont_data()
    {
        QTest::addColumn<bool>("accepted");
        QTest::newRow("cancelled") << false;
        QTest::newRow("accepted") << true;
    }
    void setupKeepsThePickedFont()
    {
        QFETCH(bool, accepted);
        QvPrinting::setTestMode(true, pdfPath(), accepted, QStringList { "DejaVu Sans", "Liberation Sans" });
        PrintFont = QStringLiteral("Liberation Sans");
        QvPrint dialog;
        auto *list = qvControl<QvComboBox>(&dialog, "Combo1");
        QCOMPARE(list->currentText(), QStringLiteral("Liberation Sans"));
        // The user's pick now differs from PrintFont, which still says Liberation Sans. If Printer
        // Setup filled the list again from the stored font, the last check would find that name.
        list->setCurrentIndex(0);
        QTest::mouseClick(qvControl(&dialog, "Command1"), Qt::LeftButton);
        QCOMPARE(QvPrinting::setupCount(), 1);
        QCOMPARE(list->currentText(), QStringLiteral("DejaVu Sans"));
    }

    void codeWithoutAReport()
    {
        // No report is registered under this code. The click has to end in one message box with
        // the dialog still open and usable, and without creating a file.
        PrintChoice = 9;
        QvPrint dialog;
        dialog.show();
        QTest::mouseClick(qvControl(&dialog, "Command2"), Qt::LeftButton);
        QCOMPARE(QvMessage::recorded().size(), 1);
        QVERIFY(dialog.isVisible());
        QVERIFY(qvControl(&dialog, "Command2")->isEnabled());
        QVERIFY(!QFile::exists(pdfPath()));
    }

    void failingReportSendsNothing()
    {
        // Throws only after the page has been begun, so the test also covers output that was
        // already under way when the report failed.
        QvReports::add(90, [](QvReportFrame &f, const QvReportSource &) {
            f.BeginReport(QStringLiteral("Test"));
            throw QvRuntime::QvError(QvRuntime::ErrIo, QStringLiteral("Device I/O error"));
        });
        PrintChoice = 90;
        QvPrinting::setTestMode(true, pdfPath(), true, QStringList { "DejaVu Sans", "Liberation Serif" });
        PrintFont = QStringLiteral("Liberation Serif");
        QvPrint dialog;
        dialog.show();
        // Picks DejaVu Sans while the stored font is Liberation Serif, so that the check of
        // PrintFont below can tell whether the pick was stored although printing failed.
        qvControl<QvComboBox>(&dialog, "Combo1")->setCurrentIndex(0);
        QTest::mouseClick(qvControl(&dialog, "Command2"), Qt::LeftButton);
        const auto boxes = QvMessage::recorded();
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].text, QStringLiteral("Printing Error\nDevice I/O error\nPlease try a Different Font"));
        QCOMPARE(boxes[0].title, QStringLiteral("Feng Shui Error"));
        QCOMPARE(QvMessage::beepCount(), 1);
        QVERIFY(dialog.isVisible());
        for (const char *b : { "Command1", "Command2", "Command3" })
            QVERIFY(qvControl(&dialog, b)->isEnabled());
        QCOMPARE(qvControl<QLabel>(&dialog, "Label2")->text(), QStringLiteral("Print Manager"));
        // The chosen font is kept for the next try; nothing reached the file.
        QCOMPARE(PrintFont, QStringLiteral("DejaVu Sans"));
        QCOMPARE(DialogCancelled, qint16(0));
        QVERIFY(!QFile::exists(pdfPath()));
    }

    // A file that cannot be written says which and why, offers another file, and
    // the dialog stays ready; a pipe chosen by mistake is not opened.
    void fileThatCannotBeWritten_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("why");
        QTest::newRow("folder that does not exist") << "missing"
                                                    << "No such file or directory";
        QTest::newRow("a folder") << "folder"
                                  << "Filename refers to a directory";
        QTest::newRow("named pipe") << "pipe"
                                    << "It is not a regular file";
    }
    void fileThatCannotBeWritten()
    {
        QFETCH(QString, kind);
        QFETCH(QString, why);
        addTestPage();
        PrintChoice = TestPage;
        // The "missing" folder is not created, so this path fails as it stands; the other two
        // kinds replace it.
        QString path = m_env->file(QStringLiteral("missing/report.pdf"));
        if (kind == QLatin1String("folder"))
            path = m_env->dir();
        else if (kind == QLatin1String("pipe"))
            QVERIFY(qvMakePipe(path = pdfPath()));
        QvPrinting::setTestMode(true, path, true, QStringList { "Liberation Sans" });
        // Queued before the click, as the box comes up while the click is still being handled.
        // "No" declines another file, which is why no file choice may have been offered
        // afterwards.
        QvMessage::queueAnswer(QvMessage::Answer::No);
        QvPrint dialog;
        dialog.show();
        // Opening a named pipe normally blocks until the other end is opened, which would hang the
        // test. The watch is set before the click so that such a hang is reported by stuck()
        // instead.
        QvPipeWatch watch(path);
        QTest::mouseClick(qvControl(&dialog, "Command2"), Qt::LeftButton);
        QVERIFY2(!watch.stuck(), "printing opened the pipe");
        const auto boxes = QvMessage::recorded();
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].text, fileBox(path, why));
        QCOMPARE(boxes[0].title, QStringLiteral("Feng Shui Error"));
        QCOMPARE(boxes[0].buttons, QvMessage::Buttons::YesNo);
        QCOMPARE(QvMessage::beepCount(), 1);
        QVERIFY(QvPrinting::pdfChoicesOffered().isEmpty());
        QVERIFY(dialog.isVisible());
        for (const char *b : { "Command1", "Command2", "Command3" })
            QVERIFY(qvControl(&dialog, b)->isEnabled());
    }

    // After a failed file the next "&Print" asks for a file, until one is written.
    void printAgainAfterAFailedFile()
    {
        addTestPage();
        PrintChoice = TestPage;
        const QString missing = m_env->file(QStringLiteral("missing/report.pdf"));
        QvPrinting::setTestMode(true, missing, true, QStringList { "Liberation Sans" });
        QvMessage::queueAnswer(QvMessage::Answer::No);
        QvPrint dialog;
        dialog.show();
        auto *print = qvControl(&dialog, "Command2");
        QTest::mouseClick(print, Qt::LeftButton);
        // This first click went straight to the path from the test mode and failed there. Only
        // from now on does "&Print" ask for a file.
        QCOMPARE(QvMessage::recorded().size(), 1);

        // The choice cancelled: nothing printed, no box, and the dialog waits.
        QTest::mouseClick(print, Qt::LeftButton);
        // One more choice was offered, but none was queued, and that counts as cancelling the file
        // dialog.
        QCOMPARE(QvPrinting::pdfChoicesOffered().size(), 1);
        QCOMPARE(QvMessage::recorded().size(), 1);
        QVERIFY(dialog.isVisible());
        QVERIFY(print->isEnabled());

        // With a choice queued, the third click gets a file that can be written. The dialog closes
        // as accepted, and the number of message boxes stays at the one from the first click.
        QvPrinting::queuePdfChoice(pdfPath());
        QTest::mouseClick(print, Qt::LeftButton);
        QCOMPARE(QvPrinting::pdfChoicesOffered().size(), 2);
        QCOMPARE(QvMessage::recorded().size(), 1);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY(pdfText(pdfPath()).contains(QStringLiteral("Test Page")));
        QVERIFY(!QFile::exists(missing));
    }

    // "Yes" asks for another file at once, offering the name typed in the last
    // folder a report was written to.
    void anotherFileAtOnce()
    {
        addTestPage();
        PrintChoice = TestPage;
        const QString good = m_env->file(QStringLiteral("good"));
        QVERIFY(QDir().mkpath(good));
        const QString missing = m_env->file(QStringLiteral("missing/horoscope.pdf"));
        QvPrinting::setTestMode(true, missing, true, QStringList { "Liberation Sans" });
        // The two files lie in different folders, so that after the first round the folder last
        // written to is known and can be recognised in the second offer.
        const QStringList written { QDir(good).filePath(QStringLiteral("first.pdf")), pdfPath() };
        for (const QString &file : written) {
            // Each round opens a new dialog that tries the unwritable path first, so it uses up
            // one "Yes" and one file choice. That gives two boxes and two offers in all.
            QvMessage::queueAnswer(QvMessage::Answer::Yes);
            QvPrinting::queuePdfChoice(file);
            QvPrint dialog;
            dialog.show();
            QTest::mouseClick(qvControl(&dialog, "Command2"), Qt::LeftButton);
            QCOMPARE(QvMessage::recorded().last().text, fileBox(missing, QStringLiteral("No such file or directory")));
            QCOMPARE(dialog.result(), int(QDialog::Accepted));
            QVERIFY(pdfText(file).contains(QStringLiteral("Test Page")));
        }
        QCOMPARE(QvMessage::recorded().size(), 2);
        const QStringList offered = QvPrinting::pdfChoicesOffered();
        QCOMPARE(offered.size(), 2);
        // Before the first file is written only the name can be relied on, so the folder is left
        // open. The second offer joins that same typed name to the folder of first.pdf, not to the
        // name "first.pdf".
        QVERIFY(offered[0].endsWith(QStringLiteral("/horoscope.pdf")));
        QCOMPARE(offered[1], QDir(good).filePath(QStringLiteral("horoscope.pdf")));
    }

    // A write that fails on the way (here the file-size limit) is no success, and an
    // earlier file of that name stays as it was.
    void writeFailureKeepsTheOldFile()
    {
        addTestPage();
        PrintChoice = TestPage;
        QFile old(pdfPath());
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("earlier report");
        old.close();
        // Going over the file-size limit raises a signal that by default ends the process. With it
        // ignored, the write fails instead with "File too large", the reason the box has to show.
        QvSystem::ignoreFileSizeSignal();
        QvMessage::queueAnswer(QvMessage::Answer::No);
        QvPrint dialog;
        dialog.show();
        {
            // The limit has a block of its own so that it covers the click and nothing after it.
            // 200 is far too small for the report's PDF, so the write fails partway.
            const QvFileSizeLimit limit(200);
            QVERIFY(limit.active());
            QTest::mouseClick(qvControl(&dialog, "Command2"), Qt::LeftButton);
        }
        const auto boxes = QvMessage::recorded();
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].text, fileBox(pdfPath(), QStringLiteral("File too large")));
        QVERIFY(dialog.isVisible());
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), QByteArray("earlier report"));
    }

    void failingCanvasEndsTheReport()
    {
        addPerson(QStringLiteral("Mei"), QStringLiteral("Lin"), QDate(1984, 6, 15), 5, 42);
        QvPerson person;
        FailingCanvas canvas(Letter);
        QvReportFrame f(canvas, QvReportStores::standard(), QStringLiteral("Liberation Sans"));
        // The error has to come through the report and the frame to the caller; if either
        // swallowed it, printing would carry on over a device that no longer works.
        QVERIFY_THROWS_EXCEPTION(QvRuntime::QvError, QvReports::PrintChineseHoroscope(f, QvReportSource(&person)));
        QCOMPARE(texts(canvas).size(), 2);
    }

    void horoscopeOnTheRecordingCanvas()
    {
        // Hour band 5 is the one printed as 11:00 to 12:59, as the texts below expect. The person
        // is added before QvPerson is constructed, so that the window has someone to show.
        addPerson(QStringLiteral("Mei"), QStringLiteral("Lin"), QDate(1984, 6, 15), 5, 42);
        QvPerson person;
        QvReportCanvas canvas(Letter);
        QvReportFrame f(canvas, QvReportStores::standard(), QStringLiteral("Liberation Sans"));
        QvReports::PrintChineseHoroscope(f, QvReportSource(&person));
        const QStringList t = texts(canvas);
        QCOMPARE(t.at(0), QStringLiteral("Chinese Horoscope"));
        QCOMPARE(t.at(1), QStringLiteral("Horoscope for Mei Lin"));
        QCOMPARE(t.at(2), QStringLiteral("Born Friday 15 June 1984   Between 11:00 and 12:59 [Life]   Age 42"));
        // Year pillar: Chia Tzu; the stem picture is stem 0, the animal picture branch 0.
        int pictures = 0;
        for (const QvReportOp &op : canvas.ops())
            if (op.kind == QvReportOp::Picture && op.size == QSizeF(960, 960)) {
                ++pictures;
                QCOMPARE(op.clipHeight, 960.0);
            }
        // Four pillars with a stem and an animal picture each make 8. The size of 960 x 960 tells
        // them from the banner, which is 4125 x 1200.
        QCOMPARE(pictures, 8);
        // These pieces are compared exactly as they were sent to the canvas, trailing blanks
        // included, so a change in the padding breaks them even where the page looks the same.
        QVERIFY(t.contains(QStringLiteral("1984 ")));
        QVERIFY(t.contains(QStringLiteral("June ")));
        QVERIFY(t.contains(QStringLiteral("Friday 15 ")));
        QVERIFY(t.contains(QStringLiteral("Between 11:00  ")));
        QVERIFY(t.contains(QStringLiteral("and 12:59 [Life] ")));
        QCOMPARE(t.last(), QvReportFrame::ReportFooterText);
    }

    void horoscopeReportToPdf_data()
    {
        QTest::addColumn<int>("band");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        // The bands at both ends of the day last one hour, the others two: -1 is 00:00 to 00:59, 1
        // is 03:00 to 04:59, and 11 is 23:00 to 23:59.
        QTest::newRow("midnight hour") << -1 << "Between 00:00"
                                       << "and 00:59 [Life]";
        QTest::newRow("last hour") << 11 << "Between 23:00"
                                   << "and 23:59 [Life]";
        QTest::newRow("morning") << 1 << "Between 03:00"
                                 << "and 04:59 [Life]";
    }
    void horoscopeReportToPdf()
    {
        QFETCH(int, band);
        QFETCH(QString, first);
        QFETCH(QString, second);
        addPerson(QStringLiteral("Anna"), QStringLiteral("Berg"), QDate(1956, 4, 2), band, 70);
        QvPerson person;
        PrintChoice = ReportHoroscope;
        // The person window is passed as the caller, because the report takes its reading texts
        // from that window's labels; it has to outlive the printing.
        QDialog *dialog = QvWindows::load(QStringLiteral("QvPrint"), &person);
        QVERIFY(dialog);
        QCOMPARE(QvWindows::callerOf(dialog), &person);
        dialog->show();
        QTest::mouseClick(qvControl(dialog, "Command2"), Qt::LeftButton);
        QVERIFY(QvMessage::recorded().isEmpty());
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
        QvWindows::unload(QStringLiteral("QvPrint"));
        QVERIFY(QFile::exists(pdfPath()));
        QCOMPARE(pdfPages(pdfPath()), 1);
        const QString text = pdfText(pdfPath());
        // Every heading and value in reading order.
        const QStringList inOrder { "Chinese Horoscope", "Horoscope for Anna Berg", "Born Monday 2 April 1956",
            "Age 70", "The Four Pillars", "Heavenly Stem", "Earthly Branch", "Year of Birth", "1956", "(Heritage)",
            "Month of Birth", "April", "(Upbringing)", "Day of Birth", "Monday 2", "(Self)", "Hour of Birth", first,
            second, "(Life)", "Readings", "Positive Reading :", "When you are Happy, Fit and Relaxed",
            "Negative Reading :", "When you are Unhappy, Sick or Stressed", "The Vestamor" };
        int at = 0;
        for (const QString &item : inOrder) {
            // Each search starts where the last match ended, so a repeated text has to be found
            // again further on: "1956" already occurs in the birth line, but here it has to follow
            // "Year of Birth".
            const int found = text.indexOf(item, at);
            QVERIFY2(found >= 0, qPrintable(QStringLiteral("missing or out of order: ") + item));
            at = found + item.size();
        }
        // The reading texts come from the window's labels.
        const QString likes = qvControl<QLabel>(&person, "Label32")->text();
        QVERIFY(text.contains(likes));
        QVERIFY(text.contains(QvReportFrame::FirstWord(qvControl<QLabel>(&person, "Label17")->text())));
    }
};

QV_TEST_MAIN(TestPrinting)
#include "tst_printing.moc"
