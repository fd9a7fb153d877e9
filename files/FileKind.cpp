/*
 * Turns the file type bits of a stat mode into a message, with nullopt standing for a regular
 * file.
 */
#include "files/FileKind.h"
#include "files/Said.h"

#include <sys/stat.h>

namespace files {

std::optional<std::string> NotARegularFile(mode_t mode) {
    if (S_ISREG(mode)) return std::nullopt;
    if (S_ISDIR(mode)) return Said("Files", "это папка");
    if (S_ISCHR(mode) || S_ISBLK(mode)) return Said("Files", "это устройство, а не обычный файл");
    if (S_ISFIFO(mode)) return Said("Files", "это канал (FIFO), а не обычный файл");
    if (S_ISSOCK(mode)) return Said("Files", "это сокет, а не обычный файл");
    // Catches a type none of the tests above names, so an unknown kind is refused.
    return Said("Files", "это не обычный файл");
}

}  // namespace files
