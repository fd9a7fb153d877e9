#pragma once

#include <sys/types.h>

#include <string>

#include "files/WriteOutcome.h"

namespace files {

// The file that a write to a path replaces: the path itself or, through symbolic links,
// the file they lead to (written as the shell's ">" would write it).
struct FileTarget {
    std::string folder;  // absolute, with no link in it
    std::string name;    // the file's name in the folder
    bool exists = false;
    mode_t mode = 0;  // the permissions of the file there, kept by its replacement

    std::string path() const { return (folder == "/" ? "" : folder) + "/" + name; }
};

// Checks that `path` can take a whole file written beside it and renamed over it: a file
// name, a folder that exists and takes new files, and at the end of any links either
// nothing or a regular file that is not read-only. A device, a FIFO, a socket or a
// folder is refused: writing there would replace, not fill it. `target` gets the file.
WriteOutcome CheckTarget(const std::string& path, FileTarget* target = nullptr);

}  // namespace files
