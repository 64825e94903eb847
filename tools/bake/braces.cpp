/*
 * Turns one pattern into a list of strings by recursion. expandBraces takes the first group that
 * is a real choice, either a number range or comma-separated parts that are expanded in turn, and
 * joins the text before it with each choice and each expansion of the text after it. Later groups
 * therefore vary fastest: "{a,b}{1..2}" gives a1, a2, b1, b2.
 */
#include "bake/braces.h"

#include <charconv>
#include <cstdlib>
#include <optional>

namespace bake {
namespace {

// The matching close of the brace at `open`, or npos.
std::size_t closingBrace(const std::string& text, std::size_t open) {
    int depth = 0;
    for (std::size_t i = open; i < text.size(); ++i) {
        if (text[i] == '{') ++depth;
        if (text[i] == '}' && --depth == 0) return i;
    }
    return std::string::npos;
}

// The top-level comma-separated parts of a brace's body.
std::vector<std::string> splitTopLevel(const std::string& body) {
    // Starting with one empty part keeps empty choices: "a," gives "a" and "", while a body
    // without a comma gives a single part.
    std::vector<std::string> parts{""};
    int depth = 0;
    for (const char c : body) {
        if (c == ',' && depth == 0) {
            parts.emplace_back();
            continue;
        }
        if (c == '{') ++depth;
        if (c == '}') --depth;
        parts.back() += c;
    }
    return parts;
}

std::optional<long> wholeNumber(const std::string& text) {
    long value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // The number must fill the whole text, so "4x" and "" are refused and the body is then treated
    // as a comma list.
    if (text.empty() || error != std::errc{} || stop != end) return std::nullopt;
    return value;
}

// "4..7", "07..10" or "9..1": the numbers, padded when either end has a leading zero.
std::optional<std::vector<std::string>> range(const std::string& body) {
    const std::size_t dots = body.find("..");
    if (dots == std::string::npos) return std::nullopt;
    const std::string first = body.substr(0, dots), last = body.substr(dots + 2);
    const auto from = wholeNumber(first), to = wholeNumber(last);
    if (!from || !to) return std::nullopt;
    const auto padded = [](const std::string& s) {
        const std::size_t digits = s[0] == '-' ? 1 : 0;
        return s.size() > digits + 1 && s[digits] == '0';
    };
    // The width counts a minus sign, and 0 turns padding off. "07..10" gives width 2, so 7 becomes
    // "07"; "7..10" gives 0, so 7 stays "7".
    const std::size_t width = padded(first) || padded(last) ? std::max(first.size(), last.size()) : 0;
    std::vector<std::string> out;
    const long step = *from <= *to ? 1 : -1;
    for (long n = *from;; n += step) {
        std::string digits = std::to_string(std::labs(n));
        const std::size_t sign = n < 0 ? 1 : 0;
        if (digits.size() + sign < width) digits.insert(0, width - digits.size() - sign, '0');
        out.push_back((n < 0 ? "-" : "") + digits);
        // Tested after the push, so both ends are included and "5..5" gives one number.
        if (n == *to) break;
    }
    return out;
}

}  // namespace

std::vector<std::string> expandBraces(const std::string& pattern) {
    for (std::size_t open = pattern.find('{'); open != std::string::npos; open = pattern.find('{', open + 1)) {
        const std::size_t close = closingBrace(pattern, open);
        if (close == std::string::npos) break;
        const std::string head = pattern.substr(0, open);
        const std::string body = pattern.substr(open + 1, close - open - 1);
        const std::string tail = pattern.substr(close + 1);

        std::vector<std::string> choices;
        if (auto numbers = range(body)) {
            choices = std::move(*numbers);
        } else {
            const std::vector<std::string> parts = splitTopLevel(body);
            if (parts.size() < 2) continue;  // "{x}" is not a choice; look for a later brace.
            for (const std::string& part : parts)
                for (std::string& each : expandBraces(part)) choices.push_back(std::move(each));
        }
        std::vector<std::string> out;
        // An empty tail expands to one empty string, not to an empty list, so a group at the end
        // of the pattern still yields its choices.
        const std::vector<std::string> tails = expandBraces(tail);
        for (const std::string& choice : choices)
            for (const std::string& rest : tails) out.push_back(head + choice + rest);
        return out;
    }
    return {pattern};
}

}  // namespace bake
