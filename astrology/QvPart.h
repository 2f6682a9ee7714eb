#pragma once
// "Astrological Relationships from the Chinese Horoscope": a person and a
// partner (from the directory or among famous people) compared by year
// animal, year stem and Kua trigram, with the compatibility of their animals
// and an arrow per aspect for the flow of the five elements between them.

#include "QvDialog.h"
#include "QvRuntime.h"

class QLabel;
class QPushButton;
class QvComboBox;
class QvImage;
class QvPictureButton;

class QvPart : public QvDialog {
    Q_OBJECT
public:
    explicit QvPart(QWidget *parent = nullptr);

    // Computes side k (0 person, 1 partner) and the joint readings (the click of Combo1(k)).
    void showRelationship(int k);

    // The element of a side's aspect (0 animal, 1 stem, 2 trigram); -1 for
    // aspect 0 while the side is not shown.
    int aspectElement(int side, int aspect) const { return m_aspectElements(side, aspect); }

private:
    void buildSide(int k, int top);
    void buildJoint();
    void buildHelpStrip();
    void showFamousPartner();
    void showIChing();
    // trigram: the trigram picture to disable while the viewer is open, or null.
    void openDetails(QvImage *trigram, int kind, int index);
    int selectedDatum(int k) const;

    QvComboBox *m_list[2];
    QvImage *m_trigram[2];
    QvImage *m_arrow[3];
    QvImage *m_key[5];
    QvPictureButton *m_iChing;
    QLabel *m_instructions;
    QvRuntime::QvArray<qint16> m_sideAnimals { 0, 1 };
    QvRuntime::QvArray2<qint16> m_aspectElements { 0, 1, 0, 2 };
    // The person each side shows, -1 before its first reading.
    int m_shown[2] = { -1, -1 };
};
