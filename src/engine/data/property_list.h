#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

class Dictionary;
class Files;

/// One value of an XML property list. Dates and data are kept as their text; the tree is never changed once read.
class PlistValue {
public:
    using Array = std::vector<PlistValue>;

    PlistValue() = default;
    explicit PlistValue(std::string text) : value_(std::move(text)) {}
    explicit PlistValue(std::int64_t integer) : value_(integer) {}
    explicit PlistValue(double real) : value_(real) {}
    explicit PlistValue(bool flag) : value_(flag) {}
    explicit PlistValue(Array items) : value_(std::move(items)) {}
    explicit PlistValue(std::shared_ptr<const Dictionary> dictionary) : value_(std::move(dictionary)) {}

    /// Nothing unless the value is of that kind. The text stays valid as long as the tree.
    const std::string* text() const { return std::get_if<std::string>(&value_); }
    /// An integer or a real.
    std::optional<double> number() const;
    std::optional<bool> flag() const;
    const Array* array() const { return std::get_if<Array>(&value_); }
    const Dictionary* dictionary() const;

private:
    std::variant<std::monostate, std::string, std::int64_t, double, bool, Array, std::shared_ptr<const Dictionary>>
        value_;
};

/// A property list whose top level is a dictionary: keys to values, read from a file once.
class Dictionary {
public:
    using Entries = std::map<std::string, PlistValue, std::less<>>;

    Dictionary() = default;
    explicit Dictionary(Entries entries) : entries_(std::move(entries)) {}

    /// Reads an XML property list whose top level is a dictionary. Nothing when the file does not exist (the caller
    /// decides whether that matters); throws AssetError naming `path` when it cannot be read or is malformed.
    static std::optional<Dictionary> load(const std::string& path);
    /// The same for a packaged file found through `files`.
    static std::optional<Dictionary> load(const Files& files, const std::string& name);
    /// The same from text in memory; `name` is what an error names.
    static Dictionary parse(std::string_view xml, const std::string& name);

    const PlistValue* find(std::string_view key) const;
    /// The text under `key`, or empty when there is none.
    std::string_view text(std::string_view key) const;
    /// The number under `key`, or `fallback` when there is none.
    double number(std::string_view key, double fallback) const;
    bool flag(std::string_view key, bool fallback) const;
    const PlistValue::Array* array(std::string_view key) const;
    const Dictionary* dictionary(std::string_view key) const;

    bool empty() const { return entries_.empty(); }
    std::size_t size() const { return entries_.size(); }
    Entries::const_iterator begin() const { return entries_.begin(); }
    Entries::const_iterator end() const { return entries_.end(); }

private:
    Entries entries_;
};

}  // namespace engine
