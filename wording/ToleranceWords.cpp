/*
 * Finds a parameter's row of texts by name and gives row texts in the run's language.
 */
#include "wording/ToleranceWords.h"

#include <cstring>
#include <stdexcept>

namespace wording {

// Only the counts are compared here; a name without a row shows at run time, when textsOf throws.
static_assert(std::size(ToleranceTextRows) == design::ToleranceParameterCount,
              "every parameter has its texts");

const ToleranceTexts& textsOf(const design::ToleranceParameter& parameter) {
    for (const ToleranceTexts& texts : ToleranceTextRows) {
        if (std::strcmp(texts.name, parameter.name) == 0) return texts;
    }
    throw std::logic_error(std::string("no texts for the parameter ") + parameter.name);
}

QString toleranceWords(const char* source) {
    return toleranceWordsKept(source).text();
}

}  // namespace wording
