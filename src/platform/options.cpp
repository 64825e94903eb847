/*
 * Turns the command line into an Options value, or into a one-line error at the first argument it
 * cannot accept. parseOptions walks the arguments once, splits off or fetches a value where the
 * option wants one, and passes it to windowSize or wholeNumber, which give nothing for malformed
 * text. The results hold no views into the arguments.
 */
#include "platform/options.h"

#include <charconv>

namespace platform {
namespace {

constexpr int kSmallestSide = 320;
constexpr int kLargestSide = 16384;

// The whole text must be the number: from_chars stops at the first character that doesn't fit, so
// "12px" leaves `end` short and is refused, as is a number too large for the type.
template <class Number>
std::optional<Number> wholeNumber(std::string_view text) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Splits at the first lowercase x: "800x600" gives 800 and 600, while "800x600x2" fails because
// "600x2" is no whole number. Both bounds are themselves allowed.
std::optional<std::pair<int, int>> windowSize(std::string_view text) {
    const std::size_t cross = text.find('x');
    if (cross == std::string_view::npos) return std::nullopt;
    const auto width = wholeNumber<int>(text.substr(0, cross));
    const auto height = wholeNumber<int>(text.substr(cross + 1));
    if (!width || !height) return std::nullopt;
    const auto fits = [](int side) { return side >= kSmallestSide && side <= kLargestSide; };
    if (!fits(*width) || !fits(*height)) return std::nullopt;
    return std::pair{*width, *height};
}

}  // namespace

std::variant<Options, std::string> parseOptions(std::span<const std::string_view> arguments) {
    Options options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        std::string_view name = arguments[i];
        // Empty optional and empty text differ: "--seed=" has an attached value of no characters,
        // which is refused below instead of the next argument being taken.
        std::optional<std::string_view> attached;
        if (const std::size_t equals = name.find('='); name.starts_with("--") && equals != std::string_view::npos) {
            attached = name.substr(equals + 1);
            name = name.substr(0, equals);
        }
        const bool takesValue = name == "--size" || name == "--seed";
        if (attached && !takesValue) return "option " + std::string(name) + " takes no value";

        std::string_view value;
        if (takesValue) {
            if (attached) {
                value = *attached;
            } else if (i + 1 < arguments.size()) {
                // Stepping `i` here keeps the loop from reading the value as an option of its own.
                value = arguments[++i];
            } else {
                return "option " + std::string(name) + " needs a value";
            }
        }

        if (name == "--help" || name == "-h") {
            // Parsing goes on, so a bad argument after this one still gives an error.
            options.help = true;
        } else if (name == "--version") {
            options.version = true;
        } else if (name == "--fullscreen") {
            options.fullscreen = true;
        } else if (name == "--verbose") {
            options.verbose = true;
        } else if (name == "--size") {
            const auto size = windowSize(value);
            if (!size) {
                return "--size wants WIDTHxHEIGHT, each from " + std::to_string(kSmallestSide) + " to " +
                       std::to_string(kLargestSide) + ", not '" + std::string(value) + "'";
            }
            options.width = size->first;
            options.height = size->second;
        } else if (name == "--seed") {
            options.seed = wholeNumber<std::uint64_t>(value);
            if (!options.seed) return "--seed wants a whole number from 0 up, not '" + std::string(value) + "'";
        } else {
            // `i` still points at the option here, since only --size and --seed move it on.
            return "unknown option '" + std::string(arguments[i]) + "' (try --help)";
        }
    }
    return options;
}

std::string usage() {
    // The default size is written out here and must change together with the one in Options.
    return "Usage: grocery-house [options]\n"
           "A supermarket game for small children.\n"
           "\n"
           "  --help          show this text and end\n"
           "  --version       show the version and end\n"
           "  --fullscreen    fill the screen\n"
           "  --size WxH      the window's size (default 1280x768)\n"
           "  --seed N        play with this random seed, to repeat a game exactly\n"
           "  --verbose       print the engine's log and every host call on standard error\n";
}

}  // namespace platform
