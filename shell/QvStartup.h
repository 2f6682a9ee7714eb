#pragma once
// The program's start and end: the main window's load (single instance,
// settings, archive check, splash, tables, directory, daily panels, the first
// person) and its unload (the directory file, then the settings and NumUsers).

#include <QDate>
#include <QString>

class Quorvale;

namespace QvStartup {

struct Options {
    // Where the single-instance lock lives (empty: the runtime folder). The
    // folder the directory is saved in is locked as well.
    QString lockDir;
};

// Runs the whole start-up on a freshly built main window. True when the
// program goes on; false when it must end now (another copy runs, an archive
// is missing, start-up failed, a first-run dialog ended the program, or the
// session ended meanwhile), in which case nothing has been written, but for
// what the session's end saved of a directory start-up had read.
bool start(Quorvale &w, const Options &options = {});

// The exit, once a run: the directory file, then the settings and NumUsers;
// a settings save that fails is told (once a run).
void shutdown(Quorvale &w);

// The session ends from outside (logging out, shutting down, kill): nobody
// may be there to answer a box, so none is shown from now on (see
// QvMessage::setUnattended). A directory start-up has read is saved as at the
// exit, with the settings; then every event loop is left, the modal ones
// too, and the program ends. Before the directory is read it ends writing
// nothing.
void endSession(Quorvale &w);

// The desktop session manager asks for the work to be saved, before a logout
// that may yet be cancelled: the directory and the settings are saved now,
// without a box, and the program goes on. Its exit saves the directory again
// only if it changed since.
void commitData(Quorvale &w);

// Calls endSession on SIGTERM, SIGHUP and SIGINT, and commitData when the
// session manager asks.
void watchSessionEnd(Quorvale &w);

// What the program ends with: 1 when a save at an end nobody watched failed
// (it is told on standard error), otherwise 0.
int exitCode();

// The date panel text for a day: "d mmmm yyyy" with the year's animal, and
// whether the day is the Chinese New Year's Day (yellow on red).
struct DatePanel {
    QString caption;
    bool newYearsDay = false;
};
DatePanel datePanelFor(const QDate &today);

// The hour panel: the branch name and "Hour of the ..." for a time of day.
struct HourPanel {
    QString caption;
    QString tooltip;
};
HourPanel hourPanelFor(int hour);

// The activity star of a day (empty when the day is outside the calendar).
QString activityStarFor(const QDate &day);

} // namespace QvStartup
