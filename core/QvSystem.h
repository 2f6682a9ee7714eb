#pragma once
// The parts of the outside world the core reads: the clock, the random
// generator, the program's folder and the writable data folder. Each has a
// hook so tests can fix it.

#include <QDate>
#include <QDateTime>
#include <QIODevice>
#include <QString>
#include <QStringView>
#include <QStringList>

#include <signal.h>

namespace QvSystem {

// --- clock ---
QDateTime now();
QDate today();
// Tests: fix the clock at a moment (an invalid value returns to the real clock).
void setFixedNow(const QDateTime &moment);

// --- random numbers: one uniform generator for the whole program ---
// Seeds the generator from the clock (start-up, the I Ching window, yarrow restarts).
void randomize();
// A uniform draw in [0, 1).
double rnd();
// Int(rnd * n) + offset.
int randomInt(int n, int offset = 0);
// Tests: a fixed seed makes every later draw repeatable; randomize() is then ignored.
void setFixedSeed(quint32 seed);
// Tests: the next draws return these values in order (each in [0, 1)), then the seeded stream.
void queueDraws(const QList<double> &values);
void clearFixedRandom();

// --- folders ---
// The executable's folder (where qvhex.dat, qvfont.dat and the optional files lie).
QString programDir();
// The per-user data folder, where the program writes when its own folder is read-only.
QString userDataDir();
// A folder the program can write scratch files to: the program's folder when
// a file can be made in it, otherwise the per-user data folder (created).
// (Where the directory lives is decided by PlaceNames, in QvPeople.h.)
QString dataDir();
// The folders the directory may live in, the program's folder first.
QStringList dataDirs();
// Whether a new file can be made in a folder, found by making one: permission
// bits alone do not say it (root ignores them, a read-only mount does not).
bool canWriteIn(const QString &dir);
// Makes a folder and the folders above it; false, with the system's reason,
// when one of them cannot be made (a file in the way, no right to write).
bool makeFolder(const QString &dir, QString *why = nullptr);
// Why nothing can be saved in a folder, which is made first when missing:
// "the folder D could not be made (reason)" or "no file can be made in the
// folder D (reason)"; empty when a file can be made there. Given a size, the
// probe also writes that many bytes: an empty file can be made on a full disk,
// and then it is "the folder D has no room for the file (reason)".
QString folderProblem(const QString &dir, qint64 bytes = 0);
// Makes a file in dir, nameless where the system allows it (else unlinked at
// once, so a kill leaves nothing behind), and writes bytes blank bytes to it:
// 0, or the system's reason. made says whether the file could be made at all.
int probeFolder(const QString &dir, qint64 bytes, bool &made);
// A free name beside path: path.<suffix>, then path.<suffix>2, path.<suffix>3
// and so on (empty when all of them up to 99 are taken).
QString freeName(const QString &path, const QString &suffix);
// Writes size bytes of data to fd, going on after a short write (a file-size
// limit, a disk nearly full) so that the failure gives the system's reason:
// 0, or that reason's error number.
int writeAll(int fd, const char *data, qint64 size);
// The same with bytes blank bytes, as a probe of the room a file will need.
int writeBlank(int fd, qint64 bytes);
// While one lives, a write to a pipe nobody reads any more is an error of the
// write (EPIPE) on this thread, not the end of the program: SIGPIPE is held
// back, and one raised meanwhile is taken away as it ends.
class BrokenPipeHeld {
public:
    BrokenPipeHeld();
    ~BrokenPipeHeld();
    BrokenPipeHeld(const BrokenPipeHeld &) = delete;
    BrokenPipeHeld &operator=(const BrokenPipeHeld &) = delete;

private:
    sigset_t m_before {};
    bool m_pendingBefore = false;
};
// Renames from to to, never over anything at to (false, errno EEXIST, when
// something is there, a link that leads nowhere included).
bool renameNoReplace(const QString &from, const QString &to);
// Sets aside what is at path (a link itself, not what it leads to): renamed to
// path.bak, or .bak2, .bak3 and so on, never over an earlier one, never
// deleted. False, with the system's reason, when it cannot be.
bool setAside(const QString &path, QString *keptAs, QString *why);
// The files a save of ours makes beside the file it saves carry a mark no
// person would type: a hidden name, the file's name, ".qv-saving-" and six
// random letters or digits (".qvnames.dat.qv-saving-a8Kx2Q"). Whatever the
// settings store makes beside such a file (its own new file, its lock) starts
// with that name too. Clean-up removes files so marked, and nothing else:
// "qvnames.dat.MyCopy" or "Quorvale.conf.backup" is a copy the user made.
QString ownSaveName(const QString &path);
// Whether a file name (no folder) carries that mark for a file of this name.
bool isOwnSaveFile(QStringView name, QStringView fileName);
// Full paths in those folders.
QString programFile(const QString &name);
QString dataFile(const QString &name);
// Tests: point the folders elsewhere (empty returns to the defaults). A data
// folder set here is used as it is, with no per-user folder beside it.
void setProgramDir(const QString &dir);
void setDataDir(const QString &dir);
void setUserDataDir(const QString &dir);
// The per-user cache folder (things kept only to save time; empty when there is none).
QString cacheDir();
// Tests: point it elsewhere (empty returns to the default).
void setCacheDir(const QString &dir);
// An identifier of this build of the program (its linker build id, in hex); empty when
// the program has none. What is cached from one build is never taken by another.
QByteArray buildId();

// The system's words for an error number (errno), as a user reads them.
QString systemReason(int error);

// --- outside input ---
// Whether path names a regular file (links followed) of at most maxSize bytes
// (a negative maxSize: any size). Readers ask this before they open a file: a
// named pipe put in its place would block open() for good, and a device such
// as /dev/zero would never end.
bool isRegularFile(const QString &path, qint64 maxSize = -1);
// Reads a device to its end but no further than maxSize + 1 bytes, so that a caller
// tells a source larger than maxSize (one that grew since it was measured) by the
// size. Asked in pieces: a single read asks the memory of its whole size at once.
QByteArray readAtMost(QIODevice &device, qint64 maxSize);
// The line of text that starts at pos, and pos moved past its end; false when
// pos is at the end. A line ends at CR LF, LF or CR alone: editors and older
// systems write each. A text that ends with a line end has no empty last line.
bool nextLine(QStringView text, qsizetype &pos, QStringView &line);

// --- process ---
// A file-size limit (ulimit -f) then makes a write fail with "File too large",
// which the save reports, instead of ending the program with SIGXFSZ.
void ignoreFileSizeSignal();

} // namespace QvSystem
