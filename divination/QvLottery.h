#pragma once
// The I Ching lottery: a set of distinct numbers, each shown as the hexagram
// of that King Wen number with its two trigrams, name and title; the mouse
// over a slot shows its keywords and advice.

#include "QvDialog.h"
#include "QvSpinButton.h"

class QLabel;
class QToolButton;

class QvLottery : public QvDialog {
    Q_OBJECT
public:
    explicit QvLottery(QWidget *parent = nullptr);

    // A new set of numbers (SSCommand3).
    void draw();
    // The arrows of SpinButton1(k): k 0 the count, 1 the highest number.
    void spinUp(int k);
    void spinDown(int k);
    // The mouse over slot k.
    void hoverSlot(int k);
    int slotHexagram(int k) const { return m_slotHexagram[k]; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void ShowLotterySlots();

    QLabel *m_number[11]; // Label11(0..10)
    QLabel *m_trigram[22]; // Image6(0..21)
    QLabel *m_frame[11]; // Label10(0..10)
    QLabel *m_store[8]; // Image7(0..7)
    QLabel *m_setting[2]; // Label8(0..1)
    QLabel *m_titles; // Label12
    QLabel *m_keywords; // Label15
    QLabel *m_advice; // Label16
    int m_slotHexagram[11] = {};
};
