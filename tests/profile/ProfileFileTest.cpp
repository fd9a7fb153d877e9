// Saving the profile: the file whole or not at all, bad input and failed writes told apart.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/ProfiledDesign.h"
#include "DxfReadBack.h"
#include "ScratchFolder.h"
#include "profile/ProfileFile.h"
#include "wording/CoreWords.h"

using design::HobDesign;
using design::ProfileSection;
using profile::ProfileFormat;
using profile::SaveOutcome;

namespace {

// The outcome in the words the user reads.
std::string Words(const SaveOutcome& outcome) {
    return wording::saveOutcomeWords(outcome);
}

// Fixes the note's text, which no test here reads back, so that the calls show just what varies.
SaveOutcome SaveProfile(const HobDesign& design, ProfileFormat format, ProfileSection section,
                        int teeth, const std::string& path) {
    return profile::SaveProfile(design, format, section, teeth, path, "note");
}

// GoogleTest builds a new fixture for each test, so each one starts with an unchanged design and
// an empty folder, and the list of names in it holds nothing from another test.
class ProfileSaving : public testing::Test {
  protected:
    ProfileSaving() {
        design = WithProfile({1, 1, 17, 1, 10, Ground, RightHand});
        design.HobClass = "AA";
    }
    HobDesign design;
    ScratchFolder folder;
};

TEST_F(ProfileSaving, WritesEachFormatOfEachSection) {
    for (ProfileSection section : {ProfileSection::Normal, ProfileSection::Axial}) {
        const std::string dxf = folder.file("p.dxf");
        const SaveOutcome saved = SaveProfile(design, ProfileFormat::Dxf, section, 5, dxf);
        EXPECT_TRUE(saved.saved()) << Words(saved);
        // A successful save has no words at all, so the text can be shown to the user without
        // first testing the status.
        EXPECT_EQ(Words(saved), "");
        DxfReadBack read;
        ASSERT_TRUE(ReadDxf(dxf, read));
        // Five teeth: four arcs and four lines a tooth (its root flat to the right), the
        // line of the left half space and three of the body; the pitch line and the note.
        EXPECT_EQ(read.entities.size(), 5u * 8 + 1 + 3 + 2);

        const std::string csv = folder.file("p.csv");
        EXPECT_TRUE(SaveProfile(design, ProfileFormat::Csv, section, 1, csv).saved());
        const std::string text = ReadWholeFile(csv);
        EXPECT_EQ(text.substr(0, 3), "x (");
        // The text ends with a line break, so its last row is complete.
        EXPECT_EQ(text.back(), '\n');
    }
    // Each name was saved twice, once a section, and the second save replaced the first. As
    // names() lists hidden files too, this also shows that no temporary file stays behind.
    EXPECT_EQ(folder.names(), (std::vector<std::string>{"p.csv", "p.dxf"}));
}

TEST_F(ProfileSaving, ReplacesAnEarlierFileWhole) {
    const std::string path = folder.file("p.csv");
    // A long run of one letter, so that any remainder of the old file would be easy to find under
    // the new text.
    std::ofstream(path) << std::string(100000, 'x');
    ASSERT_TRUE(SaveProfile(design, ProfileFormat::Csv, ProfileSection::Axial, 2, path).saved());
    const std::string text = ReadWholeFile(path);
    EXPECT_EQ(text.substr(0, 28), "x (axial section, mm);y (axi");
    // A single x stands in the heading of the new file, so the search is for two in a row, which
    // only the old contents would supply.
    EXPECT_EQ(text.find("xx"), std::string::npos);
}

// Bad input is status 2 and writes nothing.
TEST_F(ProfileSaving, RefusesBadInput) {
    HobDesign misfit = design;
    // Changed after the profile was worked out: a tip radius of 3 mm against a tooth tip 0.760 mm
    // wide, while the rest of the record stays good.
    misfit.Ra0 = 3;
    const struct {
        const char* name;
        // A reference, so the records aren't copied. The HobDesign{} in the last case lives as
        // long as the array, because a temporary bound to a member in brace initialisation has its
        // life extended; building the cases through a constructor or a function would lose that.
        const HobDesign& record;
        int teeth;
        std::string path;
        std::string message;
    } cases[] = {
        {"no teeth", design, 0, folder.file("a.dxf"),
         "Число зубьев профиля должно быть от 1 до 20, а не 0"},
        {"too many teeth", design, 21, folder.file("a.dxf"),
         "Число зубьев профиля должно быть от 1 до 20, а не 21"},
        {"no file name", design, 3, "", "Не задано имя файла: «»"},
        {"a folder's name", design, 3, folder.path().string() + "/",
         "Не задано имя файла: «" + folder.path().string() + "/»"},
        {"radii that do not fit", misfit, 3, folder.file("a.dxf"),
         "Радиус закругления головки 3 мм не помещается на вершине зуба шириной 0,760 мм"},
        {"no profile calculated", HobDesign{}, 3, folder.file("a.dxf"),
         "Профиль зуба не рассчитан"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (ProfileFormat format : {ProfileFormat::Dxf, ProfileFormat::Csv}) {
            const SaveOutcome outcome =
                SaveProfile(c.record, format, ProfileSection::Normal, c.teeth, c.path);
            EXPECT_EQ(outcome.status, SaveOutcome::BadInput);
            EXPECT_EQ(Words(outcome), c.message);
        }
    }
    // Covers all twelve refused calls, six cases in two formats, so it has to come before the save
    // below, which does leave a file.
    EXPECT_TRUE(folder.names().empty());
    // Twenty teeth is the upper limit and still accepted, next to the refusal of 21 above.
    EXPECT_TRUE(SaveProfile(design, ProfileFormat::Csv, ProfileSection::Normal, 20,
                            folder.file("twenty.csv"))
                    .saved());
}

}  // namespace
