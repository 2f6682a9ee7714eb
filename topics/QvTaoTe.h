#pragma once
// The Tao Te Ching: the 81 sayings, one at a time.

#include "QvComputedPage.h"

class QvComboBox;

class QvTaoTe : public QvComputedPage {
    Q_OBJECT
public:
    explicit QvTaoTe(QWidget *parent = nullptr);

private:
    void showSaying();
    QvComboBox *m_sayings = nullptr;
};
