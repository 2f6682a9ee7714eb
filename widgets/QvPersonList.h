#pragma once
// The person lists of the feature windows: one item per person of the
// directory, each carrying the person's index as its datum; sorted, or in
// directory order where a window lists the people as the directory holds them.

class QvComboBox;

enum class PersonListOrder { Sorted, Directory };

// Fills the list: first name, a blank, surname, " : " and the birth date as "d mmm yyyy".
void qvFillPersonList(QvComboBox *list, PersonListOrder order = PersonListOrder::Sorted);

// Selects the current person as a window does when it loads (the selection runs
// the list's click handler). The list's order may differ from the main window's,
// whose position LastUser is, so the item is found by its datum, CurrentPerson; when
// LastUser lies at or beyond the list's end nothing is selected, as before.
// Returns whether an item was selected.
bool qvSelectCurrentPerson(QvComboBox *list);
