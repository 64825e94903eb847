/*
 * Builds two folders on disk and checks how Files turns a name into a path: folders are tried in
 * the order they were added, and a full path is taken as it is.
 */
#include "engine/core/files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace engine {
namespace {

TEST(Files, SearchPathsInOrderAndPathsOfTheirOwn) {
    const auto root = std::filesystem::temp_directory_path() / "files-test";
    std::filesystem::create_directories(root / "first");
    std::filesystem::create_directories(root / "second");
    // Both folders have an a.txt, so its content tells which folder was searched first.
    std::ofstream(root / "second/a.txt") << "second a";
    std::ofstream(root / "first/a.txt") << "first a";
    std::ofstream(root / "second/b.txt") << "second b";

    Files files;
    files.addSearchPath((root / "first").string());
    // A path may come with or without its closing slash.
    files.addSearchPath((root / "second").string() + "/");
    EXPECT_EQ(files.read("a.txt"), "first a");
    EXPECT_EQ(files.read("b.txt"), "second b");
    EXPECT_EQ(files.fullPath((root / "second/a.txt").string()), (root / "second/a.txt").string());
    EXPECT_EQ(files.fullPath("c.txt"), "");
    EXPECT_EQ(files.fullPath("first"), "");  // A folder is not a file.
    EXPECT_FALSE(files.read("c.txt").has_value());

    files.setWritablePath(root.string());
    // The slash is added, so a file name can be appended directly.
    EXPECT_EQ(files.writablePath(), root.string() + "/");
    std::filesystem::remove_all(root);
}

}  // namespace
}  // namespace engine
