// Items worked on every core, taken in their order.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include "app/InOrderParallel.h"

namespace {

// Later items finish first (the early ones sleep longest), yet each is taken in its place.
TEST(InOrderParallel, GivesTheOutcomesInTheItemsOrder) {
    constexpr std::size_t Count = 300;
    InOrderParallel<std::string> parallel(Count, [](std::size_t i) {
        std::this_thread::sleep_for(std::chrono::microseconds((Count - i) % 7 * 100));
        return std::to_string(i);
    });
    for (std::size_t i = 0; i < Count; ++i) EXPECT_EQ(parallel.take(i), std::to_string(i));
}

// A few items ahead of the one taken at most; none starts after stop().
TEST(InOrderParallel, WorksAFewItemsAheadAndStopsStarting) {
    std::atomic<std::size_t> started = 0;
    const std::size_t cores = std::max(1u, std::thread::hardware_concurrency());
    {
        InOrderParallel<int> parallel(1'000'000, [&](std::size_t) {
            ++started;
            std::this_thread::sleep_for(std::chrono::microseconds(50));
            return 0;
        });
        parallel.take(0);
        parallel.take(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        EXPECT_LE(started.load(), 2 + 4 * cores + cores);
        parallel.stop();
    }
    EXPECT_LE(started.load(), 2 + 4 * cores + cores);
}

TEST(InOrderParallel, TakesNoItemsAtAll) {
    InOrderParallel<int> parallel(0, [](std::size_t) { return 0; });
}

}  // namespace
