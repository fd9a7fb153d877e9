#pragma once

#include <string>

#include "numbertext/NumberWriting.h"

namespace numtext {

// Where a value is written. The two differ only in the angle texts.
enum class Medium { Screen, Sheet };

// The text of one field of a record, in its format, for the screen or the sheet. The
// result tables of the windows name their values with these.
template <typename Record>
using FieldText = std::string (*)(const Record&, Medium);

template <typename Member>
struct MemberOf;
template <typename Record, typename Field>
struct MemberOf<Field Record::*> {
    using RecordType = Record;
};
template <auto field>
using RecordOf = typename MemberOf<decltype(field)>::RecordType;

// A whole number, its digits.
template <auto field>
std::string Whole(const RecordOf<field>& record, Medium) {
    return std::to_string(record.*field);
}

// A real number in the general format; one that needs an exponent throws.
template <auto field>
std::string General(const RecordOf<field>& record, Medium) {
    return ShownGeneralFormat(record.*field);
}

// A real number in the sheet number format with `places` places; one that needs an
// exponent throws.
template <auto field, int places>
std::string Places(const RecordOf<field>& record, Medium) {
    return ShownSheetNumberFormat(record.*field, places);
}

// Degrees and minutes: three blanks on screen, "°" on paper.
template <auto degrees, auto minutes>
std::string Angle(const RecordOf<degrees>& record, Medium medium) {
    return medium == Medium::Screen ? ScreenAngleText(record.*degrees, record.*minutes)
                                    : PrintAngleText(record.*degrees, record.*minutes);
}

// A text as stored.
template <auto field>
std::string Text(const RecordOf<field>& record, Medium) {
    return record.*field;
}

}  // namespace numtext
