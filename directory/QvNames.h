#pragma once
// "Directory of Names": lists the people sorted by name, shows the details of
// the selected one and adds, edits and removes people. In start-up mode it asks
// "Please select your Name" and opens the add dialog at once.

#include "QvDialog.h"

class QLabel;
class QPushButton;
class QvListBox;

class QvNames : public QvDialog {
    Q_OBJECT
public:
    explicit QvNames(QWidget *parent = nullptr);

    bool startupMode() const { return m_startup; }

    // The handlers, as the buttons and the list run them.
    void closeClicked();
    void addClicked();
    void editClicked();
    void removeClicked();
    void personClicked();
    void personDoubleClicked();

protected:
    void keyPressEvent(QKeyEvent *e) override;
    void showEvent(QShowEvent *e) override;

private:
    void fillNameList();
    void selectPersonRow(int person);
    void endProgram();

    bool m_startup = false;
    bool m_endingAtShow = false;
    QvListBox *m_list = nullptr;
    QLabel *m_title = nullptr;
    QLabel *m_name = nullptr;
    QLabel *m_birthDate = nullptr;
    QLabel *m_birthHour = nullptr;
    QLabel *m_lines[6] = {};
    QPushButton *m_close = nullptr;
    QPushButton *m_add = nullptr;
    QPushButton *m_edit = nullptr;
    QPushButton *m_remove = nullptr;
};
