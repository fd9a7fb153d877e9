#pragma once

#include <functional>
#include <initializer_list>
#include <string>

namespace wording {

// A text of the catalogue in the language of the run, without the toolkit: the Russian
// source text until a catalogue is installed (installCatalogue, in the windows and the
// report). The catalogue's update (lupdate) reads `say` as QCoreApplication::translate.
std::string say(const char* context, const char* source);

// The text `text` with %1, %2, ... replaced by `values` in their order.
std::string arg(std::string text, std::initializer_list<std::string> values);

// What say() asks once a catalogue is installed; empty for none.
using Translation = std::function<std::string(const char* context, const char* source)>;
void setTranslation(Translation translation);

}  // namespace wording
