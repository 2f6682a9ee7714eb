#pragma once
// "Feng Shui Colour Matching": the colours of an element, of the element that
// enhances it and of the one that reduces it, chosen from a list, from four
// direction pictures or by a click on a compass.

#include "QvDialog.h"

class QLabel;
class QvComboBox;
class QvImage;

class QvMatch : public QvDialog {
    Q_OBJECT
public:
    explicit QvMatch(QWidget *parent = nullptr);

    // Shows the colours of the element at the list's position (its click).
    void showColourMatch();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void compassReleased(const QPointF &at);
    void showElementPicture(QvImage *picture, int element);

    QvComboBox *m_elements;
    QLabel *m_compass;
    QLabel *m_direction;
    QvImage *m_chosen;
    QvImage *m_bandPicture[3];
    QLabel *m_bandHeading[3];
    QLabel *m_bandInfo[3];
    QLabel *m_store[30];
    QLabel *m_swatch[18];
};
