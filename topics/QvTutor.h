#pragma once
// "Investigate The Vestamor": the 26 reference topics in four lists; the
// chosen title opens its page with the title as the page's heading.

#include "QvDialog.h"

class QLabel;
class QPushButton;
class QvListBox;
class QvPictureButton;

class QvTutor : public QvDialog {
    Q_OBJECT
public:
    explicit QvTutor(QWidget *parent = nullptr);

    // "Read Topic": opens the page of the selected title, the lists hidden meanwhile.
    void readTopic();

    // The topic table as the browser last filled it: title and window of topic n (0..25).
    static QString topicTitle(int n);
    static QString topicForm(int n);

private:
    void selected(int list);
    void setListsVisible(bool on);

    QvListBox *m_lists[4];
    QLabel *m_headings[4];
    QPushButton *m_close;
    QvPictureButton *m_read;
};
