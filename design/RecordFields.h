/*
 * Pairs the name of each HobDesign and RoughnessAndCutting member with a pointer to that member,
 * in two tables fixed at compile time. The tables hold no values: a reader walks the rows and
 * applies each pointer to whichever object it has in hand. For HobDesign it first has to find out
 * which of the three pointer types the row holds, as std::visit does. The assertions at the end
 * compare both tables with their structs, so a struct and its table have to change together.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <variant>

#include "HobDesign.h"
#include "MemberCount.h"
#include "RoughnessAndCutting.h"

namespace design {

// The fields of the record by name, in the record's order: what the JSON writes, the tests
// compare and the fuzzer checks. The member's type is the field's kind: whole, real or text.
using RecordMember = std::variant<std::int32_t HobDesign::*, double HobDesign::*,
                                  std::string HobDesign::*>;
struct RecordField {
    const char* name;
    // The initializer's own type picks the alternative, so a row never states its kind; a member
    // of a fourth type would not compile until RecordMember lists it.
    RecordMember member;
};

// The array length is deduced from the rows. The checks below look at the member pointers only, so
// the spelling of a name and the place of a row are up to whoever edits them.
inline constexpr auto RecordFields = std::to_array<RecordField>({
    {"Degree", &HobDesign::Degree},
    {"HobClass", &HobDesign::HobClass},
    {"Module", &HobDesign::Module},
    {"Zk", &HobDesign::Zk},
    {"WheelMaterial", &HobDesign::WheelMaterial},
    {"HobTypeName", &HobDesign::HobTypeName},
    {"HeightFactor", &HobDesign::HeightFactor},
    {"TypeChoice", &HobDesign::TypeChoice},
    {"HobType", &HobDesign::HobType},
    {"Hand", &HobDesign::Hand},
    {"Z0", &HobDesign::Z0},
    {"ReliefAngle", &HobDesign::ReliefAngle},
    {"K", &HobDesign::K},
    {"Da0", &HobDesign::Da0},
    {"Ha0", &HobDesign::Ha0},
    {"Hf0", &HobDesign::Hf0},
    {"H0", &HobDesign::H0},
    {"Hk", &HobDesign::Hk},
    {"AlphaR0", &HobDesign::AlphaR0},
    {"AlphaL0", &HobDesign::AlphaL0},
    {"AlphaR0Deg", &HobDesign::AlphaR0Deg},
    {"AlphaR0Min", &HobDesign::AlphaR0Min},
    {"AlphaL0Deg", &HobDesign::AlphaL0Deg},
    {"AlphaL0Min", &HobDesign::AlphaL0Min},
    {"Dm0", &HobDesign::Dm0},
    {"GammaM0", &HobDesign::GammaM0},
    {"GammaM0Deg", &HobDesign::GammaM0Deg},
    {"GammaM0Min", &HobDesign::GammaM0Min},
    {"Pz0", &HobDesign::Pz0},
    {"Sn0", &HobDesign::Sn0},
    {"Pn0", &HobDesign::Pn0},
    {"Ra0", &HobDesign::Ra0},
    {"Rf0", &HobDesign::Rf0},
    {"Px0", &HobDesign::Px0},
    {"ProfileCorrection", &HobDesign::ProfileCorrection},
    {"AlphaN0", &HobDesign::AlphaN0},
    {"AlphaX0", &HobDesign::AlphaX0},
    {"Lr", &HobDesign::Lr},
    {"Lb", &HobDesign::Lb},
    {"L", &HobDesign::L},
    {"CancelMark", &HobDesign::CancelMark},
    {"D0", &HobDesign::D0},
    {"D1", &HobDesign::D1},
    {"GrindCode", &HobDesign::GrindCode},
});

// The roughness and cutting texts by name, in their order.
struct RoughnessField {
    const char* name;
    std::string RoughnessAndCutting::*member;
};

inline constexpr auto RoughnessFields = std::to_array<RoughnessField>({
    {"RaBore", &RoughnessAndCutting::RaBore},
    {"RzFace", &RoughnessAndCutting::RzFace},
    {"RzFlank", &RoughnessAndCutting::RzFlank},
    {"RzTip", &RoughnessAndCutting::RzTip},
    {"RzCollar", &RoughnessAndCutting::RzCollar},
    {"RaCollarEnd", &RoughnessAndCutting::RaCollarEnd},
    {"FeedRa125", &RoughnessAndCutting::FeedRa125},
    {"FeedRa63", &RoughnessAndCutting::FeedRa63},
    {"SpeedRa125", &RoughnessAndCutting::SpeedRa125},
    {"SpeedRa63", &RoughnessAndCutting::SpeedRa63},
});

// A table that misses a member, or names one twice, stops the build.
template <typename Table>
constexpr bool EachMemberOnce(const Table& table) {
    for (std::size_t i = 0; i < table.size(); ++i) {
        for (std::size_t j = i + 1; j < table.size(); ++j) {
            // Two variants are equal only when they hold the same pointer type and the same
            // pointer, so a whole and a real member never count as a repeat.
            if (table[i].member == table[j].member) return false;
        }
    }
    return true;
}
// Neither half is enough alone: dropping one row and repeating another keeps the size right, and
// distinct rows can still be too few. Together they leave exactly one row for each member.
static_assert(RecordFields.size() == MemberCount<HobDesign> && EachMemberOnce(RecordFields),
              "every member of HobDesign has one row in RecordFields");
static_assert(RoughnessFields.size() == MemberCount<RoughnessAndCutting> &&
                  EachMemberOnce(RoughnessFields),
              "every member of RoughnessAndCutting has one row in RoughnessFields");

}  // namespace design
