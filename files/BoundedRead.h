#pragma once

#include <cstddef>
#include <string>

namespace files {

// A file's bytes, or why they were not read.
struct ReadOutcome {
    bool read = false;
    bool tooLarge = false;  // a regular file, larger than the limit
    std::string bytes;
    std::string message;  // Russian, with the path and the reason; empty when read
};

// Reads the regular file at `path` when it holds at most `limit` bytes. Anything else is
// refused at once, before a byte is read: a FIFO (which would wait for a writer for ever),
// a device (which may never end), a folder, a larger file.
ReadOutcome ReadBoundedFile(const std::string& path, std::size_t limit);

}  // namespace files
