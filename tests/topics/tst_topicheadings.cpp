// Every reference topic page wears the same heading: the red title across the
// top in one font and size, the Feng and Shui seals side by side in the
// corner before it, level with it. A page built its own way shows at once as
// a row here that reads differently from the others.
#include <QtTest>

#include <QDialog>
#include <QLabel>

#include "QvControls.h"
#include "QvGlobal.h"
#include "QvRegisterWindows.h"
#include "QvRuntime.h"
#include "QvWindowTest.h"

using namespace QvGlobal;
using QvRuntime::pixelsToTwips;

namespace {
QString twips(const QRect &r)
{
    return QStringLiteral("%1,%2 %3x%4")
        .arg(pixelsToTwips(r.left()))
        .arg(pixelsToTwips(r.top()))
        .arg(pixelsToTwips(r.width()))
        .arg(pixelsToTwips(r.height()));
}

// The heading as a user meets it: where the title stands, its font, and where
// the two seals stand beside it.
QString headingLook(const QWidget *page, const QString &headingName)
{
    const QLabel *heading = qvControl<QLabel>(page, headingName);
    const QWidget *feng = qvControl(page, QStringLiteral("Image9(0)"));
    const QWidget *shui = qvControl(page, QStringLiteral("Image9(1)"));
    const QRect h = heading->geometry();
    const bool sideBySide = feng->geometry().top() == shui->geometry().top()
        && feng->geometry().right() < shui->geometry().left() && shui->geometry().right() < h.left();
    const bool level = feng->geometry().top() >= h.top() && feng->geometry().bottom() <= h.bottom()
        && shui->geometry().bottom() <= h.bottom();
    return QStringLiteral("title %1, %2 px%3, %4; seals %5 and %6, %7, %8")
        .arg(twips(h))
        .arg(heading->font().pixelSize())
        .arg(heading->font().bold() ? QStringLiteral(" bold") : QString())
        .arg(heading->wordWrap() ? QStringLiteral("wrapped") : QStringLiteral("one line"))
        .arg(QString::number(pixelsToTwips(feng->width())), QString::number(pixelsToTwips(shui->width())))
        .arg(sideBySide ? QStringLiteral("side by side") : QStringLiteral("not side by side"))
        .arg(level ? QStringLiteral("level with the title") : QStringLiteral("not level with the title"));
}
} // namespace

class TestTopicHeadings : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { RegisterAllWindows(); }

    void sameHeading_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("heading");
        // The pages with fixed readings.
        for (const char *page :
            { "QvIntro", "QvChi", "QvTao", "QvChange", "QvMeasur", "QvColor", "QvQuest", "QvFlying", "QvLoPanT" })
            QTest::newRow(page) << QString::fromLatin1(page) << QStringLiteral("Label1");
        QTest::newRow("QvConf") << "QvConf"
                                << "Label3";
        // The pages with computed content, by the name each gives its heading.
        QTest::newRow("QvYears") << "QvYears"
                                 << "Label15";
        QTest::newRow("QvYang") << "QvYang"
                                << "Label1";
        QTest::newRow("QvElem") << "QvElem"
                                << "Label3";
        QTest::newRow("QvLoShu") << "QvLoShu"
                                 << "Label1";
        QTest::newRow("QvAstro") << "QvAstro"
                                 << "Label1";
        QTest::newRow("QvComp") << "QvComp"
                                << "Label1";
        QTest::newRow("QvStems") << "QvStems"
                                 << "Label1";
        QTest::newRow("Qv3Lives") << "Qv3Lives"
                                  << "Label1";
        QTest::newRow("QvEnhanc") << "QvEnhanc"
                                  << "Label1";
        QTest::newRow("QvTrig") << "QvTrig"
                                << "Label1";
        QTest::newRow("QvGods") << "QvGods"
                                << "Label1";
        QTest::newRow("QvKi") << "QvKi"
                              << "Label1";
        QTest::newRow("QvCycle") << "QvCycle"
                                 << "Label1";
        QTest::newRow("QvTaoTe") << "QvTaoTe"
                                 << "Label1";
    }
    void sameHeading()
    {
        QFETCH(QString, page);
        QFETCH(QString, heading);
        QvWindowTestEnv env;
        TopicTitle = QStringLiteral("Ch'i : The Dragon's Breath");
        QDialog *w = QvWindows::load(page);
        QVERIFY2(w, qPrintable(page));
        QCOMPARE(headingLook(w, heading),
            QStringLiteral("title 660,60 5295x315, 13 px bold, one line; seals 285 and 285, side by side, level with "
                           "the title"));
        QvWindows::unload(page);
    }
};

QTEST_MAIN(TestTopicHeadings)
#include "tst_topicheadings.moc"
