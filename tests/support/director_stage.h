#pragma once

// A director on a graphics device that draws nothing, stepped one fixed frame at a time: the ground every scene test
// stands on.

#include <gtest/gtest.h>
#include <cmath>

#include <filesystem>
#include <fstream>
#include <memory>

#include "engine/render/null_graphics.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"

namespace stage_support {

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

/// The screen layer of the scene, if it is a T.
template <class T>
T* layerOf(engine::Scene* scene) {
    if (!scene) return nullptr;
    for (engine::Node* child : scene->children()) {
        if (auto* layer = dynamic_cast<T*>(child)) return layer;
    }
    return nullptr;
}

class DirectorStage : public ::testing::Test {
protected:
    DirectorStage() : director_(std::make_unique<engine::Director>(graphics_)) {}
    /// On a device that draws for real, for a test that looks at what the player sees.
    explicit DirectorStage(std::unique_ptr<engine::Graphics> drawing)
        : drawing_(std::move(drawing)), director_(std::make_unique<engine::Director>(*drawing_)) {}

    engine::Director& director() { return *director_; }

    /// Shows a new scene from the next frame on and runs that frame.
    template <class S = engine::Scene>
    S& show(std::unique_ptr<S> scene = std::make_unique<S>()) {
        S& shown = *scene;
        director_->replaceScene(std::move(scene));
        director_->frame(kFrame);
        return shown;
    }
    void frames(int count) {
        for (int i = 0; i < count; ++i) director_->frame(kFrame);
    }
    void seconds(float time) { frames(static_cast<int>(std::lround(time / kFrame))); }
    /// The screen layer of the running scene, if it is a T.
    template <class T>
    T* running() const {
        return layerOf<T>(director_->runningScene());
    }

    engine::NullGraphics graphics_;
    std::unique_ptr<engine::Graphics> drawing_;
    std::unique_ptr<engine::Director> director_;
};

}  // namespace stage_support
