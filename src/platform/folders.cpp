/*
 * Works out the folders that the game uses and the language it should start in, from environment
 * variables, the user-dirs.dirs file and the program's own location. The environment comes in as a
 * function, so these rules can be tried with made-up values. Nothing is created here, and only
 * findResources checks that its answer exists.
 */
#include "platform/folders.h"

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>

namespace platform {
namespace {

constexpr std::string_view kFolderName = "grocery-house";

// An empty HOME counts as unset, and both lead to /tmp.
std::filesystem::path home(const Environment& environment) {
    const char* value = environment("HOME");
    return value && *value ? std::filesystem::path(value) : std::filesystem::path("/tmp");
}

// An empty value fails as well, since its first character is the terminator and not a slash.
std::optional<std::filesystem::path> absoluteVariable(const Environment& environment, const char* name) {
    const char* value = environment(name);
    if (!value || *value != '/') return std::nullopt;
    return std::filesystem::path(value);
}

// A file that cannot be opened reads as empty text, so a missing user-dirs.dirs simply sets
// nothing and picturesFolder uses its default.
std::string readFile(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

const char* systemEnvironment(const char* name) {
    return std::getenv(name);
}

std::filesystem::path dataFolder(const Environment& environment) {
    const auto base = absoluteVariable(environment, "XDG_DATA_HOME");
    return (base ? *base : home(environment) / ".local" / "share") / kFolderName;
}

// The last usable line wins. With the home folder /home/u, the value "$HOME/Photos" gives
// /home/u/Photos.
std::optional<std::filesystem::path> picturesFromUserDirs(std::string_view fileText,
                                                          const std::filesystem::path& homeFolder) {
    constexpr std::string_view kKey = "XDG_PICTURES_DIR=";
    std::optional<std::filesystem::path> found;
    std::istringstream lines{std::string(fileText)};
    for (std::string line; std::getline(lines, line);) {
        const std::size_t start = line.find_first_not_of(" \t");
        // The key must be the first thing after any blanks, which also passes over lines that
        // start with a "#".
        if (start == std::string::npos || line.compare(start, kKey.size(), kKey) != 0) continue;
        std::string value = line.substr(start + kKey.size());
        // Both quotes are required; whatever follows the closing one is ignored.
        if (value.size() < 2 || value.front() != '"' || value.find('"', 1) == std::string::npos) continue;
        value = value.substr(1, value.find('"', 1) - 1);
        if (value.starts_with("$HOME")) {
            value = homeFolder.string() + value.substr(5);
        } else if (!value.starts_with("/")) {
            continue;
        }
        // Normalising works on the text alone and keeps a trailing slash, so "$HOME/" and "$HOME"
        // stay different paths. That is why the test below compares with both forms.
        const std::filesystem::path folder = std::filesystem::path(value).lexically_normal();
        // A folder set to home itself means the user turned it off.
        if (folder == homeFolder.lexically_normal() || folder == (homeFolder / "").lexically_normal()) {
            // This also drops a folder that an earlier line had set.
            found.reset();
            continue;
        }
        found = folder;
    }
    return found;
}

std::filesystem::path picturesFolder(const Environment& environment) {
    const std::filesystem::path homeFolder = home(environment);
    const auto config = absoluteVariable(environment, "XDG_CONFIG_HOME");
    const std::filesystem::path userDirs = (config ? *config : homeFolder / ".config") / "user-dirs.dirs";
    if (auto folder = picturesFromUserDirs(readFile(userDirs), homeFolder)) return *folder;
    return homeFolder / "Pictures";
}

std::optional<std::filesystem::path> findResources(const std::filesystem::path& folder) {
    std::error_code error;
    for (const std::filesystem::path& candidate :
         {folder / "Resources", folder / ".." / "share" / kFolderName / "Resources"}) {
        // With the error argument, a missing or unreadable candidate counts as false instead of
        // throwing, and the next one is tried.
        if (std::filesystem::is_directory(candidate, error)) return candidate.lexically_normal();
    }
    return std::nullopt;
}

std::filesystem::path programFolder() {
    std::error_code error;
    // On Linux this link names the running executable, so the answer does not depend on the folder
    // it was started from. If it cannot be read, the current folder is used.
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::current_path(error) : program.parent_path();
}

std::string localeLanguage(const Environment& environment) {
    // The first variable that is not empty decides alone: LC_ALL set to "C" gives an empty code
    // even if LANG is "fr_FR.UTF-8".
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = environment(name);
        if (!value || !*value) continue;
        std::string code;
        // Reading stops at the first character that is not a letter, so "pt_BR.UTF-8" gives "pt"
        // and "C.UTF-8" gives "c". The casts are needed because isalpha and tolower are undefined
        // for negative values.
        for (const char* c = value; std::isalpha(static_cast<unsigned char>(*c)); ++c) {
            code += static_cast<char>(std::tolower(static_cast<unsigned char>(*c)));
        }
        if (code == "c" || code == "posix") return {};
        return code;
    }
    return {};
}

}  // namespace platform
