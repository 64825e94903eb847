#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace playtest {

/// What the command line asks of a play-through.
struct Options {
    std::string route;
    std::uint64_t seed = 1;
    std::string shotsFolder;  // Empty: no screenshots.
    float monkeySeconds = 0;  // Game seconds of random play in each scene before the route goes on.
    bool timing = false;
    bool sound = false;  // The game's own mixer instead of silence, so that its sound counts in the timing.
    int rounds = 1;      // The route is played this many times over in one run, for memory that grows.
    int width = 1280;    // The size of the screen drawn on, in pixels.
    int height = 768;
};

/// Nothing, with `error` set, when the arguments are wrong.
std::optional<Options> parseOptions(const std::vector<std::string>& arguments, std::string& error);

extern const char* const kUsage;

}  // namespace playtest
