#pragma once
// Reading and writing the directory file with the user told of what went
// wrong: start-up and shutdown call these rather than LoadNames / SaveNames.

class QWidget;

namespace QvGlobal {
struct NamesPlace;
}

// Start-up: reads the directory where place says (PlaceNames decided it),
// whatever the stored NumUsers says (lost settings must not make the next exit
// overwrite the file), with askWhenMissing = (NumUsers > 0). Each is told once, in a
// "Feng Shui Warning": what was set aside on the way (or could not be), and
// where the directory is read from instead; that changes cannot be saved,
// when no file can be made where the directory lives; a damaged file, naming
// the copy kept of it. With no file and askWhenMissing, the first-run add
// dialog is shown again and again (with a beep each time it closes without a
// save) until a person is saved or its "&Exit" ends the program
// (QvProgramEnd::requested()).
void LoadDirectory(const QvGlobal::NamesPlace &place, bool askWhenMissing, QWidget *parent = nullptr);
// The same where the folders decide now.
void LoadDirectory(bool askWhenMissing, QWidget *parent = nullptr);

// Writes qvnames.dat where the directory lives; a failure is reported to the
// user and the old file stays as it was. When no file can be made there,
// the user hears it in start-up's words, and only when this session changed
// the directory. A directory read from the program's folder that has to be
// saved in the per-user folder tells the user once where it lives from then
// on ("Feng Shui Message"); a user who never had a directory there is not
// told. A file there that this run did not read is left as it is, and the
// user told where the people were saved instead. Returns whether they were.
bool SaveDirectory(QWidget *parent = nullptr);
