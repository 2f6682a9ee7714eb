#include "QvCups.h"

#include <dlfcn.h>

#include <mutex>

namespace QvCups {

namespace {
const QByteArray DefaultFile = QByteArrayLiteral("libcups.so.2");

std::mutex g_mutex;
QByteArray g_file = DefaultFile;
bool g_tried = false;
// The calls of the last library loaded; kept when a later load fails.
Api g_api {};
const Api *g_loaded = nullptr;
QString g_why;

// Each call on its own: a missing Optional one leaves only its member null.
template <typename F> bool resolve(void *library, F &call, const char *name, Need need, QString &why)
{
    call = reinterpret_cast<F>(dlsym(library, name));
    if (call || need == Need::Optional)
        return true;
    if (why.isEmpty())
        why = QStringLiteral("%1 has no %2").arg(QString::fromLocal8Bit(g_file), QString::fromLatin1(name));
    return false;
}

void load()
{
    g_tried = true;
    // Once its calls are handed out it stays loaded for the rest of the run:
    // threads may still be in them.
    void *library = dlopen(g_file.constData(), RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        const char *error = dlerror();
        g_why = error ? QString::fromLocal8Bit(error) : QString::fromLocal8Bit(g_file);
        return;
    }
    Api a {};
    QString why;
    bool ok = true;
#define QV_CUPS_RESOLVE(member, symbol, need) ok = resolve(library, a.member, #symbol, Need::need, why) && ok;
    QV_CUPS_CALLS(QV_CUPS_RESOLVE)
#undef QV_CUPS_RESOLVE
    if (!ok) {
        // Nothing of this library was handed out: it goes again.
        dlclose(library);
        g_why = why;
        return;
    }
    g_api = a;
    g_loaded = &g_api;
}
} // namespace

const Api *api(QString *why)
{
    std::lock_guard lock(g_mutex);
    if (!g_tried)
        load();
    if (!g_loaded && why)
        *why = g_why;
    return g_loaded;
}

const Api &calls()
{
    // Written once under the lock before api() first returned it; a later failed load leaves it.
    return g_api;
}

QByteArray libraryFile()
{
    std::lock_guard lock(g_mutex);
    return g_file;
}

void setLibraryFile(const QByteArray &file)
{
    std::lock_guard lock(g_mutex);
    g_file = file.isEmpty() ? DefaultFile : file;
    g_tried = false;
    g_loaded = nullptr;
    g_why.clear();
}

} // namespace QvCups
