#pragma once
// The topic page "I Ching : The Chinese Book of Changes": how the book is consulted.

#include "QvTopicLook.h"

class QvChange : public QvTopicPage {
    Q_OBJECT
public:
    explicit QvChange(QWidget *parent = nullptr);
};
