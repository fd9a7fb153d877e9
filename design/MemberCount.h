#pragma once

#include <cstddef>

namespace design {

// The number of members of an aggregate, counted by how many initializers its braces take: a
// value that turns into any member's type stands for each. A table of a record's fields checks
// itself against it, so a member added to the record and not to the table stops the build.
namespace membercount {

struct AnyMember {
    template <typename T>
    operator T() const;
};

template <typename Record, typename... Initializers>
constexpr std::size_t Count() {
    if constexpr (requires { Record{Initializers{}..., AnyMember{}}; }) {
        return Count<Record, Initializers..., AnyMember>();
    } else {
        return sizeof...(Initializers);
    }
}

}  // namespace membercount

template <typename Record>
inline constexpr std::size_t MemberCount = membercount::Count<Record>();

}  // namespace design
