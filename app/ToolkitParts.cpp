#include "app/ToolkitParts.h"

#include <dlfcn.h>

#include <iostream>
#include <stdexcept>

#include "app/ToolkitEntries.h"

namespace {

// The entry point `name` of the shared library `library`, loaded at the first call; the
// library stays loaded to the program's end.
template <typename Entry>
Entry& entryOf(const char* library, const char* name) {
    void* handle = dlopen(library, RTLD_LAZY | RTLD_LOCAL);
    void* entry = handle != nullptr ? dlsym(handle, name) : nullptr;
    if (entry == nullptr) {
        throw std::runtime_error(std::string("Не удается загрузить часть программы ") + library +
                                 ": " + dlerror());
    }
    return *reinterpret_cast<Entry*>(entry);
}

}  // namespace

int runWindows(int argc, char** argv, const char* designFile, const char* languageCode) {
    WindowsEntryType* windows = nullptr;
    try {
        windows = &entryOf<WindowsEntryType>(WindowsLibrary, WindowsEntry);
    } catch (const std::runtime_error& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
    return windows(argc, argv, designFile, languageCode);
}

std::string reportPdf(const CalculatedDesign& design, const GeneratedWheels& wheels) {
    std::string pdf;
    entryOf<ReportEntryType>(ReportLibrary, ReportEntry)(design, wheels, pdf);
    return pdf;
}

void prepareReports() {
    entryOf<ReportPreparationType>(ReportLibrary, ReportPreparationEntry)();
}
