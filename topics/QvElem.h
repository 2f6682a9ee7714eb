#pragma once
// The cycles of the five elements: the elements round a pentagon in the order
// of the chosen cycle, the top first and on clockwise.

#include "QvComputedPage.h"

#include <array>

class QLabel;
class QvComboBox;
class QvImage;

class QvElem : public QvComputedPage {
    Q_OBJECT
public:
    explicit QvElem(QWidget *parent = nullptr);
    // The corners' elements as now shown (CycleOrder).
    const std::array<qint16, 5> &cycleOrder() const { return m_order; }

private:
    void showCycle();
    QvComboBox *m_cycles = nullptr;
    std::array<qint16, 5> m_order {};
    QvImage *m_pictures[5] = {};
    QLabel *m_names[5] = {};
};
