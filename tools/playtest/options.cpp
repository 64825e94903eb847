/*
 * Reads the command line in one pass from left to right into an Options that starts with its
 * defaults. The first problem ends the pass with a message in `error` and no result, so a caller
 * never sees half-read options. Numbers must fill their whole argument, and a repeated option
 * overrides the earlier one, while a second route is refused.
 */
#include "options.h"

#include <charconv>

namespace playtest {

const char* const kUsage =
    "usage: playtest ROUTE [--seed N] [--shots DIR] [--monkey SECONDS] [--timing] [--size WIDTHxHEIGHT] [--rounds N]\n"
    "                [--sound]\n"
    "Plays the game without a display or sound card, on a fixed time step, through the same input path as a finger.\n"
    "With --sound the game's mixer decodes and mixes its sound as in the window, for a device that hears nothing.\n"
    "Exits 0 only if the route was finished and no file or animation was missing.\n";

namespace {

template <class T>
bool parseNumber(const std::string& text, T& value) {
    // from_chars stops at the first character that doesn't fit, so the end is compared too:
    // "12abc" stops at "a" and is refused, though `value` already holds 12. Empty text and a
    // leading space or plus fail as well, and so does a minus for the unsigned seed.
    const char* end = text.data() + text.size();
    auto [stop, problem] = std::from_chars(text.data(), end, value);
    return problem == std::errc{} && stop == end;
}

/// "1920x1080" into its two sides, each from 320 to 4096 pixels.
bool parseSize(const std::string& text, int& width, int& height) {
    // Splits at the first "x". In "800x600x2" the second part is "600x2", which parseNumber
    // refuses.
    const std::size_t cross = text.find('x');
    if (cross == std::string::npos) return false;
    // Read into locals so that `width` and `height` keep their old values unless both sides are
    // good.
    int w = 0;
    int h = 0;
    if (!parseNumber(text.substr(0, cross), w) || !parseNumber(text.substr(cross + 1), h)) return false;
    if (w < 320 || h < 320 || w > 4096 || h > 4096) return false;
    width = w;
    height = h;
    return true;
}

}  // namespace

std::optional<Options> parseOptions(const std::vector<std::string>& arguments, std::string& error) {
    Options options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        const bool hasValue = i + 1 < arguments.size();
        if (argument == "--timing") {
            options.timing = true;
        } else if (argument == "--sound") {
            options.sound = true;
        } else if (argument == "--seed" || argument == "--shots" || argument == "--monkey" || argument == "--size" ||
                   argument == "--rounds") {
            if (!hasValue) {
                error = argument + " needs a value";
                return std::nullopt;
            }
            // Steps over the value so that the loop doesn't read it again as a route. It is taken
            // whatever it looks like: in "--monkey -5" the -5 gets here and is refused by the
            // range test.
            const std::string& value = arguments[++i];
            // Apart from --shots, each branch is entered only on failure. Its condition does the
            // parsing and stores the result, so for "--seed 7" the condition sets the seed to 7,
            // turns out false, and no later branch matches.
            if (argument == "--shots") {
                options.shotsFolder = value;
            } else if (argument == "--seed" && !parseNumber(value, options.seed)) {
                error = "--seed takes a whole number, not \"" + value + "\"";
                return std::nullopt;
            } else if (argument == "--size" && !parseSize(value, options.width, options.height)) {
                error = "--size takes WIDTHxHEIGHT, each from 320 to 4096, not \"" + value + "\"";
                return std::nullopt;
            } else if (argument == "--rounds" &&
                       (!parseNumber(value, options.rounds) || options.rounds < 1 || options.rounds > 100)) {
                error = "--rounds takes a number from 1 to 100, not \"" + value + "\"";
                return std::nullopt;
            } else if (argument == "--monkey" && (!parseNumber(value, options.monkeySeconds) ||
                                                  !(options.monkeySeconds >= 0 && options.monkeySeconds < 1e6f))) {
                // The range test is written as a negation so that "nan" ends here too: from_chars
                // accepts it, but it fails both comparisons.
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
    // Options alone are not enough, so "--timing" by itself is refused.
    if (options.route.empty()) {
        error = "which route?";
        return std::nullopt;
    }
    return options;
}

}  // namespace playtest
