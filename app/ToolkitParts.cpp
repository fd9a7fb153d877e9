#include "app/ToolkitParts.h"

#include "app/StartPath.h"
#include "wording/Language.h"
#include "wording/Say.h"

#include <dlfcn.h>
#include <unistd.h>

#include <atomic>
#include <cstddef>
#include <iostream>
#include <stdexcept>
#include <string>

#include "app/ToolkitEntries.h"

namespace {

// The folder of the running program, from the system's link to it.
HOB_START_PATH std::string programFolder() {
    std::string path(4096, '\0');
    const ssize_t length = readlink("/proc/self/exe", path.data(), path.size());
    if (length <= 0 || static_cast<std::size_t>(length) >= path.size()) return {};
    path.resize(static_cast<std::size_t>(length));
    return path.substr(0, path.rfind('/') + 1);
}

// The library's file in the program's own folders: beside the program in the build, in its
// folder of parts once installed. Named by its whole path rather than left to the loader's
// search path, which is the calling object's: a sanitizer's runtime intercepting dlopen would
// otherwise be the caller, and the program's own folders never searched.
HOB_START_PATH void* loadPart(const char* library) {
    const std::string folder = programFolder();
    void* handle = nullptr;
    for (const char* place : {"", "../" HOB_TOOLKIT_DIR "/"}) {
        handle = dlopen((folder + place + library).c_str(), RTLD_LAZY | RTLD_LOCAL);
        if (handle != nullptr) break;
    }
    return handle;
}

// The entry point `name` of the shared library `library`, loaded at the first call; the
// library stays loaded to the program's end.
template <typename Entry>
Entry& entryOf(const char* library, const char* name) {
    void* handle = loadPart(library);
    void* entry = handle != nullptr ? dlsym(handle, name) : nullptr;
    if (entry == nullptr) {
        throw std::runtime_error(wording::arg(
            wording::say("ToolkitParts", "Не удается загрузить часть программы %1: %2"),
            {library, dlerror()}));
    }
    return *reinterpret_cast<Entry*>(entry);
}

// Whether this run made a report, and so has the report's application to end (reports
// are made on several threads at once in a series).
std::atomic<bool> reportsMade{false};

}  // namespace

HOB_START_PATH int runWindows(int argc, char** argv, const char* designFile,
                              const char* languageCode) {
    WindowsEntryType* windows = nullptr;
    try {
        windows = &entryOf<WindowsEntryType>(WindowsLibrary, WindowsEntry);
    } catch (const std::runtime_error& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
    return windows(argc, argv, designFile, languageCode);
}

std::string reportPdf(const CalculatedDesign& design, const WheelsSource& wheels) {
    std::string pdf;
    ReportEntryType& report = entryOf<ReportEntryType>(ReportLibrary, ReportEntry);
    reportsMade = true;
    // The report speaks the command line's language.
    report(design, wheels, wording::codeOf(wording::currentLanguage()), pdf);
    return pdf;
}

void prepareReports() {
    ReportPreparationType& prepare =
        entryOf<ReportPreparationType>(ReportLibrary, ReportPreparationEntry);
    reportsMade = true;
    prepare(wording::codeOf(wording::currentLanguage()));
}

void endReports() {
    if (!reportsMade) return;
    entryOf<ReportEndType>(ReportLibrary, ReportEndEntry)();
}
