#include "files/FileKind.h"

#include <sys/stat.h>

namespace files {

const char* NotARegularFile(mode_t mode) {
    if (S_ISREG(mode)) return nullptr;
    if (S_ISDIR(mode)) return "это папка";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "это устройство, а не обычный файл";
    if (S_ISFIFO(mode)) return "это канал (FIFO), а не обычный файл";
    if (S_ISSOCK(mode)) return "это сокет, а не обычный файл";
    return "это не обычный файл";
}

}  // namespace files
