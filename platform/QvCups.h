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

// Every call the program makes, as member and library symbol: the one list the
// table of calls and its loading are both made from.
#define QV_CUPS_CALLS(X)                                                                                               \
    X(setServer, cupsSetServer)                                                                                        \
    X(setPasswordCB2, cupsSetPasswordCB2)                                                                              \
    X(server, cupsServer)                                                                                              \
    X(user, cupsUser)                                                                                                  \
    X(encryption, cupsEncryption)                                                                                      \
    X(lastError, cupsLastError)                                                                                        \
    X(lastErrorString, cupsLastErrorString)                                                                            \
    X(addOption, cupsAddOption)                                                                                        \
    X(encodeOptions2, cupsEncodeOptions2)                                                                              \
    X(freeOptions, cupsFreeOptions)                                                                                    \
    X(getDests2, cupsGetDests2)                                                                                        \
    X(freeDests, cupsFreeDests)                                                                                        \
    X(doRequest, cupsDoRequest)                                                                                        \
    X(doIORequest, cupsDoIORequest)                                                                                    \
    X(threadConnection, _cupsConnect)                                                                                  \
    X(httpConnect2, httpConnect2)                                                                                      \
    X(httpSetTimeout, httpSetTimeout)                                                                                  \
    X(httpClose, httpClose)                                                                                            \
    X(httpError, httpError)                                                                                            \
    X(httpGetState, httpGetState)                                                                                      \
    X(httpAssembleURIf, httpAssembleURIf)                                                                              \
    X(ippPort, ippPort)                                                                                                \
    X(ippNewRequest, ippNewRequest)                                                                                    \
    X(ippAddString, ippAddString)                                                                                      \
    X(ippAddStrings, ippAddStrings)                                                                                    \
    X(ippAddInteger, ippAddInteger)                                                                                    \
    X(ippDelete, ippDelete)                                                                                            \
    X(ippFindAttribute, ippFindAttribute)                                                                              \
    X(ippGetString, ippGetString)                                                                                      \
    X(ippGetInteger, ippGetInteger)                                                                                    \
    X(ippGetCollection, ippGetCollection)                                                                              \
    X(ippContainsString, ippContainsString)                                                                            \
    X(ippFirstAttribute, ippFirstAttribute)                                                                            \
    X(ippNextAttribute, ippNextAttribute)                                                                              \
    X(ippGetName, ippGetName)                                                                                          \
    X(ippGetGroupTag, ippGetGroupTag)                                                                                  \
    X(pwgMediaForPWG, pwgMediaForPWG)                                                                                  \
    X(ippErrorString, ippErrorString)

struct Api {
#define QV_CUPS_MEMBER(member, symbol) decltype(&::symbol) member;
    QV_CUPS_CALLS(QV_CUPS_MEMBER)
#undef QV_CUPS_MEMBER
};

// The library's calls, loaded on the first call from any thread; null when the
// library or one of its calls is missing, with the reason in *why.
const Api *api(QString *why = nullptr);
// The calls api() loaded; only once it has returned them, on this thread or before.
const Api &calls();

// The library file api() loads (libcups.so.2). Tests name a missing one, with
// nothing loaded yet or a fresh start wanted: the next api() loads the file named.
QByteArray libraryFile();
void setLibraryFile(const QByteArray &file);

} // namespace QvCups
