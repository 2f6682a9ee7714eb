#pragma once
// "Feng Shui Details": everything the tables say about one symbol of a kind
// (element, compass point, stem, animal, trigram, Nine Star number), with
// stepping through the symbols of that kind.

#include "QvDialog.h"

class QLabel;
class QvImage;
class QvPanel;
class QvPictureButton;

class QvDetail : public QvDialog {
    Q_OBJECT
public:
    explicit QvDetail(QWidget *parent = nullptr);

    // Fills the whole window from DetailKind and DetailIndex.
    void ShowDetails();
    // The two stepping actions: double-click of the small picture, click of the number panel.
    void stepSymbol();
    void stepStar();

    // Topic page of each kind: its window name and title.
    static QString topicWindow(int kind);
    static QString topicTitle(int kind);

private:
    void setRow(int row, const QString &legend, const QString &value, bool bold = false);
    void setBigPicture(int digit);
    void openTopic();

    QvImage *m_small;
    QvPanel *m_number;
    QLabel *m_big;
    QLabel *m_heading;
    QLabel *m_legend[12];
    QLabel *m_value[12];
    QvPictureButton *m_topic;
};
