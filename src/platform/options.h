#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace platform {

/// What the command line asks of the desktop program.
struct Options {
    bool help = false;
    bool version = false;
    bool fullscreen = false;
    bool verbose = false;
    int width = 1280;
    int height = 768;
    std::optional<std::uint64_t> seed;
};

/// The arguments after the program's name. A bad one gives the one line that says what is wrong with it.
std::variant<Options, std::string> parseOptions(std::span<const std::string_view> arguments);

/// The text of --help.
std::string usage();

}  // namespace platform
