// A series of designs in one run (--batch), run as the program itself.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <nlohmann/json.hpp>

#include "ProgramRun.h"
#include "app/DesignTable.h"
#include "support/PdfReading.h"
#include "support/QStringPrinting.h"

namespace {

using Json = nlohmann::ordered_json;

class Series : public ::testing::Test {
  protected:
    QString table(const QByteArray& content) {
        QFile file(dir.filePath("designs.csv"));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        return file.fileName();
    }
    QString out(const QString& name = {}) const {
        return name.isEmpty() ? dir.filePath("out") : dir.filePath("out/" + name);
    }
    QStringList written() const {
        return QDir(out()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }
    QByteArray read(const QString& path) const {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    DesignTable summary() const {
        return readDesignTable(read(out("summary.csv")).toStdString());
    }

    QTemporaryDir dir;
};

// The --json of the options, as the summary's cells would hold it: the input, then every
// result but the wheel, an object's members as "Object.Member".
std::vector<std::pair<std::string, std::string>> jsonCells(const Json& json) {
    std::vector<std::pair<std::string, std::string>> cells;
    const auto cell = [](const Json& value) {
        return value.is_string() ? value.get<std::string>()
               : value.is_null() ? std::string()
                                 : value.dump();
    };
    for (const auto& [name, value] : json["input"].items()) cells.emplace_back(name, cell(value));
    for (const auto& [name, value] : json.items()) {
        if (name == "format" || name == "version" || name == "input" || name == "Wheel")
            continue;
        if (!value.is_object()) {
            cells.emplace_back(name, cell(value));
            continue;
        }
        for (const auto& [member, inner] : value.items())
            cells.emplace_back(name + "." + member, cell(inner));
    }
    return cells;
}

Json jsonOf(const QStringList& options) {
    const ProgramRun run = runProgram(QStringList{"--json"} + options);
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    return Json::parse(run.out.toStdString());
}

// A table with a BOM, semicolons, names, an empty cell and a refused row: each design's
// file is the design file of its options, the summary's rows are --json's, the refused
// row carries its message, and the status says a row was refused.
TEST_F(Series, WritesEachDesignAndASummaryAsTheSeparateRunsWould) {
    const QString csv = table(
        "\xEF\xBB\xBFname;degree;module;teeth;material;type;hand\n"
        "coarse;8;3;40;Сталь 45;;left\n"
        "wrong;8;26;40;;;\n"
        "fine;7;1.125;20;;2;right\n");
    const ProgramRun run = runProgram({"--batch", csv, "--out", out()});
    EXPECT_EQ(run.status, 2) << run.err.toStdString();
    EXPECT_EQ(written(), (QStringList{"coarse.hob.json", "fine.hob.json", "summary.csv"}));
    EXPECT_EQ(run.err, "1/3 строка 2 (coarse): готово\n"
                       "2/3 строка 3 (wrong): отклонена: Неверный модуль 26\n"
                       "3/3 строка 4 (fine): готово\n"
                       "расчетов: 2, отклонено: 1; сводка: " +
                           out() + "/summary.csv\n");

    const QStringList coarse = {"--degree",   "8",        "--module", "3",   "--teeth",
                                "40",         "--material", "Сталь 45", "--hand", "left"};
    const QStringList fine = {"--degree", "7",      "--module", "1.125", "--teeth",
                              "20",       "--type", "2",        "--hand", "right"};
    // The design file is --json's without the wheel, which a design file does not hold.
    for (const auto& [name, options] : {std::pair{"coarse", coarse}, std::pair{"fine", fine}}) {
        Json expected = jsonOf(options);
        expected.erase("Wheel");
        EXPECT_EQ(Json::parse(read(out(QString(name) + ".hob.json")).toStdString()), expected)
            << name;
    }

    const QByteArray text = read(out("summary.csv"));
    EXPECT_TRUE(text.startsWith("\xEF\xBB\xBFname;degree;")) << text.left(40).toStdString();
    const DesignTable sums = summary();
    EXPECT_EQ(sums.separator, ';');
    ASSERT_EQ(sums.rows.size(), 3u);
    std::vector<std::string> header{"name"};
    for (const auto& [column, cell] : jsonCells(jsonOf(coarse))) header.push_back(column);
    header.push_back("refusal");
    EXPECT_EQ(sums.header, header);
    for (const auto& [row, options] : {std::pair{0, coarse}, std::pair{2, fine}}) {
        const std::vector<std::string>& cells = sums.rows[row].cells;
        ASSERT_EQ(cells.size(), header.size());
        const auto expected = jsonCells(jsonOf(options));
        for (std::size_t i = 0; i < expected.size(); ++i)
            EXPECT_EQ(cells[i + 1], expected[i].second) << expected[i].first;
        EXPECT_EQ(cells.back(), "");
    }
    EXPECT_EQ(sums.rows[0].cells[0], "coarse");
    // The refused row: its input as given, no result, the message last.
    const std::vector<std::string>& wrong = sums.rows[1].cells;
    ASSERT_EQ(wrong.size(), header.size());
    EXPECT_EQ(std::vector<std::string>(wrong.begin(), wrong.begin() + 10),
              (std::vector<std::string>{"wrong", "8", "26", "40", "", "", "", "", "", ""}));
    EXPECT_EQ(std::count(wrong.begin() + 10, wrong.end() - 1, std::string()),
              static_cast<long>(header.size()) - 11);
    EXPECT_EQ(wrong.back(), "Неверный модуль 26");
}

// Commas, no BOM, no name column: the files take the row numbers, blank rows keep theirs;
// the summary is written with commas and without a BOM, and every design done is status 0.
TEST_F(Series, NamesTheFilesByRowNumberWithCommas) {
    const QString csv = table("degree,module,height\r\n7,1,\"0,8\"\r\n\r\n8,2,1\r\n");
    const ProgramRun run = runProgram({"--batch", csv, "--out", out()});
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_EQ(written(), (QStringList{"2.hob.json", "4.hob.json", "summary.csv"}));
    EXPECT_TRUE(read(out("summary.csv")).startsWith("name,degree,module,"));
    const DesignTable sums = summary();
    ASSERT_EQ(sums.rows.size(), 2u);
    EXPECT_EQ(sums.rows[0].cells[0], "2");
    EXPECT_EQ(sums.rows[0].cells[5], "0,8");
    EXPECT_EQ(sums.rows[1].cells[0], "4");
    const Json second = Json::parse(read(out("4.hob.json")).toStdString());
    EXPECT_EQ(second["input"]["module"], "2");
}

// Rows refused before any calculation: a wrong number of cells, names that would leave the
// folder or name a file twice.
TEST_F(Series, RefusesRowsWhoseNamesOrCellsCannotMakeTheirFiles) {
    const QString csv = table(
        "name,teeth\n"
        "a,40\n"
        "../up,41\n"
        ".,42\n"
        "a,43\n"
        "b,44,45\n"
        "b,46\n");
    const ProgramRun run = runProgram({"--batch", csv, "--out", out()});
    EXPECT_EQ(run.status, 2) << run.err.toStdString();
    EXPECT_EQ(written(), (QStringList{"a.hob.json", "b.hob.json", "summary.csv"}));
    EXPECT_FALSE(QFile::exists(dir.filePath("up.hob.json")));
    const DesignTable sums = summary();
    ASSERT_EQ(sums.rows.size(), 6u);
    const std::vector<std::string> refusals = {
        "",
        "в имени «../up» есть «/» или нулевой символ",
        "имя «.» не годится для имени файла",
        "имя «a» уже у строки 2",
        "значений 3, а столбцов 2",
        ""};
    for (std::size_t i = 0; i < refusals.size(); ++i)
        EXPECT_EQ(sums.rows[i].cells.back(), refusals[i]) << i;
    EXPECT_EQ(Json::parse(read(out("b.hob.json")).toStdString())["input"]["teeth"], "46");
}

// With --report each design's PDF is the report --report writes for its options.
TEST_F(Series, WritesEachReportBesideItsDesign) {
    if (!popplerInstalled()) GTEST_SKIP() << "poppler-utils are not installed";
    const QString csv = table("name;degree;module;profile\nfirst;8;3;unground\nsecond;9;5;\n");
    const ProgramRun run = runProgram({"--batch", csv, "--out", out(), "--report"});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_EQ(written(), (QStringList{"first.hob.json", "first.pdf", "second.hob.json",
                                      "second.pdf", "summary.csv"}));
    const QStringList first = {"--degree", "8", "--module", "3", "--profile", "unground"};
    const QStringList second = {"--degree", "9", "--module", "5"};
    for (const auto& [name, options] : {std::pair{"first", first}, std::pair{"second", second}}) {
        const QString alone = dir.filePath(QString(name) + "-alone.pdf");
        ASSERT_EQ(runProgram(QStringList{"--report", alone} + options).status, 0);
        // The design file holds the record as the calculation left it, as --json does.
        Json expected = jsonOf(options);
        expected.erase("Wheel");
        EXPECT_EQ(Json::parse(read(out(QString(name) + ".hob.json")).toStdString()), expected);
        const QString batched = out(QString(name) + ".pdf");
        const int pages = pdfInfo(alone, "Pages").toInt();
        ASSERT_GE(pages, 6);
        EXPECT_EQ(pdfInfo(batched, "Pages").toInt(), pages);
        for (int page = 1; page <= pages; ++page)
            EXPECT_EQ(pdfWords(batched, page), pdfWords(alone, page)) << name << " " << page;
    }
}

// Many designs over every core: the summary keeps the table's order.
TEST_F(Series, KeepsTheTablesOrderOverManyDesigns) {
    QByteArray csv = "teeth;module\n";
    for (int teeth = 17; teeth < 17 + 120; ++teeth)
        csv += QByteArray::number(teeth) + ";" + (teeth % 7 == 0 ? "26" : "2") + "\n";
    const ProgramRun run = runProgram({"--batch", table(csv), "--out", out()});
    EXPECT_EQ(run.status, 2) << run.err.toStdString();
    const DesignTable sums = summary();
    ASSERT_EQ(sums.rows.size(), 120u);
    for (int i = 0; i < 120; ++i) {
        const std::vector<std::string>& cells = sums.rows[i].cells;
        EXPECT_EQ(cells[0], std::to_string(i + 2));
        EXPECT_EQ(cells[3], std::to_string(17 + i));
        EXPECT_EQ(cells.back().empty(), (17 + i) % 7 != 0) << i;
    }
    EXPECT_EQ(written().size(), 120 - 17 + 1);  // 103 designs and the summary
}

// A file that cannot be written stops the series with status 1 and names the file: the
// designs before it are written, the summary is not (a design computed at the same time
// may be written).
TEST_F(Series, StopsAtAFileThatCannotBeWritten) {
    ASSERT_TRUE(QDir().mkpath(out("second.hob.json")));
    const QString csv = table("name;teeth\nfirst;40\nsecond;41\nthird;42\n");
    const ProgramRun run = runProgram({"--batch", csv, "--out", out()});
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.err.startsWith("1/3 строка 2 (first): готово\nНе удается записать файл «" +
                                   out("second.hob.json") + "»"))
        << run.err.toStdString();
    EXPECT_TRUE(written().contains("first.hob.json"));
    EXPECT_FALSE(written().contains("summary.csv"));
}

// A table or a request that is refused writes nothing, not even the folder.
TEST_F(Series, RefusesATableOrARequestWithItsStatus) {
    const QString missing = dir.filePath("missing.csv");
    const struct {
        const char* name;
        QByteArray table;  // empty: none written
        QStringList arguments;
        int status;
        QString message;
    } cases[] = {
        {"an unknown column", "teeth;colour\n40;red\n", {}, 2,
         "файл %1: в заголовке неизвестный столбец \"colour\"; возможны name, degree, module, "
         "teeth, material, height, type, relief, hand, profile\n"},
        {"a column twice", "teeth;teeth\n40;41\n", {}, 2,
         "файл %1: столбец \"teeth\" в заголовке дважды\n"},
        {"an unclosed quote", "name\n\"a\n", {}, 2,
         "файл %1: ошибка CSV в строке 2, столбце 1: кавычка не закрыта\n"},
        {"no table", "", {"--batch", missing, "--out", "%2"}, 1,
         "Не удается прочитать файл «" + missing + "»: нет такого файла или папки\n"},
        {"no folder", "teeth\n40\n", {"--batch", "%1"}, 2,
         "для --batch нужна папка --out (см. hob-calculator --help)\n"},
        {"a design option", "teeth\n40\n", {"--batch", "%1", "--out", "%2", "--degree", "8"}, 2,
         "с --batch указываются только --out и --report: параметры расчетов берутся из "
         "столбцов таблицы (см. hob-calculator --help)\n"},
        {"a folder that cannot be made", "teeth\n40\n", {"--batch", "%1", "--out", "%1/out"}, 1,
         "Не удается создать папку «%1/out»: часть пути не является папкой\n"},
        {"a folder without a series", "", {"--json", "--out", "%2"}, 2,
         "--out задает папку для --batch (см. hob-calculator --help)\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString csv = c.table.isEmpty() ? missing : table(c.table);
        QStringList arguments = c.arguments.isEmpty()
                                    ? QStringList{"--batch", csv, "--out", out()}
                                    : c.arguments;
        for (QString& a : arguments) a = a.arg(csv, out());
        const ProgramRun run = runProgram(arguments);
        EXPECT_EQ(run.status, c.status);
        EXPECT_EQ(run.err, QString(c.message).replace("%1", csv));
        EXPECT_FALSE(QFileInfo::exists(out()));
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
