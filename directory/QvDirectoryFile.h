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
// "Feng Shui Warning": what was set aside on the way (or could not be, or is
// a link left as it is, with where it leads), and where the directory is read
// from and saved instead; that changes cannot be saved, when no file can be
// made or replaced where the directory lives; a damaged file, naming the copy
// kept of it; the directory read from the per-user folder while the program's
// folder holds a directory file with other people, naming both and how to
// go back to the other. With no file and askWhenMissing, the first-run add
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
// saved in the per-user folder (the folder or its file cannot be written to,
// the save there failed for another reason) tells the user once where it
// lives from then on, and why ("Feng Shui Message"); a user who never had a
// directory there is not told, unless a save there failed. A file there that
// this run did not read is left as it is, and the user told what each file
// holds and what renaming the new one would replace. Returns whether the
// people were saved.
bool SaveDirectory(QWidget *parent = nullptr);
