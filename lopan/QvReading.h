#pragma once
// "Lo Pan Compass Reading": one whole-degree bearing read through the rings
// of the Earth, Man and Heaven plates, with the star, the season and the time
// of the bearing and the totals of yin, yang and the five elements. The
// printed Lo Pan report reads its labels.

#include "QvDialog.h"
#include "QvLoPanRules.h"

class QLabel;
class QLineEdit;
class QvImage;
class QvPanel;
class QvSpinButton;

class QvReading : public QvDialog {
    Q_OBJECT
public:
    explicit QvReading(QWidget *parent = nullptr);

    qint16 readingBearing() const { return m_bearing; }
    void showReading();
    // The direction controls.
    void spin(int step);
    void jump();
    void resetTo(int bearing);

    // The typed bearing as a number: strictly a decimal number in the user's
    // locale that rounds into 16 bits; false for anything else.
    static bool typedBearing(const QString &text, qint16 &value);

private:
    struct Cell {
        QvImage *picture = nullptr;
        QLabel *name = nullptr;
        QLabel *meaning = nullptr;
        QLabel *polarity = nullptr;
    };
    Cell makeCell(const char *picture, const char *name, const char *meaning, const char *polarity, int left, int top);
    void fillCell(Cell &cell, const QvLoPanRules::Sign &sign);
    void colourAndCount(QLabel *polarity);
    void showStar(int star);
    void showSeason(int row, int nextRow);
    void showRingDetail(const QString &tag);

    qint16 m_bearing = 0;
    int m_totals[9] = {};
    Cell m_earthEarly, m_earthBranch, m_earthLater, m_earthMountain, m_earthStem, m_dragon;
    Cell m_manBranch, m_manLater, m_manMountain, m_manStem;
    Cell m_heavenBranch, m_heavenLater, m_heavenMountain, m_heavenStem;
    QLabel *m_reading;
    QLabel *m_direction;
    QvPanel *m_star;
    QLabel *m_starTrigram;
    QLabel *m_starWords;
    QLabel *m_seasonName;
    QLabel *m_seasonMeaning;
    QLabel *m_seasonFrom;
    QLabel *m_seasonUntil;
    QLabel *m_time;
    QLabel *m_totalLabels[7];
    QLineEdit *m_typed;
    QvSpinButton *m_spin;
    QLabel *m_instructions;
};
