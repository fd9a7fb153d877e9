// The one file writer: whole or not at all, the old file kept on every failure, only
// regular files replaced, and each failure named with its reason and path.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <cerrno>
#include <filesystem>

#include "FileFixtures.h"
#include "files/WholeFile.h"
#include "files/WriteFaults.h"

namespace {

using files::WriteOutcome;
using files::WriteStep;

class WholeFile : public testing::Test {
  protected:
    ~WholeFile() override { files::SetWriteFaultForTests({}); }
    ScratchFolder folder;
    std::string path = folder.file("p.csv");
};

TEST_F(WholeFile, WritesANewFileAndReplacesAnOldOneKeepingItsPermissions) {
    const mode_t mask = ::umask(022);
    EXPECT_TRUE(files::WriteWholeFile(path, "first").written());
    EXPECT_EQ(ReadWholeFile(path), "first");
    EXPECT_EQ(ModeOf(path), 0644u);
    ::chmod(path.c_str(), 0600);
    EXPECT_TRUE(files::WriteWholeFile(path, "second").written());
    EXPECT_EQ(ReadWholeFile(path), "second");
    EXPECT_EQ(ModeOf(path), 0600u);
    ::umask(mask);
    EXPECT_EQ(folder.names(), std::vector<std::string>{"p.csv"});
}

// The two kinds of temporary file: unnamed until whole, and named from the start where the
// file system has no unnamed files.
const struct Kind {
    const char* name;
    int unnamed;  // the error of the unnamed file's opening
} Kinds[] = {{"unnamed", 0}, {"named", EOPNOTSUPP}};

// A failure at any system call on the way leaves the old file and nothing else, and says
// what the system said, in words.
TEST_F(WholeFile, AFailedStepLeavesTheOldFileAndNamesTheReason) {
    const struct {
        WriteStep step;
        int error;
        const char* reason;
    } cases[] = {
        {WriteStep::Create, EMFILE, "открыто слишком много файлов"},
        {WriteStep::Write, ENOSPC, "на диске нет места"},
        {WriteStep::Write, EDQUOT, "превышена дисковая квота"},
        {WriteStep::Sync, EIO, "ошибка ввода-вывода"},
        {WriteStep::Close, EIO, "ошибка ввода-вывода"},
        {WriteStep::Name, ENOSPC, "на диске нет места"},
        {WriteStep::Rename, EXDEV, "файл на другой файловой системе"},
    };
    for (const Kind& kind : Kinds) {
        for (const auto& c : cases) {
            if (kind.unnamed != 0 && c.step == WriteStep::Name) continue;
            SCOPED_TRACE(testing::Message() << kind.name << ": " << c.reason);
            WriteText(path, "old");
            std::string target;
            files::SetWriteFaultForTests([&](WriteStep step, const std::string& at) {
                target = at;
                if (step == WriteStep::Unnamed) return kind.unnamed;
                return step == c.step ? c.error : 0;
            });
            const WriteOutcome outcome = files::WriteWholeFile(path, std::string(100000, 'x'));
            EXPECT_EQ(outcome.status, WriteOutcome::Failed);
            EXPECT_EQ(outcome.message, "Не удается записать файл «" + path + "»: " + c.reason);
            EXPECT_EQ(target, std::filesystem::canonical(path).string());
            EXPECT_EQ(ReadWholeFile(path), "old");
            EXPECT_EQ(folder.names(), std::vector<std::string>{"p.csv"});
        }
    }
}

// A real file system's refusal in the middle of the data: the size limit lets the first
// write through in part and refuses the next, as a filling disk does.
TEST_F(WholeFile, AWriteCutShortByTheSystemLeavesTheOldFile) {
    WriteText(path, "old");
    rlimit before{};
    ::getrlimit(RLIMIT_FSIZE, &before);
    rlimit small = before;
    small.rlim_cur = 4096;
    ::signal(SIGXFSZ, SIG_IGN);
    ::setrlimit(RLIMIT_FSIZE, &small);
    const WriteOutcome outcome = files::WriteWholeFile(path, std::string(100000, 'x'));
    ::setrlimit(RLIMIT_FSIZE, &before);
    ::signal(SIGXFSZ, SIG_DFL);
    EXPECT_EQ(outcome.message, "Не удается записать файл «" + path + "»: файл слишком велик");
    EXPECT_EQ(ReadWholeFile(path), "old");
    EXPECT_EQ(folder.names(), std::vector<std::string>{"p.csv"});
}

// A program killed while it writes leaves nothing where the file system has unnamed files,
// and elsewhere only the new file beside its target under a name that says whose it is.
TEST_F(WholeFile, AKilledWriteLeavesNothingOrOneMarkedFileBesideTheTarget) {
    for (const Kind& kind : Kinds) {
        SCOPED_TRACE(kind.name);
        WriteText(path, "old");
        const pid_t child = ::fork();
        if (child == 0) {
            files::SetWriteFaultForTests([&](WriteStep step, const std::string&) {
                if (step == WriteStep::Sync) ::kill(::getpid(), SIGKILL);
                return step == WriteStep::Unnamed ? kind.unnamed : 0;
            });
            files::WriteWholeFile(folder.file("p.csv"), "new");
            ::_exit(0);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));
        EXPECT_EQ(ReadWholeFile(path), "old");
        const std::vector<std::string> names = folder.names();
        if (kind.unnamed == 0) {
            EXPECT_EQ(names, std::vector<std::string>{"p.csv"});
            continue;
        }
        ASSERT_EQ(names.size(), 2u);
        EXPECT_EQ(names[1], "p.csv");
        EXPECT_EQ(names[0].rfind(".p.csv.hob-calculator-", 0), 0u) << names[0];
        EXPECT_EQ(names[0].size(), std::string(".p.csv.hob-calculator-").size() + 6);
        EXPECT_TRUE(std::filesystem::is_regular_file(folder.file(names[0])));
        EXPECT_EQ(ReadWholeFile(folder.file(names[0])), "new");
        std::filesystem::remove(folder.file(names[0]));
    }
}

// A name as long as a name may be still leaves room for the temporary one beside it,
// cut where a character begins.
TEST_F(WholeFile, TheLongestNameIsWritten) {
    std::string name;
    while (name.size() + 2 <= 251) name += "ж";
    name += ".csv";
    ASSERT_EQ(name.size(), 254u);
    std::string seen;
    files::SetWriteFaultForTests([&](WriteStep step, const std::string&) {
        if (step == WriteStep::Rename) seen = folder.names().front();
        return 0;
    });
    EXPECT_TRUE(files::WriteWholeFile(folder.file(name), "x").written());
    EXPECT_LE(seen.size(), 255u);
    EXPECT_EQ(seen.rfind(".ж", 0), 0u);
    EXPECT_NE(seen.find(".hob-calculator-"), std::string::npos);
    EXPECT_EQ(folder.names(), std::vector<std::string>{name});
}

// What a name stands for decides what is written: a link is followed to its file (and
// stays a link), a link to nothing makes the file it names; anything that is not a
// regular file is refused, and so is a read-only file, even for root.
TEST_F(WholeFile, ReplacesOnlyRegularFilesFollowingLinks) {
    WriteText(folder.file("real.csv"), "old");
    std::filesystem::create_symlink("real.csv", folder.file("link.csv"));
    EXPECT_TRUE(files::WriteWholeFile(folder.file("link.csv"), "new").written());
    EXPECT_TRUE(std::filesystem::is_symlink(folder.file("link.csv")));
    EXPECT_EQ(ReadWholeFile(folder.file("real.csv")), "new");

    std::filesystem::create_symlink("made.csv", folder.file("dangling.csv"));
    EXPECT_TRUE(files::WriteWholeFile(folder.file("dangling.csv"), "made").written());
    EXPECT_TRUE(std::filesystem::is_symlink(folder.file("dangling.csv")));
    EXPECT_EQ(ReadWholeFile(folder.file("made.csv")), "made");

    std::filesystem::create_symlink("loop.csv", folder.file("loop.csv"));
    const std::string loop = folder.file("loop.csv");
    EXPECT_EQ(files::WriteWholeFile(loop, "x").message,
              "Не удается записать файл «" + loop + "»: слишком много символических ссылок");
    EXPECT_EQ(files::WriteWholeFile(folder.file("real.csv/x"), "x").message,
              "Не удается записать файл «" + folder.file("real.csv/x") +
                  "»: часть пути не является папкой");
    EXPECT_EQ(files::WriteWholeFile("", "x").status, WriteOutcome::BadName);
    EXPECT_EQ(files::WriteWholeFile("", "x").message, "Не задано имя файла: «»");
    EXPECT_EQ(files::WriteWholeFile(folder.file("sub/"), "x").status, WriteOutcome::BadName);
}

}  // namespace
