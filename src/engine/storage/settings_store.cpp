/*
 * Keeps typed values in a map and mirrors them in a JSON file. The constructor loads the file
 * once; after that the getters read only memory, and the setters go through set, which marks the
 * store dirty when something really changed. Then flush, also called by the destructor, writes the
 * whole map to a temporary file and renames it over the old one. Failures do not reach the caller:
 * they end in a single warning or a message on stderr, and the values stay usable in memory.
 */
#include "engine/storage/settings_store.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>
#include <system_error>

#include "engine/core/log.h"

namespace engine {
namespace {

using nlohmann::json;

// Numbers that a hand-edited file may hold beyond what the game's types can: such entries are dropped.
constexpr double kIntMin = std::numeric_limits<int>::min();
constexpr double kIntMax = std::numeric_limits<int>::max();
constexpr double kFloatMax = std::numeric_limits<float>::max();

// Loops because write may take only part of the text; an interrupted call is repeated, and a
// result of 0 counts as failure so that the loop cannot spin.
bool writeAll(int fd, const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t written = ::write(fd, text.data() + done, text.size() - done);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        done += static_cast<std::size_t>(written);
    }
    return true;
}

// The rename is only durable once the folder's own entry list has reached the disk.
void syncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    // Syncing the folder is best effort: by now the new file is already in place.
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// Tries the plain suffix first, then -2, -3 and so on, so an earlier damaged file is not
// overwritten. If the check itself fails, exists returns false and the current candidate is used.
std::filesystem::path freeName(const std::filesystem::path& file, const std::string& suffix) {
    std::filesystem::path candidate = file.string() + suffix;
    std::error_code error;
    for (int n = 2; std::filesystem::exists(candidate, error); ++n) {
        candidate = file.string() + suffix + "-" + std::to_string(n);
    }
    return candidate;
}

}  // namespace

SettingsStore::SettingsStore(std::filesystem::path file) : file_(std::move(file)) {
    load();
}

// Leaves file_ empty, which makes flush return early.
SettingsStore::SettingsStore() = default;

SettingsStore::~SettingsStore() {
    // An exception leaving a destructor would end the program, so it stops here.
    try {
        flush();
    } catch (...) {
        std::fputs("grocery-house: cannot write the settings\n", stderr);
    }
}

void SettingsStore::load() {
    std::error_code error;
    // No file yet is the first launch; something else in its place is left alone, and writing will fail.
    if (!std::filesystem::is_regular_file(file_, error)) return;
    std::ifstream in(file_, std::ios::binary);
    if (!in) return;
    std::stringstream text;
    text << in.rdbuf();

    // With exceptions turned off, bad text gives a discarded value, which is not an object either;
    // a valid file holding, say, a list is treated as damaged too.
    const json parsed = json::parse(text.str(), nullptr, false);
    if (!parsed.is_object()) {
        const std::filesystem::path aside = freeName(file_, ".damaged");
        std::filesystem::rename(file_, aside, error);
        warn("the settings file " + file_.string() + " was damaged; " +
             (error ? "it could not be set aside" : "it was set aside as " + aside.string()) +
             ", and the game starts on defaults");
        return;
    }
    // Loading fills values_ directly and not through set, so the store stays clean and an
    // unchanged run writes nothing. Nulls, lists and nested objects are skipped, and the next
    // write leaves them out.
    for (const auto& [key, value] : parsed.items()) {
        if (value.is_boolean()) {
            values_[key] = value.get<bool>();
        } else if (value.is_number_integer()) {
            // Compared as double, which holds the int limits exactly: 2147483647 is kept,
            // 2147483648 is dropped.
            if (value.get<double>() >= kIntMin && value.get<double>() <= kIntMax) values_[key] = value.get<int>();
        } else if (value.is_number_float()) {
            if (std::abs(value.get<double>()) <= kFloatMax) values_[key] = static_cast<float>(value.get<double>());
        } else if (value.is_string()) {
            values_[key] = value.get<std::string>();
        }
    }
}

const SettingsStore::Value* SettingsStore::find(std::string_view key) const {
    const auto found = values_.find(key);
    return found == values_.end() ? nullptr : &found->second;
}

bool SettingsStore::getBool(std::string_view key, bool fallback) const {
    const Value* value = find(key);
    if (!value) return fallback;
    if (const bool* flag = std::get_if<bool>(value)) return *flag;
    // A number other than 0 reads as true; a stored float or text gives the fallback.
    if (const int* number = std::get_if<int>(value)) return *number != 0;
    return fallback;
}

int SettingsStore::getInt(std::string_view key, int fallback) const {
    const Value* value = find(key);
    if (!value) return fallback;
    if (const int* number = std::get_if<int>(value)) return *number;
    if (const bool* flag = std::get_if<bool>(value)) return *flag ? 1 : 0;
    if (const float* real = std::get_if<float>(value)) {
        // Casting a float outside the int range is undefined, so it is clamped first, in double
        // because float cannot hold kIntMax exactly. The cast cuts towards zero: 2.7 gives 2.
        return static_cast<int>(std::clamp(static_cast<double>(*real), kIntMin, kIntMax));
    }
    return fallback;
}

float SettingsStore::getFloat(std::string_view key, float fallback) const {
    const Value* value = find(key);
    if (!value) return fallback;
    if (const float* real = std::get_if<float>(value)) return *real;
    if (const int* number = std::get_if<int>(value)) return static_cast<float>(*number);
    return fallback;
}

std::string SettingsStore::getString(std::string_view key, const std::string& fallback) const {
    const Value* value = find(key);
    if (!value) return fallback;
    if (const std::string* text = std::get_if<std::string>(value)) return *text;
    return fallback;
}

void SettingsStore::set(std::string_view key, Value value) {
    const auto found = values_.find(key);
    // Variants are equal only when their types match as well, so storing int 1 over true counts as
    // a change.
    if (found != values_.end() && found->second == value) return;
    values_.insert_or_assign(std::string(key), std::move(value));
    dirty_ = true;
}

void SettingsStore::setBool(std::string_view key, bool value) {
    set(key, value);
}
void SettingsStore::setInt(std::string_view key, int value) {
    set(key, value);
}
void SettingsStore::setFloat(std::string_view key, float value) {
    set(key, value);
}
void SettingsStore::setString(std::string_view key, std::string value) {
    set(key, std::move(value));
}

void SettingsStore::flush() {
    // After a failed write dirty_ stays true, so the next flush tries again, but the warning comes
    // only once.
    if (!dirty_ || file_.empty()) return;
    if (write()) {
        dirty_ = false;
    } else if (!warnedUnwritable_) {
        warnedUnwritable_ = true;
        warn("cannot write the settings to " + file_.string() + " (" + std::strerror(errno) +
             "); the game goes on without keeping them");
    }
}

bool SettingsStore::write() const {
    json document = json::object();
    for (const auto& [key, value] : values_) {
        // Each value keeps its JSON type, so load puts it back as the same alternative.
        std::visit([&, &name = key](const auto& content) { document[name] = content; }, value);
    }
    // Text that is not UTF-8 is kept with replacement characters rather than losing the whole file.
    const std::string text = document.dump(2, ' ', false, json::error_handler_t::replace) + "\n";

    std::error_code error;
    // An error here is not checked: the open below then fails and sets errno for the warning.
    if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), error);
    // The temporary file lies in the same folder, as rename cannot cross file systems.
    const std::filesystem::path temporary = file_.string() + ".new";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    // The content must reach the disk before the rename, or a power cut could leave the new name
    // on an incomplete file.
    const bool written = writeAll(fd, text) && ::fsync(fd) == 0;
    // close and unlink may change errno, so the cause is saved and put back for flush to report.
    const int savedErrno = errno;
    ::close(fd);
    if (!written || ::rename(temporary.c_str(), file_.c_str()) != 0) {
        const int failure = written ? errno : savedErrno;
        ::unlink(temporary.c_str());
        errno = failure;
        return false;
    }
    syncFolder(file_.has_parent_path() ? file_.parent_path() : std::filesystem::path("."));
    return true;
}

void SettingsStore::warn(const std::string& problem) {
    log("settings: " + problem);
    std::fprintf(stderr, "grocery-house: %s\n", problem.c_str());
}

}  // namespace engine
