#include "QvStartup.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QScreen>
#include <QSessionManager>

#include <chrono>

#include "QvCalendar.h"
#include "QvProgramEnd.h"
#include "QvDirectoryFile.h"
#include "QvGlobal.h"
#include "QvHelpers.h"
#include "QvOilFile.h"
#include "QvPeople.h"
#include "QvPlatform.h"
#include "QvSessionEnd.h"
#include "QvSettingsFile.h"
#include "QvSystem.h"
#include "QvTables.h"
#include "QvWaitCursor.h"
#include "Quorvale.h"

using namespace QvGlobal;

namespace QvStartup {

namespace {

void readSettings()
{
    const SettingsBatch batch;
    ShowHint = GetSettingInt(QStringLiteral("ShowHint"), -1);
    ShowName = GetSettingInt(QStringLiteral("ShowName"), 0);
    LastUser = GetSettingInt(QStringLiteral("LastUser"), 0);
    AstroKi = GetSettingInt(QStringLiteral("AstroKi"), 1);
    KiSex = GetSettingInt(QStringLiteral("KiSex"), 0);
    CalYear = GetSettingInt(QStringLiteral("CalYear"), 0);
    Instruct = GetSettingInt(QStringLiteral("Instruct"), -1);
    PrintFont = GetSettingStr(QStringLiteral("PrintFont"), QStringLiteral("Arial"));
    GreyBack = GetSettingInt(QStringLiteral("GreyBack"), 0);
    WestColour = GetSettingInt(QStringLiteral("WestColour"), 0);
    LotteryNum = GetSettingInt(QStringLiteral("LotteryNum"), 6);
    LotteryMax = GetSettingInt(QStringLiteral("LotteryMax"), 49);
    // Before any window reads them.
    NormaliseSettings();
}

// A settings file that was no settings file has been set aside (or could not
// be), or a link kept as it is leads to none, as the store was opened: the
// user hears of it once, as it goes.
void tellSettingsSetAside(const QList<SettingsFileReport> &reports, QWidget *parent)
{
    for (const SettingsFileReport &r : reports) {
        const QString path = QDir::toNativeSeparators(r.path);
        if (!r.linkTarget.isEmpty()) {
            const QString leads = r.unreachable ? QStringLiteral("cannot be reached (") + r.error + QLatin1Char(')')
                : r.tooLarge                    ? QStringLiteral("is too large to be a settings file")
                                                : QStringLiteral("is not a regular file");
            QvMessage::warn(QStringLiteral("The settings file (") + path + QStringLiteral(") is a link to ")
                    + QDir::toNativeSeparators(r.linkTarget) + QStringLiteral(", which ") + leads
                    + (r.changesKept ? QStringLiteral(".\nThe link is kept as it is; the settings in it are not read "
                                                      "in this session.")
                                     : QStringLiteral(".\nThe link is kept as it is; the program starts with its "
                                                      "default settings, and changes made to them in this session "
                                                      "will not be kept.")),
                QStringLiteral("Feng Shui Warning"), parent);
            continue;
        }
        const QString what
            = r.tooLarge ? QStringLiteral(") is too large to be one") : QStringLiteral(") is not a regular file");
        // The lock file only guards saves: the settings themselves are read as they are.
        const QString file
            = r.lockFile ? QStringLiteral("The lock file of the settings (") : QStringLiteral("The settings file (");
        if (!r.keptAs.isEmpty())
            QvMessage::warn(file + path + what + QStringLiteral(", so it has been renamed to ")
                    + QDir::toNativeSeparators(r.keptAs)
                    + (r.lockFile ? QStringLiteral(".\nThe settings themselves are not affected.")
                                  : QStringLiteral(".\nThe program starts with its default settings.")),
                QStringLiteral("Feng Shui Warning"), parent);
        else
            QvMessage::warn(file + path + what + QStringLiteral(" and could not be renamed: ") + r.error
                    + (r.lockFile ? QStringLiteral(".\nThe program starts with its settings as they are and cannot "
                                                   "keep changes to them until the file is moved away.")
                                  : QStringLiteral(".\nThe program starts with its default settings and cannot keep "
                                                   "changes to them until the file is moved away.")),
                QStringLiteral("Feng Shui Warning"), parent);
    }
}

// The settings cannot be saved: the user hears why once a run, at start-up
// when it is found then, otherwise when a save fails.
void tellSettingsNotSaved(const QString &why, bool atStart, QWidget *parent)
{
    if (atStart)
        QvMessage::warn(QStringLiteral("Changes to the settings cannot be saved: ") + why
                + QStringLiteral(".\nThe program starts with its settings as they are; changes made to them in "
                                 "this session will be lost when it ends."),
            QStringLiteral("Feng Shui Warning"), parent);
    else
        QvMessage::warn(QStringLiteral("The settings could not be saved: ") + why
                + QStringLiteral(".\nChanges made to them in this session are lost."),
            QStringLiteral("Feng Shui Error"), parent);
}

bool ended()
{
    return QvProgramEnd::requested();
}

// Where this run stands, for an end that may come at any time.
struct Run {
    // Start-up got past reading the directory: a save writes what was read,
    // never an empty directory over the file.
    bool directoryRead = false;
    bool shutdownStarted = false;
    bool ending = false;
    // The session manager's save wrote the people as they are.
    bool savedForManager = false;
    int exitCode = 0;
};
Run g_run;

struct Saved {
    bool people = true;
    bool settings = true;
};

// The saves of the end: the people first, so that no trouble with the
// settings may cost them; then the settings and NumUsers, in one write.
Saved saveSession(Quorvale &w)
{
    Saved saved;
    // After the session manager's save, only what changed since is written
    // again: a copy saved beside a file another program wrote is not made twice.
    if (!g_run.savedForManager || NamesChanged())
        saved.people = SaveDirectory(&w);
    // The settings' lock is waited for a second at most, all their saves
    // together, counted from here: the directory's box may have stood for
    // any time before.
    const SettingsSaveDeadline deadline(std::chrono::seconds(1));
    auto number = [](qint16 v) { return QString::number(v); };
    SaveSettings({
        { QStringLiteral("ShowHint"), number(ShowHint) },
        { QStringLiteral("ShowName"), number(ShowName) },
        { QStringLiteral("LastUser"), number(LastUser) },
        { QStringLiteral("AstroKi"), number(AstroKi) },
        { QStringLiteral("KiSex"), number(KiSex) },
        { QStringLiteral("CalYear"), number(CalYear) },
        { QStringLiteral("Instruct"), number(Instruct) },
        { QStringLiteral("GreyBack"), number(GreyBack) },
        { QStringLiteral("WestColour"), number(WestColour) },
        { QStringLiteral("PrintFont"), PrintFont },
        { QStringLiteral("LotteryNum"), number(LotteryNum) },
        { QStringLiteral("LotteryMax"), number(LotteryMax) },
        { QStringLiteral("NumUsers"), number(PersonCount) },
    });
    if (const QString why = TakeSettingsSaveFailure(); !why.isEmpty()) {
        tellSettingsNotSaved(why, false, &w);
        saved.settings = false;
    }
    return saved;
}

// What start-up has read, and only that, is saved; a first-run that has no
// person yet, or has been left by its "Exit", writes nothing.
bool somethingToSave()
{
    return g_run.directoryRead && PersonCount > 0 && !ended();
}

} // namespace

DatePanel datePanelFor(const QDate &today)
{
    DatePanel panel;
    panel.caption = QvDates::format(today, QStringLiteral("d mmmm yyyy"));
    const int n = today.year() - 1900;
    // On New Year's Day the year that begins that day is named, whichever way the year is counted.
    if (NewYearDates.inBounds(n) && n < YearCount && NewYearDates(n) == today) {
        panel.newYearsDay = true;
        panel.caption += QStringLiteral(" : New Year's Day for the ") + AnimalNames(YearAnimals(n) - 1);
        return panel;
    }
    const int r = YearIndex(today);
    // A day the calendar does not hold shows the date alone.
    if (r >= 0)
        panel.caption += QStringLiteral(" : Year of the ") + AnimalNames(YearAnimals(r) - 1);
    return panel;
}

HourPanel hourPanelFor(int hour)
{
    int h = hour + 1;
    if (h > 23)
        h -= 24;
    const int k = h / 2;
    return { TextBeforeColon(ChineseHours(k)),
        QStringLiteral("Hour of the ") + AnimalNames(k) + QStringLiteral(" : ") + TextAfterColon(ChineseHours(k)) };
}

QString activityStarFor(const QDate &day)
{
    if (YearIndex(day) < 0)
        return QString();
    int j = ChineseMonth(day, 0) - DayStem(day);
    while (j < 0)
        j += 12;
    if (j == 12)
        j -= 12;
    return ActivityStars(j);
}

bool start(Quorvale &w, const Options &options)
{
    g_run = Run();
    TitleSuffix = QStringLiteral("Software");
    EditionText = QStringLiteral("1") + QStringLiteral(".01") + QStringLiteral("E");

    // A file-size limit must fail a save, which is then reported, not end the program.
    QvSystem::ignoreFileSizeSignal();

    // Another copy runs: end at once, silently, writing nothing.
    if (!QvInstance::acquire(options.lockDir))
        return false;
    // Each login session has its own instance lock: one on the folder the
    // directory lives in refuses a second session on the same directory too,
    // before anything there is changed.
    const NamesPlace place = PlaceNames([](const QString &folder) { return QvInstance::acquireFolder(folder); });
    if (!place.held)
        return false;

    // Shown once and restored once whatever path start-up takes.
    QvHourglass hourglass;
    hourglass.show();
    try {
        InitSettings();
        QvSystem::randomize();
        StartupMode = QvRuntime::True;
        // Without a window manager the state alone would not size it: take the screen's work area too.
        if (QScreen *screen = QGuiApplication::primaryScreen())
            w.setGeometry(screen->availableGeometry());
        w.setWindowState(w.windowState() | Qt::WindowMaximized);

        // Before the store opens: what a save killed half-way left beside the file.
        RemoveSettingsLeftovers();
        readSettings();
        if (const QList<SettingsFileReport> setAside = TakeSettingsFileReports(); !setAside.isEmpty()) {
            hourglass.restore();
            tellSettingsSetAside(setAside, &w);
            hourglass.show();
        }
        CheckSettingsWritable();
        if (const QString why = TakeSettingsSaveFailure(); !why.isEmpty()) {
            hourglass.restore();
            tellSettingsNotSaved(why, true, &w);
            hourglass.show();
        }

        HexArchivePath = QvSystem::programFile(QStringLiteral("qvhex.dat"));
        FontArchivePath = QvSystem::programFile(QStringLiteral("qvfont.dat"));
        // The scratch file is written, so it lives where the directory does.
        ScratchPath = QDir(place.folder).filePath(QStringLiteral("quorvale.tm2"));

        // A pipe or an oversized file in the notes' place counts as no notes: the items stay hidden.
        OilsAvailable
            = QvRuntime::fromBool(QvOilFile::readable(QvSystem::programFile(QStringLiteral("essential.oil"))));
        w.applyMenuVisibility();
        w.setMainCaption();

        if (!QFile::exists(FontArchivePath) || !QFile::exists(HexArchivePath)) {
            hourglass.restore();
            QvWindows::showModal(QStringLiteral("InstErr"), &w);
            StartupMode = QvRuntime::False;
            return false;
        }

        hourglass.restore();
        QvWindows::showModal(QStringLiteral("ABTQuor"), &w);
        if (ended())
            return false;

        PersonCount = 0;
        FillAllTables();

        // The directory is read whenever its file exists: lost or fresh settings
        // must not let the next exit overwrite it with one person.
        LoadDirectory(place, GetSettingInt(QStringLiteral("NumUsers"), 0) > 0, &w);
        if (ended())
            return false;
        g_run.directoryRead = true;

        const QDate today = QvSystem::today();
        const DatePanel date = datePanelFor(today);
        w.setDatePanel(date.caption, date.newYearsDay);

        hourglass.restore();
        w.show();
        QCoreApplication::processEvents();

        // The program cannot be used before one person exists.
        while (PersonCount == 0) {
            const int result = QvWindows::showModal(QStringLiteral("QvNames"), &w);
            if (ended())
                return false;
            if (result == -1)
                break; // no directory dialog to ask with
        }

        w.fillPeopleList(true);
        SelectPerson(CurrentPerson);
        w.applyShowHint();
        w.copyPictureTooltips();
        w.showRandomTip();
        const HourPanel hour = hourPanelFor(QvSystem::now().time().hour());
        w.setHourPanel(hour.caption, hour.tooltip);
        w.setDateTooltip(activityStarFor(today));
        StartupMode = QvRuntime::False;
        // The session ended while start-up waited on a window: saved already.
        if (ended())
            return false;
    } catch (const std::exception &e) {
        const auto *qv = dynamic_cast<const QvRuntime::QvError *>(&e);
        const QString description = qv ? qv->description() : QString::fromLocal8Bit(e.what());
        hourglass.restore();
        QvMessage::beep();
        QvMessage::show(QStringLiteral("Feng Shui Failed to Load\n") + description, QvMessage::Icon::Exclamation,
            QStringLiteral("Feng Shui Error"));
        StartupMode = QvRuntime::False;
        return false;
    }
    w.setShutdownHandler([&w] { shutdown(w); });
    return true;
}

void shutdown(Quorvale &w)
{
    if (g_run.shutdownStarted)
        return;
    g_run.shutdownStarted = true;
    const Saved saved = saveSession(w);
    // The session ended while a box of the exit stood: nobody saw the rest.
    if (QvMessage::unattended() && !(saved.people && saved.settings))
        g_run.exitCode = 1;
}

void endSession(Quorvale &w)
{
    if (g_run.ending)
        return;
    g_run.ending = true;
    QvMessage::setUnattended(true);
    // An exit already saving (a box of its own up) goes on once that box's loop has been left.
    const bool save = somethingToSave() && !g_run.shutdownStarted;
    // Whatever closes later saves nothing more.
    g_run.shutdownStarted = true;
    if (save) {
        try {
            const Saved saved = saveSession(w);
            g_run.exitCode = saved.people && saved.settings ? 0 : 1;
        } catch (const std::exception &e) {
            QvGuard::report(e, &w);
            g_run.exitCode = 1;
        }
    }
    // Every caller of a modal window returns, start-up's too, and the loops
    // that start after this one return at once.
    QvProgramEnd::request();
    QCoreApplication::exit(g_run.exitCode);
}

void commitData(Quorvale &w)
{
    if (!somethingToSave() || g_run.shutdownStarted || g_run.ending)
        return;
    // A box would hold the logout for an answer: none is shown.
    const bool wasUnattended = QvMessage::unattended();
    QvMessage::setUnattended(true);
    QvGuard::run([&w] { g_run.savedForManager = saveSession(w).people; }, false, &w);
    QvMessage::setUnattended(wasUnattended);
}

void watchSessionEnd(Quorvale &w)
{
    QvSessionEnd::watchSignals([&w] { endSession(w); });
#if QT_CONFIG(sessionmanager)
    // Answered at once, asking for no interaction: the logout is never held or cancelled.
    QObject::connect(qApp, &QGuiApplication::commitDataRequest, &w, [&w](QSessionManager &) { commitData(w); });
#endif
}

int exitCode()
{
    return g_run.exitCode;
}

} // namespace QvStartup
