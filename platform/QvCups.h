#pragma once
// libcups, loaded the first time printing talks to the print system instead of
// with the program: with the libraries it needs in turn (TLS, Kerberos, Avahi)
// it is a score of libraries every start-up would otherwise load and link.
// The header gives the types and constants; the calls go through api().

#include <cups/cups.h>

#include <QByteArray>
#include <QString>

// Exported by libcups 2 but not in its headers: the calling thread's own
// connection, the one every call given CUPS_HTTP_DEFAULT uses (Qt's print
// support among them). Made when it is first asked for.
extern "C" http_t *_cupsConnect(void);

namespace QvCups {

enum class Need { Required, Optional };

// Every call the program makes, as member, library symbol and whether printing
// needs it: the one list the table of calls and its loading are both made from.
// An Optional call may be missing from a libcups (the private ones, and what
// only bounds the waits of Qt's printer dialog): its member is then null.
#define QV_CUPS_CALLS(X)                                                                                               \
    X(setServer, cupsSetServer, Required)                                                                              \
    X(setPasswordCB2, cupsSetPasswordCB2, Required)                                                                    \
    X(server, cupsServer, Required)                                                                                    \
    X(user, cupsUser, Required)                                                                                        \
    X(encryption, cupsEncryption, Required)                                                                            \
    X(lastError, cupsLastError, Required)                                                                              \
    X(lastErrorString, cupsLastErrorString, Required)                                                                  \
    X(addOption, cupsAddOption, Required)                                                                              \
    X(encodeOptions2, cupsEncodeOptions2, Required)                                                                    \
    X(freeOptions, cupsFreeOptions, Required)                                                                          \
    X(getDests2, cupsGetDests2, Required)                                                                              \
    X(freeDests, cupsFreeDests, Required)                                                                              \
    X(doRequest, cupsDoRequest, Required)                                                                              \
    X(doIORequest, cupsDoIORequest, Required)                                                                          \
    X(threadConnection, _cupsConnect, Optional)                                                                        \
    X(httpConnect2, httpConnect2, Required)                                                                            \
    X(httpSetTimeout, httpSetTimeout, Optional)                                                                        \
    X(httpClose, httpClose, Required)                                                                                  \
    X(httpGetState, httpGetState, Required)                                                                            \
    X(httpError, httpError, Required)                                                                                  \
    X(httpAssembleURIf, httpAssembleURIf, Required)                                                                    \
    X(ippPort, ippPort, Required)                                                                                      \
    X(ippNewRequest, ippNewRequest, Required)                                                                          \
    X(ippAddString, ippAddString, Required)                                                                            \
    X(ippAddStrings, ippAddStrings, Required)                                                                          \
    X(ippAddInteger, ippAddInteger, Required)                                                                          \
    X(ippDelete, ippDelete, Required)                                                                                  \
    X(ippFindAttribute, ippFindAttribute, Required)                                                                    \
    X(ippGetString, ippGetString, Required)                                                                            \
    X(ippGetInteger, ippGetInteger, Required)                                                                          \
    X(ippGetCollection, ippGetCollection, Required)                                                                    \
    X(ippContainsString, ippContainsString, Required)                                                                  \
    X(ippFirstAttribute, ippFirstAttribute, Required)                                                                  \
    X(ippNextAttribute, ippNextAttribute, Required)                                                                    \
    X(ippGetName, ippGetName, Required)                                                                                \
    X(ippGetGroupTag, ippGetGroupTag, Required)                                                                        \
    X(pwgMediaForPWG, pwgMediaForPWG, Required)                                                                        \
    X(ippErrorString, ippErrorString, Required)

struct Api {
#define QV_CUPS_MEMBER(member, symbol, need) decltype(&::symbol) member;
    QV_CUPS_CALLS(QV_CUPS_MEMBER)
#undef QV_CUPS_MEMBER
};

// The library's calls, loaded on the first call from any thread; null when the
// library or one of its Required calls is missing, with the reason in *why.
const Api *api(QString *why = nullptr);
// The calls api() loaded; only once it has returned them, on this thread or before.
const Api &calls();

// The library file api() loads (libcups.so.2). Tests name a missing one, with
// nothing loaded yet or a fresh start wanted: the next api() loads the file named.
QByteArray libraryFile();
void setLibraryFile(const QByteArray &file);

} // namespace QvCups
