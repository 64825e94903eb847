#pragma once

#include <map>
#include <string>
#include <vector>

namespace playtest {

/// Frame and build figures gathered for each scene, printed by --timing.
class Timing {
public:
    void sceneBuilt(const std::string& scene, double milliseconds);
    void frame(const std::string& scene, double logicMilliseconds, double wholeMilliseconds);
    void firstFrame(double milliseconds) { firstFrame_ = milliseconds; }
    /// A table, one row a scene, in the order the scenes were first seen.
    std::string report() const;

    /// The value below which `share` (0..1) of the samples lie; 0 for none.
    static double percentile(std::vector<double> samples, double share);
    /// The process's peak resident memory in MiB since it started, as the kernel counts it.
    static double peakMemoryMiB();
    /// Starts a stretch of play (a round) whose own peak `stretchPeakMiB` gives; the peak since the start is kept.
    static void startStretch();
    /// The kernel's peak since the last stretch began (since the start before the first).
    static double stretchPeakMiB();

private:
    struct Scene {
        std::vector<double> logic;
        std::vector<double> whole;
        std::vector<double> builds;
        double peakMiB = 0;
    };
    std::vector<std::string> order_;
    std::map<std::string, Scene> scenes_;
    double firstFrame_ = 0;

    Scene& entry(const std::string& scene);
    /// The peak before the last stretch began.
    static double earlierPeakMiB_;
};

}  // namespace playtest
