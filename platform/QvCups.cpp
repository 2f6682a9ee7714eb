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

template <typename F> bool resolve(void *library, F &call, const char *name, QString &why)
{
    call = reinterpret_cast<F>(dlsym(library, name));
    if (!call && why.isEmpty())
        why = QStringLiteral("%1 has no %2").arg(QString::fromLocal8Bit(g_file), QString::fromLatin1(name));
    return call != nullptr;
}

void load()
{
    g_tried = true;
    // Kept loaded for the rest of the run: threads may still be in its calls.
    void *library = dlopen(g_file.constData(), RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        const char *error = dlerror();
        g_why = error ? QString::fromLocal8Bit(error) : QString::fromLocal8Bit(g_file);
        return;
    }
    Api a {};
    QString why;
    bool ok = true;
#define QV_CUPS_CALL(member, name) ok = resolve(library, a.member, #name, why) && ok
    QV_CUPS_CALL(setServer, cupsSetServer);
    QV_CUPS_CALL(setPasswordCB2, cupsSetPasswordCB2);
    QV_CUPS_CALL(server, cupsServer);
    QV_CUPS_CALL(user, cupsUser);
    QV_CUPS_CALL(encryption, cupsEncryption);
    QV_CUPS_CALL(lastError, cupsLastError);
    QV_CUPS_CALL(lastErrorString, cupsLastErrorString);
    QV_CUPS_CALL(addOption, cupsAddOption);
    QV_CUPS_CALL(encodeOptions2, cupsEncodeOptions2);
    QV_CUPS_CALL(freeOptions, cupsFreeOptions);
    QV_CUPS_CALL(doRequest, cupsDoRequest);
    QV_CUPS_CALL(doIORequest, cupsDoIORequest);
    QV_CUPS_CALL(httpConnect2, httpConnect2);
    QV_CUPS_CALL(httpSetTimeout, httpSetTimeout);
    QV_CUPS_CALL(httpClose, httpClose);
    QV_CUPS_CALL(httpError, httpError);
    QV_CUPS_CALL(httpAssembleURIf, httpAssembleURIf);
    QV_CUPS_CALL(ippPort, ippPort);
    QV_CUPS_CALL(ippNewRequest, ippNewRequest);
    QV_CUPS_CALL(ippAddString, ippAddString);
    QV_CUPS_CALL(ippAddStrings, ippAddStrings);
    QV_CUPS_CALL(ippAddInteger, ippAddInteger);
    QV_CUPS_CALL(ippDelete, ippDelete);
    QV_CUPS_CALL(ippFindAttribute, ippFindAttribute);
    QV_CUPS_CALL(ippGetString, ippGetString);
    QV_CUPS_CALL(ippGetInteger, ippGetInteger);
    QV_CUPS_CALL(ippContainsString, ippContainsString);
    QV_CUPS_CALL(ippFirstAttribute, ippFirstAttribute);
    QV_CUPS_CALL(ippNextAttribute, ippNextAttribute);
    QV_CUPS_CALL(ippGetName, ippGetName);
    QV_CUPS_CALL(ippGetGroupTag, ippGetGroupTag);
    QV_CUPS_CALL(pwgMediaForPWG, pwgMediaForPWG);
    QV_CUPS_CALL(ippErrorString, ippErrorString);
#undef QV_CUPS_CALL
    if (!ok) {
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
