#pragma once
// "Feng Shui Lo Pan Compass": a click on the drawn compass chooses the
// building's facing mountain, the year list its 20-year period. The window
// leaves FacingMountain, CompassBearing and BuildingPeriod for the Flying Star
// chart, and the chart, the reading and the energy cycle read its controls.

#include "QvDialog.h"

class QLabel;
class QPushButton;
class QvComboBox;
class QvCompassFace;
class QvImage;
class QvLine;
class QvPanel;

class QvLoPan : public QvDialog {
    Q_OBJECT
public:
    explicit QvLoPan(QWidget *parent = nullptr);

    // A click and a mouse move on the compass at a point of the picture, in twips.
    void compassClick(const QPointF &twips);
    void compassMove(const QPointF &twips);
    // The year computation (the year list's click).
    void yearChanged();
    void showPeriodChart(int period);
    QvCompassFace *compass() const { return m_face; }

private:
    void layoutPicture();
    void showMountain(int slot, int mountain);

    QWidget *m_picture;
    QvCompassFace *m_face;
    QvLine *m_lines[3];
    QLabel *m_live;
    QLabel *m_direction;
    QLabel *m_compassLabel;
    QvImage *m_signPicture[2];
    QLabel *m_signName[2];
    QvComboBox *m_years;
    QLabel *m_era;
    QLabel *m_cycle;
    QvPanel *m_chart[9];
    QvPanel *m_palette[9];
    QPushButton *m_flyingStars;
    QPushButton *m_reading;
    QLabel *m_instructions;
};
