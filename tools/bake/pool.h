#pragma once

#include <cstddef>
#include <functional>
#include <vector>

namespace bake {

/// Runs jobs on `threads` threads, in the order given as far as threads allow. `done` is called, one call at a time,
/// after each job that succeeds. The first job that throws stops those not yet started, and its exception is
/// rethrown once every thread has finished.
void runJobs(const std::vector<std::function<void()>>& jobs, int threads, const std::function<void(std::size_t)>& done);

}  // namespace bake
