#pragma once

#include <algorithm>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

// Items 0..count-1 worked on every core, their outcomes taken in the items' order. A few
// items ahead of the one taken at most are worked on, so outcomes waiting hold little
// memory; after stop() no item starts, those under way finish.
template <typename Outcome>
class InOrderParallel {
  public:
    InOrderParallel(std::size_t count, std::function<Outcome(std::size_t)> work)
        : work_(std::move(work)), outcomes_(count) {
        const std::size_t cores = std::max(1u, std::thread::hardware_concurrency());
        const std::size_t workers = std::min(cores, count);
        ahead_ = 4 * std::max<std::size_t>(workers, 1);
        for (std::size_t i = 0; i < workers; ++i) workers_.emplace_back([this] { run(); });
    }
    ~InOrderParallel() {
        stop();
        for (std::thread& worker : workers_) worker.join();
    }
    InOrderParallel(const InOrderParallel&) = delete;
    InOrderParallel& operator=(const InOrderParallel&) = delete;

    // The outcome of item `i` once worked out; the items before it were taken.
    Outcome take(std::size_t i) {
        std::unique_lock lock(mutex_);
        ready_.wait(lock, [&] { return outcomes_[i].has_value(); });
        Outcome outcome = std::move(*outcomes_[i]);
        outcomes_[i].reset();
        taken_ = i + 1;
        lock.unlock();
        room_.notify_all();
        return outcome;
    }

    void stop() {
        {
            const std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        room_.notify_all();
    }

  private:
    void run() {
        for (;;) {
            std::unique_lock lock(mutex_);
            room_.wait(lock, [&] {
                return stopping_ || next_ >= outcomes_.size() || next_ < taken_ + ahead_;
            });
            if (stopping_ || next_ >= outcomes_.size()) return;
            const std::size_t i = next_++;
            lock.unlock();
            Outcome outcome = work_(i);
            lock.lock();
            outcomes_[i] = std::move(outcome);
            lock.unlock();
            ready_.notify_all();
        }
    }

    std::function<Outcome(std::size_t)> work_;
    std::vector<std::optional<Outcome>> outcomes_;
    std::size_t next_ = 0, taken_ = 0, ahead_ = 1;
    bool stopping_ = false;
    std::mutex mutex_;
    std::condition_variable ready_, room_;
    std::vector<std::thread> workers_;  // last: they start once the rest is made
};
