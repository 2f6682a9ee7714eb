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
// is missing, start-up failed, or a first-run dialog ended the program), in
// which case nothing has been written.
bool start(Quorvale &w, const Options &options = {});

// The shutdown: the directory file, then the settings and NumUsers; a
// settings save that fails is told (once a run).
void shutdown(Quorvale &w);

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
