#pragma once
// The topic page The page on Confucius, the sage of sincerity, loyalty and generosity.

#include "QvTopicLook.h"

class QvConf : public QvTopicPage {
    Q_OBJECT
public:
    explicit QvConf(QWidget *parent = nullptr);
};
