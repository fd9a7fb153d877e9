#pragma once

#include <string>

namespace files {

// What became of a file to be written, with the message for the user.
struct WriteOutcome {
    enum Status {
        Written,  // in place, whole
        BadName,  // no file name (empty, or a folder's ending in "/"), or one file named twice
        Failed,   // refused or not written: the old file, if any, is as it was
    };
    Status status = Written;
    std::string message;  // Russian, with the path and the reason; empty when written

    bool written() const { return status == Written; }
};

// "Не удается записать файл «path»: reason", the one wording of every failed write.
WriteOutcome NotWritten(const std::string& path, const std::string& reason);

}  // namespace files
