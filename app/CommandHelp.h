#pragma once

#include <string>

// The command line's help, from its table of options: each group under its heading, every
// option with its value and what it does, then the exit statuses.
std::string HelpText();
