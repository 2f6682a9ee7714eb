#pragma once
// "Your Chinese Horoscope": the Four Pillars of a person, the balance of yin
// and yang and of the five elements, and the reading of the year animal with
// the dominant element.

#include <array>

#include "QvCodes.h"
#include "QvDialog.h"
#include "QvRuntime.h"

class QLabel;
class QPushButton;
class QTabWidget;
class QvComboBox;
class QvImage;
class QvPanel;
class QvPictureButton;

class QvPerson : public QvDialog {
    Q_OBJECT
public:
    explicit QvPerson(QWidget *parent = nullptr);

    // The horoscope computation (the click of the person list).
    void computeHoroscope();

    qint16 yinYangAdjustTopic() const { return m_yinYangAdjustTopic; }
    qint16 elementAdjustMode(int element) const { return m_elementAdjustModes(element); }

    // What a symbol's captions show, by caption index.
    enum class Caption { AnimalName, BranchName, StemNature, StemName, Polarity };
    using CaptionOrder = std::array<Caption, 3>;

private:
    struct Symbol {
        QvImage *picture = nullptr;
        QLabel *caption[3] = { nullptr, nullptr, nullptr };
        CaptionOrder order {}; // what each caption index holds
    };
    void buildFourPillars(QWidget *page);
    void buildReading(QWidget *page);
    void buildBalance(QWidget *page);
    void buildHelpStrip();
    Symbol makeSymbol(
        QWidget *page, const QString &picture, const QString &caption, const CaptionOrder &order, int left, int top);
    // Fills a symbol's picture and captions (the polarity caption reads "Yang Wood").
    void showAnimal(Symbol &symbol, int slot, int branch);
    void showStem(Symbol &symbol, int slot, int stem);
    void openDetails(QWidget *picture, QvGlobal::DetailKindCode kind, int index);
    void openWindow(const QString &name);
    void adjustYinYang();
    void adjustElement(int element);

    QvComboBox *m_people;
    QTabWidget *m_tabs;
    QPushButton *m_help;
    Symbol m_yearAnimal, m_yearStem, m_monthAnimal, m_monthStem, m_dayAnimal, m_dayStem, m_hourAnimal, m_hourStem;
    QLabel *m_heading[4];
    QLabel *m_reading[8]; // Label12, Label17, Label19, Label16, Label32, Label13, Label33, Label14
    QvImage *m_yin;
    QvImage *m_yang;
    QLabel *m_yinCount;
    QLabel *m_yangCount;
    QLabel *m_yinYangVerdict;
    QPushButton *m_adjustYinYang;
    QvImage *m_elementPicture[5];
    QvPanel *m_elementPanel[5];
    QPushButton *m_elementButton[5];
    QLabel *m_elementVerdict;
    QLabel *m_instructions;
    qint16 m_yinYangAdjustTopic = 0;
    int m_shownPerson = -1; // whose reading is on screen
    QvRuntime::QvArray<qint16> m_elementAdjustModes { 0, 5 };
};
