#pragma once
// The program's one door to the desktop: message boxes, the beep, opening a
// document or web address, the single-instance check and the modal opening
// of windows. Each has a test mode that records instead of blocking.

#include <QList>
#include <QString>
#include <QStringList>

#include <exception>
#include <functional>

class QWidget;
class QDialog;

namespace QvMessage {

enum class Icon { None, Exclamation, Question, Information, Critical };
enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel };
enum class Answer { Ok, Cancel, Yes, No };

struct Record {
    QString text;
    QString title;
    Icon icon = Icon::None;
    Buttons buttons = Buttons::Ok;
    // Written to standard error at an unattended end, not shown.
    bool unattended = false;
};

// Shows a message box (or, in test mode, records it and returns the next queued answer,
// else Ok / Yes).
Answer show(
    const QString &text, Icon icon, const QString &title, Buttons buttons = Buttons::Ok, QWidget *parent = nullptr);

// The common cases: a beep and an exclamation box; a Yes/No question.
void warn(const QString &text, const QString &title, QWidget *parent = nullptr);
bool askYesNo(const QString &text, const QString &title, QWidget *parent = nullptr);

void beep();

// The end of a session nobody watches (logout, shutdown, a signal): no box
// can be answered, so none is shown. Each is written to standard error (the
// journal keeps it) as one line, waiting a second at most for it to take the
// line, and answered as a box closed without a choice (Ok, No or Cancel); the
// beep is silent.
void setUnattended(bool on);
bool unattended();

// Tests (a box told at an unattended end is recorded too, marked so).
void setTestMode(bool on);
bool testMode();
void queueAnswer(Answer a);
QList<Record> recorded();
int beepCount();
void clearRecorded();

} // namespace QvMessage

namespace QvShell {
// Opens a document, web page or mail address with the desktop's handler.
// The result is ignored, as callers expect; returns whether the request went out.
bool open(const QString &target);
// Tests: record instead of opening; openFails makes open() report failure.
void setTestMode(bool on, bool openFails = false);
QStringList requests();
void clearRequests();
} // namespace QvShell

namespace QvInstance {
// True when this is the only running copy; holds the lock until exit.
bool acquire(const QString &lockDir = QString());
// Also locks a folder other login sessions may share (the one the directory is
// saved in): false when another session holds it. A folder where no lock file
// can be made does not stop the program.
bool acquireFolder(const QString &dir);
// Releases both locks.
void release();
} // namespace QvInstance

namespace QvWindows {
using Factory = std::function<QDialog *(QWidget *parent)>;

// Every window the program opens is known here by its name.
void registerWindow(const QString &name, Factory factory);
bool isRegistered(const QString &name);
// The names of all registered windows, sorted.
QStringList registered();

// Opens the named window modally over parent (the main window when null) and
// returns its result code; -1 when no such window is registered or the window
// is on screen already. A loaded window is shown as it was loaded (its state
// kept); either way the window is loaded while on screen and unloaded after.
int showModal(const QString &name, QWidget *parent = nullptr);

// Creates the named window without showing it, or returns the one already
// loaded under that name (a window that reads another window's controls loads
// it this way). The window stays loaded until showModal shows it and it closes,
// or until unload; null when no such window is registered.
QDialog *load(const QString &name, QWidget *parent = nullptr);
// The window loaded under this name, or null.
QDialog *loaded(const QString &name);
// Deletes a loaded window that was never shown; a window on screen is closed.
void unload(const QString &name);
// The window that opened this one: the parent given to showModal, or to load
// while it was not shown yet (the main window when that was null); a report
// reads the window whose print button was pressed this way.
QWidget *callerOf(const QWidget *window);

// Reports: the print dialog answers these codes (registered by the reports).
void registerReport(int code);
bool reportAvailable(int code);

// Tests: record the name and run the hook instead of opening anything,
// so a test sees which window a command opened and with which request variables.
void setRecordOnly(bool on);
void setOpenHook(std::function<void(const QString &name)> hook);
QStringList opened();
void clearOpened();
} // namespace QvWindows

namespace QvGuard {
// Runs a handler; a run-time error it raises shows the "Feng Shui Error" box
// over parent (or is swallowed when ignoreErrors) and the window goes on.
void run(const std::function<void()> &handler, bool ignoreErrors = false, QWidget *parent = nullptr);
// The box for an error that escaped a handler.
void report(const std::exception &e, QWidget *parent = nullptr);
} // namespace QvGuard
