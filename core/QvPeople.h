#pragma once
// The people directory: the person arrays (one slot per person, 0 to 200),
// and the directory file qvnames.dat that keeps them between runs.
//
// The file is the only thing the user types and keeps, so the reader keeps
// every record it can read and the writer never leaves a half-written file.
// The core shows no boxes: LoadNames and SaveNames return a report, and the
// caller tells the user (see directory/QvDirectoryFile.h).

#include "QvGlobal.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>

#include <functional>

namespace QvGlobal {

// Highest slot of the person arrays; the file reader can fill every slot.
constexpr int PersonSlotMax = 200;
// The directory dialog adds nobody once there are this many people.
constexpr int PersonAddLimit = 200;

// --- the record arrays, slot i is person i ---
extern QvArray<QString> FirstName;
extern QvArray<QString> Surname;
// Person 0..200 x line 0..5: address, street, town, country, post code; line 5 is never shown or saved.
extern QvArray2<QString> AddressLines;
extern QvArray<QString> Telephone;
extern QvArray<QDate> BirthDate;
extern QvArray<QString> Sex;
// -1..11: -1 is 00:00-00:59, k is (2k+1):00-(2k+2):59, 11 is 23:00-23:59.
extern QvArray<qint16> BirthHourBand;
// Whole years, computed when a person is read or saved.
extern QvArray<qint16> Age;

// --- what the add dialog starts a new person with ---
constexpr qint16 DefaultBirthHourBand = 5;
QString DefaultSex(); // "F"
QDate DefaultBirthDate(); // today
// The birth dates the add dialog can show: 1 January 1900 to 31 December 2049.
QDate FirstBirthDate();
QDate LastBirthDate();

// "00:00 - 00:59", "01:00 - 02:59", ..., "23:00 - 23:59".
QString BirthHourBandText(int band);
// The text the directory lists show: first name, a blank, surname.
QString PersonListText(int person);

// Empties every slot and sets PersonCount to 0.
void ClearPeople();
// Copies every field of one slot into another.
void CopyPerson(int from, int to);
// Removes a person: every later person moves down one slot with all fields and
// PersonCount goes down by one. CurrentPerson keeps pointing at the same person,
// or at slot 0 when the removed person was the current one.
void RemovePerson(int person);

// --- the directory file ---

// Why the program's folder does not take the directory file.
enum class NamesRefusal {
    None,
    FolderShut, // no file can be made there
    NoRoom, // a file can be made, but the directory does not fit (a full disk)
    WriteFailed, // writing the directory there failed (an I/O error)
    ReadOnlyFile, // its qvnames.dat is a file the user cannot write
    Link, // its qvnames.dat is a link that leads to no file that can be read
    InTheWay, // something in its qvnames.dat's place could not be set aside
};

struct NamesFileReport {
    enum Status {
        Read, // the file was read whole
        Missing, // there is no file: the directory is empty
        Damaged, // some lines could not be read; every readable record is kept
        Saved, // the file was written
        Failed, // the file could not be written; the old file is unchanged
    };
    Status status = Missing;
    // Lines that could not be read, and the first of them (1-based).
    int badLines = 0;
    int firstBadLine = 0;
    // The copy kept of a damaged file (empty when none could be made).
    QString backupPath;
    // The system's reason for a file failure.
    QString error;
    // The file read or written.
    QString path;
    // Nothing was read: the file as a whole could not be (too large, no
    // regular file, not readable), so the directory starts empty.
    bool refused = false;
    bool tooLarge = false;
    // This run read the program folder's file and, the program's folder not
    // taking it, saved the directory in the per-user folder: from now on the
    // per-user file is read, for as long as that is so. Also set when a save
    // beside the program has just failed for another reason than permissions
    // (a full disk, an I/O error), whatever was read.
    bool movedToUserFolder = false;
    // Why the program's folder does not take the directory, as NamesPlace says.
    NamesRefusal programRefusal = NamesRefusal::None;
    QString programProblem;
    // Where the directory lives held a file this run had not read (another
    // program wrote it, or it appeared): it was left as it is, and the people
    // were saved beside it, in path, instead.
    QString leftAlone;
    // Why, as a sentence goes on after the file's name: "has been changed by
    // another program since it was read", "is not the one this session read",
    // "is a named pipe, not a file".
    QString leftAloneWhy;
    // What that file holds, as a phrase: "the directory as the other program
    // left it"; empty when it is no file.
    QString leftAloneHolds;
    // Start-up read the per-user folder's file while the program's folder
    // holds a directory file with other people: that file, left as it is.
    QString otherFile;
    // A failed save: why no file can be saved where the directory lives, in
    // the words start-up uses (empty when the failure is of another kind).
    QString unsavable;
};

// What stood in a directory file's place and was no file the program could
// read: a folder, a named pipe, a device, a file that cannot be read, or a
// link that leads to no file that can be read.
struct NamesOddFile {
    QString path;
    // What it is, as a sentence goes on after "is": "a named pipe, not a
    // file", "a link to /mnt/share/qvnames.dat, which cannot be reached (No
    // such file or directory)".
    QString what;
    // Its new name once set aside; empty when it could not be renamed.
    QString keptAs;
    // Why it could not be renamed.
    QString error;
    // A link is the user's set-up: never renamed, left as it is.
    bool link = false;
};

// Where this run's directory lives, decided once at start-up from the
// folders as they are on disk; nothing of it is kept in the settings.
// A program folder that can take the file (a file of the directory's size
// can be written there, and its qvnames.dat is absent, a file the user can
// write, or something that can be set aside) holds the directory: its own
// file is read, or while it has none the per-user folder's. Otherwise the
// per-user folder holds it: its own file is read, or while it has none the
// program folder's. Anything but a readable file in the way is set aside
// (qvnames.dat.bak, .bak2, ...), except a link, which is left as it is.
struct NamesPlace {
    // The folders it was decided from, the program's first.
    QStringList folders;
    // Where the directory lives this run: saves go to qvnames.dat there.
    QString folder;
    // The file to read; empty when there is none (the directory starts empty).
    QString readPath;
    // Why the program's folder does not hold the directory, as a phrase:
    // "the program's folder (P) cannot be written to", "P/qvnames.dat is
    // read-only"; empty when it does.
    QString programProblem;
    NamesRefusal programRefusal = NamesRefusal::None;
    // What was set aside, or could not be, on the way to the file read.
    QList<NamesOddFile> oddFiles;
    // False when the hold refused the folder: then nothing was changed on disk.
    bool held = true;
};

// Decides where the directory lives this run and sets aside what is in the
// way. hold, when given, is called with the folder chosen before anything
// on disk is changed (start-up takes that folder's instance lock there); when
// it refuses, the decision stops with held false.
NamesPlace PlaceNames(const std::function<bool(const QString &folder)> &hold = {});

// Why changes to the directory cannot be saved where it lives, as a phrase
// ("no file can be made in the folder F (Permission denied)", "F/qvnames.dat
// is read-only", after why the program's folder does not hold it); empty
// when they can be.
QString NamesUnsavable(const NamesPlace &place);

// The longest value a line of the file may hold, beyond any real entry; the
// add dialog takes no more. A longer one makes the file damaged.
constexpr int MaxFieldLength = 400;

// The largest directory file read, far above any real one (201 people of a
// few hundred bytes each); a larger file is damaged and not read.
constexpr qint64 MaxNamesFileSize = 16 * 1024 * 1024;

// Where the directory lives: as this run decided, or before a start as the
// folders would decide now.
QString NamesFilePath(); // qvnames.dat where the next save goes
QString NamesFileIn(const QString &folder); // qvnames.dat in a folder
QString NamesBackupPath(); // qvnames.bak beside it

// Reads the directory where place says into the arrays and sets PersonCount;
// this run's saves then go where place says. Temporary files left by a save
// that was killed (QvSystem::ownSaveName's) are removed first, and nothing
// else. A damaged file is copied to qvnames.bak (where the directory lives)
// before anything can overwrite it.
NamesFileReport LoadNames(const NamesPlace &place);
// The same where PlaceNames() decides now.
NamesFileReport LoadNames();
// Replaces qvnames.dat where the directory lives with the people 0 to
// PersonCount - 1, atomically and with its permissions: on failure the old
// file stays as it was. A link to it stays a link, the file it leads to is
// replaced. Only the file this run read (the same file, unchanged since, and
// one the user can write) or one that did not exist is written; anything
// else found there is left as it is, and the people are saved beside it
// (qvnames.dat.new, .new2, ...). A program's folder that no longer takes the
// file (it cannot be written to, its file turned read-only or a link that
// leads nowhere, the save failed for another reason than permissions) sends
// the save to the per-user folder.
NamesFileReport SaveNames();
// Whether the people differ from what was read or last saved.
bool NamesChanged();

// The reading and writing themselves, without the file (tests, benchmarks).
// ReadNamesData fills the arrays and PersonCount; the report says Read or Damaged.
NamesFileReport ReadNamesData(const QByteArray &data);
QByteArray NamesFileData();

} // namespace QvGlobal
