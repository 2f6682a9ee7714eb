#pragma once
// Start-up timed as a whole process (bench/bench_startup). With the environment
// variable QUORVALE_STARTUP_PROBE set, the splash is accepted as soon as it shows,
// and once start-up has returned and the main window's frame is on screen one line
// goes to standard output:
//   first-paint <monotonic clock, ns> <user CPU, us> <system CPU, us> <peak resident, KiB>
// after which the program ends without its shutdown save. Unset, it does nothing.
// Header only, so that the bench's bare window reports in exactly the same way.

#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <sys/resource.h>
#include <time.h>

#include <cstdio>

class QvStartupProbe : public QObject {
public:
    explicit QvStartupProbe(QWidget *main)
        : m_main(main)
    {
        if (qEnvironmentVariableIsSet("QUORVALE_STARTUP_PROBE"))
            QCoreApplication::instance()->installEventFilter(this);
    }

    // Start-up has returned: report at the end of the next frame, or now if one was painted
    // (after any repaint already asked for, so the frame reported is the complete window).
    void arm()
    {
        m_armed = true;
        if (m_painted)
            reportSoon();
    }

    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::Show && o->objectName() == QLatin1String("ABTQuor"))
            if (auto *d = qobject_cast<QDialog *>(o))
                QTimer::singleShot(0, d, &QDialog::accept);
        if (e->type() == QEvent::Paint && o->isWidgetType() && static_cast<QWidget *>(o)->window() == m_main) {
            m_painted = true;
            if (m_armed)
                reportSoon();
        }
        return false;
    }

protected:
    void customEvent(QEvent *e) override
    {
        if (e->type() != ReportEvent || m_reported)
            return;
        m_reported = true;
        timespec now {};
        clock_gettime(CLOCK_MONOTONIC, &now);
        rusage use {};
        getrusage(RUSAGE_SELF, &use);
        auto micro = [](const timeval &t) { return static_cast<long long>(t.tv_sec) * 1000000 + t.tv_usec; };
        std::printf("first-paint %lld %lld %lld %ld\n", static_cast<long long>(now.tv_sec) * 1000000000 + now.tv_nsec,
            micro(use.ru_utime), micro(use.ru_stime), use.ru_maxrss);
        std::fflush(stdout);
        // Not quit(): that would close the main window, which saves.
        QCoreApplication::exit(0);
    }

private:
    static constexpr QEvent::Type ReportEvent = static_cast<QEvent::Type>(QEvent::User + 417);

    // Posted at the low priority of a repaint request, so that it runs after a pending
    // repaint and after the frame being painted now has been flushed.
    void reportSoon() { QCoreApplication::postEvent(this, new QEvent(ReportEvent), Qt::LowEventPriority); }

    QWidget *m_main;
    bool m_armed = false;
    bool m_painted = false;
    bool m_reported = false;
};
