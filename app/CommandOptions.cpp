/*
 * Builds the table of command line options once and hands the same rows to every caller. Fixed
 * rows, rows generated from the profile formats and rows made by a small factory for the design's
 * inputs are joined into one vector on the first request. Help texts take their ranges, defaults
 * and choices from the constants of the design, profile and series code, so they follow a change
 * there. The two functions at the end turn groups and sets of roles into words for the help and
 * the messages.
 */
#include "app/CommandOptions.h"

#include "app/DesignSeries.h"
#include "profile/ProfileSections.h"
#include "wording/CoreWords.h"
#include "wording/Say.h"

namespace {

// Starts with a blank because it is appended to a finished help text. The caller fills its own
// placeholders first, so both texts can number theirs from %1.
std::string defaultText(const std::string& text) {
    return wording::arg(wording::say("CommandOptions", " (без параметра \"%1\")"), {text});
}

// A headline, then one line for each section with its option word and its meaning.
std::string sectionsHelp() {
    std::string help =
        wording::arg(wording::say("CommandOptions", "сечение профиля (без параметра %1):"),
                     {std::string(profile::NamesOf(profile::DefaultSection).option)});
    // The line break goes before each entry, not after it: helpLines ends the text itself, and a
    // trailing break would leave an empty line in the help.
    for (const profile::SectionNames& names : profile::Sections)
        help.append("\n").append(names.option).append(" - ").append(wording::sectionWords(names.section));
    return help;
}

// Makes the row of one design text or choice. The name is looked up by the enumerator's value, so
// OptionNames must keep the order of Option. `option` is filled in every time because the run
// dereferences it for each given DesignOption row. `takenBy` stays 0: these options go with
// whichever output is asked for.
CommandOption designOption(Option option, std::string value, std::string help, Group group) {
    return {.name = OptionNames[static_cast<std::size_t>(option)],
            .value = std::move(value),
            .help = std::move(help),
            .group = group,
            .role = Role::DesignOption,
            .option = option};
}

// The order of the rows is more than layout. The run goes through the table to write its files, so
// the report is made before the hob profiles, and those before the wheel profiles. The help keeps
// this order within a group, and OptionsListed names options in it.
std::vector<CommandOption> listedOptions() {
    // The input rows quote their defaults from here, so the help cannot drift away from these
    // texts.
    const design::InputTexts& initial = design::InitialInputTexts;
    std::vector<CommandOption> rows{
        {.name = "json",
         .help = wording::say("CommandOptions", "расчет в JSON на стандартный вывод"),
         .group = Group::Outputs,
         .role = Role::Json},
        {.name = "report",
         .value = wording::say("CommandOptions", "ФАЙЛ.pdf"),
         .help = wording::say("CommandOptions",
                              "семь листов расчета в одном PDF;\n"
                              "с --batch без файла: отчет каждой строки в папке серии"),
         .group = Group::Outputs,
         .role = Role::Report,
         .flagInSeries = true},
    };
    // One option for each profile format, named after the format. `format` must be set in these
    // rows and in the wheel's below, as the run dereferences it without a check. data() passes no
    // length, so the format's texts have to be zero-terminated.
    for (const profile::ProfileFormatNames& format : profile::ProfileFormats)
        rows.push_back({.name = std::string(format.option),
                        .value = wording::say("ProfileFormats", format.fileValue.data()),
                        .help = wording::arg(wording::say("CommandOptions", "профиль зубьев фрезы: %1"),
                                             {wording::say("ProfileFormats", format.holds.data())}),
                        .group = Group::Outputs,
                        .role = Role::HobProfile,
                        .format = format.format});
    // The same formats again for the wheel. The prefix keeps the names apart and the role tells
    // the run which profile to write, so a format added to ProfileFormats brings two options.
    for (const profile::ProfileFormatNames& format : profile::ProfileFormats)
        rows.push_back({.name = "wheel-" + std::string(format.option),
                        .value = wording::say("ProfileFormats", format.fileValue.data()),
                        .help = wording::arg(
                            wording::say("CommandOptions", "впадины колеса, нарезаемого фрезой: %1"),
                            {wording::say("ProfileFormats", format.holds.data())}),
                        .group = Group::Outputs,
                        .role = Role::WheelProfile,
                        .format = format.format});
    // `takenBy` mirrors what the run passes on: the hob's profile takes both the section and the
    // number of teeth, the wheel's file only the number. Each `unread` breaks off at its last word
    // because the names of the options that would read it follow. Those names cannot be put in
    // here: OptionsListed reads the finished table, and calling it now would enter the
    // initialization of the static in CommandOptions() a second time, which is undefined.
    const std::vector<CommandOption> rest{
        {.name = "section",
         .value = profile::SectionOptions("|"),
         .help = sectionsHelp(),
         .group = Group::Profile,
         .role = Role::Section,
         .takenBy = RolesOf({Role::HobProfile}),
         .unread = wording::say("CommandOptions", "--section и --teeth-shown задают профиль для")},
        {.name = "teeth-shown",
         .value = "N",
         .help = wording::arg(
             wording::say("CommandOptions",
                          "число зубьев профиля или впадин колеса, %1..%2 (без параметра %3)"),
             {std::to_string(profile::MinTeethShown), std::to_string(profile::MaxTeethShown),
              std::to_string(profile::DefaultTeethShown)}),
         .group = Group::Profile,
         .role = Role::TeethShown,
         .takenBy = RolesOf({Role::HobProfile, Role::WheelProfile}),
         .unread = wording::say("CommandOptions", "--teeth-shown задает число зубьев для")},

        designOption(
            Option::Degree, wording::say("CommandOptions", "ТЕКСТ"),
            wording::say("CommandOptions", "степень точности: ") + listed(design::DegreeTexts) +
                defaultText(initial.Degree),
            Group::Input),
        designOption(Option::Module, wording::say("CommandOptions", "ТЕКСТ"),
                     wording::say("CommandOptions", "модуль, мм, с точкой: 1.125") +
                         defaultText(initial.Module),
                     Group::Input),
        designOption(Option::Teeth, wording::say("CommandOptions", "ТЕКСТ"),
                     wording::arg(wording::say("CommandOptions", "число зубьев, %1..%2"),
                                  {std::to_string(design::MinWheelTeeth),
                                   std::to_string(design::MaxWheelTeeth)}) +
                         defaultText(initial.Zk),
                     Group::Input),
        designOption(Option::Material, wording::say("CommandOptions", "ТЕКСТ"),
                     wording::say("CommandOptions", "материал колеса") +
                         defaultText(initial.WheelMaterial) + ":\n" +
                         listed(design::MaterialTexts),
                     Group::Input),
        designOption(Option::Height, wording::say("CommandOptions", "ТЕКСТ"),
                     wording::say("CommandOptions", "коэффициент высоты: ") +
                         listed(design::HeightFactorTexts) +
                         defaultText(initial.HeightFactor),
                     Group::Input),
        designOption(Option::Type, listed(TypeWords, "|"),
                     wording::say("CommandOptions", "тип фрезы, из допустимых для класса точности и модуля"),
                     Group::HobType),
        designOption(Option::Relief, reliefAngles("|"),
                     wording::say("CommandOptions", "задний угол при вершине, градусы"),
                     Group::HobType),
        designOption(Option::Hand, listed(HandWords, "|"),
                     wording::say("CommandOptions", "правозаходная или левозаходная"),
                     Group::HobType),
        designOption(Option::Profile, listed(ProfileWords, "|"),
                     wording::say("CommandOptions", "шлифованный или не шлифованный профиль"),
                     Group::HobType),

        {.name = "design",
         .value = wording::say("CommandOptions", "ФАЙЛ.json"),
         .help = wording::say("CommandOptions", "параметры из объекта \"input\" вывода --json;\n"
                                                "параметры командной строки заменяют их"),
         .group = Group::FromFile,
         .role = Role::DesignFile},

        {.name = "batch",
         .value = wording::say("CommandOptions", "ТАБЛИЦА.csv"),
         .help = wording::say("CommandOptions",
                              "серия расчетов, строка таблицы - расчет: в заголовке имена\n"
                              "параметров без \"--\" и name - имя файлов строки (без него\n"
                              "номер строки); разделитель \";\" или \",\" как в заголовке,\n"
                              "UTF-8; пустое значение - параметр не указан"),
         .group = Group::Series,
         .role = Role::Series},
        {.name = "out",
         .value = wording::say("CommandOptions", "ПАПКА"),
         .help = wording::arg(wording::say("CommandOptions",
                                           "папка серии: файл расчета каждой строки ИМЯ%1\n"
                                           "(с --report и ИМЯ%2) и сводка %3"),
                              {DesignFileSuffix, ReportSuffix, SummaryName}),
         .group = Group::Series,
         .role = Role::SeriesFolder,
         .takenBy = RolesOf({Role::Series}),
         .unread = wording::say("CommandOptions", "--out задает папку для")},

        {.name = "help",
         .letter = 'h',
         .help = wording::say("CommandOptions", "эта справка"),
         .group = Group::Program,
         .role = Role::Help},
        {.name = "version",
         .letter = 'v',
         .help = wording::say("CommandOptions", "версия программы"),
         .group = Group::Program,
         .role = Role::Version},
    };
    // Goes last so that the generated format rows stay next to the other outputs.
    rows.insert(rows.end(), rest.begin(), rest.end());
    return rows;
}

}  // namespace

const std::vector<CommandOption>& CommandOptions() {
    // Built on the first call, which C++ makes safe between threads, and kept until the program
    // ends, so references to rows stay valid. The wording is fixed at that moment too: whatever
    // say() returned then is what later calls see.
    static const std::vector<CommandOption> rows = listedOptions();
    return rows;
}

// A new group needs a heading here and a place in Groups, which sets the order of the help.
std::string GroupHeading(Group group) {
    switch (group) {
        case Group::Outputs:
            return wording::say("CommandOptions", "Что рассчитать, хотя бы одно:");
        case Group::Profile:
            return wording::say("CommandOptions", "Профиль фрезы и впадины колеса:");
        case Group::Input:
            return wording::say("CommandOptions", "Исходные данные, тексты как в окне исходных данных:");
        case Group::HobType:
            return wording::say("CommandOptions",
                                "Тип фрезы; без параметра то, что окно типа фрезы предлагает первым:");
        case Group::FromFile:
            return wording::say("CommandOptions", "Расчет из файла:");
        case Group::Series:
            return wording::say("CommandOptions", "Серия расчетов в одном запуске:");
        case Group::Program:
            return wording::say("CommandOptions", "Программа:");
    }
    // Reached only by a value that is none of the enumerators; the switch has no default, so a
    // compiler can warn about one left out.
    return {};
}

// Names come in the table's order, whatever the order of the roles, and one role can give several:
// HobProfile yields an option for every profile format. They are collected first because the last
// separator depends on how many there are. A set that matches no row gives an empty string.
std::string OptionsListed(Roles roles) {
    std::vector<std::string> names;
    for (const CommandOption& row : CommandOptions())
        if (HasRole(roles, row.role)) names.push_back("--" + row.name);
    std::string listed;
    for (std::size_t i = 0; i < names.size(); ++i) {
        // With three names, i = 1 puts ", " before the second and i = 2 puts " или " before the
        // third, as 2 + 1 equals the count. Two names get only " или ", a single one no separator.
        if (i > 0) listed += i + 1 == names.size() ? wording::say("CommandOptions", " или ") : ", ";
        listed += names[i];
    }
    return listed;
}
