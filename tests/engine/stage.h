#pragma once

// A director on a graphics device that draws nothing, a fixed frame step, and a folder of small pictures.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <unistd.h>

#include "engine/render/null_graphics.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"

namespace engine::testing {

constexpr float kFrame = 1.0f / 60;

/// Writes a PNG header of that many pixels: enough for a device that reads only sizes.
inline void writePngHeader(const std::filesystem::path& path, int width, int height) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    const unsigned char signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    out.write(reinterpret_cast<const char*>(signature), sizeof signature);
    for (const int value : {width, height}) {
        const unsigned char bytes[] = {static_cast<unsigned char>(value >> 24), static_cast<unsigned char>(value >> 16),
                                       static_cast<unsigned char>(value >> 8), static_cast<unsigned char>(value)};
        out.write(reinterpret_cast<const char*>(bytes), 4);
    }
}

class Stage : public ::testing::Test {
protected:
    Stage() : folder_(std::filesystem::temp_directory_path() / ("stage-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(folder_);
        std::ofstream(folder_ / "pictures.json") << R"({
            "box.png": {"size": [100, 50], "ink": [10, 5, 80, 40], "opaque": false},
            "ball.png": {"size": [40, 40], "ink": [0, 0, 40, 40], "opaque": false},
            "tall.png": {"size": [30, 60], "ink": [0, 0, 30, 60], "opaque": true},
            "wide.png": {"size": [50, 20], "ink": [0, 0, 50, 20], "opaque": true},
            "lost.png": {"size": [10, 10], "ink": [0, 0, 10, 10], "opaque": true}
        })";
        writePngHeader(folder_ / "1x/box.png", 80, 40);
        writePngHeader(folder_ / "2x/box.png", 160, 80);
        writePngHeader(folder_ / "1x/ball.png", 40, 40);
        writePngHeader(folder_ / "1x/tall.png", 30, 60);
        writePngHeader(folder_ / "1x/wide.png", 50, 20);
        director_ = std::make_unique<Director>(graphics_);
        director_->files().addSearchPath(folder_.string());
    }
    ~Stage() override {
        director_.reset();
        std::filesystem::remove_all(folder_);
    }

    Director& director() { return *director_; }

    /// Shows a new scene from the next frame on and runs that frame.
    template <class S = Scene>
    S& show(std::unique_ptr<S> scene = std::make_unique<S>()) {
        S& shown = *scene;
        director_->replaceScene(std::move(scene));
        director_->frame(kFrame);
        return shown;
    }
    void frames(int count) {
        for (int i = 0; i < count; ++i) director_->frame(kFrame);
    }
    void seconds(float time) { frames(static_cast<int>(time / kFrame + 0.5f)); }

    NullGraphics graphics_;
    std::filesystem::path folder_;
    std::unique_ptr<Director> director_;
};

}  // namespace engine::testing
