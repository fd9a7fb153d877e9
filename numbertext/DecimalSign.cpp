/*
 * Keeps one decimal sign for the whole process and, once the point is chosen, turns each comma
 * into it.
 */
#include "numbertext/DecimalSign.h"

namespace numtext {
namespace {

bool& pointShown() {
    static bool point = false;
    return point;
}

}  // namespace

void ShowDecimalPoint(bool point) {
    pointShown() = point;
}

std::string Shown(std::string commaText) {
    if (!pointShown()) return commaText;
    for (char& c : commaText) {
        if (c == ',') c = '.';
    }
    return commaText;
}

}  // namespace numtext
