#pragma once

#include <string>

namespace files {

// What a failed system call's error number means, in Russian words for the user
// ("на диске нет места"), whatever the locale the program runs in.
std::string SystemReason(int error);

}  // namespace files
