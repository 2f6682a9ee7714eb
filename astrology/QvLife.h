#pragma once
// "Chinese Life Cycle": the twelve stages of life with a marker at an age, the
// elements and the five forces over the periods of life, the reading of the
// age's period and its lucky star and god. Built from the results the
// horoscope left behind and the current person's age.

#include "QvDialog.h"
#include "QvRuntime.h"

class QLabel;
class QvImage;

class QvLife : public QvDialog {
    Q_OBJECT
public:
    explicit QvLife(QWidget *parent = nullptr);

    // Shows everything for an age (an age below 0 counts as 0).
    void setAge(int age);

    // The element shown at each position of the element row (0..5).
    int positionElement(int position) const { return m_positionElements(position); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showLuckyStarAndGod(int age);
    void stageClicked(int stage, double xPixels);

    QLabel *m_stage[13];
    QLabel *m_mark[16];
    QLabel *m_cell[18];
    QvImage *m_elementPicture[5];
    QvImage *m_marker;
    QvRuntime::QvArray<qint16> m_positionElements { 0, 6 };
};
