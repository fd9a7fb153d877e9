#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "files/WholeFile.h"
#include "files/WriteOutcome.h"

namespace files {

// An output of a run, named as the user asked for it (an option, say "--dxf").
struct NamedOutput {
    std::string what;
    std::string path;
};

// Checks every output before anything is written: each target, and that no two of them
// lead to the same file. The first refusal is the outcome.
WriteOutcome CheckOutputs(const std::vector<NamedOutput>& outputs);

// The files of one run, written all or none: each is written whole beside its target
// first, and only when every one is whole do they take their targets' places.
class FileSet {
  public:
    // Writes one file beside its target; false when it failed, and outcome() says why:
    // the set then writes nothing.
    bool add(const std::string& path, std::string_view bytes);

    // Renames every file over its target, in the order added. When one cannot take its
    // place, those placed before it are taken back (the old files in their places again,
    // the new names removed) and the message says so; the others are dropped, their
    // targets as they were.
    WriteOutcome commit();

    const WriteOutcome& outcome() const { return outcome_; }

  private:
    std::vector<PendingFile> files_;
    WriteOutcome outcome_;
};

}  // namespace files
