#include "timing.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>

namespace playtest {
namespace {

// Band i holds the durations from kShortest * kWidth^i up to the next band's start; the first band also holds all
// shorter ones and the last all longer ones.
constexpr double kShortest = 1e-4;  // milliseconds
constexpr double kWidth = 1.01;
constexpr std::size_t kBands = 2100;  // up to about 120 s

/// A figure in KiB from the kernel's page on this process, such as "VmRSS:"; 0 where it does not say. Read with the
/// C library: a thousand times a second, a stream's locale and buffers would show in the figures.
long statusKiB(const char* key) {
    std::FILE* status = std::fopen("/proc/self/status", "r");
    if (!status) return 0;
    char line[256];
    long kibibytes = 0;
    const std::size_t length = std::strlen(key);
    while (std::fgets(line, sizeof line, status)) {
        if (std::strncmp(line, key, length) == 0) {
            kibibytes = std::strtol(line + length, nullptr, 10);
            break;
        }
    }
    std::fclose(status);
    return kibibytes;
}

std::size_t bandOf(double milliseconds) {
    if (!(milliseconds > kShortest)) return 0;
    const double band = std::log(milliseconds / kShortest) / std::log(kWidth);
    return std::min(kBands - 1, static_cast<std::size_t>(band));
}

}  // namespace

void Durations::add(double milliseconds) {
    if (bands_.empty()) bands_.resize(kBands);
    ++bands_[bandOf(milliseconds)];
    ++count_;
    longest_ = std::max(longest_, milliseconds);
}

double Durations::percentile(double share) const {
    if (count_ == 0) return 0;
    const auto rank = static_cast<std::size_t>(std::ceil(share * static_cast<double>(count_)));
    const std::size_t wanted = std::clamp<std::size_t>(rank, 1, count_);
    if (wanted == count_) return longest_;
    std::size_t seen = 0;
    std::size_t band = 0;
    while (band + 1 < kBands && (seen += bands_[band]) < wanted) ++band;
    if (band + 1 == kBands) return longest_;  // the last band has no end
    // The band's middle on the scale it is cut on, and never beyond the longest duration seen.
    return std::min(longest_, kShortest * std::pow(kWidth, static_cast<double>(band) + 0.5));
}

Timing::Scene& Timing::entry(const std::string& scene) {
    auto [place, added] = scenes_.try_emplace(scene);
    if (added) order_.push_back(scene);
    return place->second;
}

void Timing::sceneBuilt(const std::string& scene, double milliseconds) {
    Scene& figures = entry(scene);
    figures.longestBuild = std::max(figures.longestBuild, milliseconds);
}

void Timing::frame(const std::string& scene, double logicMilliseconds, double wholeMilliseconds) {
    Scene& figures = entry(scene);
    figures.logic.add(logicMilliseconds);
    figures.whole.add(wholeMilliseconds);
    // Reading the kernel's figure every frame would cost more than the frame; once a second is enough.
    if (figures.logic.count() % 60 == 1) figures.peakMiB = std::max(figures.peakMiB, peakMemoryMiB());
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
    return static_cast<double>(statusKiB("VmHWM:")) / 1024;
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
        // The longest frame: one long hold, such as a photo taken inside a tap, hides below the 99th percentile.
        std::snprintf(line, sizeof line, "%-26s %7zu %10.3f %10.3f %10.3f %10.3f %10.3f %10.1f %9.1f\n", name.c_str(),
                      figures.logic.count(), figures.logic.percentile(0.5), figures.logic.percentile(0.99),
                      figures.logic.longest(), figures.whole.percentile(0.5), figures.whole.percentile(0.99),
                      figures.longestBuild, figures.peakMiB);
        text += line;
    }
    return text;
}

ResidentPeak::ResidentPeak()
    : highestKiB_(residentKiB()), reader_([this](const std::stop_token& stop) {
          while (!stop.stop_requested()) {
              const long now = residentKiB();
              long highest = highestKiB_;
              while (now > highest && !highestKiB_.compare_exchange_weak(highest, now)) {
              }
              std::this_thread::sleep_for(std::chrono::milliseconds(1));
          }
      }) {}

double ResidentPeak::take() {
    return static_cast<double>(highestKiB_.exchange(residentKiB())) / 1024;
}

long ResidentPeak::residentKiB() {
    return statusKiB("VmRSS:");
}

}  // namespace playtest
