/*
 * Turns command-line words into values held by the rows of CommandOptions(), then checks that the
 * given options fit together. ParseOptions fills one slot per row, GivenOptions looks slots up by
 * role or row, and CheckRequests, run on the result, demands an output and a given request for
 * each dependent option. Refusals leave as OptionRefused, thrown by refuse.
 */
#include "app/OptionParser.h"

#include "wording/Say.h"

#include <algorithm>

std::string SeeHelp() {
    return wording::say("OptionParser", " (см. hob-calculator --help)");
}

namespace {

[[noreturn]] void refuse(const std::string& message) {
    throw OptionRefused{message};
}

// The row of "--name", or of the letter of "-x".
std::optional<std::size_t> rowNamed(const std::string& name, char letter) {
    const std::vector<CommandOption>& rows = CommandOptions();
    const auto found = std::find_if(rows.begin(), rows.end(), [&](const CommandOption& row) {
        return letter != 0 ? row.letter == letter : row.name == name;
    });
    if (found == rows.end()) return std::nullopt;
    return static_cast<std::size_t>(found - rows.begin());
}

// "-h" and the like: a dash and one letter.
char letterOf(const std::string& argument) {
    // "-h" gives h; "--" and longer words give 0, which stands for no letter.
    if (argument.size() != 2 || argument[0] != '-' || argument[1] == '-') return 0;
    return argument[1];
}

}  // namespace

bool GivenOptions::has(Role role) const {
    return value(role).has_value();
}

const std::optional<std::string>& GivenOptions::value(Role role) const {
    // Static because a reference is returned, which must outlive the call.
    static const std::optional<std::string> none;
    const std::vector<CommandOption>& rows = CommandOptions();
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].role == role && values_[i]) return values_[i];
    return none;
}

const std::optional<std::string>& GivenOptions::of(const CommandOption& row) const {
    // The index comes from the row's address, so the row must be the element of CommandOptions()
    // itself, not a copy.
    return values_[static_cast<std::size_t>(&row - CommandOptions().data())];
}

GivenOptions ParseOptions(const std::vector<std::string>& arguments) {
    const std::vector<CommandOption>& rows = CommandOptions();
    std::vector<std::optional<std::string>> values(rows.size());
    std::vector<std::string> seen;
    // Whether a series is asked for, by the name of its option alone or with its value.
    const auto seriesRow = std::find_if(rows.begin(), rows.end(),
                                        [](const CommandOption& r) { return r.role == Role::Series; });
    const std::string seriesOption = "--" + seriesRow->name;
    // Found out before the loop, since an option that becomes a flag in a series may stand ahead
    // of the series option.
    const bool series = std::any_of(arguments.begin(), arguments.end(), [&](const std::string& a) {
        return a == seriesOption || a.starts_with(seriesOption + "=");
    });
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        const char letter = letterOf(argument);
        const std::optional<std::size_t> lettered =
            letter != 0 ? rowNamed({}, letter) : std::nullopt;
        if (!lettered && (argument.rfind("--", 0) != 0 || argument.size() == 2)) {
            refuse(wording::arg(wording::say("OptionParser", "неизвестный аргумент \"%1\""), {argument}) +
                   SeeHelp());
        }
        const std::size_t equals = lettered ? std::string::npos : argument.find('=');
        // For "--report=a.pdf" the '=' is at 8, so 6 characters from index 2 give "report";
        // without '=' the count is npos and takes the rest.
        const std::string name =
            lettered ? rows[*lettered].name
                     : argument.substr(2, equals == std::string::npos ? equals : equals - 2);
        // Letters have been turned into names by now, so an option given once by letter and once
        // by name counts as given twice.
        if (std::find(seen.begin(), seen.end(), name) != seen.end()) {
            refuse(wording::arg(wording::say("OptionParser", "параметр --%1 указан дважды"), {name}));
        }
        seen.push_back(name);

        const std::optional<std::size_t> row = lettered ? lettered : rowNamed(name, 0);
        if (!row)
            refuse(wording::arg(wording::say("OptionParser", "неизвестный параметр --%1"), {name}) +
                   SeeHelp());
        if (rows[*row].value.empty() || (series && rows[*row].flagInSeries)) {
            if (equals != std::string::npos) refuse(wording::arg(wording::say("OptionParser", "параметр --%1 не имеет значения"), {name}));
            // Empty but present, so has() is true for a flag.
            values[*row] = "";
        } else if (equals != std::string::npos) {
            // Split at the first '=' only, so "--name=b=c" gives the value "b=c".
            values[*row] = argument.substr(equals + 1);
        } else if (i + 1 < arguments.size()) {
            // The next word is taken as it stands, even if it begins with a dash.
            values[*row] = arguments[++i];
        } else {
            refuse(wording::arg(wording::say("OptionParser", "после --%1 нет значения"), {name}));
        }
    }
    return GivenOptions(std::move(values));
}

void CheckRequests(const GivenOptions& given) {
    const std::vector<CommandOption>& rows = CommandOptions();
    const auto asked = [&](Roles requests) {
        return std::any_of(rows.begin(), rows.end(), [&](const CommandOption& row) {
            return HasRole(requests, row.role) && given.of(row);
        });
    };
    if (!asked(Outputs))
        refuse(wording::arg(wording::say("OptionParser", "нужен %1"), {OptionsListed(Outputs)}) +
               SeeHelp());
    for (const CommandOption& row : rows) {
        // A takenBy of 0 marks an option that needs no other; the rest need at least one given
        // option of those roles.
        if (row.takenBy != 0 && given.of(row) && !asked(row.takenBy))
            refuse(row.unread + " " + OptionsListed(row.takenBy) + SeeHelp());
    }
}
