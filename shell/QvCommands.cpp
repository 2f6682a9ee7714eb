/*
 * Holds the static tables that drive the main window: which control runs which command, the menu
 * tree, the toolbar pictures, the small buttons and the hint texts. The tables are joined by name:
 * a menu item, picture or button carries a source name, and a lookup turns that name into a
 * command row. The row gives the window to open, a small function that sets shared globals for
 * that window, and the kind of action. Each table is built on its first use and then stays
 * unchanged, so references and pointers into it remain valid. A control whose name matches no row
 * has no command.
 */
#include "QvCommands.h"

#include "QvGlobal.h"
#include "QvPlatform.h"
#include "QvSystem.h"

using namespace QvGlobal;

namespace QvCommands {

namespace {

// The compass and black hat commands open the same window, QvPaKua, and differ only in this
// global. Both setters are needed because the global keeps its last value: without this one, a
// compass command run after a black hat one would still find 1.
void compassSchool()
{
    BlackHatSchool = 0;
}
void blackHatSchool()
{
    BlackHatSchool = 1;
}
// Sets the starting direction for the flying star chart. The two globals state the same direction
// in different units, 180 being the compass degrees for South, so a change to one needs a matching
// change to the other.
void flyingStar()
{
    FacingMountain = 12; // the mountain at South
    CompassBearing = 180;
}
void iChing()
{
    ReadingUpper = -1; // a standard consultation
    StopMainTimer = QvRuntime::True;
}
// The command table stores this function's address, not its result, so the date is read when the
// function runs. A date placed in the table itself would stay at the day the table was first
// built.
void dailyElements()
{
    AlmanacForPerson = 0; // a plain day, not compared with a person
    AlmanacDate = QvSystem::now().date();
}

// Names for the fourth value of a command row, so the rows read without counting positions. The
// flag belongs to the row, not to the window: QvCalend is Ignored when reached from s_cal but
// NotHandled from p_cal.
constexpr bool Ignored = true;
constexpr bool NotHandled = false;

// Builds the source name of a toolbar picture, so 3 gives "Image10(3)". The spelling has to agree
// with the prefix that find() puts in place of the hints-button prefix.
QString picture(int k)
{
    return QStringLiteral("Image10(%1)").arg(k);
}

// Builds the rows once, for commands(). A source name may appear only once, since find() stops at
// the first match, but many sources may share a window: v_oils, p_oils and picture 11 all lead to
// QvEOils.
QList<Command> buildCommands()
{
    using A = Action;
    // Each row holds the source name, the window, the setup function or null, the error flag and
    // the action. An empty window goes with actions that need no registered window, such as the
    // toggles, the exit or the web page. The action can also separate two uses of one window:
    // f_add and SSCommand14 both name QvNames, but with DirectoryShort and DirectoryFull.
    QList<Command> c = {
        // File
        { "f_add", "QvNames", nullptr, Ignored, A::DirectoryShort },
        { "f_options", "QvOption", nullptr, NotHandled, A::OpenThenLayout },
        { "f_exit", "", nullptr, NotHandled, A::Exit },
        // View
        { "v_personal", "QvPerson", nullptr, Ignored, A::Open },
        { "v_partners", "QvPart", nullptr, Ignored, A::Open },
        { "v_numero", "QvNumero", nullptr, NotHandled, A::Open },
        { "v_pakua", "QvPaKua", compassSchool, Ignored, A::Open },
        { "v_hat", "QvPaKua", blackHatSchool, Ignored, A::Open },
        { "v_nine", "Qv9Star", nullptr, Ignored, A::Open },
        { "t_measure", "QvSize", nullptr, NotHandled, A::Open },
        { "v_lopan", "QvLoPan", nullptr, NotHandled, A::Open },
        { "v_flying", "QvChart", flyingStar, NotHandled, A::Open },
        { "v_throw", "QvIChing", iChing, Ignored, A::OpenIChing },
        { "v_lottery", "QvLottery", nullptr, NotHandled, A::Open },
        { "v_oils", "QvEOils", nullptr, NotHandled, A::Open },
        { "v_mahjong", "QvMaJong", nullptr, NotHandled, A::Open },
        { "v_tip", "QvTips", nullptr, Ignored, A::Open },
        // Show
        { "s_daily", "QvDaily", nullptr, NotHandled, A::Open },
        { "s_cal", "QvCalend", nullptr, Ignored, A::Open },
        { "s_fortune", "Fortune", nullptr, Ignored, A::Open },
        { "s_almanac", "QvAlmnac", dailyElements, Ignored, A::Open },
        { "v_display", "", nullptr, NotHandled, A::ToggleElements },
        { "v_trigrams", "", nullptr, NotHandled, A::ToggleTrigrams },
        { "v_compass", "", nullptr, NotHandled, A::ToggleDirections },
        // Help
        { "h_contents", "", nullptr, NotHandled, A::UserGuide },
        { "h_about", "ABTQuor", nullptr, NotHandled, A::OpenAbout },
        { "h_hints", "", nullptr, NotHandled, A::ShowHints },
        { "h_tutor", "QvTutor", nullptr, NotHandled, A::Open },
        // The pop-up menu
        { "p_daily", "QvDaily", nullptr, NotHandled, A::Open },
        { "p_cal", "QvCalend", nullptr, NotHandled, A::Open },
        { "p_fort", "Fortune", nullptr, Ignored, A::Open },
        { "p_almanac", "QvAlmnac", dailyElements, Ignored, A::Open },
        { "p_oils", "QvEOils", nullptr, NotHandled, A::Open },
        { "p_mahjong", "QvMaJong", nullptr, NotHandled, A::Open },
        { "p_lottery", "QvLottery", nullptr, NotHandled, A::Open },
        { "p_elem", "", nullptr, NotHandled, A::ToggleElements },
        { "p_trig", "", nullptr, NotHandled, A::ToggleTrigrams },
        { "p_comp", "", nullptr, NotHandled, A::ToggleDirections },
        { "p_hint", "", nullptr, NotHandled, A::ShowHints },
        { "p_help", "QvTutor", nullptr, NotHandled, A::Open },
        // The feature pictures (the hints buttons SSCommand10(k) run the same)
        { picture(0), "QvLoPan", nullptr, NotHandled, A::Open },
        { picture(1), "QvPerson", nullptr, Ignored, A::Open },
        { picture(2), "QvPaKua", compassSchool, Ignored, A::Open },
        { picture(3), "QvPart", nullptr, Ignored, A::Open },
        { picture(4), "QvSize", nullptr, Ignored, A::Open },
        { picture(5), "QvIChing", iChing, Ignored, A::OpenIChing },
        { picture(6), "QvChart", flyingStar, NotHandled, A::Open },
        { picture(7), "Qv9Star", nullptr, Ignored, A::Open },
        { picture(8), "QvPaKua", blackHatSchool, Ignored, A::Open },
        { picture(9), "QvMaJong", nullptr, Ignored, A::Open },
        { picture(10), "QvLottery", nullptr, Ignored, A::Open },
        { picture(11), "QvEOils", nullptr, Ignored, A::Open },
        { picture(12), "QvDaily", nullptr, Ignored, A::Open },
        { picture(13), "QvCalend", nullptr, Ignored, A::Open },
        { picture(14), "QvAlmnac", dailyElements, Ignored, A::Open },
        { picture(15), "QvNumero", nullptr, Ignored, A::Open },
        { picture(16), "", nullptr, NotHandled, A::Exit },
        // The small buttons of the top bar and the status bar
        { "SSCommand14", "QvNames", nullptr, Ignored, A::DirectoryFull },
        { "SSCommand15", "QvTutor", nullptr, Ignored, A::Open },
        { "SSCommand1", "QvAlmnac", dailyElements, Ignored, A::Open },
        { "SSCommand2", "QvNumero", nullptr, NotHandled, A::Open },
        { "SSCommand3", "QvDaily", nullptr, NotHandled, A::Open },
        { "SSCommand6", "Fortune", nullptr, Ignored, A::Open },
        { "SSCommand12", "QvCalend", nullptr, Ignored, A::Open },
        { "SSCommand13", "QvTips", nullptr, Ignored, A::Open },
        // Double-clicks on the daily panels, clicks on the web address
        { "SSPanel8", "QvCalend", nullptr, Ignored, A::Open },
        { "SSPanel13", "Fortune", nullptr, Ignored, A::Open },
        { "SSPanel12", "", nullptr, NotHandled, A::NewTip },
        { "Label21(0)", "", nullptr, NotHandled, A::WebPage },
        { "Label21(1)", "", nullptr, NotHandled, A::WebPage },
    };
    // The Games menu and the pop-up's games submenu: item k opens these games.
    static const char *const games[] = { "QvGame2", "QvGame1", "QvGame3", "QvGame4", "QvGame5", "QvGame6" };
    // The position in the array is the item number, not the number in the window name: item 0
    // opens QvGame2 and item 1 opens QvGame1. Both menus get the same window for the same k, so
    // vgames(0) and fgames(0) start the same game.
    for (int k = 0; k < 6; ++k) {
        c.append({ QStringLiteral("vgames(%1)").arg(k), games[k], nullptr, NotHandled, A::Open });
        c.append({ QStringLiteral("fgames(%1)").arg(k), games[k], nullptr, NotHandled, A::Open });
    }
    return c;
}

// Builds the menu tree as a flat list in which each row names its parent, with an empty parent for
// a top-level menu. Parents stand before their children, and items under one parent follow in
// display order.
QList<MenuItem> buildMenu()
{
    // Each row holds the parent, the item name, the caption, the shortcut and a flag set on rows
    // that are themselves menus; a caption of "-" marks a separator. An item that should do
    // something needs a command row with the same name. Each key sequence is given to one item
    // only, because Qt treats a sequence shared by two active actions as ambiguous and triggers
    // neither, so the pop-up items leave theirs empty.
    QList<MenuItem> m = {
        { "", "m_file", "&File", "", true },
        { "m_file", "f_add", "&Directory of Names", "Ctrl+U" },
        { "m_file", "f_options", "System &Options", "Ctrl+O" },
        { "m_file", "f_s1", "-", "" },
        { "m_file", "f_exit", "E&xit Feng Shui", "" },
        { "", "m_view", "&View", "", true },
        { "m_view", "v_personal", "Your Chinese &Horoscope", "Ctrl+H" },
        { "m_view", "v_partners", "Astrological &Relationships", "Ctrl+R" },
        { "m_view", "v_numero", "Numerology", "Ctrl+N" },
        { "m_view", "v_s3", "-", "" },
        { "m_view", "v_pakua", "&Compass School", "Ctrl+C" },
        { "m_view", "v_hat", "&Black Hat School", "Ctrl+B" },
        { "m_view", "v_nine", "&Nine Star Ki", "Ctrl+K" },
        { "m_view", "t_measure", "Feng Shui &Measurements", "Ctrl+M" },
        { "m_view", "v_s7", "-", "" },
        { "m_view", "v_lopan", "&Lo Pan Compass", "Ctrl+P" },
        { "m_view", "v_flying", "&Flying Star", "Ctrl+F" },
        { "m_view", "v_s1", "-", "" },
        { "m_view", "v_throw", "Throw &I Ching", "Ctrl+I" },
        { "m_view", "v_lottery", "I Ching Lottery", "Ctrl+L" },
        { "m_view", "v_oils", "&Essential Oils", "Ctrl+E" },
        { "m_view", "v_mahjong", "Mah &Jong Divination", "Ctrl+J" },
        { "m_view", "v_tip", "Feng &Shui Tip of the Day", "Ctrl+T" },
        { "", "v_games", "&Games", "", true },
        { "", "m_show", "&Show", "", true },
        { "m_show", "s_daily", "Daily Almanac", "F7" },
        { "m_show", "s_cal", "Monthly &Calendar", "F8" },
        { "m_show", "s_fortune", "Read &Fortune", "F9" },
        { "m_show", "s_almanac", "Daily Elements", "" },
        { "m_show", "s_s1", "-", "" },
        { "m_show", "v_display", "Show &Elements", "" },
        { "m_show", "v_trigrams", "Show &Trigrams", "" },
        { "m_show", "v_compass", "Show &Directions", "" },
        { "", "m_help", "&Help", "", true },
        { "m_help", "h_contents", "&User Guide", "F1" },
        { "m_help", "h_about", "&About the Vestamor", "F2" },
        { "m_help", "h_s3", "-", "" },
        { "m_help", "h_hints", "&Show Hints Panel", "F3" },
        { "m_help", "h_tutor", "&Investigate the Vestamor", "F4" },
        { "", "m_pop", "pop", "", true },
        { "m_pop", "p_daily", "Daily &Almanac", "" },
        { "m_pop", "p_cal", "View &Calendar", "" },
        { "m_pop", "p_fort", "Read &Fortune", "" },
        { "m_pop", "p_almanac", "Daily Elements", "" },
        { "m_pop", "p_s5", "-", "" },
        { "m_pop", "p_oils", "Essential &Oils", "" },
        { "m_pop", "p_mahjong", "Mah &Jong Divination", "" },
        { "m_pop", "p_lottery", "I Ching Lottery", "" },
        { "m_pop", "p_s1", "-", "" },
        { "m_pop", "p_elem", "Show &Elements", "" },
        { "m_pop", "p_trig", "Show &Trigrams", "" },
        { "m_pop", "p_comp", "Show &Directions", "" },
        { "m_pop", "p_s2", "-", "" },
        { "m_pop", "p_hint", "Show &Hints Panel", "" },
        { "m_pop", "p_s3", "-", "" },
        { "m_pop", "p_help", "&Investigate", "" },
        { "m_pop", "p_s4", "-", "" },
        { "m_pop", "p_games", "Chinese &Games", "", true },
    };
    // Runs parallel to the window names in buildCommands(): caption k must describe game k there.
    // "&Lo Shu Tiles" is item 0 and so belongs to QvGame2. Reordering one array alone would put
    // captions on the wrong games.
    static const char *const gameCaptions[] = { "&Lo Shu Tiles", "&Yin Yang Shift", "&Chinese Coins",
        "&Pa Kua Solitaire", "&Trigram Puzzle", "P'ang Ho Chi (&Elements)" };
    // The games go after their menus, in order: the Games menu comes before the pop-up.
    int at = 0;
    // Finds the row of the Games menu by name, so rows can be added above it without adjusting an
    // index. The loop ends only on a match, so the v_games row has to stay in the list.
    while (m.at(at).name != QLatin1String("v_games"))
        ++at;
    // Counts down because each insert lands directly after v_games and pushes the earlier ones
    // along. Item 5 goes in first and item 0 last, which leaves them in the order 0 to 5.
    for (int k = 5; k >= 0; --k)
        m.insert(at + 1, { "v_games", QStringLiteral("vgames(%1)").arg(k), gameCaptions[k], "" });
    // Appending in rising order is enough here, because p_games is the last row of the list and
    // its items land right behind it.
    for (int k = 0; k < 6; ++k)
        m.append({ "p_games", QStringLiteral("fgames(%1)").arg(k), gameCaptions[k], "" });
    return m;
}

} // namespace

// The list is built on the first call and shared by later ones. Since it is const and lives until
// the program ends, the pointers that find() hands out into it stay valid.
const QList<Command> &commands()
{
    static const QList<Command> c = buildCommands();
    return c;
}

// Returns the row for a control's name, or null when there is none, as for separators such as f_s1
// and menus such as m_file. The comparison is exact and case-sensitive.
const Command *find(const QString &source)
{
    // A copy, because the name may be rewritten below. The prefix is 12 characters long including
    // the bracket, so "SSCommand10(3)" leaves "3)" and becomes "Image10(3)", which finds the
    // QvPart row.
    QString s = source;
    // A hints-panel button runs the command of the toolbar picture with its index.
    if (s.startsWith(QLatin1String("SSCommand10(")))
        s = QLatin1String("Image10(") + s.mid(12);
    for (const Command &c : commands())
        if (c.source == s)
            return &c;
    return nullptr;
}

const QList<MenuItem> &menuItems()
{
    static const QList<MenuItem> m = buildMenu();
    return m;
}

// The first number is the k of Image10(k), and here it also equals the row's position. The flag
// splits the pictures into two groups, and the last number gives the place within a group: 1 to 8
// once in each, plus 0 for the exit picture.
const QList<Picture> &pictures()
{
    // Sorted by that place, the true group runs 16, 2, 8, 6, 0, 4, 11, 14, 15 and the false group
    // 1, 3, 7, 5, 10, 9, 12, 13. A picture moved to another place has to swap with the one already
    // there.
    static const QList<Picture> p = {
        { 0, "The Lo Pan Compass", true, 4 },
        { 1, "Chinese Horoscope", false, 1 },
        { 2, "Compass School Feng Shui", true, 1 },
        { 3, "Astrological Relationships", false, 2 },
        { 4, "Feng Shui Measurements", true, 5 },
        { 5, "Throw I Ching", false, 4 },
        { 6, "Flying Star Feng Shui", true, 3 },
        { 7, "Nine Star Ki Astrology", false, 3 },
        { 8, "Black Hat School Feng Shui", true, 2 },
        { 9, "Mah Jong Divination", false, 6 },
        { 10, "I Ching Lottery", false, 5 },
        { 11, "Essential Oils for Feng Shui", true, 6 },
        { 12, "The Almanac of Auspicious Days", false, 7 },
        { 13, "Monthly Astrological Calendar", false, 8 },
        { 14, "Feng Shui Elements for each Day", true, 7 },
        { 15, "Numerology - the meaning of your name", true, 8 },
        { 16, "Exit Feng Shui", true, 0 },
    };
    return p;
}

// The names must match source names in the command table, where each of these buttons has its own
// row; the text is the tip shown for the button.
const QList<SmallButton> &smallButtons()
{
    static const QList<SmallButton> b = {
        { "SSCommand14", "Add new Names or change Details", false },
        { "SSCommand15", "The Feng Shui Topic Browser", false },
        { "SSCommand1", "Daily Elements", false },
        { "SSCommand2", "Numerology", false },
        { "SSCommand3", "Daily Almanac", false },
        { "SSCommand6", "Click to see your Fortune", false },
        { "SSCommand12", "Click to View the Chinese Calendar", false },
        { "SSCommand13", "Click to See the Tip of the Day", true },
    };
    return b;
}

// The number is the picture index, not the row's position, and the rows are deliberately not in
// numeric order: the fourth row is for picture 8. Indexes 0 to 15 occur once each, and the exit
// picture, 16, has no hint. Code that wants the text for a picture must search by number.
const QList<Hint> &hints()
{
    static const QList<Hint> h = {
        { 1, "Display your Chinese Horoscope, including Chinese Animal, Heavenly Stem and Elements." },
        { 2, "Use the Compass School to view your Lucky and Unlucky Feng Shui Locations. " },
        { 3, "Check the Feng Shui and Pa Kua Compatibility between you and your partner." },
        { 8, "Use the Black Hat School (BHS) method of Feng Shui, popular in North and South America." },
        { 7, "See how the Nine Star Ki Astrology (based on the Lo Shu Square) views your Character." },
        { 6, "Use the Feng Shui Flying Star method to work out the best locations in your house or room." },
        { 5,
            "Throw I Ching - ancient Chinese art of Divination. This will provide clues to the answers to your "
            "questions." },
        { 0, "Take readings based on the rings of the Lo Pan compass to determine the most auspicious directions." },
        { 10, "Use the I Ching to generate Lottery numbers, and use the readings to help you chose a lucky set." },
        { 4,
            "Use the Feng Shui Ruler to determine the most favourable measurements for your house and its "
            "furniture." },
        { 9, "Use the Mah Jong Tiles for Divination, like the Western Tarot." },
        { 11, "Find the appropriate Essential Oils for your Feng Shui enrichments and cures." },
        { 12, "Use the Almanac to find Auspicious days for important activities." },
        { 14, "Check out the Feng Shui Elements for the Year, Month and Day of any Date." },
        { 13, "Look at the month ahead to find out the good and bad days." },
        { 15, "Use Numerology to discover the meaning behind your name or date of birth." },
    };
    return h;
}

// A command without a window can always run, and the empty name is never looked up. For the others
// the answer depends on the registrations made so far, so it has to be asked after the windows
// have registered.
bool available(const Command &c)
{
    return c.window.isEmpty() || QvWindows::isRegistered(c.window);
}

} // namespace QvCommands
