#pragma once
// Base of every window the main window opens: a modal dialog with geometry in
// twips, centred over the main window when it first shows (unless it placed
// itself, or asked to be centred on the screen), the help-panel toggle between
// a narrow and a wide width, and buttons that open other windows or print.

#include <QDialog>

#include <functional>

class QAbstractButton;

class QvDialog : public QDialog {
    Q_OBJECT
public:
    explicit QvDialog(const QString &name, QWidget *parent = nullptr);

    // Client area size in twips.
    void setClientTwips(int width, int height);

    // Centre over the main window (a negative position becomes 0).
    void centreOverMain();
    // Centre on the screen (a negative position becomes 0).
    void centreOnScreen();

    // Where the window goes when it first shows and has not centred itself:
    // over the main window (the default), on the screen, or where it was put.
    enum class Placement { OverMain, OnScreen, AsPlaced };
    void setPlacement(Placement placement) { m_placement = placement; }

    // The help toggle: narrow and wide client widths in twips. The button's
    // caption switches between "Help >>" and "<< Help".
    void setupHelpToggle(QAbstractButton *button, int narrowTwips, int wideTwips);
    // Copies Instruct into HelpNextShows and runs the toggle once (as a window does when it loads).
    void applyInitialHelp();
    // Runs the help button's handler: shows the panel when HelpNextShows is True,
    // hides it when False, then inverts HelpNextShows.
    void toggleHelp();
    bool helpShown() const { return m_helpShown; }

    // A button that opens the named window modally over this one; disabled
    // while that window is not part of the program. before runs first (it sets
    // the request variables).
    void wireOpener(QAbstractButton *button, const QString &window, std::function<void()> before = {});
    // A print button: sets PrintChoice to the report code and opens the print
    // dialog; disabled while the dialog or that report is missing.
    void wirePrint(QAbstractButton *button, int reportCode);

protected:
    void showEvent(QShowEvent *e) override;

private:
    Placement m_placement = Placement::OverMain;
    bool m_placed = false;
    QAbstractButton *m_helpButton = nullptr;
    int m_narrow = 0;
    int m_wide = 0;
    bool m_helpShown = false;
};
