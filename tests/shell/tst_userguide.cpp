// The user guide beside the program: Help > User Guide hands its path to the
// desktop, it names every window the main window's commands open by the
// window's own caption, and every link and picture in it resolves.
#include <QtTest>

#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QRegularExpression>
#include <QTextDocument>
#include <QUrl>

#include "Quorvale.h"
#include "QvAddresses.h"
#include "QvCommands.h"
#include "QvGlobal.h"
#include "QvPeople.h"
#include "QvPlatform.h"
#include "QvRegisterWindows.h"
#include "QvSystem.h"
#include "QvTipOfDay.h"
#include "QvWindowTest.h"

using namespace QvGlobal;

namespace {

QString guidePath()
{
    return QvSystem::programFile(QvAddresses::UserGuideFile);
}

QString readGuide()
{
    QFile f(guidePath());
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// The guide's words as a reader sees them, blanks run together.
QString guideText()
{
    QTextDocument doc;
    doc.setHtml(readGuide());
    return doc.toPlainText().simplified();
}

void addPeople()
{
    FirstName(0) = QStringLiteral("Mei");
    Surname(0) = QStringLiteral("Lin");
    BirthDate(0) = QDate(1968, 3, 9);
    Sex(0) = QStringLiteral("F");
    BirthHourBand(0) = 4;
    FirstName(1) = QStringLiteral("Arthur");
    Surname(1) = QStringLiteral("Holmes");
    BirthDate(1) = QDate(1951, 11, 23);
    Sex(1) = QStringLiteral("M");
    BirthHourBand(1) = 11;
    PersonCount = 2;
    CurrentPerson = 0;
    LastUser = 0;
}

// Each attribute value of a kind in the guide ("href", "src", "id").
QStringList attributes(const QString &html, const QString &name)
{
    QStringList out;
    const QRegularExpression re(
        QStringLiteral("\\b%1\\s*=\\s*\"([^\"]*)\"").arg(name), QRegularExpression::CaseInsensitiveOption);
    for (auto it = re.globalMatch(html); it.hasNext();)
        out << it.next().captured(1);
    return out;
}

} // namespace

class TestUserGuide : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { RegisterAllWindows(); }
    void cleanup() { qvUnloadAllWindows(); }

    // The menu item (and F1) asks the desktop, through the platform layer, to open
    // the guide lying beside the program, and shows no error box.
    void helpMenuOpensTheGuide()
    {
        QvWindowTestEnv env;
        addPeople();
        Quorvale w;
        QAction *item = w.action(QStringLiteral("h_contents"));
        QVERIFY(item);
        QCOMPARE(item->shortcut(), QKeySequence(Qt::Key_F1));
        item->trigger();
        QCOMPARE(QvShell::requests(), QStringList { guidePath() });
        QVERIFY2(QFileInfo(QvShell::requests().first()).isFile(), qPrintable(guidePath() + " is not there"));
        QVERIFY(QvMessage::recorded().isEmpty());
    }

    // A guide that is not there is not handed to the desktop as if it were: the box says so.
    void missingGuideSaysSo()
    {
        QvWindowTestEnv env;
        addPeople();
        Quorvale w;
        QvSystem::setProgramDir(env.dir());
        w.action(QStringLiteral("h_contents"))->trigger();
        QVERIFY(QvShell::requests().isEmpty());
        QCOMPARE(QvMessage::recorded().size(), 1);
        QCOMPARE(QvMessage::recorded().first().text, QStringLiteral("Unable  to Open Help File"));
        QCOMPARE(QvMessage::recorded().first().title, QStringLiteral("Feng Shui Error"));
    }

    // Every window a menu, toolbar picture or button opens is in the guide by its own caption.
    void everyWindowByItsCaption_data()
    {
        QTest::addColumn<QString>("source");
        for (const QvCommands::Command &c : QvCommands::commands())
            if (!c.window.isEmpty())
                QTest::newRow(qPrintable(c.source)) << c.source;
    }
    void everyWindowByItsCaption()
    {
        QFETCH(QString, source);
        QvWindowTestEnv env;
        addPeople();
        const QvCommands::Command *c = QvCommands::find(source);
        QVERIFY(c);
        if (c->setFirst)
            c->setFirst();
        QDialog *d = QvWindows::load(c->window);
        QVERIFY2(d, qPrintable(c->window + " did not open"));
        d->show();
        QCoreApplication::processEvents();
        QString caption = d->windowTitle().simplified();
        d->hide();
        QvWindows::unload(c->window);
        // The tip of the day is one dialog kept for the whole run; what opens it is a stand-in.
        if (c->window == QLatin1String("QvTips")) {
            caption = QvTips::kept(nullptr)->windowTitle();
            QvTips::resetRun();
        }
        QVERIFY2(!caption.isEmpty(), qPrintable(c->window + " has no caption"));
        // A caption that goes on to name the person or the day is named up to that word.
        if (const int at = caption.indexOf(QLatin1String(" for ")); at > 0)
            caption.truncate(at + 4);
        QVERIFY2(guideText().contains(caption),
            qPrintable(QStringLiteral("the guide does not name %1 \"%2\"").arg(c->window, caption)));
    }

    // Links lead to a place in the guide or to a file beside it; pictures are
    // pictures that load, each with words for a reader who cannot see it.
    void linksAndPicturesResolve()
    {
        QvWindowTestEnv env;
        const QString html = readGuide();
        QVERIFY2(!html.isEmpty(), qPrintable(guidePath() + " is missing or empty"));
        const QStringList ids = attributes(html, QStringLiteral("id"));
        const QDir folder = QFileInfo(guidePath()).dir();
        QStringList faults;
        int local = 0;
        for (const QString &href : attributes(html, QStringLiteral("href"))) {
            if (href.startsWith(QLatin1Char('#'))) {
                if (!ids.contains(href.mid(1)))
                    faults << QStringLiteral("link %1 has no place").arg(href);
                ++local;
            } else if (!QUrl(href).isRelative()) {
                faults << QStringLiteral("link %1 leaves the guide").arg(href);
            } else if (!QFileInfo(folder.filePath(QUrl(href).path())).isFile()) {
                faults << QStringLiteral("link %1 leads nowhere").arg(href);
            }
        }
        QVERIFY2(local > 10, "the guide has no table of contents");
        const QStringList pictures = attributes(html, QStringLiteral("src"));
        QVERIFY(!pictures.isEmpty());
        for (const QString &src : pictures) {
            const QString path = folder.filePath(QUrl(src).path());
            if (!QUrl(src).isRelative() || QImageReader(path).read().isNull())
                faults << QStringLiteral("picture %1 does not load").arg(src);
        }
        const QRegularExpression img(QStringLiteral("<img\\b[^>]*>"), QRegularExpression::CaseInsensitiveOption);
        for (auto it = img.globalMatch(html); it.hasNext();) {
            const QString tag = it.next().captured();
            if (!tag.contains(QRegularExpression(QStringLiteral("\\balt\\s*=\\s*\"[^\"]+\""))))
                faults << QStringLiteral("%1 has no alt text").arg(tag);
        }
        QVERIFY2(faults.isEmpty(), qPrintable(QLatin1Char('\n') + faults.join(QLatin1Char('\n'))));
    }
};

QV_TEST_MAIN(TestUserGuide)
#include "tst_userguide.moc"
