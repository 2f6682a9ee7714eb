#include "Quorvale.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QSaveFile>
#include <QTimer>
#include <QWindow>

#include <cstring>
#include <future>
#include <memory>

#include "QvAddresses.h"
#include "QvCommands.h"
#include "QvControls.h"
#include "QvGlobal.h"
#include "QvHelpers.h"
#include "QvMainPictures.h"
#include "QvPeople.h"
#include "QvPictures.h"
#include "QvPlatform.h"
#include "QvSystem.h"
#include "QvTables.h"
#include "QvTips.h"

using namespace QvGlobal;
using QvRuntime::pixelsToTwips;
using QvRuntime::twipsToPixels;

namespace {

// The landscape's designed size.
constexpr int LandscapeWidth = 12225;
constexpr int LandscapeHeight = 12735;
// Width of each side toolbar.
constexpr int ToolbarWidth = 975;
// Pixels kept free between the exit label and the toolbar's frame.
constexpr int ExitLabelMargin = 2;
// Twips kept free between the distributor's lines and the right toolbar.
constexpr int WebLabelGap = 120;

void setLeft(QWidget *w, int twips)
{
    w->move(twipsToPixels(twips), w->y());
}
void setTop(QWidget *w, int twips)
{
    w->move(w->x(), twipsToPixels(twips));
}
// A layout step that would need a negative size ends the layout there (a negative
// place is allowed: the control is only partly shown). Told by the result, not
// thrown: every start lays the hidden window out at a size too small for it.
[[nodiscard]] bool setWidth(QWidget *w, int twips)
{
    if (twips < 0)
        return false;
    w->resize(twipsToPixels(twips), w->height());
    return true;
}
int leftOf(const QWidget *w)
{
    return pixelsToTwips(w->x());
}
int topOf(const QWidget *w)
{
    return pixelsToTwips(w->y());
}
int widthOf(const QWidget *w)
{
    return pixelsToTwips(w->width());
}
int heightOf(const QWidget *w)
{
    return pixelsToTwips(w->height());
}

// A toolbar picture: framed while a mouse button is held on it; the click runs its command.
class ToolPicture : public QLabel {
public:
    ToolPicture(QWidget *parent, std::function<void()> onClick)
        : QLabel(parent)
        , m_onClick(std::move(onClick))
    {
        setAlignment(Qt::AlignCenter);
        setFrameStyle(QFrame::NoFrame);
    }

protected:
    void mousePressEvent(QMouseEvent *e) override
    {
        setFrameStyle(QFrame::Box | QFrame::Plain);
        setLineWidth(1);
        e->accept();
    }
    void mouseReleaseEvent(QMouseEvent *e) override
    {
        setFrameStyle(QFrame::NoFrame);
        if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()) && m_onClick)
            m_onClick();
    }

private:
    std::function<void()> m_onClick;
};

// The exit label: inside the toolbar's frame, and where this machine's font is too wide
// for that at its designed size, a little smaller. Measured when it first shows, when
// the first frame needs the fonts anyway: a measure while start-up builds the window
// would wait on the fonts the start-up helper thread is still reading.
class ExitLabel : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void showEvent(QShowEvent *e) override
    {
        if (!m_fitted) {
            m_fitted = true;
            for (double points = 8.25; points >= 6.0; points -= 0.75) {
                setFont(qvFont(QStringLiteral("MS Sans Serif"), points));
                if (fontMetrics().horizontalAdvance(text()) <= contentsRect().width())
                    break;
            }
        }
        QLabel::showEvent(e);
    }

private:
    bool m_fitted = false;
};

// The landscape's size for a work area (client) of that width in pixels: the
// width beside the right toolbar, and the designed proportions. Empty when the
// work area is narrower than the toolbar.
QSize landscapeSize(int clientWidth)
{
    const int width = pixelsToTwips(clientWidth) - ToolbarWidth;
    if (width < 0)
        return {};
    return { twipsToPixels(width), twipsToPixels(int(qint64(LandscapeHeight) * width / LandscapeWidth)) };
}

// The device pixels of a length in logical pixels on a screen of that ratio.
int devicePixels(int logical, qreal ratio)
{
    return qRound(logical * ratio);
}

// The landscape stretched to full (logical pixels), its upper shown rows painted, at
// the device pixel ratio of the screen it shows on.
QImage drawLandscape(const QSize &full, int shown, qreal ratio)
{
    QImage image(devicePixels(full.width(), ratio), qMax(1, devicePixels(shown, ratio)), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    QPainter p(&image);
    QvMainPictures::paintLandscape(p, QRectF(QPointF(0, 0), QSizeF(full)));
    return image;
}

// The landscape drawn at start-up is kept in the per-user cache folder, for one size,
// one device pixel ratio and one build: the next start-up at that size and ratio maps
// it instead of drawing it again. Its width and rows are in device pixels, its full
// height in logical pixels, and the ratio in thousandths.
struct LandscapeHeader {
    char magic[8];
    qint32 width, height, rows, ratio;
};
constexpr char LandscapeMagic[8] = { 'Q', 'v', 'L', 'a', 'n', 'd', '2', '\0' };

int ratioThousandths(qreal ratio)
{
    return qRound(ratio * 1000);
}

QString landscapeCacheFile(const QSize &full, qreal ratio)
{
    const QString dir = QvSystem::cacheDir();
    const QByteArray build = QvSystem::buildId();
    if (dir.isEmpty() || build.isEmpty())
        return {};
    return QDir(dir).filePath(QStringLiteral("landscape-%1x%2-r%3-%4-qt%5.img")
                                  .arg(full.width())
                                  .arg(full.height())
                                  .arg(ratioThousandths(ratio))
                                  .arg(QString::fromLatin1(build), QString::fromLatin1(qVersion())));
}

// The kept landscape of that size and ratio with at least that many rows, mapped;
// null when none is.
QImage keptLandscape(const QSize &full, int shown, qreal ratio)
{
    const QString path = landscapeCacheFile(full, ratio);
    if (!QvSystem::isRegularFile(path))
        return {};
    auto file = std::make_unique<QFile>(path);
    LandscapeHeader h {};
    if (!file->open(QIODevice::ReadOnly) || file->read(reinterpret_cast<char *>(&h), sizeof h) != qint64(sizeof h))
        return {};
    const int rows = devicePixels(shown, ratio);
    if (std::memcmp(h.magic, LandscapeMagic, sizeof h.magic) != 0 || h.width != devicePixels(full.width(), ratio)
        || h.height != full.height() || h.ratio != ratioThousandths(ratio) || h.rows < rows || h.rows < 1
        || h.rows > devicePixels(h.height, ratio))
        return {};
    const qint64 bytes = qint64(h.width) * h.rows * 4;
    if (file->size() != qint64(sizeof h) + bytes)
        return {};
    const uchar *pixels = file->map(sizeof h, bytes);
    if (!pixels)
        return {};
    // The image owns the mapping: the file is closed and unmapped with its last copy.
    QImage image(
        pixels, h.width, h.rows, h.width * 4, QImage::Format_RGB32, [](void *f) { delete static_cast<QFile *>(f); },
        file.release());
    image.setDevicePixelRatio(ratio);
    return image;
}

// Keeps a landscape drawn at start-up in place of any kept before (another size, ratio or build).
void keepLandscape(const QSize &full, const QImage &image)
{
    const qreal ratio = image.devicePixelRatio();
    const QString path = landscapeCacheFile(full, ratio);
    if (path.isEmpty() || image.format() != QImage::Format_RGB32 || image.width() != devicePixels(full.width(), ratio)
        || image.bytesPerLine() != image.width() * 4)
        return;
    QDir dir(QFileInfo(path).absolutePath());
    if (!dir.mkpath(QStringLiteral(".")))
        return;
    for (const QString &old : dir.entryList({ QStringLiteral("landscape-*.img") }, QDir::Files))
        dir.remove(old);
    LandscapeHeader h {};
    std::memcpy(h.magic, LandscapeMagic, sizeof h.magic);
    h.width = image.width();
    h.height = full.height();
    h.rows = image.height();
    h.ratio = ratioThousandths(ratio);
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(reinterpret_cast<const char *>(&h), sizeof h) != qint64(sizeof h)
        || out.write(reinterpret_cast<const char *>(image.constBits()), image.sizeInBytes()) != image.sizeInBytes()) {
        out.cancelWriting();
        return;
    }
    out.commit();
}

// The work area's landscape, painted at whatever size the layout gives it.
class Landscape : public QvImage {
public:
    using QvImage::QvImage;
    ~Landscape() override
    {
        if (m_early.valid())
            m_early.wait();
    }

    // Draws the landscape for that size on another thread, for the first paint to take.
    void drawEarly(const QSize &full, int shown, qreal ratio)
    {
        if (m_early.valid() || full.isEmpty() || shown <= 0)
            return;
        // Maximised twice (the splash comes between): taken already.
        if (fits(m_cache, m_full, full, shown, ratio))
            return;
        // Kept from an earlier start-up: mapped now, nothing to draw.
        const QImage kept = keptLandscape(full, shown, ratio);
        if (!kept.isNull()) {
            m_full = full;
            m_cache = kept;
            return;
        }
        m_earlyFull = full;
        m_early = std::async(std::launch::async, [full, shown, ratio] {
            QImage image = drawLandscape(full, shown, ratio);
            keepLandscape(full, image);
            return image;
        });
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        // The painting is stretched to the whole control, but only the part above the
        // parent's lower edge can show: that part alone is painted (and kept).
        const int shown = parentWidget() ? qMin(height(), parentWidget()->height() - y()) : height();
        const qreal ratio = devicePixelRatioF();
        if (m_early.valid()) {
            const QImage early = m_early.get();
            if (fits(early, m_earlyFull, size(), shown, ratio)) {
                m_full = size();
                m_cache = early;
            }
        }
        if (!fits(m_cache, m_full, size(), shown, ratio)) {
            m_full = size();
            m_cache = drawLandscape(size(), shown, ratio);
        }
        QPainter p(this);
        p.drawImage(0, 0, m_cache);
    }

private:
    // A landscape drawn for drawnFull serves a control of that full size, showing
    // that many rows, on a screen of that ratio.
    static bool fits(const QImage &image, const QSize &drawnFull, const QSize &full, int shown, qreal ratio)
    {
        return drawnFull == full && image.devicePixelRatio() == ratio
            && image.width() == devicePixels(full.width(), ratio) && image.height() >= devicePixels(shown, ratio);
    }

    QImage m_cache;
    QSize m_full;
    std::future<QImage> m_early;
    QSize m_earlyFull;
};

QvPanel *panel(QWidget *parent, const QString &name, const QString &caption, QvPanel::Bevel bevel)
{
    auto *p = new QvPanel(parent, bevel);
    p->setObjectName(name);
    p->setText(caption);
    return p;
}

} // namespace

Quorvale::Quorvale(QWidget *parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("Quorvale"));
    setWindowIcon(QvMainPictures::programIcon());
    m_client = new QWidget(this);
    m_client->setObjectName(QStringLiteral("QuorvaleClient"));
    m_client->installEventFilter(this);
    setCentralWidget(m_client);
    setContextMenuPolicy(Qt::NoContextMenu);

    buildMenus();
    buildWorkArea();
    buildHintsPanel();
    buildBars();
    buildToolbars();
    buildStores();
    drawPictures();

    m_timer = new QTimer(this);
    m_timer->setObjectName(QStringLiteral("Timer1"));
    m_timer->setInterval(60000);
    // Its tick does nothing; the I Ching window only keeps and restores its state.

    resize(1024, 700);
    updateCommandStates();
    QvMain::set(this);
    SetPersonListSelector([this](int person) {
        const int pos = listPositionOf(person);
        if (pos >= 0)
            selectListPosition(pos);
    });
}

Quorvale::~Quorvale()
{
    SetPersonListSelector({});
    if (QvMain::access() == this)
        QvMain::set(nullptr);
}

// ---------------------------------------------------------------- building

void Quorvale::buildMenus()
{
    for (const QvCommands::MenuItem &item : QvCommands::menuItems()) {
        QMenu *owner = item.menu.isEmpty() ? nullptr : m_menus.value(item.menu);
        if (item.submenu) {
            auto *m = new QMenu(item.caption, this);
            m->setObjectName(item.name);
            m->menuAction()->setObjectName(item.name);
            m_menus.insert(item.name, m);
            m_actions.insert(item.name, m->menuAction());
            if (owner)
                owner->addMenu(m);
            else
                menuBar()->addMenu(m);
            continue;
        }
        QAction *a = item.caption == QLatin1String("-") ? owner->addSeparator() : owner->addAction(item.caption);
        a->setObjectName(item.name);
        if (!item.shortcut.isEmpty()) {
            a->setShortcut(QKeySequence(item.shortcut));
            a->setShortcutContext(Qt::WindowShortcut);
        }
        m_actions.insert(item.name, a);
        if (item.caption != QLatin1String("-")) {
            const QString name = item.name;
            connect(a, &QAction::triggered, this, [this, name] { runCommand(name); });
        }
    }
    // Shortcuts of the pop-up items must not fire from the hidden menu.
    addActions(menuBar()->actions());
    connect(m_menus.value(QStringLiteral("m_show")), &QMenu::aboutToShow, this, &Quorvale::updateOverlayCaptions);
    for (QMenu *m : std::as_const(m_menus))
        m->setToolTipsVisible(true);
}

void Quorvale::buildBars()
{
    m_topBar = panel(m_client, QStringLiteral("SSPanel9"), QString(), QvPanel::Raised);
    m_statusBar = panel(m_client, QStringLiteral("SSPanel4"), QString(), QvPanel::Raised);
    // The landscape runs below the bars: they hide it.
    m_topBar->setAutoFillBackground(true);
    m_statusBar->setAutoFillBackground(true);

    int left = 60;
    for (const QvCommands::SmallButton &b : QvCommands::smallButtons()) {
        QWidget *bar = b.statusBar ? m_statusBar : m_topBar;
        auto *button = new QvPictureButton(bar);
        button->setObjectName(b.name);
        button->setToolTip(b.tooltip);
        if (b.name == QLatin1String("SSCommand12"))
            qvPlaceTwips(button, 0, 60, 315, 315);
        else if (b.statusBar)
            qvPlaceTwips(button, 60, 30, 315, 315);
        else {
            qvPlaceTwips(button, left, 60, 315, 315);
            left += 360;
        }
        const QString name = b.name;
        connect(button, &QToolButton::clicked, this, [this, name] { runCommand(name); });
    }

    m_forPanel = panel(m_topBar, QStringLiteral("SSPanel1"), QStringLiteral("Feng Shui for "), QvPanel::Inset);
    m_forPanel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_forPanel->setIndent(2);
    m_forPanel->setFont(qvFont(QStringLiteral("MS Sans Serif"), 8.25));
    qvPlaceTwips(m_forPanel, 2220, 60, 3000, 315);
    m_people = new QvComboBox(m_topBar);
    m_people->setObjectName(QStringLiteral("Combo1"));
    qvPlaceTwips(m_people, 3300, 60, 1920, 315);
    connect(m_people, &QvComboBox::listClicked, this, [this] {
        const int pos = m_people->listIndex();
        if (pos < 0)
            return;
        CurrentPerson = static_cast<qint16>(m_people->itemDatum(pos));
        LastUser = static_cast<qint16>(pos);
    });
    m_people->raise();

    m_date = panel(m_topBar, QStringLiteral("SSPanel8"), QString(), QvPanel::Inset);
    qvPlaceTwips(m_date, 0, 60, 3795, 315);
    connect(m_date, &QvPanel::doubleClicked, this, [this] { runCommand(QStringLiteral("SSPanel8")); });

    m_tip = panel(m_statusBar, QStringLiteral("SSPanel12"), QStringLiteral("Feng Shui Tip :"), QvPanel::Inset);
    m_tip->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_tip->setIndent(4);
    qvSetForeColour(m_tip, QvColours::Blue);
    qvSetBackColour(m_tip, QvColours::Silver);
    qvPlaceTwips(m_tip, 420, 30, 3000, 315);
    connect(m_tip, &QvPanel::doubleClicked, this, [this] { runCommand(QStringLiteral("SSPanel12")); });

    m_hour = panel(m_statusBar, QStringLiteral("SSPanel13"), QStringLiteral("Time"), QvPanel::Inset);
    qvSetForeColour(m_hour, QvColours::DarkGreen);
    qvSetBackColour(m_hour, QvColours::Silver);
    qvPlaceTwips(m_hour, 0, 30, 1275, 315);
    connect(m_hour, &QvPanel::doubleClicked, this, [this] { runCommand(QStringLiteral("SSPanel13")); });
}

void Quorvale::buildToolbars()
{
    m_leftBar = panel(m_client, QStringLiteral("SSPanel2"), QStringLiteral("Astrology"), QvPanel::Raised);
    m_rightBar = panel(m_client, QStringLiteral("SSPanel14"), QStringLiteral("Feng Shui"), QvPanel::Raised);
    for (QvPanel *bar : { m_leftBar, m_rightBar }) {
        // The landscape runs below the right toolbar: both hide what lies below them.
        bar->setAutoFillBackground(true);
        bar->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        bar->setFont(qvFont(QStringLiteral("MS Sans Serif"), 8.25, true));
        bar->setMargin(2);
    }
    for (const QvCommands::Picture &pic : QvCommands::pictures()) {
        QWidget *bar = pic.rightBar ? m_rightBar : m_leftBar;
        const QString name = qvArrayName(QStringLiteral("Image10"), pic.k);
        auto *w = new ToolPicture(bar, [this, name] { runCommand(name); });
        w->setObjectName(name);
        qvPlaceTwips(w, 240, pic.place > 0 ? 300 + 600 * (pic.place - 1) : 0, 480, 480);
        // The exit picture keeps its own tooltip; start-up copies the others from the hints panel.
        if (pic.k == 16)
            w->setToolTip(pic.tooltip);
        m_pictures[pic.k] = w;
    }
    m_exitLabel = new ExitLabel(QStringLiteral("Exit Program"), m_rightBar);
    m_exitLabel->setObjectName(QStringLiteral("Label23"));
    m_exitLabel->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    m_exitLabel->setFont(qvFont(QStringLiteral("MS Sans Serif"), 8.25));
    const int room = twipsToPixels(ToolbarWidth) - 2 * (m_rightBar->frameWidth() + ExitLabelMargin);
    m_exitLabel->setGeometry(m_rightBar->frameWidth() + ExitLabelMargin, 0, room, twipsToPixels(240));
    m_decoration = new QLabel(m_leftBar);
    m_decoration->setObjectName(QStringLiteral("Image12"));
    qvPlaceTwips(m_decoration, 240, 0, 480, 480);
}

void Quorvale::buildWorkArea()
{
    m_background = new Landscape(m_client);
    m_background->setObjectName(QStringLiteral("Image11"));
    qvPlaceTwips(m_background, 960, 420, LandscapeWidth, LandscapeHeight);

    m_side = new QvImage(m_client);
    m_side->setObjectName(QStringLiteral("Image1"));
    qvPlaceTwips(m_side, 660, 0, 3600, 6195);
    // The toolbar covers the first 315 twips: the scroll is drawn in the visible part.
    m_side->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    m_title = new QLabel(QStringLiteral("The Vestamor"), m_client);
    m_title->setObjectName(QStringLiteral("Label22"));
    m_title->setAlignment(Qt::AlignCenter);
    m_title->setFont(qvFont(QStringLiteral("Times New Roman"), 20, true));
    qvSetForeColour(m_title, QvColours::Maroon);
    qvPlaceTwips(m_title, 0, 420, 3735, 495);

    const QString webTexts[2] = { QStringLiteral("Pelmora"), QvAddresses::DistributorWebPage };
    for (int i = 0; i < 2; ++i) {
        auto *l = panel(m_client, qvArrayName(QStringLiteral("Label21"), i), webTexts[i], QvPanel::None);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        l->setFont(qvFont(QStringLiteral("MS Sans Serif"), i == 0 ? 9.75 : 8.25, i == 0));
        l->setCursor(Qt::PointingHandCursor);
        qvPlaceTwips(l, 0, 0, 3000, 255);
        const QString name = l->objectName();
        connect(l, &QvPanel::clicked, this, [this, name] { runCommand(name); });
        m_webLabels[i] = l;
    }

    auto overlay = [this](const QString &store, int index, int twips) {
        auto *img = new QvImage(m_client);
        img->setObjectName(qvArrayName(store, index));
        qvPlaceTwips(img, 0, 0, twips, twips);
        img->hide();
        return img;
    };
    for (int i = 0; i < 5; ++i) {
        auto *img = overlay(Store::Elements, i, 1020);
        connect(img, &QvImage::doubleClicked, this, [this, img, i] { openDetail(img, DetailElement, i, true); });
        m_elements[i] = img;
    }
    for (int i = 0; i < 8; ++i) {
        auto *img = overlay(Store::Trigrams, i, 540);
        connect(img, &QvImage::doubleClicked, this, [this, img, i] { openDetail(img, DetailTrigram, i, true); });
        m_trigrams[i] = img;
    }
    for (int i = 0; i < 4; ++i) {
        auto *img = overlay(Store::Directions, i, 480);
        connect(img, &QvImage::doubleClicked, this, [this, img, i] { openDetail(img, DetailCompassPoint, i, false); });
        m_directions[i] = img;
    }
}

void Quorvale::buildHintsPanel()
{
    m_hints = panel(m_client, QStringLiteral("SSPanel10"),
        QStringLiteral("Welcome to The Vestamor - Here are some hints to get you started."), QvPanel::Raised);
    m_hints->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_hints->setMargin(4);
    m_hints->setFont(qvFont(QStringLiteral("MS Sans Serif"), 9.75, true));
    qvSetBackColour(m_hints, QvColours::InfoYellow);
    qvPlaceTwips(m_hints, 0, 0, 7695, 7335);
    const QFont small = qvFont(QStringLiteral("MS Sans Serif"), 8.25);

    auto *intro = new QLabel(
        QStringLiteral("Down the sides of the screen you will see the Toolbars, which show all the different "
                       "features of Feng Shui. Click on any of the buttons on either toolbar to select the "
                       "required feature."),
        m_hints);
    intro->setObjectName(QStringLiteral("Label1"));
    intro->setWordWrap(true);
    intro->setFont(small);
    qvPlaceTwips(intro, 240, 270, 7695 - 480, 435);

    const auto &hints = QvCommands::hints();
    for (int i = 0; i < hints.size(); ++i) {
        const int k = hints.at(i).k;
        const int left = (i % 2) ? 3900 : 240;
        const int top = 720 + 780 * (i / 2);
        auto *b = new QvPictureButton(m_hints);
        b->setObjectName(qvArrayName(QStringLiteral("SSCommand10"), k));
        qvPlaceTwips(b, left, top, 675, 675);
        const QString tip = QvCommands::pictures().at(k).tooltip;
        b->setToolTip(tip);
        const QString name = b->objectName();
        connect(b, &QToolButton::clicked, this, [this, name] { runCommand(name); });
        m_smallButtons[k] = b;
        auto *d = new QLabel(hints.at(i).description, m_hints);
        d->setObjectName(qvArrayName(QStringLiteral("HintText"), k));
        d->setWordWrap(true);
        d->setFont(small);
        d->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        qvPlaceTwips(d, left + 675 + 75, top - 45, 3900 - 240 - 675 - 75 - 60, 765);
    }

    auto *hint = new QLabel(QStringLiteral("Hint: Double Click on Symbols to Display Details"), m_hints);
    hint->setObjectName(QStringLiteral("Label12"));
    hint->setFont(qvFont(QStringLiteral("MS Sans Serif"), 7.5));
    qvSetForeColour(hint, QvColours::Red);
    qvPlaceTwips(hint, 240, 6930, 3450, 300);

    m_hintCheck = new QCheckBox(QStringLiteral("Always Show Hints on Start Up"), m_hints);
    m_hintCheck->setObjectName(QStringLiteral("SSCheck1"));
    m_hintCheck->setFont(qvFont(QStringLiteral("MS Sans Serif"), 7.5));
    qvPlaceTwips(m_hintCheck, 3750, 6930, 2700, 300);
    connect(m_hintCheck, &QCheckBox::clicked, this, [](bool on) { ShowHint = QvRuntime::fromBool(on); });

    auto *hide = new QPushButton(QStringLiteral("&Hide"), m_hints);
    hide->setObjectName(QStringLiteral("Command1"));
    qvPlaceTwips(hide, 6540, 6900, 915, 345);
    connect(hide, &QPushButton::clicked, m_hints, &QWidget::hide);
    m_hints->hide();
    // Its pictures are drawn the first time it shows.
    m_hints->installEventFilter(this);
}

void Quorvale::buildStores()
{
    struct StoreHolder {
        const char *panel;
        const QString &store;
        int count;
    };
    const StoreHolder stores[] = { { "SSPanel5", Store::Coins, 9 }, { "SSPanel6", Store::Stems, 10 },
        { "SSPanel7", Store::Animals, 12 }, { "SSPanel77", Store::TrigramsAlt, 8 } };
    for (const StoreHolder &s : stores) {
        auto *holder = new QWidget(m_client);
        holder->setObjectName(QLatin1String(s.panel));
        holder->hide();
        // Drawn on first use: most runs read only a few of them.
        for (int i = 0; i < s.count; ++i) {
            auto *img = new QLabel(holder);
            img->setObjectName(qvArrayName(s.store, i));
        }
    }
    auto *palettes = new QWidget(m_client);
    palettes->setObjectName(QStringLiteral("SSPanel11"));
    palettes->hide();
    for (int k = 0; k < 9; ++k) {
        auto *bright = new QLabel(palettes);
        bright->setObjectName(qvArrayName(QStringLiteral("Label15"), k));
        qvSetBackColour(bright, BrightPaletteColour(k));
        qvPlaceTwips(bright, 255 * k, 0, 255, 255);
        auto *pastel = new QLabel(palettes);
        pastel->setObjectName(qvArrayName(QStringLiteral("Label16"), k));
        qvSetBackColour(pastel, PastelPaletteColour(k));
        qvPlaceTwips(pastel, 255 * k, 255, 255, 255);
    }
}

void Quorvale::drawPictures()
{
    m_pictureRatio = devicePixelRatioF();
    const qreal ratio = m_pictureRatio;
    for (const QvCommands::SmallButton &b : QvCommands::smallButtons())
        if (auto *button = findChild<QvPictureButton *>(b.name)) {
            button->setPicture(QvMainPictures::smallButton(b.name, twipsToPixels(315) - 4, ratio));
            button->setIconSize(button->size() - QSize(4, 4));
        }
    for (const QvCommands::Picture &pic : QvCommands::pictures())
        m_pictures[pic.k]->setPixmap(QvMainPictures::feature(pic.k, twipsToPixels(480) - 2, ratio));
    m_decoration->setPixmap(QvMainPictures::ornament(twipsToPixels(480), ratio));
    m_side->setPixmap(QvMainPictures::sideScroll(twipsToPixels(3600 - 420), twipsToPixels(6195), ratio));
    if (m_hintPictures)
        drawHintPictures();
}

void Quorvale::drawHintPictures()
{
    const int px = twipsToPixels(675) - 8;
    for (int k = 0; k < 16; ++k)
        if (auto *b = qobject_cast<QvPictureButton *>(m_smallButtons[k])) {
            b->setPicture(QvMainPictures::feature(k, px, m_pictureRatio));
            b->setIconSize(QSize(px, px));
        }
}

// ---------------------------------------------------------------- access for other windows

QLabel *Quorvale::control(const QString &name) const
{
    return m_client->findChild<QLabel *>(name);
}

QPixmap Quorvale::storePicture(const QString &store, int index)
{
    QLabel *l = control(qvArrayName(store, index));
    if (!l)
        QvRuntime::raiseSubscript();
    ensurePicture(l, store, index);
    return l->pixmap();
}

void Quorvale::ensurePicture(QLabel *l, const QString &store, int index)
{
    if (l->pixmap().isNull())
        l->setPixmap(QvPictures::store(store, index));
}

void Quorvale::ensureOverlayPictures(QLabel *const *pictures, int count, const QString &store)
{
    for (int i = 0; i < count; ++i)
        ensurePicture(pictures[i], store, i);
}

void Quorvale::selectListPosition(int position)
{
    m_people->setListIndex(position);
}

int Quorvale::listPositionOf(int person)
{
    for (int p = 0; p < m_people->count(); ++p)
        if (m_people->itemDatum(p) == person)
            return p;
    return -1;
}

// ---------------------------------------------------------------- commands

void Quorvale::updateCommandStates()
{
    auto apply = [](QWidget *w, bool on) {
        if (w)
            w->setEnabled(on);
    };
    for (const QvCommands::Command &c : QvCommands::commands()) {
        const bool on = QvCommands::available(c);
        if (QAction *a = m_actions.value(c.source)) {
            a->setEnabled(on);
            continue;
        }
        QWidget *w = m_client->findChild<QWidget *>(c.source);
        if (c.source.startsWith(QLatin1String("Image10("))) {
            apply(w, on);
            apply(m_client->findChild<QWidget *>(QLatin1String("SSCommand10(") + c.source.mid(8)), on);
        } else if (c.source.startsWith(QLatin1String("SSCommand"))) {
            apply(w, on);
        }
    }
}

void Quorvale::runCommand(const QString &source)
{
    const QvCommands::Command *c = QvCommands::find(source);
    if (!c || !QvCommands::available(*c))
        return;
    execute(*c);
}

void Quorvale::execute(const QvCommands::Command &c)
{
    using A = QvCommands::Action;
    auto open = [this, &c] {
        QvGuard::run(
            [this, &c] {
                if (c.setFirst)
                    c.setFirst();
                QvWindows::showModal(c.window, this);
            },
            c.ignoreErrors, this);
    };
    switch (c.action) {
    case A::Open:
    case A::OpenAbout:
        open();
        break;
    case A::OpenThenLayout:
        open();
        layoutTrigramRing();
        break;
    case A::OpenIChing:
        open();
        StopMainTimer = QvRuntime::False;
        break;
    case A::DirectoryShort:
        openDirectory(false);
        break;
    case A::DirectoryFull:
        openDirectory(true);
        break;
    case A::Exit:
        close();
        break;
    case A::ToggleElements:
        toggleElements();
        break;
    case A::ToggleTrigrams:
        toggleTrigrams();
        break;
    case A::ToggleDirections:
        toggleDirections();
        break;
    case A::ShowHints:
        showHints();
        break;
    case A::NewTip:
        showRandomTip();
        break;
    case A::UserGuide: {
        // A guide that is not there is told here, not left to a browser's "file not found".
        const QString guide = QvSystem::programFile(QvAddresses::UserGuideFile);
        if (!QvSystem::isRegularFile(guide) || !QvShell::open(guide))
            QvMessage::show(QStringLiteral("Unable  to Open Help File"), QvMessage::Icon::Exclamation,
                QStringLiteral("Feng Shui Error"), QvMessage::Buttons::Ok, this);
        break;
    }
    case A::WebPage:
        if (!QvShell::open(QvAddresses::DistributorWebPage))
            QvMessage::show(QStringLiteral("Unable to Open Web Site"), QvMessage::Icon::Exclamation,
                QStringLiteral("Internet Error"), QvMessage::Buttons::Ok, this);
        break;
    }
}

void Quorvale::openDirectory(bool withSurname)
{
    // Every step ignores errors: the main window goes on whatever the dialog left.
    const bool ignoreErrors = true;
    QvGuard::run([this] { QvWindows::showModal(QStringLiteral("QvNames"), this); }, ignoreErrors);
    QvGuard::run(
        [this, withSurname] {
            LastUser = 0;
            if (PersonCount == 0)
                return;
            fillPeopleList(withSurname);
            for (int p = 0; p < PersonCount; ++p)
                if (m_people->itemDatum(p) == CurrentPerson)
                    LastUser = static_cast<qint16>(p);
            CurrentPerson = static_cast<qint16>(m_people->itemDatum(LastUser));
            SelectPerson(CurrentPerson);
        },
        ignoreErrors);
}

void Quorvale::openDetail(QLabel *picture, DetailKindCode kind, int index, bool ignoreErrors)
{
    picture->setEnabled(false);
    QvGuard::run(
        [this, kind, index] {
            DetailKind = kind;
            DetailIndex = static_cast<qint16>(index);
            QvWindows::showModal(QStringLiteral("QvDetail"), this);
        },
        ignoreErrors, this);
    picture->setEnabled(true);
}

// ---------------------------------------------------------------- panels

void Quorvale::fillPeopleList(bool withSurname)
{
    m_people->clear();
    for (int i = 0; i < PersonCount; ++i) {
        QString text = FirstName(i);
        if (withSurname)
            text += QLatin1Char(' ') + Surname(i);
        text += QStringLiteral(" : Born ") + QvDates::format(BirthDate(i), QStringLiteral("d mmm yyyy"));
        m_people->addItemData(text, i);
    }
}

void Quorvale::setDatePanel(const QString &caption, bool newYearsDay)
{
    m_date->setText(caption);
    if (newYearsDay) {
        qvSetBackColour(m_date, QvColours::Red);
        qvSetForeColour(m_date, QvColours::Yellow);
    } else {
        m_date->setPalette(QPalette());
        m_date->setAutoFillBackground(false);
    }
}

void Quorvale::setDateTooltip(const QString &tip)
{
    m_date->setToolTip(tip);
}

void Quorvale::setHourPanel(const QString &caption, const QString &tooltip)
{
    m_hour->setText(caption);
    m_hour->setToolTip(tooltip);
}

void Quorvale::showRandomTip()
{
    const int k = QvSystem::randomInt(TipCount);
    m_tip->setText(TipTexts(k));
    m_tip->setToolTip(QStringLiteral("Feng Shui Tip for ") + TipTitles(k));
}

void Quorvale::applyShowHint()
{
    m_hintCheck->setChecked(ShowHint != 0);
    m_hints->setVisible(ShowHint != 0);
}

void Quorvale::copyPictureTooltips()
{
    for (int m = 0; m < 16; ++m)
        m_pictures[m]->setToolTip(m_smallButtons[m]->toolTip());
}

void Quorvale::applyMenuVisibility()
{
    m_actions.value(QStringLiteral("v_oils"))->setVisible(OilsAvailable != 0);
    m_actions.value(QStringLiteral("p_oils"))->setVisible(OilsAvailable != 0);
    m_actions.value(QStringLiteral("m_pop"))->setVisible(false);
}

void Quorvale::setMainCaption()
{
    setWindowTitle(
        QStringLiteral("Pelmora - The Vestamor ") + TitleSuffix + QStringLiteral(" : Edition ") + EditionText);
}

// ---------------------------------------------------------------- overlays

void Quorvale::toggleElements()
{
    m_elements[0]->setVisible(!m_elements[0]->isVisible());
    layoutElementRing();
}

void Quorvale::toggleTrigrams()
{
    m_trigrams[0]->setVisible(!m_trigrams[0]->isVisible());
    layoutTrigramRing();
}

void Quorvale::toggleDirections()
{
    const bool v = m_directions[0]->isVisible();
    if (!v)
        ensureOverlayPictures(m_directions, 4, Store::Directions);
    for (int i = 0; i < 4; ++i) {
        m_directions[i]->setVisible(!v);
        m_directions[i]->setToolTip(CelestialAnimals(i));
    }
}

void Quorvale::showHints()
{
    m_hintCheck->setChecked(ShowHint != 0);
    m_hints->show();
    m_hints->raise();
}

void Quorvale::updateOverlayCaptions()
{
    const bool e = m_elements[0]->isVisible(), t = m_trigrams[0]->isVisible(), d = m_directions[0]->isVisible();
    const QString ec = e ? QStringLiteral("Hide &Elements") : QStringLiteral("Show &Elements");
    const QString tc = t ? QStringLiteral("Hide &Trigrams") : QStringLiteral("Show &Trigrams");
    const QString dc = d ? QStringLiteral("Hide &Directions") : QStringLiteral("Show &Directions");
    m_actions.value(QStringLiteral("v_display"))->setText(ec);
    m_actions.value(QStringLiteral("v_trigrams"))->setText(tc);
    m_actions.value(QStringLiteral("v_compass"))->setText(dc);
    m_actions.value(QStringLiteral("p_elem"))->setText(ec);
    m_actions.value(QStringLiteral("p_trig"))->setText(tc);
    m_actions.value(QStringLiteral("p_comp"))->setText(dc);
}

void Quorvale::popupAt(const QPoint &globalPos)
{
    updateOverlayCaptions();
    m_menus.value(QStringLiteral("m_pop"))->popup(globalPos);
}

namespace {
// The client area in twips, and the work area between the bars and the toolbars.
struct WorkArea {
    int clientWidth, clientHeight, topBarHeight, statusBarHeight, left, width, height;
};
} // namespace

static WorkArea workAreaOf(
    const QWidget *client, const QWidget *top, const QWidget *status, const QWidget *left, const QWidget *right)
{
    WorkArea area;
    area.clientWidth = pixelsToTwips(client->width());
    area.clientHeight = pixelsToTwips(client->height());
    area.topBarHeight = heightOf(top);
    area.statusBarHeight = heightOf(status);
    area.left = widthOf(left) + 60;
    area.width = area.clientWidth - area.left - widthOf(right) - 60;
    area.height = area.clientHeight - area.statusBarHeight - area.topBarHeight;
    return area;
}

void Quorvale::layoutElementRing()
{
    const WorkArea area = workAreaOf(m_client, m_topBar, m_statusBar, m_leftBar, m_rightBar);
    const bool v = m_elements[0]->isVisible();
    for (QLabel *e : m_elements)
        e->hide();
    const int elementWidth = widthOf(m_elements[0]), elementHeight = heightOf(m_elements[0]);
    const QPoint places[5] = {
        { area.left + 60, area.topBarHeight + (area.height - elementHeight) / 2 },
        { area.left + (area.width - elementWidth) / 2, area.topBarHeight + 60 + heightOf(m_title) },
        { area.left + (area.width - elementWidth) / 2, area.topBarHeight + (area.height - elementHeight) / 2 },
        { area.left + area.width - elementWidth - 60, area.topBarHeight + (area.height - elementHeight) / 2 },
        { area.left + (area.width - elementWidth) / 2, area.topBarHeight + area.height - elementHeight - 60 },
    };
    for (int i = 0; i < 5; ++i)
        m_elements[i]->move(twipsToPixels(places[i].x()), twipsToPixels(places[i].y()));
    if (v)
        ensureOverlayPictures(m_elements, 5, Store::Elements);
    for (int i = 0; i < 5; ++i) {
        m_elements[i]->setVisible(v);
        m_elements[i]->setToolTip(ElementNames(i) + QStringLiteral(" : ") + ElementInfo(i));
    }
    if (v)
        m_hints->hide();
    m_side->setVisible(!v);
}

void Quorvale::layoutTrigramRing()
{
    const WorkArea area = workAreaOf(m_client, m_topBar, m_statusBar, m_leftBar, m_rightBar);
    const int elementWidth = widthOf(m_elements[0]), elementHeight = heightOf(m_elements[0]);
    const int centreLeft = area.left + (area.width - elementWidth) / 2,
              centreTop = area.topBarHeight + (area.height - elementHeight) / 2;
    const bool v = m_trigrams[0]->isVisible();
    for (QLabel *t : m_trigrams)
        t->hide();
    const bool d = m_directions[0]->isVisible();
    for (QLabel *l : m_directions)
        l->hide();
    const int trigramWidth = widthOf(m_trigrams[0]), trigramHeight = heightOf(m_trigrams[0]);
    int left[8], top[8];
    left[4] = area.left + (area.width - trigramWidth) / 2;
    top[4] = centreTop + elementHeight + 120;
    left[5] = centreLeft - 120 - trigramWidth;
    top[5] = top[4];
    left[6] = left[5];
    top[6] = area.topBarHeight + (area.height - trigramHeight) / 2;
    left[7] = left[5];
    top[7] = centreTop - 120 - trigramHeight;
    left[0] = left[4];
    top[0] = top[7];
    left[1] = centreLeft + elementWidth + 120;
    top[1] = top[7];
    left[2] = left[1];
    top[2] = top[6];
    left[3] = left[1];
    top[3] = top[4];
    for (int i = 0; i < 8; ++i)
        m_trigrams[i]->move(twipsToPixels(left[i]), twipsToPixels(top[i]));
    const int letterWidth = widthOf(m_directions[0]), letterHeight = heightOf(m_directions[0]);
    const int l0 = area.left + (area.width - letterWidth) / 2, t0 = top[4] + trigramHeight + 120;
    const int l1 = left[6] - letterWidth - 120, t1 = area.topBarHeight + (area.height - letterHeight) / 2;
    const int l2 = l0, t2 = top[0] - letterHeight - 120;
    const int l3 = left[2] + trigramWidth + 120, t3 = t1;
    m_directions[0]->move(twipsToPixels(l0), twipsToPixels(t0));
    m_directions[1]->move(twipsToPixels(l1), twipsToPixels(t1));
    m_directions[2]->move(twipsToPixels(l2), twipsToPixels(t2));
    m_directions[3]->move(twipsToPixels(l3), twipsToPixels(t3));
    if (v)
        ensureOverlayPictures(m_trigrams, 8, Store::Trigrams);
    for (int i = 0; i < 8; ++i) {
        m_trigrams[i]->setVisible(v);
        m_trigrams[i]->setToolTip(TrigramNames(i) + QStringLiteral(" [") + TrigramImages(i) + QStringLiteral("] : ")
            + TrigramPlaces(i) + QStringLiteral(" - ") + TrigramDescriptions(i));
    }
    if (v)
        m_hints->hide();
    if (d)
        ensureOverlayPictures(m_directions, 4, Store::Directions);
    for (QLabel *l : m_directions)
        l->setVisible(d);
}

void Quorvale::layoutWindow()
{
    if (!m_rightBar)
        return;
    if (isMinimized()) {
        setWindowTitle(m_tip->text());
        return;
    }
    setMainCaption();
    // The docked bars first, as the runtime aligns them.
    const int clientWidth = pixelsToTwips(m_client->width()), clientHeight = pixelsToTwips(m_client->height());
    qvPlaceTwips(m_topBar, 0, 0, clientWidth, 435);
    qvPlaceTwips(m_statusBar, 0, qMax(0, clientHeight - 375), clientWidth, 375);
    const int barHeight = qMax(0, clientHeight - 435 - 375);
    qvPlaceTwips(m_leftBar, 0, 435, 975, barHeight);
    qvPlaceTwips(m_rightBar, qMax(0, clientWidth - 975), 435, 975, barHeight);
    try {
        const int topBarHeight = heightOf(m_topBar), statusBarHeight = heightOf(m_statusBar);
        // The landscape keeps its designed proportions (taken from the design, so that
        // a window once sized to nothing, or rounding to pixels, cannot lose them).
        const QSize landscape = landscapeSize(m_client->width());
        if (!landscape.isValid())
            return;
        m_background->resize(landscape);
        // The side scroll centred in height, the title centred across, the ornament at the foot.
        setTop(m_side, (clientHeight - statusBarHeight - heightOf(m_side)) / 2);
        setLeft(m_title, (clientWidth - widthOf(m_title)) / 2);
        setTop(m_decoration, clientHeight - 240 - topBarHeight - statusBarHeight);
        // The top bar: calendar button, date panel, the "For" panel and the people list.
        QWidget *calendar = m_topBar->findChild<QWidget *>(QStringLiteral("SSCommand12"));
        setLeft(calendar, clientWidth - widthOf(calendar) - 60);
        setLeft(m_date, clientWidth - widthOf(m_date) - 120 - widthOf(calendar));
        if (!setWidth(m_forPanel, clientWidth - leftOf(m_forPanel) - widthOf(m_date) - 180 - widthOf(calendar))
            || !setWidth(m_people, leftOf(m_forPanel) + widthOf(m_forPanel) - leftOf(m_people)))
            return;
        // The hints panel in the middle of the work area.
        setLeft(m_hints, (clientWidth - 795 - widthOf(m_hints)) / 2 + 795);
        setTop(m_hints, (clientHeight - topBarHeight - statusBarHeight - heightOf(m_hints)) / 2 + topBarHeight);
        // The status bar: the hour panel at the right, the tip filling the rest.
        setLeft(m_hour, clientWidth - widthOf(m_hour) - 60);
        if (!setWidth(m_tip, leftOf(m_hour) - 60 - leftOf(m_tip)))
            return;
        // The exit label at the foot of the toolbar, inside its frame with a margin, its
        // text at the label's foot; the exit picture just above the text.
        QWidget *exitPicture = m_pictures[16];
        const int labelBottom = m_rightBar->contentsRect().bottom() + 1 - ExitLabelMargin;
        m_exitLabel->move(m_exitLabel->x(), labelBottom - m_exitLabel->height());
        setTop(exitPicture, topOf(m_exitLabel) + 45 - heightOf(exitPicture));
        // The distributor's two lines, lower right of the work area.
        QvPanel *l0 = m_webLabels[0], *l1 = m_webLabels[1];
        setTop(l1, clientHeight - statusBarHeight - heightOf(l1) * 3 / 2);
        setTop(l0, topOf(l1) - heightOf(l0));
        setLeft(l0, clientWidth - widthOf(l0) - widthOf(m_rightBar) - WebLabelGap);
        setLeft(l1, leftOf(l0));
        // The element and trigram rings in the middle of the work area.
        layoutElementRing();
        layoutTrigramRing();
    } catch (const QvRuntime::QvError &) {
        // A run-time error in a step: the controls placed so far keep their places.
    }
}

// ---------------------------------------------------------------- events

bool Quorvale::eventFilter(QObject *watched, QEvent *e)
{
    if (watched == m_hints && e->type() == QEvent::Show && !m_hintPictures) {
        m_hintPictures = true;
        drawHintPictures();
    }
    // On a screen of another device pixel ratio the pictures are drawn anew for it.
    if (watched == m_client && e->type() == QEvent::ScreenChangeInternal && devicePixelRatioF() != m_pictureRatio)
        drawPictures();
    if (watched == m_client && e->type() == QEvent::Resize && m_rightBar)
        layoutWindow();
    // A right click on the background, the side picture or the landscape (not on a bar,
    // a toolbar or a panel, whose unused clicks come up here too) opens the pop-up menu.
    if (watched == m_client && e->type() == QEvent::MouseButtonPress) {
        auto *me = static_cast<QMouseEvent *>(e);
        QWidget *under = m_client->childAt(me->position().toPoint());
        if (me->button() == Qt::RightButton && (!under || under == m_side || under == m_background)) {
            popupAt(me->globalPosition().toPoint());
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, e);
}

void Quorvale::changeEvent(QEvent *e)
{
    QMainWindow::changeEvent(e);
    if (e->type() == QEvent::WindowStateChange) {
        // Maximised while still hidden (start-up): the work area will be the window's
        // width, so its landscape is drawn on another thread while start-up goes on.
        if (!isVisible() && isMaximized()) {
            // A platform that sizes a maximised window itself (less its frame) has done so
            // already: take that size now, so the first frame is painted once, at its size.
            if (const QWindow *window = windowHandle(); window && window->handle()) {
                const QRect given = window->geometry();
                if (!given.isEmpty() && given.size() != size())
                    setGeometry(given);
            }
            // A window too narrow for a landscape has nothing to draw early.
            const QSize full = landscapeSize(width());
            if (full.isValid())
                static_cast<Landscape *>(m_background)
                    ->drawEarly(full, qMin(full.height(), height() - m_background->y()), devicePixelRatioF());
        }
        layoutWindow();
    }
}

void Quorvale::closeEvent(QCloseEvent *e)
{
    if (m_shutdown && !m_shutdownDone) {
        m_shutdownDone = true;
        m_shutdown();
    }
    e->accept();
}
