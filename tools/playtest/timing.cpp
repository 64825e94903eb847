#include "timing.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>

namespace playtest {

Timing::Scene& Timing::entry(const std::string& scene) {
    auto [place, added] = scenes_.try_emplace(scene);
    if (added) order_.push_back(scene);
    return place->second;
}

void Timing::sceneBuilt(const std::string& scene, double milliseconds) {
    entry(scene).builds.push_back(milliseconds);
}

void Timing::frame(const std::string& scene, double logicMilliseconds, double wholeMilliseconds) {
    Scene& figures = entry(scene);
    figures.logic.push_back(logicMilliseconds);
    figures.whole.push_back(wholeMilliseconds);
    // Reading the kernel's figure every frame would cost more than the frame; once a second is enough.
    if (figures.logic.size() % 60 == 1) figures.peakMiB = std::max(figures.peakMiB, peakMemoryMiB());
}

double Timing::percentile(std::vector<double> samples, double share) {
    if (samples.empty()) return 0;
    const auto rank = static_cast<std::size_t>(std::ceil(share * static_cast<double>(samples.size())));
    const std::size_t index = std::clamp<std::size_t>(rank, 1, samples.size()) - 1;
    std::nth_element(samples.begin(), samples.begin() + static_cast<std::ptrdiff_t>(index), samples.end());
    return samples[index];
}

double Timing::earlierPeakMiB_ = 0;

double Timing::peakMemoryMiB() {
    return std::max(earlierPeakMiB_, stretchPeakMiB());
}

void Timing::startStretch() {
    earlierPeakMiB_ = peakMemoryMiB();
    // Writing 5 there sets the kernel's peak back to what the process holds now. Where it cannot be written, a
    // stretch's peak is the peak since the start.
    std::ofstream("/proc/self/clear_refs") << "5";
}

double Timing::stretchPeakMiB() {
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == "VmHWM:") {
            double kibibytes = 0;
            status >> kibibytes;
            return kibibytes / 1024;
        }
        status.ignore(1 << 12, '\n');
    }
    return 0;
}

std::string Timing::report() const {
    std::string text;
    char line[256];
    std::snprintf(line, sizeof line, "first frame %.0f ms\n", firstFrame_);
    text += line;
    std::snprintf(line, sizeof line, "%-26s %7s %10s %10s %10s %10s %10s %10s %9s\n", "scene", "frames", "logic p50",
                  "logic p99", "logic max", "frame p50", "frame p99", "build max", "peak MiB");
    text += line;
    for (const std::string& name : order_) {
        const Scene& figures = scenes_.at(name);
        const double build =
            figures.builds.empty() ? 0 : *std::max_element(figures.builds.begin(), figures.builds.end());
        // The longest frame: one long hold, such as a photo taken inside a tap, hides below the 99th percentile.
        const double longest =
            figures.logic.empty() ? 0 : *std::max_element(figures.logic.begin(), figures.logic.end());
        std::snprintf(line, sizeof line, "%-26s %7zu %10.3f %10.3f %10.3f %10.3f %10.3f %10.1f %9.1f\n", name.c_str(),
                      figures.logic.size(), percentile(figures.logic, 0.5), percentile(figures.logic, 0.99), longest,
                      percentile(figures.whole, 0.5), percentile(figures.whole, 0.99), build, figures.peakMiB);
        text += line;
    }
    return text;
}

}  // namespace playtest
