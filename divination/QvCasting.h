#pragma once
// The casting dialogs of the I Ching window: the splash shown before every
// cast, the three coins and the yarrow stalks. Both casts build six lines from
// the bottom and leave the hexagram in CastResult, -1 when cancelled.

#include "QvDialog.h"
#include "QvRuntime.h"

class QLabel;
class QPushButton;
class QTimer;
class QvPictureButton;

// The instructions splash: no caption bar; its button closes it.
class QvThrow : public QvDialog {
    Q_OBJECT
public:
    explicit QvThrow(QWidget *parent = nullptr);
};

class QvCoins : public QvDialog {
    Q_OBJECT
public:
    explicit QvCoins(QWidget *parent = nullptr);
    // The throw button (Command1): a throw, or the reading after the sixth.
    void throwCoins();
    void restart();
    int throwsLeft() const { return m_throwsLeft; }
    int castLine(int b) const { return m_castLines(b); }

private:
    QPushButton *m_throw;
    QLabel *m_coin[18]; // Image2(0..17)
    QLabel *m_line[6]; // Image4(0..5)
    QLabel *m_face[2]; // Image1(0..1)
    QLabel *m_linePicture[2]; // Image3(0..1): yin, yang
    int m_throwsLeft = 6;
    QvRuntime::QvArray<qint16> m_castLines { 0, 5 };
};

class QvYarrow : public QvDialog {
    Q_OBJECT
public:
    explicit QvYarrow(QWidget *parent = nullptr);

    // Runs step StepIndex ("&Next"), or step k (its button).
    void next();
    void runStep(int k);
    // "&Cycle" / "&Stop", "&Fast", "&Restart", "&Quit".
    void cycle();
    void fast();
    void restart();
    void quit();
    // The pause between the steps of a cycle (one second; tests shorten it).
    void setCycleInterval(int ms);
    bool running() const { return m_mode != Idle; }

    int stepIndex() const { return m_stepIndex; }
    int lineCount() const { return m_lineCount; }
    int castLine(int b) const { return m_castLines(b); }
    int leftPile() const { return m_leftPile; }
    int rightPile() const { return m_rightPile; }
    int passValue(int pass) const { return pass == 1 ? m_pass1 : pass == 2 ? m_pass2 : m_pass3; }

    void done(int result) override;

    // A pile's remainder: take four away while more than four are left.
    static int remainder(int pile);

private:
    enum Mode { Idle, Cycling, Fasting };
    void tick();
    void stopRun();
    void makeLine();
    void setStepLabel(int k, int value);
    void syncLabels();

    QLabel *m_progress; // Label4
    QWidget *m_steps; // holds the step buttons; disabled while a run goes on
    QPushButton *m_step[15]; // Command1(0..14)
    QLabel *m_stepLabel[17]; // Label2(0..16); 5 and 11 unused
    QLabel *m_total[3]; // Label22, Label23, Label24
    QLabel *m_value[3]; // Label19, Label20, Label21
    QPushButton *m_next; // Command5
    QPushButton *m_cycle; // Command6
    QPushButton *m_fast; // Command7
    QPushButton *m_ok; // Command4
    QLabel *m_lineNumber[6]; // Label5(0..5)
    QLabel *m_line[6]; // Image2(0..5)
    QLabel *m_lineWord[6]; // Label6(0..5)
    QLabel *m_linePicture[3]; // Image1(0..2): yin, yang, blank
    QLabel *m_name; // Label7
    QLabel *m_number; // Label8
    QTimer *m_timer;

    int m_leftPile = 0;
    int m_rightPile = 0;
    int m_pass1 = 0;
    int m_pass2 = 0;
    int m_pass3 = 0;
    int m_stepIndex = 0;
    int m_lineCount = 0;
    bool m_cycleStop = true;
    Mode m_mode = Idle;
    int m_cycleInterval = 1000;
    QvRuntime::QvArray<qint16> m_castLines { 0, 5 };
};
