#pragma once

#include <filesystem>
#include <iosfwd>

namespace bake {

struct BakeOptions {
    std::filesystem::path art;        // the sheets, rigs and particle lists
    std::filesystem::path sound;      // mp3 files are taken from its files/ folder; may be absent
    std::filesystem::path resources;  // what the game loads
    int threads = 1;
    std::ostream* progress = nullptr;  // a line for each picture or skeleton baked; nothing when null
};

struct BakeReport {
    int pictures = 0, picturesBaked = 0;
    int skeletons = 0, skeletonsBaked = 0;
    int copies = 0, copiesMade = 0;
};

/// Bakes what changed since the last bake into `resources`. On a fault nothing in `resources` changes, and a
/// BakeError names the file and the picture.
BakeReport bakeAll(const BakeOptions& options);

}  // namespace bake
