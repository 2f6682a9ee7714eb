#pragma once
// "Installation Error": a required picture archive is missing.

#include "QvDialog.h"

class InstErr : public QvDialog {
    Q_OBJECT
public:
    explicit InstErr(QWidget *parent = nullptr);

    // True once "Exit and Return to Windows" was pressed.
    bool exitChosen() const { return m_exitChosen; }

private:
    void sendMail();
    bool m_exitChosen = false;
};
