#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <unordered_set>
#include <vector>

#include "bake/render.h"

namespace bake {

/// One `<svg data-file>` of a sheet: a picture baked under one or more file names.
struct Picture {
    std::string pattern;             // data-file as written, braces and all
    std::vector<std::string> files;  // the names it is baked under
    double width = 0, height = 0;    // size in points
    double shownX = 1, shownY = 1;   // the scale at which the game shows it
    std::string xml;                 // the picture's element, placed at the origin with its viewBox stretched

    /// Pixels across and down at one pixel a point (times the shown scale); twice these at 2x.
    int columns() const;
    int rows() const;
};

/// A sheet with its includes resolved: the drawings and styles that its pictures share, and the pictures.
struct Sheet {
    std::filesystem::path file;
    std::string name;                            // the file as messages name it
    std::vector<std::filesystem::path> sources;  // this file and every file it includes, each once
    std::string rootAttributes;                  // namespaces and inherited attributes of the root
    std::string shared;                          // the drawings and styles, ready for a <defs>
    std::unordered_set<std::string> drawings;    // ids defined outside the pictures
    std::vector<Picture> pictures;
    std::uint64_t sharedHash = 0;  // a digest of everything but the pictures
};

/// Reads a sheet and every sheet it includes, checking ids. Messages name files relative to `base`.
/// Throws BakeError naming the file and picture at fault.
Sheet loadSheet(const std::filesystem::path& file, const std::filesystem::path& base);

/// A document that draws the picture alone onto a canvas of the given pixels.
std::string pictureDocument(const Sheet& sheet, const Picture& picture, int pixelsWide, int pixelsHigh);

/// A document that draws the drawing `id`, scaled by `scale` about its own origin, and shows `view` (in the
/// scaled drawing's units) on a canvas of the given pixels.
std::string drawingDocument(const Sheet& sheet, const std::string& id, double scale, const Box& view, int pixelsWide,
                            int pixelsHigh);

/// A name for messages: the file relative to `base` when it lies inside it.
std::string displayName(const std::filesystem::path& file, const std::filesystem::path& base);

/// Number text for SVG and JSON: short, and exact for the values a sheet uses.
std::string numberText(double value);

}  // namespace bake
