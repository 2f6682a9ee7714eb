#pragma once
// The picture archives: ZIP files with one entry per member, the entry name
// being the member's description. Members are numbered from 1 in entry order.
// Every archive is outside input: a bad archive or member gives "no member"
// (a count of 0, an empty description, nothing written), never a crash.

#include <QString>

namespace QvArchive {
// Longest description a member may carry.
constexpr int MaxDescription = 128;
// Largest member content that is written out; a bigger member is no member.
constexpr qint64 MaxMemberSize = 16 * 1024 * 1024;
} // namespace QvArchive

// The number of members of the archive; 0 when it is missing or unreadable.
int QuorvaleFileCount(const QString &archivePath);

// Fills the start of buffer (always MaxDescription characters long afterwards,
// blank-padded) with the description of member number (from 1) and returns its
// length; 0 when there is no such member or its description is too long.
int QuorvaleGetFileDesc(const QString &archivePath, int member, QString &buffer);

// Writes the content of member number (from 1) to targetPath, replacing it whole;
// true on success. On any failure the target file is left as it was.
bool QuorvaleGetFile(const QString &archivePath, const QString &targetPath, int member);

namespace QvGlobal {
// The first member of qvhex.dat / qvfont.dat whose description equals member exactly
// (case-sensitive) is written to the scratch file; false, with the scratch file
// untouched, when there is none.
bool GetHexFile(const QString &member);
bool GetFontFile(const QString &member);
// The paths in use: the start-up values, or the defaults when start-up has not set them.
QString HexArchiveFile();
QString FontArchiveFile();
QString ScratchFile();
} // namespace QvGlobal
