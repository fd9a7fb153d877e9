#include "app/CommandOptions.h"

#include "app/DesignSeries.h"
#include "profile/ProfileSections.h"
#include "wording/CoreWords.h"

namespace {

std::string defaultText(const std::string& text) {
    return " (без параметра \"" + text + "\")";
}

std::string sectionsHelp() {
    std::string help = "сечение профиля (без параметра " +
                       std::string(profile::NamesOf(profile::DefaultSection).option) + "):";
    for (const profile::SectionNames& names : profile::Sections)
        help.append("\n").append(names.option).append(" - ").append(wording::sectionWords(names.section));
    return help;
}

CommandOption designOption(Option option, std::string value, std::string help, Group group) {
    return {.name = OptionNames[static_cast<std::size_t>(option)],
            .value = std::move(value),
            .help = std::move(help),
            .group = group,
            .role = Role::DesignOption,
            .option = option};
}

std::vector<CommandOption> listedOptions() {
    const design::InputTexts& initial = design::InitialInputTexts;
    std::vector<CommandOption> rows{
        {.name = "json",
         .help = "расчет в JSON на стандартный вывод",
         .group = Group::Outputs,
         .role = Role::Json},
        {.name = "report",
         .value = "ФАЙЛ.pdf",
         .help = "семь листов расчета в одном PDF;\n"
                 "с --batch без файла: отчет каждой строки в папке серии",
         .group = Group::Outputs,
         .role = Role::Report,
         .flagInSeries = true},
    };
    for (const profile::ProfileFormatNames& format : profile::ProfileFormats)
        rows.push_back({.name = std::string(format.option),
                        .value = std::string(format.fileValue),
                        .help = "профиль зубьев фрезы: " + std::string(format.holds),
                        .group = Group::Outputs,
                        .role = Role::HobProfile,
                        .format = format.format});
    for (const profile::ProfileFormatNames& format : profile::ProfileFormats)
        rows.push_back({.name = "wheel-" + std::string(format.option),
                        .value = std::string(format.fileValue),
                        .help = "впадины колеса, нарезаемого фрезой: " + std::string(format.holds),
                        .group = Group::Outputs,
                        .role = Role::WheelProfile,
                        .format = format.format});
    const std::vector<CommandOption> rest{
        {.name = "section",
         .value = profile::SectionOptions("|"),
         .help = sectionsHelp(),
         .group = Group::Profile,
         .role = Role::Section,
         .takenBy = RolesOf({Role::HobProfile}),
         .unread = "--section и --teeth-shown задают профиль для"},
        {.name = "teeth-shown",
         .value = "N",
         .help = "число зубьев профиля или впадин колеса, " +
                 std::to_string(profile::MinTeethShown) + ".." +
                 std::to_string(profile::MaxTeethShown) + " (без параметра " +
                 std::to_string(profile::DefaultTeethShown) + ")",
         .group = Group::Profile,
         .role = Role::TeethShown,
         .takenBy = RolesOf({Role::HobProfile, Role::WheelProfile}),
         .unread = "--teeth-shown задает число зубьев для"},

        designOption(
            Option::Degree, "ТЕКСТ",
            "степень точности: " + listed(design::DegreeTexts) + defaultText(initial.Degree),
            Group::Input),
        designOption(Option::Module, "ТЕКСТ",
                     "модуль, мм, с точкой: 1.125" + defaultText(initial.Module), Group::Input),
        designOption(Option::Teeth, "ТЕКСТ",
                     "число зубьев, " + std::to_string(design::MinWheelTeeth) + ".." +
                         std::to_string(design::MaxWheelTeeth) + defaultText(initial.Zk),
                     Group::Input),
        designOption(Option::Material, "ТЕКСТ",
                     "материал колеса" + defaultText(initial.WheelMaterial) + ":\n" +
                         listed(design::MaterialTexts),
                     Group::Input),
        designOption(Option::Height, "ТЕКСТ",
                     "коэффициент высоты: " + listed(design::HeightFactorTexts) +
                         defaultText(initial.HeightFactor),
                     Group::Input),
        designOption(Option::Type, listed(TypeWords, "|"),
                     "тип фрезы, из допустимых для класса точности и модуля", Group::HobType),
        designOption(Option::Relief, reliefAngles("|"), "задний угол при вершине, градусы",
                     Group::HobType),
        designOption(Option::Hand, listed(HandWords, "|"), "правозаходная или левозаходная",
                     Group::HobType),
        designOption(Option::Profile, listed(ProfileWords, "|"),
                     "шлифованный или не шлифованный профиль", Group::HobType),

        {.name = "design",
         .value = "ФАЙЛ.json",
         .help = "параметры из объекта \"input\" вывода --json;\n"
                 "параметры командной строки заменяют их",
         .group = Group::FromFile,
         .role = Role::DesignFile},

        {.name = "batch",
         .value = "ТАБЛИЦА.csv",
         .help = "серия расчетов, строка таблицы - расчет: в заголовке имена\n"
                 "параметров без \"--\" и name - имя файлов строки (без него\n"
                 "номер строки); разделитель \";\" или \",\" как в заголовке,\n"
                 "UTF-8; пустое значение - параметр не указан",
         .group = Group::Series,
         .role = Role::Series},
        {.name = "out",
         .value = "ПАПКА",
         .help = "папка серии: файл расчета каждой строки ИМЯ" + DesignFileSuffix +
                 "\n(с --report и ИМЯ" + ReportSuffix + ") и сводка " + SummaryName,
         .group = Group::Series,
         .role = Role::SeriesFolder,
         .takenBy = RolesOf({Role::Series}),
         .unread = "--out задает папку для"},

        {.name = "help",
         .letter = 'h',
         .help = "эта справка",
         .group = Group::Program,
         .role = Role::Help},
        {.name = "version",
         .letter = 'v',
         .help = "версия программы",
         .group = Group::Program,
         .role = Role::Version},
    };
    rows.insert(rows.end(), rest.begin(), rest.end());
    return rows;
}

}  // namespace

const std::vector<CommandOption>& CommandOptions() {
    static const std::vector<CommandOption> rows = listedOptions();
    return rows;
}

std::string GroupHeading(Group group) {
    switch (group) {
        case Group::Outputs:
            return "Что рассчитать, хотя бы одно:";
        case Group::Profile:
            return "Профиль фрезы и впадины колеса:";
        case Group::Input:
            return "Исходные данные, тексты как в окне исходных данных:";
        case Group::HobType:
            return "Тип фрезы; без параметра то, что окно типа фрезы предлагает первым:";
        case Group::FromFile:
            return "Расчет из файла:";
        case Group::Series:
            return "Серия расчетов в одном запуске:";
        case Group::Program:
            return "Программа:";
    }
    return {};
}

std::string OptionsListed(Roles roles) {
    std::vector<std::string> names;
    for (const CommandOption& row : CommandOptions())
        if (HasRole(roles, row.role)) names.push_back("--" + row.name);
    std::string listed;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i > 0) listed += i + 1 == names.size() ? " или " : ", ";
        listed += names[i];
    }
    return listed;
}
