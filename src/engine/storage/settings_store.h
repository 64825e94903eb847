#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

/// The game's stored settings: a few values by key, kept in one file in the writable folder. Absent keys read as
/// false, 0, 0.0 and the empty text. flush() writes the file atomically, so a kill at any moment leaves either the
/// old file or the new one. A damaged file is set aside and the store starts empty; when the folder cannot be
/// written, one warning is given and the values live on in memory.
class SettingsStore {
public:
    /// Keeps the values in `file`. The folder is made on the first flush if it is missing.
    explicit SettingsStore(std::filesystem::path file);
    /// Keeps the values in memory only, as a throw-away store for scripted play.
    SettingsStore();
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    bool getBool(std::string_view key, bool fallback = false) const;
    int getInt(std::string_view key, int fallback = 0) const;
    float getFloat(std::string_view key, float fallback = 0) const;
    std::string getString(std::string_view key, const std::string& fallback = {}) const;

    void setBool(std::string_view key, bool value);
    void setInt(std::string_view key, int value);
    void setFloat(std::string_view key, float value);
    void setString(std::string_view key, std::string value);

    /// Writes the values to the file if they changed since the last flush.
    void flush();

    const std::filesystem::path& file() const { return file_; }

private:
    using Value = std::variant<bool, int, float, std::string>;

    void load();
    void set(std::string_view key, Value value);
    const Value* find(std::string_view key) const;
    bool write() const;
    static void warn(const std::string& problem);

    std::filesystem::path file_;
    std::map<std::string, Value, std::less<>> values_;
    bool dirty_ = false;
    bool warnedUnwritable_ = false;
};

}  // namespace engine
