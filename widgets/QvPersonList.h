#pragma once
// The person lists of the feature windows: one item per person of the
// directory, sorted, each carrying the person's index as its datum.

class QvComboBox;

// Fills the list: first name, a blank, surname, " : " and the birth date as "d mmm yyyy".
void qvFillPersonList(QvComboBox *list);

// Selects the current person as a window does when it loads (the selection runs
// the list's click handler). The list is sorted while LastUser is a position in
// the main window's list, so the item is found by its datum, CurrentPerson; when
// LastUser lies at or beyond the list's end nothing is selected, as before.
// Returns whether an item was selected.
bool qvSelectCurrentPerson(QvComboBox *list);
