#include "WholeFile.h"

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <vector>

namespace profile {
namespace {

// The written data on the disk before the rename makes it the file.
bool Synced(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY);
    if (fd < 0) return false;
    const bool synced = ::fsync(fd) == 0;
    return ::close(fd) == 0 && synced;
}

}  // namespace

std::optional<int> WriteWholeFile(const std::string& path,
                           const std::function<bool(const std::string& scratch)>& write) {
    namespace fs = std::filesystem;
    const fs::path target(path);
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    // Only this program can put anything into a folder made by mkdtemp.
    std::string pattern = (folder / ".profile-XXXXXX").string();
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    if (::mkdtemp(name.data()) == nullptr) return errno;
    const fs::path privateFolder(name.data());
    const std::string scratch = (privateFolder / target.filename()).string();

    std::optional<int> problem;
    if (!write(scratch) || !Synced(scratch)) {
        problem = 0;
    } else if (std::rename(scratch.c_str(), path.c_str()) != 0) {
        problem = errno;
    }
    std::error_code ignored;
    fs::remove(scratch, ignored);
    fs::remove(privateFolder, ignored);
    return problem;
}

}  // namespace profile
