/*
 * Works out row positions for the pictures in an SVG sheet and writes them back by splicing text.
 * The parsed document is only read, for sizes and for the offset of each start tag; the output is
 * the caller's own text with those tags replaced, which is why the other bytes survive. Edits have
 * to stay in the order of their tags, since the final copy walks the text once from front to back.
 */
#include "bake/arrange.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <sstream>
#include <vector>

#include "bake/error.h"
#include "bake/sheet.h"

namespace bake {

namespace {

constexpr double kGap = 20;             // points between pictures
constexpr double kDefaultWidth = 1600;  // rows wrap here when the root gives no width

// A start tag in the text: from its '<' to just past its '>'.
struct Tag {
    std::size_t begin = 0, end = 0;
};

// nameOffset points at the element's name, one past its '<', so it must be at least 1. Quotes are
// tracked because a '>' inside an attribute's value does not end the tag.
Tag tagAt(const std::string& text, std::size_t nameOffset) {
    Tag tag{nameOffset - 1, nameOffset};
    char quote = 0;
    for (; tag.end < text.size(); ++tag.end) {
        const char c = text[tag.end];
        if (quote) {
            if (c == quote) quote = 0;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '>') {
            ++tag.end;
            break;
        }
    }
    return tag;
}

bool isNameChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' || c == ':' || c == '.';
}

// Sets one attribute in a start tag, in place when it is there, after the element's name when not.
std::string withAttribute(std::string tag, const std::string& name, const std::string& value) {
    char quote = 0;
    for (std::size_t i = 1; i < tag.size(); ++i) {
        const char c = tag[i];
        if (quote) {
            if (c == quote) quote = 0;
            continue;
        }
        if (c == '"' || c == '\'') {
            quote = c;
            continue;
        }
        // The match must be a whole name: "x" is found neither inside "data-x" nor at the start of
        // "xlink:href".
        if (isNameChar(tag[i - 1]) || tag.compare(i, name.size(), name) != 0) continue;
        std::size_t at = i + name.size();
        if (at < tag.size() && isNameChar(tag[at])) continue;
        while (at < tag.size() && std::isspace(static_cast<unsigned char>(tag[at]))) ++at;
        if (at >= tag.size() || tag[at] != '=') continue;
        ++at;
        while (at < tag.size() && std::isspace(static_cast<unsigned char>(tag[at]))) ++at;
        if (at >= tag.size() || (tag[at] != '"' && tag[at] != '\'')) continue;
        const std::size_t close = tag.find(tag[at], at + 1);
        if (close == std::string::npos) break;
        // Only the text between the quotes changes and the tag keeps its own quote marks. The
        // value is not escaped, so it must hold no quote.
        return tag.substr(0, at + 1) + value + tag.substr(close);
    }
    std::size_t nameEnd = 1;
    while (nameEnd < tag.size() && isNameChar(tag[nameEnd])) ++nameEnd;
    return tag.substr(0, nameEnd) + " " + name + "=\"" + value + "\"" + tag.substr(nameEnd);
}

// strtod reads a leading number and leaves the rest, so "120px" gives 120, while an empty text,
// "auto" or "inf" gives the fallback.
double number(const char* text, double fallback) {
    char* end = nullptr;
    const double value = std::strtod(text, &end);
    return end != text && std::isfinite(value) ? value : fallback;
}

}  // namespace

std::string arrangeSheet(const std::string& text, const std::string& name) {
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_buffer(text.data(), text.size(), pugi::parse_minimal);
    if (!parsed) throw BakeError(name, "", parsed.description());
    const pugi::xml_node root = document.document_element();

    std::vector<double> box;
    {
        std::istringstream in(root.attribute("viewBox").value());
        for (double v; in >> v;) {
            box.push_back(v);
            if (in.peek() == ',') in.ignore();
        }
    }
    const bool hasBox = box.size() == 4;
    const double left = hasBox ? box[0] : 0, top = hasBox ? box[1] : 0;
    const double rootWidth = hasBox ? box[2] : number(root.attribute("width").value(), kDefaultWidth);
    const double rootHeight = hasBox ? box[3] : number(root.attribute("height").value(), 0);

    struct Edit {
        Tag tag;
        std::string replacement;
    };
    std::vector<Edit> edits;
    double x = left + kGap, y = top + kGap, rowHeight = 0, right = 0;
    for (const pugi::xml_node& child : root.children("svg")) {
        if (!child.attribute("data-file")) continue;
        const double w = number(child.attribute("width").value(), 0), h = number(child.attribute("height").value(), 0);
        // With a root width of 1600, left at 0 and pictures 700 wide, the first two start at 20
        // and 740; the third would reach 1460 + 700 + 20 = 2180 and wraps. The test on x keeps a
        // picture wider than the sheet from leaving an empty row above it.
        if (x > left + kGap && x + w + kGap > left + std::max(rootWidth, w + 2 * kGap)) {
            x = left + kGap;
            y += rowHeight + kGap;
            rowHeight = 0;
        }
        const Tag tag = tagAt(text, static_cast<std::size_t>(child.offset_debug()));
        std::string start = text.substr(tag.begin, tag.end - tag.begin);
        start = withAttribute(withAttribute(start, "y", numberText(y)), "x", numberText(x));
        edits.push_back({tag, start});
        x += w + kGap;
        // x already includes the gap after the picture, so right holds the widest row with its
        // closing margin.
        right = std::max(right, x);
        rowHeight = std::max(rowHeight, h);
    }
    const double neededWidth = right - left, neededHeight = y + rowHeight + kGap - top;

    // The root grows to hold the rows, and only when it must.
    if (neededWidth > rootWidth + 1e-9 || neededHeight > rootHeight + 1e-9) {
        const double w = std::max(rootWidth, neededWidth), h = std::max(rootHeight, neededHeight);
        const Tag tag = tagAt(text, static_cast<std::size_t>(root.offset_debug()));
        std::string start = text.substr(tag.begin, tag.end - tag.begin);
        // Only attributes the root already has are changed, so a root without width, height and
        // viewBox gets its own tag back.
        if (root.attribute("width")) start = withAttribute(start, "width", numberText(w));
        if (root.attribute("height")) start = withAttribute(start, "height", numberText(h));
        if (hasBox) {
            start = withAttribute(start, "viewBox",
                                  numberText(left) + " " + numberText(top) + " " + numberText(w) + " " + numberText(h));
        }
        // The root's tag comes before those of its children in the text, so its edit goes first.
        edits.insert(edits.begin(), {tag, start});
    }

    std::string out;
    std::size_t at = 0;
    for (const Edit& edit : edits) {
        out.append(text, at, edit.tag.begin - at);
        out += edit.replacement;
        at = edit.tag.end;
    }
    out.append(text, at, std::string::npos);
    return out;
}

}  // namespace bake
