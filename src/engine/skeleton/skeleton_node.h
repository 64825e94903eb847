#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/texture.h"
#include "engine/scene/node.h"
#include "engine/skeleton/skeleton.h"

namespace engine {

class Files;
class TextureCache;

/// A skeleton character in the scene: it plays its tracks every frame and draws its parts from the atlas page.
/// Placed by its root's origin; its content size is 0 x 0 and its bounding box is that of its drawn parts.
class SkeletonNode : public Node {
public:
    SkeletonNode(std::shared_ptr<const SkeletonData> data, TexturePtr page);

    /// NAME.json and NAME.atlas found through `files`, the page through `textures`. Throws AssetError naming the
    /// file that is missing or malformed.
    static std::unique_ptr<SkeletonNode> load(const Files& files, TextureCache& textures, const std::string& json,
                                              const std::string& atlas);
    /// The same through the running director's files and textures.
    static std::unique_ptr<SkeletonNode> create(const std::string& json, const std::string& atlas);
    /// The data of NAME.json and NAME.atlas, read now: every node made of them while it is held shares it, so that
    /// making one later reads nothing. Throws AssetError naming the file that is missing or malformed.
    static std::shared_ptr<const SkeletonData> readData(const std::string& json, const std::string& atlas);
    /// The page picture that each of these atlas files names, so that a scene can load its pictures at once. An
    /// atlas that is missing or malformed names none: loading its skeleton reports it.
    static std::vector<std::string> pages(const Files& files, const std::vector<std::string>& atlases);

    Skeleton& skeleton() { return skeleton_; }
    const Skeleton& skeleton() const { return skeleton_; }

    // The game's everyday calls; the rest is on skeleton().
    void setAnimation(int track, std::string_view name, bool loop) { skeleton_.setAnimation(track, name, loop); }
    void addAnimation(int track, std::string_view name, bool loop, float delay = 0) {
        skeleton_.addAnimation(track, name, loop, delay);
    }
    void clearTracks() { skeleton_.clearTracks(); }
    void clearTrack(int track) { skeleton_.clearTrack(track); }
    void setToSetupPose() { skeleton_.setToSetupPose(); }
    bool hasAnimation(std::string_view name) const { return skeleton_.hasAnimation(name); }
    float duration(std::string_view name) const { return skeleton_.duration(name); }
    /// The name of what the track plays, empty when nothing.
    std::string_view currentAnimation(int track) const;
    /// False when there is no such slot.
    bool setSlotAlpha(std::string_view slot, float alpha);
    bool setAttachment(std::string_view slot, std::string_view attachment) {
        return skeleton_.setAttachment(slot, attachment);
    }

    void onEnter() override;
    void update(float seconds) override;
    void draw(Canvas& canvas, const Affine& toDesign) override;
    Rect boundingBox() const override;

private:
    Skeleton skeleton_;
    TexturePtr page_;
};

}  // namespace engine
