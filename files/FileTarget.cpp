#include "files/FileTarget.h"

#include <limits.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <memory>

#include "files/FileKind.h"
#include "files/SystemReason.h"
#include "files/Said.h"

namespace files {
namespace {

// Links followed at most, as the system follows them.
constexpr int MaxLinks = 40;

std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The path with every link in it resolved; empty, with errno, when it cannot be.
std::string RealPath(const std::string& path) {
    const std::unique_ptr<char, decltype(&::free)> real(::realpath(path.c_str(), nullptr), &::free);
    return real ? std::string(real.get()) : std::string();
}

// The name a chain of links ends at when nothing is there; empty, with errno, when the
// chain does not end.
std::string EndOfLinks(std::string at) {
    for (int hops = 0;; ++hops) {
        struct stat link;
        if (::lstat(at.c_str(), &link) != 0 || !S_ISLNK(link.st_mode)) return at;
        if (hops == MaxLinks) {
            errno = ELOOP;
            return {};
        }
        char text[PATH_MAX];
        const ssize_t length = ::readlink(at.c_str(), text, sizeof text);
        if (length < 0) return {};
        if (length == static_cast<ssize_t>(sizeof text)) {
            errno = ENAMETOOLONG;
            return {};
        }
        const std::string leadsTo(text, static_cast<std::size_t>(length));
        at = leadsTo.front() == '/' ? leadsTo : FolderOf(at) + "/" + leadsTo;
    }
}

}  // namespace

WriteOutcome NotWritten(const std::string& path, const std::string& reason) {
    return {WriteOutcome::Failed, Filled(Said("Files", "Не удается записать файл «%1»: %2"), {path, reason})};
}

WriteOutcome CheckTarget(const std::string& path, FileTarget* target) {
    if (path.empty() || path.back() == '/')
        return {WriteOutcome::BadName, Filled(Said("Files", "Не задано имя файла: «%1»"), {path})};
    FileTarget found;
    std::string file;
    struct stat there;
    if (::stat(path.c_str(), &there) == 0) {
        if (const auto kind = NotARegularFile(there.st_mode)) return NotWritten(path, *kind);
        // Root may write over anything; a file made read-only is refused all the same.
        if ((there.st_mode & 0222) == 0 || ::access(path.c_str(), W_OK) != 0)
            return NotWritten(path,
                              errno == EROFS ? SystemReason(EROFS) : Said("Files", "файл только для чтения"));
        file = RealPath(path);
        found.exists = true;
        found.mode = there.st_mode & 0777;
    } else if (errno == ENOENT) {
        file = EndOfLinks(path);
    } else {
        return NotWritten(path, SystemReason(errno));
    }
    if (file.empty()) return NotWritten(path, SystemReason(errno));

    found.folder = RealPath(FolderOf(file));
    found.name = NameOf(file);
    if (found.folder.empty()) return NotWritten(path, SystemReason(errno));
    if (::access(found.folder.c_str(), W_OK | X_OK) != 0)
        return NotWritten(path, errno == EACCES ? Said("Files", "нет права записи в папку") : SystemReason(errno));
    if (target != nullptr) *target = std::move(found);
    return {};
}

}  // namespace files
