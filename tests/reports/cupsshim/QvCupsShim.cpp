// A libcups with every public call the program looks up and without the two
// it may do without (_cupsConnect, httpSetTimeout), as some builds of the
// library are: each call goes on to the real library, which this one does not
// link, so that no lookup through it finds the calls it lacks.
#include <cups/cups.h>

#include <dlfcn.h>

#include <cstdarg>
#include <cstdio>

namespace {
// Finds a call of the real library by name and returns it as a pointer of type F. Calls with the
// same signature, such as cupsServer and cupsUser, share one instantiation, so the address found
// must not be kept in a static here: the second name would get the first one's function. Each
// forwarder keeps its own pointer instead.
template <typename F> F real(const char *name)
{
    // Opened once for each F. Further opens of the same library give the same handle, and it is
    // not closed, so the pointers kept by the forwarders stay valid. RTLD_LOCAL keeps the real
    // library's symbols out of the global scope, where a lookup could otherwise come upon the two
    // calls left out here.
    static void *const library = dlopen("libcups.so.2", RTLD_NOW | RTLD_LOCAL);
    // Null when the library does not load or lacks the name. The forwarders call the result
    // without testing it, so the real library must be present and have each call listed below.
    return reinterpret_cast<F>(library ? dlsym(library, name) : nullptr);
}
} // namespace

// The compiler holds each signature to the library's header.
#define QV_FORWARD(result, name, params, args)                                                                         \
    extern "C" result name params                                                                                      \
    {                                                                                                                  \
        static const auto call = real<decltype(&::name)>(#name);                                                       \
        return call args;                                                                                              \
    }

// Each entry gives the result type, the name, the parameters and the same parameter names again as
// arguments; the parentheses keep their commas together as one macro argument. The name serves
// both as the exported symbol and, as a string, as the lookup key. The real call is looked up on
// first use only. Results of type void pass through the same return statement, which C++ allows.
QV_FORWARD(void, cupsSetServer, (const char *server), (server))
QV_FORWARD(void, cupsSetPasswordCB2, (cups_password_cb2_t cb, void *data), (cb, data))
QV_FORWARD(const char *, cupsServer, (), ())
QV_FORWARD(const char *, cupsUser, (), ())
QV_FORWARD(http_encryption_t, cupsEncryption, (), ())
QV_FORWARD(ipp_status_t, cupsLastError, (), ())
QV_FORWARD(const char *, cupsLastErrorString, (), ())
QV_FORWARD(int, cupsAddOption, (const char *name, const char *value, int count, cups_option_t **options),
    (name, value, count, options))
QV_FORWARD(void, cupsEncodeOptions2, (ipp_t * ipp, int count, cups_option_t *options, ipp_tag_t group),
    (ipp, count, options, group))
QV_FORWARD(void, cupsFreeOptions, (int count, cups_option_t *options), (count, options))
QV_FORWARD(int, cupsGetDests2, (http_t * http, cups_dest_t **dests), (http, dests))
QV_FORWARD(void, cupsFreeDests, (int count, cups_dest_t *dests), (count, dests))
QV_FORWARD(ipp_t *, cupsDoRequest, (http_t * http, ipp_t *request, const char *resource), (http, request, resource))
QV_FORWARD(ipp_t *, cupsDoIORequest, (http_t * http, ipp_t *request, const char *resource, int in, int out),
    (http, request, resource, in, out))
QV_FORWARD(http_t *, httpConnect2,
    (const char *host, int port, http_addrlist_t *addresses, int family, http_encryption_t encryption, int blocking,
        int msec, int *cancel),
    (host, port, addresses, family, encryption, blocking, msec, cancel))
QV_FORWARD(void, httpClose, (http_t * http), (http))
QV_FORWARD(http_state_t, httpGetState, (http_t * http), (http))
QV_FORWARD(int, httpError, (http_t * http), (http))
QV_FORWARD(int, ippPort, (), ())
QV_FORWARD(ipp_t *, ippNewRequest, (ipp_op_t op), (op))
QV_FORWARD(ipp_attribute_t *, ippAddString,
    (ipp_t * ipp, ipp_tag_t group, ipp_tag_t tag, const char *name, const char *language, const char *value),
    (ipp, group, tag, name, language, value))
QV_FORWARD(ipp_attribute_t *, ippAddStrings,
    (ipp_t * ipp, ipp_tag_t group, ipp_tag_t tag, const char *name, int count, const char *language,
        const char *const *values),
    (ipp, group, tag, name, count, language, values))
QV_FORWARD(ipp_attribute_t *, ippAddInteger, (ipp_t * ipp, ipp_tag_t group, ipp_tag_t tag, const char *name, int value),
    (ipp, group, tag, name, value))
QV_FORWARD(void, ippDelete, (ipp_t * ipp), (ipp))
QV_FORWARD(ipp_attribute_t *, ippFindAttribute, (ipp_t * ipp, const char *name, ipp_tag_t tag), (ipp, name, tag))
QV_FORWARD(
    const char *, ippGetString, (ipp_attribute_t * attr, int element, const char **language), (attr, element, language))
QV_FORWARD(int, ippGetInteger, (ipp_attribute_t * attr, int element), (attr, element))
QV_FORWARD(ipp_t *, ippGetCollection, (ipp_attribute_t * attr, int element), (attr, element))
QV_FORWARD(int, ippContainsString, (ipp_attribute_t * attr, const char *value), (attr, value))
QV_FORWARD(ipp_attribute_t *, ippFirstAttribute, (ipp_t * ipp), (ipp))
QV_FORWARD(ipp_attribute_t *, ippNextAttribute, (ipp_t * ipp), (ipp))
QV_FORWARD(const char *, ippGetName, (ipp_attribute_t * attr), (attr))
QV_FORWARD(ipp_tag_t, ippGetGroupTag, (ipp_attribute_t * attr), (attr))
QV_FORWARD(pwg_media_t *, pwgMediaForPWG, (const char *pwg), (pwg))
QV_FORWARD(const char *, ippErrorString, (ipp_status_t error), (error))

// The library's one call with a list of arguments: the resource is written here.
extern "C" http_uri_status_t httpAssembleURIf(http_uri_coding_t encoding, char *uri, int length, const char *scheme,
    const char *user, const char *host, int port, const char *format, ...)
{
    // A variable argument list cannot be handed on to another "..." function, so the call goes to
    // httpAssembleURI, which takes the resource as a finished string.
    static const auto call = real<decltype(&::httpAssembleURI)>("httpAssembleURI");
    // Room for 1023 characters and the terminating null.
    char resource[1024];
    va_list args;
    va_start(args, format);
    const int written = vsnprintf(resource, sizeof resource, format, args);
    // Ended before the length is tested, so that both returns below leave the list closed.
    va_end(args);
    // vsnprintf returns the length the whole text needs, without its null, or a negative number on
    // failure. A result of 1023 fits; 1024 means the last character was cut off, and the call is
    // refused rather than made with a shortened resource. The caller's uri buffer is then left
    // untouched.
    if (written < 0 || written >= int(sizeof resource))
        return HTTP_URI_STATUS_BAD_RESOURCE;
    // The resource goes in as plain text, so a percent sign in it is not read as a format again.
    return call(encoding, uri, length, scheme, user, host, port, resource);
}
