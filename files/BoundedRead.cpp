#include "files/BoundedRead.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "files/FileKind.h"
#include "files/SystemReason.h"
#include "files/Said.h"

namespace files {
namespace {

ReadOutcome NotRead(const std::string& path, const std::string& reason) {
    return {false, false, {}, Filled(Said("Files", "Не удается прочитать файл «%1»: %2"), {path, reason})};
}

std::string TooLarge(std::size_t limit) {
    constexpr std::size_t MiB = 1024 * 1024;
    return limit % MiB == 0 ? Filled(Said("Files", "файл больше %1 МиБ"), {std::to_string(limit / MiB)})
                            : Filled(Said("Files", "файл больше %1 байт"), {std::to_string(limit)});
}

// The bytes of the open file, read until its end; not read when it holds more than `limit`
// (the size read up front may be wrong: a file that grows, a file of /proc) or a read fails.
ReadOutcome ReadUpTo(int fd, std::size_t limit, std::size_t expected) {
    constexpr std::size_t Chunk = 64 * 1024;
    ReadOutcome outcome;
    std::string& bytes = outcome.bytes;
    bytes.reserve(expected + 1);
    while (bytes.size() <= limit) {
        const std::size_t had = bytes.size();
        bytes.resize(had + Chunk);
        const ssize_t n = ::read(fd, bytes.data() + had, Chunk);
        bytes.resize(had + (n > 0 ? static_cast<std::size_t>(n) : 0));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return outcome;
        if (n == 0) {
            outcome.read = true;
            return outcome;
        }
    }
    return outcome;
}

}  // namespace

ReadOutcome ReadBoundedFile(const std::string& path, std::size_t limit) {
    // A device is not even opened: opening some of them does something.
    struct stat st;
    if (::stat(path.c_str(), &st) != 0) return NotRead(path, SystemReason(errno));
    if (const auto kind = NotARegularFile(st.st_mode)) return NotRead(path, *kind);
    // Not blocking: a FIFO put in the file's place since opens at once, to be refused below.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return NotRead(path, SystemReason(errno));
    ReadOutcome outcome;
    if (::fstat(fd, &st) != 0) {
        outcome = NotRead(path, SystemReason(errno));
    } else if (const auto kind = NotARegularFile(st.st_mode)) {
        outcome = NotRead(path, *kind);
    } else if (static_cast<unsigned long long>(st.st_size) > limit) {
        outcome = NotRead(path, TooLarge(limit));
        outcome.tooLarge = true;
    } else {
        outcome = ReadUpTo(fd, limit, static_cast<std::size_t>(st.st_size));
        const bool tooLarge = outcome.bytes.size() > limit;
        if (!outcome.read)
            outcome = NotRead(path, tooLarge ? TooLarge(limit) : SystemReason(errno));
        outcome.tooLarge = tooLarge;
    }
    ::close(fd);
    return outcome;
}

}  // namespace files
