#pragma once
// Every command of the main window as data: which item, picture or button
// runs it, the window it opens, the request variables it sets first and
// whether it ignores errors while the window opens. Wiring a new window is
// one row here.

#include <QList>
#include <QString>

namespace QvCommands {

// What a command does besides (or instead of) opening its window.
enum class Action {
    Open, // show the window modally
    OpenThenLayout, // show it, then lay out the trigram ring again (options)
    OpenIChing, // show it, then StopMainTimer = False even when it failed
    DirectoryShort, // the directory dialog, then the list as "first : Born date"
    DirectoryFull, // the same with the surname in each item
    OpenAbout, // the About box (never in start-up mode)
    Exit, // shutdown and end
    ToggleElements, // the element ring
    ToggleTrigrams, // the trigram ring
    ToggleDirections, // the direction letters
    ShowHints, // the hints panel
    UserGuide, // the user guide through the shell
    NewTip, // a new random tip in the tip panel
    WebPage, // the distributor's web page through the shell
};

struct Command {
    QString source; // objectName of the item, picture or button
    QString window; // the window it opens; empty when it opens none
    void (*setFirst)(); // request variables set just before; may be null
    bool ignoreErrors; // errors while opening end the command silently
    Action action;
};

// A menu entry: a submenu, an item or a separator ("-").
struct MenuItem {
    QString menu; // objectName of the menu it lies in
    QString name; // objectName of the item (or of the submenu)
    QString caption; // with "&" before the access key
    QString shortcut; // portable text ("Ctrl+U", "F7"), empty for none
    bool submenu = false;
};

// A feature picture k of the toolbars (and, for k < 16, hints button k).
struct Picture {
    int k;
    QString tooltip;
    bool rightBar; // false: the left toolbar "Astrology"
    int place; // 1.. from the top; 0 for the exit picture at the bottom
};

// A small button of the top bar or the status bar.
struct SmallButton {
    QString name;
    QString tooltip;
    bool statusBar;
};

// The hints panel: button k and its description, row by row, left then right.
struct Hint {
    int k;
    QString description;
};

const QList<Command> &commands();
// The command run by a source; null when none.
const Command *find(const QString &source);

const QList<MenuItem> &menuItems();
const QList<Picture> &pictures();
const QList<SmallButton> &smallButtons();
const QList<Hint> &hints();

// Whether the command can run now: a command that opens a window needs it registered.
bool available(const Command &c);

} // namespace QvCommands
