#pragma once
// The compass school window: a person's Kua number, trigram, element and
// life group, and either the eight Eight Mansions locations (compass school)
// or the eight enrichment areas (Black Hat school), chosen when it opens.

#include "QvDialog.h"
#include "QvRuntime.h"

class QLabel;
class QPushButton;
class QRadioButton;
class QvComboBox;
class QvImage;
class QvPanel;
class QvPictureButton;

class QvPaKua : public QvDialog {
    Q_OBJECT
public:
    explicit QvPaKua(QWidget *parent = nullptr);

    // The reading of the person chosen in the list.
    void showPerson();
    int shownKua() const { return m_shownKua; }
    bool locationsMode() const { return m_locationsMode; }

private:
    void buildDiagram();
    void buildRightSide();
    void buildHelp();
    void setView(int index);
    void directionChosen();
    void sectorClicked(int d);
    void sectorDoubleClicked(int d);
    void openLocationRow(int row);
    void openIChing();
    void openDetails(QWidget *picture, int kind, int index);

    QvComboBox *m_people;
    QvComboBox *m_directions; // Combo2
    QvComboBox *m_aspirations; // Combo3
    QLabel *m_title; // Label30
    QLabel *m_trigramFrame; // Label21
    QvImage *m_trigram[2]; // Image1(0), Image1(1)
    QLabel *m_trigramName; // Label3
    QLabel *m_trigramTitle; // Label43
    QLabel *m_lifeGroup; // Label7
    QLabel *m_stem[3]; // Label5(0..2)
    QvImage *m_stemPicture; // Image4
    QvImage *m_diagram; // Image5
    QLabel *m_kua; // Label8
    QvPanel *m_sector[8]; // Label2
    QvPanel *m_ring[8]; // Label6
    QvImage *m_animal[4]; // Image7
    QLabel *m_captionBar; // Label29
    QLabel *m_rows[8]; // Label4
    QvPictureButton *m_rowButtons[8]; // SSCommand1
    QvImage *m_directionPicture; // Image3
    QvPictureButton *m_iChing; // SSCommand2
    QLabel *m_helpFrame; // Label27
    QRadioButton *m_option[2];
    int m_shownKua = -1;
    int m_shownPerson = -1;
    bool m_locationsMode = true;
    QvRuntime::QvArray<qint16> m_slotLocation { 0, 8 };
    QvRuntime::QvArray<qint16> m_slotDirection { 0, 8 };
};
