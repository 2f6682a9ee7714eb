#pragma once
// "Flying Star : Geomantic Chart": the nine palaces of a building over the
// compass, each with its Earth base, facing and mountain (or yearly) star and
// the fortune of one pair of them; the palace detail, and the match of a
// room or a family member to the selected palace. The building's period comes
// from the Lo Pan window, whose year list the chart drives. The printed Flying
// Star report reads its captions.

#include <QDateTime>
#include <QPointer>

#include "QvDialog.h"
#include "QvSystem.h"
#include "QvLoPanRules.h"

class QLabel;
class QPushButton;
class QvComboBox;
class QvCompassFace;
class QvLine;
class QvPanel;
class QvSpinButton;

class QvChart : public QvDialog {
    Q_OBJECT
public:
    explicit QvChart(QWidget *parent = nullptr);

    // A click on the compass picture at a point in twips.
    void pictureClick(const QPointF &twips);
    void flyStars(int mode);
    void showPalace(int palace);
    void roomMatch();
    void familyMatch();
    void spinYear(int years);
    qint16 chartMountain() const { return m_chartMountain; }
    QDateTime chartYearDate() const { return m_chartYearDate; }

    // The star's title in a star tooltip: "1 - White Water Star ".
    static QString StarTitle(const QString &tip);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildingYearChanged();
    void compareModeChanged();
    void showYearCaption();
    void openStarDetail(const QLabel *box);
    QvPanel *makeStar(QWidget *parent, const QString &name, int l, int t, int size, int points);

    QPointer<QDialog> m_loPan;
    qint16 m_chartMountain = 0;
    QDateTime m_chartYearDate = QvSystem::now();
    QvLoPanRules::PairResult m_pair;
    int m_warnedPerson = -1;
    int m_warnedYear = 0;

    QWidget *m_picture;
    QvCompassFace *m_face;
    QvLine *m_pointer;
    QvPanel *m_earth[9];
    QvPanel *m_facing[9];
    QvPanel *m_second[9];
    QLabel *m_pairLabel[9];
    QLabel *m_selected;
    QvComboBox *m_mode;
    QLabel *m_currentYear;
    QvSpinButton *m_spin;
    QLabel *m_secondLegend;
    QLabel *m_bearing;
    QvComboBox *m_years;
    QLabel *m_eraCycle;
    QvPanel *m_periodStar;
    QLabel *m_location;
    QLabel *m_fortune;
    QLabel *m_fortuneText;
    QLabel *m_starLine[3];
    QLabel *m_starTitle[3];
    QLabel *m_starQuality[3];
    QvPanel *m_legend[4];
    QvComboBox *m_rooms;
    QLabel *m_roomVerdict;
    QLabel *m_roomText;
    QvComboBox *m_people;
    QLabel *m_personElement;
    QLabel *m_personScore;
    QLabel *m_personVerdict;
    QLabel *m_instructions;
};
