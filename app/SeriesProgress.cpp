/*
 * Counts finished designs and writes the count in one of two forms. designDone raises done_ first,
 * then writes a plain line or, on a terminal, prints a refusal if there is one and calls drawBar,
 * which estimates the rest from the time since construction. finish ends the bar's line, and
 * writes nothing if no bar was drawn.
 */
#include "app/SeriesProgress.h"

#include "wording/Say.h"

#include <ostream>

namespace {

constexpr std::size_t BarWidth = 30;

std::string twoDigits(long long value) {
    return (value < 10 ? "0" : "") + std::to_string(value);
}

}  // namespace

std::string timeLeftText(std::chrono::steady_clock::duration left) {
    using namespace std::chrono;
    // One second less a nanosecond makes the truncating cast round up: 6.2 s becomes 7.199999999
    // and gives 7, while exactly 7 s stays 7.
    const long long total = duration_cast<seconds>(left + seconds(1) - nanoseconds(1)).count();
    const long long hours = total / 3600, minutes = total / 60 % 60, seconds = total % 60;
    return hours > 0 ? std::to_string(hours) + ":" + twoDigits(minutes) + ":" + twoDigits(seconds)
                     : std::to_string(minutes) + ":" + twoDigits(seconds);
}

SeriesProgress::SeriesProgress(std::ostream& err, bool terminal, std::size_t total)
    : err_(err), terminal_(terminal), total_(total) {}

void SeriesProgress::designDone(std::size_t row, const std::string& name,
                                const std::optional<std::string>& refusal) {
    ++done_;
    const std::string about =
        wording::arg(wording::say("SeriesProgress", "строка %1 (%2)"), {std::to_string(row), name});
    if (!terminal_) {
        err_ << done_ << "/" << total_ << " " << about << ": "
             << (refusal ? wording::arg(wording::say("SeriesProgress", "отклонена: %1"), {*refusal})
                         : wording::say("SeriesProgress", "готово"))
             << '\n';
        err_.flush();
        return;
    }
    if (refusal) {
        // The bar's line cleared for the message, then drawn again below it.
        if (barShown_) err_ << "\r\x1b[K";
        err_ << about << wording::arg(wording::say("SeriesProgress", " отклонена: %1"), {*refusal})
             << '\n';
    }
    drawBar();
}

void SeriesProgress::drawBar() {
    // An empty series shows a full bar instead of dividing by zero; 5 of 12 gives 5 * 30 / 12 = 12
    // marks. done_ must not pass total_, or the unsigned BarWidth - filled wraps.
    const std::size_t filled = total_ == 0 ? BarWidth : done_ * BarWidth / total_;
    std::string bar = "\r[" + std::string(filled, '#') + std::string(BarWidth - filled, '-') +
                      "] " + std::to_string(done_) + "/" + std::to_string(total_);
    if (done_ > 0 && done_ < total_) {
        const auto elapsed = std::chrono::steady_clock::now() - start_;
        // Assumes the pace so far holds: 3 of 12 done in 30 s leaves 30 * 9 / 3 = 90 s, shown as
        // 1:30.
        const auto left = elapsed * static_cast<long long>(total_ - done_) /
                          static_cast<long long>(done_);
        bar += wording::arg(wording::say("SeriesProgress", ", осталось %1"), {timeLeftText(left)});
    }
    // Erasing after the text keeps a shorter line from leaving the tail of a longer one.
    err_ << bar << "\x1b[K";
    err_.flush();
    barShown_ = true;
}

void SeriesProgress::finish() {
    if (terminal_ && barShown_) err_ << '\n';
    barShown_ = false;
}
