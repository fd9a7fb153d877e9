#include "WholeFile.h"

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <vector>

namespace profile {
namespace {

std::string Failed(const std::string& path, int error) {
    return "Не удалось записать файл «" + path + "»: " + std::strerror(error);
}

// The written data on the disk before the rename makes it the file.
bool Synced(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY);
    if (fd < 0) return false;
    const bool synced = ::fsync(fd) == 0;
    return ::close(fd) == 0 && synced;
}

}  // namespace

std::string WriteWholeFile(const std::string& path,
                           const std::function<bool(const std::string& scratch)>& write) {
    namespace fs = std::filesystem;
    const fs::path target(path);
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    // Only this program can put anything into a folder made by mkdtemp.
    std::string pattern = (folder / ".profile-XXXXXX").string();
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    if (::mkdtemp(name.data()) == nullptr) return Failed(path, errno);
    const fs::path privateFolder(name.data());
    const std::string scratch = (privateFolder / target.filename()).string();

    std::string problem;
    if (!write(scratch) || !Synced(scratch)) {
        problem = "Не удалось записать файл «" + path + "»";
    } else if (std::rename(scratch.c_str(), path.c_str()) != 0) {
        problem = Failed(path, errno);
    }
    std::error_code ignored;
    fs::remove(scratch, ignored);
    fs::remove(privateFolder, ignored);
    return problem;
}

}  // namespace profile
