#pragma once

#include <cups/cups.h>

namespace print {

// The print system's client library, loaded at the first print rather than at start-up:
// it brings some twenty libraries of its own (encryption, service discovery, Kerberos)
// that a program which has not printed yet need not load.
struct CupsLibrary {
    decltype(&::httpConnect2) httpConnect2;
    decltype(&::httpSetTimeout) httpSetTimeout;
    decltype(&::httpClose) httpClose;
    decltype(&::cupsServer) cupsServer;
    decltype(&::ippPort) ippPort;
    decltype(&::cupsEncryption) cupsEncryption;
    decltype(&::cupsLastError) cupsLastError;
    decltype(&::cupsLastErrorString) cupsLastErrorString;
    decltype(&::cupsGetNamedDest) cupsGetNamedDest;
    decltype(&::cupsFreeDests) cupsFreeDests;
    decltype(&::cupsGetOption) cupsGetOption;
    decltype(&::cupsCreateJob) cupsCreateJob;
    decltype(&::cupsStartDocument) cupsStartDocument;
    decltype(&::cupsWriteRequestData) cupsWriteRequestData;
    decltype(&::cupsFinishDocument) cupsFinishDocument;
    decltype(&::cupsCancelJob2) cupsCancelJob2;
};

// The library with its functions, loaded on the first call and kept for the run; one that
// cannot be loaded throws std::runtime_error "Печать не удалась: " with the loader's reason.
const CupsLibrary& cups();

}  // namespace print
