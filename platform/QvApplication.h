#pragma once
// The application object: a run-time error that escapes an event handler of
// any window shows the "Feng Shui Error" box instead of ending the program.

#include <QApplication>

#include <condition_variable>
#include <mutex>
#include <thread>

// Start-up work done on a helper thread while the main thread builds the main
// window: the pages of the heap start-up will use are made present, as huge pages
// where the system gives them (on a virtual machine a first touch of a small page
// costs more than most of what start-up computes),
// then the desktop's font configuration is read and Qt's font database filled,
// which the main thread would otherwise wait for at the first text it measures.
// A base of the application object, so that it starts before the application is
// built and has finished before the application is taken down.
// Fontconfig and FreeType read the environment here without a lock, and the C
// library's setenv frees the table it grows: nothing in the program changes the
// environment.
class QvStartupWarmup {
protected:
    QvStartupWarmup();
    ~QvStartupWarmup();
    // The application exists: the font database can be filled.
    void applicationReady();
    // Waits for the thread, which stops before the database if the application is not there.
    void finishWarmup();

private:
    void run();

    char *m_heapFrom = nullptr;
    char *m_heapTo = nullptr;
    // What was free at the heap's old top, when the break moved past it.
    char *m_oldTopFrom = nullptr;
    char *m_oldTopTo = nullptr;
    std::mutex m_mutex;
    std::condition_variable m_ready;
    bool m_appReady = false;
    bool m_cancel = false;
    std::thread m_thread;
};

// Qt's thread pool (which its painter shares large fills out to) lets its threads go
// as the application ends, while each still has its own record to free on its way
// out: the process waits for them, a second at most, so that its end finds none
// half gone. A base before the application, so that it runs after the application's end.
class QvPoolThreadsEnd {
public:
    // How many threads of Qt's pool this process has: the kernel's names of its
    // threads, as Qt gave them.
    static int poolThreads();

protected:
    QvPoolThreadsEnd() = default;
    ~QvPoolThreadsEnd();
};

class QvApplication : private QvPoolThreadsEnd, private QvStartupWarmup, public QApplication {
public:
    QvApplication(int &argc, char **argv);
    ~QvApplication() override;
    // The main window is on screen: the start-up heap no longer needs keeping.
    static void startupEnded();
    bool notify(QObject *receiver, QEvent *event) override;
};
