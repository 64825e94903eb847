#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <thread>
#include <vector>

namespace playtest {

/// Durations counted in narrow bands of time, so that what they hold does not grow with the length of the run (a run
/// of many rounds would otherwise measure its own growing lists in its memory figures).
class Durations {
public:
    void add(double milliseconds);
    std::size_t count() const { return count_; }
    double longest() const { return longest_; }
    /// The value below which `share` (0..1) of the durations lie, to within half a percent; 0 for none.
    double percentile(double share) const;

private:
    std::vector<std::uint32_t> bands_;  // made whole at the first duration
    std::size_t count_ = 0;
    double longest_ = 0;
};

/// Frame and build figures gathered for each scene, printed by --timing.
class Timing {
public:
    void sceneBuilt(const std::string& scene, double milliseconds);
    void frame(const std::string& scene, double logicMilliseconds, double wholeMilliseconds);
    void firstFrame(double milliseconds) { firstFrame_ = milliseconds; }
    /// A table, one row a scene, in the order the scenes were first seen.
    std::string report() const;

    /// The process's peak resident memory in MiB since it started, as the kernel counts it.
    static double peakMemoryMiB();
    /// Starts a stretch of play (a round) whose own peak `stretchPeakMiB` gives; the peak since the start is kept.
    static void startStretch();
    /// The kernel's peak since the last stretch began (since the start before the first).
    static double stretchPeakMiB();

private:
    struct Scene {
        Durations logic;
        Durations whole;
        double longestBuild = 0;
        double peakMiB = 0;
    };
    std::vector<std::string> order_;
    std::map<std::string, Scene> scenes_;
    double firstFrame_ = 0;

    Scene& entry(const std::string& scene);
    /// The peak before the last stretch began.
    static double earlierPeakMiB_;
};

/// The memory the process holds (`VmRSS`), read every millisecond on a thread of its own, and the most it held. The
/// kernel's own peak is kept with counters that lag behind the truth by a MiB or more on a machine of many cores; a
/// reading is exact, and only a peak shorter than a millisecond can slip between two.
class ResidentPeak {
public:
    ResidentPeak();
    ResidentPeak(const ResidentPeak&) = delete;
    ResidentPeak& operator=(const ResidentPeak&) = delete;

    /// The most held since the last call (since the start before the first), in MiB; then starts again from now.
    double take();
    /// What the process holds now, in KiB, or 0 where the system does not say.
    static long residentKiB();

private:
    std::atomic<long> highestKiB_;
    std::jthread reader_;  // last, so that it stops before the rest goes
};

}  // namespace playtest
