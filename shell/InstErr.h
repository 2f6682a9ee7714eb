#pragma once
// "Installation Error": a required picture archive is missing.

#include "QvDialog.h"

class QLabel;

class InstErr : public QvDialog {
    Q_OBJECT
public:
    explicit InstErr(QWidget *parent = nullptr);

    // True once "E&xit" was pressed.
    bool exitChosen() const { return m_exitChosen; }

    // The archives missing from the program's folder, by file name, and that folder.
    static QStringList missingFiles();
    static QString folder();

private:
    void sendMail();
    bool m_exitChosen = false;
};
