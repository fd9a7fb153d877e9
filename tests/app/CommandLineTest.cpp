// The command line, run as the program itself with no display.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>
#include <nlohmann/json.hpp>
#include <sstream>

#include "ProgramRun.h"
#include "app/CommandLine.h"
#include "design/RecordFields.h"
#include "print/PdfFile.h"
#include "profile/ProfileFile.h"
#include "sheets/DesignReport.h"
#include "wording/CoreWords.h"
#include "support/PdfReading.h"
#include "support/QStringPrinting.h"

namespace {

using Json = nlohmann::ordered_json;

// The expected results, computed in the test's own process by calling the core directly, to be
// held against what the program prints or writes.
struct Computed {
    design::HobDesign record;
    design::RoughnessAndCutting roughness;
    design::ToleranceList tolerances;
};

// The design as the windows compute it: OK, B2, "Далее >>" with the choices, then the
// windows of the later steps.
Computed computeAsTheWindows(const design::InputTexts& texts, int type, int relief, int hand,
                             int grindCode) {
    Computed c;
    design::HobDesign& d = c.record;
    // A failed check here is recorded but does not stop the function: the fatal ASSERT macros
    // cannot be used in a function that returns a value.
    EXPECT_TRUE(design::ConfirmInputData(texts, d).accepted());
    design::DeriveHobClass(d);
    d.TypeChoice = design::DeriveTypeChoice(d);
    // The choices go into the record before the calculations run on it; set later, they would
    // leave the calculations with whatever the record held until then. They also come after
    // DeriveTypeChoice, as in the windows the type is chosen from what that step admits.
    d.HobType = type;
    d.Hand = hand;
    d.ReliefAngle = relief;
    d.GrindCode = grindCode;
    design::CalculateMainDimensions(d);
    design::CalculateToothProfile(d);
    design::SelectCuttingData(d, c.roughness);
    design::SelectRoughness(d, c.roughness);
    design::ToleranceState state;
    c.tolerances = design::SelectTolerances(state, d.Degree, d.Module);
    return c;
}

// Every field of the record under its name, in the record's order.
std::vector<std::pair<std::string, Json>> recordFields(const design::HobDesign& d) {
    std::vector<std::pair<std::string, Json>> fields;
    for (const design::RecordField& field : design::RecordFields) {
        // Each field holds a pointer to a member of one of several types. The generic lambda is
        // compiled for each of them, so a number stays a number and a text stays a text in the
        // Json value.
        std::visit([&](auto member) { fields.emplace_back(field.name, d.*member); }, field.member);
    }
    return fields;
}

// Json is the ordered kind, which keeps its keys as they were inserted or parsed, so the list
// shows the order in the program's output.
std::vector<std::string> keysOf(const Json& object) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : object.items()) keys.push_back(key);
    return keys;
}

// The options of one design, shared by many tests. They match the call computeAsTheWindows({"8",
// "1.125", "40", "Сталь 45", "0,8"}, 2, 11, +1, 15), where left is +1 and unground is 15, so the
// two have to be changed together. The program refuses an option given twice, so a test that
// appends this list cannot set one of its options again on the same command line.
const QStringList Precision = {"--degree", "8",          "--module", "1.125",    "--teeth",
                               "40",       "--material", "Сталь 45", "--height", "0,8",
                               "--type",   "2",          "--relief", "11",       "--hand",
                               "left",     "--profile",  "unground"};

TEST(CommandLine, JsonHoldsTheCoresResultsFieldByField) {
    const ProgramRun run = runProgram(QStringList({"--json"}) + Precision);
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_EQ(run.err, QString());
    const Json json = Json::parse(run.out.toStdString());
    const Computed c = computeAsTheWindows({"8", "1.125", "40", "Сталь 45", "0,8"}, 2, 11, +1, 15);

    // The input is kept as the texts that were typed: the height stays "0,8" with its comma and
    // the teeth stay "40" in quotes. The numbers made from them stand in the record's fields.
    const Json input = {{"degree", "8"},          {"module", "1.125"}, {"teeth", "40"},
                        {"material", "Сталь 45"}, {"height", "0,8"},   {"type", "2"},
                        {"relief", "11"},         {"hand", "left"},    {"profile", "unground"}};
    EXPECT_EQ(json["input"], input);
    // Marked as a design file of this program, in the first version of its format.
    EXPECT_EQ(json["format"], "io.github.hobtools.HobCalculator.design");
    EXPECT_EQ(json["version"], 1);

    // The expected keys are gathered while the values are compared: three leading keys, the
    // record's fields, then three closing groups. Comparing the whole list afterwards catches an
    // extra or misplaced key, which the checks by name would let pass.
    std::vector<std::string> keys = {"format", "version", "input"};
    for (const auto& [name, value] : recordFields(c.record)) {
        keys.push_back(name);
        // Numbers read back to the very doubles of the core.
        EXPECT_EQ(json[name], value) << name;
    }
    keys.insert(keys.end(), {"Roughness", "Tolerances", "Wheel"});
    EXPECT_EQ(keysOf(json), keys);
    EXPECT_EQ(json["Module"].get<double>(), 1.125);
    EXPECT_EQ(json["Da0"].get<double>(), c.record.Da0);

    // Built from the same table of names and member pointers as the core offers, so a field added
    // to the table is expected here without a change to the test.
    Json roughness = Json::object();
    for (const auto& [name, member] : design::RoughnessFields)
        roughness[name] = c.roughness.*member;
    EXPECT_EQ(json["Roughness"], roughness);
    EXPECT_EQ(json["Roughness"]["SpeedRa125"], "14-16");
}

// Degree 8, module 5: parameters 11 and 12 show a dash in the list.
TEST(CommandLine, JsonGivesTheSeventeenTolerancesWithNullForADash) {
    const ProgramRun run =
        runProgram({"--json", "--degree", "8", "--module", "5", "--teeth", "40"});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    const Json json = Json::parse(run.out.toStdString());
    // Counted from BoreFit as 1, parameters 11 and 12 are AxialPitch and AxialPitchOverThree, the
    // two nulls. A null keeps the key in its place, so a reader can tell a dash from a field that
    // is absent.
    const Json expected = {
        {"BoreFit", "H5"},
        {"CollarRadialRunout", 6},
        {"CollarAxialRunout", 5},
        {"TipRadialRunout", 32},
        {"RakeFaceProfile", 32},
        {"AdjacentPitchDifference", 32},
        {"AccumulatedPitchError", 63},
        {"FluteDirection", 80},
        {"ToothProfile", 12},
        {"ToothThickness", 40},
        {"AxialPitch", nullptr},
        {"AxialPitchOverThree", nullptr},
        {"HelixToothToTooth", 10},
        {"HelixOneTurn", 14},
        {"HelixThreeTurns", 20},
        {"EngagementToothToTooth", 10},
        {"EngagementError", 18},
    };
    EXPECT_EQ(json["Tolerances"], expected);
}

TEST(CommandLine, AbsentOptionsTakeTheWindowsFirstTexts) {
    const ProgramRun run = runProgram({"--json"});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    const Json json = Json::parse(run.out.toStdString());
    // Degree 7 and module 1 admit types 1 and 2; the type window offers type 1.
    const Json input = {
        {"degree", "7"},      {"module", "1"}, {"teeth", "17"}, {"material", "Сталь 20 Х"},
        {"height", "1"},      {"type", "1"},   {"relief", "9"}, {"hand", "right"},
        {"profile", "ground"}};
    EXPECT_EQ(json["input"], input);
    EXPECT_EQ(json["HobClass"], "AA");
    EXPECT_EQ(json["HobType"], 1);
    // The record holds codes for the last two texts: right is -1 where left is +1, and ground is
    // 10 where unground is 15.
    EXPECT_EQ(json["Hand"], -1);
    EXPECT_EQ(json["GrindCode"], 10);
}

// Gives each test an empty folder of its own, which QTemporaryDir removes with the fixture, so
// files written by one test are not seen by the next.
class CommandLineFiles : public ::testing::Test {
  protected:
    // Returns the full path, ready to be passed as an argument. The file closes when the function
    // returns, so the program finds the whole content.
    QString write(const QString& name, const QByteArray& content) {
        QFile file(dir.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        return file.fileName();
    }
    // Lists names without their folder. Subfolders and hidden files are left out, so an empty list
    // speaks only for ordinary visible files.
    QStringList files() const { return QDir(dir.path()).entryList(QDir::Files); }

    QTemporaryDir dir;
};

TEST_F(CommandLineFiles, DesignReadsAnEarlierJsonBackToTheSameJson) {
    const ProgramRun first = runProgram(QStringList({"--json"}) + Precision);
    ASSERT_EQ(first.status, 0) << first.err.toStdString();
    // The program's output is stored as it came, so the second run reads exactly what a user would
    // have kept by redirecting it.
    const QString kept = write("design.json", first.out);
    const ProgramRun again = runProgram({"--json", "--design", kept});
    ASSERT_EQ(again.status, 0) << again.err.toStdString();
    EXPECT_EQ(again.out, first.out);

    // An option on the command line takes the place of the file's.
    const ProgramRun changed = runProgram({"--json", "--design", kept, "--teeth", "41"});
    ASSERT_EQ(changed.status, 0) << changed.err.toStdString();
    const Json json = Json::parse(changed.out.toStdString());
    // The new text and the number made from it both have to change, "41" in the input and 41 in
    // the record, while the material still comes from the file.
    EXPECT_EQ(json["input"]["teeth"], "41");
    EXPECT_EQ(json["input"]["material"], "Сталь 45");
    EXPECT_EQ(json["Zk"], 41);
}

struct Refusal {
    const char* name;
    QStringList arguments;
    int status;
    QString message;  // the whole of standard error, or its start when `whole` is false
    // True unless a case says otherwise. It is false where only the start of the message is fixed
    // here, as for the long lists of degrees and materials and for the details of a JSON error.
    bool whole = true;
};

TEST_F(CommandLineFiles, EachRefusalSaysWhyWithItsStatusAndWritesNothing) {
    // The second comma is the error the message has to locate. On the third line four spaces,
    // "degree" with its quotes, the colon, a space, "8" with its quotes and the first comma take 4
    // + 8 + 1 + 1 + 3 + 1 = 18 columns, so the stray comma stands in column 19.
    const QString badJson =
        write("bad.json", "{\n  \"input\": {\n    \"degree\": \"8\",,\n  }\n}\n");
    // Valid JSON with a number under a record's name, but without the input object, which is what
    // the design is read from.
    const QString noInput = write("other.json", "{\"Degree\": 8}");
    const QString number = write("number.json", "{\"input\": {\"degree\": 8}}");
    const QString unknown = write("unknown.json", "{\"input\": {\"colour\": \"red\"}}");
    const QString report = dir.filePath("report.pdf");
    const QString missing = dir.filePath("missing.json");
    const QString noFolder = dir.filePath("no-folder/report.pdf");
    // The status is 2 wherever the arguments or the content of a design file are refused, and 1
    // for the design file that cannot be read. A case with two errors shows the order of the
    // checks: with an empty degree and the module 1..5 only the degree is reported.
    const Refusal refusals[] = {
        {"input warning", {"--module", "26"}, 2, "Неверный модуль 26\n"},
        {"input warning with the literal alone", {"--teeth", ""}, 2, "Неверное число зубьев \n"},
        {"the first failing check only",
         {"--degree", "", "--module", "1..5"},
         2,
         "Неверная степень точности \n"},
        {"conversion error, as the error box shows it",
         {"--module", ".5"},
         2,
         "'.5' is not a valid floating point value.\n"},
        {"teeth beyond a whole number",
         {"--teeth", "99999999999"},
         2,
         "'99999999999' is not a valid integer value.\n"},
        {"a degree the list does not offer",
         {"--degree", "12"},
         2,
         "--degree: \"12\" нет в списке",
         false},
        {"a material the list does not offer",
         {"--material", "Сталь"},
         2,
         "--material: \"Сталь\" нет в списке",
         false},
        {"inadmissible type",
         {"--degree", "7", "--module", "10", "--type", "3"},
         2,
         "--type: тип фрезы 3 не допускается для класса точности AA и модуля 10; допустимы 1, 2\n"},
        {"no admissible type at all",
         {"--degree", "7", "--module", "22"},
         2,
         "для класса точности AA и модуля 22 нет допустимого типа фрезы\n"},
        {"type not a type",
         {"--type", "4"},
         2,
         "--type: неизвестное значение \"4\", возможны 1, 2, 3\n"},
        {"relief angle not in the list",
         {"--relief", "8"},
         2,
         "--relief: неизвестное значение \"8\", возможны 9, 10, 11, 12\n"},
        {"unknown hand",
         {"--hand", "Правозаходная"},
         2,
         "--hand: неизвестное значение \"Правозаходная\", возможны right, left\n"},
        {"unknown profile",
         {"--profile", "rough"},
         2,
         "--profile: неизвестное значение \"rough\", возможны ground, unground\n"},
        {"unknown option",
         {"--colour", "red"},
         2,
         "неизвестный параметр --colour (см. hob-calculator --help)\n"},
        {"a stray word",
         {"design.json"},
         2,
         "неизвестный аргумент \"design.json\" (см. hob-calculator --help)\n"},
        {"an option without its value", {"--teeth"}, 2, "после --teeth нет значения\n"},
        {"an option twice",
         {"--teeth", "40", "--teeth", "41"},
         2,
         "параметр --teeth указан дважды\n"},
        {"unreadable design file",
         {"--design", missing},
         1,
         "Не удается прочитать файл «" + missing + "»: нет такого файла или папки\n"},
        {"malformed JSON",
         {"--design", badJson},
         2,
         "файл " + badJson + ": ошибка JSON в строке 3, столбце 19: ",
         false},
        {"JSON without the input",
         {"--design", noInput},
         2,
         "файл " + noInput + ": нет объекта \"input\" с параметрами расчета\n"},
        {"JSON with a number for a text",
         {"--design", number},
         2,
         "файл " + number + ": в \"input\" значение \"degree\" должно быть текстом\n"},
        {"JSON with an unknown option",
         {"--design", unknown},
         2,
         "файл " + unknown + ": в \"input\" неизвестный параметр \"colour\"\n"},
    };
    for (const Refusal& refusal : refusals) {
        // Each refusal has to read the same whether the result would go to standard output or to a
        // file. The report mode also shows that the refusal comes before the file is created.
        for (const QString& mode : {QStringLiteral("--json"), QStringLiteral("--report")}) {
            QStringList arguments{mode};
            if (mode == "--report") arguments << report;
            const ProgramRun run = runProgram(arguments + refusal.arguments);
            SCOPED_TRACE(std::string(refusal.name) + " " + mode.toStdString());
            EXPECT_EQ(run.status, refusal.status);
            if (refusal.whole) {
                EXPECT_EQ(run.err, refusal.message);
            } else {
                EXPECT_TRUE(run.err.startsWith(refusal.message)) << run.err.toStdString();
                // Where only the start is compared, the count of line ends still holds the message
                // to a single line.
                EXPECT_EQ(run.err.count('\n'), 1) << run.err.toStdString();
            }
            EXPECT_TRUE(run.out.isEmpty()) << run.out.toStdString();
            EXPECT_FALSE(QFile::exists(report));
        }
    }

    // The design itself is good here and the JSON could be printed, but the report cannot be
    // written, so standard output has to stay empty as well.
    const ProgramRun unwritable = runProgram({"--json", "--report", noFolder});
    EXPECT_EQ(unwritable.status, 1);
    EXPECT_EQ(unwritable.err,
              "Не удается записать файл «" + noFolder + "»: нет такого файла или папки\n");
    EXPECT_TRUE(unwritable.out.isEmpty());
}

TEST(CommandLine, NeedsAnOutput) {
    // A valid option that only describes the design: without an output to produce, the run is
    // refused instead of computing for nothing.
    const ProgramRun run = runProgram({"--degree", "8"});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err,
              "нужен --json, --report, --dxf, --csv, --wheel-dxf, --wheel-csv или --batch (см. "
              "hob-calculator --help)\n");
}

// The profile files hold what the profile export writes for the design the windows compute.
TEST_F(CommandLineFiles, WritesTheProfileOfTheSectionAsDxfAndCsv) {
    const QString dxf = dir.filePath("axial.dxf");
    const QString csv = dir.filePath("axial.csv");
    const ProgramRun run = runProgram(
        QStringList({"--dxf", dxf, "--csv", csv, "--section", "axial", "--teeth-shown", "5"}) +
        Precision);
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.isEmpty());

    // The expected files come from the profile export called directly, with the same section and
    // the same 5 teeth as on the command line. The DXF is given the profile's note and the CSV an
    // empty one, so the program has to make the same difference to pass.
    Computed c = computeAsTheWindows({"8", "1.125", "40", "Сталь 45", "0,8"}, 2, 11, +1, 15);
    const QString expectedDxf = dir.filePath("expected.dxf");
    const QString expectedCsv = dir.filePath("expected.csv");
    ASSERT_TRUE(profile::SaveProfile(c.record, profile::ProfileFormat::Dxf,
                                     design::ProfileSection::Axial, 5, expectedDxf.toStdString(),
                                     wording::profileNote(c.record, design::ProfileSection::Axial))
                    .saved());
    ASSERT_TRUE(profile::SaveProfile(c.record, profile::ProfileFormat::Csv,
                                     design::ProfileSection::Axial, 5, expectedCsv.toStdString(), "")
                    .saved());
    // Reads a whole file as bytes, so the comparisons below also cover line ends and number
    // formats. A file that cannot be opened is recorded as a failure and then reads as empty.
    const auto contents = [](const QString& path) {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        return file.readAll();
    };
    EXPECT_EQ(contents(dxf), contents(expectedDxf));
    EXPECT_EQ(contents(csv), contents(expectedCsv));
    EXPECT_TRUE(contents(csv).startsWith("x (axial section, mm);y (axial section, mm)"));
}

TEST_F(CommandLineFiles, RefusesABadSectionOrNumberOfTeethBeforeWritingAnything) {
    // One path serves the cases for both formats, since it must not come into being in any of
    // them.
    const QString dxf = dir.filePath("profile.dxf");
    // The number of teeth runs from 1 to 20, and 0 and 21 are tried as the nearest values outside.
    // A section given with --json alone is refused too, since it would have no effect on that
    // output.
    const Refusal refusals[] = {
        {"unknown section",
         {"--dxf", dxf, "--section", "radial"},
         2,
         "--section: неизвестное значение \"radial\", возможны normal, axial\n"},
        {"no teeth",
         {"--dxf", dxf, "--teeth-shown", "0"},
         2,
         "--teeth-shown: \"0\" - не целое число от 1 до 20\n"},
        {"too many teeth",
         {"--csv", dxf, "--teeth-shown", "21"},
         2,
         "--teeth-shown: \"21\" - не целое число от 1 до 20\n"},
        {"not a number",
         {"--dxf", dxf, "--teeth-shown", "3.5"},
         2,
         "--teeth-shown: \"3.5\" - не целое число от 1 до 20\n"},
        {"a section without a profile file",
         {"--json", "--section", "axial"},
         2,
         "--section и --teeth-shown задают профиль для --dxf или --csv (см. hob-calculator "
         "--help)\n"},
        {"refused input", {"--dxf", dxf, "--module", "26"}, 2, "Неверный модуль 26\n"},
        {"a folder that does not exist",
         {"--dxf", dir.filePath("no-folder/profile.dxf")},
         1,
         "Не удается записать файл «" + dir.filePath("no-folder/profile.dxf") +
             "»: нет такого файла или папки\n"},
    };
    for (const Refusal& r : refusals) {
        SCOPED_TRACE(r.name);
        const ProgramRun run = runProgram(r.arguments);
        EXPECT_EQ(run.status, r.status);
        if (r.whole) {
            EXPECT_EQ(run.err, r.message);
        } else {
            EXPECT_TRUE(run.err.startsWith(r.message)) << run.err.toStdString();
        }
        EXPECT_TRUE(run.out.isEmpty());
        // Checked after each case, so a file left behind is reported under the case that first
        // left it.
        EXPECT_TRUE(files().isEmpty()) << files().join(u' ').toStdString();
    }
}

// The help and the version by their names or their letters; the options themselves are
// checked against the help in the options' own test.
TEST(CommandLine, HelpAndVersion) {
    const ProgramRun help = runProgram({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_TRUE(help.err.isEmpty());
    EXPECT_TRUE(help.out.startsWith("Расчет червячной фрезы.\n")) << help.out.toStdString();
    EXPECT_TRUE(help.out.contains("--wheel-csv")) << help.out.toStdString();
    // The short form has to give the same bytes as the long one, so the checks of the content
    // above hold for both.
    EXPECT_EQ(runProgram({"-h"}).out, help.out);
    const ProgramRun version = runProgram({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_TRUE(version.out.startsWith("hob-calculator ")) << version.out.toStdString();
    EXPECT_EQ(runProgram({"-v"}).out, version.out);
}

// The shared libraries a run of the program loads, by file name, as the dynamic loader
// reports them.
QStringList loadedLibraries(const QStringList& arguments) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Makes the loader of glibc write to standard error which files it loads and for whom. The
    // rest of the environment is passed on unchanged.
    environment.insert(QStringLiteral("LD_DEBUG"), QStringLiteral("files"));
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(HOB_CALCULATOR), arguments);
    // Waits up to 60000 ms, that is one minute; a run that takes longer fails here.
    EXPECT_TRUE(process.waitForFinished(60000));
    QStringList loaded;
    // Takes the name from lines such as "file=libc.so.6 [0];  needed by ...". The second wording
    // covers libraries opened while the program runs, which is how plugins are loaded. The two
    // spaces after the semicolon are part of the loader's format.
    static const QRegularExpression file(QStringLiteral(R"(file=(\S+) \[0\];  (needed|dynamically loaded) by)"));
    for (const QString& line : QString::fromUtf8(process.readAllStandardError()).split('\n')) {
        const QRegularExpressionMatch match = file.match(line);
        // The loader may give a full path, so only the last part is kept and the lists can be
        // searched by plain file names. Other lines, such as the program's own messages, do not
        // match and are passed over.
        if (match.hasMatch()) loaded << QFileInfo(match.captured(1)).fileName();
    }
    return loaded;
}

// The libraries of the toolkit, the display and the fonts among `loaded`.
QStringList toolkitLibraries(const QStringList& loaded) {
    // Anchored at the start of the name, so libQt6Core.so.6 matches while libc.so.6 does not. The
    // last alternative takes in the program's own separate libraries, such as
    // libhob-calculator-report.so.
    static const QRegularExpression toolkit(
        QStringLiteral("^lib(Qt6|xcb|X11|fontconfig|freetype|harfbuzz|EGL|GL|icu|glib|dbus|"
                       "hob-calculator-)"));
    return loaded.filter(toolkit);
}

// Everything but the report computes and writes without the toolkit: no Qt library, no
// library of the display or the fonts, and so no font and no plugin either.
TEST_F(CommandLineFiles, LoadsTheToolkitForTheReportAlone) {
    const QString design = dir.filePath("design.json");
    write("design.json", runProgram(QStringList({"--json"}) + Precision).out);
    // The second row has the module 26, which the program refuses, so the batch runs cover a
    // refused design beside a good one.
    const QString series = write("series.csv", "teeth;module\n40;2\n41;26\n");
    // Successful and refused runs stand side by side, since an error message must not bring in the
    // toolkit either. The statuses are not checked here, only what was loaded.
    const QList<QStringList> plain = {
        QStringList({"--json"}) + Precision,
        {"--json", "--design", design},
        {"--dxf", dir.filePath("p.dxf"), "--design", design},
        {"--csv", dir.filePath("p.csv"), "--section", "axial"},
        {"--wheel-dxf", dir.filePath("w.dxf"), "--design", design},
        {"--help"},
        {"--version"},
        {"--module", "1.125"},
        {"--json", "--module", "26"},
        {"--json", "--design", dir.filePath("missing.json")},
        {"--batch", series, "--out", dir.filePath("series")},
    };
    for (const QStringList& arguments : plain) {
        SCOPED_TRACE(arguments.join(' ').toStdString());
        const QStringList loaded = loadedLibraries(arguments);
        // Guards the check below: if the loader's report were missing or had another form, the
        // list would be empty and the absence of the toolkit would seem proved.
        EXPECT_TRUE(loaded.contains(QStringLiteral("libc.so.6"))) << loaded.join(' ').toStdString();
        EXPECT_EQ(toolkitLibraries(loaded), QStringList());
    }
    // The report needs Qt's drawing library but not its widgets, so the program's windows library
    // must stay out as well.
    const QStringList report =
        loadedLibraries(QStringList({"--report", dir.filePath("r.pdf")}) + Precision);
    EXPECT_TRUE(report.contains(QStringLiteral("libhob-calculator-report.so")));
    EXPECT_TRUE(report.contains(QStringLiteral("libQt6Gui.so.6")));
    EXPECT_FALSE(report.contains(QStringLiteral("libQt6Widgets.so.6")));
    EXPECT_FALSE(report.contains(QStringLiteral("libhob-calculator-windows.so")));
    const QStringList reports =
        loadedLibraries({"--batch", series, "--out", dir.filePath("reports"), "--report"});
    EXPECT_TRUE(reports.contains(QStringLiteral("libhob-calculator-report.so")));
    EXPECT_FALSE(reports.contains(QStringLiteral("libQt6Widgets.so.6")));
}

// The program without its libraries beside it (a damaged installation): what needs no toolkit
// still runs; the report and the windows fail with the library they miss, and no file is made.
TEST_F(CommandLineFiles, WithoutItsLibrariesNamesTheOneMissing) {
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("alone")));
    const QString alone = dir.filePath(QStringLiteral("alone/hob-calculator"));
    // Only the executable is copied, into a folder with nothing else in it, so a library looked
    // for beside the program is not found there.
    ASSERT_TRUE(QFile::copy(QStringLiteral(HOB_CALCULATOR), alone));
    RunSetUp setUp;
    setUp.program = alone;

    // The JSON is the proof that the copy itself works. Without it the failures below could just
    // as well come from a program that does not start at all.
    const ProgramRun json = runProgram(QStringList({"--json"}) + Precision, setUp);
    EXPECT_EQ(json.status, ExitDone) << json.err.toStdString();
    EXPECT_TRUE(json.out.startsWith('{'));

    const QString pdf = dir.filePath(QStringLiteral("r.pdf"));
    const ProgramRun report = runProgram(QStringList({"--report", pdf}) + Precision, setUp);
    EXPECT_EQ(report.status, ExitFileError);
    EXPECT_TRUE(report.err.startsWith(
        QStringLiteral("Не удается загрузить часть программы libhob-calculator-report.so: ")))
        << report.err.toStdString();
    EXPECT_FALSE(QFileInfo::exists(pdf));

    // A run with no arguments opens the windows, so this one asks for the windows library and
    // names it in its message.
    const ProgramRun windows = runProgram({}, setUp);
    EXPECT_EQ(windows.status, 1);
    EXPECT_TRUE(windows.err.startsWith(
        QStringLiteral("Не удается загрузить часть программы libhob-calculator-windows.so: ")))
        << windows.err.toStdString();
}

// Each page of the report holds, in order, the texts its sheet draws.
TEST_F(CommandLineFiles, ReportHasTheSevenSheetsOnePageEach) {
    if (!popplerInstalled()) GTEST_SKIP() << "poppler-utils are not installed";
    const QString report = dir.filePath("hob.pdf");
    const ProgramRun run = runProgram(QStringList({"--report", report}) + Precision);
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.isEmpty());
    // The report is the only thing in the folder, with no temporary file of a visible name left
    // beside it.
    EXPECT_EQ(files(), QStringList{"hob.pdf"});
    EXPECT_EQ(pdfInfo(report, "Pages"), "7");
    EXPECT_TRUE(pdfInfo(report, "Page size").contains("A4"));
    EXPECT_EQ(pdfInfo(report, "Title"),
              QStringLiteral("Отчет о расчете фрезы — Фреза m 1,125 z 40 класс A"));
    EXPECT_EQ(pdfInfo(report, "Subject"), QStringLiteral("Отчет о расчете фрезы"));
    EXPECT_EQ(pdfInfo(report, "Creator"), QStringLiteral("Расчет червячной фрезы"));

    Computed c = computeAsTheWindows({"8", "1.125", "40", "Сталь 45", "0,8"}, 2, 11, +1, 15);
    // Collects the same sheets in the test's own process, to serve as the expected content of the
    // pages in the file.
    print::PageCollector sheets;
    print::PrintCursor cursor;
    printDesignReport(sheets, cursor, c.record, c.roughness, c.tolerances,
                      generateWheels(c.record));
    // Has to stop the test when it fails, because the loop below takes pages by index up to 6.
    ASSERT_EQ(sheets.pages().size(), 7u);
    // One word from each sheet's heading, in the order of the pages; it fixes the order of the
    // sheets apart from the comparison with the collected pages.
    const char* headings[] = {"Исходные",      "Расчет", "Основные", "нормальном",
                              "Шероховатость", "ГОСТ",   "Нарезаемое"};
    for (int page = 1; page <= 7; ++page) {
        const QStringList words = pdfWords(report, page);
        // Pages are counted from 1 in the PDF and from 0 in the collected list. The words are
        // joined with nothing between them, so a different split into words does not matter while
        // the order of the letters does.
        EXPECT_EQ(words.join(QString()), pageReading(sheets.pages()[page - 1])) << "page " << page;
        EXPECT_TRUE(words.contains(QString::fromUtf8(headings[page - 1]))) << "page " << page;
    }
    EXPECT_TRUE(pdfWords(report, 2).contains(QStringLiteral("Левозаходная")));
    EXPECT_TRUE(pdfWords(report, 2).contains(QStringLiteral("(2)")));
}

// A row whose symbol begins with a Greek letter copies out of the report as one line with
// the letter in its place, as a reader sees it on the page.
TEST_F(CommandLineFiles, AGreekLettersRowCopiesOutWithItsLetter) {
    if (!popplerInstalled()) GTEST_SKIP() << "poppler-utils are not installed";
    const QString report = dir.filePath("hob.pdf");
    ASSERT_EQ(runProgram(QStringList({"--report", report}) + Precision).status, 0);
    struct Row {
        int page;
        const char* begins;
    };
    // Each start ends with a space after the symbol, so the symbol has to be complete and followed
    // by the next column on the same line.
    for (const Row& row : {Row{3, "5. Угол подъема витков фрезы γmo "},
                           Row{4, "5. Радиус закругления головки ρao, мм "},
                           Row{4, "6. Радиус закругления ножки ρfo, мм "},
                           Row{4, "2. Угол профиля зуба (прав) αxRo "},
                           Row{4, "3. Угол профиля зуба (лев) αxLo "}}) {
        SCOPED_TRACE(row.begins);
        const QStringList lines = pdfLines(report, row.page);
        const auto found = std::find_if(lines.begin(), lines.end(), [&](const QString& line) {
            return line.startsWith(QString::fromUtf8(row.begins));
        });
        EXPECT_NE(found, lines.end()) << lines.join('\n').toStdString();
        // A Greek letter that was taken out as a piece of its own would show as a line of one
        // character, so no such line may appear on the page.
        for (const QString& line : lines) EXPECT_NE(line.trimmed().size(), 1) << line.toStdString();
    }
}

// The core of the command line answers in the test's own process as in the program's.
TEST(CommandLineCore, RunsApartFromMain) {
    // The streams stand in for standard output and standard error, so the result can be compared
    // without starting a process.
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(runCommandLine({"--json", "--module", "26"}, out, err), ExitRefused);
    EXPECT_EQ(err.str(), "Неверный модуль 26\n");
    EXPECT_EQ(out.str(), "");

    // Empties the text of the first run, as the stream would otherwise add to it. The other stream
    // was just found empty and needs no clearing.
    err.str({});
    std::vector<std::string> arguments = {"--json"};
    for (const QString& argument : Precision) arguments.push_back(argument.toStdString());
    EXPECT_EQ(runCommandLine(arguments, out, err), ExitDone);
    EXPECT_EQ(err.str(), "");
    EXPECT_EQ(QByteArray::fromStdString(out.str()),
              runProgram(QStringList({"--json"}) + Precision).out);
}

}  // namespace

int main(int argc, char** argv) {
    // Set before the application is constructed, since Qt picks its platform then. A value already
    // in the environment is kept, so the tests can still be run on a real display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // The report's sheets are also laid out in this process, and work with fonts in Qt needs a
    // QGuiApplication that lives as long as the tests run.
    QGuiApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    // Tests register themselves before main begins, so those defined below it run as well.
    return RUN_ALL_TESTS();
}

namespace {

// One argument that is no option is a design file for the windows; anything else is the
// command line.
TEST(CommandLineCore, OneFileArgumentOpensTheWindows) {
    struct Case {
        std::vector<std::string> arguments;
        bool commandLine;
    };
    // A lone dash and an empty text count as the command line and not as file names, and so do two
    // file names together. No arguments at all means the windows without a file.
    const Case cases[] = {{{}, false},
                          {{"hob.hob.json"}, false},
                          {{"--json"}, true},
                          {{"-"}, true},
                          {{""}, true},
                          {{"a.json", "b.json"}, true},
                          {{"--design", "a.json"}, true}};
    for (const Case& c : cases) {
        // Owns the characters that argv points to, with the program's name first as in a real
        // start. It must not grow once the pointers are taken, since that could move the strings.
        std::vector<std::string> owned = {"hob-calculator"};
        owned.insert(owned.end(), c.arguments.begin(), c.arguments.end());
        std::vector<char*> argv;
        for (std::string& a : owned) argv.push_back(a.data());
        const int argc = static_cast<int>(argv.size());
        EXPECT_EQ(isCommandLine(argc, argv.data()), c.commandLine) << argc;
        // A file is expected only for a single argument that belongs to the windows. For
        // hob.hob.json argc is 2 and the result is not null; with no arguments argc is 1, and for
        // "-" it is the command line, so both give null.
        EXPECT_EQ(designFileArgument(argc, argv.data()) != nullptr,
                  argc == 2 && !c.commandLine);
    }
}

// A design file read back with stored results that the calculation does not confirm: the
// design of its options, and a warning that names the first differing field.
TEST_F(CommandLineFiles, StoredResultsThatDifferAreNamedOnStandardError) {
    const ProgramRun first = runProgram(QStringList({"--json"}) + Precision);
    ASSERT_EQ(first.status, 0);
    Json spoiled = Json::parse(first.out.toStdString());
    // Only a stored result is changed and the input stays as it was, so the design read back is
    // the same one and just this field disagrees with the calculation.
    spoiled["Hk"] = 0;
    const QString kept = write("spoiled.json", QByteArray::fromStdString(spoiled.dump(2)));
    const ProgramRun again = runProgram({"--json", "--design", kept});
    // The difference is a warning and not a refusal: the status stays 0, and the output equals
    // that of the first run because the results are computed again from the input.
    EXPECT_EQ(again.status, 0);
    EXPECT_EQ(again.out, first.out);
    EXPECT_EQ(again.err, "предупреждение: файл " + kept +
                             ": сохраненное значение Hk не совпадает с расчетом по исходным "
                             "данным; результаты рассчитаны заново\n");
    // With options of its own the design is another one: nothing to compare.
    EXPECT_EQ(runProgram({"--json", "--design", kept, "--teeth", "41"}).err, QString());
}

}  // namespace
