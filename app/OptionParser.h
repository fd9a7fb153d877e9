#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/CommandOptions.h"

// An option the parser or its checks refuse: the message, one line (status 2).
struct OptionRefused {
    std::string message;
};

// The options of one command line, by the rows of CommandOptions(): a flag given holds an
// empty text, an option not given nothing.
class GivenOptions {
  public:
    explicit GivenOptions(std::vector<std::optional<std::string>> values)
        : values_(std::move(values)) {}

    // Whether an option of the role was given.
    bool has(Role role) const;
    // The value of the first option of the role, if given.
    const std::optional<std::string>& value(Role role) const;
    // The value of a row.
    const std::optional<std::string>& of(const CommandOption& row) const;

  private:
    std::vector<std::optional<std::string>> values_;
};

// The command line's arguments after the program's name, in the platform's conventions:
// "--name value" or "--name=value", a flag as "--name" or its letter ("-h"), every option
// at most once. Throws OptionRefused for a word that is no option, an option unknown or
// given twice, a flag with a value or an option without one.
GivenOptions ParseOptions(const std::vector<std::string>& arguments);

// Whether the options ask for something, and every option is read by a request given.
// Throws OptionRefused.
void CheckRequests(const GivenOptions& given);

// The pointer to the help that ends every refusal of the options: " (см. hob-calculator --help)".
std::string SeeHelp();
