#include "QvApplication.h"

#include "QvPlatform.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QProxyStyle>
#include <QStyleFactory>

#include <dirent.h>
#include <fontconfig/fontconfig.h>
#include <fcntl.h>
#include <locale.h>
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

// Linux 5.14; older kernels refuse it.
#ifndef MADV_POPULATE_WRITE
#define MADV_POPULATE_WRITE 23
#endif

namespace {

// The chevrons of the extension buttons, drawn at the size asked for when a button
// shows (a menu bar or tool bar too narrow for its items): every window with a menu
// bar makes such a button, hidden, as it is built.
class ChevronEngine : public QIconEngine {
public:
    explicit ChevronEngine(bool down)
        : m_down(down)
    {
    }
    void paint(QPainter *p, const QRect &rect, QIcon::Mode, QIcon::State) override
    {
        p->save();
        p->setRenderHint(QPainter::Antialiasing);
        p->translate(rect.topLeft());
        const qreal side = qMin(rect.width(), rect.height());
        if (m_down) {
            p->translate(side, 0);
            p->rotate(90);
        }
        p->setPen(QPen(QColor(0x40, 0x40, 0x40), side / 8.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        const qreal s = side / 16.0;
        for (const qreal x : { 4.0, 9.0 }) {
            const QPointF arrow[] = { { x * s, 4 * s }, { (x + 3.5) * s, 8 * s }, { x * s, 12 * s } };
            p->drawPolyline(arrow, 3);
        }
        p->restore();
    }
    QIconEngine *clone() const override { return new ChevronEngine(m_down); }

private:
    bool m_down;
};

// The desktop's own style, but for the extension chevrons of menu bars and tool bars:
// the style reads those from picture files, and telling a picture file's format loads
// every image plugin (and the SVG library) while the main window is still being built.
class QvStyle : public QProxyStyle {
public:
    explicit QvStyle(QStyle *base)
        : QProxyStyle(base)
    {
    }
    QIcon standardIcon(StandardPixmap which, const QStyleOption *option, const QWidget *widget) const override
    {
        if (which == SP_ToolBarHorizontalExtensionButton || which == SP_ToolBarVerticalExtensionButton)
            return QIcon(new ChevronEngine(which == SP_ToolBarVerticalExtensionButton));
        return QProxyStyle::standardIcon(which, option, widget);
    }
};

// What the main thread allocates until the first frame, the window's backing store included.
constexpr std::size_t StartupHeap = 4 << 20;
// A huge page: one fault makes it present, where 512 small pages take 512 faults. On a
// virtual machine each small page also costs again at its first touch after being made present.
constexpr std::uintptr_t HugePage = 2 << 20;
// The allocator's default: free memory above this at the heap's top goes back to the system.
constexpr int DefaultTrimThreshold = 128 * 1024;

// Whether transparent huge pages are given to memory that asks for them:
// "always [madvise] never", the bracketed word is the system's choice.
bool hugePagesOnRequest()
{
    char text[64] = {};
    const int fd = open("/sys/kernel/mm/transparent_hugepage/enabled", O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const ssize_t n = read(fd, text, sizeof text - 1);
    close(fd);
    return n > 0 && (std::strstr(text, "[madvise]") || std::strstr(text, "[always]"));
}

} // namespace

int QvPoolThreadsEnd::poolThreads()
{
    DIR *tasks = opendir("/proc/self/task");
    if (!tasks)
        return 0;
    int count = 0;
    while (const dirent *entry = readdir(tasks)) {
        if (entry->d_name[0] == '.')
            continue;
        char path[300];
        std::snprintf(path, sizeof path, "/proc/self/task/%s/comm", entry->d_name);
        const int fd = open(path, O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            continue;
        char name[32] = {};
        const ssize_t n = read(fd, name, sizeof name - 1);
        close(fd);
        if (n > 0 && std::strcmp(name, "Thread (pooled)\n") == 0)
            ++count;
    }
    closedir(tasks);
    return count;
}

QvPoolThreadsEnd::~QvPoolThreadsEnd()
{
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(1);
    while (poolThreads() > 0 && std::chrono::steady_clock::now() < until)
        usleep(1000);
}

QvStartupWarmup::QvStartupWarmup()
{
    // Large blocks (pictures, the backing store) come from the heap while starting, so that
    // they land in the pages made present below, and the grown heap is not given back at once.
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 64 << 20);
    const bool huge = hugePagesOnRequest();
    if (huge) {
        // Moves the break on to a huge page's boundary, so that the heap grows from there in
        // whole huge pages. The allocator leaves the skipped addresses unused (they take no
        // memory) and frees what was left at its old top for the next small blocks: those
        // small pages are made present too.
        auto *end = static_cast<char *>(sbrk(0));
        const auto at = reinterpret_cast<std::uintptr_t>(end);
        const auto aligned = (at + HugePage - 1) & ~(HugePage - 1);
        if (end != reinterpret_cast<char *>(-1) && aligned > at) {
            const std::size_t top = mallinfo2().keepcost;
            if (top > 0 && top <= at) {
                m_oldTopFrom = reinterpret_cast<char *>((at - top) & ~std::uintptr_t(4095));
                m_oldTopTo = end;
            }
            sbrk(static_cast<intptr_t>(aligned - at));
        }
    }
    m_heapFrom = static_cast<char *>(sbrk(0));
    // Grows the heap by the start-up's need; volatile, or the pair may be left out.
    void *volatile grow = std::malloc(StartupHeap);
    std::free(grow);
    m_heapTo = static_cast<char *>(sbrk(0));
    if (m_heapFrom == reinterpret_cast<char *>(-1) || m_heapTo < m_heapFrom)
        m_heapFrom = m_heapTo = nullptr;
    if (huge && m_heapTo > m_heapFrom) {
        const auto from = (reinterpret_cast<std::uintptr_t>(m_heapFrom) + HugePage - 1) & ~(HugePage - 1);
        const auto to = reinterpret_cast<std::uintptr_t>(m_heapTo) & ~(HugePage - 1);
        if (to > from)
            madvise(reinterpret_cast<void *>(from), to - from, MADV_HUGEPAGE);
    }
    m_thread = std::thread([this] { run(); });
}

QvStartupWarmup::~QvStartupWarmup()
{
    finishWarmup();
}

void QvStartupWarmup::finishWarmup()
{
    {
        std::lock_guard lock(m_mutex);
        m_cancel = true;
    }
    m_ready.notify_one();
    if (m_thread.joinable())
        m_thread.join();
}

void QvStartupWarmup::applicationReady()
{
    {
        std::lock_guard lock(m_mutex);
        m_appReady = true;
    }
    m_ready.notify_one();
}

void QvStartupWarmup::run()
{
    // Makes the free pages present without changing a byte, so the main thread's allocations
    // may land in them at the same time. Older kernels refuse it: then nothing changes.
    if (m_heapTo > m_heapFrom)
        madvise(m_heapFrom, std::size_t(m_heapTo - m_heapFrom), MADV_POPULATE_WRITE);
    if (m_oldTopTo > m_oldTopFrom)
        madvise(m_oldTopFrom, std::size_t(m_oldTopTo - m_oldTopFrom), MADV_POPULATE_WRITE);
    // Fontconfig's set-up (its configuration files and caches) needs no application. It
    // reads numbers through the C library, which follows the locale, while the application
    // being built on the main thread sets the process's locale (setlocale, which no other
    // thread may read meanwhile): until the application is there this thread reads through
    // a locale of its own, the C locale the process started with.
    const locale_t own = newlocale(LC_ALL_MASK, "C", locale_t(0));
    if (own)
        uselocale(own);
    FcInit();
    std::unique_lock lock(m_mutex);
    m_ready.wait(lock, [this] { return m_appReady || m_cancel; });
    // The process's locale is settled (or the thread ends): it is this thread's again.
    if (own) {
        uselocale(LC_GLOBAL_LOCALE);
        freelocale(own);
    }
    if (m_cancel)
        return;
    lock.unlock();
    // Fills the database under Qt's own lock; the main thread's first font waits for it.
    QFontDatabase::families();
    // Measuring with the application's font asks fontconfig for its fallback families,
    // which the database keeps for every thread (the font itself is this thread's own).
    QFontMetrics(QGuiApplication::font()).height();
}

QvApplication::QvApplication(int &argc, char **argv)
    : QApplication(argc, argv)
{
    applicationReady();
    if (QStyle *base = QStyleFactory::create(style()->name()))
        setStyle(new QvStyle(base));
}

QvApplication::~QvApplication()
{
    // The helper thread uses the application: it ends first.
    finishWarmup();
}

void QvApplication::startupEnded()
{
    // Large blocks keep coming from the heap, where the allocator's own adjustment puts them
    // once the first is freed; what is freed at the top goes back to the system again.
    mallopt(M_TRIM_THRESHOLD, DefaultTrimThreshold);
}

bool QvApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception &e) {
        // A handler that failed half way may have left the hourglass on.
        while (QApplication::overrideCursor())
            QApplication::restoreOverrideCursor();
        QvGuard::report(e);
    }
    return false;
}
