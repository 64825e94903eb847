/*
 * Runs the jobs on several threads, which draw indices from a shared counter, and rethrows the
 * first failure once the workers have stopped.
 */
#include "bake/pool.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <thread>

namespace bake {

void runJobs(const std::vector<std::function<void()>>& jobs, int threads,
             const std::function<void(std::size_t)>& done) {
    std::atomic<std::size_t> next{0};
    std::atomic<bool> failed{false};
    std::exception_ptr failure;
    std::mutex lock;
    const auto work = [&] {
        for (std::size_t i = next++; i < jobs.size() && !failed; i = next++) {
            try {
                jobs[i]();
                const std::lock_guard<std::mutex> hold(lock);
                // Called under the lock, so calls to done do not overlap, and none starts after a
                // recorded failure.
                if (!failed && done) done(i);
            } catch (...) {
                const std::lock_guard<std::mutex> hold(lock);
                if (!failed) failure = std::current_exception();
                failed = true;
            }
        }
    };
    const int count = std::clamp<int>(threads, 1, static_cast<int>(std::max<std::size_t>(jobs.size(), 1)));
    std::vector<std::thread> workers;
    // Starts at 1 because the calling thread works too; with count 1 no thread is created.
    for (int t = 1; t < count; ++t) workers.emplace_back(work);
    work();
    for (std::thread& worker : workers) worker.join();
    if (failure) std::rethrow_exception(failure);
}

}  // namespace bake
