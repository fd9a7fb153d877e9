#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "app/DesignCalculation.h"
#include "profile/ProfileFormats.h"

// The command line's options, one row each: the parser, its checks, the help and what the
// run makes of each option all read this table. Plain C++: the command line's help,
// version and refusals load no toolkit.

// What an option does. An option that asks for an output is a request; the others tune the
// requests that take them or the design they compute.
enum class Role {
    Help,
    Version,
    Json,          // the design as JSON on standard output
    Report,        // the six sheets in one PDF
    HobProfile,    // the hob's tooth profile, in `format`
    WheelProfile,  // the tooth spaces of the wheel the hob cuts, in `format`
    DesignOption,  // one of the design's texts or choices, `option`
    DesignFile,    // the options of an earlier --json output
    Section,       // the section of the hob's profile
    TeethShown,    // the teeth of a profile, or the wheel's spaces
    Series,        // a series of designs, one a row of a CSV table
    SeriesFolder,  // the folder of a series' files
};

// The requests as a set.
using Roles = unsigned;
constexpr Roles RolesOf(std::initializer_list<Role> roles) {
    Roles set = 0;
    for (Role role : roles) set |= 1u << static_cast<unsigned>(role);
    return set;
}
constexpr bool HasRole(Roles set, Role role) {
    return (set & RolesOf({role})) != 0;
}
// The roles that ask for an output: a run that makes something needs one of them.
inline constexpr Roles Outputs =
    RolesOf({Role::Json, Role::Report, Role::HobProfile, Role::WheelProfile, Role::Series});
// The outputs written to files, each under the name its option gives.
inline constexpr Roles FileOutputs = RolesOf({Role::Report, Role::HobProfile, Role::WheelProfile});

// The help's groups of options, in the help's order.
enum class Group { Outputs, Profile, Input, HobType, FromFile, Series, Program };
inline constexpr Group Groups[] = {Group::Outputs,  Group::Profile, Group::Input, Group::HobType,
                                   Group::FromFile, Group::Series,  Group::Program};

struct CommandOption {
    std::string name{};   // after "--"
    char letter = 0;      // the short form "-h", if any
    std::string value{};  // what the help calls its value; empty for an option without one
    std::string help{};   // a line of the help; "\n" starts another under it
    Group group = Group::Program;
    Role role = Role::Help;
    // The requests that read this option; none for an option read by every run. Given
    // without any of them, the option is refused with `unread` and their names.
    Roles takenBy = 0;
    std::string unread{};
    std::optional<profile::ProfileFormat> format{};  // of HobProfile and WheelProfile
    std::optional<Option> option{};                  // of DesignOption
    // Given with a series, the option takes no value: its files go to the series' folder.
    bool flagInSeries = false;
};

// Every option, in the help's order within its group.
const std::vector<CommandOption>& CommandOptions();

// The headline of each group in the help.
std::string GroupHeading(Group group);

// The options named "--a, --b или --c", as a message lists them.
std::string OptionsListed(Roles roles);
