#pragma once

#include <span>
#include <vector>

#include "engine/skeleton/skeleton_data.h"

namespace engine {

struct BonePose {
    float x = 0;
    float y = 0;
    float rotation = 0;
    float scaleX = 1;
    float scaleY = 1;
};

/// Where every bone stands (in its parent's space) and what every slot shows, before the game's own slot alphas.
struct Pose {
    std::vector<BonePose> bones;
    std::vector<int> attachments;  // -1 shows nothing.
    std::vector<float> alphas;

    /// The setup pose, with `attachments` in place of the setup attachments.
    void setup(const SkeletonData& data, std::span<const int> shownAttachments);
    /// Sets what `animation` keys at `time` (from the setup values), leaving every other property as it is.
    void apply(const SkeletonData& data, const Animation& animation, float time);
    /// Moves the properties in `which` from `from`'s values (`amount` 0) to this pose's (`amount` 1).
    void blendFrom(const Pose& from, const Touched& which, float amount);
    /// Takes the properties in `which` from `from`.
    void copy(const Pose& from, const Touched& which);
};

}  // namespace engine
