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
    decltype(&::cupsGetNamedDest) cupsGetNamedDest;
    decltype(&::cupsFreeDests) cupsFreeDests;
    decltype(&::cupsGetOption) cupsGetOption;
    decltype(&::cupsStartDocument) cupsStartDocument;
    decltype(&::cupsWriteRequestData) cupsWriteRequestData;
    decltype(&::cupsCancelJob2) cupsCancelJob2;
    decltype(&::cupsDoRequest) cupsDoRequest;
    decltype(&::cupsGetResponse) cupsGetResponse;
    decltype(&::cupsUser) cupsUser;
    decltype(&::httpGetStatus) httpGetStatus;
    decltype(&::httpGetFd) httpGetFd;
    decltype(&::ippNewRequest) ippNewRequest;
    decltype(&::ippAddString) ippAddString;
    decltype(&::ippDelete) ippDelete;
    decltype(&::ippGetStatusCode) ippGetStatusCode;
    decltype(&::ippFindAttribute) ippFindAttribute;
    decltype(&::ippGetString) ippGetString;
    decltype(&::ippGetInteger) ippGetInteger;
};

// The library with its functions, loaded on the first call and kept for the run; one that
// cannot be loaded throws std::runtime_error "Печать не удалась: " with the loader's reason.
const CupsLibrary& cups();

}  // namespace print
