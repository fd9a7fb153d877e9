// The wheel the hob cuts on the command line: the "Wheel" object of --json and the files
// of its tooth spaces, as the generating simulation gives them for the design the windows
// compute.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <nlohmann/json.hpp>

#include "ProgramRun.h"
#include "generation/WheelGeneration.h"
#include "profile/WheelFile.h"
#include "support/ProfiledDesign.h"
#include "support/QStringPrinting.h"
#include "wording/CoreWords.h"

namespace {

using Json = nlohmann::ordered_json;

// Module 1.125, 40 teeth, height factor 0.8, type 2, relief 11, left hand, unground.
const QStringList Design = {"--degree", "8",    "--module",  "1.125",   "--teeth",  "40",
                            "--height", "0,8",  "--type",    "2",       "--relief", "11",
                            "--hand",   "left", "--profile", "unground"};
// The same design as the arguments above, given as values: the command line's "0,8" with a comma
// is 0.8 here. The two must be changed together, or the tests compare different hobs.
const HobInput DesignInput{2, 1.125, 40, 0.8, 11, Unground, LeftHand, "m1.125_z40"};

// Every field of a model, in the order of the object.
Json modelFields(const generation::WheelResult& w) {
    // Json is the ordered kind, so the object keeps the order written here. The test below
    // compares dumped text, which makes a moved key as much a failure as a changed number.
    return {{"RootDiameter", w.RootDiameter},
            {"FormDiameter", w.FormDiameter},
            {"Undercut", w.Undercut},
            {"UndercutDepth", w.UndercutDepth},
            {"BaseDiameter", w.BaseDiameter},
            {"ReferenceThickness", w.ReferenceThickness},
            {"ChordalThickness", w.ChordalThickness},
            {"ChordalHeight", w.ChordalHeight},
            {"SpanTeeth", w.SpanTeeth},
            {"SpanLength", w.SpanLength},
            {"RollerDiameter", w.RollerDiameter},
            {"OverRollers", w.OverRollers},
            {"ProfileTotalRight", w.right.total},
            {"ProfileTotalLeft", w.left.total},
            {"ProfileFormRight", w.right.form},
            {"ProfileFormLeft", w.left.form},
            {"ProfileSlopeRight", w.right.slope},
            {"ProfileSlopeLeft", w.left.slope},
            {"FilletRadiusMin", w.FilletRadiusMin},
            {"FilletRadius30", w.FilletRadius30},
            {"RootChord30", w.RootChord30}};
}

QByteArray contents(const QString& path) {
    QFile file(path);
    // A file that cannot be opened reads as empty bytes, so a missing output shows up as a failed
    // comparison in the caller.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(CommandLineWheel, JsonGivesBothModelsFieldByField) {
    const ProgramRun run = runProgram(QStringList({"--json"}) + Design);
    // Stops here on a failed run, as parsing an error's empty or partial output would throw and
    // hide the program's own message.
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    const Json json = Json::parse(run.out.toStdString());
    const design::HobDesign d = WithProfile(DesignInput);
    ASSERT_EQ(json["Dm0"], d.Dm0) << "the test's design is the command line's";
    // Computed afresh in the test's process from the same design, so the test holds no stored
    // numbers and follows a change of the simulation.
    const Json expected = {{"Flat", modelFields(GenerateWheel(d, generation::Model::Flat))},
                           {"Thread", modelFields(GenerateWheel(d, generation::Model::Thread))}};
    // The numbers read back to the very doubles of the simulation, the keys in their order.
    EXPECT_EQ(json["Wheel"].dump(), expected.dump());
    // The text comparison would still agree if a field changed its type on both sides, so the
    // boolean and the integer are stated outright.
    EXPECT_TRUE(json["Wheel"]["Flat"]["Undercut"].is_boolean());
    EXPECT_TRUE(json["Wheel"]["Thread"]["SpanTeeth"].is_number_integer());
}

// The output of one run becomes the design file of the next. An empty error stream shows that the
// added "Wheel" object causes no complaint, and equal output that nothing is lost or altered on
// the way.
TEST(CommandLineWheel, DesignFileWithTheWheelReadsBackWithoutAWarning) {
    QTemporaryDir dir;
    const ProgramRun first = runProgram(QStringList({"--json"}) + Design);
    ASSERT_EQ(first.status, 0) << first.err.toStdString();
    const QString kept = dir.filePath("design.json");
    QFile file(kept);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(first.out);
    // Closing flushes QFile's buffer; the next run could otherwise find a file cut short.
    file.close();
    // No design arguments are given here, so the design can come from the kept file alone.
    const ProgramRun again = runProgram({"--json", "--design", kept});
    ASSERT_EQ(again.status, 0) << again.err.toStdString();
    EXPECT_EQ(again.err, QString());
    EXPECT_EQ(again.out, first.out);
}

// Both formats are asked for in one run with two tooth spaces. The expected bytes come from the
// library call, so what is tested is that the command line hands on the format, the count and the
// note.
TEST(CommandLineWheel, WritesTheToothSpacesAsDxfAndCsv) {
    QTemporaryDir dir;
    const QString dxf = dir.filePath("wheel.dxf");
    const QString csv = dir.filePath("wheel.csv");
    const ProgramRun run = runProgram(
        QStringList({"--wheel-dxf", dxf, "--wheel-csv", csv, "--teeth-shown", "2"}) + Design);
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    // Without --json nothing is printed; the result is in the files alone.
    EXPECT_TRUE(run.out.isEmpty());
    const design::HobDesign d = WithProfile(DesignInput);
    const profile::ProfileText expectedDxf =
        profile::WheelFileText(d, profile::ProfileFormat::Dxf, 2, wording::wheelNote(d));
    const profile::ProfileText expectedCsv =
        profile::WheelFileText(d, profile::ProfileFormat::Csv, 2, wording::wheelNote(d));
    // Needed before the bytes are compared: a failed text could be empty, and contents() also
    // gives empty bytes for a missing file, so two failures would pass as equal.
    ASSERT_TRUE(expectedDxf.outcome.saved() && expectedCsv.outcome.saved());
    EXPECT_EQ(contents(dxf).toStdString(), expectedDxf.bytes);
    EXPECT_EQ(contents(csv).toStdString(), expectedCsv.bytes);
    // The heading is spelled out because the comparison above would follow a change of it
    // unnoticed.
    EXPECT_TRUE(contents(csv).startsWith(
        "x (wheel transverse section, mm);y (wheel transverse section, mm)\n"));
}

TEST(CommandLineWheel, RefusesBeforeWritingAnything) {
    QTemporaryDir dir;
    const QString csv = dir.filePath("wheel.csv");
    // Each row breaks one rule: a count with no file to use it, a count of 21 just past the limit
    // of 20, and a section that does not apply to the wheel.
    const struct {
        const char* name;
        QStringList arguments;
        QString message;
    } refusals[] = {
        {"teeth shown without a file",
         {"--json", "--teeth-shown", "2"},
         "--teeth-shown задает число зубьев для --dxf, --csv, --wheel-dxf или --wheel-csv (см. "
         "hob-calculator --help)\n"},
        {"too many spaces",
         {"--wheel-csv", csv, "--teeth-shown", "21"},
         "--teeth-shown: \"21\" - не целое число от 1 до 20\n"},
        {"the section of a wheel",
         {"--wheel-csv", csv, "--section", "axial"},
         "--section и --teeth-shown задают профиль для --dxf или --csv (см. hob-calculator "
         "--help)\n"},
    };
    for (const auto& r : refusals) {
        SCOPED_TRACE(r.name);
        const ProgramRun run = runProgram(r.arguments);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.err, r.message);
        EXPECT_TRUE(run.out.isEmpty());
        // The folder is new and empty, so a listing that is still empty proves the refusal came
        // before the file named in the arguments was created.
        EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
    }
}

}  // namespace
