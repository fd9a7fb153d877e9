#pragma once

#include <string>
#include <string_view>

#include "files/FileTarget.h"
#include "files/WriteOutcome.h"

namespace files {

// A file written in full beside its target and synced, waiting to take the target's place.
// Where the file system allows, it has no name until it is whole, so a write cut short (the
// program killed) leaves nothing; elsewhere it has one from the start. Its name starts with
// a dot and the target's name and ends in ".hob-calculator-XXXXXX": a file that says what it
// is, in the target's folder and nowhere else. Dropped uncommitted, it is removed.
class PendingFile {
  public:
    // Checks the target of `path` and writes `bytes` to the temporary file: every write,
    // the sync and the close checked; any failure removes it and is the outcome.
    PendingFile(std::string path, std::string_view bytes);
    ~PendingFile();
    PendingFile(PendingFile&& other) noexcept;
    PendingFile& operator=(PendingFile&&) = delete;
    PendingFile(const PendingFile&) = delete;
    PendingFile& operator=(const PendingFile&) = delete;

    // Whether the temporary file was written whole; and if not, why.
    const WriteOutcome& outcome() const { return outcome_; }
    const std::string& path() const { return path_; }
    const FileTarget& target() const { return target_; }

    // Renames the temporary file over the target, which was checked once more.
    WriteOutcome commit();

    // Before a commit that may have to be taken back: keeps the file the target holds under
    // a second, marked name beside it. Where that cannot be (a file system without hard
    // links, say) it is not kept.
    void keepOld();
    // Takes a commit back: the old file kept is in its place again (true), or else the new
    // file is removed.
    bool undo();

  private:
    void discard();

    std::string path_;  // as the caller named it, for the messages
    FileTarget target_;
    std::string temporary_;  // empty once renamed or removed
    std::string kept_;       // the old file's second name while it is kept
    WriteOutcome outcome_;
};

// Writes `bytes` to `path` whole or not at all: what was there stays as it was unless the
// new file is complete and on the disk.
WriteOutcome WriteWholeFile(const std::string& path, std::string_view bytes);

}  // namespace files
