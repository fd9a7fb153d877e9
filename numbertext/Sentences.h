#pragma once

#include <string>

namespace numtext {

// A message as the error box shows it and the command line refuses with it: a full stop is
// appended when its last character comes after the full stop in the character table. In
// UTF-8 the last byte of any character beyond ASCII does, as its UTF-16 unit does.
inline std::string WithFullStop(std::string message) {
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') message += '.';
    return message;
}

}  // namespace numtext
