#pragma once
// The essential-oils file: records of a header "Name - Latin name", an aroma
// line and detail lines up to an empty line. The file is outside input: it is
// read only when it is a plain text file of sensible size, as UTF-8 or else
// Latin-1, with every line cut to a sane length.

#include <QString>
#include <QStringList>

namespace QvOilFile {

// Largest file read, longest line kept, most detail text kept, longest general advice.
constexpr qint64 MaxFileSize = 1024 * 1024;
constexpr int MaxLineLength = 1000;
constexpr int MaxDetailsLength = 4000;
constexpr int MaxAdviceLength = 600;

struct Details {
    bool found = false;
    QString latinName;
    QString aroma;
    QString details; // each detail line followed by one blank
};

// Whether the file is one find() reads: a regular file no larger than MaxFileSize.
// A named pipe or device in its place is never opened.
bool readable(const QString &path);

// The record whose header names this oil (the whole name, without regard to case).
// Nothing found when the file is missing, unreadable, too big or not text.
Details find(const QString &path, const QString &oilName);

// The general advice that heads the file before its first record: the lines of
// its opening paragraph after the first (the file's title), joined by blanks.
// Empty when the file has no such head: the opening paragraph is the record of
// one of these oils, or a title alone, or longer than MaxAdviceLength; and when
// the file cannot be read.
QString generalAdvice(const QString &path, const QStringList &oilNames);

} // namespace QvOilFile
