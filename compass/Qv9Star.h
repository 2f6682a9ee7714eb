#pragma once
// Nine Star Ki: a person's principal, character and energetic numbers with
// their readings, the trigram and element of the principal star, the birth
// chart, the stars that help and hinder, a comparison with another person or
// a famous name, the year and month predictions and a Tao Te Ching chapter.

#include "QvDialog.h"

#include <QDate>

class QLabel;
class QTabWidget;
class QvComboBox;
class QvImage;
class QvPanel;
class QvPictureButton;

class Qv9Star : public QvDialog {
    Q_OBJECT
public:
    explicit Qv9Star(QWidget *parent = nullptr);

    // The principal number (1..9) of a directory slot; -1 when no calendar row holds the birth date.
    static int PrincipalNumber(int person);
    // Time quality of a star for a principal number: 0 very auspicious, 1 good,
    // 2 relaxing, 3 possibly inauspicious; 0 when either lies outside 1..9.
    static int TimeQuality(int star, int principal);
    // The text of an element pair (FiveElementIndex, either order).
    static QString ElementPairText(int a, int b);

    void personChosen(); // Combo1_Click
    void comparisonChosen(); // Combo2_Click
    void famousPick(); // SSCommand1_Click
    void switchPeople(); // SSCommand2_Click

private:
    void buildNature(QWidget *page);
    void buildAspect(QWidget *page);
    void buildRelationships(QWidget *page);
    void buildPredictions(QWidget *page);
    void buildTao(QWidget *page);
    void buildPalette();
    void buildButtons();
    void buildHelp();
    void FillStarTexts();
    void ShowPredictions();
    void CompareStars();
    void colourFromPalette(QvPanel *panel, bool wholeTip);
    void openDetails(QWidget *source, int kind, int index);
    void openStarDetails(QvPanel *panel);
    bool reportNotFound(int person);
    void tabChanged();

    QvComboBox *m_people; // Combo1
    QvComboBox *m_compare; // Combo2
    QTabWidget *m_tabs;
    QvPanel *m_numbers[17]; // SSPanel2(0..16)
    QvPanel *m_palette[9]; // SSPanel1
    QvPanel *m_stars[6]; // SSPanel3
    QvPanel *m_chart[9]; // SSPanel4
    QLabel *m_marker; // Label53
    QLabel *m_swatch[3]; // Label30
    QvImage *m_trigramPicture; // Image2
    QvImage *m_elementPicture; // Image4
    QvImage *m_quality[4]; // Image1, the hidden time-quality pictures
    QvImage *m_prediction[2]; // Image3
    QvPictureButton *m_famous; // SSCommand1
    QLabel *m_famousNote; // Label23
    QLabel *m_help; // Label25
    int m_trigram = -1;
    int m_element = -1;
    int m_shownPerson = -1;
    int m_shownCompare = -1;
};
