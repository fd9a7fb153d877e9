#include "app/DesignSeries.h"

#include "wording/Say.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <system_error>
#include <vector>

#include "app/CommandLine.h"
#include "app/DesignFile.h"
#include "app/DesignTable.h"
#include "app/InOrderParallel.h"
#include "app/JsonReading.h"
#include "app/SeriesProgress.h"
#include "files/BoundedRead.h"
#include "files/FileSet.h"
#include "files/SystemReason.h"

namespace {

// A table of thousands of designs is a few hundred kilobytes.
constexpr std::size_t MaxTableBytes = std::size_t{16} << 20;
// The longest file name most file systems take, in bytes.
constexpr std::size_t MaxFileNameBytes = 255;
const std::string NameColumn = "name";
const std::string RefusalColumn = "refusal";

struct Stop {
    int status;
    std::string message;
};

std::string tableFault(const std::string& path, const std::string& reason) {
    return wording::arg(wording::say("DesignSeries", "файл %1: %2"), {path, reason});
}

// The header's columns: a design option each, or the name (none).
std::vector<std::optional<Option>> columnsOf(const DesignTable& table, const std::string& path) {
    std::vector<std::optional<Option>> columns;
    std::set<std::string> seen;
    for (const std::string& name : table.header) {
        if (!seen.insert(name).second) {
            throw Stop{ExitRefused,
                       tableFault(path, wording::arg(wording::say("DesignSeries", "столбец \"%1\" в заголовке дважды"), {name}))};
        }
        const std::optional<Option> option = designOption(name);
        if (!option && name != NameColumn) {
            std::string known = NameColumn;
            for (const char* o : OptionNames) known += ", " + std::string(o);
            throw Stop{ExitRefused,
                       tableFault(path, wording::arg(wording::say("DesignSeries", "в заголовке неизвестный столбец \"%1\"; возможны %2"),
                                                     {name, known}))};
        }
        columns.push_back(option);
    }
    return columns;
}

// One row of the table, read: its options (an empty cell is an option left out) and the
// name of its files, or why it is refused before any calculation.
struct PlannedDesign {
    std::size_t row;
    std::string name;
    DesignOptions options;
    std::optional<std::string> refusal;
};

// Why a name cannot name the row's files in the folder, if it cannot.
std::optional<std::string> nameFault(const std::string& name) {
    if (name == "." || name == "..")
        return wording::arg(wording::say("DesignSeries", "имя «%1» не годится для имени файла"), {name});
    if (name.find_first_of(std::string("/\0", 2)) != std::string::npos)
        return wording::arg(wording::say("DesignSeries", "в имени «%1» есть «/» или нулевой символ"), {name});
    if (name.size() + std::max(DesignFileSuffix.size(), ReportSuffix.size()) > MaxFileNameBytes)
        return wording::arg(wording::say("DesignSeries", "имя «%1» длиннее, чем принимает файловая система"), {name});
    return std::nullopt;
}

std::vector<PlannedDesign> planned(const DesignTable& table,
                                   const std::vector<std::optional<Option>>& columns) {
    std::vector<PlannedDesign> designs;
    std::map<std::string, std::size_t> rowOfName;
    for (const DesignTable::Row& row : table.rows) {
        PlannedDesign design{row.number, std::to_string(row.number), {}, {}};
        for (std::size_t i = 0; i < std::min(row.cells.size(), columns.size()); ++i) {
            const std::string& cell = row.cells[i];
            if (cell.empty()) continue;
            if (columns[i]) {
                design.options[*columns[i]] = cell;
            } else {
                design.name = cell;
            }
        }
        if (row.cells.size() != columns.size()) {
            design.refusal = wording::arg(wording::say("DesignSeries", "значений %1, а столбцов %2"),
                                          {std::to_string(row.cells.size()), std::to_string(columns.size())});
        } else if (const auto fault = nameFault(design.name)) {
            design.refusal = fault;
        } else if (const auto [named, added] = rowOfName.emplace(design.name, row.number); !added) {
            design.refusal = wording::arg(wording::say("DesignSeries", "имя «%1» уже у строки %2"),
                                          {design.name, std::to_string(named->second)});
        }
        designs.push_back(std::move(design));
    }
    return designs;
}

// A JSON value as a cell: a text as it is, a number as --json writes it, null as nothing.
std::string cellOf(const Json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_null()) return {};
    return value.dump();
}

// The results of a design's JSON as (column, cell), in its order: the record's fields, then
// each object's members as "Object.Member". The input is not among them.
std::vector<std::pair<std::string, std::string>> resultCells(const Json& json) {
    std::vector<std::pair<std::string, std::string>> cells;
    for (const auto& [name, value] : json.items()) {
        if (name == InputKey) continue;
        if (!value.is_object()) {
            cells.emplace_back(name, cellOf(value));
            continue;
        }
        for (const auto& [member, inner] : value.items())
            cells.emplace_back(name + "." + member, cellOf(inner));
    }
    return cells;
}

std::vector<std::string> summaryHeader() {
    std::vector<std::string> header{NameColumn};
    for (const char* option : OptionNames) header.emplace_back(option);
    for (const auto& [column, cell] : resultCells(designJson({}, {}, {}, {})))
        header.push_back(column);
    header.push_back(RefusalColumn);
    return header;
}

// What became of one design: its summary row and its refusal, if refused; or a failure that
// stops the series (a file not written, a report that could not be made).
struct DesignOutcome {
    std::optional<std::string> refusal;
    std::optional<std::string> failure;
    std::vector<std::string> summary;
};

// A design's files, both or neither.
files::WriteOutcome writeFiles(const std::string& base, const std::string& designText,
                               const std::optional<std::string>& report) {
    files::FileSet files;
    if (files.add(base + DesignFileSuffix, designText) && report)
        files.add(base + ReportSuffix, *report);
    return files.outcome().written() ? files.commit() : files.outcome();
}

// The design of a row computed, and its files written in `folder`.
DesignOutcome computed(const PlannedDesign& planned, const ReportBytes& report,
                       const std::string& folder, std::size_t columns) {
    DesignOutcome outcome;
    outcome.summary.push_back(planned.name);
    const auto refused = [&](const std::string& message) {
        outcome.refusal = message;
        for (std::size_t i = 0; i < OptionNames.size(); ++i) {
            const auto given = planned.options.find(static_cast<Option>(i));
            outcome.summary.push_back(given == planned.options.end() ? "" : given->second);
        }
        outcome.summary.resize(columns - 1);
        outcome.summary.push_back(message);
        return outcome;
    };
    if (planned.refusal) return refused(*planned.refusal);
    try {
        CalculatedDesign d = calculateDesign(planned.options);
        for (const auto& [name, value] : d.input) outcome.summary.push_back(value);
        for (auto& [column, cell] : resultCells(designJson(d.input, d.record, d.roughness,
                                                           d.tolerances)))
            outcome.summary.push_back(std::move(cell));
        outcome.summary.emplace_back();
        // The design file and the summary before the report: the type sheet sets the
        // record's type name as the window's "Печать" does.
        const std::string designText = designFileText(d);
        std::optional<std::string> pdf;
        if (report) pdf = report(d);
        const files::WriteOutcome written = writeFiles(folder + planned.name, designText, pdf);
        if (!written.written()) outcome.failure = written.message;
    } catch (const DesignRefused& refusal) {
        return refused(refusal.message);
    } catch (const std::exception& error) {
        outcome.failure = error.what();
    }
    return outcome;
}

DesignTable tableAt(const std::string& path) {
    const files::ReadOutcome read = files::ReadBoundedFile(path, MaxTableBytes);
    if (read.tooLarge) {
        throw Stop{ExitRefused,
                   tableFault(path, wording::arg(wording::say("DesignSeries", "больше %1 МиБ: это не таблица расчетов"),
                                                 {std::to_string(MaxTableBytes >> 20)}))};
    }
    if (!read.read) throw Stop{ExitFileError, read.message};
    try {
        return readDesignTable(read.bytes);
    } catch (const TableFault& fault) {
        throw Stop{ExitRefused,
                   tableFault(path, wording::arg(wording::say("DesignSeries", "ошибка CSV %1: %2"),
                                                 {placeInText(read.bytes, fault.byte), fault.reason}))};
    }
}

void makeFolder(const std::string& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        throw Stop{ExitFileError, wording::arg(wording::say("DesignSeries", "Не удается создать папку «%1»: %2"),
                                               {folder, files::SystemReason(error.value())})};
    }
}

void stopUnless(const files::WriteOutcome& outcome) {
    if (!outcome.written()) throw Stop{ExitFileError, outcome.message};
}

int series(const SeriesRequest& request, const ReportBytes& report, std::ostream& err,
           bool terminal) {
    const DesignTable table = tableAt(request.table);
    const std::vector<PlannedDesign> designs = planned(table, columnsOf(table, request.table));
    makeFolder(request.folder);
    const std::string folder = request.folder.ends_with('/') ? request.folder
                                                             : request.folder + "/";
    const std::string summaryPath = folder + SummaryName;
    // The summary's place checked first: a long series does not fail at its end.
    stopUnless(files::CheckOutputs({{SummaryName, summaryPath}}));

    const std::vector<std::string> header = summaryHeader();
    std::string summary = (table.byteOrderMark ? "\xEF\xBB\xBF" : "") +
                          tableLine(header, table.separator);
    SeriesProgress progress(err, terminal, designs.size());
    std::size_t refused = 0;
    {
        const ReportBytes noReport;
        // Each design computed and its files written on a core of its own: the files' syncs
        // wait for the disk together.
        InOrderParallel<DesignOutcome> parallel(designs.size(), [&](std::size_t i) {
            return computed(designs[i], request.report ? report : noReport, folder,
                            header.size());
        });
        for (std::size_t i = 0; i < designs.size(); ++i) {
            DesignOutcome outcome = parallel.take(i);
            if (outcome.failure) {
                parallel.stop();
                progress.finish();
                throw Stop{ExitFileError, *outcome.failure};
            }
            if (outcome.refusal) ++refused;
            summary += tableLine(outcome.summary, table.separator);
            progress.designDone(designs[i].row, designs[i].name, outcome.refusal);
        }
    }
    progress.finish();
    stopUnless(files::WriteWholeFile(summaryPath, summary));
    err << wording::arg(wording::say("DesignSeries", "расчетов: %1, отклонено: %2; сводка: %3"),
                        {std::to_string(designs.size() - refused), std::to_string(refused),
                         summaryPath})
        << '\n';
    return refused > 0 ? ExitRefused : ExitDone;
}

}  // namespace

int runSeries(const SeriesRequest& request, const ReportBytes& report, std::ostream& err,
              bool terminal) {
    try {
        return series(request, report, err, terminal);
    } catch (const Stop& stop) {
        err << stop.message << '\n';
        return stop.status;
    }
}
