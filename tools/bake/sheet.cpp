/*
 * Turns an SVG sheet and the sheets it includes into a Sheet: shared drawings as one piece of
 * text, and a list of pictures that can each be baked alone. Loader parses the files recursively,
 * recording which file defines and uses each id outside the pictures, and splices included
 * drawings into the including document. loadSheet() then checks those uses, splits the root's
 * children into shared text and pictures, and checks each picture's names, size and ids.
 * pictureDocument() and drawingDocument() later wrap the stored text into complete SVG documents
 * to render.
 */
#include "bake/sheet.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>

#include "bake/braces.h"
#include "bake/error.h"
#include "bake/hash.h"

namespace bake {

namespace fs = std::filesystem;

namespace {

constexpr const char* kSvgNamespace = "http://www.w3.org/2000/svg";
constexpr const char* kIncludeNamespace = "http://www.w3.org/2001/XInclude";
// Attributes of the root and of a picture that place it in the sheet; a baked picture is placed by the baker.
constexpr const char* kPlacing[] = {"x", "y", "width", "height", "viewBox", "preserveAspectRatio"};

// A nested <svg> without data-file is an ordinary drawing.
bool isPicture(const pugi::xml_node& node) {
    return node.type() == pugi::node_element && std::string_view(node.name()) == "svg" && node.attribute("data-file");
}

std::string readFile(const fs::path& file, const std::string& name) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw BakeError(name, "", "cannot be read");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

int lineAt(const std::string& text, std::ptrdiff_t offset) {
    const auto end = text.begin() + std::clamp<std::ptrdiff_t>(offset, 0, static_cast<std::ptrdiff_t>(text.size()));
    return 1 + static_cast<int>(std::count(text.begin(), end, '\n'));
}

// Covers text placed between double quotes, which is how this code writes attributes, so an
// apostrophe can stay as it is.
std::string escaped(std::string_view text) {
    std::string out;
    for (const char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            default: out += c;
        }
    }
    return out;
}

// Raw format adds no indentation or line breaks, which could show up as spaces inside drawn text.
std::string serialized(const pugi::xml_node& node) {
    std::ostringstream out;
    node.print(out, "", pugi::format_raw | pugi::format_no_declaration);
    return out.str();
}

// The ids that `url(#id)` names in a text.
void urlReferences(std::string_view text, std::vector<std::string>& out) {
    for (std::size_t at = text.find("url(#"); at != std::string_view::npos; at = text.find("url(#", at + 1)) {
        // Skips the five characters of "url(#", so "url(#sky) url(#sea)" yields sky and then sea.
        const std::size_t start = at + 5;
        std::size_t end = start;
        while (end < text.size() && text[end] != ')' && text[end] != '"' && text[end] != '\'' && text[end] != ' ')
            ++end;
        if (end > start) out.emplace_back(text.substr(start, end - start));
    }
}

// Walks elements below (and including) `node`, skipping pictures unless `node` is one.
template <typename Visit>
void eachElement(const pugi::xml_node& node, bool intoPictures, Visit&& visit) {
    // Callers pass a root's children straight in, and those include whitespace text.
    if (node.type() != pugi::node_element) return;
    visit(node);
    for (const pugi::xml_node& child : node.children()) {
        if (child.type() == pugi::node_element && (intoPictures || !isPicture(child)))
            eachElement(child, intoPictures, visit);
        // A <style> holds its rules in text; visit() sees the element and reads them.
    }
}

void references(const pugi::xml_node& element, std::vector<std::string>& out) {
    for (const pugi::xml_attribute& attribute : element.attributes()) {
        const std::string_view name = attribute.name(), value = attribute.value();
        // Matches href under any prefix, such as xlink:href. Only values starting with '#' count
        // as ids; a link to a file is left alone.
        const bool isHref = name == "href" || (name.size() > 5 && name.substr(name.size() - 5) == ":href");
        if (isHref && value.size() > 1 && value[0] == '#') out.emplace_back(value.substr(1));
        urlReferences(value, out);
    }
    if (std::string_view(element.name()) == "style") urlReferences(element.child_value(), out);
}

// Accepts "24" and "24px" as 24 and refuses "50%", since the whole text must be used up. Empty
// text needs its own test because strtod then stops exactly at the end.
double parseNumber(const char* text, bool& ok) {
    std::string s = text;
    if (s.size() > 2 && s.substr(s.size() - 2) == "px") s.resize(s.size() - 2);
    char* end = nullptr;
    const double value = std::strtod(s.c_str(), &end);
    ok = !s.empty() && end == s.c_str() + s.size() && std::isfinite(value);
    return value;
}

// Takes commas or spaces between numbers, so "0,0 64 32" gives four. One bad word empties the
// whole result, which callers then refuse by its size.
std::vector<double> parseNumbers(const char* text) {
    std::string s = text;
    std::replace(s.begin(), s.end(), ',', ' ');
    std::istringstream in(s);
    std::vector<double> out;
    std::string word;
    while (in >> word) {
        bool ok = false;
        const double value = parseNumber(word.c_str(), ok);
        if (!ok) return {};
        out.push_back(value);
    }
    return out;
}

bool plainPngName(const std::string& name) {
    const bool png = name.size() > 4 && name.compare(name.size() - 4, 4, ".png") == 0;
    // The explicit length of 3 keeps the zero byte in the set of refused characters. Without
    // separators or a leading dot, a name cannot point into another directory.
    return png && name.find_first_of(std::string("/\\\0", 3)) == std::string::npos && name[0] != '.';
}

// Loads a sheet and, in place, replaces each of its includes by the drawings of the included sheet.
class Loader {
public:
    explicit Loader(fs::path base) : base_(std::move(base)) {}

    // Doubles as the record of visited files that expandIncludes() consults.
    std::vector<fs::path> sources;
    std::map<std::string, std::string> origins;             // id -> the file that defines it
    // Kept for loadSheet() to check once all includes are loaded, because a drawing may use an id
    // that another sheet defines.
    std::vector<std::pair<std::string, std::string>> uses;  // (id, file) for ids used outside pictures

    std::unique_ptr<pugi::xml_document> load(const fs::path& file) {
        const fs::path canonical = fs::weakly_canonical(file);
        // Recorded before the includes are expanded, so that a sheet reached again through its own
        // includes is recognised and the recursion ends.
        sources.push_back(canonical);
        const std::string name = displayName(canonical, base_);
        const std::string text = readFile(canonical, name);
        auto document = std::make_unique<pugi::xml_document>();
        // Whitespace-only text is kept because it can matter between pieces of drawn text. The
        // default flags drop XML comments, so rewording one changes neither Sheet::shared nor its
        // hash.
        const pugi::xml_parse_result parsed =
            document->load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_ws_pcdata);
        if (!parsed) {
            throw BakeError(name, "",
                            "line " + std::to_string(lineAt(text, parsed.offset)) + ": " + parsed.description());
        }
        const pugi::xml_node root = document->document_element();
        if (std::string_view(root.name()) != "svg") throw BakeError(name, "", "the root is not an <svg>");

        // Ids are collected before the includes are expanded. Afterwards the copied drawings would
        // be in this tree too, and their ids, already defined by the nested load(), would be
        // reported as defined twice.
        for (const pugi::xml_node& child : root.children()) {
            if (isPicture(child)) continue;
            eachElement(child, false, [&](const pugi::xml_node& element) {
                if (const char* id = element.attribute("id").value(); *id) define(id, name);
                std::vector<std::string> used;
                references(element, used);
                for (std::string& each : used) uses.emplace_back(std::move(each), name);
            });
        }
        expandIncludes(root, canonical, name);
        return document;
    }

    void define(const std::string& id, const std::string& file) {
        // emplace leaves an existing entry alone, so `place` still holds the first file that
        // defined the id.
        const auto [place, added] = origins.emplace(id, file);
        if (added) return;
        const std::string also = place->second == file ? "" : " (also in " + place->second + ")";
        throw BakeError(file, "", "id \"" + id + "\" is defined twice" + also);
    }

private:
    fs::path base_;

    // The prefix is looked up on the root only, so a declaration on an inner element is not seen.
    // "xi:include" also passes when the root does not declare xi; another prefix must be declared
    // as XInclude.
    static bool isInclude(const pugi::xml_node& node, const pugi::xml_node& root) {
        const std::string_view name = node.name();
        const std::size_t colon = name.find(':');
        if (colon == std::string_view::npos) {
            return name == "include" && std::string_view(node.attribute("xmlns").value()) == kIncludeNamespace;
        }
        if (name.substr(colon + 1) != "include") return false;
        const std::string declared = "xmlns:" + std::string(name.substr(0, colon));
        const char* uri = root.attribute(declared.c_str()).value();
        return std::string_view(uri) == kIncludeNamespace || (!*uri && name.substr(0, colon) == "xi");
    }

    void expandIncludes(const pugi::xml_node& root, const fs::path& file, const std::string& name) {
        // Gathered first and replaced afterwards, because inserting and removing nodes would
        // disturb the walk.
        std::vector<pugi::xml_node> includes;
        eachElement(root, false, [&](const pugi::xml_node& element) {
            if (isInclude(element, root)) includes.push_back(element);
        });
        for (pugi::xml_node include : includes) {
            const std::string href = include.attribute("href").value();
            if (href.empty()) throw BakeError(name, "", "an include has no href");
            const fs::path target = fs::weakly_canonical(file.parent_path() / href);
            pugi::xml_node parent = include.parent();
            // A sheet already loaded is not copied again; its include is just removed. When two
            // sheets include the same third one, its drawings therefore appear once.
            if (std::find(sources.begin(), sources.end(), target) == sources.end()) {
                if (!fs::is_regular_file(target))
                    throw BakeError(name, "", "includes \"" + href + "\", which is missing");
                // The nested load() returns with its own includes expanded. Only the root's
                // children are copied, so the included root's attributes are lost and so are its
                // pictures. Inserting before the include keeps the drawings in order.
                const auto included = load(target);
                for (const pugi::xml_node& child : included->document_element().children())
                    if (!isPicture(child)) parent.insert_copy_before(child, include);
            }
            parent.remove_child(include);
        }
    }
};

}  // namespace

int Picture::columns() const {
    // Halves round away from zero, so 12.5 gives 13, and a picture too small for one pixel still
    // gets one.
    return std::max(1, static_cast<int>(std::lround(width * shownX)));
}
int Picture::rows() const {
    return std::max(1, static_cast<int>(std::lround(height * shownY)));
}

std::string displayName(const fs::path& file, const fs::path& base) {
    if (base.empty()) return file.string();
    // Only the base is made canonical here, so `file` must already be, or the textual comparison
    // can miss. With base /art, /rigs/a.svg would become ../rigs/a.svg, so the full path is
    // returned instead.
    const fs::path relative = file.lexically_relative(fs::weakly_canonical(base));
    if (relative.empty() || *relative.begin() == "..") return file.string();
    return relative.string();
}

std::string numberText(double value) {
    // Negative zero equals zero and would otherwise print as "-0".
    if (value == 0) return "0";
    char text[32];
    // Ten significant digits hide rounding noise: 0.1 + 0.2 prints as 0.3.
    std::snprintf(text, sizeof text, "%.10g", value);
    return text;
}

Sheet loadSheet(const fs::path& file, const fs::path& base) {
    Loader loader(base);
    const std::unique_ptr<pugi::xml_document> document = loader.load(file);
    const pugi::xml_node root = document->document_element();

    Sheet sheet;
    sheet.file = fs::weakly_canonical(file);
    sheet.name = displayName(sheet.file, base);
    sheet.sources = loader.sources;
    for (const auto& [id, origin] : loader.origins) sheet.drawings.insert(id);
    for (const auto& [id, origin] : loader.uses)
        if (!sheet.drawings.count(id)) throw BakeError(origin, "", "uses id \"" + id + "\", which is not defined");

    bool namespaced = false;
    for (const pugi::xml_attribute& attribute : root.attributes()) {
        const std::string_view name = attribute.name();
        // The remaining attributes, such as a fill or a namespace prefix, are carried over because
        // the drawings may rely on them.
        if (std::find(std::begin(kPlacing), std::end(kPlacing), name) != std::end(kPlacing)) continue;
        namespaced = namespaced || name == "xmlns";
        sheet.rootAttributes += " " + std::string(name) + "=\"" + escaped(attribute.value()) + "\"";
    }
    if (!namespaced) sheet.rootAttributes.insert(0, std::string(" xmlns=\"") + kSvgNamespace + "\"");

    // Shared by all pictures of the sheet, so two pictures cannot define the same id.
    std::unordered_set<std::string> pictureIds;
    for (const pugi::xml_node& child : root.children()) {
        if (!isPicture(child)) {
            sheet.shared += serialized(child);
            continue;
        }
        Picture picture;
        picture.pattern = child.attribute("data-file").value();
        const std::string& what = picture.pattern;
        picture.files = expandBraces(picture.pattern);
        for (const std::string& each : picture.files)
            if (!plainPngName(each))
                throw BakeError(sheet.name, what, "\"" + each + "\" is not a plain .png file name");

        bool wideOk = false, highOk = false;
        picture.width = parseNumber(child.attribute("width").value(), wideOk);
        picture.height = parseNumber(child.attribute("height").value(), highOk);
        if (!wideOk || !highOk || picture.width <= 0 || picture.height <= 0)
            throw BakeError(sheet.name, what, "width and height must be numbers of points above 0");
        // Without a viewBox, one unit is one point: a 24 by 16 picture gets "0 0 24 16".
        std::string viewBox = numberText(0) + " 0 " + numberText(picture.width) + " " + numberText(picture.height);
        if (const pugi::xml_attribute given = child.attribute("viewBox")) {
            const std::vector<double> box = parseNumbers(given.value());
            if (box.size() != 4 || box[2] <= 0 || box[3] <= 0)
                throw BakeError(sheet.name, what,
                                "viewBox \"" + std::string(given.value()) + "\" is not x y width height");
            viewBox = given.value();
        }
        if (const pugi::xml_attribute shown = child.attribute("data-shown")) {
            const std::vector<double> scale = parseNumbers(shown.value());
            const bool ok = (scale.size() == 1 || scale.size() == 2) &&
                            std::all_of(scale.begin(), scale.end(), [](double s) { return s > 0 && s <= 16; });
            if (!ok) throw BakeError(sheet.name, what, "data-shown must be one or two scales above 0");
            // A single scale is both first and last, so "2" sets both axes to 2, while "1 0.5"
            // halves only the height.
            picture.shownX = scale[0];
            picture.shownY = scale.back();
        }

        std::vector<std::string> used;
        // A picture is baked alone, so it may use its own ids and the shared ones; an id from
        // another picture counts as not defined.
        std::unordered_set<std::string> own;
        eachElement(child, true, [&](const pugi::xml_node& element) {
            if (const char* id = element.attribute("id").value(); *id) {
                if (sheet.drawings.count(id) || !pictureIds.insert(id).second)
                    throw BakeError(sheet.name, what, "id \"" + std::string(id) + "\" is defined twice");
                own.insert(id);
            }
            references(element, used);
        });
        for (const std::string& id : used)
            if (!sheet.drawings.count(id) && !own.count(id))
                throw BakeError(sheet.name, what, "uses id \"" + id + "\", which is not defined");

        // The edits go to a copy in a separate document, leaving the sheet's tree as it was.
        pugi::xml_document placed;
        pugi::xml_node copy = placed.append_copy(child);
        // Removed before the new values are prepended, or the element would carry the same
        // attribute twice.
        for (const char* name : kPlacing) copy.remove_attribute(name);
        copy.remove_attribute("data-file");
        copy.remove_attribute("data-shown");
        // With "none" the viewBox fills width and height exactly, stretching if the proportions
        // differ. Prepending in this order leaves width first.
        copy.prepend_attribute("preserveAspectRatio") = "none";
        copy.prepend_attribute("viewBox") = viewBox.c_str();
        copy.prepend_attribute("height") = numberText(picture.height).c_str();
        copy.prepend_attribute("width") = numberText(picture.width).c_str();
        picture.xml = serialized(copy);
        sheet.pictures.push_back(std::move(picture));
    }
    // Runs after the loop because the loop fills sheet.shared. Editing a picture leaves this value
    // alone.
    sheet.sharedHash = Hash().add(sheet.rootAttributes).add(sheet.shared).value();
    return sheet;
}

// The viewBox is in points and the canvas in pixels, so a 24 by 24 picture on 48 by 48 pixels gets
// two pixels a point. Drawings inside <defs> appear only where the picture uses them.
std::string pictureDocument(const Sheet& sheet, const Picture& picture, int pixelsWide, int pixelsHigh) {
    return "<svg" + sheet.rootAttributes + " width=\"" + std::to_string(pixelsWide) + "\" height=\"" +
           std::to_string(pixelsHigh) + "\" viewBox=\"0 0 " + numberText(picture.width) + " " +
           numberText(picture.height) + "\" preserveAspectRatio=\"none\"><defs>" + sheet.shared + "</defs>" +
           picture.xml + "</svg>";
}

// The view is not multiplied by the scale. With scale 2 and a view from -8 to 8 on 32 pixels, the
// drawing's point x = 3 lies at 6 units, which is pixel (6 + 8) * 2 = 28. The fixed id on <use>
// gives SvgRender::inkOfElement() a name for the scaled drawing.
std::string drawingDocument(const Sheet& sheet, const std::string& id, double scale, const Box& view, int pixelsWide,
                            int pixelsHigh) {
    return "<svg" + sheet.rootAttributes + " width=\"" + std::to_string(pixelsWide) + "\" height=\"" +
           std::to_string(pixelsHigh) + "\" viewBox=\"" + numberText(view.x) + " " + numberText(view.y) + " " +
           numberText(view.width) + " " + numberText(view.height) + "\" preserveAspectRatio=\"none\"><defs>" +
           sheet.shared + "</defs><use id=\"baked-drawing\" href=\"#" + escaped(id) + "\" transform=\"scale(" +
           numberText(scale) + ")\"/></svg>";
}

}  // namespace bake
