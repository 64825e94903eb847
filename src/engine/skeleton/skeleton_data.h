#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/skeleton/curve.h"

namespace engine {

// A baked skeleton as read from NAME.json and NAME.atlas: bones, slots, their pictures and the animations.
// Skeleton space has y up and angles counter-clockwise.

struct BoneData {
    std::string name;
    int parent = -1;  // Parents come first, so this is always below the bone's own index.
    float x = 0;
    float y = 0;
    float rotation = 0;
    float scaleX = 1;
    float scaleY = 1;
};

/// A region of the atlas page stretched over `rect` in its bone's space, after the offset `placement`.
struct AttachmentData {
    std::string name;
    Rect rect;
    Affine placement;
    Rect source;  // In the page, 0..1, v down.
};

struct SlotData {
    std::string name;
    int bone = 0;
    int attachment = -1;  // In the setup pose; -1 draws nothing.
    float alpha = 1;
    std::vector<AttachmentData> attachments;

    int findAttachment(std::string_view attachmentName) const;
};

template <int N>
struct Key {
    float time = 0;
    std::array<float, N> values{};
    Curve curve;
};

/// The value of the keys at `time`: the first before the first key, the last after the last.
template <int N>
std::array<float, N> sample(const std::vector<Key<N>>& keys, float time);

struct BoneTimelines {
    int bone = 0;
    std::vector<Key<1>> rotate;     // Degrees added to the setup rotation.
    std::vector<Key<2>> translate;  // Added to the setup position.
    std::vector<Key<2>> scale;      // Multiplying the setup scale.
};

struct AttachmentKey {
    float time = 0;
    int attachment = -1;
};

struct SlotTimelines {
    int slot = 0;
    std::vector<AttachmentKey> attachment;
    std::vector<Key<1>> alpha;
};

/// Which properties something sets: bits of `Touched::Bone` for every bone, of `Touched::Slot` for every slot.
struct Touched {
    enum Bone : std::uint8_t { rotate = 1, translate = 2, scale = 4 };
    enum Slot : std::uint8_t { attachment = 1, alpha = 2 };

    std::vector<std::uint8_t> bones;
    std::vector<std::uint8_t> slots;

    void add(const Touched& other);
};

struct Animation {
    std::string name;
    float duration = 0;
    std::vector<BoneTimelines> bones;
    std::vector<SlotTimelines> slots;
    Touched touched;
};

struct SkeletonData {
    std::string name;
    std::string page;  // The atlas page's picture file.
    std::vector<BoneData> bones;
    std::vector<SlotData> slots;  // In draw order, back to front.
    std::vector<Animation> animations;

    /// Reads both files; throws AssetError naming the file that is missing or malformed.
    static std::shared_ptr<const SkeletonData> load(const std::string& jsonPath, const std::string& atlasPath);
    /// The same from text in memory; the names are what an error names.
    static std::shared_ptr<const SkeletonData> parse(std::string_view json, const std::string& jsonName,
                                                     std::string_view atlas, const std::string& atlasName);

    int findBone(std::string_view boneName) const;
    int findSlot(std::string_view slotName) const;
    /// The first animation of that name, or nothing.
    const Animation* findAnimation(std::string_view animationName) const;
};

}  // namespace engine
