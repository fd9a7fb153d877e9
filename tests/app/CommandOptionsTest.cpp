// The command line's options read from their table: the platform's conventions, the
// refusals of the parser and the help, in the test's own process.
#include <gtest/gtest.h>

#include <set>

#include "app/CommandHelp.h"
#include "app/CommandOptions.h"
#include "app/OptionParser.h"

namespace {

// Gives the first row of the role. Several rows share Role::DesignOption, so this is of use for
// roles that have a single row.
const CommandOption& rowOf(Role role) {
    for (const CommandOption& row : CommandOptions())
        if (row.role == role) return row;
    // Thrown out of the test body, which GoogleTest reports as a failure, so no caller has to
    // handle a missing row.
    throw std::logic_error("no option of the role");
}

// Turns both stages of refusal into text: the parser's, for a single argument, and that of
// CheckRequests, for options that do not go together. An empty string means the arguments were
// accepted; any other exception passes through.
std::string refusalOf(const std::vector<std::string>& arguments) {
    try {
        CheckRequests(ParseOptions(arguments));
    } catch (const OptionRefused& refused) {
        return refused.message;
    }
    return {};
}

// A set's insert gives false in its second member for a value already there, which is how a
// repeated name, letter or option is caught.
TEST(CommandOptions, EveryNameLetterAndDesignOptionOnce) {
    std::set<std::string> names;
    std::set<char> letters;
    std::set<Option> options;
    for (const CommandOption& row : CommandOptions()) {
        EXPECT_TRUE(names.insert(row.name).second) << row.name;
        // Zero stands for no letter and may repeat, so it is kept out of the set.
        if (row.letter != 0) {
            EXPECT_TRUE(letters.insert(row.letter).second) << row.letter;
        }
        // Comparing two conditions for equality checks both directions: a design option without
        // its Option fails, and so does an Option on a row of another role.
        EXPECT_EQ(row.role == Role::DesignOption, row.option.has_value()) << row.name;
        EXPECT_EQ(row.role == Role::HobProfile || row.role == Role::WheelProfile,
                  row.format.has_value())
            << row.name;
        if (row.option) {
            EXPECT_TRUE(options.insert(*row.option).second) << row.name;
            // OptionNames is indexed by the value of the enumeration, so its order must follow
            // that of Option.
            EXPECT_EQ(row.name, OptionNames[static_cast<std::size_t>(*row.option)]);
        }
        // A row has its text for being unread exactly when takenBy names some output; one without
        // the other fails.
        EXPECT_EQ(row.takenBy != 0, !row.unread.empty()) << row.name;
        // Masks away the known outputs; a bit left over would name an output outside Outputs.
        EXPECT_EQ(row.takenBy & ~Outputs, 0u) << row.name << " is read by no output";
    }
    // No option was repeated above, so equal counts mean that none of them lacks a row.
    EXPECT_EQ(options.size(), OptionNames.size());
}

// Each row reaches the help, under its group's heading, with its value and every line of
// what it does.
TEST(CommandOptions, HelpShowsEveryOptionWithItsValueAndTheExitStatuses) {
    const std::string help = HelpText();
    for (const Group group : Groups) EXPECT_NE(help.find(GroupHeading(group)), std::string::npos);
    for (const CommandOption& row : CommandOptions()) {
        // An option with a value is looked up together with it. A flag gets a trailing space in
        // the search instead, so that it cannot match the beginning of a longer name.
        const std::string named = "--" + row.name + (row.value.empty() ? "" : " " + row.value);
        const std::size_t at = help.find(named + (row.value.empty() ? " " : ""));
        ASSERT_NE(at, std::string::npos) << named;
        std::size_t line = 0;
        // Walks the lines of row.help. For "ab\ncd", of size 5, the pieces are 0 to 2 and 3 to 5;
        // start then becomes 6 and the loop ends. The last line has no newline, so min() replaces
        // npos by the size. Each piece is searched from the option's own place onwards, not from
        // the top of the help.
        for (std::size_t start = 0; start <= row.help.size(); ++line) {
            const std::size_t end = std::min(row.help.find('\n', start), row.help.size());
            EXPECT_NE(help.find(row.help.substr(start, end - start), at), std::string::npos)
                << named << " line " << line;
            start = end + 1;
        }
    }
    EXPECT_NE(help.find("  -h, --help "), std::string::npos);
    EXPECT_NE(help.find("  -v, --version "), std::string::npos);
    EXPECT_NE(help.find("Код выхода: 0 - готово; 1 - файл не читается или не записывается;\n"
                        "2 - исходные данные, выбор или параметры отклонены (в серии - хотя бы\n"
                        "одна строка).\n"),
              std::string::npos);
}

TEST(CommandOptions, TakesTheValueAfterTheNameOrAfterItsEqualsSign) {
    struct Case {
        std::vector<std::string> arguments;
        std::string teeth;
    };
    const Case cases[] = {
        {{"--teeth", "40", "--json"}, "40"}, {{"--teeth=40", "--json"}, "40"},
        {{"--teeth=", "--json"}, ""},        {{"--teeth==4", "--json"}, "=4"},
        {{"--teeth", "--json"}, "--json"},  // a value is whatever follows
    };
    // Only the first equals sign separates name and value, so "--teeth==4" gives "=4".
    for (const Case& c : cases) {
        const GivenOptions given = ParseOptions(c.arguments);
        const CommandOption& teeth =
            *std::find_if(CommandOptions().begin(), CommandOptions().end(),
                          [](const CommandOption& row) { return row.option == Option::Teeth; });
        // "--teeth=" counts as given with an empty value, which differs from not given; the
        // assertion also guards the dereference below.
        ASSERT_TRUE(given.of(teeth)) << c.arguments[0];
        EXPECT_EQ(*given.of(teeth), c.teeth);
    }
}

// In a series --report names no file: the reports go to the series' folder.
TEST(CommandOptions, ReportIsAFlagInASeries) {
    // Were --report to take a value here, it would swallow "--batch" and there would be no series
    // at all.
    const GivenOptions series = ParseOptions({"--report", "--batch", "t.csv", "--out", "d"});
    // A flag that is given holds an empty string, not an empty optional.
    EXPECT_EQ(series.value(Role::Report), std::optional<std::string>(""));
    EXPECT_EQ(series.value(Role::Series), std::optional<std::string>("t.csv"));
    EXPECT_EQ(series.value(Role::SeriesFolder), std::optional<std::string>("d"));
    // Without a series it takes its file, whatever the file is called.
    const GivenOptions single = ParseOptions({"--report", "--batch.pdf"});
    // The series is recognised by the whole name: "--batch.pdf" merely begins like it and stays a
    // file name.
    EXPECT_EQ(single.value(Role::Report), std::optional<std::string>("--batch.pdf"));
    EXPECT_FALSE(single.has(Role::Series));
}

TEST(CommandOptions, TheLettersStandForHelpAndVersion) {
    EXPECT_TRUE(ParseOptions({"-h"}).has(Role::Help));
    EXPECT_TRUE(ParseOptions({"-v"}).has(Role::Version));
    // Checks that one letter does not set the other's role as well.
    EXPECT_FALSE(ParseOptions({"-v"}).has(Role::Help));
    EXPECT_EQ(rowOf(Role::Help).letter, 'h');
}

TEST(CommandOptions, RefusesWithTheMessagesOfTheCommandLine) {
    struct Case {
        std::vector<std::string> arguments;
        std::string message;
    };
    // An empty message marks arguments that must be accepted. Some rows fix which refusal wins:
    // "--json=1" after "--json" is reported as repeated, not as a flag with a value, and "-h" with
    // "--help" counts as one option given twice. The row with "--batch=t.csv" shows that the
    // equals form makes --report a flag too.
    const Case cases[] = {
        {{"-x"}, "неизвестный аргумент \"-x\" (см. hob-calculator --help)"},
        {{"-hv"}, "неизвестный аргумент \"-hv\" (см. hob-calculator --help)"},
        {{"--"}, "неизвестный аргумент \"--\" (см. hob-calculator --help)"},
        {{"json"}, "неизвестный аргумент \"json\" (см. hob-calculator --help)"},
        {{"--colour=red"}, "неизвестный параметр --colour (см. hob-calculator --help)"},
        {{"-h", "--help"}, "параметр --help указан дважды"},
        {{"--json", "--json=1"}, "параметр --json указан дважды"},
        {{"--help=yes"}, "параметр --help не имеет значения"},
        {{"--json", "--report"}, "после --report нет значения"},
        {{"--module", "2"},
         "нужен --json, --report, --dxf, --csv, --wheel-dxf, --wheel-csv или --batch (см. "
         "hob-calculator --help)"},
        {{"--json", "--out", "series"},
         "--out задает папку для --batch (см. hob-calculator --help)"},
        {{"--batch", "t.csv", "--report=a.pdf"}, "параметр --report не имеет значения"},
        {{"--batch=t.csv", "--report", "--out", "series"}, ""},
        {{"--wheel-csv", "a.csv", "--section", "axial"},
         "--section и --teeth-shown задают профиль для --dxf или --csv (см. hob-calculator "
         "--help)"},
        {{"--report=a.pdf", "--teeth-shown=2"},
         "--teeth-shown задает число зубьев для --dxf, --csv, --wheel-dxf или --wheel-csv (см. "
         "hob-calculator --help)"},
        {{"--wheel-csv", "a.csv", "--teeth-shown", "2"}, ""},
        {{"--csv", "a.csv", "--section", "axial"}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments[0]);
        EXPECT_EQ(refusalOf(c.arguments), c.message);
    }
}

}  // namespace
