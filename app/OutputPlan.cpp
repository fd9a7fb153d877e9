/*
 * Holds the outputs that were given a path and passes their bytes to the file set, which does the
 * writing; the order is check, write for each output, commit.
 */
#include "app/OutputPlan.h"

#include <algorithm>

OutputPlan::OutputPlan(std::vector<std::pair<std::string, std::optional<std::string>>> asked) {
    for (auto& [option, path] : asked) {
        if (path) outputs_.push_back({std::move(option), std::move(*path)});
    }
}

files::WriteOutcome OutputPlan::check() const {
    return files::CheckOutputs(outputs_);
}

files::WriteOutcome OutputPlan::write(const std::string& option, std::string_view bytes) {
    const auto output = std::find_if(outputs_.begin(), outputs_.end(),
                                     [&](const files::NamedOutput& o) { return o.what == option; });
    // An option without a path adds nothing; the set's outcome is returned all the same.
    if (output != outputs_.end()) set_.add(output->path, bytes);
    return set_.outcome();
}
