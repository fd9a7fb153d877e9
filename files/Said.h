#pragma once

#include <initializer_list>
#include <string>

namespace files {

// The file layer's messages in the language of the run. The layer that speaks the program's
// languages (wording/) sets how a text is read; until then it is its Russian source. The
// catalogue's update reads `Said` as QCoreApplication::translate.
using Translation = std::string (*)(const char* context, const char* source);
void SetTranslation(Translation translation);
std::string Said(const char* context, const char* source);

// `text` with %1, %2, ... replaced by `values` in their order, each value taken as it is.
std::string Filled(const std::string& text, std::initializer_list<std::string> values);

}  // namespace files
