#pragma once
// "Add a New Name": enters a new person or changes one, with a date picker of
// its own. Three forms, fixed when it opens: first run (a new person while the
// directory is empty; its "&Exit" ends the program), new person, and edit
// (PassedIndex is the person's slot).

#include <QDate>

#include "QvDialog.h"
#include "QvRuntime.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QvComboBox;
class QvPanel;

class QvAdd : public QvDialog {
    Q_OBJECT
public:
    enum Form { FirstRun, NewPerson, EditPerson };

    explicit QvAdd(QWidget *parent = nullptr);

    Form form() const { return m_form; }
    QDate stagedDate() const { return m_staged; }
    int highlightedDay() const { return m_highlighted; }

    // The handlers, as the buttons and labels run them.
    void saveClicked();
    void cancelClicked();
    void yearClicked();
    void monthClicked(int month); // 0..11
    void dayClicked(int day); // label index 0..30

protected:
    void keyPressEvent(QKeyEvent *e) override;

private:
    void buildControls();
    void selectYearRow();
    void showMonthDays();
    void refreshDate();
    void setDayColour(int k, QvRuntime::QvColour c);
    static QDate safeDate(int year, int month, int day);

    Form m_form = NewPerson;
    QDate m_staged;
    int m_highlighted = 0;

    QLineEdit *m_text[8] = {};
    QRadioButton *m_female = nullptr;
    QRadioButton *m_male = nullptr;
    QvComboBox *m_years = nullptr;
    QvComboBox *m_hours = nullptr;
    QvPanel *m_months[12] = {};
    QvPanel *m_days[31] = {};
    QLabel *m_monthMark = nullptr;
    QLabel *m_dateText = nullptr;
    QLabel *m_ageText = nullptr;
    QLabel *m_header = nullptr;
    QLabel *m_firstRunText = nullptr;
    QLabel *m_picture = nullptr;
    QPushButton *m_save = nullptr;
    QPushButton *m_cancel = nullptr;
};
