#pragma once

#include <functional>
#include <optional>
#include <string>

namespace profile {

// Writes the file at `path` whole or leaves whatever is there as it was: `write` fills a
// scratch file in a private folder beside `path`, which then takes the place of `path` in
// one rename, so no reader ever sees half a file. Nothing when the file was written; when
// it was not, the system's error number (0 when `write` itself failed).
std::optional<int> WriteWholeFile(const std::string& path,
                           const std::function<bool(const std::string& scratch)>& write);

}  // namespace profile
