#pragma once
// The I Ching consultation: one hexagram at a time with its two trigrams, its
// character picture, texts and image line. A standard consultation casts the
// hexagram (at random, by yarrow stalks or by three coins); a personal reading
// opens on the hexagram of two people's trigrams.

#include <QPixmap>

#include "QvDialog.h"
#include "QvRuntime.h"

class QLabel;
class QPushButton;
class QTimer;
class QvComboBox;
class QvImage;
class QvPictureButton;

namespace QvIChingShared {
// "  1 : Ch'ien  -  'The Creative'": the chooser's item for HexagramIndex i.
QString listItem(int i);
// The hexagram's character picture from the hexagram archive; null when missing.
QPixmap hexagramPicture(int hexagram);
// The upper and lower trigram of a hexagram, from HexagramTable.
void trigramsOf(int hexagram, int &upper, int &lower);
// The text colour of a trigram: its element's colour.
QvRuntime::QvColour TrigramColour(int trigram);
// The trigram made of three lines (bottom first, 0 yin, 1 yang).
int LinesToTrigram(int bits);
} // namespace QvIChingShared

class QvIChing : public QvDialog {
    Q_OBJECT
public:
    explicit QvIChing(QWidget *parent = nullptr);

    // Casting by method 0 random, 1 yarrow stalks, 2 coins (the Command3 buttons).
    void cast(int method);
    // Swaps the trigrams on show (SSCommand2).
    void invert();
    // Shows the hidden chooser in place of its label.
    void showChooser();

    int shownHexagram() const { return m_shownHexagram; }
    int shownUpper() const { return m_shownUpper; }
    int shownLower() const { return m_shownLower; }
    bool inverted() const { return m_inverted; }

    void done(int result) override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void chooserChanged();
    void ShowHexagram();
    void openTrigramDetails(int k);
    void restoreMainTimer();

    QvImage *m_picture; // Image2
    QLabel *m_heading; // Label21
    QLabel *m_name; // Label4
    QLabel *m_title; // Label5
    QvImage *m_trigram[2]; // Image1(0..1)
    QLabel *m_trigramName[2]; // Label1(0..1)
    QLabel *m_trigramImages[2]; // Label23(0..1)
    QvPictureButton *m_invert; // SSCommand2
    QLabel *m_orientation; // Label9
    QLabel *m_number; // Label6
    QLabel *m_keywords; // Label2
    QLabel *m_reading; // Label13
    QLabel *m_image; // Label16
    QLabel *m_cover; // Picture2
    QvPictureButton *m_print; // SSCommand7
    QLabel *m_banner; // Label10
    QvComboBox *m_chooser; // Combo1
    QPushButton *m_help; // Command2
    QLabel *m_castFrame; // Label24
    QLabel *m_instructions; // Label22
    QLabel *m_smallPicture; // Image9

    int m_shownUpper = 0;
    int m_shownLower = 0;
    int m_shownHexagram = -1;
    bool m_inverted = false;
    bool m_savedTimerEnabled = false;
    bool m_timerRestored = false;
};
