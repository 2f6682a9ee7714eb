#pragma once
// The frame every game window shares: the fixed dialog centred over the main
// window, Restart and Close, the information button, the player's label, the
// beeps and message boxes, and moves animated on a timer. While a move is
// animating or the computer is taking its turn the window is busy: clicks on
// the board are dropped, and Restart or Close stop the animation first.

#include "QvDialog.h"
#include "QvRuntime.h"

#include <QPointF>

#include <functional>

class QPushButton;
class QTimer;
class QvPictureButton;

class QvGameWindow : public QvDialog {
    Q_OBJECT
public:
    QvGameWindow(const QString &name, const QString &caption, int widthTwips, int heightTwips, QvRuntime::QvColour back,
        QWidget *parent);

    // A move is on its way: board clicks are dropped until it ends.
    bool busy() const { return m_steps > 0; }
    // Runs the remaining steps of the move at once (tests, and nothing else needs it).
    void finishAnimation();
    // Milliseconds between animation steps for every game window (tests set 0).
    static void setStepInterval(int ms);

    // The first word of the current person's first name and "'s".
    static QString playerLabel();

protected:
    // Starts a new game; Restart and the load run it.
    virtual void restart() = 0;

    // Buttons of the frame, at their design places in twips.
    QPushButton *addRestart(const QString &name, int left, int top, int width = 1215, int height = 375);
    QPushButton *addClose(int left, int top, int width = 1215, int height = 375);
    // The "Feng Shui Information" button that shows a topic page; title, when
    // not empty, becomes TopicTitle first.
    QvPictureButton *addInformation(int left, int top, const QString &page, const QString &title = QString());

    // The load's last steps: centre over the main window and start a game.
    void startFirstGame();

    // An illegal click: the beep and nothing else.
    void refuse();
    // A result or complaint: the beep (unless quiet) and the box with the exclamation icon.
    void announce(const QString &text, const QString &title, bool withBeep = true);

    // Runs onStep(k) for k = 1..steps, one step per timer tick, then done.
    void animate(int steps, std::function<void(int)> onStep, std::function<void()> done);
    // Moves a widget from its place to target (both in twips) in equal steps.
    void slide(QWidget *piece, QPointF fromTwips, QPointF toTwips, int steps, std::function<void()> done);
    // Lets the window repaint before done runs (one step with nothing to move).
    void later(std::function<void()> done);
    // Drops the move in progress without running its end.
    void stopAnimation();

private:
    void step();

    QTimer *m_timer;
    int m_steps = 0;
    int m_done = 0;
    std::function<void(int)> m_onStep;
    std::function<void()> m_end;
};
