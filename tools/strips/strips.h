#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/files.h"
#include "engine/render/graphics.h"
#include "engine/render/texture_cache.h"

namespace engine {
class SkeletonNode;
}

namespace strips {

/// Frames in a strip, and frames laid over each other in the second picture.
constexpr int kStripFrames = 8;
constexpr int kLaidOverFrames = 24;

/// `count` moments from the start to the end of an animation `duration` seconds long, both ends included, so that a
/// loop that closes shows the same pose first and last and a move that ends shows where it ends.
std::vector<float> frameTimes(float duration, int count);

/// The backdrop of every frame, and the ground line through the root across it.
constexpr engine::Color kCell{241, 238, 230, 255};
constexpr engine::Color kGround{150, 140, 125, 255};

struct Look {
    /// Pixels of a frame's height; the width follows the skeleton.
    int frameHeight = 240;
};

/// Draws a baked skeleton's animations through the game's own skeleton node, into pictures in memory. The skeletons
/// are NAME.json and NAME.atlas in the Resources folder that `files` searches.
class Drawer {
public:
    Drawer(engine::Graphics& graphics, const engine::Files& files, Look look = {});

    /// The skeletons of the Resources folder, by name, sorted.
    static std::vector<std::string> skeletons(const engine::Files& files);
    /// The skeleton's animations, sorted. Throws AssetError when it cannot be loaded.
    std::vector<std::string> animations(const std::string& skeleton);

    /// The title, then kStripFrames frames side by side over the animation's length, each with its time, over a
    /// ground line through the root. Throws AssetError for a skeleton that cannot be loaded or a missing animation.
    engine::Image strip(const std::string& skeleton, const std::string& animation);
    /// kLaidOverFrames frames over the length, each faint, in one frame twice as tall: what stays put comes out
    /// solid and what moves comes out as a ghost trail.
    engine::Image laidOver(const std::string& skeleton, const std::string& animation);
    /// Every animation of the skeleton, one row each: its name and length, its strip and the frames laid over.
    engine::Image index(const std::string& skeleton);

private:
    struct Framing;
    std::unique_ptr<engine::SkeletonNode> load(const std::string& skeleton);
    Framing frame(const std::string& skeleton, const std::vector<std::string>& animations, float pixelsPerUnit);
    engine::Image pose(const std::string& skeleton, const std::string& animation, float time, const Framing& framing);
    engine::Image label(const std::string& text, float pixelHeight);

    engine::Graphics& graphics_;
    const engine::Files& files_;
    engine::TextureCache textures_;
    Look look_;
};

}  // namespace strips
