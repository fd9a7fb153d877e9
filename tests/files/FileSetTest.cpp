// The files of one run: all written or none, and one file never named twice.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <cerrno>
#include <filesystem>

#include "FileFixtures.h"
#include "files/FileSet.h"
#include "files/WriteFaults.h"

namespace {

using files::WriteOutcome;
using files::WriteStep;

class FileSetTest : public testing::Test {
  protected:
    FileSetTest() {
        for (const char* name : {"a", "b", "c"}) WriteText(folder.file(name), "old");
    }
    ~FileSetTest() override { files::SetWriteFaultForTests({}); }

    // Fails `step` for the file named `name` with `error`.
    void failAt(WriteStep failing, const std::string& name, int error) {
        files::SetWriteFaultForTests([=](WriteStep step, const std::string& target) {
            return step == failing && std::filesystem::path(target).filename() == name ? error : 0;
        });
    }

    WriteOutcome writeAll() {
        files::FileSet set;
        for (const char* name : {"a", "b", "c"}) {
            if (!set.add(folder.file(name), "new")) return set.outcome();
        }
        return set.commit();
    }

    std::string contents() {
        std::string all;
        for (const char* name : {"a", "b", "c"})
            all += std::filesystem::exists(folder.file(name)) ? ReadWholeFile(folder.file(name))
                                                              : std::string("-");
        all += " " + std::to_string(folder.names().size());
        return all;
    }

    ScratchFolder folder;
};

// A set holds no file open while it waits: more files than a process may have open at once
// are written and placed.
TEST_F(FileSetTest, WritesMoreFilesThanMayBeOpenAtOnce) {
    rlimit before{};
    ::getrlimit(RLIMIT_NOFILE, &before);
    rlimit few = before;
    few.rlim_cur = 32;
    ::setrlimit(RLIMIT_NOFILE, &few);
    files::FileSet set;
    bool added = true;
    for (int i = 0; i < 100 && added; ++i)
        added = set.add(folder.file("many" + std::to_string(i)), std::to_string(i));
    const WriteOutcome outcome = set.commit();
    ::setrlimit(RLIMIT_NOFILE, &before);
    EXPECT_TRUE(outcome.written()) << outcome.message;
    EXPECT_EQ(folder.names().size(), 103u);
    EXPECT_EQ(ReadWholeFile(folder.file("many99")), "99");
}

// Placed whole, no old file is kept behind.
TEST_F(FileSetTest, WritesEveryFile) {
    EXPECT_TRUE(writeAll().written());
    EXPECT_EQ(contents(), "newnewnew 3");
}

// A file that cannot be written whole leaves every target as it was.
TEST_F(FileSetTest, AFailedWriteWritesNone) {
    failAt(WriteStep::Write, "b", ENOSPC);
    EXPECT_EQ(writeAll().message,
              "Не удается записать файл «" + folder.file("b") + "»: на диске нет места");
    EXPECT_EQ(contents(), "oldoldold 3");
}

// A file that cannot take its place when the others have: those are taken back, the old
// files in their places again, a new name removed, and the message names them. An old file
// that could not be kept (a file system without hard links) is lost with the new one.
TEST_F(FileSetTest, AFailedRenameTakesBackTheFilesPlacedBeforeIt) {
    const std::string a = folder.file("a"), b = folder.file("b"), c = folder.file("c"),
                      d = folder.file("d");
    const struct {
        const char* name;
        std::vector<std::string> paths;
        std::string keepFails;  // the file whose old one cannot be kept
        std::string taken;      // after the reason
        std::string contents;
    } cases[] = {
        {"old files",
         {a, b, c},
         "",
         "; прежние файлы восстановлены: «" + a + "» «" + b + "»",
         "oldoldold 3"},
        {"a new name among them",
         {a, d, c},
         "",
         "; прежние файлы восстановлены: «" + a + "»; уже записанные файлы удалены: «" + d + "»",
         "oldoldold 3"},
        {"an old file not kept",
         {a, b, c},
         "b",
         "; прежние файлы восстановлены: «" + a + "»; уже записанные файлы удалены: «" + b + "»",
         "old-old 2"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        for (const char* name : {"a", "b", "c"}) WriteText(folder.file(name), "old");
        files::SetWriteFaultForTests([&](WriteStep step, const std::string& target) {
            const std::string name = std::filesystem::path(target).filename();
            if (step == WriteStep::Keep && name == row.keepFails) return EPERM;
            return step == WriteStep::Rename && name == "c" ? EIO : 0;
        });
        files::FileSet set;
        for (const std::string& path : row.paths) ASSERT_TRUE(set.add(path, "new"));
        EXPECT_EQ(set.commit().message, "Не удается записать файл «" + folder.file("c") +
                                            "»: ошибка ввода-вывода" + row.taken);
        EXPECT_EQ(contents(), row.contents);
    }
}

TEST_F(FileSetTest, RefusesTwoOutputsToOneFile) {
    std::filesystem::create_symlink("a", folder.file("link"));
    const struct {
        std::string first;
        std::string second;
    } cases[] = {
        {folder.file("a"), folder.file("a")},
        {folder.file("a"), folder.path().string() + "/./a"},
        {folder.file("a"), folder.file("link")},
        {folder.file("new"), folder.file("new")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.second);
        const WriteOutcome checked = files::CheckOutputs({{"--dxf", c.first}, {"--csv", c.second}});
        EXPECT_EQ(checked.status, WriteOutcome::BadName);
        EXPECT_EQ(checked.message, "--dxf и --csv указывают один и тот же файл «" + c.second + "»");
    }
    EXPECT_TRUE(
        files::CheckOutputs({{"--dxf", folder.file("a")}, {"--csv", folder.file("b")}}).written());
    EXPECT_EQ(files::CheckOutputs({{"--dxf", folder.file("a")}, {"--csv", ""}}).message,
              "Не задано имя файла: «»");
    EXPECT_EQ(contents(), "oldoldold 4");
}

}  // namespace
