/*
 * The constructor fills a folder with a JSON list of pictures and the image headers for them, then
 * adds it to the director's search path, so a derived test can load pictures by name from its
 * first line.
 */
#pragma once

// A director on a graphics device that draws nothing, a fixed frame step, and a folder of small pictures.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <unistd.h>

#include "support/director_stage.h"

namespace engine::testing {

using stage_support::kFrame;
using stage_support::writePngHeader;

class Stage : public stage_support::DirectorStage {
protected:
    // The process id in the name keeps test programs running side by side from writing into or
    // deleting each other's folder.
    Stage() : folder_(std::filesystem::temp_directory_path() / ("stage-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(folder_);
        std::ofstream(folder_ / "pictures.json") << R"({
            "box.png": {"size": [100, 50], "ink": [10, 5, 80, 40], "opaque": false},
            "ball.png": {"size": [40, 40], "ink": [0, 0, 40, 40], "opaque": false},
            "tall.png": {"size": [30, 60], "ink": [0, 0, 30, 60], "opaque": true},
            "wide.png": {"size": [50, 20], "ink": [0, 0, 50, 20], "opaque": true},
            "lost.png": {"size": [10, 10], "ink": [0, 0, 10, 10], "opaque": true}
        })";
        // The 1x file is 80 by 40, the ink size listed for box.png, not its full 100 by 50.
        writePngHeader(folder_ / "1x/box.png", 80, 40);
        writePngHeader(folder_ / "2x/box.png", 160, 80);
        writePngHeader(folder_ / "1x/ball.png", 40, 40);
        writePngHeader(folder_ / "1x/tall.png", 30, 60);
        writePngHeader(folder_ / "1x/wide.png", 50, 20);
        director_->files().addSearchPath(folder_.string());
    }
    ~Stage() override {
        // The base class would destroy the director only after this body, when the folder is
        // already gone.
        director_.reset();
        std::filesystem::remove_all(folder_);
    }

    std::filesystem::path folder_;
};

}  // namespace engine::testing
