#include "QvArchive.h"

#include "QvGlobal.h"
#include "QvSystem.h"

#include <QByteArray>
#include <QFile>
#include <QSaveFile>

#include <zip.h>

#include <climits>

namespace {

// One archive opened read-only for the length of a call.
class ZipReader {
public:
    explicit ZipReader(const QString &path)
    {
        // Only a regular file: opening a pipe or device put in its place could block or never end.
        if (!QvSystem::isRegularFile(path))
            return;
        int error = 0;
        m_zip = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &error);
    }
    ~ZipReader()
    {
        if (m_zip)
            zip_discard(m_zip);
    }
    ZipReader(const ZipReader &) = delete;
    ZipReader &operator=(const ZipReader &) = delete;

    int count() const
    {
        if (!m_zip)
            return 0;
        const zip_int64_t n = zip_get_num_entries(m_zip, 0);
        if (n <= 0)
            return 0;
        return n > INT_MAX ? INT_MAX : static_cast<int>(n);
    }

    // The description of entry i (from 0); null when the entry is no valid member.
    QString description(int i) const
    {
        if (i < 0 || i >= count())
            return {};
        const char *name = zip_get_name(m_zip, static_cast<zip_uint64_t>(i), ZIP_FL_ENC_GUESS);
        if (!name)
            return {};
        const QString text = QString::fromUtf8(name);
        // Folders that zip tools add are not members.
        if (text.isEmpty() || text.size() > QvArchive::MaxDescription || text.endsWith(QLatin1Char('/')))
            return {};
        return text;
    }

    bool extract(int i, const QString &target) const
    {
        if (description(i).isNull() || target.isEmpty())
            return false;
        const auto index = static_cast<zip_uint64_t>(i);
        zip_stat_t st;
        zip_stat_init(&st);
        if (zip_stat_index(m_zip, index, 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE))
            return false;
        if (st.size > static_cast<zip_uint64_t>(QvArchive::MaxMemberSize))
            return false;
        const auto size = static_cast<qint64>(st.size);

        zip_file_t *file = zip_fopen_index(m_zip, index, 0);
        if (!file)
            return false;
        QByteArray data(size, Qt::Uninitialized);
        qint64 got = 0;
        bool ok = true;
        while (got < size) {
            const zip_int64_t n = zip_fread(file, data.data() + got, static_cast<zip_uint64_t>(size - got));
            if (n <= 0) {
                ok = n == 0 && got == size;
                break;
            }
            got += n;
        }
        // The header's size must be the whole story; reading to the end also checks the CRC.
        char extra = 0;
        if (ok && zip_fread(file, &extra, 1) != 0)
            ok = false;
        if (zip_fclose(file) != 0)
            ok = false;
        if (!ok || got != size)
            return false;

        // Written aside and renamed over the target, so a failure leaves it as it was.
        QSaveFile out(target);
        if (!out.open(QIODevice::WriteOnly))
            return false;
        if (out.write(data) != data.size()) {
            out.cancelWriting();
            return false;
        }
        return out.commit();
    }

private:
    zip_t *m_zip = nullptr;
};

bool extractByDescription(const QString &archive, const QString &member)
{
    if (member.isEmpty())
        return false;
    ZipReader zip(archive);
    const int n = zip.count();
    for (int i = 0; i < n; ++i) {
        const QString desc = zip.description(i);
        if (!desc.isNull() && desc == member)
            return zip.extract(i, QvGlobal::ScratchFile());
    }
    return false;
}

} // namespace

int QuorvaleFileCount(const QString &archivePath)
{
    return ZipReader(archivePath).count();
}

namespace {
// The entry of a member number (from 1); -1 for numbers no member has, found
// without computing member - 1 for the smallest int.
int entryOf(int member)
{
    return member >= 1 ? member - 1 : -1;
}
} // namespace

int QuorvaleGetFileDesc(const QString &archivePath, int member, QString &buffer)
{
    const QString desc = ZipReader(archivePath).description(entryOf(member));
    buffer = desc.leftJustified(QvArchive::MaxDescription, QLatin1Char(' '), true);
    return static_cast<int>(desc.size());
}

bool QuorvaleGetFile(const QString &archivePath, const QString &targetPath, int member)
{
    return ZipReader(archivePath).extract(entryOf(member), targetPath);
}

namespace QvGlobal {

QString HexArchiveFile()
{
    return HexArchivePath.isEmpty() ? QvSystem::programFile(QStringLiteral("qvhex.dat")) : HexArchivePath;
}

QString FontArchiveFile()
{
    return FontArchivePath.isEmpty() ? QvSystem::programFile(QStringLiteral("qvfont.dat")) : FontArchivePath;
}

QString ScratchFile()
{
    return ScratchPath.isEmpty() ? QvSystem::dataFile(QStringLiteral("quorvale.tm2")) : ScratchPath;
}

bool GetHexFile(const QString &member)
{
    return extractByDescription(HexArchiveFile(), member);
}
bool GetFontFile(const QString &member)
{
    return extractByDescription(FontArchiveFile(), member);
}

} // namespace QvGlobal
