#include "files/WholeFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <random>
#include <utility>

#include "files/SystemReason.h"
#include "files/WriteFaults.h"
#include "files/Said.h"

namespace files {
namespace {

WriteFault& InstalledFault() {
    static WriteFault fault;
    return fault;
}

// Whether the step may make its call; when not, errno holds the fault.
bool Allowed(WriteStep step, const std::string& target) {
    const WriteFault& fault = InstalledFault();
    const int error = fault ? fault(step, target) : 0;
    if (error != 0) errno = error;
    return error == 0;
}

constexpr std::size_t NameMax = 255;
constexpr std::string_view Mark = ".hob-calculator-";
constexpr std::size_t TailLength = 6;
constexpr int NameAttempts = 100;

std::string RandomTail() {
    static constexpr std::string_view Letters =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::random_device device;
    std::uniform_int_distribution<std::size_t> pick(0, Letters.size() - 1);
    std::string tail;
    for (std::size_t i = 0; i < TailLength; ++i) tail.push_back(Letters[pick(device)]);
    return tail;
}

// ".name.hob-calculator-XXXXXX", the name shortened (at a character's start) to fit.
std::string TemporaryName(const std::string& name) {
    std::size_t keep = std::min(name.size(), NameMax - 1 - Mark.size() - TailLength);
    while (keep > 0 && keep < name.size() &&
           (static_cast<unsigned char>(name[keep]) & 0xC0) == 0x80)
        --keep;
    return "." + name.substr(0, keep) + std::string(Mark) + RandomTail();
}

// Opens a new temporary file in the target's folder under a marked name; -1 with errno when
// none can be made.
int CreateNamed(const FileTarget& target, std::string& path) {
    for (int attempt = 0; attempt < NameAttempts; ++attempt) {
        if (!Allowed(WriteStep::Create, target.path())) return -1;
        path = target.folder + "/" + TemporaryName(target.name);
        // Made by the umask as any new file; a replacement keeps the old file's permissions.
        const int fd =
            ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (fd >= 0) return fd;
        if (errno != EEXIST) break;
    }
    path.clear();
    return -1;
}

// The link that names an unnamed file.
std::string DescriptorLink(int fd) {
    return "/proc/self/fd/" + std::to_string(fd);
}

// Opens a file in the target's folder that has no name until it is whole, so that a write
// cut short (the program killed) leaves nothing behind; -1 with errno where the file system
// has no such files, or no /proc to name them by later.
int CreateUnnamed(const FileTarget& target) {
    if (!Allowed(WriteStep::Create, target.path()) || !Allowed(WriteStep::Unnamed, target.path()))
        return -1;
    if (::access("/proc/self/fd", X_OK) != 0) return -1;
    return ::open(target.folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
}

// Gives the file at `from` a second, marked name beside the target (`step` the seam's name
// for it); false with errno when it cannot.
bool LinkBeside(const std::string& from, int flags, WriteStep step, const FileTarget& target,
                std::string& path) {
    for (int attempt = 0; attempt < NameAttempts; ++attempt) {
        if (!Allowed(step, target.path())) break;
        path = target.folder + "/" + TemporaryName(target.name);
        if (::linkat(AT_FDCWD, from.c_str(), AT_FDCWD, path.c_str(), flags) == 0) return true;
        if (errno != EEXIST) break;
    }
    path.clear();
    return false;
}

// Gives the unnamed file its marked name.
bool NameUnnamed(int fd, const FileTarget& target, std::string& path) {
    return LinkBeside(DescriptorLink(fd), AT_SYMLINK_FOLLOW, WriteStep::Name, target, path);
}

bool WriteAll(int fd, std::string_view bytes, const std::string& target) {
    while (!bytes.empty()) {
        if (!Allowed(WriteStep::Write, target)) return false;
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) return false;
        if (written == 0) {
            errno = EIO;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// Closes the temporary file; false with errno when the close failed: a file system that
// writes back late (NFS) tells of a failed write only there.
bool CloseChecked(int fd, const std::string& target) {
    const bool closed = ::close(fd) == 0;
    return Allowed(WriteStep::Close, target) && closed;
}

// The rename on the disk too; a file system that cannot sync a folder has it there anyway.
void SyncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

void SetWriteFaultForTests(WriteFault fault) {
    InstalledFault() = std::move(fault);
}

PendingFile::PendingFile(std::string path, std::string_view bytes) : path_(std::move(path)) {
    outcome_ = CheckTarget(path_, &target_);
    if (!outcome_.written()) return;
    const std::string target = target_.path();
    int fd = CreateUnnamed(target_);
    const bool unnamed = fd >= 0;
    if (!unnamed) fd = CreateNamed(target_, temporary_);
    if (fd < 0) {
        outcome_ = NotWritten(path_, SystemReason(errno));
        return;
    }
    bool whole = (!target_.exists || ::fchmod(fd, target_.mode) == 0) &&
                 WriteAll(fd, bytes, target) && Allowed(WriteStep::Sync, target) &&
                 ::fsync(fd) == 0 && (!unnamed || NameUnnamed(fd, target_, temporary_));
    int error = errno;
    if (!CloseChecked(fd, target) && whole) {
        whole = false;
        error = errno;
    }
    if (whole) return;
    discard();
    outcome_ = NotWritten(path_, SystemReason(error));
}

PendingFile::~PendingFile() {
    discard();
    if (!kept_.empty()) ::unlink(kept_.c_str());
}

PendingFile::PendingFile(PendingFile&& other) noexcept
    : path_(std::move(other.path_)),
      target_(std::move(other.target_)),
      temporary_(std::exchange(other.temporary_, {})),
      kept_(std::exchange(other.kept_, {})),
      outcome_(std::move(other.outcome_)) {}

void PendingFile::discard() {
    if (!temporary_.empty()) ::unlink(temporary_.c_str());
    temporary_.clear();
}

WriteOutcome PendingFile::commit() {
    if (!outcome_.written()) return outcome_;
    // Something else may have taken the target's place while the file was written.
    FileTarget now;
    WriteOutcome checked = CheckTarget(path_, &now);
    if (checked.written() && now.path() != target_.path())
        checked = NotWritten(path_, Said("Files", "файл заменен другим во время записи"));
    if (!checked.written()) {
        discard();
        return outcome_ = checked;
    }
    const std::string target = target_.path();
    if (!Allowed(WriteStep::Rename, target) || ::rename(temporary_.c_str(), target.c_str()) != 0) {
        const int error = errno;
        discard();
        return outcome_ = NotWritten(path_, SystemReason(error));
    }
    temporary_.clear();
    SyncFolder(target_.folder);
    return outcome_;
}

void PendingFile::keepOld() {
    if (outcome_.written() && target_.exists)
        LinkBeside(target_.path(), 0, WriteStep::Keep, target_, kept_);
}

bool PendingFile::undo() {
    const std::string target = target_.path();
    if (!kept_.empty() && ::rename(kept_.c_str(), target.c_str()) == 0) {
        kept_.clear();
        return true;
    }
    ::unlink(target.c_str());
    return false;
}

WriteOutcome WriteWholeFile(const std::string& path, std::string_view bytes) {
    PendingFile file(path, bytes);
    return file.commit();
}

}  // namespace files
