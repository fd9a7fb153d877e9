// The design file: written, read back and computed again.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstring>

#include "app/DesignFile.h"
#include "app/DesignFileWriter.h"
#include "support/QStringPrinting.h"

namespace {

// A label for the failure trace and the options one design is calculated from. The options are
// texts, as they stand in the "input" of a design file. Tests below pick designs by position:
// Designs[0] is the base of the refused files and Designs[1] that of the spoiled results, so a new
// design belongs at the end of the list.
struct DesignCase {
    const char* name;
    DesignOptions options;
};

// Sets just the options given; the rest stay as a new DesignOptions has them, and calculateDesign
// has to cope with those left out.
DesignOptions optionsFrom(std::initializer_list<std::pair<Option, const char*>> given) {
    DesignOptions options;
    for (const auto& [option, text] : given) options[option] = text;
    return options;
}

// Each type, both hands and profiles, both height factors, and the designs whose lead angle
// or a flank angle rounds to 60 minutes (the minutes carry into the degrees).
const std::vector<DesignCase> Designs = {
    {"type 1, right, ground",
     optionsFrom({{Option::Degree, "7"}, {Option::Module, "1"}, {Option::Type, "1"}})},
    {"type 2, left, unground, factor 0,8",
     optionsFrom({{Option::Degree, "8"},
                  {Option::Module, "1.125"},
                  {Option::Teeth, "40"},
                  {Option::Material, "Сталь 45"},
                  {Option::Height, "0,8"},
                  {Option::Type, "2"},
                  {Option::Relief, "11"},
                  {Option::Hand, "left"},
                  {Option::Profile, "unground"}})},
    {"type 3, module 25",
     optionsFrom({{Option::Degree, "9"},
                  {Option::Module, "25"},
                  {Option::Teeth, "150"},
                  {Option::Height, "0,8"},
                  {Option::Type, "3"},
                  {Option::Relief, "12"}})},
    {"lead angle of 60 minutes",
     optionsFrom({{Option::Module, "1"}, {Option::Height, "0,8"}, {Option::Type, "2"}})},
    {"left flank of 60 minutes", optionsFrom({{Option::Type, "1"}, {Option::Relief, "12"}})},
    {"right flank of 60 minutes",
     optionsFrom({{Option::Type, "1"},
                  {Option::Relief, "12"},
                  {Option::Hand, "left"},
                  {Option::Profile, "unground"}})},
};

// GoogleTest builds a new fixture for each test, so no test sees the files of another. Within one
// test the same name is the same file, and the loops below overwrite it case by case.
class DesignFile : public ::testing::Test {
  protected:
    std::string path(const char* name) const { return dir.filePath(name).toStdString(); }
    // The bytes go out unchanged, with no line end translation, and WriteOnly cuts off what a
    // longer earlier case left. The checks are EXPECT because ASSERT cannot be used in a function
    // that returns a value. The QFile closes when the function returns, so the content is on disk
    // before the caller opens the path.
    std::string write(const char* name, const std::string& content) const {
        QFile file(dir.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content.data(), static_cast<qint64>(content.size()));
        return path(name);
    }
    // The raw bytes, so that two files compare equal only if they are the same to the last blank
    // and line end.
    static std::string read(const std::string& at) {
        QFile file(QString::fromStdString(at));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll().toStdString();
    }

    // The folder and what is in it are removed when the fixture is destroyed.
    QTemporaryDir dir;
};

// Every double of the record, bit for bit.
void expectSameRecord(const design::HobDesign& a, const design::HobDesign& b) {
    // Input, roughness and tolerances are left empty on both sides, so only the fields of the
    // record can differ.
    const Json left = designJson({}, a, {}, {});
    const Json right = designJson({}, b, {}, {});
    for (const auto& [name, value] : left.items()) {
        // Comparing with == would take 0.0 and -0.0 as equal and a NaN as different from itself.
        // memcmp sees the sign bit in the first case and the same bits in the second. Values that
        // are not floating point have no such cases and compare as JSON.
        if (value.is_number_float()) {
            const double x = value.get<double>();
            const double y = right[name].get<double>();
            EXPECT_EQ(std::memcmp(&x, &y, sizeof x), 0) << name;
        } else {
            EXPECT_EQ(value, right[name]) << name;
        }
    }
}

// One pass through the file must lose nothing, and a second must change nothing. The record is
// compared directly; the roughness and tolerances are covered by comparing the two files, since
// the second is written from the opened design.
TEST_F(DesignFile, OpenSaveOpenLeavesTheSameRecordAndTheSameFile) {
    for (const DesignCase& c : Designs) {
        SCOPED_TRACE(c.name);
        const CalculatedDesign first = calculateDesign(c.options);
        const std::string firstPath = path("first.hob.json");
        writeDesignFile(QString::fromStdString(firstPath), first);

        const OpenedDesign opened = openDesignFile(firstPath);
        // An empty warning means that the results stored as text agreed with those calculated
        // again on opening.
        EXPECT_EQ(opened.warning, "");
        expectSameRecord(opened.design.record, first.record);
        const std::string secondPath = path("second.hob.json");
        writeDesignFile(QString::fromStdString(secondPath), opened.design);
        EXPECT_EQ(read(secondPath), read(firstPath));

        const OpenedDesign again = openDesignFile(secondPath);
        expectSameRecord(again.design.record, first.record);
        EXPECT_EQ(again.design.input, first.input);
    }
}

TEST_F(DesignFile, IsTheJsonOfTheDesignMarkedWithItsFormat) {
    // This design gives nine options, among them a material outside ASCII and a height with a
    // decimal comma.
    const CalculatedDesign d = calculateDesign(Designs[1].options);
    const Json json = Json::parse(designFileText(d));
    EXPECT_EQ(json["format"], DesignFormatName);
    EXPECT_EQ(json["version"], DesignFormatVersion);
    // With the two marks taken off, the rest must equal designJson exactly, so a further key in
    // the file fails here too.
    Json rest = json;
    rest.erase("format");
    rest.erase("version");
    EXPECT_EQ(rest, designJson(d.input, d.record, d.roughness, d.tolerances));
}

// The earlier --json output has no format name: version 0, read as it was.
TEST_F(DesignFile, ReadsTheEarlierJsonWithoutAFormatName) {
    const CalculatedDesign d = calculateDesign(Designs[1].options);
    // designJson puts in neither "format" nor "version"; those two keys are all that sets this
    // text apart from a file written now.
    const std::string earlier =
        write("earlier.json", designJson(d.input, d.record, d.roughness, d.tolerances).dump(2));
    const OpenedDesign opened = openDesignFile(earlier);
    EXPECT_EQ(opened.warning, "");
    EXPECT_EQ(opened.design.input, d.input);
}

// Stored results are never trusted: the design is computed again, and the warning names the
// first stored value that the calculation does not confirm.
TEST_F(DesignFile, NamesTheFirstStoredResultThatDiffers) {
    const CalculatedDesign d = calculateDesign(Designs[1].options);
    // The field is the name expected in the warning, with a dot before a member of a nested
    // object. The spoiling functions are plain pointers, so their lambdas cannot capture anything.
    struct Spoiled {
        const char* field;
        void (*spoil)(Json&);
    };
    const Spoiled cases[] = {
        // A later difference is not the first.
        {"Da0",
         [](Json& j) {
             // The comparison has no tolerance: doubles near 100 lie about 1.4e-14 apart, so
             // adding 1e-12 gives another value and must be reported. L is changed as well, to
             // show that the warning stops at Da0.
             j["Da0"] = j["Da0"].get<double>() + 1e-12;
             j["L"] = j["L"].get<int>() + 1;
         }},
        {"HobClass", [](Json& j) { j["HobClass"] = "AA"; }},
        {"Roughness.RzFlank", [](Json& j) { j["Roughness"]["RzFlank"] = "0"; }},
        {"Tolerances.AxialPitch", [](Json& j) { j["Tolerances"]["AxialPitch"] = 1; }},
        {"Extra", [](Json& j) { j["Extra"] = 1; }},
    };
    for (const Spoiled& c : cases) {
        SCOPED_TRACE(c.field);
        // A new copy for each case; otherwise the spoiled Da0 of the first would be named in all
        // the later ones.
        Json json = designFileJson(d);
        c.spoil(json);
        const OpenedDesign opened = openDesignFile(write("spoiled.hob.json", json.dump()));
        EXPECT_EQ(opened.warning, "файл " + path("spoiled.hob.json") + ": сохраненное значение " +
                                      c.field +
                                      " не совпадает с расчетом по исходным данным; результаты "
                                      "рассчитаны заново");
        // The spoiled value must not reach the record, which comes from the input alone.
        expectSameRecord(opened.design.record, d.record);
    }
    // Results left out are no difference: the options alone make a design file.
    Json onlyInput = {{"input", designFileJson(d)["input"]}};
    // This file has no format name either, so it is read as version 0.
    EXPECT_EQ(openDesignFile(write("input.json", onlyInput.dump())).warning, "");
}

TEST_F(DesignFile, RefusesHostileFilesWithTheFileAndThePlace) {
    const Json good = designFileJson(calculateDesign(Designs[0].options));
    // Copies the good file and replaces one key at the top level, so a case has a single thing
    // wrong. Changes inside "input" need the copies made below.
    const auto with = [&](const char* key, Json value) {
        Json json = good;
        json[key] = std::move(value);
        return json.dump(2);
    };
    // The number 40 where the text "40" belongs: it is refused by its JSON type, before any
    // calculation.
    Json wrongType = good;
    wrongType["input"]["teeth"] = 40;
    Json unknown = good;
    unknown["input"]["colour"] = "red";
    // A text, so the file itself is well formed; the refusal comes from the calculation and is
    // passed on behind its own prefix.
    Json refusedDesign = good;
    refusedDesign["input"]["teeth"] = "16";
    // Type 3 is accepted above with module 25, but not with the module 1 of this design.
    Json notAdmitted = good;
    notAdmitted["input"]["type"] = "3";

    struct Hostile {
        const char* name;
        std::string content;
        DesignFileFault::Kind kind;
        std::string message;  // after "файл PATH: "
    };
    const Hostile cases[] = {
        {"a newer version", with("version", 2), DesignFileFault::Refused,
         "версия файла 2 новее, чем читает эта программа (1); откройте его более новой версией "
         "программы"},
        {"a version not a number", with("version", "1"), DesignFileFault::Refused,
         "\"version\" должно быть целым числом не меньше 0"},
        {"another program's file", with("format", "something.else"), DesignFileFault::Refused,
         "это не файл расчета червячной фрезы: \"format\" не \"" + DesignFormatName + "\""},
        {"not an object", "[1, 2]", DesignFileFault::Refused,
         "это не файл расчета: нет объекта JSON"},
        {"no input", "{\"Da0\": 1}", DesignFileFault::Refused,
         "нет объекта \"input\" с параметрами расчета"},
        {"a number for a text", wrongType.dump(), DesignFileFault::Refused,
         "в \"input\" значение \"teeth\" должно быть текстом"},
        {"an unknown option", unknown.dump(), DesignFileFault::Refused,
         "в \"input\" неизвестный параметр \"colour\""},
        {"a design the windows refuse", refusedDesign.dump(), DesignFileFault::Refused,
         "расчет не принят: Неверное число зубьев 16"},
        {"a type the window does not offer", notAdmitted.dump(), DesignFileFault::Refused,
         "расчет не принят: --type: тип фрезы 3 не допускается для класса точности AA и модуля "
         "1; допустимы 1, 2"},
        {"deeply nested", std::string(100000, '[') + std::string(100000, ']'),
         DesignFileFault::Refused, "вложенность JSON глубже 16 уровней: это не файл расчета"},
        {"malformed", "{\n  \"input\": {\n    \"teeth\" \"40\"\n", DesignFileFault::Refused,
         "ошибка JSON в строке 3, столбце 16: syntax error while parsing object separator - "
         "unexpected string literal; expected ':'"},
        {"huge", std::string(MaxDesignFileBytes + 1, ' '), DesignFileFault::Refused,
         "больше 16 МиБ: это не файл расчета"},
    };
    for (const Hostile& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string at = write("hostile.json", c.content);
        // An exception of another type is not caught here and fails the test, so each refusal has
        // to arrive as a DesignFileFault.
        try {
            openDesignFile(at);
            ADD_FAILURE() << "opened";
        } catch (const DesignFileFault& fault) {
            EXPECT_EQ(fault.kind, c.kind);
            EXPECT_EQ(fault.message, "файл " + at + ": " + c.message);
        }
    }
}

TEST_F(DesignFile, SaysWhyAFileCannotBeRead) {
    // A path with nothing there, a device that yields bytes without end, and a folder. The
    // elements are all made std::string because the braced list needs one common type.
    for (const std::string& at : {path("missing.json"), std::string("/dev/zero"),
                                  dir.path().toStdString()}) {
        SCOPED_TRACE(at);
        try {
            openDesignFile(at);
            ADD_FAILURE() << "opened";
        } catch (const DesignFileFault& fault) {
            EXPECT_EQ(fault.kind, DesignFileFault::Unreadable);
            // rfind from position 0 can match only at the start, so this tests the prefix. The
            // reason after it differs from case to case and is left open.
            EXPECT_EQ(fault.message.rfind("Не удается прочитать файл «" + at + "»: ", 0), 0u)
                << fault.message;
        }
    }
}

// A file that cannot be written leaves what was there as it was, and no scratch file.
TEST_F(DesignFile, IsWrittenWholeOrNotAtAll) {
    const CalculatedDesign d = calculateDesign(Designs[0].options);
    // A folder in the place of the target makes the write fail whatever rights the user running
    // the test has.
    ASSERT_TRUE(QDir(dir.path()).mkdir("taken.hob.json"));
    EXPECT_THROW(writeDesignFile(dir.filePath("taken.hob.json"), d), std::runtime_error);
    EXPECT_TRUE(QFileInfo(dir.filePath("taken.hob.json")).isDir());
    // Hidden files are listed too, since a scratch file may have a name that starts with a dot.
    // The folder itself is not counted under QDir::Files.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 0);
    // The missing parent folder is not created.
    EXPECT_THROW(writeDesignFile(dir.filePath("no/folder.hob.json"), d), std::runtime_error);
}

}  // namespace
