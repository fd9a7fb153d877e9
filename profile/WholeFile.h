#pragma once

#include <functional>
#include <string>

namespace profile {

// Writes the file at `path` whole or leaves whatever is there as it was: `write` fills a
// scratch file in a private folder beside `path`, which then takes the place of `path` in
// one rename, so no reader ever sees half a file. Gives the message of what failed, for
// the user, or nothing when the file was written.
std::string WriteWholeFile(const std::string& path,
                           const std::function<bool(const std::string& scratch)>& write);

}  // namespace profile
