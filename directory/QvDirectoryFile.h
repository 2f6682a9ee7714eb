#pragma once
// Reading and writing the directory file with the user told of what went
// wrong: start-up and shutdown call these rather than LoadNames / SaveNames.

class QWidget;

// Reads qvnames.dat whenever it exists. Start-up calls this whatever the stored
// NumUsers says (lost settings must not make the next exit overwrite the file),
// with askWhenMissing = (NumUsers > 0). A damaged file shows one "Feng Shui
// Warning" naming the copy kept of it. With no file and askWhenMissing, the
// first-run add dialog is shown again and again (with a beep each time it
// closes without a save) until a person is saved or its "&Exit" ends the
// program (QvProgramEnd::requested()).
void LoadDirectory(bool askWhenMissing, QWidget *parent = nullptr);

// Writes qvnames.dat; a failure is reported to the user and the old file stays
// as it was. A directory read from the program's folder that has to be saved in
// the per-user folder, the program's folder being read-only now, tells the user
// once where it lives from then on ("Feng Shui Message"); a user who never had
// a directory there is not told. Returns whether the file was written.
bool SaveDirectory(QWidget *parent = nullptr);
