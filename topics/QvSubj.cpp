/*
 * Lists the tips that mention a given subject. The constructor builds the window, then filters the
 * tip table through tipMentions(), which the tip-of-the-day search uses as well. HintSubject feeds
 * both title and filter, so it has to be set by the time the list is filled.
 */
#include "QvSubj.h"

#include <QPushButton>

#include "QvControls.h"
#include "QvGlobal.h"
#include "QvTables.h"

using namespace QvGlobal;

QvSubj::QvSubj(QWidget *parent)
    : QvDialog(QStringLiteral("QvSubj"), parent)
{
    setWindowTitle(QStringLiteral("Feng Shui Hints"));
    setClientTwips(9870, 2550);
    setAutoFillBackground(true);
    qvSetBackColour(this, 0xC0FFC0);

    auto *list = new QvListBox(this);
    list->setObjectName(QStringLiteral("List1"));
    list->setFont(qvFont(QStringLiteral("MS Sans Serif"), 9.75));
    list->setWordWrap(false);
    qvPlaceTwips(list, 120, 120, 9630, 1800);

    auto *close = new QPushButton(QStringLiteral("&Close"), this);
    close->setObjectName(QStringLiteral("Command3"));
    close->setDefault(true);
    qvPlaceTwips(close, 8475, 2040, 1275, 375);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);

    // Load.
    FormLoadHook();
    centreOverMain();
    setWindowTitle(windowTitle() + QStringLiteral(" for ") + HintSubject);
    // The tip's table row goes along as item data, since positions in a filtered list no longer
    // equal rows.
    for (int row = 0; row < TipCount; ++row)
        if (tipMentions(row, HintSubject))
            list->addItemData(TipTexts(row), row);
}

bool QvSubj::tipMentions(int row, const QString &subject)
{
    // Upper-casing both sides makes the match ignore case. An empty subject is contained in any
    // text, so it matches each tip.
    const QString wanted = subject.toUpper();
    return TipTitles(row).toUpper().contains(wanted) || TipTexts(row).toUpper().contains(wanted);
}
