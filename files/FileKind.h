#pragma once

#include <sys/types.h>

namespace files {

// Why a file of this kind is neither read nor replaced as a document: "это папка",
// "это устройство, а не обычный файл", and so on; null for a regular file.
const char* NotARegularFile(mode_t mode);

}  // namespace files
