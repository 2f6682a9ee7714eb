#pragma once
// "Feng Shui - Tip of the Day": one tip at a time, paged at random or found by
// a search, with a random proverb and a random painting from painting.dat.
// "Close" only hides the dialog: the program keeps one instance for the whole
// run (see kept()), so it shows the same tip, search and painting next time.

#include <QSize>

#include "QvDialog.h"

class QLabel;
class QPixmap;
class QLineEdit;
class QPushButton;
class QvImage;

class QvTips : public QvDialog {
    Q_OBJECT
public:
    // Creates the dialog and runs its load: the search in force restarts at the
    // first tip, otherwise a random tip is shown.
    explicit QvTips(QWidget *parent = nullptr);

    // "Next >>": the next match of the search in force, or a random tip.
    void searchTips();
    // "Find": a new text starts at the first tip, the same text moves on.
    void find();
    void newProverb();
    void showRandomPainting();

    // The painting area in twips of the dialog's inner area.
    static constexpr int AreaLeft = 4080;
    static constexpr int AreaTop = 540;
    static constexpr int AreaMargin = 120;

    // The row of the tip shown: 0 before the first, -1 after a fruitless search.
    // It outlives the dialog, as the search does.
    static int tipShown();

    // The one instance the main window's commands show, loaded on first use and
    // kept, hidden, between showings until the user unloads it (the small
    // picture of the left strip).
    static QvTips *kept(QWidget *caller);
    // Tests: forget the kept dialog and the row shown, as at start-up.
    static void resetRun();

private:
    void unloadSelf();
    void keepAPainting();
    void placePainting(const QPixmap &pm);
    void setMainTip(const QString &text, const QString &tooltip);

    QLabel *m_title; // Label2
    QLabel *m_text; // Label1
    QLineEdit *m_search; // Text1
    QvImage *m_proverb; // Label14
    QvImage *m_painting; // Image4
    QLabel *m_measure; // Picture1
};

// What the window opener shows for "QvTips": it opens the kept dialog modally
// and returns its result, so the kept dialog survives the opener's clean-up.
class QvTipsShowing : public QDialog {
    Q_OBJECT
public:
    explicit QvTipsShowing(QWidget *caller);
    int exec() override;
};
