#pragma once
// Mah Jong divination: the 144 tiles lie face down in two rings; after a deal
// the user picks 13 backs, which are laid face up in a cross of five areas,
// and the reading list gives the meaning of every place.

#include <QPixmap>

#include "QvDialog.h"

class QLabel;
class QPushButton;
class QTimer;
class QvImage;
class QvListBox;

class QvMaJong : public QvDialog {
    Q_OBJECT
public:
    explicit QvMaJong(QWidget *parent = nullptr);

    // A new deal (passes 0 or more; above 0 animated) or, for -1, the same deal
    // with the layout cleared.
    void ShuffleTiles(int passes);
    // A click on back k.
    void pick(int back);
    // The status line's double-click: the same deal, a new reading.
    void restartReading();
    // The reading text of a laid tile's tooltip.
    static QString TileReadingText(const QString &text);
    // The symbol texts by kind (0 bamboo .. 6 flowers) and index.
    static QString symbolText(int kind, int index);

    int tileAt(int back) const { return m_board[back]; }
    int pickCount() const { return m_pickCount; }
    bool dealing() const { return m_pass >= 0; }
    // The pause after each tile of an animated deal (tests use 0).
    void setDealInterval(int ms) { m_dealInterval = ms; }

    void done(int result) override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void dealTile();
    void finishDeal();
    void fillReading();
    void toggleHelp();

    QvImage *m_back[144]; // Image1(0..143)
    QLabel *m_design[6]; // Image2(0..5)
    QLabel *m_place[13]; // Image10(0..12)
    QvListBox *m_reading; // List1
    QLabel *m_heading; // Label8
    QLabel *m_status; // Label18
    QLabel *m_instructions; // Label9 and the help texts
    QList<QLabel *> m_helpTexts;
    QPushButton *m_shuffle; // Command1
    QPushButton *m_help; // Command3
    QTimer *m_timer;

    int m_board[144];
    int m_laid[7][9] = {}; // LaidCount by kind and symbol
    int m_pickCount = 0;
    // The deal in progress: pass, tile, passes asked for, the running offset.
    int m_pass = -1;
    int m_tile = 0;
    int m_passes = 0;
    int m_offset = 0;
    int m_dealInterval = 2;
};
