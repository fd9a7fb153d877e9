#pragma once

#include <cstddef>
#include <string>

#include "app/DesignJson.h"

// A JSON text from outside read within bounds: nesting no deeper than a limit, each key of
// an object once (found in a hash set, so many keys cost no more than their count), every
// number within a double's range. Read in one pass over the text, never recursing.

// Why a text was refused, and where: the byte the reader had reached, counted from 0.
struct JsonFault {
    enum Kind { Malformed, TooDeep, DuplicateKey, NumberOutOfRange } kind;
    std::size_t byte;
    std::string reason;  // Russian; for a malformed text the parser's own words
};

// The text's value; throws JsonFault.
Json readBoundedJson(const std::string& text, std::size_t maxDepth);

// "в строке L, столбце C" of a byte of a text, the column counted in characters.
std::string placeInText(const std::string& text, std::size_t byte);
