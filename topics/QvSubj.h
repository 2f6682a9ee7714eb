#pragma once
// "Feng Shui Hints": every tip that mentions the subject in HintSubject.

#include "QvDialog.h"

class QvListBox;

class QvSubj : public QvDialog {
    Q_OBJECT
public:
    explicit QvSubj(QWidget *parent = nullptr);

    // Does the tip of this row mention the subject (keywords or text, any case)?
    static bool tipMentions(int row, const QString &subject);
};
