// Standard output that keeps the reason of a failed write.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <ostream>

#include "files/StandardOutput.h"

namespace {

TEST(StandardOutput, KeepsTheReasonOfAFailedWrite) {
    // Opening /dev/full succeeds, but each write of data to it fails with ENOSPC, so the test
    // needs no disk that is really full.
    const int full = ::open("/dev/full", O_WRONLY);
    ASSERT_GE(full, 0);
    files::DescriptorOutput buffer(full, false);
    std::ostream out(&buffer);
    out << std::string(10, 'x') << std::flush;
    EXPECT_TRUE(out.fail());
    EXPECT_EQ(buffer.error(), ENOSPC);
    EXPECT_EQ(files::StandardOutputFailed(buffer.error()),
              "Не удается записать стандартный вывод: на диске нет места");
    ::close(full);
}

TEST(StandardOutput, WritesEveryByteOrTellsAClosedOutput) {
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    {
        files::DescriptorOutput buffer(ends[1], false);
        std::ostream out(&buffer);
        out << "a" << std::string(5000, 'b') << "c" << std::flush;
        EXPECT_FALSE(out.fail());
    }
    // The 6000 bytes leave room for more than the 1 + 5000 + 1 = 5002 expected, so a byte written
    // twice would show up in the comparison.
    std::string read(6000, '\0');
    read.resize(static_cast<std::size_t>(::read(ends[0], read.data(), read.size())));
    EXPECT_EQ(read, "a" + std::string(5000, 'b') + "c");

    // The pipe's write end is still open here, so the failure has to come from the `true` argument
    // and not from the descriptor.
    files::DescriptorOutput closed(ends[1], true);
    std::ostream out(&closed);
    out << "x" << std::flush;
    EXPECT_TRUE(out.fail());
    EXPECT_EQ(files::StandardOutputFailed(closed.error()),
              "Не удается записать стандартный вывод: он закрыт");
    ::close(ends[0]);
    ::close(ends[1]);
}

}  // namespace
