/*
 * Checks how the platform finds its folders and the player's language from environment variables
 * and a user configuration file. The functions take the environment as a function, so the tests
 * pass a made-up one and never depend on the real settings. The parsing tests work on tables of
 * text, while the others build small folder trees under the temporary folder and remove them at
 * the end.
 */
#include "platform/folders.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <map>

namespace {

namespace fs = std::filesystem;

platform::Environment environmentOf(std::map<std::string, std::string> variables) {
    // The map is moved into the function object, so the returned text stays valid as long as that
    // object lives. An unset variable gives null, as getenv does, while one set to nothing gives
    // an empty string; the tables below need both.
    return [variables = std::move(variables)](const char* name) -> const char* {
        const auto found = variables.find(name);
        return found == variables.end() ? nullptr : found->second.c_str();
    };
}

TEST(Folders, DataFolderFollowsTheDesktopConventions) {
    // XDG_DATA_HOME counts only as an absolute path. Empty or relative, it is passed over for
    // .local/share under HOME.
    const struct {
        std::map<std::string, std::string> variables;
        fs::path expected;
    } cases[] = {
        {{{"HOME", "/home/ann"}}, "/home/ann/.local/share/grocery-house"},
        {{{"HOME", "/home/ann"}, {"XDG_DATA_HOME", "/data"}}, "/data/grocery-house"},
        {{{"HOME", "/home/ann"}, {"XDG_DATA_HOME", ""}}, "/home/ann/.local/share/grocery-house"},
        {{{"HOME", "/home/ann"}, {"XDG_DATA_HOME", "relative/data"}}, "/home/ann/.local/share/grocery-house"},
    };
    for (const auto& [variables, expected] : cases) {
        EXPECT_EQ(platform::dataFolder(environmentOf(variables)), expected);
    }
}

TEST(Folders, PicturesFolderFromUserDirs) {
    const fs::path home = "/home/ann";
    // The last setting wins, leading spaces are allowed, and the value must be quoted and absolute
    // once $HOME is filled in. The home folder itself does not count as a pictures folder, so
    // "$HOME/" gives nothing.
    const struct {
        std::string text;
        std::optional<fs::path> expected;
    } cases[] = {
        {"XDG_PICTURES_DIR=\"$HOME/Bilder\"\n", fs::path("/home/ann/Bilder")},
        {"# a comment\nXDG_MUSIC_DIR=\"$HOME/Music\"\n  XDG_PICTURES_DIR=\"/srv/photos\"\n", fs::path("/srv/photos")},
        {"XDG_PICTURES_DIR=\"$HOME/Old\"\nXDG_PICTURES_DIR=\"$HOME/New\"\n", fs::path("/home/ann/New")},
        {"XDG_PICTURES_DIR=\"$HOME/\"\n", std::nullopt},
        {"XDG_PICTURES_DIR=\"relative\"\n", std::nullopt},
        {"XDG_PICTURES_DIR=$HOME/Unquoted\n", std::nullopt},
        {"#XDG_PICTURES_DIR=\"$HOME/Off\"\n", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(platform::picturesFromUserDirs(text, home), expected) << text;
    }
}

TEST(Folders, PicturesFolderReadsTheUsersConfigurationOrFallsBackOnPictures) {
    const fs::path root = fs::temp_directory_path() / ("folders-" + std::to_string(::getpid()));
    fs::create_directories(root / "config");
    // The unnamed stream closes with this statement, so the text is on disk before it is read.
    std::ofstream(root / "config" / "user-dirs.dirs") << "XDG_PICTURES_DIR=\"$HOME/Fotos\"\n";

    // $HOME in the file is filled in from the environment passed here. The answer is only a path:
    // neither Fotos nor Pictures is ever created.
    EXPECT_EQ(platform::picturesFolder(
                  environmentOf({{"HOME", root.string()}, {"XDG_CONFIG_HOME", (root / "config").string()}})),
              root / "Fotos");
    EXPECT_EQ(platform::picturesFolder(environmentOf({{"HOME", root.string()}})), root / "Pictures");
    // The checks above do not return when they fail, so the folder is removed either way.
    fs::remove_all(root);
}

TEST(Folders, ResourcesBesideTheProgramOrInstalled) {
    const fs::path root = fs::temp_directory_path() / ("resources-" + std::to_string(::getpid()));
    fs::create_directories(root / "build");
    fs::create_directories(root / "prefix" / "bin");
    fs::create_directories(root / "prefix" / "share" / "grocery-house" / "Resources");

    // Must come before the next step creates the folder: a program with no resources beside it or
    // installed gets nothing.
    EXPECT_FALSE(platform::findResources(root / "build"));
    fs::create_directories(root / "build" / "Resources");
    EXPECT_EQ(platform::findResources(root / "build"), root / "build" / "Resources");
    // The installed layout is reached from the program's folder: from prefix/bin up one level,
    // then down into share.
    EXPECT_EQ(platform::findResources(root / "prefix" / "bin"),
              root / "prefix" / "share" / "grocery-house" / "Resources");
    fs::remove_all(root);
}

TEST(Folders, LanguageFromTheLocale) {
    // LC_ALL goes before LC_MESSAGES, and that before LANG, with an empty value passed over. The
    // name is cut at the first mark after the language and put in small letters, so "EN_us" gives
    // "en" and "sr@latin" gives "sr". C and POSIX name no language and give an empty string.
    const struct {
        std::map<std::string, std::string> variables;
        std::string expected;
    } cases[] = {
        {{{"LANG", "fr_FR.UTF-8"}}, "fr"},
        {{{"LANG", "de_DE.UTF-8"}, {"LC_MESSAGES", "ja_JP.UTF-8"}}, "ja"},
        {{{"LANG", "de_DE"}, {"LC_MESSAGES", "ja_JP"}, {"LC_ALL", "zh_CN.GB2312"}}, "zh"},
        {{{"LC_ALL", ""}, {"LANG", "nb_NO.UTF-8"}}, "nb"},
        {{{"LANG", "sr@latin"}}, "sr"},
        {{{"LANG", "EN_us"}}, "en"},
        {{{"LANG", "C.UTF-8"}}, ""},
        {{{"LANG", "POSIX"}}, ""},
        {{}, ""},
    };
    for (const auto& [variables, expected] : cases) {
        EXPECT_EQ(platform::localeLanguage(environmentOf(variables)), expected);
    }
}

}  // namespace
