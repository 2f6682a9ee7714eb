#pragma once
// The main window: menus, the two toolbars of feature pictures, the top bar
// with the people list and the date, the status bar with the tip and the
// hour, the work area with its overlays, the hints panel, and the hidden
// picture stores and palettes other windows copy from.

#include <QHash>
#include <QMainWindow>

#include <functional>

#include "QvCodes.h"
#include "QvMainAccess.h"

class QAction;
class QCheckBox;
class QLabel;
class QMenu;
class QTimer;
class QvComboBox;
class QvImage;
class QvPanel;

namespace QvCommands {
struct Command;
}

class Quorvale : public QMainWindow, public QvMainAccess {
    Q_OBJECT
public:
    explicit Quorvale(QWidget *parent = nullptr);
    ~Quorvale() override;

    // QvMainAccess
    QWidget *mainWidget() override { return this; }
    QPixmap storePicture(const QString &store, int index) override;
    void selectListPosition(int position) override;
    int listPositionOf(int person) override;

    // Runs the command of a menu item, picture or button by its objectName.
    void runCommand(const QString &source);
    // Enables each command whose window is registered (run after registration).
    void updateCommandStates();

    // The people list with the full item text (first name, surname, birth date).
    void fillPeopleList(bool withSurname = true);
    // The daily panels as start-up fills them.
    void setDatePanel(const QString &caption, bool newYearsDay);
    void setDateTooltip(const QString &tip);
    void setHourPanel(const QString &caption, const QString &tooltip);
    void showRandomTip();
    // The hints panel and its check box as the setting says.
    void applyShowHint();
    // Copies the hints-panel tooltips onto the toolbar pictures.
    void copyPictureTooltips();
    // The essential-oils items follow OilsAvailable; the pop-up menu never shows on the bar.
    void applyMenuVisibility();
    void setMainCaption();

    // The overlays (the Show menu and pop-up commands).
    void toggleElements();
    void toggleTrigrams();
    void toggleDirections();
    void showHints();
    void layoutElementRing();
    void layoutTrigramRing();
    // The layout the window runs whenever its size changes.
    void layoutWindow();
    // Sets the overlay captions of the Show menu and the pop-up menu.
    void updateOverlayCaptions();
    // The pop-up menu at a global position, as a right click on the background opens it.
    void popupAt(const QPoint &globalPos);

    // Shutdown runs when the window closes, once start-up has finished.
    void setShutdownHandler(std::function<void()> handler) { m_shutdown = std::move(handler); }

    QAction *action(const QString &name) const { return m_actions.value(name); }
    QMenu *menu(const QString &name) const { return m_menus.value(name); }

protected:
    void closeEvent(QCloseEvent *e) override;
    void changeEvent(QEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    void buildMenus();
    void buildBars();
    void buildToolbars();
    void buildWorkArea();
    void buildHintsPanel();
    void buildStores();
    // The pictures of the bars, the toolbars and the work area, at the screen's device
    // pixel ratio; the hints panel's once it has shown.
    void drawPictures();
    void drawHintPictures();
    void execute(const QvCommands::Command &c);
    void openDirectory(bool withSurname);
    void openDetail(QLabel *picture, QvGlobal::DetailKindCode kind, int index, bool ignoreErrors);
    QLabel *control(const QString &name) const;
    static void ensurePicture(QLabel *l, const QString &store, int index);
    static void ensureOverlayPictures(QLabel *const *pictures, int count, const QString &store);

    QWidget *m_client = nullptr;
    QHash<QString, QAction *> m_actions;
    QHash<QString, QMenu *> m_menus;
    QvPanel *m_topBar = nullptr; // SSPanel9
    QvPanel *m_statusBar = nullptr; // SSPanel4
    QvPanel *m_leftBar = nullptr; // SSPanel2
    QvPanel *m_rightBar = nullptr; // SSPanel14
    QvPanel *m_forPanel = nullptr; // SSPanel1
    QvComboBox *m_people = nullptr; // Combo1
    QvPanel *m_date = nullptr; // SSPanel8
    QvPanel *m_tip = nullptr; // SSPanel12
    QvPanel *m_hour = nullptr; // SSPanel13
    QvPanel *m_hints = nullptr; // SSPanel10
    QCheckBox *m_hintCheck = nullptr;
    QvImage *m_background = nullptr; // Image11
    QvImage *m_side = nullptr; // Image1
    QLabel *m_title = nullptr; // Label22
    QLabel *m_decoration = nullptr; // Image12
    QLabel *m_exitLabel = nullptr; // Label23
    QvPanel *m_webLabels[2] = {}; // Label21(0..1)
    QLabel *m_pictures[17] = {}; // Image10(k)
    QWidget *m_smallButtons[16] = {};
    QLabel *m_elements[5] = {}; // Image7
    QLabel *m_trigrams[8] = {}; // Image2
    QLabel *m_directions[4] = {}; // Image8
    QTimer *m_timer = nullptr; // Timer1
    std::function<void()> m_shutdown;
    bool m_shutdownDone = false;
    bool m_hintPictures = false;
    qreal m_pictureRatio = 1.0;
};
