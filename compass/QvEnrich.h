#pragma once
// Reference page: the eight enrichment areas (life aspirations) around the
// ring of trigrams, each in its aspiration colour beside its direction.

#include "QvDialog.h"

class QvEnrich : public QvDialog {
    Q_OBJECT
public:
    explicit QvEnrich(QWidget *parent = nullptr);
};
