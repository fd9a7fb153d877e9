#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "files/FileSet.h"

// The files one command line writes, all or none: every output is checked before anything
// is computed, each is then written whole beside its target, and only when all of them are
// whole do they take their targets' places. A failure on the way leaves every target as it
// was; a file that cannot take its place when others have takes those back (the message
// names them).
class OutputPlan {
  public:
    // The outputs by option ("--report") and path; an option not given has no path.
    explicit OutputPlan(std::vector<std::pair<std::string, std::optional<std::string>>> asked);

    // Whether every output can be written: a file name each, targets that take a whole
    // file, no file named twice. The first refusal is the outcome.
    files::WriteOutcome check() const;

    // Writes the bytes of the output of `option` beside its target.
    files::WriteOutcome write(const std::string& option, std::string_view bytes);

    // Every output written so far in its place.
    files::WriteOutcome commit() { return set_.commit(); }

  private:
    std::vector<files::NamedOutput> outputs_;
    files::FileSet set_;
};
