#pragma once
// One Eight Mansions location in detail: its name, meaning and advice, the
// direction with its trigram and element, and the room check that judges a
// room placed there and names the elements to increase and to decrease.

#include "QvDialog.h"

class QLabel;
class QvComboBox;

class QvPKLoc : public QvDialog {
    Q_OBJECT
public:
    explicit QvPKLoc(QWidget *parent = nullptr);

    // Verdict for room r (RoomIndex) in location type L: 2 best location,
    // 0 auspicious, 1 inauspicious.
    static int roomVerdict(int room, int location);
    // The element of direction d (DirectionIndex).
    static int directionElement(int d);

private:
    void checkRoom();

    int m_location = 0;
    QvComboBox *m_rooms;
    QLabel *m_verdict; // Label19
    QLabel *m_keepBox; // Label20
    QLabel *m_cutBox; // Label25
    QLabel *m_keep[2]; // Label21, Label22
    QLabel *m_cut[2]; // Label23, Label26
};
