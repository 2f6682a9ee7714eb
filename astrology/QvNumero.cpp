/*
 * Reduces a person's name and birth date to single digits and shows the text that belongs to each.
 * The QvNumerology functions do the arithmetic; the build methods create labels with fixed object
 * names, and the show methods find those labels by name and fill them. The pages therefore have to
 * exist before the first show call, and a label renamed in one place has to be renamed in the
 * other. The name label is the input of showNameNumbers, so both the load step and the check of an
 * alternative name write it first and then recalculate.
 */
#include "QvNumero.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include "QvControls.h"
#include "QvGlobal.h"
#include "QvHelpers.h"
#include "QvPeople.h"
#include "QvPlatform.h"

using namespace QvGlobal;

namespace QvNumerology {

namespace {
// The entry for number n is at n - 1. The colon is part of the format: title takes what stands
// before it and keywords what follows.
const char *const NumberTexts[10] = {
    "The Pioneer : Leader, Initiator, Confident, Achiever",
    "The Partner : Diplomat, Inspired, Friend, Supporter",
    "The Entertainer : Joyful, Creative, Lucky, Sociable",
    "The Builder : Practical, Reliable, Honest, Realistic",
    "The Communicator : Flexible, Analytic, Adaptable",
    "The Teacher : Creative, Responsible, Fair, Anxious",
    "The Individual : Mysterious, Thoughtful, Perfectionist",
    "The Organiser : Ambitious, Confident, Ruthless",
    "The Humanist : Romantic, Selfless, Creative, Idealistic",
    "",
};

// A to Z of a character: its own upper case, or the base letter of an
// accented Latin letter; 0 when it has none.
char32_t baseLetter(char32_t c)
{
    // Upper-casing can lengthen the text: the German sharp s becomes SS. It then fails the test
    // for a single letter and, as its second character is no combining mark, ends as 0 further
    // down.
    QString s = QString::fromUcs4(&c, 1).toUpper();
    if (s.size() == 1 && s.at(0) >= QLatin1Char('A') && s.at(0) <= QLatin1Char('Z'))
        return s.at(0).unicode();
    // Letters with a stroke have no decomposition.
    switch (s.toUcs4().value(0)) {
    case 0x00D8: // O with stroke
        return U'O';
    case 0x0110: // D with stroke
        return U'D';
    case 0x0141: // L with stroke
        return U'L';
    default:
        break;
    }
    // Splits an accented letter into its base and its marks: e with an acute becomes E and U+0301,
    // and the result is E. A letter of another alphabet fails the A to Z test and gives 0.
    const QString d = s.normalized(QString::NormalizationForm_D);
    if (d.size() >= 2 && d.at(0) >= QLatin1Char('A') && d.at(0) <= QLatin1Char('Z')) {
        // Only a letter followed by combining marks is an accented letter.
        for (int k = 1; k < d.size(); ++k)
            if (d.at(k).category() != QChar::Mark_NonSpacing)
                return 0;
        return d.at(0).unicode();
    }
    return 0;
}
} // namespace

// Repeats the digit sum until one digit is left: 1985 gives 23, then 5. The loop ends because the
// digit sum of a number above 9 is smaller than the number. Zero stays 0, while positive multiples
// of 9 end at 9, so 0 can stand for no letters at all.
int reduceNumber(qint64 n)
{
    while (n > 9) {
        qint64 sum = 0;
        for (; n > 0; n /= 10)
            sum += n % 10;
        n = sum;
    }
    return static_cast<int>(n);
}

// Counts the letters in groups of nine: S is at offset 18, so 18 % 9 + 1 gives 1, and Z at 25
// gives 8. The result 0 is reserved for characters without a base letter.
int letterValue(char32_t c)
{
    const char32_t b = baseLetter(c);
    return b ? static_cast<int>((b - U'A') % 9) + 1 : 0;
}

// Y counts as a consonant. A character that is no letter also gives false, so callers have to sort
// those out first, as showNameNumbers does through letterValue.
bool isVowel(char32_t c)
{
    const char32_t b = baseLetter(c);
    return b == U'A' || b == U'E' || b == U'I' || b == U'O' || b == U'U';
}

// A number outside 1 to 9 gives an empty text instead of reading beyond the table. This happens
// with 0, for example for the vowels of a name that has none.
QString numberText(int n)
{
    return n >= 1 && n <= 9 ? QString::fromLatin1(NumberTexts[n - 1]) : QString();
}

} // namespace QvNumerology

using namespace QvNumerology;

namespace {
// The font is changed on a copy taken from the label, so the size and family set by qvLabel stay.
QLabel *heading(QWidget *parent, const char *name, int left, int top, int width, const char *text)
{
    QLabel *label = qvLabel(parent, QString::fromLatin1(name), left, top, width, 285, QString::fromLatin1(text));
    QFont f = label->font();
    f.setBold(true);
    label->setFont(f);
    return label;
}
// A boxed value on a white ground.
QLabel *valueBox(QWidget *parent, const char *name, int left, int top, int width, int height = 315)
{
    QLabel *label = qvLabel(parent, QString::fromLatin1(name), left, top, width, height);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(false);
    label->setStyleSheet(QStringLiteral("QLabel { background: white; border: 1px solid #8c8c8c; }"));
    return label;
}
// Both helpers expect a reduced number; for 0 they split an empty text.
QString title(int n)
{
    return TextBeforeColon(numberText(n));
}
QString keywords(int n)
{
    return TextAfterColon(numberText(n));
}
} // namespace

QvNumero::QvNumero(QWidget *parent)
    : QvDialog(QStringLiteral("QvNumero"), parent)
{
    setClientTwips(7200, 6120);
    auto *tabs = new QTabWidget(this);
    tabs->setObjectName(QStringLiteral("SSTab1"));
    qvPlaceTwips(tabs, 120, 120, 6960, 4080);
    auto *namePage = new QWidget;
    auto *datePage = new QWidget;
    // Adding a page gives it to the tab widget, which then owns it. It also brings the labels on
    // the page below this dialog, where findChild can reach them.
    tabs->addTab(namePage, QStringLiteral("Numerology for Name"));
    tabs->addTab(datePage, QStringLiteral("Numerology for Birth Date"));
    buildNamePage(namePage);
    buildDatePage(datePage);
    buildTable();

    auto *close = new QPushButton(QStringLiteral("&Close"), this);
    close->setObjectName(QStringLiteral("Command1"));
    qvPlaceTwips(close, 5640, 5580, 1440, 405);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);

    // Load.
    centreOverMain();
    const int i = CurrentPerson;
    const QString name = FirstName(i) + QStringLiteral(" ") + Surname(i);
    setWindowTitle(QStringLiteral("Numerology for ") + name);
    // Has to be set before showDateNumbers, which takes day, month and year from it.
    m_birth = BirthDate(i);
    showDateNumbers();
    m_alternative->setText(name);
    // Composes each accented letter into one character where such a form exists. A separate accent
    // would count as a character without a value and put an extra blank into the row of numbers.
    findChild<QLabel *>(QStringLiteral("Label18"))->setText(name.normalized(QString::NormalizationForm_C));
    showNameNumbers();
}

void QvNumero::buildNamePage(QWidget *page)
{
    // The name and its numbers a little taller than the other boxes: Courier's line needs it.
    const QFont courier = qvFont(QStringLiteral("Courier New"), 12, true);
    heading(page, "Label19", 120, 150, 1080, "Name");
    QLabel *name = valueBox(page, "Label18", 1260, 120, 5400, 330);
    name->setFont(courier);
    name->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    name->setIndent(4);
    heading(page, "Label6", 120, 525, 1080, "Numbers");
    // Font, alignment and indent repeat those of the name above. With a fixed-width font, each
    // digit then stands under its letter.
    QLabel *numbers = valueBox(page, "Label5", 1260, 495, 5400, 330);
    numbers->setFont(courier);
    numbers->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    numbers->setIndent(4);
    qvSetForeColour(numbers, QvRuntime::rgbColour(0, 0, 160));

    heading(page, "Label8", 120, 930, 1080, "Total");
    valueBox(page, "Label14", 1260, 900, 720);
    heading(page, "Label20", 2220, 930, 1200, "Fadic Total");
    valueBox(page, "Label2", 3420, 900, 480);

    struct Row {
        const char *heading, *headingText, *number, *text;
    };
    // The names in each row are the link to showNameNumbers, which writes the digit into the third
    // and the full text into the fourth.
    const Row rows[3] = {
        { "Label9", "Name", "Label7", "Label15" },
        { "Label11", "Vowel", "Label10", "Label16" },
        { "Label13", "Consonant", "Label12", "Label17" },
    };
    for (int r = 0; r < 3; ++r) {
        const int top = 1410 + r * 420;
        heading(page, rows[r].heading, 120, top + 30, 1080, rows[r].headingText);
        QLabel *n = valueBox(page, rows[r].number, 1260, top, 480);
        n->setFont(qvFont(QStringLiteral("MS Sans Serif"), 9.75, true));
        qvSetForeColour(n, QvRuntime::rgbColour(160, 0, 0));
        QLabel *t = valueBox(page, rows[r].text, 1860, top, 4800);
        t->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        t->setIndent(4);
    }

    qvLabel(page, QStringLiteral("Label1"), 120, 2790, 3000, 255, QStringLiteral("Enter Alternative Name here:"));
    m_alternative = new QLineEdit(page);
    m_alternative->setObjectName(QStringLiteral("Text1"));
    qvPlaceTwips(m_alternative, 120, 3060, 3960, 345);
    auto *check = new QPushButton(QStringLiteral("Check Numbers for This Name"), page);
    check->setObjectName(QStringLiteral("Command2"));
    qvPlaceTwips(check, 4200, 3030, 2460, 405);
    connect(check, &QPushButton::clicked, this, &QvNumero::checkAlternativeName);
}

void QvNumero::buildDatePage(QWidget *page)
{
    heading(page, "Label22", 120, 150, 1380, "Date of Birth");
    valueBox(page, "Label24", 1560, 120, 1440);
    QLabel *row = valueBox(page, "Label23", 3120, 120, 1800);
    row->setFont(qvFont(QStringLiteral("Courier New"), 10, true));

    struct Row {
        const char *heading, *headingText, *value, *number, *title, *keywords;
    };
    // The date total has no value box of its own, hence the null pointer, which the loop tests
    // before it builds one.
    const Row rows[4] = {
        { "Label32", "Day Total", "Label21", "Label31", "Label30", "Label29" },
        { "Label36", "Month Total", "Label41", "Label35", "Label34", "Label33" },
        { "Label40", "Year Total", "Label42", "Label39", "Label38", "Label37" },
        { "Label25", "Date Total", nullptr, "Label26", "Label27", "Label28" },
    };
    for (int r = 0; r < 4; ++r) {
        // The last row is moved down by a further 150 to make room for the rule: the year row ends
        // at 2580, the rule lies at 2700 and the date total starts at 2910.
        const int top = 690 + r * 690 + (r == 3 ? 150 : 0);
        heading(page, rows[r].heading, 120, top + 60, 1380, rows[r].headingText);
        if (rows[r].value)
            valueBox(page, rows[r].value, 1560, top + 30, 720);
        QLabel *n = valueBox(page, rows[r].number, 2400, top + 30, 480);
        n->setFont(qvFont(QStringLiteral("MS Sans Serif"), 9.75, true));
        qvSetForeColour(n, QvRuntime::rgbColour(160, 0, 0));
        QLabel *t = qvLabel(page, QString::fromLatin1(rows[r].title), 3000, top, 3660, 255);
        QFont f = t->font();
        f.setBold(true);
        t->setFont(f);
        qvLabel(page, QString::fromLatin1(rows[r].keywords), 3000, top + 255, 3660, 255);
    }
    // A rule above the date total, which sums the three.
    auto *rule = new QFrame(page);
    rule->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    qvPlaceTwips(rule, 120, 2700, 6540, 30);
}

void QvNumero::buildTable()
{
    QLabel *caption = qvLabel(this, QStringLiteral("Label3"), 120, 4320, 5340, 255, QStringLiteral("Numerology Table"));
    QFont f = caption->font();
    f.setBold(true);
    caption->setFont(f);
    caption->setAlignment(Qt::AlignCenter);
    // The digits 1 to 9 over the letters in rows of nine: A, J and S under 1.
    for (int k = 0; k < 35; ++k) {
        const bool digit = k < 9;
        const int cell = digit ? k : k - 9;
        const int row = digit ? 0 : 1 + cell / 9;
        const QString text = digit ? QString::number(k + 1) : QString(QChar(u'A' + cell));
        QLabel *label = qvLabel(
            this, qvArrayName(QStringLiteral("Label4"), k), 120 + (cell % 9) * 600, 4620 + row * 300, 600, 300, text);
        label->setAlignment(Qt::AlignCenter);
        label->setFrameStyle(QFrame::Box | QFrame::Plain);
        if (digit) {
            QFont bold = label->font();
            bold.setBold(true);
            label->setFont(bold);
            qvSetBackColour(label, QvRuntime::rgbColour(255, 224, 192));
        } else {
            qvSetBackColour(label, QvRuntime::rgbColour(255, 255, 255));
        }
    }
}

void QvNumero::showDateNumbers()
{
    // The label has to exist: findChild returns null for an unknown name and the result is used at
    // once.
    const auto set = [this](const char *name, const QString &text) {
        findChild<QLabel *>(QString::fromLatin1(name))->setText(text);
    };
    const int d = m_birth.day();
    const int m = m_birth.month();
    const int y = m_birth.year();
    set("Label24", QvDates::format(m_birth, QStringLiteral("dd mmm yyyy")));
    set("Label23",
        QString::number(d) + QStringLiteral(" : ") + QString::number(m) + QStringLiteral(" : ") + QString::number(y));
    // Summing the full values gives the same digit as summing the reduced ones, because a digit
    // sum keeps the remainder by 9. For 17, 5 and 1985 the sum is 2007, which gives 9; the reduced
    // parts 8, 5 and 5 make 18, also 9.
    const int t = reduceNumber(d + m + y);
    set("Label26", QString::number(t));
    set("Label27", title(t));
    set("Label28", keywords(t));
    struct Part {
        int value;
        const char *shown, *number, *title, *keywords;
    };
    // The names repeat the first three rows of buildDatePage; the date total was already written
    // above.
    const Part parts[3] = {
        { d, "Label21", "Label31", "Label30", "Label29" },
        { m, "Label41", "Label35", "Label34", "Label33" },
        { y, "Label42", "Label39", "Label38", "Label37" },
    };
    for (const Part &p : parts) {
        const int n = reduceNumber(p.value);
        set(p.shown, QString::number(p.value));
        set(p.number, QString::number(n));
        set(p.title, title(n));
        set(p.keywords, keywords(n));
    }
}

void QvNumero::showNameNumbers()
{
    // The name is read from the label and not from the entry field, so text still being typed has
    // no effect until it is checked.
    const QString name = findChild<QLabel *>(QStringLiteral("Label18"))->text();
    QString numbers;
    // Wide sums: no length of name overflows them.
    qint64 vowels = 0, consonants = 0;
    // Goes by code points, so a character stored as a surrogate pair is looked up once and not as
    // two halves.
    for (const char32_t c : name.toUcs4()) {
        const int v = letterValue(c);
        if (v == 0) {
            // The blank keeps later digits under their letters when the name has spaces, hyphens
            // or other characters without a value.
            numbers += QLatin1Char(' ');
            continue;
        }
        if (isVowel(c))
            vowels += v;
        else
            consonants += v;
        numbers += QString::number(v);
    }
    const auto set = [this](const char *label, const QString &text) {
        findChild<QLabel *>(QString::fromLatin1(label))->setText(text);
    };
    set("Label5", numbers);
    set("Label14", QString::number(vowels + consonants));
    // The three numbers are reduced separately from the full sums. Anna has the digits 1551: the
    // vowels make 2, the consonants 10 and so 1, and the total 12 gives 3.
    const int total = reduceNumber(vowels + consonants);
    const int vowel = reduceNumber(vowels);
    const int consonant = reduceNumber(consonants);
    set("Label7", QString::number(total));
    set("Label2", QString::number(total));
    set("Label10", QString::number(vowel));
    set("Label12", QString::number(consonant));
    set("Label15", numberText(total));
    set("Label16", numberText(vowel));
    set("Label17", numberText(consonant));
}

void QvNumero::checkAlternativeName()
{
    const QString name = m_alternative->text().trimmed();
    // An empty or blank entry leaves the name and numbers on show as they were. A text without
    // letters, such as a lone hyphen, does pass and gives zeros with empty texts.
    if (name.isEmpty()) {
        QvMessage::beep();
        m_alternative->setFocus();
        return;
    }
    findChild<QLabel *>(QStringLiteral("Label18"))->setText(name.normalized(QString::NormalizationForm_C));
    showNameNumbers();
}
