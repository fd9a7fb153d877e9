#include "app/CommandLine.h"

#include <unistd.h>

#include <cerrno>
#include <future>
#include <iostream>
#include <optional>
#include <stdexcept>

#include "app/CommandHelp.h"
#include "app/DesignCalculation.h"
#include "app/DesignFile.h"
#include "app/DesignSeries.h"
#include "app/OptionParser.h"
#include "app/OutputPlan.h"
#include "app/StartPath.h"
#include "app/ToolkitParts.h"
#include "app/WheelJson.h"
#include "files/StandardOutput.h"
#include "generation/GeneratedWheels.h"
#include "numbertext/NumberReading.h"
#include "profile/ProfileFile.h"
#include "profile/ProfileSections.h"
#include "profile/WheelFile.h"
#include "wording/CoreWords.h"
#include "wording/Say.h"

namespace {

// A refusal or a failure: the message for standard error and the exit status.
struct Stop {
    int status;
    std::string message;
};

[[noreturn]] void refuse(const std::string& message) {
    throw Stop{ExitRefused, message};
}

// The section and the number of teeth of a saved profile, checked before anything is computed.
struct ProfileRequest {
    design::ProfileSection section = profile::DefaultSection;
    int teethShown = profile::DefaultTeethShown;
};

ProfileRequest profileRequestOf(const GivenOptions& given) {
    ProfileRequest wanted;
    if (const std::optional<std::string>& text = given.value(Role::Section)) {
        const std::optional<design::ProfileSection> section = profile::SectionNamed(*text);
        if (!section) {
            refuse(wording::arg(
                wording::say("CommandLine", "--section: неизвестное значение \"%1\", возможны %2"),
                {*text, profile::SectionOptions(", ")}));
        }
        wanted.section = *section;
    }
    if (const std::optional<std::string>& text = given.value(Role::TeethShown)) {
        const std::optional<std::int32_t> teeth = numtext::ReadWhole(*text);
        if (!teeth || !profile::TeethShownAllowed(*teeth)) {
            refuse(wording::arg(
                wording::say("CommandLine", "--teeth-shown: \"%1\" - не целое число от %2 до %3"),
                {*text, std::to_string(profile::MinTeethShown),
                 std::to_string(profile::MaxTeethShown)}));
        }
        wanted.teethShown = *teeth;
    }
    return wanted;
}

std::string bytesOrRefuse(profile::ProfileText text) {
    if (!text.outcome.saved()) refuse(wording::saveOutcomeWords(text.outcome));
    return std::move(text.bytes);
}

std::string profileText(const design::HobDesign& record, profile::ProfileFormat format,
                        const ProfileRequest& wanted) {
    return bytesOrRefuse(
        profile::ProfileFileText(record, format, wanted.section, wanted.teethShown,
                                 wording::profileNote(record, wanted.section)));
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

// A series: the designs' options come from the table's columns, so none is taken here.
int runBatch(const GivenOptions& given, std::ostream& err) {
    const std::optional<std::string>& folder = given.value(Role::SeriesFolder);
    if (!folder) refuse(wording::say("CommandLine", "для --batch нужна папка --out") + SeeHelp());
    for (const CommandOption& row : CommandOptions()) {
        if (given.of(row) && !HasRole(RolesOf({Role::Series, Role::SeriesFolder, Role::Report}),
                                      row.role)) {
            refuse(wording::say("CommandLine",
                                "с --batch указываются только --out и --report: параметры "
                                "расчетов берутся из столбцов таблицы") +
                   SeeHelp());
        }
    }
    const bool reports = given.has(Role::Report);
    if (reports) {
        try {
            prepareReports();
        } catch (const std::runtime_error& error) {
            throw Stop{ExitFileError, error.what()};
        }
    }
    // The report with its wheel, as --report makes it; a wheel that cannot be generated is
    // said on its sheet.
    const ReportBytes report = [](const CalculatedDesign& d) {
        const GeneratedWheels wheels = generateWheels(d.record);
        return reportPdf(d, [&wheels]() -> const GeneratedWheels& { return wheels; });
    };
    const bool terminal = &err == &std::cerr && isatty(STDERR_FILENO) == 1;
    return runSeries({*given.value(Role::Series), *folder, reports}, report, err, terminal);
}

int run(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
    const GivenOptions given = ParseOptions(arguments);
    if (given.has(Role::Help)) {
        out << HelpText();
        flushOrStop(out);
        return ExitDone;
    }
    if (given.has(Role::Version)) {
        out << "hob-calculator " HOB_VERSION "\n";
        flushOrStop(out);
        return ExitDone;
    }
    CheckRequests(given);
    if (given.has(Role::Series)) return runBatch(given, err);
    const ProfileRequest profileRequest = profileRequestOf(given);
    std::vector<std::pair<std::string, std::optional<std::string>>> files;
    for (const CommandOption& row : CommandOptions())
        if (HasRole(FileOutputs, row.role)) files.emplace_back("--" + row.name, given.of(row));
    OutputPlan outputs(std::move(files));
    stopUnless(outputs.check());

    DesignOptions options;
    std::optional<Json> stored;
    const std::optional<std::string>& designFile = given.value(Role::DesignFile);
    if (designFile) {
        DesignFileContent content = readDesignFile(*designFile);
        options = std::move(content.options);
        stored = std::move(content.stored);
    }
    for (const CommandOption& row : CommandOptions())
        if (row.role == Role::DesignOption && given.of(row)) options[*row.option] = *given.of(row);
    CalculatedDesign d = calculateDesign(options);
    // Stored results are only compared for the file's own design.
    if (stored && !given.has(Role::DesignOption)) {
        const std::string warning = storedResultsWarning(*stored, d, *designFile);
        if (!warning.empty())
            err << wording::say("CommandLine", "предупреждение: ") << warning << '\n';
    }

    // The wheel is generated only when an output asks for it: the thread model takes time.
    // The report's sheet says why there is none; the outputs of its numbers stop the run.
    // The report's toolkit starts first, so that its fonts' configuration is read on a thread
    // of its own while the wheel is generated, and the report draws the sheets before the
    // wheel's while the wheel is still in the making. A library that does not load is said
    // where the report is made, in the order of the outputs.
    if (given.has(Role::Report)) {
        try {
            prepareReports();
        } catch (const std::runtime_error&) {
        }
    }
    // On a thread of its own only beside the report, which has other work meanwhile; the
    // other outputs wait for it at once, so it runs where it is first asked for.
    std::shared_future<GeneratedWheels> wheels;
    if (given.has(Role::Json) || given.has(Role::Report) || given.has(Role::WheelProfile)) {
        const std::launch where =
            given.has(Role::Report) ? std::launch::async : std::launch::deferred;
        wheels = std::async(where, [&d] { return generateWheels(d.record); }).share();
    }
    if ((given.has(Role::Json) || given.has(Role::WheelProfile)) && !wheels.get().made())
        refuse(wording::wheelProblemWords(wheels.get().unmade()));
    // Built before the report: the record as the calculation left it.
    std::string json;
    if (given.has(Role::Json)) {
        Json file = designFileJson(d);
        file[WheelKey] = wheelJson(wheels.get().flat, wheels.get().thread);
        json = file.dump(2);
    }
    for (const CommandOption& row : CommandOptions()) {
        if (!given.of(row)) continue;
        const std::string option = "--" + row.name;
        switch (row.role) {
            case Role::Report: {
                std::string pdf;
                try {
                    pdf = reportPdf(d,
                                    [&wheels]() -> const GeneratedWheels& { return wheels.get(); });
                } catch (const std::runtime_error& error) {
                    throw Stop{ExitFileError, error.what()};
                }
                stopUnless(outputs.write(option, pdf));
                break;
            }
            case Role::HobProfile:
                stopUnless(
                    outputs.write(option, profileText(d.record, *row.format, profileRequest)));
                break;
            case Role::WheelProfile:
                stopUnless(outputs.write(option, bytesOrRefuse(profile::WheelFileText(
                                                     d.record, wheels.get().thread, *row.format,
                                                     profileRequest.teethShown,
                                                     wording::wheelNote(d.record)))));
                break;
            // Printed below, the design read above, the rest read by the outputs.
            case Role::Json:
            case Role::Help:
            case Role::Version:
            case Role::DesignOption:
            case Role::DesignFile:
            case Role::Section:
            case Role::TeethShown:
            case Role::Series:
            case Role::SeriesFolder:
                break;
        }
    }
    // Printed before the files take their places: an output that fails leaves them as they were.
    if (given.has(Role::Json)) {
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
    } catch (const OptionRefused& refused) {
        err << refused.message << '\n';
        return ExitRefused;
    } catch (const DesignRefused& refused) {
        err << refused.message << '\n';
        return ExitRefused;
    } catch (const DesignFileFault& fault) {
        err << fault.message << '\n';
        return fault.kind == DesignFileFault::Unreadable ? ExitFileError : ExitRefused;
    }
}

HOB_START_PATH bool isCommandLine(int argc, char** argv) {
    return argc > 1 && designFileArgument(argc, argv) == nullptr;
}

HOB_START_PATH const char* designFileArgument(int argc, char** argv) {
    return argc == 2 && argv[1][0] != '-' && argv[1][0] != '\0' ? argv[1] : nullptr;
}

int commandLineMain(int argc, char** argv) {
    // No file the run opens may take the number of a closed standard descriptor.
    files::OccupyIfClosed(STDIN_FILENO);
    const bool outputClosed = files::OccupyIfClosed(STDOUT_FILENO);
    files::OccupyIfClosed(STDERR_FILENO);
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    files::DescriptorOutput standardOutput(STDOUT_FILENO, outputClosed);
    std::ostream out(&standardOutput);
    return runCommandLine(arguments, out, std::cerr);
}
