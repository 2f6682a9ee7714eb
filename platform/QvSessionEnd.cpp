#include "QvSessionEnd.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <errno.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

namespace QvSessionEnd {

namespace {
constexpr int Signals[] = { SIGTERM, SIGHUP, SIGINT };

// The pipe from the handler to the window's thread.
int g_pipe[2] = { -1, -1 };
std::function<void()> g_onSignal;

void handler(int signal)
{
    // Nothing but a write is safe here; a full pipe has a signal waiting already.
    const int saved = errno;
    const char byte = char(signal);
    [[maybe_unused]] const ssize_t n = ::write(g_pipe[1], &byte, 1);
    errno = saved;
}

void drain()
{
    char bytes[64];
    while (::read(g_pipe[0], bytes, sizeof bytes) > 0) { }
}
} // namespace

void watchSignals(std::function<void()> onSignal)
{
    g_onSignal = std::move(onSignal);
    if (g_pipe[0] < 0 && ::pipe2(g_pipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        g_pipe[0] = g_pipe[1] = -1;
        return;
    }
    auto *notifier = new QSocketNotifier(g_pipe[0], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [] {
        drain();
        if (g_onSignal)
            g_onSignal();
    });
    for (const int signal : Signals) {
        struct sigaction was { };
        if (::sigaction(signal, nullptr, &was) == 0 && was.sa_handler == SIG_IGN)
            continue;
        struct sigaction action { };
        action.sa_handler = handler;
        sigemptyset(&action.sa_mask);
        // Calls the signal interrupts go on as if it had not come.
        action.sa_flags = SA_RESTART;
        ::sigaction(signal, &action, nullptr);
    }
}

} // namespace QvSessionEnd
