/*
 * Turns an XML property list into a tree of typed values and answers typed lookups in it. Loading
 * finds and reads the file, parsing checks the outer elements, and a recursive reader converts
 * each element by its name, throwing AssetError on unknown elements and malformed numbers. Lookups
 * do not throw for an absent key or a value of another kind: they give null, an empty text or the
 * caller's fallback.
 */
#include "engine/data/property_list.h"

#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <pugixml.hpp>
#include <sstream>

#include "engine/core/asset_error.h"
#include "engine/core/files.h"

namespace engine {
namespace {

class Reader {
public:
    explicit Reader(const std::string& name) : name_(name) {}

    PlistValue value(const pugi::xml_node& node) const {
        const std::string_view kind = node.name();
        // Copies of this value share the one dictionary through the pointer.
        if (kind == "dict") return PlistValue(std::make_shared<const Dictionary>(entries(node)));
        if (kind == "array") {
            PlistValue::Array items;
            for (const pugi::xml_node& child : elements(node)) items.push_back(value(child));
            return PlistValue(std::move(items));
        }
        // The std::string must be spelled out: a bare const char* would choose the bool
        // constructor. An element without text gives an empty string.
        if (kind == "string" || kind == "date") return PlistValue(std::string(node.child_value()));
        // Data stays encoded; the line breaks and indents of the file are taken out.
        if (kind == "data") return PlistValue(withoutBlanks(node.child_value()));
        if (kind == "integer") return PlistValue(integer(node.child_value()));
        if (kind == "real") return PlistValue(real(node.child_value()));
        if (kind == "true") return PlistValue(true);
        if (kind == "false") return PlistValue(false);
        fail("unknown element <" + std::string(kind) + ">");
    }

    Dictionary::Entries entries(const pugi::xml_node& dict) const {
        Dictionary::Entries result;
        const std::vector<pugi::xml_node> children = elements(dict);
        // Keys sit at even places, each followed by its value. Text between the elements has been
        // left out, so it cannot shift the pairs.
        for (std::size_t i = 0; i < children.size(); i += 2) {
            if (std::string_view(children[i].name()) != "key") {
                fail("a dictionary holds <" + std::string(children[i].name()) + "> where a <key> belongs");
            }
            const std::string key = children[i].child_value();
            // Checked before children[i + 1] is read. With three elements, the key at place 2 has
            // nothing after it and fails here.
            if (i + 1 == children.size()) fail("the key \"" + key + "\" has no value");
            // When a key is repeated, the last value wins.
            result.insert_or_assign(key, value(children[i + 1]));
        }
        return result;
    }

    [[noreturn]] void fail(const std::string& problem) const { throw AssetError(name_, problem); }

private:
    static std::vector<pugi::xml_node> elements(const pugi::xml_node& parent) {
        std::vector<pugi::xml_node> result;
        for (const pugi::xml_node& child : parent.children()) {
            if (child.type() == pugi::node_element) result.push_back(child);
        }
        return result;
    }

    static std::string_view trimmed(std::string_view text) {
        const auto first = text.find_first_not_of(" \t\r\n");
        // For blank text first is npos, and substr would throw.
        if (first == std::string_view::npos) return {};
        return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
    }

    static std::string withoutBlanks(std::string_view text) {
        std::string result;
        for (char c : text) {
            if (c != ' ' && c != '\t' && c != '\r' && c != '\n') result += c;
        }
        return result;
    }

    std::int64_t integer(std::string_view text) const {
        const std::string_view digits = trimmed(text);
        std::int64_t result = 0;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), result);
        // from_chars stops at the first character it cannot use, so "12px" reads 12 but leaves end
        // short of the text and fails. A value too large for 64 bits sets error.
        if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) {
            fail("\"" + std::string(text) + "\" is not an integer");
        }
        return result;
    }

    double real(std::string_view text) const {
        // strtod needs a terminating zero, which a string_view does not promise, hence the copy.
        const std::string digits(trimmed(text));
        char* end = nullptr;
        const double result = std::strtod(digits.c_str(), &end);
        if (digits.empty() || end != digits.c_str() + digits.size())
            fail("\"" + std::string(text) + "\" is not a number");
        return result;
    }

    const std::string& name_;
};

}  // namespace

std::optional<double> PlistValue::number() const {
    // Widening is exact up to 2^53; larger integers may be rounded.
    if (const auto* integer = std::get_if<std::int64_t>(&value_)) return static_cast<double>(*integer);
    if (const auto* real = std::get_if<double>(&value_)) return *real;
    return std::nullopt;
}

std::optional<bool> PlistValue::flag() const {
    if (const auto* flag = std::get_if<bool>(&value_)) return *flag;
    return std::nullopt;
}

const Dictionary* PlistValue::dictionary() const {
    const auto* dictionary = std::get_if<std::shared_ptr<const Dictionary>>(&value_);
    return dictionary ? dictionary->get() : nullptr;
}

std::optional<Dictionary> Dictionary::load(const std::string& path) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    // A file that could not be opened shows up here. An empty one marks just text as failed, so it
    // gets past this check and is rejected by parse.
    if (!file) throw AssetError(path, "cannot be read");
    return parse(text.str(), path);
}

std::optional<Dictionary> Dictionary::load(const Files& files, const std::string& name) {
    const std::string path = files.fullPath(name);
    if (path.empty()) return std::nullopt;
    return load(path);
}

Dictionary Dictionary::parse(std::string_view xml, const std::string& name) {
    const Reader reader(name);
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_buffer(xml.data(), xml.size());
    if (!parsed) reader.fail(std::string("not well-formed XML: ") + parsed.description());
    const pugi::xml_node plist = document.child("plist");
    if (!plist) reader.fail("not a property list");
    // Without any element this is a null node, whose empty name fails the check below.
    const pugi::xml_node top =
        plist.find_child([](const pugi::xml_node& node) { return node.type() == pugi::node_element; });
    if (std::string_view(top.name()) != "dict") reader.fail("the top level is not a dictionary");
    return Dictionary(reader.entries(top));
}

const PlistValue* Dictionary::find(std::string_view key) const {
    // The map's transparent comparator takes the string_view as it is, without building a string
    // for each lookup.
    const auto found = entries_.find(key);
    return found == entries_.end() ? nullptr : &found->second;
}

// The view points into the stored string, so it must not outlive the dictionary. An empty result
// can also be an empty text; find tells the two apart.
std::string_view Dictionary::text(std::string_view key) const {
    const PlistValue* value = find(key);
    const std::string* result = value ? value->text() : nullptr;
    return result ? std::string_view(*result) : std::string_view();
}

double Dictionary::number(std::string_view key, double fallback) const {
    const PlistValue* value = find(key);
    // The fallback also covers a value of another kind: the text "5" does not count as a number.
    return value ? value->number().value_or(fallback) : fallback;
}

bool Dictionary::flag(std::string_view key, bool fallback) const {
    const PlistValue* value = find(key);
    return value ? value->flag().value_or(fallback) : fallback;
}

const PlistValue::Array* Dictionary::array(std::string_view key) const {
    const PlistValue* value = find(key);
    // Null stands both for an absent key and for a value that is not an array.
    return value ? value->array() : nullptr;
}

const Dictionary* Dictionary::dictionary(std::string_view key) const {
    const PlistValue* value = find(key);
    return value ? value->dictionary() : nullptr;
}

}  // namespace engine
