#include "options.h"

#include <charconv>

namespace playtest {

const char* const kUsage =
    "usage: playtest ROUTE [--seed N] [--shots DIR] [--monkey SECONDS] [--timing]\n"
    "Plays the game without a display or sound card, on a fixed time step, through the same input path as a finger.\n"
    "Exits 0 only if the route was finished and no file or animation was missing.\n";

namespace {

template <class T>
bool parseNumber(const std::string& text, T& value) {
    const char* end = text.data() + text.size();
    auto [stop, problem] = std::from_chars(text.data(), end, value);
    return problem == std::errc{} && stop == end;
}

}  // namespace

std::optional<Options> parseOptions(const std::vector<std::string>& arguments, std::string& error) {
    Options options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        const bool hasValue = i + 1 < arguments.size();
        if (argument == "--timing") {
            options.timing = true;
        } else if (argument == "--seed" || argument == "--shots" || argument == "--monkey") {
            if (!hasValue) {
                error = argument + " needs a value";
                return std::nullopt;
            }
            const std::string& value = arguments[++i];
            if (argument == "--shots") {
                options.shotsFolder = value;
            } else if (argument == "--seed" && !parseNumber(value, options.seed)) {
                error = "--seed takes a whole number, not \"" + value + "\"";
                return std::nullopt;
            } else if (argument == "--monkey" && (!parseNumber(value, options.monkeySeconds) ||
                                                  !(options.monkeySeconds >= 0 && options.monkeySeconds < 1e6f))) {
                error = "--monkey takes a number of seconds, not \"" + value + "\"";
                return std::nullopt;
            }
        } else if (argument.starts_with("-")) {
            error = "unknown option " + argument;
            return std::nullopt;
        } else if (options.route.empty()) {
            options.route = argument;
        } else {
            error = "one route at a time, not \"" + argument + "\" as well";
            return std::nullopt;
        }
    }
    if (options.route.empty()) {
        error = "which route?";
        return std::nullopt;
    }
    return options;
}

}  // namespace playtest
