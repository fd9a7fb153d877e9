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

// A file that cannot take its place when the others have: those are removed and named.
TEST_F(FileSetTest, AFailedRenameRemovesTheFilesPlacedBeforeIt) {
    failAt(WriteStep::Rename, "c", EIO);
    EXPECT_EQ(writeAll().message, "Не удается записать файл «" + folder.file("c") +
                                      "»: ошибка ввода-вывода; уже записанные файлы удалены: «" +
                                      folder.file("a") + "» «" + folder.file("b") + "»");
    EXPECT_EQ(contents(), "--old 1");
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
