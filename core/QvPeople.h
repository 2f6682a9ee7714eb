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
    // The directory the user worked with was in the program's folder, which
    // can no longer be written: this save moved it to the per-user folder.
    bool movedToUserFolder = false;
};

// The longest value a line of the file may hold, beyond any real entry; the
// add dialog takes no more. A longer one makes the file damaged.
constexpr int MaxFieldLength = 400;

// The largest directory file read, far above any real one (201 people of a
// few hundred bytes each); a larger file, or one that is no regular file, is
// damaged and not read.
constexpr qint64 MaxNamesFileSize = 16 * 1024 * 1024;

// The directory lives in the program's folder while a file can be made there,
// otherwise in the per-user data folder.
QString NamesFilePath(); // qvnames.dat where the next save goes
QString NamesBackupPath(); // qvnames.bak beside it

// Reads qvnames.dat into the arrays and sets PersonCount. When both folders
// have one: never a read-only program folder's over the per-user one, record
// or no record; otherwise the file the last save wrote, as SaveNames records
// it in the settings, and without a record the newer file. Temporary files left by a save that was
// killed are removed first. A damaged file is copied to qvnames.bak (beside where the
// next save goes) before anything can overwrite it.
NamesFileReport LoadNames();
// Replaces qvnames.dat with the people 0 to PersonCount - 1, atomically: on
// failure the old file stays as it was. A read-only program folder's file is
// never touched: the save goes to the per-user folder. Where a save goes is
// recorded in the settings (NamesFile) for the next start.
NamesFileReport SaveNames();

// The reading and writing themselves, without the file (tests, benchmarks).
// ReadNamesData fills the arrays and PersonCount; the report says Read or Damaged.
NamesFileReport ReadNamesData(const QByteArray &data);
QByteArray NamesFileData();

} // namespace QvGlobal
