#pragma once
// What every window test shares: controls found by the names the program
// gives them (a missing control stops the test with its name), one test
// environment for windows, and a test main that runs under the program's own
// application object, so an error escaping a handler shows its box as in the
// program.

#include <QString>
#include <QWidget>
#include <QtTest>
#include <functional>

#include "QvApplication.h"
#include "QvProgramEnd.h"
#include "QvPlatform.h"
#include "QvTestSupport.h"

template <typename T = QWidget> T *qvControl(const QWidget *w, const QString &name)
{
    T *c = w->findChild<T *>(name);
    if (!c)
        qFatal("no control %s", qPrintable(name));
    return c;
}

template <typename T = QWidget> T *qvControl(const QWidget &w, const QString &name)
{
    return qvControl<T>(&w, name);
}

// Message boxes and opened windows are recorded instead of shown, starting
// from nothing recorded and no end of the program asked for.
inline void qvRecordBoxesAndWindows()
{
    QvMessage::setTestMode(true);
    QvMessage::clearRecorded();
    QvProgramEnd::clear();
    QvWindows::setRecordOnly(true);
    QvWindows::clearOpened();
}

// A window test's world: everything QvTestEnv gives (temporary folder, fixed
// clock and seed, shared state reset), the reference tables filled, store
// pictures drawn as the main window draws them, boxes and shell requests
// recorded and, with Opening::Record, windows recorded instead of opened
// (with Opening::Registered a window opens when it is registered, so that an
// unregistered one answers -1). The open hook is the test's own.
class QvWindowTestEnv : public QvTestEnv {
public:
    enum class Opening { Record, Registered };
    explicit QvWindowTestEnv(Opening opening = Opening::Record,
        const QDateTime &now = QDateTime(QDate(2026, 6, 15), QTime(10, 30)), quint32 seed = 1);
    ~QvWindowTestEnv();
};

// For a test that opens a real modal window: once the next modal window is
// shown and active, answer runs on it from inside its own loop; then the
// window is closed if it is still open, so the test never waits on it.
// Call just before the step that opens the window.
void qvAnswerNextModal(const std::function<void(QWidget *window)> &answer);

// Unloads every registered window still loaded, those a window loaded for itself
// (a hidden helper window) included, so a test leaves nothing behind.
void qvUnloadAllWindows();

// Why a picture shown in an area is not fitted to it (filling its width or its
// height, to a pixel) and centred; empty when it is.
QString qvFitFault(const QRect &shown, const QRect &area);

// Saves a look at the window as <prefix>-<data tag>.png when QV_SCREENSHOTS names a folder.
void qvSaveScreenshot(QWidget *window, const QString &prefix);

// Qt's own event dispatch unwinds without freeing a few bytes of its own when
// an error escapes a handler; the tests that let one escape on purpose check
// that the program goes on, so the leak checker looks away for that event.
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
using QvUnwindThroughQt = __lsan::ScopedDisabler;
#else
struct QvUnwindThroughQt {
    QvUnwindThroughQt() { }
};
#endif

// QTEST_MAIN with the program's application object instead of a plain QApplication.
#define QV_TEST_MAIN(TestObject)                                                                                       \
    QTEST_MAIN_WRAPPER(TestObject, QTEST_QAPP_SETUP(QvApplication) QTEST_DISABLE_KEYPAD_NAVIGATION)
