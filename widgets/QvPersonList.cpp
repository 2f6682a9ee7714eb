/*
 * Fills a combo box with the directory's people and selects the current one by item datum, because
 * sorting separates a row number from the person's index.
 */
#include "QvPersonList.h"

#include "QvControls.h"
#include "QvGlobal.h"
#include "QvPeople.h"

using namespace QvGlobal;

void qvFillPersonList(QvComboBox *list, PersonListOrder order)
{
    list->clear();
    list->setSortedList(order == PersonListOrder::Sorted);
    for (int i = 0; i < PersonCount; ++i)
        list->addItemData(FirstName(i) + QStringLiteral(" ") + Surname(i) + QStringLiteral(" : ")
                + QvDates::format(BirthDate(i), QStringLiteral("d mmm yyyy")),
            i);
    // A combo box selects its first item by itself; the window selects the person.
    list->setCurrentIndex(-1);
}

bool qvSelectCurrentPerson(QvComboBox *list)
{
    if (LastUser < 0 || LastUser >= list->count())
        return false;
    // LastUser's row is the fallback when no item carries CurrentPerson.
    int row = LastUser;
    for (int r = 0; r < list->count(); ++r) {
        if (list->itemDatum(r) == CurrentPerson) {
            row = r;
            break;
        }
    }
    list->setListIndex(row);
    return true;
}
