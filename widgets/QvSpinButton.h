#pragma once
// A spin button: an up and a down arrow stacked, no value of its own; held
// down, an arrow repeats.

#include <QWidget>

class QToolButton;

class QvSpinButton : public QWidget {
    Q_OBJECT
public:
    explicit QvSpinButton(QWidget *parent = nullptr);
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
