#pragma once
// Yin and yang: the thirty pairs of opposites in a grid, a pair named on the
// big symbol as the pointer comes to it, and the symbol's four colourings.

#include "QvComputedPage.h"

class QTableWidget;
class QvImage;

class QvYang : public QvComputedPage {
    Q_OBJECT
public:
    explicit QvYang(QWidget *parent = nullptr);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    void approachSymbol();
    void nextSymbol();
    qint16 m_pairChosen = 0; // PairChosen
    qint16 m_symbolIndex = 0; // SymbolIndex
    QvImage *m_symbol = nullptr;
    QvImage *m_hidden[4] = {};
    QTableWidget *m_grid = nullptr;
};
