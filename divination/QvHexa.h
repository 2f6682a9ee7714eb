#pragma once
// The hexagram explorer topic page: pick one of the 64 hexagrams and see its
// two trigrams, its character picture, name and title; the tooltips carry
// the attributes.

#include "QvDialog.h"

class QLabel;
class QvComboBox;
class QvImage;

class QvHexa : public QvDialog {
    Q_OBJECT
public:
    explicit QvHexa(QWidget *parent = nullptr);

private:
    void showSelected();

    QvComboBox *m_list; // Combo1
    QvImage *m_picture; // Image1
    QLabel *m_name; // Label9
    QLabel *m_title; // Label7
    QvImage *m_trigram[2]; // Image2(0..1)
    QLabel *m_trigramText[2]; // Label4(0..1)
};
