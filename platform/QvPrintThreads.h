#pragma once
// Calls to the print system on threads of their own, and the delivery of their
// answers to the window's thread. Only the printing units include this.

#include "QvPrinting.h"

#include <QObject>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>

namespace QvPrinting {

// Where a helper thread's result goes: the receiver lives on the window's thread
// and dies with its context; the thread posts to it only while it lives and
// while the caller has not given the call up. "Given up" and "let go" are
// decided under the one lock, whichever comes first: nothing slips between.
struct Delivery {
    std::mutex mutex;
    QObject *receiver = nullptr;
    std::atomic<bool> givenUp = false;
    // The caller still waited when the thread asked: what it asked for goes on,
    // and a later give-up drops only the answer.
    bool letGo = false;
    // Wakes a thread waiting for the word: the caller's, its giving up, or its end.
    std::condition_variable word;
};

namespace threads {

// The calls on threads of their own whose answers are still to be delivered or dropped.
extern std::atomic<int> underway;
// The threads waiting for their caller's word.
extern std::atomic<int> awaitingWord;

class Receiver : public QObject {
public:
    Receiver(QObject *context, std::shared_ptr<Delivery> delivery)
        : QObject(context)
        , m_delivery(std::move(delivery))
    {
        m_delivery->receiver = this;
    }
    ~Receiver() override
    {
        // With its context gone nobody waits for the answer any more.
        const std::lock_guard lock(m_delivery->mutex);
        if (m_delivery->receiver == this)
            m_delivery->receiver = nullptr;
        m_delivery->givenUp = true;
        m_delivery->word.notify_all();
    }

private:
    std::shared_ptr<Delivery> m_delivery;
};

template <typename T>
void deliver(const std::shared_ptr<Delivery> &delivery, const T &result, const std::function<void(const T &)> &done)
{
    const std::lock_guard lock(delivery->mutex);
    QObject *receiver = delivery->receiver;
    if (!receiver || delivery->givenUp)
        return;
    QMetaObject::invokeMethod(
        receiver,
        [delivery, receiver, result, done] {
            receiver->deleteLater();
            // Given up after the answer was posted: it is dropped all the same.
            if (!delivery->givenUp)
                done(result);
        },
        Qt::QueuedConnection);
}

// Asks the caller, on its context's thread, whether it still waits, and waits for
// its word: true when it does (the call is let go on), false when it has given the
// call up or its context is gone. The question queues behind whatever the user did
// before it arrived, so a give-up already on its way is seen first.
inline bool stillWanted(const std::shared_ptr<Delivery> &delivery)
{
    std::unique_lock lock(delivery->mutex);
    if (delivery->givenUp || !delivery->receiver)
        return false;
    QMetaObject::invokeMethod(
        delivery->receiver,
        [delivery] {
            const std::lock_guard lock(delivery->mutex);
            if (!delivery->givenUp)
                delivery->letGo = true;
            delivery->word.notify_all();
        },
        Qt::QueuedConnection);
    ++awaitingWord;
    // No bound: the word comes with the next turn of the context's event loop, a
    // context that goes gives the call up, and the program's end waits for none of it.
    delivery->word.wait(lock, [&] { return delivery->letGo || delivery->givenUp; });
    --awaitingWord;
    return delivery->letGo;
}

// Runs work on a thread of its own, started now, and hands its result to done on
// context's thread. A fresh thread for each call, so a call never waits behind
// one the print system leaves hanging (its time limit counts from now), and Qt's
// shared pool, which the window's thread itself waits on, stays free. The thread
// is detached: the program's end never waits for a print system that hangs, and
// a late result finds its receiver gone with context, or the call given up, and
// is dropped.
template <typename T>
Pending inBackground(QObject *context, std::function<T(const std::shared_ptr<Delivery> &)> work,
    std::function<void(const T &)> done, std::function<T(const QString &why)> noThread)
{
    auto delivery = std::make_shared<Delivery>();
    new Receiver(context, delivery);
    ++underway;
    try {
        std::thread([delivery, work = std::move(work), done] {
            deliver<T>(delivery, work(delivery), done);
            --underway;
        }).detach();
    } catch (const std::system_error &e) {
        --underway;
        deliver<T>(delivery, noThread(QString::fromLocal8Bit(e.what())), done);
    }
    return Pending(delivery);
}

} // namespace threads
} // namespace QvPrinting
