// Essential oils: the oil table, the three columns for each element, the
// compass and direction pictures, the details of a clicked oil from the oils
// file and the general advice that heads it, the file read as outside input
// (small fixtures), the element details and the web page.
#include <QtTest>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QRegularExpression>

#include <memory>

#include "QvControls.h"
#include "QvEOils.h"
#include "QvGlobal.h"
#include "QvMainAccess.h"
#include "QvOilFile.h"
#include "QvPictures.h"
#include "QvPipeWatch.h"
#include "QvPlatform.h"
#include "QvSystem.h"
#include "QvTables.h"
#include "QvTestSupport.h"
#include "QvWindowTest.h"

using namespace QvGlobal;

namespace {
QString text(QWidget *w, const QString &name)
{
    return qvControl<QLabel>(w, name)->text();
}
// List 0 holds the oils of the chosen element, list 1 those of the element that enhances it and
// list 2 those of the element that reduces it.
QvListBox *list(QWidget *w, int k)
{
    return qvControl<QvListBox>(w, qvArrayName("List1", k));
}
// Writes a fixture into the test's own folder and returns its path. An existing file of that name
// is replaced, and the file is closed when the function returns, so the caller can read it at
// once.
QString write(const QvTestEnv &env, const QString &name, const QByteArray &data)
{
    QFile f(env.file(name));
    f.open(QIODevice::WriteOnly);
    f.write(data);
    return f.fileName();
}
// Clicks the oil of that name in list k.
void clickOil(QWidget *w, int k, const QString &name)
{
    QvListBox *l = list(w, k);
    // Setting the list index takes the place of a mouse click. The name must match exactly, and
    // the search ends at the first match.
    for (int r = 0; r < l->count(); ++r) {
        if (l->item(r)->text() == name) {
            l->setListIndex(r);
            return;
        }
    }
    // Aborts the whole run: a test that went on without its oil would check a panel that nobody
    // had clicked.
    qFatal("oil not listed");
}

// The names are chosen to be confused: Rosemary begins with the letters of Rose, two oils share
// the first word, and a line inside one record also starts with it. Benzoin has no Latin name and
// no uses.
const QByteArray Roses = "Rosemary Tunis - Rosmarinus officinalis\n"
                         "Aroma: Herbal\n"
                         "Uses: Memory.\n"
                         "\n"
                         "Rose Absolute - Rosa centifolia\n"
                         "Aroma: Deep rose  Usage: sparingly\n"
                         "Uses: Grief.\n"
                         "Rose water is not an oil.\n"
                         "\n"
                         "Rose Otto - Rosa damascena\n"
                         "Aroma: Fresh rose\n"
                         "Uses: Skin.\n"
                         "Cautions: None.\n"
                         "\n"
                         "Benzoin\n"
                         "Aroma: Vanilla\n";

// The clause of a text that words a use as a remedy: a remedy verb, in any of
// its forms, that no "traditionally used" before it in its clause frames as a
// traditional use. Empty when there is none.
QString remedyClause(const QString &text)
{
    // The word boundaries on both sides keep longer words out: "treatment", "healthy" and "secure"
    // contain a verb's letters but do not match.
    static const QRegularExpression verb(
        QStringLiteral(
            "\\b(eas(e|es|ed|ing)|reliev(e|es|ed|ing)|heal(s|ed|ing)?|treat(s|ed|ing)?|cur(e|es|ed|ing))\\b"),
        QRegularExpression::CaseInsensitiveOption);
    // A comma does not end a clause, so "traditionally used" reaches across commas but not past a
    // full stop, semicolon or colon.
    static const QRegularExpression clauseEnd(QStringLiteral("[.;:]"));
    for (const QString &clause : text.split(clauseEnd)) {
        const QRegularExpressionMatch m = verb.match(clause);
        if (!m.hasMatch())
            continue;
        const int framed = clause.indexOf(QStringLiteral("traditionally used"), 0, Qt::CaseInsensitive);
        // The first verb decides, since a frame that stands before it stands before the later ones
        // too. In " To ease tension, traditionally used in baths" the verb is at 4 and the frame
        // at 18, so the clause is returned.
        if (framed < 0 || framed > m.capturedStart())
            return clause.trimmed();
    }
    return QString();
}
} // namespace

// The window reads global state when it is built, above all PreferredElement and the program
// folder. A test that needs its own values sets them after the environment and before it creates
// QvEOils.
class TestQvEOils : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        FillAllTables();
        QvMain::setStoreDrawer(&QvPictures::store);
        QvMessage::setTestMode(true);
    }
    void init()
    {
        // Qt Test calls init before each test function and each data row, which keeps recorded
        // messages from being counted twice.
        QvMessage::clearRecorded();
        QvWindows::setRecordOnly(false);
        // The hook set in elementDetails refers to local variables of that test, so it must be
        // gone before another test can open a window.
        QvWindows::setOpenHook(nullptr);
    }

    void records_data()
    {
        QTest::addColumn<QString>("oil");
        QTest::addColumn<bool>("found");
        QTest::addColumn<QString>("latin");
        QTest::addColumn<QString>("aroma");
        QTest::addColumn<QString>("details");
        // The lines after the aroma are joined with a blank behind each, the last one included,
        // which is why the expected details end in a blank.
        QTest::newRow("own record, not the first word's") << "Rose Otto" << true << "Rosa damascena"
                                                          << "Aroma: Fresh rose"
                                                          << "Uses: Skin. Cautions: None. ";
        // The aroma stops where "Usage" begins, and the two blanks before that word stay. The line
        // about rose water starts like a name but belongs to this record's details.
        QTest::newRow("Usage cut, blanks kept") << "Rose Absolute" << true << "Rosa centifolia"
                                                << "Aroma: Deep rose  "
                                                << "Uses: Grief. Rose water is not an oil. ";
        QTest::newRow("case does not matter") << "ROSEMARY TUNIS" << true << "Rosmarinus officinalis"
                                              << "Aroma: Herbal"
                                              << "Uses: Memory. ";
        // With no hyphen to split at, the whole header line serves as the Latin name. The record
        // ends after its aroma, so the details are empty.
        QTest::newRow("header without a hyphen") << "Benzoin" << true << "Benzoin"
                                                 << "Aroma: Vanilla"
                                                 << "";
        // Three headers begin with these four letters, yet none of them is the name "Rose", so
        // nothing may be found.
        QTest::newRow("a first word alone is no name") << "Rose" << false << ""
                                                       << ""
                                                       << "";
        QTest::newRow("not in the file") << "Vetiver" << false << ""
                                         << ""
                                         << "";
    }
    void records()
    {
        QFETCH(QString, oil);
        QFETCH(bool, found);
        QFETCH(QString, latin);
        QFETCH(QString, aroma);
        QFETCH(QString, details);
        QvWindowTestEnv env(QvWindowTestEnv::Opening::Registered);
        const QvOilFile::Details d = QvOilFile::find(write(env, "roses.oil", Roses), oil);
        QCOMPARE(d.found, found);
        QCOMPARE(d.latinName, latin);
        QCOMPARE(d.aroma, aroma);
        QCOMPARE(d.details, details);
    }

    // The binary row states its length, 26 + 3 + 6 = 35 bytes, because a QByteArray made from a
    // plain literal would end at the first zero byte and the damage would never reach the file.
    void untrustedFiles_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<bool>("found");
        QTest::addColumn<QString>("aroma");
        // The byte e9 followed by a "t" is not valid UTF-8, so the text has to be read as Latin-1
        // to give the accented letters.
        QTest::newRow("Latin-1") << QByteArray("Neroli - Citrus aurantium\r\nAroma: Fleur d'oranger \xe9t\xe9\r\n")
                                 << true << QString::fromUtf8("Aroma: Fleur d'oranger \u00e9t\u00e9");
        // The mark has to be dropped before the header is compared; left in place, the first line
        // would not begin with the oil's name.
        QTest::newRow("UTF-8 with a byte order mark")
            << QByteArray("\xef\xbb\xbfNeroli - Citrus aurantium\nAroma: \xc3\xa9t\xc3\xa9\n") << true
            << QString::fromUtf8("Aroma: \u00e9t\u00e9");
        // The literal is split after \x01 so that the A is not read as a hex digit of it.
        QTest::newRow("damaged: binary") << QByteArray("Neroli - Citrus aurantium\n\0\0\x01"
                                                       "Aroma\n",
            35) << false << "";
        // The line after the header is taken as the aroma, whatever it starts with. Of its 5000
        // letters MaxLineLength are kept, and the rest must not turn up as another line.
        QTest::newRow("overlong line cut") << QByteArray("Neroli - X\n" + QByteArray(5000, 'a') + "\n") << true
                                           << QString(QvOilFile::MaxLineLength, QLatin1Char('a'));
        QTest::newRow("empty file") << QByteArray() << false << "";
    }
    void untrustedFiles()
    {
        QFETCH(QByteArray, data);
        QFETCH(bool, found);
        QFETCH(QString, aroma);
        QvWindowTestEnv env(QvWindowTestEnv::Opening::Registered);
        const QvOilFile::Details d = QvOilFile::find(write(env, "test.oil", data), QStringLiteral("Neroli"));
        QCOMPARE(d.found, found);
        QCOMPARE(d.aroma, aroma);
    }

    void oversizedAndMissingFiles()
    {
        QvWindowTestEnv env(QvWindowTestEnv::Opening::Registered);
        QByteArray big = Roses;
        // The record stands at the very start, within the cap, and still nothing is found: a file
        // that is too large is refused as a whole and not read in part.
        big += QByteArray(QvOilFile::MaxFileSize, ' ');
        QVERIFY(!QvOilFile::find(write(env, "big.oil", big), QStringLiteral("Rose Otto")).found);
        QVERIFY(!QvOilFile::find(env.file("none.oil"), QStringLiteral("Rose Otto")).found);
        // The path is that of a folder, which exists but is no file.
        QVERIFY(!QvOilFile::find(env.dir(), QStringLiteral("Rose Otto")).found);
    }

    // Only a regular file within the cap is read; anything else is never opened.
    void readableFiles_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("readable");
        QTest::newRow("notes") << "notes" << true;
        QTest::newRow("empty file") << "empty" << true;
        QTest::newRow("exactly the cap") << "cap" << true;
        QTest::newRow("one byte over the cap") << "over" << false;
        QTest::newRow("missing") << "missing" << false;
        QTest::newRow("folder") << "folder" << false;
        QTest::newRow("named pipe") << "pipe" << false;
        // The device never ends, so reading it to the end would not stop. A link is judged by what
        // it points to, as the next row shows for a plain file.
        QTest::newRow("link to /dev/zero") << "zero" << false;
        QTest::newRow("link to the notes") << "link" << true;
    }
    void readableFiles()
    {
        QFETCH(QString, kind);
        QFETCH(bool, readable);
        QvTestEnv env;
        const QString path = env.file(QStringLiteral("essential.oil"));
        // The kind "missing" matches no branch, so nothing is created at the path. The padding of
        // "cap" brings the file to MaxFileSize bytes exactly, and for "over" the comparison adds
        // one more.
        if (kind == QLatin1String("link"))
            QVERIFY(QFile::link(write(env, "notes.oil", Roses), path));
        else if (kind == QLatin1String("notes"))
            write(env, "essential.oil", Roses);
        else if (kind == QLatin1String("empty"))
            write(env, "essential.oil", QByteArray());
        else if (kind == QLatin1String("cap") || kind == QLatin1String("over"))
            write(env, "essential.oil",
                Roses + QByteArray(QvOilFile::MaxFileSize - Roses.size() + (kind == QLatin1String("over")), ' '));
        else if (kind == QLatin1String("folder"))
            QVERIFY(QDir(env.dir()).mkdir(QStringLiteral("essential.oil")));
        else if (kind == QLatin1String("pipe"))
            QVERIFY(qvMakePipe(path));
        else if (kind == QLatin1String("zero"))
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
        QCOMPARE(QvOilFile::readable(path), readable);
        // The watch is set up before the read, because opening a named pipe for reading normally
        // blocks until something opens it for writing.
        QvPipeWatch watch(path);
        const QvOilFile::Details d = QvOilFile::find(path, QStringLiteral("Rose Otto"));
        QVERIFY2(!watch.stuck(), "the reader opened the pipe");
        // The empty file is the one case where readable and found differ: it may be read but holds
        // no record.
        QCOMPARE(d.found, readable && kind != QLatin1String("empty"));
    }

    // Clicking an oil while a named pipe stands in for the notes neither freezes nor shows details.
    void pipeInPlaceOfTheNotes()
    {
        QvWindowTestEnv env(QvWindowTestEnv::Opening::Registered);
        // The program folder has to be changed first, since programFile is asked for the path
        // right after it and the pipe must stand where the window looks.
        QvSystem::setProgramDir(env.dir());
        const QString path = QvSystem::programFile(QStringLiteral("essential.oil"));
        QVERIFY(qvMakePipe(path));
        // Element 3 is Metal, whose own list holds Lemon. The window takes the value as it is
        // built, so it cannot be set later.
        PreferredElement = 3;
        QvEOils w;
        QvPipeWatch watch(path);
        clickOil(&w, 0, QStringLiteral("Lemon"));
        QVERIFY2(!watch.stuck(), "the click opened the pipe");
        // The Latin name keeps its design text, and only the details label says that nothing was
        // found, just as with a missing file.
        QCOMPARE(text(&w, "Label18"), QStringLiteral("Latin Name"));
        QCOMPARE(text(&w, "Label20"), QStringLiteral("No Details Found"));
    }

    // The notes shipped with the program hold a complete record for every oil of the table.
    void shippedNotesCoverEveryOil()
    {
        QvWindowTestEnv env(QvWindowTestEnv::Opening::Registered);
        const QString path = QvSystem::programFile(QStringLiteral("essential.oil"));
        QVERIFY(QFile::exists(path));
        QvEOils w;
        // 77 is the sum of the five elements' own lists: 13 Wood, 18 Fire, 15 Earth, 14 Metal and
        // 17 Water.
        QCOMPARE(w.OilCount(), 77);
        for (int i = 0; i < 77; ++i) {
            // A table entry reads "Amyris, Earth, Earthy"; the part before the first comma is the
            // name that the notes file uses.
            const QString name = w.OilTable(i).section(QStringLiteral(", "), 0, 0);
            const QvOilFile::Details d = QvOilFile::find(path, name);
            QVERIFY2(d.found, qPrintable(name));
            QVERIFY(!d.latinName.isEmpty());
            QVERIFY2(d.aroma.startsWith(QStringLiteral("Aroma: ")), qPrintable(name));
            // The wording test splits the details at this same label, so a record without it would
            // have its cautions judged as uses.
            QVERIFY2(d.details.contains(QStringLiteral("Cautions: ")), qPrintable(name));
        }
    }

    // Line ends of every kind lead to the same record: LF, CR LF, CR alone
    // (as some editors and older systems write) and a mixture.
    void lineEnds_data()
    {
        QTest::addColumn<QByteArray>("ends");
        QTest::newRow("LF") << QByteArray("\n");
        QTest::newRow("CR LF") << QByteArray("\r\n");
        QTest::newRow("CR alone") << QByteArray("\r");
        // No one end: CR LF, CR and LF in turn.
        QTest::newRow("mixed") << QByteArray();
    }
    void lineEnds()
    {
        QFETCH(QByteArray, ends);
        // The opening paragraph looks like a header with a hyphen but names no oil. Two records
        // follow, so a line end that is misread would run one into the other.
        const QList<QByteArray> lines
            = { "Oil notes - read the advice first", "", "Rose Otto - Rosa damascena", "Aroma: Fresh rose",
                  "Uses: Skin.", "Cautions: None.", "", "Benzoin - Styrax benzoin", "Aroma: Vanilla", "Uses: Warm." };
        // The empty lines have the indexes 1 and 6, so a CR alone, at 1, 4 and 7, is always
        // followed by a line with text. Directly before an LF it would read as one CR LF.
        static const QByteArray mixed[3] = { "\r\n", "\r", "\n" };
        QByteArray data;
        for (int i = 0; i < lines.size(); ++i)
            data += lines[i] + (ends.isEmpty() ? mixed[i % 3] : ends);
        QvWindowTestEnv env(QvWindowTestEnv::Opening::Registered);
        QvSystem::setProgramDir(env.dir());
        write(env, "essential.oil", data);
        // Element 4 is Water, whose own list holds both Rose Otto and Benzoin.
        PreferredElement = 4;
        QvEOils w;
        clickOil(&w, 0, QStringLiteral("Rose Otto"));
        QCOMPARE(text(&w, "Label18"), QStringLiteral("Rosa damascena"));
        QCOMPARE(text(&w, "Label19"), QStringLiteral("Aroma: Fresh rose"));
        QCOMPARE(text(&w, "Label20"), QStringLiteral("Uses: Skin. Cautions: None. "));
        // The second click reads on past the first record and must replace its texts, which shows
        // that both records were told apart.
        clickOil(&w, 0, QStringLiteral("Benzoin"));
        QCOMPARE(text(&w, "Label18"), QStringLiteral("Styrax benzoin"));
        QCOMPARE(text(&w, "Label20"), QStringLiteral("Uses: Warm. "));
    }

    // What the check of the shipped notes takes for remedy wording.
    void remedyWording_data()
    {
        QTest::addColumn<QString>("notes");
        QTest::addColumn<QString>("remedy");
        QTest::newRow("eases") << "Uses: Eases nausea; calming."
                               << "Eases nausea";
        QTest::newRow("relieves") << "Uses: Calming. Relieves aches."
                                  << "Relieves aches";
        QTest::newRow("heals") << "Uses: Heals minor wounds."
                               << "Heals minor wounds";
        QTest::newRow("treated") << "Uses: Spots treated in days."
                                 << "Spots treated in days";
        QTest::newRow("cures") << "Uses: A tonic that CURES colds."
                               << "A tonic that CURES colds";
        QTest::newRow("framed in another clause") << "Uses: Traditionally used in baths; eases tension."
                                                  << "eases tension";
        QTest::newRow("framed after the verb") << "Uses: To ease tension, traditionally used in baths."
                                               << "To ease tension, traditionally used in baths";
        QTest::newRow("traditionally used to ease") << "Uses: Traditionally used in massage to ease tension."
                                                    << "";
        QTest::newRow("other words") << "Uses: A treatment oil for healthy skin; secure the cap."
                                     << "";
    }
    void remedyWording()
    {
        QFETCH(QString, notes);
        QFETCH(QString, remedy);
        // Pins the verdicts of remedyClause on short texts, so that a pass over the shipped notes
        // means something: a pattern that matched nothing would let every record through.
        QCOMPARE(remedyClause(notes), remedy);
    }

    // Every shipped record words its uses as traditional aromatherapy use: no
    // remedy wording, no use offered in pregnancy, which the file's own advice
    // leaves to a practitioner, and a use for children only in low dilution.
    void shippedNotesAreTraditionalUses()
    {
        QvWindowTestEnv env(QvWindowTestEnv::Opening::Registered);
        const QString path = QvSystem::programFile(QStringLiteral("essential.oil"));
        QvEOils w;
        for (int i = 0; i < w.OilCount(); ++i) {
            const QString name = w.OilTable(i).section(QStringLiteral(", "), 0, 0);
            const QvOilFile::Details d = QvOilFile::find(path, name);
            QVERIFY2(d.found, qPrintable(name));
            // Takes only what comes before the cautions. A caution may well speak of pregnancy or
            // children, which the checks below would otherwise object to.
            const QString uses = d.details.section(QStringLiteral("Cautions: "), 0, 0);
            QVERIFY2(uses.contains(QStringLiteral("traditional"), Qt::CaseInsensitive), qPrintable(name + ": " + uses));
            // The full stop between the two keeps the aroma's last words and the first words of
            // the details from becoming one clause.
            const QString remedy = remedyClause(d.aroma + QLatin1Char('.') + d.details);
            QVERIFY2(remedy.isEmpty(), qPrintable(name + ": " + remedy));
            // The stem covers both "pregnancy" and "pregnant".
            QVERIFY2(!uses.contains(QStringLiteral("pregnan"), Qt::CaseInsensitive), qPrintable(name + ": " + uses));
            // A use for children is one in low dilution.
            if (uses.contains(QStringLiteral("children"), Qt::CaseInsensitive))
                QVERIFY2(uses.contains(QStringLiteral("low dilution")), qPrintable(name + ": " + uses));
        }
    }

    // The general advice that heads the notes file, before the first record:
    // the lines of its opening paragraph after the title. A file that opens with
    // a record, a title alone, an advice too long to show whole and a file that
    // is not read have none.
    void generalAdvice_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QString>("advice");
        QTest::newRow("title and advice") << QByteArray("Notes - one record per oil\nDilute first.\nNever by mouth.\n\n"
                                                        "Lemon - Citrus limon\nAroma: Sharp\n")
                                          << "Dilute first. Never by mouth.";
        // Blanks at both ends of a line are dropped, and the lines are then joined with a single
        // blank.
        QTest::newRow("CR line ends, blanks trimmed")
            << QByteArray("Notes\r  Dilute first.  \rNever by mouth.\r\rLemon - Citrus limon\r")
            << "Dilute first. Never by mouth.";
        // The first line is an oil's header, in other letters than the name passed in, so the
        // match must ignore case. Otherwise its aroma and uses would be shown as advice.
        QTest::newRow("opens with an oil's record")
            << QByteArray("LEMON - Citrus limon\nAroma: Sharp\nUses: Cleansing.\n") << "";
        QTest::newRow("title alone") << QByteArray("Notes\n\nLemon - Citrus limon\nAroma: Sharp\n") << "";
        // The paragraph must start on the first line. An empty first line ends it before it
        // begins, and what follows is not searched for advice.
        QTest::newRow("opens with an empty line") << QByteArray("\nNotes\nDilute first.\n") << "";
        // Two halves and the blank that joins them are one character more than an even limit. The
        // advice is then left out altogether, since half a safety rule could mislead.
        QTest::newRow("too long to show whole") << QByteArray("Notes\n"
            + QByteArray(QvOilFile::MaxAdviceLength / 2, 'a') + "\n" + QByteArray(QvOilFile::MaxAdviceLength / 2, 'b')
            + "\n") << "";
        QTest::newRow("empty file") << QByteArray() << "";
    }
    void generalAdvice()
    {
        QFETCH(QByteArray, data);
        QFETCH(QString, advice);
        QvWindowTestEnv env(QvWindowTestEnv::Opening::Registered);
        // The names of the oils are passed in because that is how an opening line is told to be a
        // record and not a title.
        QCOMPARE(QvOilFile::generalAdvice(write(env, "test.oil", data), { QStringLiteral("Lemon") }), advice);
    }

    // The shipped file opens with the general rules of safe use; the window's own
    // advice, for a notes file without them, says the same.
    void shippedAdviceHoldsTheRules()
    {
        QvWindowTestEnv env(QvWindowTestEnv::Opening::Registered);
        // Read before the program folder is changed below; afterwards the same call would find the
        // fixture instead of the shipped notes.
        const QString shipped = QvOilFile::generalAdvice(
            QvSystem::programFile(QStringLiteral("essential.oil")), { QStringLiteral("Lemon") });
        for (const char *rule :
            { "dilute essential oils in a carrier oil before use on the skin", "never take them by mouth",
                "Patch test a new oil first", "away from the eyes", "out of the reach of children",
                "advice before use in pregnancy", "traditional aromatherapy uses, not medical advice" })
            QVERIFY2(shipped.contains(QLatin1String(rule)), rule);
        QvSystem::setProgramDir(env.dir());
        // This file opens with a record and so has no advice of its own, which makes the window
        // fall back on its built-in text.
        write(env, "essential.oil", "Lemon - Citrus limon\nAroma: Sharp\nUses: Cleansing.\n");
        QvEOils w;
        // The built-in text must equal the shipped one to the letter, so a change to either has to
        // be made in both places.
        QCOMPARE(text(&w, "OilAdvice"), shipped);
    }

    // Where the notes are read, the general advice shows whole (the file's own, or
    // the window's when the file has none or is a pipe), inside the detail panel
    // and clear of the name, aroma and details and of the lines below.
    void panelShowsTheAdvice_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("advice");
        QTest::newRow("shipped notes") << "shipped"
                                       << "";
        QTest::newRow("advice of the file's own") << "own"
                                                  << "Dilute first. Never by mouth.";
        QTest::newRow("a pipe in place of the notes") << "pipe"
                                                      << "";
    }
    void panelShowsTheAdvice()
    {
        QFETCH(QString, file);
        QFETCH(QString, advice);
        QvWindowTestEnv env(QvWindowTestEnv::Opening::Registered);
        // Taken while the program folder is still the real one. It is the expected text for the
        // shipped notes and for the pipe, whose rows leave the advice empty.
        const QString shipped = QvOilFile::generalAdvice(
            QvSystem::programFile(QStringLiteral("essential.oil")), { QStringLiteral("Lemon") });
        if (advice.isEmpty())
            advice = shipped;
        // Only the pipe row needs a watch. It is created before the window, because building the
        // window already looks for the advice in the file.
        std::unique_ptr<QvPipeWatch> watch;
        if (file != QLatin1String("shipped")) {
            QvSystem::setProgramDir(env.dir());
            const QString path = env.file(QStringLiteral("essential.oil"));
            if (file == QLatin1String("pipe")) {
                QVERIFY(qvMakePipe(path));
                watch = std::make_unique<QvPipeWatch>(path);
            } else {
                // The record after the empty line marks the end of the advice: "Neroli" must not
                // appear in it.
                write(env, "essential.oil", "Notes\nDilute first.\nNever by mouth.\n\nNeroli - Citrus aurantium\n");
            }
        }
        PreferredElement = 4;
        QvEOils w;
        w.show();
        if (watch)
            QVERIFY2(!watch->stuck(), "the window opened the pipe");
        if (file == QLatin1String("shipped")) {
            // A clicked oil fills the name, aroma and details, so the screenshot shows the panel
            // with the advice and a record together.
            clickOil(&w, 0, QStringLiteral("Neroli"));
            qvSaveScreenshot(&w, QStringLiteral("eoils"));
        }
        auto *note = qvControl<QLabel>(&w, "OilAdvice");
        QVERIFY(note->isVisible());
        QCOMPARE(note->text(), advice);
        QVERIFY(note->wordWrap());
        // heightForWidth gives the height that the wrapped text needs at the label's present
        // width. If it is more than the label has, the last lines are cut off.
        QVERIFY2(note->heightForWidth(note->width()) <= note->height(),
            qPrintable(
                QStringLiteral("needs %1, has %2").arg(note->heightForWidth(note->width())).arg(note->height())));
        QVERIFY(qvControl(&w, "Label17")->geometry().contains(note->geometry()));
        for (const char *other : { "Label18", "Label19", "Label20", "Label16", "Label21", "Image5" })
            QVERIFY2(!qvControl(&w, other)->geometry().intersects(note->geometry()), other);
        // Label16 is the line that opens the web page when clicked, so it must stay within the
        // window below the panel.
        QVERIFY(w.rect().contains(qvControl(&w, "Label16")->geometry()));
    }

    // The detail panel shows every shipped record whole: the Latin name, the
    // aroma and the uses and cautions fit their labels at this machine's fonts.
    void shippedNotesFitThePanel()
    {
        QvWindowTestEnv env(QvWindowTestEnv::Opening::Registered);
        const QString path = QvSystem::programFile(QStringLiteral("essential.oil"));
        QvEOils w;
        auto *latin = qvControl<QLabel>(&w, "Label18");
        auto *aroma = qvControl<QLabel>(&w, "Label19");
        auto *details = qvControl<QLabel>(&w, "Label20");
        // The text is put into the real label, because heightForWidth measures what the label
        // holds, with its own font and margins. A label that does not wrap is measured by the
        // width of its single line.
        const auto fits = [](QLabel *label, const QString &text) {
            label->setText(text);
            if (label->wordWrap())
                return label->heightForWidth(label->width()) <= label->height();
            return label->fontMetrics().horizontalAdvance(text) <= label->contentsRect().width();
        };
        for (int i = 0; i < w.OilCount(); ++i) {
            const QString name = w.OilTable(i).section(QStringLiteral(", "), 0, 0);
            const QvOilFile::Details d = QvOilFile::find(path, name);
            QVERIFY2(fits(latin, d.latinName), qPrintable(name + ": " + d.latinName));
            QVERIFY2(fits(details, d.details), qPrintable(name + ": " + d.details));
            // The aroma label shows two wrapped lines, no more.
            const QFontMetrics fm = aroma->fontMetrics();
            // The rectangle is 1000 high only to leave room, so that the width alone decides the
            // wrapping. Two lines stay under three font heights, while a third line would reach
            // them.
            const QRect wrapped
                = fm.boundingRect(QRect(0, 0, aroma->contentsRect().width(), 1000), Qt::TextWordWrap, d.aroma);
            QVERIFY2(wrapped.height() < 3 * fm.height(), qPrintable(name + ": " + d.aroma));
        }
    }

    void oilTable()
    {
        QvWindowTestEnv env(QvWindowTestEnv::Opening::Registered);
        QvEOils w;
        // An entry is the name, the element and the scent, parted by a comma and a blank. Indexes
        // 0 and 76 are the two ends of the table.
        QCOMPARE(w.OilTable(0), QStringLiteral("Amyris, Earth, Earthy"));
        QCOMPARE(w.OilTable(4), QStringLiteral("Bergamot, Metal, Citrus"));
        QCOMPARE(w.OilTable(21), QStringLiteral("Eucalyptus globulus, Wood, Green"));
        QCOMPARE(w.OilTable(45), QStringLiteral("Myrrh, Fire, Spicy"));
        QCOMPARE(w.OilTable(76), QStringLiteral("Ylang Ylang, Water, Floral"));
    }

    void columns_data()
    {
        // The elements are numbered in the order of the cycle. Element e is enhanced by (e + 4) %
        // 5 and reduced by (e + 3) % 5: for Fire, 1, these are 0, Wood, with 13 oils, and 4,
        // Water, with 17. The counts of each row follow from that.
        QTest::addColumn<int>("element");
        QTest::addColumn<int>("complementary");
        QTest::addColumn<int>("enhancing");
        QTest::addColumn<int>("reducing");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QString>("enhances");
        QTest::addColumn<QString>("reduces");
        QTest::addColumn<QString>("first");
        QTest::newRow("Wood") << 0 << 13 << 17 << 14 << "Wood (Green)  Oils"
                              << "Water (Floral)  Enhances Wood"
                              << "Metal (Acidic)  Reduces Wood"
                              << "Cajaput";
        QTest::newRow("Fire") << 1 << 18 << 13 << 17 << "Fire (Spicy)  Oils"
                              << "Wood (Green)  Enhances Fire"
                              << "Water (Floral)  Reduces Fire"
                              << "Basil Sweet";
        QTest::newRow("Earth") << 2 << 15 << 18 << 13 << "Earth (Earthy)  Oils"
                               << "Fire (Spicy)  Enhances Earth"
                               << "Wood (Green)  Reduces Earth"
                               << "Amyris";
        QTest::newRow("Metal") << 3 << 14 << 15 << 18 << "Metal (Acidic)  Oils"
                               << "Earth (Earthy)  Enhances Metal"
                               << "Fire (Spicy)  Reduces Metal"
                               << "Bergamot";
        QTest::newRow("Water") << 4 << 17 << 14 << 15 << "Water (Floral)  Oils"
                               << "Metal (Acidic)  Enhances Water"
                               << "Earth (Earthy)  Reduces Water"
                               << "Benzoin";
    }
    void columns()
    {
        QFETCH(int, element);
        QFETCH(int, complementary);
        QFETCH(int, enhancing);
        QFETCH(int, reducing);
        QFETCH(QString, heading);
        QFETCH(QString, enhances);
        QFETCH(QString, reduces);
        QFETCH(QString, first);
        QvWindowTestEnv env(QvWindowTestEnv::Opening::Registered);
        PreferredElement = static_cast<qint16>(element);
        QvEOils w;
        QCOMPARE(qvControl<QvComboBox>(&w, "Combo1")->currentIndex(), element);
        QCOMPARE(list(&w, 0)->count(), complementary);
        QCOMPARE(list(&w, 1)->count(), enhancing);
        QCOMPARE(list(&w, 2)->count(), reducing);
        // The first entry shows that the column holds the right element's oils and not merely the
        // right number of them.
        QCOMPARE(list(&w, 0)->item(0)->text(), first);
        QCOMPARE(text(&w, "Label2"), heading);
        QCOMPARE(text(&w, "Label4"), enhances);
        QCOMPARE(text(&w, "Label5"), reduces);
        QCOMPARE(text(&w, "Label11"), ElementInfo(element));
        // The element viewer starts from this global, so it has to follow the element that the
        // window shows.
        QCOMPARE(DetailIndex, qint16(element));
    }

    void elementList()
    {
        QvWindowTestEnv env(QvWindowTestEnv::Opening::Registered);
        QvEOils w;
        auto *combo = qvControl<QvComboBox>(&w, "Combo1");
        QCOMPARE(combo->count(), 5);
        QCOMPARE(combo->itemText(0), QStringLiteral("Wood   (Green)"));
        QCOMPARE(combo->itemText(4), QStringLiteral("Water   (Blue)"));
        // The lists take the colours of their elements: Earth light yellow, Fire light red, Wood light green.
        combo->setListIndex(2);
        QCOMPARE(list(&w, 0)->palette().color(QPalette::Base), QColor(0xFF, 0xFF, 0xC0));
        QCOMPARE(list(&w, 1)->palette().color(QPalette::Base), QColor(0xFF, 0xC0, 0xC0));
        QCOMPARE(list(&w, 2)->palette().color(QPalette::Base), QColor(0xC0, 0xFF, 0xC0));
    }

    // South at the top and East on the left, around the centre of the 2385-twip picture.
    void compassSectors_data()
    {
        // The coordinates are in twips with y growing downwards, and the centre is near 1192. The
        // point 400, 400 lies about 792 to the left of it and 792 above, between East and South,
        // so it is South East.
        QTest::addColumn<float>("x");
        QTest::addColumn<float>("y");
        QTest::addColumn<int>("element");
        QTest::addColumn<QString>("direction");
        // Eight directions share five elements: East and South East are Wood, North East and South
        // West are Earth, West and North West are Metal, and only North and South have an element
        // to themselves.
        QTest::newRow("bottom") << 1192.f << 2200.f << 4 << "North";
        QTest::newRow("bottom left") << 400.f << 2000.f << 2 << "North East";
        QTest::newRow("left") << 200.f << 1192.f << 0 << "East";
        QTest::newRow("top left") << 400.f << 400.f << 0 << "South East";
        QTest::newRow("top") << 1192.f << 150.f << 1 << "South";
        QTest::newRow("top right") << 2000.f << 400.f << 2 << "South West";
        QTest::newRow("right") << 2250.f << 1192.f << 3 << "West";
        QTest::newRow("bottom right") << 2000.f << 2000.f << 3 << "North West";
    }
    void compassSectors()
    {
        QFETCH(float, x);
        QFETCH(float, y);
        QFETCH(int, element);
        QFETCH(QString, direction);
        QvWindowTestEnv env(QvWindowTestEnv::Opening::Registered);
        QvEOils w;
        // Before the first click the label names the picture and no direction, though an element
        // is already chosen.
        QCOMPARE(text(&w, "Label9"), QStringLiteral("Compass"));
        w.compassClicked(x, y);
        QCOMPARE(qvControl<QvComboBox>(&w, "Combo1")->currentIndex(), element);
        QCOMPARE(text(&w, "Label9"), direction);
        // The heading begins with the element's name, as in "Wood (Green)  Oils", so its first
        // word is enough to show that the lists were filled anew.
        QCOMPARE(text(&w, "Label2").section(QLatin1Char(' '), 0, 0), ElementNames(element));
    }

    void directionPictures_data()
    {
        QTest::addColumn<int>("k");
        QTest::addColumn<int>("element");
        QTest::addColumn<QString>("direction");
        // The pictures are numbered North, East, South, West, which is not the order of the
        // elements: picture 0 leads to element 4.
        QTest::newRow("North") << 0 << 4 << "North";
        QTest::newRow("East") << 1 << 0 << "East";
        QTest::newRow("South") << 2 << 1 << "South";
        QTest::newRow("West") << 3 << 3 << "West";
    }
    void directionPictures()
    {
        QFETCH(int, k);
        QFETCH(int, element);
        QFETCH(QString, direction);
        QvWindowTestEnv env(QvWindowTestEnv::Opening::Registered);
        QvEOils w;
        // Near a corner of the picture, where the compass beneath lies in another sector.
        QTest::mouseClick(qvControl(&w, qvArrayName("Image8", k)), Qt::LeftButton, Qt::NoModifier, QPoint(1, 1));
        QCOMPARE(qvControl<QvComboBox>(&w, "Combo1")->currentIndex(), element);
        QCOMPARE(text(&w, "Label9"), direction);
    }

    // The four direction pictures stand at the rim of the compass, clear of one
    // another and of the yin and yang at its heart, each on its own side.
    void directionPicturesAtTheRim()
    {
        QvWindowTestEnv env(QvWindowTestEnv::Opening::Registered);
        QvEOils w;
        const QWidget *compass = qvControl(&w, "Picture1");
        // QRectF gives the true middle; the centre of a whole-number QRect is rounded and could be
        // half a pixel off.
        const QPointF centre = QRectF(compass->rect()).center();
        const qreal radius = compass->width() / 2.0;
        // North at the bottom, East on the left, South at the top, West on the right.
        const QPointF sides[4] = { { 0, 1 }, { -1, 0 }, { 0, -1 }, { 1, 0 } };
        QList<QRect> placed;
        for (int k = 0; k < 4; ++k) {
            const QWidget *d = qvControl(&w, qvArrayName("Image8", k));
            // The geometry used below is relative to the parent, so it can be compared with the
            // compass only while the compass is the direct parent.
            QCOMPARE(d->parentWidget(), compass);
            const QRect r = d->geometry();
            QVERIFY2(compass->rect().contains(r), "a direction picture beyond the compass");
            // Wholly in the outer half of the compass: the nearest point to the centre.
            const QPointF nearest(
                qBound<qreal>(r.left(), centre.x(), r.right() + 1), qBound<qreal>(r.top(), centre.y(), r.bottom() + 1));
            // The nearest point is the centre itself moved into the picture's rectangle. One is
            // added to right() and bottom() because QRect gives the last pixel and not the edge
            // behind it.
            QVERIFY2(QLineF(centre, nearest).length() >= radius / 2, "a direction picture crowds the hub");
            const QPointF off = QRectF(r).center() - centre;
            // The product is how far the picture's middle lies out towards its side. For East,
            // with side -1, 0, a middle 60 pixels to the left gives +60, and one on the right
            // gives a negative value and fails.
            QVERIFY2(off.x() * sides[k].x() + off.y() * sides[k].y() > radius / 2, "a direction picture off its side");
            for (const QRect &other : placed)
                QVERIFY2(!r.intersects(other), "two direction pictures overlap");
            placed << r;
        }
        qvSaveScreenshot(&w, QStringLiteral("qveoils-compass"));
    }

    // A new element empties the lists, so the detail panel no longer shows the
    // oil that was clicked: it goes back to how the window opened.
    void elementChangeClearsTheOil_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("element list") << "list";
        QTest::newRow("compass") << "compass";
        QTest::newRow("direction picture") << "direction";
        QTest::newRow("same element again") << "same";
    }
    void elementChangeClearsTheOil()
    {
        QFETCH(QString, how);
        QvWindowTestEnv env(QvWindowTestEnv::Opening::Registered);
        QvSystem::setProgramDir(env.dir());
        write(env, "essential.oil", Roses);
        PreferredElement = 4;
        // An untouched second window supplies the expected texts and colours, so the test need not
        // repeat the design and stays right when the design changes.
        QvEOils opened;
        QvEOils w;
        clickOil(&w, 0, QStringLiteral("Rose Otto"));
        QCOMPARE(text(&w, "Label18"), QStringLiteral("Rosa damascena"));
        // List, compass and direction picture lead to another element: Fire, Fire at the top of
        // the compass, and Wood for East. The last way chooses Water, which is already shown, and
        // must clear the panel all the same.
        if (how == QLatin1String("list"))
            qvControl<QvComboBox>(&w, "Combo1")->setListIndex(1);
        else if (how == QLatin1String("compass"))
            w.compassClicked(1192.f, 150.f);
        else if (how == QLatin1String("direction"))
            QTest::mouseClick(qvControl(&w, "Image8(1)"), Qt::LeftButton);
        else
            qvControl<QvComboBox>(&w, "Combo1")->setListIndex(4);
        for (const char *name : { "Label18", "Label19", "Label20" })
            QCOMPARE(text(&w, name), text(&opened, name));
        const auto *panel = qvControl<QLabel>(&w, "Label17");
        const auto *openedPanel = qvControl<QLabel>(&opened, "Label17");
        QCOMPARE(panel->autoFillBackground(), openedPanel->autoFillBackground());
        QCOMPARE(panel->palette().color(QPalette::Window), openedPanel->palette().color(QPalette::Window));
        // An index of -1 means that no row is chosen. A row left selected would suggest that the
        // cleared panel belongs to it.
        for (int k = 0; k < 3; ++k)
            QCOMPARE(list(&w, k)->listIndex(), -1);
        // The last search key stays for the rest of the run.
        QCOMPARE(SelectedOil, QStringLiteral("ROSE OTTO"));
    }

    // Oils that share a first word each show their own record.
    void oilDetails_data()
    {
        // These rows read the shipped notes, not a fixture. A search by the first word alone would
        // give both roses the same record, and both eucalyptus oils too.
        QTest::addColumn<int>("element");
        QTest::addColumn<QString>("oil");
        QTest::addColumn<QString>("latin");
        QTest::newRow("Rose Otto") << 4 << "Rose Otto"
                                   << "Rosa damascena";
        QTest::newRow("Rose Absolute") << 4 << "Rose Absolute"
                                       << "Rosa centifolia";
        QTest::newRow("Eucalyptus smithii") << 0 << "Eucalyptus smithii"
                                            << "Eucalyptus smithii";
        QTest::newRow("Eucalyptus radiata") << 0 << "Eucalyptus radiata"
                                            << "Eucalyptus radiata";
        QTest::newRow("Sage Spanish") << 2 << "Sage Spanish"
                                      << "Salvia lavandulifolia";
    }
    void oilDetails()
    {
        QFETCH(int, element);
        QFETCH(QString, oil);
        QFETCH(QString, latin);
        QvWindowTestEnv env(QvWindowTestEnv::Opening::Registered);
        PreferredElement = static_cast<qint16>(element);
        QvEOils w;
        clickOil(&w, 0, oil);
        // The search key is kept in capitals, while the notes write the names in mixed case, so
        // the lookup depends on case not mattering.
        QCOMPARE(SelectedOil, oil.toUpper());
        QCOMPARE(text(&w, "Label18"), latin);
        QVERIFY(text(&w, "Label19").startsWith(QStringLiteral("Aroma: ")));
        QVERIFY(text(&w, "Label20").contains(QStringLiteral("Cautions: ")));
        auto *panel = qvControl<QLabel>(&w, "Label17");
        QVERIFY(panel->autoFillBackground());
        // The panel takes the colour of the list the oil came from, which shows the reader the
        // element it belongs to.
        QCOMPARE(panel->palette().color(QPalette::Window), list(&w, 0)->palette().color(QPalette::Base));
    }

    // Opening fills the columns only: the detail panel keeps its design texts
    // until the user clicks an oil, also when a list takes the focus.
    void openingChoosesNoOil()
    {
        QvWindowTestEnv env(QvWindowTestEnv::Opening::Registered);
        PreferredElement = 0;
        // A value that no oil has: if opening the window or moving the focus chose an oil, this
        // would be overwritten.
        SelectedOil = QStringLiteral("NONE");
        QvEOils w;
        w.show();
        // Keyboard focus takes effect only in the active window, so without the wait the focus
        // below might change nothing and the test would pass for the wrong reason.
        QVERIFY(QTest::qWaitForWindowActive(&w));
        list(&w, 0)->setFocus(Qt::TabFocusReason);
        for (int k = 0; k < 3; ++k)
            QCOMPARE(list(&w, k)->listIndex(), -1);
        QCOMPARE(text(&w, "Label18"), QStringLiteral("Latin Name"));
        QCOMPARE(text(&w, "Label19"), QStringLiteral("Aroma:"));
        QCOMPARE(text(&w, "Label20"), QStringLiteral("Details"));
        QCOMPARE(SelectedOil, QStringLiteral("NONE"));
        // The user's own click shows the oil.
        QvListBox *wood = list(&w, 0);
        // Sends a real click to the viewport, the widget inside a list view that receives the
        // mouse, at the middle of the first row. visualItemRect gives its place in the viewport's
        // coordinates.
        QTest::mouseClick(wood->viewport(), Qt::LeftButton, {}, wood->visualItemRect(wood->item(0)).center());
        QCOMPARE(SelectedOil, QStringLiteral("CAJAPUT"));
        QVERIFY(text(&w, "Label20") != QLatin1String("Details"));
    }

    void missingFileShowsNoDetails()
    {
        QvWindowTestEnv env(QvWindowTestEnv::Opening::Registered);
        // The test's folder is still empty, so the window opens without any notes file.
        QvSystem::setProgramDir(env.dir());
        PreferredElement = 3;
        QvEOils w;
        clickOil(&w, 0, QStringLiteral("Lemon"));
        QCOMPARE(text(&w, "Label18"), QStringLiteral("Latin Name"));
        QCOMPARE(text(&w, "Label19"), QStringLiteral("Aroma:"));
        QCOMPARE(text(&w, "Label20"), QStringLiteral("No Details Found"));
        // The panel is coloured only for an oil that has details, so it stays plain here.
        QVERIFY(!qvControl<QLabel>(&w, "Label17")->autoFillBackground());
        // A file that names the oil later on shows it.
        write(env, "essential.oil", "Lemon - Citrus limon\nAroma: Sharp\nUses: Cleansing.\n");
        // For Metal the second list holds the Earth oils, Amyris among them. The file now exists
        // but has no such record, so the message stays.
        clickOil(&w, 1, QStringLiteral("Amyris"));
        QCOMPARE(text(&w, "Label20"), QStringLiteral("No Details Found"));
        // The same click failed before the file was written, so the notes must be read afresh and
        // an earlier miss must not be remembered.
        clickOil(&w, 0, QStringLiteral("Lemon"));
        QCOMPARE(text(&w, "Label18"), QStringLiteral("Citrus limon"));
        QCOMPARE(text(&w, "Label20"), QStringLiteral("Uses: Cleansing. "));
    }

    // The viewer opens on the element shown, whatever it stepped to last time.
    void elementDetails()
    {
        QvWindowTestEnv env(QvWindowTestEnv::Opening::Registered);
        PreferredElement = 1;
        QvEOils w;
        // Stands for a viewer that was last left on Water. The window set this index when it
        // opened, so it has to set it again at the double click to lead back to Fire.
        DetailIndex = 4;
        QvWindows::setRecordOnly(true);
        QvWindows::clearOpened();
        int kind = -1, index = -1;
        // The hook runs when the viewer would open and copies the globals at that moment, which is
        // when the viewer would read them. Values read after the click could have changed since.
        QvWindows::setOpenHook([&](const QString &) {
            kind = DetailKind;
            index = DetailIndex;
        });
        QTest::mouseDClick(qvControl(&w, "Image1"), Qt::LeftButton);
        QCOMPARE(QvWindows::opened(), QStringList { QStringLiteral("QvDetail") });
        QCOMPARE(kind, 0);
        QCOMPARE(index, 1);
        // The picture must be usable again once the viewer has closed, or a second double click
        // would do nothing.
        QVERIFY(qvControl(&w, "Image1")->isEnabled());
    }

    void webPage_data()
    {
        QTest::addColumn<bool>("fails");
        QTest::newRow("opened") << false;
        QTest::newRow("failed") << true;
    }
    void webPage()
    {
        QFETCH(bool, fails);
        QvWindowTestEnv env(QvWindowTestEnv::Opening::Registered);
        QvEOils w;
        // The request is only recorded, and its outcome is chosen by the row, so no browser starts
        // and the failure can be tested on any machine.
        QvShell::setTestMode(true, fails);
        QvShell::clearRequests();
        QTest::mouseClick(qvControl(&w, "Label16"), Qt::LeftButton);
        // The address is asked for once in both rows; a failure must not lead to a second try.
        QCOMPARE(QvShell::requests(), QStringList { QvEOils::supplierAddress() });
        if (fails) {
            QCOMPARE(QvMessage::recorded().size(), 1);
            QCOMPARE(QvMessage::recorded().at(0).text, QStringLiteral("Unable to Open Web Site"));
            QCOMPARE(QvMessage::recorded().at(0).title, QStringLiteral("Feng Shui Error"));
            QCOMPARE(QvMessage::recorded().at(0).icon, QvMessage::Icon::Exclamation);
        } else {
            QVERIFY(QvMessage::recorded().isEmpty());
        }
        QCOMPARE(QvMessage::beepCount(), 0);
        // init does not reset this mode, so it is switched off here to keep it from carrying over
        // into later tests.
        QvShell::setTestMode(false);
    }
};

QV_TEST_MAIN(TestQvEOils)
#include "tst_qveoils.moc"
