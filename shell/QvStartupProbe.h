#pragma once
// Start-up timed as a whole process (bench/bench_startup). With the environment
// variable QUORVALE_STARTUP_PROBE set, the splash is accepted as soon as it shows,
// and once the main window's first frame has been painted and put on screen one
// line goes to standard output:
//   first-paint <monotonic clock, ns> <user CPU, us> <system CPU, us> <peak resident, KiB>
// after which the process ends at once, without its shutdown save. Unset, it does
// nothing. Header only, so that the bench's bare window reports in exactly the
// same way.
//
// The program's first frame is the one start-up asks for once the main window is
// shown (the message loop runs once so that the window paints): the whole window,
// before the people list is filled.

#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QTimer>
#include <QWindow>
#include <QWidget>

#include <sys/resource.h>
#include <time.h>

#include <cstdio>
#include <cstdlib>

class QvStartupProbe : public QObject {
public:
    explicit QvStartupProbe(QWidget *main)
        : m_main(main)
    {
        if (qEnvironmentVariableIsSet("QUORVALE_STARTUP_PROBE"))
            QCoreApplication::instance()->installEventFilter(this);
    }

    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::Show && o->objectName() == QLatin1String("ABTQuor"))
            if (auto *d = qobject_cast<QDialog *>(o))
                QTimer::singleShot(0, d, &QDialog::accept);
        if (e->type() == QEvent::Paint && o->isWidgetType() && static_cast<QWidget *>(o)->window() == m_main)
            m_painted = true;
        // A frame is painted and flushed while the window handles an update request or,
        // when first shown, its expose event: delivered from here, the event returns once
        // the frame is on screen.
        const bool frame = (e->type() == QEvent::UpdateRequest && o == m_main)
            || (e->type() == QEvent::Expose && o->isWindowType() && o == m_main->windowHandle());
        if (frame && !m_inFrame) {
            m_inFrame = true;
            QCoreApplication::sendEvent(o, e);
            m_inFrame = false;
            if (m_painted)
                report();
            return true;
        }
        return false;
    }

private:
    [[noreturn]] static void report()
    {
        timespec now {};
        clock_gettime(CLOCK_MONOTONIC, &now);
        rusage use {};
        getrusage(RUSAGE_SELF, &use);
        auto micro = [](const timeval &t) { return static_cast<long long>(t.tv_sec) * 1000000 + t.tv_usec; };
        std::printf("first-paint %lld %lld %lld %ld\n", static_cast<long long>(now.tv_sec) * 1000000000 + now.tv_nsec,
            micro(use.ru_utime), micro(use.ru_stime), use.ru_maxrss);
        std::fflush(stdout);
        // Start-up may still be running: nothing after the frame is timed or saved.
        std::_Exit(0);
    }

    QWidget *m_main;
    bool m_painted = false;
    bool m_inFrame = false;
};
