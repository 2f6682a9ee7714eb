#pragma once
// libcups, loaded the first time printing talks to the print system instead of
// with the program: with the libraries it needs in turn (TLS, Kerberos, Avahi)
// it is a score of libraries every start-up would otherwise load and link.
// The header gives the types and constants; the calls go through api().

#include <cups/cups.h>

#include <QByteArray>
#include <QString>

namespace QvCups {

struct Api {
    decltype(&::cupsSetServer) setServer;
    decltype(&::cupsSetPasswordCB2) setPasswordCB2;
    decltype(&::cupsServer) server;
    decltype(&::cupsUser) user;
    decltype(&::cupsEncryption) encryption;
    decltype(&::cupsLastError) lastError;
    decltype(&::cupsLastErrorString) lastErrorString;
    decltype(&::cupsAddOption) addOption;
    decltype(&::cupsEncodeOptions2) encodeOptions2;
    decltype(&::cupsFreeOptions) freeOptions;
    decltype(&::cupsDoRequest) doRequest;
    decltype(&::cupsDoIORequest) doIORequest;
    decltype(&::httpConnect2) httpConnect2;
    decltype(&::httpSetTimeout) httpSetTimeout;
    decltype(&::httpClose) httpClose;
    decltype(&::httpError) httpError;
    decltype(&::httpAssembleURIf) httpAssembleURIf;
    decltype(&::ippPort) ippPort;
    decltype(&::ippNewRequest) ippNewRequest;
    decltype(&::ippAddString) ippAddString;
    decltype(&::ippAddStrings) ippAddStrings;
    decltype(&::ippAddInteger) ippAddInteger;
    decltype(&::ippDelete) ippDelete;
    decltype(&::ippFindAttribute) ippFindAttribute;
    decltype(&::ippGetString) ippGetString;
    decltype(&::ippGetInteger) ippGetInteger;
    decltype(&::ippContainsString) ippContainsString;
    decltype(&::ippFirstAttribute) ippFirstAttribute;
    decltype(&::ippNextAttribute) ippNextAttribute;
    decltype(&::ippGetName) ippGetName;
    decltype(&::ippGetGroupTag) ippGetGroupTag;
    decltype(&::pwgMediaForPWG) pwgMediaForPWG;
    decltype(&::ippErrorString) ippErrorString;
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
