// Replays the committed fuzzing seeds of one fuzz target, its findings included, through the
// target's own checks, so every test run holds the invariants on those inputs. A broken
// invariant aborts the test with its message.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

namespace fs = std::filesystem;

std::vector<fs::path> Seeds() {
    std::vector<fs::path> seeds;
    for (const fs::directory_entry& entry : fs::directory_iterator(HOB_FUZZ_SEEDS)) {
        if (entry.is_regular_file()) seeds.push_back(entry.path());
    }
    std::sort(seeds.begin(), seeds.end());
    return seeds;
}

// The seed's file name, with what a test name cannot hold turned into '_'.
std::string SeedName(const testing::TestParamInfo<fs::path>& info) {
    std::string name = info.param.filename().string();
    std::replace_if(
        name.begin(), name.end(), [](unsigned char c) { return !std::isalnum(c); }, '_');
    return name;
}

class FuzzSeed : public testing::TestWithParam<fs::path> {};

TEST_P(FuzzSeed, HoldsTheInvariants) {
    std::ifstream file(GetParam(), std::ios::binary);
    ASSERT_TRUE(file) << GetParam();
    const std::vector<char> bytes{std::istreambuf_iterator<char>(file), {}};
    EXPECT_EQ(
        LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()),
        0);
}

INSTANTIATE_TEST_SUITE_P(Corpus, FuzzSeed, testing::ValuesIn(Seeds()), SeedName);

}  // namespace
