#pragma once
// The topic page "The Tao : Living in Harmony with Nature": the Way, yin and yang.

#include "QvTopicLook.h"

class QvTao : public QvTopicPage {
    Q_OBJECT
public:
    explicit QvTao(QWidget *parent = nullptr);
};
