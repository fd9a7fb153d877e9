#include "app/CommandLine.h"

#include <unistd.h>

#include <QFile>
#include <QGuiApplication>
#include <algorithm>
#include <cerrno>
#include <iostream>
#include <map>
#include <optional>
#include <stdexcept>
#include <tuple>

#include "app/DesignCalculation.h"
#include "app/DesignFile.h"
#include "app/OutputPlan.h"
#include "app/WheelJson.h"
#include "files/StandardOutput.h"
#include "numbertext/Characters.h"
#include "numbertext/NumberReading.h"
#include "numbertext/NumberWriting.h"
#include "profile/ProfileFile.h"
#include "profile/ProfileSections.h"
#include "profile/WheelFile.h"
#include "sheets/DesignReport.h"
#include "wording/CoreWords.h"
#include "wording/Language.h"

namespace {

// A refusal or a failure: the message for standard error and the exit status.
struct Stop {
    int status;
    std::string message;
};

[[noreturn]] void refuse(const std::string& message) {
    throw Stop{ExitRefused, message};
}

const std::string SeeHelp = " (см. hob-calculator --help)";

// The items of a list, each as `text` writes it, joined by `separator`.
template <typename List, typename Text>
std::string joined(const List& items, Text text, const char* separator = ", ") {
    std::string result;
    for (const auto& item : items) result += (result.empty() ? "" : separator) + text(item);
    return result;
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
    std::optional<std::string> wheelDxf;
    std::optional<std::string> wheelCsv;
    std::optional<std::string> section;
    std::optional<std::string> teethShown;
    std::map<Option, std::string> given;

    // The options that take a file or a word besides the design's own.
    std::optional<std::string>* valued(const std::string& name) {
        if (name == "report") return &report;
        if (name == "design") return &designFile;
        if (name == "dxf") return &dxf;
        if (name == "csv") return &csv;
        if (name == "wheel-dxf") return &wheelDxf;
        if (name == "wheel-csv") return &wheelCsv;
        if (name == "section") return &section;
        if (name == "teeth-shown") return &teethShown;
        return nullptr;
    }
};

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

// The section and the number of teeth of a saved profile, checked before anything is computed.
struct ProfileRequest {
    design::ProfileSection section = design::ProfileSection::Normal;
    int teethShown = profile::DefaultTeethShown;
};

ProfileRequest profileRequestOf(const Request& request) {
    ProfileRequest wanted;
    const bool hobFile = request.dxf || request.csv;
    if (request.section && !hobFile) {
        refuse("--section и --teeth-shown задают профиль для --dxf или --csv" + SeeHelp);
    }
    if (request.teethShown && !hobFile && !request.wheelDxf && !request.wheelCsv) {
        refuse("--teeth-shown задает число зубьев для --dxf, --csv, --wheel-dxf или --wheel-csv" +
               SeeHelp);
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

std::string bytesOrRefuse(profile::ProfileText text) {
    if (!text.outcome.saved()) refuse(wording::saveOutcomeWords(text.outcome).toStdString());
    return std::move(text.bytes);
}

std::string profileText(const design::HobDesign& record, profile::ProfileFormat format,
                        const ProfileRequest& wanted) {
    return bytesOrRefuse(
        profile::ProfileFileText(record, format, wanted.section, wanted.teethShown,
                                 wording::profileNote(record, wanted.section).toStdString()));
}

// An output refused (status 2: a name) or not written (status 1: the file).
void stopUnless(const files::WriteOutcome& outcome) {
    if (outcome.status == files::WriteOutcome::BadName) refuse(outcome.message);
    if (!outcome.written()) throw Stop{ExitFileError, outcome.message};
}

// Whatever went to standard output is out, or the run failed: a full disk or a closed
// output is status 1, never a silent success.
void flushOrStop(std::ostream& out) {
    if (out.flush()) return;
    const auto* descriptor = dynamic_cast<const files::DescriptorOutput*>(out.rdbuf());
    throw Stop{ExitFileError, files::StandardOutputFailed(descriptor ? descriptor->error() : EIO)};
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
           "                                          семь листов расчета в одном PDF\n"
           "  hob-calculator --dxf ФАЙЛ.dxf | --csv ФАЙЛ.csv [--section " +
           sectionNames("|") +
           "]\n"
           "                 [--teeth-shown N] [параметры]\n"
           "                                          профиль зубьев фрезы: чертеж DXF или\n"
           "                                          точки CSV; сечение нормальное (без\n"
           "                                          параметра) или осевое, N зубьев, " +
           teethShown +
           "\n"
           "  hob-calculator --wheel-dxf ФАЙЛ.dxf | --wheel-csv ФАЙЛ.csv [--teeth-shown N]\n"
           "                 [параметры]\n"
           "                                          впадины колеса, нарезаемого фрезой:\n"
           "                                          чертеж DXF или точки CSV, N впадин\n"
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

int run(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
    const Request request = parse(arguments);
    if (request.help) {
        out << helpText();
        flushOrStop(out);
        return ExitDone;
    }
    if (request.version) {
        out << "hob-calculator " HOB_VERSION "\n";
        flushOrStop(out);
        return ExitDone;
    }
    if (!request.json && !request.report && !request.dxf && !request.csv && !request.wheelDxf &&
        !request.wheelCsv) {
        refuse("нужен --json, --report, --dxf, --csv, --wheel-dxf или --wheel-csv" + SeeHelp);
    }
    const ProfileRequest profileRequest = profileRequestOf(request);
    OutputPlan outputs({{"--report", request.report},
                        {"--dxf", request.dxf},
                        {"--csv", request.csv},
                        {"--wheel-dxf", request.wheelDxf},
                        {"--wheel-csv", request.wheelCsv}});
    stopUnless(outputs.check());

    DesignOptions options;
    std::optional<Json> stored;
    if (request.designFile) {
        DesignFileContent content = readDesignFile(*request.designFile);
        options = std::move(content.options);
        stored = std::move(content.stored);
    }
    for (const auto& [option, value] : request.given) options[option] = value;
    CalculatedDesign d = calculateDesign(options);
    // Stored results are only compared for the file's own design.
    if (stored && request.given.empty()) {
        const std::string warning = storedResultsWarning(*stored, d, *request.designFile);
        if (!warning.empty()) err << "предупреждение: " << warning << '\n';
    }

    // The wheel is generated only when an output asks for it: the thread model takes time.
    // The report's sheet says why there is none; the outputs of its numbers stop the run.
    std::optional<GeneratedWheels> wheels;
    if (request.json || request.report || request.wheelDxf || request.wheelCsv)
        wheels = generateWheels(d.record);
    if ((request.json || request.wheelDxf || request.wheelCsv) && !wheels->problem().isEmpty())
        refuse(wheels->problem().toStdString());
    // Built before the report: the record as the calculation left it.
    std::string json;
    if (request.json) {
        Json file = designFileJson(d);
        file[WheelKey] = wheelJson(wheels->flat, wheels->thread);
        json = file.dump(2);
    }
    if (request.report) {
        print::PrintCursor cursor;
        const QByteArray pdf =
            designReportPdf(cursor, d.record, d.roughness, d.tolerances, *wheels);
        stopUnless(outputs.write("--report", std::string_view(pdf.constData(), pdf.size())));
    }
    if (request.dxf)
        stopUnless(outputs.write(
            "--dxf", profileText(d.record, profile::ProfileFormat::Dxf, profileRequest)));
    if (request.csv)
        stopUnless(outputs.write(
            "--csv", profileText(d.record, profile::ProfileFormat::Csv, profileRequest)));
    for (const auto& [option, path, format] :
         {std::tuple{"--wheel-dxf", &request.wheelDxf, profile::ProfileFormat::Dxf},
          std::tuple{"--wheel-csv", &request.wheelCsv, profile::ProfileFormat::Csv}}) {
        if (*path)
            stopUnless(outputs.write(
                option, bytesOrRefuse(profile::WheelFileText(
                            d.record, wheels->thread, format, profileRequest.teethShown,
                            wording::wheelNote(d.record).toStdString()))));
    }
    // Printed before the files take their places: an output that fails leaves them as they were.
    if (request.json) {
        out << json << '\n';
        flushOrStop(out);
    }
    stopUnless(outputs.commit());
    return ExitDone;
}

}  // namespace

int runCommandLine(const std::vector<std::string>& arguments, std::ostream& out,
                   std::ostream& err) {
    try {
        return run(arguments, out, err);
    } catch (const Stop& stop) {
        err << stop.message << '\n';
        return stop.status;
    } catch (const DesignRefused& refused) {
        err << refused.message << '\n';
        return ExitRefused;
    } catch (const DesignFileFault& fault) {
        err << fault.message << '\n';
        return fault.kind == DesignFileFault::Unreadable ? ExitFileError : ExitRefused;
    }
}

bool isCommandLine(int argc, char** argv) {
    return argc > 1 && designFileArgument(argc, argv) == nullptr;
}

const char* designFileArgument(int argc, char** argv) {
    return argc == 2 && argv[1][0] != '-' && argv[1][0] != '\0' ? argv[1] : nullptr;
}

// Qt's notes about the platform (no runtime folder, say) are no output of the command;
// its errors still are.
void keepQtErrors(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg) std::cerr << message.toStdString() << '\n';
}

int commandLineMain(int argc, char** argv) {
    // No file the run opens may take the number of a closed standard descriptor.
    files::OccupyIfClosed(STDIN_FILENO);
    const bool outputClosed = files::OccupyIfClosed(STDOUT_FILENO);
    files::OccupyIfClosed(STDERR_FILENO);
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    // Qt reads no option of its own from the command line, and shows nothing.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(keepQtErrors);
    int applicationArguments = 1;
    QGuiApplication application(applicationArguments, argv);
    wording::installCatalogue();
    files::DescriptorOutput standardOutput(STDOUT_FILENO, outputClosed);
    std::ostream out(&standardOutput);
    return runCommandLine(arguments, out, std::cerr);
}
