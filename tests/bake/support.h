/*
 * Helpers for the bake tests: they find the test data, read and write whole files, and give a test
 * a fixture folder of its own that it may change.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>
#include <unistd.h>

namespace bake::testing {

// Without the variable the path is relative to the working directory, so "shop" is
// tests/data/bake/shop from there.
inline std::filesystem::path testData(const std::string& name) {
    const char* root = std::getenv("GROCERY_TEST_DATA");
    return std::filesystem::path(root ? root : "tests/data") / "bake" / name;
}

// A file that cannot be opened reads as empty text, with no error.
inline std::string readText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

inline void writeText(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    // The stream is a temporary, so the file is closed by the end of this statement and a bake
    // that follows sees the text.
    std::ofstream(file, std::ios::binary) << text;
}

/// A copy of a fixture folder in a fresh temporary folder, removed afterwards.
class FixtureCopy {
public:
    // Works only while a test is running, since the folder is named after it. Two copies alive in
    // one test would share that folder, and the second would wipe the first.
    explicit FixtureCopy(const std::string& name) {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        root_ = std::filesystem::temp_directory_path() / ("bake-" + std::string(test->test_suite_name()) + "-" +
                                                          test->name() + "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_);
        std::filesystem::copy(testData(name), root_, std::filesystem::copy_options::recursive);
    }
    ~FixtureCopy() { std::filesystem::remove_all(root_); }
    // A copied object would remove the folder while the other still used it.
    FixtureCopy(const FixtureCopy&) = delete;
    FixtureCopy& operator=(const FixtureCopy&) = delete;

    const std::filesystem::path& root() const { return root_; }

private:
    std::filesystem::path root_;
};

}  // namespace bake::testing
