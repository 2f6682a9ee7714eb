#pragma once
// The topic page "Lo Pan : The Original Chinese Compass": the geomancer's compass and its rings.

#include "QvTopicLook.h"

class QvLoPanT : public QvTopicPage {
    Q_OBJECT
public:
    explicit QvLoPanT(QWidget *parent = nullptr);
};
