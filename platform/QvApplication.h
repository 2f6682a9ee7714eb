#pragma once
// The application object: a run-time error that escapes an event handler of
// any window shows the "Feng Shui Error" box instead of ending the program.

#include <QApplication>

#include <condition_variable>
#include <mutex>
#include <thread>

// Reads the desktop's font configuration and fills Qt's font database on a
// thread of its own while the main thread builds the main window, which would
// otherwise wait for both at the first text it measures. A base of the
// application object, so that it starts before the application is built and has
// finished before the application is taken down.
class QvFontWarmup {
protected:
    QvFontWarmup();
    ~QvFontWarmup();
    // The application exists: the font database can be filled.
    void applicationReady();
    // Waits for the thread, which stops before the database if the application is not there.
    void finishFonts();

private:
    void run();

    std::mutex m_mutex;
    std::condition_variable m_ready;
    bool m_appReady = false;
    bool m_cancel = false;
    std::thread m_thread;
};

class QvApplication : private QvFontWarmup, public QApplication {
public:
    QvApplication(int &argc, char **argv);
    ~QvApplication() override;
    bool notify(QObject *receiver, QEvent *event) override;
};
