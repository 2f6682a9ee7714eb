#pragma once
// "Numerology for ...": the numbers 1 to 9 of the current person's name, of
// any other name typed in, and of the birth date, with the title and keywords
// of each number.

#include <QDate>
#include <QString>

#include "QvDialog.h"

class QLabel;
class QLineEdit;

namespace QvNumerology {
// Digits summed again and again until one digit is left (11 gives 2, 22 gives 4).
int reduceNumber(qint64 n);
// The value of one character: A, J, S are 1 .. I, R are 9 (Z 8), lower case
// as upper case, an accented Latin letter as its base letter; 0 for anything
// that is no letter.
int letterValue(char32_t c);
bool isVowel(char32_t c);
// "The Pioneer : Leader, ..." for 1 to 9; "" for anything else (a sum of 0).
QString numberText(int n);
} // namespace QvNumerology

class QvNumero : public QvDialog {
    Q_OBJECT
public:
    explicit QvNumero(QWidget *parent = nullptr);

private:
    void buildNamePage(QWidget *page);
    void buildDatePage(QWidget *page);
    void buildTable();
    void showDateNumbers();
    void showNameNumbers();
    void checkAlternativeName();

    QDate m_birth;
    QLineEdit *m_alternative;
};
