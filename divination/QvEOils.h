#pragma once
// Essential oils by the five elements: for the chosen element the oils that
// complement it, the oils of the element that produces it and those of the
// element that destroys it; a click on an oil shows its Latin name, aroma and
// notes from the essential.oil file.

#include "QvDialog.h"
#include "QvRuntime.h"

class QLabel;
class QvComboBox;
class QvImage;
class QvListBox;

class QvEOils : public QvDialog {
    Q_OBJECT
public:
    explicit QvEOils(QWidget *parent = nullptr);

    // Fills OilTable: name, element and aroma class of the 77 oils.
    void Set_Oils();
    int OilCount() const { return m_oilCount; }
    QString OilTable(int i) const { return m_oilTable(i); }

    // A click on the compass picture at a point in twips, and on direction picture k.
    void compassClicked(float x, float y);
    void directionClicked(int k);
    // A click on oil list k.
    void oilClicked(int k);
    // The supplier's web page.
    void openSupplier();
    static QString supplierAddress();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void elementChosen();
    // The detail panel as the window opens: no oil shown.
    void showNoOil();
    // The general advice on using the oils: the head of the notes file, or ours.
    void showAdvice();
    void openElementDetails();

    QvComboBox *m_elements; // Combo1
    QvImage *m_element; // Image1
    QLabel *m_heading[3]; // Label2, Label4, Label5
    QLabel *m_picture[3]; // Image2, Image3, Image4
    QLabel *m_info[3]; // Label11, Label12, Label13
    QvListBox *m_list[3]; // List1(0..2)
    QLabel *m_compass; // Picture1
    QLabel *m_direction; // Label9
    QLabel *m_panel; // Label17
    QLabel *m_latin; // Label18
    QLabel *m_aroma; // Label19
    QLabel *m_details; // Label20
    QLabel *m_advice; // OilAdvice
    QvRuntime::QvArray<QString> m_oilTable { 0, 77 };
    int m_oilCount = 0;
};
