/*
 * Lays out the command line's help as one string: a fixed introduction, the option table printed
 * group by group, then the exit statuses. Names, values and meanings come from the table, so a new
 * row in a listed group shows up here without a change.
 */
#include "app/CommandHelp.h"

#include "app/CommandOptions.h"
#include "numbertext/Characters.h"
#include "wording/Say.h"

namespace {

// What an option does starts at this column; an option that leaves less than two blanks
// before it has a line of its own.
constexpr std::size_t Column = 24;

std::string helpLines(const CommandOption& row) {
    std::string left = row.letter != 0 ? std::string("  -") + row.letter + ", --" : "  --";
    left += row.name;
    if (!row.value.empty()) left += " " + row.value;
    // Counted in characters, as a Cyrillic letter takes two bytes in UTF-8. "  --report ФАЙЛ.pdf"
    // is 19 characters and gets 5 blanks; its 23 bytes would have pushed the meaning onto a line
    // of its own.
    const std::size_t width = numtext::CharacterCount(left);
    std::string lines = left + (width + 2 <= Column ? std::string(Column - width, ' ')
                                                    : "\n" + std::string(Column, ' '));
    std::string meaning = row.help;
    if (row.takenBy != 0)
        meaning += wording::arg(wording::say("CommandHelp", "\nтолько с %1"), {OptionsListed(row.takenBy)});
    // Every further line of the meaning is indented to the same column, the "\nтолько с" line
    // included.
    for (const char c : meaning)
        lines += c == '\n' ? "\n" + std::string(Column, ' ') : std::string(1, c);
    return lines + "\n";
}

}  // namespace

std::string HelpText() {
    std::string help = wording::say("CommandHelp",
                                    "Расчет червячной фрезы.\n"
                                    "\n"
                                    "  hob-calculator          окно программы\n"
                                    "  hob-calculator ПАРАМЕТРЫ\n"
                                    "                        расчет без окна: JSON, PDF, DXF или CSV\n"
                                    "  hob-calculator --batch ТАБЛИЦА.csv --out ПАПКА [--report]\n"
                                    "                        серия расчетов без окна\n");
    // A group missing from Groups would drop its options from the help without any error.
    for (const Group group : Groups) {
        help += "\n" + GroupHeading(group) + "\n";
        for (const CommandOption& row : CommandOptions())
            if (row.group == group) help += helpLines(row);
    }
    // Written by hand: keep it in step with ExitDone, ExitFileError and ExitRefused in
    // app/CommandLine.h.
    return help + "\n" +
           wording::say("CommandHelp",
                        "Код выхода: 0 - готово; 1 - файл не читается или не записывается;\n"
                        "2 - исходные данные, выбор или параметры отклонены (в серии - хотя бы\n"
                        "одна строка).\n");
}
