/*
 * Reads the atlas text line by line into a page name and a map of regions, working on views of the
 * text and copying only what it keeps. A malformed line throws with its number, so a returned
 * atlas has a page and its regions lie within the page, give or take rounding.
 */
#include "engine/skeleton/atlas.h"

#include <cstdlib>
#include <vector>

#include "engine/core/asset_error.h"

namespace engine {
namespace {

std::string_view trimmed(std::string_view text) {
    // The carriage return is in the set so that lines ending in CR LF read the same.
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

std::vector<std::string_view> words(std::string_view text) {
    std::vector<std::string_view> result;
    while (!(text = trimmed(text)).empty()) {
        const auto end = text.find_first_of(" \t");
        result.push_back(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view() : text.substr(end);
    }
    return result;
}

bool toFraction(std::string_view word, float& value) {
    const std::string copy(word);
    char* end = nullptr;
    value = std::strtof(copy.c_str(), &end);
    // The whole word must be used up, so "0.5x" is refused; NaN fails both comparisons. The copy
    // is there because strtof needs a terminated string.
    return !copy.empty() && end == copy.c_str() + copy.size() && value >= 0 && value <= 1;
}

}  // namespace

Atlas Atlas::parse(std::string_view text, const std::string& name) {
    Atlas atlas;
    int lineNumber = 0;
    while (!text.empty()) {
        const auto end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        // Counted before blank and comment lines are skipped, so that errors name the line an
        // editor shows.
        ++lineNumber;
        line = trimmed(line.substr(0, line.find('#')));
        if (line.empty()) continue;
        const auto fail = [&](const std::string& problem) {
            throw AssetError(name, "line " + std::to_string(lineNumber) + ": " + problem);
        };
        const std::string_view record = line.substr(0, line.find_first_of(" \t"));
        const std::string_view rest = trimmed(line.substr(record.size()));
        if (record == "page") {
            if (rest.empty()) fail("a page needs its picture file");
            atlas.page = rest;
        } else if (record == "region") {
            const std::vector<std::string_view> parts = words(rest);
            // The last four words are the numbers and all before them is the name, which may hold
            // spaces: "left arm 0 0 0.5 0.5" has six words.
            if (parts.size() < 5) fail("a region needs a name, left, top, width and height");
            float values[4];
            for (int i = 0; i < 4; ++i) {
                if (!toFraction(parts[parts.size() - 4 + i], values[i]))
                    fail("a region's place is four fractions 0..1");
            }
            // The small excess lets through fractions that were rounded when written.
            if (values[0] + values[2] > 1.0001f || values[1] + values[3] > 1.0001f) fail("a region leaves its page");
            // The words are views into `rest`, so the pointer difference is an offset: in "left
            // arm 0 0 0.5 0.5" the first number starts at 9, and trimming the nine characters
            // before it leaves "left arm".
            const std::string_view regionName = trimmed(rest.substr(0, parts[parts.size() - 4].data() - rest.data()));
            // A name given twice keeps its last place.
            atlas.regions.insert_or_assign(std::string(regionName), Rect{values[0], values[1], values[2], values[3]});
        } else {
            fail("unknown record \"" + std::string(record) + "\"");
        }
    }
    if (atlas.page.empty()) throw AssetError(name, "no page");
    return atlas;
}

}  // namespace engine
