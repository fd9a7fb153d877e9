// Reading a file within bounds: only a regular file, only up to its limit, never waiting.
#include <gtest/gtest.h>

#include <filesystem>

#include "FileFixtures.h"
#include "files/BoundedRead.h"

namespace {

// 16 MiB, or 16777216 bytes; the message for a file that is too large names the same figure.
constexpr std::size_t Limit = 16 * 1024 * 1024;

TEST(BoundedRead, ReadsARegularFileUpToItsLimit) {
    ScratchFolder folder;
    WriteText(folder.file("small"), "{}");
    const files::ReadOutcome small = files::ReadBoundedFile(folder.file("small"), Limit);
    EXPECT_TRUE(small.read);
    EXPECT_EQ(small.bytes, "{}");
    // Exactly the limit is still accepted; the refusal begins one byte later, with the file
    // "large" in the next test.
    WriteText(folder.file("full"), std::string(Limit, ' '));
    EXPECT_EQ(files::ReadBoundedFile(folder.file("full"), Limit).bytes.size(), Limit);
    // The size the system gives for a file of /proc is 0, whatever it holds.
    EXPECT_TRUE(files::ReadBoundedFile("/proc/self/status", Limit).read);
    // The reported size of 0 would pass a limit of 10, so the bytes have to be counted while
    // reading.
    EXPECT_FALSE(files::ReadBoundedFile("/proc/self/status", 10).read);
}

TEST(BoundedRead, RefusesAtOnceWhatIsNoRegularFileOrTooLarge) {
    ScratchFolder folder;
    // Nobody writes to this FIFO, so a plain blocking open would hang the test instead of failing
    // it.
    MakeFifo(folder.file("fifo"));
    MakeDevice(folder.file("device"));
    MakeSocket(folder.file("socket"));
    // A link is judged by what it leads to, here a device that would yield bytes without end.
    std::filesystem::create_symlink("/dev/zero", folder.file("zeros"));
    WriteText(folder.file("large"), std::string(Limit + 1, ' '));
    const struct {
        const char* name;
        const char* reason;
    } cases[] = {
        {"fifo", "это канал (FIFO), а не обычный файл"},
        {"device", "это устройство, а не обычный файл"},
        {"zeros", "это устройство, а не обычный файл"},
        {"socket", "это сокет, а не обычный файл"},
        {"", "это папка"},
        {"large", "файл больше 16 МиБ"},
        {"missing", "нет такого файла или папки"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The empty name stands for the scratch folder itself, hence the reason given for a
        // folder.
        const files::ReadOutcome outcome = files::ReadBoundedFile(folder.file(c.name), Limit);
        EXPECT_FALSE(outcome.read);
        EXPECT_EQ(outcome.message,
                  "Не удается прочитать файл «" + folder.file(c.name) + "»: " + c.reason);
    }
}

}  // namespace
