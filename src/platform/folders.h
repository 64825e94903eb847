#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// Reads an environment variable: nullptr when it is not set. Tests hand in their own.
using Environment = std::function<const char*(const char*)>;
const char* systemEnvironment(const char* name);

/// Where the game keeps its settings and pictures: $XDG_DATA_HOME/grocery-house, else
/// ~/.local/share/grocery-house. A relative XDG_DATA_HOME is ignored, as the desktop conventions say.
std::filesystem::path dataFolder(const Environment& environment);

/// The user's Pictures folder: XDG_PICTURES_DIR from user-dirs.dirs in the configuration folder, else ~/Pictures.
std::filesystem::path picturesFolder(const Environment& environment);
/// XDG_PICTURES_DIR as one user-dirs.dirs file sets it, "$HOME" replaced; nothing if it is unset or is home itself.
std::optional<std::filesystem::path> picturesFromUserDirs(std::string_view fileText, const std::filesystem::path& home);

/// The packaged Resources for a program in `programFolder`: beside it in a build, or in
/// ../share/grocery-house/Resources once installed. Nothing when neither is there.
std::optional<std::filesystem::path> findResources(const std::filesystem::path& programFolder);
/// The folder of the running program.
std::filesystem::path programFolder();

/// The code of the language that the locale asks for (LC_ALL, then LC_MESSAGES, then LANG): "fr" for
/// "fr_FR.UTF-8". Empty for the C locale or none.
std::string localeLanguage(const Environment& environment);

}  // namespace platform
