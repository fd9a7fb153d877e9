#pragma once

#include <chrono>
#include <cstddef>
#include <iosfwd>
#include <optional>
#include <string>

// The progress of a series on standard error. On a terminal: one bar, redrawn as each
// design is done, with the count and the time left; a refused design's message on a line
// of its own above it. Anywhere else (a log, a pipe): one line a design.
class SeriesProgress {
  public:
    SeriesProgress(std::ostream& err, bool terminal, std::size_t total);

    // The design of the table's row `row`, named `name`: done, or refused with the message.
    void designDone(std::size_t row, const std::string& name,
                    const std::optional<std::string>& refusal);
    // The bar's line ended, before the run's last message.
    void finish();

  private:
    void drawBar();

    std::ostream& err_;
    bool terminal_;
    std::size_t total_;
    std::size_t done_ = 0;
    bool barShown_ = false;
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

// "0:07", "12:30", "1:02:03": a time left, rounded up to the second.
std::string timeLeftText(std::chrono::steady_clock::duration left);
