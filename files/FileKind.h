#pragma once

#include <sys/types.h>

#include <optional>
#include <string>

namespace files {

// Why a file of this kind is neither read nor replaced as a document: "это папка",
// "это устройство, а не обычный файл", and so on; nothing for a regular file.
std::optional<std::string> NotARegularFile(mode_t mode);

}  // namespace files
