#pragma once
// A spin button: an up and a down arrow and nothing else; the window decides
// what a step means.

#include <QWidget>

class QToolButton;

class QvLoPanSpin : public QWidget {
    Q_OBJECT
public:
    explicit QvLoPanSpin(QWidget *parent, const QString &name);
    QToolButton *upButton() const { return m_up; }
    QToolButton *downButton() const { return m_down; }

signals:
    void spinUp();
    void spinDown();

protected:
    void resizeEvent(QResizeEvent *e) override;

private:
    QToolButton *m_up;
    QToolButton *m_down;
};

// Small drawn pictures of the direction buttons: 0 jump to a reading, 1 back
// to the facing direction, 2 to the mountain (sitting) direction.
QPixmap qvDirectionButtonPicture(int kind, int px);

// The energy cycle button: rising and falling bars in the level colours.
QPixmap qvEnergyButtonPicture(int px);
