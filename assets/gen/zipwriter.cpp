#include "zipwriter.h"

#include <QFile>

#include <zip.h>

bool writeArchive(const QString &path, const std::vector<ArchiveMember> &members)
{
    const QString temp = path + QStringLiteral(".part");
    QFile::remove(temp);
    int error = 0;
    zip_t *zip = zip_open(QFile::encodeName(temp).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!zip)
        return false;
    bool ok = true;
    for (const ArchiveMember &m : members) {
        // libzip reads the buffer at close time; it points into members, which outlives the archive.
        zip_source_t *src
            = zip_source_buffer(zip, m.content.constData(), static_cast<zip_uint64_t>(m.content.size()), 0);
        const QByteArray name = m.description.toUtf8();
        const zip_int64_t index = src ? zip_file_add(zip, name.constData(), src, ZIP_FL_ENC_UTF_8) : -1;
        if (index < 0) {
            if (src)
                zip_source_free(src);
            ok = false;
            break;
        }
        // PNG and JPEG are already compressed; a fixed time keeps the archives the same from build to build.
        zip_set_file_compression(zip, static_cast<zip_uint64_t>(index), ZIP_CM_STORE, 0);
        zip_file_set_mtime(zip, static_cast<zip_uint64_t>(index), 946684800, 0);
    }
    if (!ok) {
        zip_discard(zip);
        QFile::remove(temp);
        return false;
    }
    if (zip_close(zip) != 0) {
        zip_discard(zip);
        QFile::remove(temp);
        return false;
    }
    QFile::remove(path);
    return QFile::rename(temp, path);
}
