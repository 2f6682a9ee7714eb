#pragma once
// Feng shui enhancing objects by element; opened for a location it marks the
// elements to increase and to decrease.

#include "QvComputedPage.h"

class QvImage;

class QvEnhanc : public QvComputedPage {
    Q_OBJECT
public:
    explicit QvEnhanc(QWidget *parent = nullptr);

private:
    QvImage *m_marks[5] = {};
    QvImage *m_legend[2] = {};
};
