#pragma once
// The ten heavenly stems, shown two at a time with their element.

#include "QvComputedPage.h"

class QLabel;
class QvImage;

class QvStems : public QvComputedPage {
    Q_OBJECT
public:
    explicit QvStems(QWidget *parent = nullptr);
    int pageElement() const { return m_element; }

private:
    void step(int delta);
    qint16 m_element = 4; // PageElement
    QvImage *m_elementPicture = nullptr;
    QvImage *m_stems[2] = {};
    QLabel *m_names[2] = {};
};
