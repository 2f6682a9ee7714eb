#pragma once
// "Pa Kua Solitaire Game": peg solitaire on the 33-hole cross with yin yangs
// as pegs. One possible jump is made at once; several are offered as marked
// holes and the next click chooses.

#include "QvGameWindow.h"

#include <array>
#include <vector>

class QvImage;

class QvGame4 : public QvGameWindow {
    Q_OBJECT
public:
    explicit QvGame4(QWidget *parent = nullptr);

    // A click on hole i.
    void clickHole(int i);
    const std::array<int, 33> &holes() const { return m_holeState; }

protected:
    void restart() override;

private:
    void setHole(int i, int state, const QPixmap &picture);
    void jump(int position);

    std::array<QvImage *, 33> m_holes {};
    QvImage *m_peg;
    QvImage *m_question;
    QvImage *m_chosen;
    std::array<int, 33> m_holeState {};
    int m_selectedHole = 0;
    std::vector<int> m_legalJumps;
};
