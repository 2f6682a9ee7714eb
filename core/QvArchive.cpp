#include "QvArchive.h"

#include "QvGlobal.h"
#include "QvSystem.h"

#include <QByteArray>
#include <QFile>
#include <QSaveFile>

#include <zip.h>

#include <dlfcn.h>

#include <climits>

namespace {

// libzip is loaded on the first archive read, not with the program: with the
// libraries it brings (libcrypto among them) it cost every start-up several
// milliseconds in the loader, and start-up reads no archive.
struct ZipLibrary {
    decltype(&zip_open) open = nullptr;
    decltype(&zip_discard) discard = nullptr;
    decltype(&zip_get_num_entries) getNumEntries = nullptr;
    decltype(&zip_get_name) getName = nullptr;
    decltype(&zip_stat_init) statInit = nullptr;
    decltype(&zip_stat_index) statIndex = nullptr;
    decltype(&zip_fopen_index) fopenIndex = nullptr;
    decltype(&zip_fread) read = nullptr;
    decltype(&zip_fclose) close = nullptr;
    bool loaded = false;
};

const ZipLibrary &zipLibrary()
{
    static const ZipLibrary library = [] {
        ZipLibrary z;
        // The run-time name of libzip 1.x; never unloaded.
        void *handle = dlopen("libzip.so.4", RTLD_NOW | RTLD_LOCAL);
        if (!handle)
            return z;
        auto find = [handle](auto &function, const char *name) {
            function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(dlsym(handle, name));
            return function != nullptr;
        };
        z.loaded = find(z.open, "zip_open") && find(z.discard, "zip_discard")
            && find(z.getNumEntries, "zip_get_num_entries") && find(z.getName, "zip_get_name")
            && find(z.statInit, "zip_stat_init") && find(z.statIndex, "zip_stat_index")
            && find(z.fopenIndex, "zip_fopen_index") && find(z.read, "zip_fread") && find(z.close, "zip_fclose");
        return z;
    }();
    return library;
}

// One archive opened read-only for the length of a call.
class ZipReader {
public:
    explicit ZipReader(const QString &path)
    {
        // Only a regular file: opening a pipe or device put in its place could block or never end.
        if (!QvSystem::isRegularFile(path))
            return;
        if (!m_lib.loaded)
            return;
        int error = 0;
        m_zip = m_lib.open(QFile::encodeName(path).constData(), ZIP_RDONLY, &error);
    }
    ~ZipReader()
    {
        if (m_zip)
            m_lib.discard(m_zip);
    }
    ZipReader(const ZipReader &) = delete;
    ZipReader &operator=(const ZipReader &) = delete;

    int count() const
    {
        if (!m_zip)
            return 0;
        const zip_int64_t n = m_lib.getNumEntries(m_zip, 0);
        if (n <= 0)
            return 0;
        return n > INT_MAX ? INT_MAX : static_cast<int>(n);
    }

    // The description of entry i (from 0); null when the entry is no valid member.
    QString description(int i) const
    {
        if (i < 0 || i >= count())
            return {};
        const char *name = m_lib.getName(m_zip, static_cast<zip_uint64_t>(i), ZIP_FL_ENC_GUESS);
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
        m_lib.statInit(&st);
        if (m_lib.statIndex(m_zip, index, 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE))
            return false;
        if (st.size > static_cast<zip_uint64_t>(QvArchive::MaxMemberSize))
            return false;
        const auto size = static_cast<qint64>(st.size);

        zip_file_t *file = m_lib.fopenIndex(m_zip, index, 0);
        if (!file)
            return false;
        QByteArray data(size, Qt::Uninitialized);
        qint64 got = 0;
        bool ok = true;
        while (got < size) {
            const zip_int64_t n = m_lib.read(file, data.data() + got, static_cast<zip_uint64_t>(size - got));
            if (n <= 0) {
                ok = n == 0 && got == size;
                break;
            }
            got += n;
        }
        // The header's size must be the whole story; reading to the end also checks the CRC.
        char extra = 0;
        if (ok && m_lib.read(file, &extra, 1) != 0)
            ok = false;
        if (m_lib.close(file) != 0)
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
    const ZipLibrary &m_lib = zipLibrary();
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
