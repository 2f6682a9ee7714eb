#pragma once
// The topic page "Questions : for Reviewing your Auspicious Locations": nine questions for each palace.

#include "QvTopicLook.h"

class QvQuest : public QvTopicPage {
    Q_OBJECT
public:
    explicit QvQuest(QWidget *parent = nullptr);
};
