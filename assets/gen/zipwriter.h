#pragma once
// Writes the picture archives: a ZIP entry per member, named by its description.

#include <QByteArray>
#include <QString>

#include <vector>

struct ArchiveMember {
    QString description;
    QByteArray content;
};

// Members are numbered from 1 in the order given. Written under a temporary
// name and renamed, so a failed run never leaves half an archive.
bool writeArchive(const QString &path, const std::vector<ArchiveMember> &members);
