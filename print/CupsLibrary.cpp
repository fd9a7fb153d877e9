/*
 * Binds the print library at run time instead of at link time. The first cups() call runs load(),
 * which opens the shared library and fills a table of function pointers by symbol name. The first
 * symbol not found ends the load with an exception, so callers only ever get a complete table.
 */
#include "print/CupsLibrary.h"

#include <dlfcn.h>

#include <QCoreApplication>

#include <stdexcept>

#include "print/PrintFailures.h"

namespace print {

namespace {

// The loader's text comes in the locale's 8-bit encoding; a null reason, which dlerror() gives
// when it has no error to report, is replaced by a general sentence.
std::runtime_error notLoaded(const char* reason) {
    return printFailure(reason ? QString::fromLocal8Bit(reason)
                               : QCoreApplication::translate("PrintFailures", "библиотека печати не загружена"));
}

// The pointer type is deduced from the table's field, so the cast follows the CUPS header's
// declaration. The compiler cannot check the name against the field: the two must be kept the same
// by hand.
template <typename Function>
void lookUp(void* library, Function& function, const char* name) {
    void* address = dlsym(library, name);
    if (address == nullptr) throw notLoaded(dlerror());
    function = reinterpret_cast<Function>(address);
}

CupsLibrary load() {
    // RTLD_NOW resolves the library's undefined functions here, so one that is missing fails the
    // load and not a call in the middle of a print.
    void* library = dlopen("libcups.so.2", RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) throw notLoaded(dlerror());
    // Starts with null pointers: a field added to CupsLibrary stays null until it gets its own
    // lookUp line here.
    CupsLibrary l{};
    lookUp(library, l.httpConnect2, "httpConnect2");
    lookUp(library, l.httpSetTimeout, "httpSetTimeout");
    lookUp(library, l.httpClose, "httpClose");
    lookUp(library, l.cupsServer, "cupsServer");
    lookUp(library, l.ippPort, "ippPort");
    lookUp(library, l.cupsEncryption, "cupsEncryption");
    lookUp(library, l.cupsGetNamedDest, "cupsGetNamedDest");
    lookUp(library, l.cupsFreeDests, "cupsFreeDests");
    lookUp(library, l.cupsGetOption, "cupsGetOption");
    lookUp(library, l.cupsStartDocument, "cupsStartDocument");
    lookUp(library, l.cupsWriteRequestData, "cupsWriteRequestData");
    lookUp(library, l.cupsCancelJob2, "cupsCancelJob2");
    lookUp(library, l.cupsDoRequest, "cupsDoRequest");
    lookUp(library, l.cupsGetResponse, "cupsGetResponse");
    lookUp(library, l.cupsUser, "cupsUser");
    lookUp(library, l.httpGetStatus, "httpGetStatus");
    lookUp(library, l.httpGetFd, "httpGetFd");
    lookUp(library, l.ippNewRequest, "ippNewRequest");
    lookUp(library, l.ippAddString, "ippAddString");
    lookUp(library, l.ippDelete, "ippDelete");
    lookUp(library, l.ippGetStatusCode, "ippGetStatusCode");
    lookUp(library, l.ippFindAttribute, "ippFindAttribute");
    lookUp(library, l.ippGetString, "ippGetString");
    lookUp(library, l.ippGetInteger, "ippGetInteger");
    return l;  // the library stays loaded for the run
}

}  // namespace

// The static's initialisation is thread-safe: callers arriving during the first load wait for it.
const CupsLibrary& cups() {
    // A failed load throws and is tried again at the next print.
    static const CupsLibrary library = load();
    return library;
}

}  // namespace print
