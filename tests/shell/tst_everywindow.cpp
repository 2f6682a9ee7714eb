// Every registered window and topic page, opened as a user opens it with help
// shown and with help hidden: no visible label, button or list item whose
// text needs more room than its control gives it in its own font, and no
// visible control sticking out of the panel, frame or window it belongs to.
#include <QtTest>

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTextDocument>
#include <QToolButton>

#include "QvCommands.h"
#include "QvControls.h"
#include "QvGlobal.h"
#include "QvPeople.h"
#include "QvPlatform.h"
#include "QvRegisterWindows.h"
#include "QvTutor.h"
#include "QvWindowTest.h"

using namespace QvGlobal;

namespace {

// Controls placed beyond their window's edge on purpose; a control array is
// named by its base name. Besides these, with help hidden, whatever lies
// wholly beyond the narrow width is the help panel.
struct Exception {
    const char *window;
    const char *control;
    const char *reason;
};
const Exception Exceptions[] = {
    { "QvPaKua", "SSOption1", "the view is chosen once at load; its selectors lie below the client area" },
    { "QvPaKua", "Label26", "the clickable captions of those view selectors, below the client area with them" },
    { "QvPaKua", "Label28", "the second captions of those view selectors, likewise" },
    { "QvDaily", "Command2", "Recalculate lies below the visible area; every other handler runs it" },
    { "QvAlmnac", "SSPanel1", "the star colour table lies below the visible area; only other panels copy from it" },
};

bool excepted(const QString &window, const QWidget *w)
{
    const QString name = w->objectName();
    for (const Exception &e : Exceptions) {
        const QLatin1String control(e.control);
        if (window == QLatin1String(e.window)
            && (name == control || (name.startsWith(control) && name.mid(control.size()).startsWith(u'('))))
            return true;
    }
    return false;
}

// Qt's own parts of a control (scroll bars, viewports, a spin box's editor,
// tab scroll buttons) are not ours to measure.
bool insideQtControl(const QWidget *w, const QWidget *window)
{
    for (const QWidget *p = w->parentWidget(); p && p != window; p = p->parentWidget())
        if (qobject_cast<const QAbstractScrollArea *>(p) || qobject_cast<const QAbstractSpinBox *>(p)
            || qobject_cast<const QComboBox *>(p) || qobject_cast<const QTabBar *>(p)
            || qobject_cast<const QScrollBar *>(p))
            return true;
    return false;
}

QString sizeText(const QSize &s)
{
    return QStringLiteral("%1x%2").arg(s.width()).arg(s.height());
}

// The rectangle a label lays its text out in: contents less margin and indent.
QRect labelTextRect(const QLabel *l)
{
    QRect cr = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
    int m = l->indent();
    if (m < 0 && l->frameWidth())
        m = l->fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 - l->margin();
    if (m > 0) {
        const Qt::Alignment a = QStyle::visualAlignment(l->layoutDirection(), l->alignment());
        if (a & Qt::AlignLeft)
            cr.setLeft(cr.left() + m);
        if (a & Qt::AlignRight)
            cr.setRight(cr.right() - m);
        if (a & Qt::AlignTop)
            cr.setTop(cr.top() + m);
        if (a & Qt::AlignBottom)
            cr.setBottom(cr.bottom() - m);
    }
    return cr;
}

// The size a label's text needs within the width it has.
QSize labelNeeds(const QLabel *l, const QRect &room)
{
    const bool rich
        = l->textFormat() == Qt::RichText || (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(l->text()));
    if (rich) {
        QTextDocument doc;
        doc.setDefaultFont(l->font());
        doc.setDocumentMargin(0);
        doc.setHtml(l->text());
        if (l->wordWrap())
            doc.setTextWidth(room.width());
        return QSize(qCeil(l->wordWrap() ? doc.size().width() : doc.idealWidth()), qCeil(doc.size().height()));
    }
    int flags = int(l->alignment());
    if (l->wordWrap())
        flags |= Qt::TextWordWrap;
    flags |= l->buddy() ? Qt::TextShowMnemonic : Qt::TextHideMnemonic;
    const QRect r(room.x(), room.y(), room.width(), 100000);
    return l->fontMetrics().boundingRect(r, flags, l->text()).size();
}

// The rectangle a button draws its caption in.
QRect buttonTextRect(const QAbstractButton *b)
{
    if (auto *push = qobject_cast<const QPushButton *>(b)) {
        QStyleOptionButton opt;
        opt.initFrom(push);
        opt.text = push->text();
        opt.icon = push->icon();
        opt.iconSize = push->iconSize();
        if (push->isDefault())
            opt.features |= QStyleOptionButton::DefaultButton;
        QRect r = push->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, push);
        if (!push->icon().isNull())
            r.setLeft(r.left() + push->iconSize().width() + 4);
        return r;
    }
    QStyleOptionButton opt;
    opt.initFrom(b);
    opt.text = b->text();
    if (qobject_cast<const QCheckBox *>(b))
        return b->style()->subElementRect(QStyle::SE_CheckBoxContents, &opt, b);
    if (qobject_cast<const QRadioButton *>(b))
        return b->style()->subElementRect(QStyle::SE_RadioButtonContents, &opt, b);
    return b->contentsRect();
}

// Everything cut or sticking out in one open window, one line each.
enum class Help { None, Shown, Hidden };
QStringList faults(const QString &name, QWidget *window, Help help)
{
    QStringList out;
    const bool helpShown = help == Help::Shown;
    const QString state = help == Help::None ? QStringLiteral("no help panel")
        : helpShown                          ? QStringLiteral("help shown")
                                             : QStringLiteral("help hidden");
    auto report = [&](const QWidget *w, const QString &text, const QString &what) {
        out << QStringLiteral("%1 (%2): %3 \"%4\" %5").arg(name, state, w->objectName(), text.left(60), what);
    };
    const QList<QWidget *> all = window->findChildren<QWidget *>();
    for (QWidget *w : all) {
        if (w->isWindow() || !w->isVisibleTo(window) || w->width() <= 0 || w->height() <= 0)
            continue;
        if (w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_")) || insideQtControl(w, window))
            continue;

        // The control within its panel, frame or window.
        QWidget *p = w->parentWidget();
        const bool container = p == window || qobject_cast<QFrame *>(p) || qobject_cast<QGroupBox *>(p)
            || (p && qobject_cast<QTabWidget *>(p->parentWidget() ? p->parentWidget()->parentWidget() : nullptr));
        if (container && !p->rect().contains(w->geometry()) && !excepted(name, w)) {
            // With help hidden, the help panel waits wholly beyond the narrow width.
            const bool helpPanel = p == window && help == Help::Hidden && w->x() >= window->width();
            if (!helpPanel)
                report(w, QString(),
                    QStringLiteral("at %1,%2 %3 sticks out of %4 (%5)")
                        .arg(w->x())
                        .arg(w->y())
                        .arg(sizeText(w->size()), p->objectName(), sizeText(p->size())));
        }

        if (auto *l = qobject_cast<QLabel *>(w)) {
            if (l->text().isEmpty() || !l->pixmap().isNull())
                continue;
            const QRect room = labelTextRect(l);
            const QSize need = labelNeeds(l, room);
            if (l->text().endsWith(QChar(0x2026)))
                report(l, l->text(), QStringLiteral("is cut short"));
            else if (need.width() > room.width() || need.height() > room.height())
                report(l, l->text(), QStringLiteral("needs %1, has %2").arg(sizeText(need), sizeText(room.size())));
        } else if (auto *b = qobject_cast<QAbstractButton *>(w)) {
            if (b->text().isEmpty())
                continue;
            if (auto *tool = qobject_cast<QToolButton *>(b); tool && tool->toolButtonStyle() == Qt::ToolButtonIconOnly)
                continue;
            const QRect room = buttonTextRect(b);
            const QSize need = b->fontMetrics().size(Qt::TextShowMnemonic, b->text());
            if (need.width() > room.width() || need.height() > room.height())
                report(b, b->text(), QStringLiteral("needs %1, has %2").arg(sizeText(need), sizeText(room.size())));
        } else if (auto *list = qobject_cast<QListWidget *>(w)) {
            // With no scroll bar to reach it, a wider item is drawn cut short.
            if (list->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff)
                continue;
            const int margin = 2 * (list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1);
            const int room = list->viewport()->width();
            for (int row = 0; row < list->count(); ++row) {
                const QListWidgetItem *item = list->item(row);
                const QVariant font = item->data(Qt::FontRole);
                const QFontMetrics fm(font.isValid() ? font.value<QFont>() : list->font());
                const int need = fm.horizontalAdvance(item->text()) + margin
                    + (item->icon().isNull() ? 0 : list->iconSize().width() + margin);
                if (need > room)
                    report(list, item->text(),
                        QStringLiteral("row %1 needs %2 wide, has %3").arg(row).arg(need).arg(room));
            }
        }
    }
    return out;
}

// A few people in the directory, the first current, as a user has them.
void addPeople()
{
    const struct {
        const char *first, *surname, *sex;
        QDate birth;
        int band;
    } people[] = {
        { "Mei", "Lin", "F", QDate(1968, 3, 9), 4 },
        { "Arthur", "Pendlebury-Holmes", "M", QDate(1951, 11, 23), 11 },
        { "Rosa", "Ortiz", "F", QDate(1990, 1, 20), 0 },
    };
    for (const auto &p : people) {
        const int i = PersonCount;
        FirstName(i) = QString::fromLatin1(p.first);
        Surname(i) = QString::fromLatin1(p.surname);
        BirthDate(i) = p.birth;
        Sex(i) = QString::fromLatin1(p.sex);
        BirthHourBand(i) = static_cast<qint16>(p.band);
        PersonCount = static_cast<qint16>(i + 1);
    }
    CurrentPerson = 0;
    LastUser = 0;
}

// The title the topic browser hands a topic page.
QString topicTitleOf(const QString &window)
{
    // The browser knows its titles once it has loaded.
    {
        QvTutor browser;
    }
    for (int n = 0; n < 26; ++n)
        if (QvTutor::topicForm(n) == window)
            return QvTutor::topicTitle(n);
    return QString();
}

// Whether the window has a help panel, and whether it shows, by its help button's caption.
Help helpState(const QWidget *window)
{
    for (const QAbstractButton *b : window->findChildren<QAbstractButton *>()) {
        const QString caption = QString(b->text()).remove(u'&');
        if (caption == QLatin1String("<< Help"))
            return Help::Shown;
        if (caption == QLatin1String("Help >>"))
            return Help::Hidden;
    }
    return Help::None;
}

// A personal reading: the horoscope, partner, compass school and calendar
// windows open the I Ching on a hexagram of their own.
void personalIChing()
{
    ReadingUpper = 2;
    ReadingLower = 5;
    ReadingSubject = QStringLiteral("Mei Lin");
}

// The ways the main window's commands open a window (the request variables
// each sets first), and the other windows' ways where they differ; one plain
// way for a window nothing else sets up.
QList<void (*)()> waysToOpen(const QString &name)
{
    QList<void (*)()> ways;
    for (const QvCommands::Command &c : QvCommands::commands())
        if (c.window == name && !ways.contains(c.setFirst))
            ways << c.setFirst;
    if (name == QLatin1String("QvIChing"))
        ways << &personalIChing;
    if (ways.isEmpty())
        ways << nullptr;
    return ways;
}

// What a user does in a window before its texts are all there.
void useWindow(const QString &name, QDialog *d)
{
    // Thirteen tiles picked give the Mah Jong reading.
    if (name == QLatin1String("QvMaJong"))
        for (int k = 0; k < 13; ++k)
            emit qvControl<QvImage>(d, qvArrayName(QStringLiteral("Image1"), k))->clicked();
}

// Opens the window as the program does, does what a user does in it and lists
// what is cut; helpShown says whether it opened with its help panel shown.
QStringList openAndMeasure(const QString &name, void (*setFirst)(), bool instruct, bool *helpShown)
{
    Instruct = instruct ? QvRuntime::True : QvRuntime::False;
    TopicTitle = topicTitleOf(name);
    if (setFirst)
        setFirst();
    QDialog *d = QvWindows::load(name);
    if (!d)
        return { name + QStringLiteral(": did not open") };
    d->show();
    QCoreApplication::processEvents();
    useWindow(name, d);
    const Help help = helpState(d);
    *helpShown = help == Help::Shown;
    QStringList out = faults(name, d, help);
    // Every page of a tabbed window, as the user turns to it.
    for (QTabWidget *tabs : d->findChildren<QTabWidget *>()) {
        const int first = tabs->currentIndex();
        for (int page = 0; page < tabs->count(); ++page) {
            if (page == first || !tabs->isTabEnabled(page))
                continue;
            tabs->setCurrentIndex(page);
            out += faults(name, d, help);
        }
        tabs->setCurrentIndex(first);
    }
    out.removeDuplicates();
    // QV_SHOTS names a folder for a look at every window as measured.
    if (const QString dir = qEnvironmentVariable("QV_SHOTS"); !dir.isEmpty()) {
        QDir().mkpath(dir);
        d->grab().save(QStringLiteral("%1/%2%3.png").arg(dir, name, help == Help::Hidden ? "-nohelp" : ""));
    }
    for (const QvMessage::Record &r : QvMessage::recorded())
        out << QStringLiteral("%1: opening showed \"%2\" %3").arg(name, r.title, r.text);
    qvUnloadAllWindows();
    return out;
}

// The small cases the measure must tell apart, each one control in a window.
enum class Fixture {
    LineFits,
    LineTooNarrow,
    LineTooLow,
    WrappedFits,
    WrappedTooShort,
    Elided,
    ButtonTooNarrow,
    ChildBeyondPanel,
    ChildInsidePanel,
    HiddenBeyondPanel,
    ListItemTooWide,
    ListScrolls,
};

QWidget *build(Fixture f, QWidget *window)
{
    const QString longText = QStringLiteral("The Twelve Gods from the Three Lives Horoscope");
    auto label = [&](const QString &text, const QRect &r, bool wrap) {
        auto *l = new QLabel(text, window);
        l->setObjectName(QStringLiteral("Label1"));
        l->setWordWrap(wrap);
        l->setGeometry(r);
        return l;
    };
    auto panel = [&](const QRect &child) {
        auto *p = new QFrame(window);
        p->setObjectName(QStringLiteral("Frame1"));
        p->setGeometry(10, 10, 100, 60);
        auto *c = new QWidget(p);
        c->setObjectName(QStringLiteral("Image1"));
        c->setGeometry(child);
        return c;
    };
    auto list = [&](Qt::ScrollBarPolicy policy) {
        auto *l = new QListWidget(window);
        l->setObjectName(QStringLiteral("List1"));
        l->setGeometry(10, 10, 80, 100);
        l->setHorizontalScrollBarPolicy(policy);
        l->addItem(longText);
        return l;
    };
    const int line = window->fontMetrics().height();
    switch (f) {
    case Fixture::LineFits:
        return label(QStringLiteral("Yin"), QRect(10, 10, 100, line + 2), false);
    case Fixture::LineTooNarrow:
        return label(longText, QRect(10, 10, 60, line + 2), false);
    case Fixture::LineTooLow:
        return label(QStringLiteral("Yang"), QRect(10, 10, 100, line - 2), false);
    case Fixture::WrappedFits:
        return label(longText, QRect(10, 10, 100, 8 * line), true);
    case Fixture::WrappedTooShort:
        return label(longText, QRect(10, 10, 100, 2 * line), true);
    case Fixture::Elided:
        return label(QStringLiteral("The Twelve Gods") + QChar(0x2026), QRect(10, 10, 280, line + 2), false);
    case Fixture::ButtonTooNarrow: {
        auto *b = new QPushButton(QStringLiteral("&Recalculate"), window);
        b->setObjectName(QStringLiteral("Command1"));
        b->setGeometry(10, 10, 30, 25);
        return b;
    }
    case Fixture::ChildBeyondPanel:
        return panel(QRect(80, 40, 30, 30));
    case Fixture::ChildInsidePanel:
        return panel(QRect(60, 20, 30, 30));
    case Fixture::HiddenBeyondPanel: {
        QWidget *c = panel(QRect(80, 40, 30, 30));
        c->hide();
        return c;
    }
    case Fixture::ListItemTooWide:
        return list(Qt::ScrollBarAlwaysOff);
    case Fixture::ListScrolls:
        return list(Qt::ScrollBarAsNeeded);
    }
    return nullptr;
}

} // namespace

class TestEveryWindow : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { RegisterAllWindows(); }
    void cleanup() { qvUnloadAllWindows(); }

    // The measure itself: what it must report and what it must let pass.
    void measure_data()
    {
        QTest::addColumn<Fixture>("fixture");
        QTest::addColumn<bool>("cut");
        QTest::newRow("one line fits") << Fixture::LineFits << false;
        QTest::newRow("one line too narrow") << Fixture::LineTooNarrow << true;
        QTest::newRow("one line too low") << Fixture::LineTooLow << true;
        QTest::newRow("wrapped text fits") << Fixture::WrappedFits << false;
        QTest::newRow("wrapped text too short") << Fixture::WrappedTooShort << true;
        QTest::newRow("elided text") << Fixture::Elided << true;
        QTest::newRow("button caption too wide") << Fixture::ButtonTooNarrow << true;
        QTest::newRow("control beyond its panel") << Fixture::ChildBeyondPanel << true;
        QTest::newRow("control inside its panel") << Fixture::ChildInsidePanel << false;
        QTest::newRow("hidden control beyond its panel") << Fixture::HiddenBeyondPanel << false;
        QTest::newRow("list item wider than a list that cannot scroll") << Fixture::ListItemTooWide << true;
        QTest::newRow("list item wider than a list that scrolls") << Fixture::ListScrolls << false;
    }
    void measure()
    {
        QFETCH(Fixture, fixture);
        QFETCH(bool, cut);
        QWidget window;
        window.resize(300, 200);
        build(fixture, &window);
        QCOMPARE(!faults(QStringLiteral("Fixture"), &window, Help::None).isEmpty(), cut);
    }

    void nothingCut_data()
    {
        QTest::addColumn<QString>("window");
        const QStringList names = QvWindows::registered();
        QVERIFY(names.size() > 60);
        for (const QString &n : names)
            QTest::newRow(qPrintable(n)) << n;
    }
    void nothingCut()
    {
        QFETCH(QString, window);
        QvWindowTestEnv env;
        addPeople();
        QStringList found;
        for (void (*setFirst)() : waysToOpen(window)) {
            bool shown = false;
            found += openAndMeasure(window, setFirst, true, &shown);
            QvMessage::clearRecorded();
            // A window with a help panel opens a second time with it hidden.
            if (shown) {
                found += openAndMeasure(window, setFirst, false, &shown);
                QvMessage::clearRecorded();
            }
        }
        QVERIFY2(found.isEmpty(), qPrintable(QLatin1Char('\n') + found.join(QLatin1Char('\n'))));
    }
};

QV_TEST_MAIN(TestEveryWindow)
#include "tst_everywindow.moc"
