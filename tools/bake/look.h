#pragma once

#include <filesystem>
#include <string>

namespace bake {

/// What an artist asks for to look at a sheet: a zoom and the pictures whose names contain a text.
struct LookOptions {
    double zoom = 1;
    std::string only;
};

/// Every picture of a sheet laid out in one PNG, each in its size frame with its name.
void previewSheet(const std::filesystem::path& file, const std::filesystem::path& png, const LookOptions& options);

/// Each picture of a sheet whole, uncut, as its own PNG in `folder`, under each of its names. Returns how many.
int exportSheet(const std::filesystem::path& file, const std::filesystem::path& folder, const LookOptions& options);

}  // namespace bake
