#include "app/CommandLine.h"

#include <QFile>
#include <QGuiApplication>
#include <algorithm>
#include <iostream>
#include <map>
#include <optional>
#include <stdexcept>

#include "app/DesignJson.h"
#include "app/DesignReport.h"
#include "numbertext/Characters.h"
#include "numbertext/NumberReading.h"
#include "numbertext/NumberWriting.h"
#include "profile/ProfileFile.h"
#include "profile/ProfileSections.h"
#include "window/MessageBoxes.h"
#include "wording/CoreWords.h"

namespace {

// A refusal or a failure: the message for standard error and the exit status.
struct Stop {
    int status;
    std::string message;
};

std::string words(const design::Outcome& outcome) {
    return wording::outcomeWords(outcome).toStdString();
}

[[noreturn]] void refuse(const std::string& message) {
    throw Stop{ExitRefused, message};
}

const std::string SeeHelp = " (см. hob-calculator --help)";

// The design options, by name in the order of --help and of the JSON's "input".
enum class Option { Degree, Module, Teeth, Material, Height, Type, Relief, Hand, Profile };
const std::array<const char*, 9> OptionNames = {"degree", "module", "teeth", "material", "height",
                                                "type",   "relief", "hand",  "profile"};

// The words of the hob type choices, each with its code: the type, Hand or GrindCode.
struct Word {
    const char* word;
    int code;
};
const std::array<Word, 3> TypeWords = {{{"1", design::hobtype::Precision},
                                        {"2", design::hobtype::Solid},
                                        {"3", design::hobtype::Assembled}}};
const std::array<Word, 2> HandWords = {
    {{"right", design::Hands[0].code}, {"left", design::Hands[1].code}}};
const std::array<Word, 2> ProfileWords = {
    {{"ground", design::Profiles[0].code}, {"unground", design::Profiles[1].code}}};

// The items of a list, each as `text` writes it, joined by `separator`.
template <typename List, typename Text>
std::string joined(const List& items, Text text, const char* separator = ", ") {
    std::string result;
    for (const auto& item : items) result += (result.empty() ? "" : separator) + text(item);
    return result;
}

template <std::size_t N>
std::string listed(const std::array<Word, N>& words, const char* separator = ", ") {
    return joined(
        words, [](const Word& w) { return std::string(w.word); }, separator);
}

template <std::size_t N>
std::string listed(const std::array<const char*, N>& texts) {
    return joined(texts,
                  [](const char* t) { return std::string(1, '"').append(t).append(1, '"'); });
}

std::string reliefAngles(const char* separator = ", ") {
    return joined(
        design::ReliefAngles, [](int a) { return std::to_string(a); }, separator);
}

std::string sectionNames(const char* separator = ", ") {
    return joined(
        profile::Sections,
        [](const profile::SectionNames& names) { return std::string(names.option); }, separator);
}

struct Request {
    bool json = false;
    bool help = false;
    bool version = false;
    std::optional<std::string> report;
    std::optional<std::string> designFile;
    std::optional<std::string> dxf;
    std::optional<std::string> csv;
    std::optional<std::string> section;
    std::optional<std::string> teethShown;
    std::map<Option, std::string> given;

    // The options that take a file or a word besides the design's own.
    std::optional<std::string>* valued(const std::string& name) {
        if (name == "report") return &report;
        if (name == "design") return &designFile;
        if (name == "dxf") return &dxf;
        if (name == "csv") return &csv;
        if (name == "section") return &section;
        if (name == "teeth-shown") return &teethShown;
        return nullptr;
    }
};

std::optional<Option> designOption(const std::string& name) {
    const auto found = std::find(OptionNames.begin(), OptionNames.end(), name);
    if (found == OptionNames.end()) return std::nullopt;
    return static_cast<Option>(found - OptionNames.begin());
}

// "--name value" or "--name=value"; every option at most once.
Request parse(const std::vector<std::string>& arguments) {
    Request request;
    std::vector<std::string> seen;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument.rfind("--", 0) != 0 || argument.size() == 2) {
            refuse("неизвестный аргумент \"" + argument + "\"" + SeeHelp);
        }
        const std::size_t equals = argument.find('=');
        const std::string name =
            argument.substr(2, equals == std::string::npos ? equals : equals - 2);
        if (std::find(seen.begin(), seen.end(), name) != seen.end()) {
            refuse("параметр --" + name + " указан дважды");
        }
        seen.push_back(name);

        bool* flag = name == "json"      ? &request.json
                     : name == "help"    ? &request.help
                     : name == "version" ? &request.version
                                         : nullptr;
        const std::optional<Option> option = designOption(name);
        std::optional<std::string>* const valued = request.valued(name);
        if (flag == nullptr && !option && valued == nullptr) {
            refuse("неизвестный параметр --" + name + SeeHelp);
        }
        if (flag != nullptr) {
            if (equals != std::string::npos) refuse("параметр --" + name + " не имеет значения");
            *flag = true;
            continue;
        }
        std::string value;
        if (equals != std::string::npos) {
            value = argument.substr(equals + 1);
        } else if (i + 1 < arguments.size()) {
            value = arguments[++i];
        } else {
            refuse("после --" + name + " нет значения");
        }
        if (option) {
            request.given[*option] = value;
        } else {
            *valued = value;
        }
    }
    return request;
}

// Line and column (counted in characters) of a byte position in a text.
std::pair<std::size_t, std::size_t> lineAndColumn(const std::string& text, std::size_t position) {
    const std::string_view before = std::string_view(text).substr(0, position);
    const std::size_t lineStart = before.rfind('\n');
    const std::size_t line = static_cast<std::size_t>(std::ranges::count(before, '\n')) + 1;
    const std::string_view onLine =
        lineStart == std::string_view::npos ? before : before.substr(lineStart + 1);
    return {line, numtext::CharacterCount(onLine) + 1};
}

// nlohmann's message after its own "parse error at line L, column C: ".
std::string parseReason(const std::string& what) {
    const std::size_t column = what.find("column ");
    const std::size_t colon = what.find(": ", column == std::string::npos ? 0 : column);
    return colon == std::string::npos ? what : what.substr(colon + 2);
}

// The options kept in the "input" object of an earlier --json output.
std::map<Option, std::string> readDesignFile(const std::string& path) {
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly)) {
        throw Stop{ExitFileError,
                   "Не удается прочитать файл " + path + ": " + file.errorString().toStdString()};
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        throw Stop{ExitFileError,
                   "Не удается прочитать файл " + path + ": " + file.errorString().toStdString()};
    }
    const std::string text = bytes.toStdString();
    Json json;
    try {
        json = Json::parse(text);
    } catch (const Json::parse_error& error) {
        // The position is that of the byte read last, counted from 1.
        const auto [line, column] = lineAndColumn(text, error.byte == 0 ? 0 : error.byte - 1);
        refuse("файл " + path + ": ошибка JSON в строке " + std::to_string(line) + ", столбце " +
               std::to_string(column) + ": " + parseReason(error.what()));
    }
    if (!json.is_object() || !json.contains("input") || !json["input"].is_object()) {
        refuse("файл " + path + ": нет объекта \"input\" с параметрами расчета");
    }
    std::map<Option, std::string> options;
    for (const auto& [name, value] : json["input"].items()) {
        const std::optional<Option> option = designOption(name);
        if (!option) refuse("файл " + path + ": в \"input\" неизвестный параметр \"" + name + "\"");
        if (!value.is_string()) {
            refuse("файл " + path + ": в \"input\" значение \"" + name + "\" должно быть текстом");
        }
        options[*option] = value.get<std::string>();
    }
    return options;
}

template <std::size_t N>
int codeOf(const std::array<Word, N>& words, const std::string& option, const std::string& text) {
    for (const Word& w : words) {
        if (text == w.word) return w.code;
    }
    refuse("--" + option + ": неизвестное значение \"" + text + "\", возможны " + listed(words));
}

// The fields that take no typing in the input window: their texts come from its lists.
template <std::size_t N>
void checkListed(const std::array<const char*, N>& texts, const std::string& option,
                 const std::string& text) {
    if (text.empty()) return;  // the input rules' own warning
    if (std::find(texts.begin(), texts.end(), text) == texts.end()) {
        refuse("--" + option + ": \"" + text +
               "\" нет в списке окна исходных данных: " + listed(texts));
    }
}

// The calculation as the windows carry it out, step by step.
struct Design {
    design::HobDesign record;
    design::RoughnessAndCutting roughness;
    design::ToleranceState toleranceState;
    design::ToleranceList tolerances;
    DesignInput input;  // every option, as given or as taken
};

Design compute(std::map<Option, std::string> options) {
    const auto text = [&](Option option, const std::string& initial) -> std::string& {
        return options.try_emplace(option, initial).first->second;
    };
    const design::InputTexts& initial = design::InitialInputTexts;
    const design::InputTexts texts{
        text(Option::Degree, initial.Degree), text(Option::Module, initial.Module),
        text(Option::Teeth, initial.Zk), text(Option::Material, initial.WheelMaterial),
        text(Option::Height, initial.HeightFactor)};
    checkListed(design::DegreeTexts, "degree", texts.Degree);
    checkListed(design::MaterialTexts, "material", texts.WheelMaterial);
    checkListed(design::HeightFactorTexts, "height", texts.HeightFactor);

    std::optional<int> type;
    if (options.count(Option::Type)) type = codeOf(TypeWords, "type", options[Option::Type]);
    const std::string& relief = text(Option::Relief, std::to_string(design::ReliefAngles[0]));
    const auto angle = std::find_if(design::ReliefAngles.begin(), design::ReliefAngles.end(),
                                    [&](int a) { return std::to_string(a) == relief; });
    if (angle == design::ReliefAngles.end()) {
        refuse("--relief: неизвестное значение \"" + relief + "\", возможны " + reliefAngles());
    }
    const int hand = codeOf(HandWords, "hand", text(Option::Hand, HandWords[0].word));
    const int grind = codeOf(ProfileWords, "profile", text(Option::Profile, ProfileWords[0].word));

    Design d;
    design::HobDesign& record = d.record;
    // The OK of the input window.
    const design::Outcome outcome = design::ConfirmInputData(texts, record);
    if (outcome.kind == design::Outcome::Warning) refuse(words(outcome));
    if (outcome.kind == design::Outcome::ConversionError) {
        refuse(errorBoxText(wording::outcomeWords(outcome)).toStdString());
    }
    design::BeginHobTypeStep(record);
    // "Далее >>" of the hob type window, with the type it offers first unless one is asked.
    const design::TypeOffer offer = design::TypeSelection(record.TypeChoice, record.HobType);
    const std::string designName = "класса точности " + design::ClassLetters(record) +
                                   " и модуля " + numtext::GeneralFormat(record.Module);
    if (!type) {
        if (offer.selected == design::hobtype::None)
            refuse("для " + designName + " нет допустимого типа фрезы");
        type = offer.selected;
    } else if (!offer.admits(*type)) {
        std::string admitted;
        for (int t = design::hobtype::Precision; t <= design::hobtype::Assembled; ++t) {
            if (offer.admits(t)) admitted += (admitted.empty() ? "" : ", ") + std::to_string(t);
        }
        refuse("--type: тип фрезы " + std::to_string(*type) + " не допускается для " + designName +
               (admitted.empty() ? "; допустимых типов нет" : "; допустимы " + admitted));
    }
    // The window's own texts of the choices, through the window's rule; they come from its
    // lists, so the rule takes them all.
    const design::HobTypeVerdict verdict = design::ConfirmHobTypeChoices(
        {*type, relief, design::OptionOfCode(design::Hands, hand)->text,
         design::OptionOfCode(design::Profiles, grind)->text},
        record);
    if (!verdict.outcome.accepted()) refuse(words(verdict.outcome));
    options[Option::Type] = std::to_string(*type);

    // The later windows, as they compute on activation.
    try {
        d.tolerances = design::CalculateLaterSteps(record, d.roughness, d.toleranceState);
    } catch (const std::exception& error) {
        refuse(errorBoxText(QString::fromUtf8(error.what())).toStdString());
    }
    for (const auto& [option, value] : options) {
        d.input.emplace_back(OptionNames[static_cast<std::size_t>(option)], value);
    }
    return d;
}

// The section and the number of teeth of a saved profile, checked before anything is computed.
struct ProfileRequest {
    design::ProfileSection section = design::ProfileSection::Normal;
    int teethShown = profile::DefaultTeethShown;
};

ProfileRequest profileRequestOf(const Request& request) {
    ProfileRequest wanted;
    if ((request.section || request.teethShown) && !request.dxf && !request.csv) {
        refuse("--section и --teeth-shown задают профиль для --dxf или --csv" + SeeHelp);
    }
    if (request.section) {
        const std::optional<design::ProfileSection> section =
            profile::SectionNamed(*request.section);
        if (!section) {
            refuse("--section: неизвестное значение \"" + *request.section + "\", возможны " +
                   sectionNames());
        }
        wanted.section = *section;
    }
    if (request.teethShown) {
        const std::optional<std::int32_t> teeth = numtext::ReadWhole(*request.teethShown);
        if (!teeth || *teeth < profile::MinTeethShown || *teeth > profile::MaxTeethShown) {
            refuse("--teeth-shown: \"" + *request.teethShown + "\" - не целое число от " +
                   std::to_string(profile::MinTeethShown) + " до " +
                   std::to_string(profile::MaxTeethShown));
        }
        wanted.teethShown = *teeth;
    }
    return wanted;
}

void saveProfile(const design::HobDesign& record, profile::ProfileFormat format,
                 const ProfileRequest& wanted, const std::string& path) {
    const profile::SaveOutcome saved =
        profile::SaveProfile(record, format, wanted.section, wanted.teethShown, path,
                             wording::profileNote(record, wanted.section).toStdString());
    const std::string message = wording::saveOutcomeWords(saved).toStdString();
    if (saved.status == profile::SaveOutcome::BadInput) refuse(message);
    if (saved.status == profile::SaveOutcome::WriteFailed) throw Stop{ExitFileError, message};
}

// A line of the help: the option at the left, what it does from column 20, on a line of
// its own when the option is wider.
std::string helpLine(const std::string& option, const std::string& meaning) {
    constexpr std::size_t Column = 20;
    std::string left(2, ' ');
    left += option;
    const std::size_t width = numtext::CharacterCount(left);
    return left +
           (width < Column ? std::string(Column - width, ' ') : "\n" + std::string(Column, ' ')) +
           meaning + "\n";
}

std::string helpText() {
    const design::InputTexts& initial = design::InitialInputTexts;
    const std::string teethShown = std::to_string(profile::MinTeethShown) + ".." +
                                   std::to_string(profile::MaxTeethShown) +
                                   "\n                                          (без параметра " +
                                   std::to_string(profile::DefaultTeethShown) + ")";
    return "Расчет червячной фрезы.\n"
           "\n"
           "  hob-calculator                          окно программы\n"
           "  hob-calculator --json [параметры]       расчет в JSON на стандартный вывод\n"
           "  hob-calculator --report ФАЙЛ.pdf [параметры]\n"
           "                                          шесть листов расчета в одном PDF\n"
           "  hob-calculator --dxf ФАЙЛ.dxf | --csv ФАЙЛ.csv [--section " +
           sectionNames("|") +
           "]\n"
           "                 [--teeth-shown N] [параметры]\n"
           "                                          профиль зубьев фрезы: чертеж DXF или\n"
           "                                          точки CSV; сечение нормальное (без\n"
           "                                          параметра) или осевое, N зубьев, " +
           teethShown +
           "\n"
           "\n"
           "Исходные данные, тексты как в окне исходных данных:\n" +
           helpLine("--degree ТЕКСТ", "степень точности: " + listed(design::DegreeTexts) +
                                          " (без параметра \"" + initial.Degree + "\")") +
           helpLine("--module ТЕКСТ",
                    "модуль, мм, с точкой: 1.125 (без параметра \"" + initial.Module + "\")") +
           helpLine("--teeth ТЕКСТ", "число зубьев, " + std::to_string(design::MinWheelTeeth) +
                                         ".." + std::to_string(design::MaxWheelTeeth) +
                                         " (без параметра \"" + initial.Zk + "\")") +
           helpLine("--material ТЕКСТ",
                    "материал колеса (без параметра \"" + initial.WheelMaterial + "\"):") +
           "                    " + listed(design::MaterialTexts) + "\n" +
           helpLine("--height ТЕКСТ", "коэффициент высоты: " + listed(design::HeightFactorTexts) +
                                          " (без параметра \"" + initial.HeightFactor + "\")") +
           "Тип фрезы; без параметра то, что окно типа фрезы предлагает первым:\n" +
           helpLine("--type " + listed(TypeWords, "|"),
                    "тип фрезы, из допустимых для класса точности и модуля") +
           helpLine("--relief " + reliefAngles("|"), "задний угол при вершине, градусы") +
           helpLine("--hand " + listed(HandWords, "|"), "правозаходная или левозаходная") +
           helpLine("--profile " + listed(ProfileWords, "|"),
                    "шлифованный или не шлифованный профиль") +
           "Расчет из файла:\n" +
           helpLine("--design ФАЙЛ.json", "параметры из объекта \"input\" вывода --json;") +
           "                    параметры командной строки заменяют их\n"
           "\n" +
           helpLine("--help", "эта справка") + helpLine("--version", "версия программы") +
           "\n"
           "Код выхода: 0 - готово; 1 - файл не читается или не записывается;\n"
           "2 - исходные данные, выбор или параметры отклонены.\n";
}

int run(const std::vector<std::string>& arguments, std::ostream& out) {
    const Request request = parse(arguments);
    if (request.help) {
        out << helpText();
        return ExitDone;
    }
    if (request.version) {
        out << "hob-calculator " HOB_VERSION "\n";
        return ExitDone;
    }
    if (!request.json && !request.report && !request.dxf && !request.csv) {
        refuse("нужен --json, --report, --dxf или --csv" + SeeHelp);
    }
    const ProfileRequest profileRequest = profileRequestOf(request);

    std::map<Option, std::string> options;
    if (request.designFile) options = readDesignFile(*request.designFile);
    for (const auto& [option, value] : request.given) options[option] = value;
    Design d = compute(options);

    // Built before the report: the record as the calculation left it.
    const std::string json =
        request.json ? designJson(d.input, d.record, d.roughness, d.tolerances).dump(2) : "";
    if (request.report) {
        print::PrintCursor cursor;
        try {
            writeDesignReport(QString::fromStdString(*request.report), cursor, d.record,
                              d.roughness, d.tolerances);
        } catch (const std::runtime_error& error) {
            throw Stop{ExitFileError, error.what()};
        }
    }
    if (request.dxf)
        saveProfile(d.record, profile::ProfileFormat::Dxf, profileRequest, *request.dxf);
    if (request.csv)
        saveProfile(d.record, profile::ProfileFormat::Csv, profileRequest, *request.csv);
    if (request.json) out << json << '\n';
    return ExitDone;
}

}  // namespace

int runCommandLine(const std::vector<std::string>& arguments, std::ostream& out,
                   std::ostream& err) {
    try {
        return run(arguments, out);
    } catch (const Stop& stop) {
        err << stop.message << '\n';
        return stop.status;
    }
}

bool isCommandLine(int argc, char**) {
    return argc > 1;
}

// Qt's notes about the platform (no runtime folder, say) are no output of the command;
// its errors still are.
void keepQtErrors(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg) std::cerr << message.toStdString() << '\n';
}

int commandLineMain(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    // Qt reads no option of its own from the command line, and shows nothing.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(keepQtErrors);
    int applicationArguments = 1;
    QGuiApplication application(applicationArguments, argv);
    return runCommandLine(arguments, std::cout, std::cerr);
}
