/*
 * Puts a Skeleton into the scene: loading it, passing time on and painting. Each node has its own
 * Skeleton, with its own tracks and pose, while the SkeletonData beneath is shared between nodes
 * loaded from the same two files. update() hands the time to the skeleton, and draw() and
 * boundingBox() read its parts, which are worked out then if something has changed.
 */
#include "engine/skeleton/skeleton_node.h"

#include <cmath>
#include <map>

#include "engine/core/asset_error.h"
#include "engine/core/files.h"
#include "engine/render/canvas.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/director.h"
#include "engine/skeleton/atlas.h"

namespace engine {
namespace {

// Characters come back scene after scene: their data is read once while any of them lives.
std::shared_ptr<const SkeletonData> sharedData(const std::string& json, const std::string& atlas) {
    // Weak pointers let the data go with its last user; the entry then stays behind and the next
    // request loads again. A load that throws leaves no data in the entry, so a later call tries
    // afresh.
    static std::map<std::pair<std::string, std::string>, std::weak_ptr<const SkeletonData>> known;
    std::weak_ptr<const SkeletonData>& slot = known[{json, atlas}];
    if (auto data = slot.lock()) return data;
    auto data = SkeletonData::load(json, atlas);
    slot = data;
    return data;
}

std::string found(const Files& files, const std::string& name) {
    const std::string path = files.fullPath(name);
    return path.empty() ? name : path;  // Loading it then names the missing file.
}

}  // namespace

SkeletonNode::SkeletonNode(std::shared_ptr<const SkeletonData> data, TexturePtr page)
    : skeleton_(std::move(data)), page_(std::move(page)) {}

std::unique_ptr<SkeletonNode> SkeletonNode::load(const Files& files, TextureCache& textures, const std::string& json,
                                                 const std::string& atlas) {
    auto data = sharedData(found(files, json), found(files, atlas));
    TexturePtr page = textures.load(data->page);
    return std::make_unique<SkeletonNode>(std::move(data), std::move(page));
}

std::unique_ptr<SkeletonNode> SkeletonNode::create(const std::string& json, const std::string& atlas) {
    Director& director = Director::current();
    return load(director.files(), director.textures(), json, atlas);
}

std::shared_ptr<const SkeletonData> SkeletonNode::readData(const std::string& json, const std::string& atlas) {
    const Files& files = Director::current().files();
    return sharedData(found(files, json), found(files, atlas));
}

std::vector<std::string> SkeletonNode::pages(const Files& files, const std::vector<std::string>& atlases) {
    std::vector<std::string> found;
    for (const std::string& atlas : atlases) {
        const auto text = files.read(atlas);
        // Atlases that cannot be read or parsed are left out, so the result may be shorter than
        // `atlases` and positions need not match.
        if (!text) continue;
        try {
            found.push_back(Atlas::parse(*text, atlas).page);
        } catch (const AssetError&) {
            // Named when its skeleton is made.
        }
    }
    return found;
}

std::string_view SkeletonNode::currentAnimation(int track) const {
    const Animation* animation = skeleton_.current(track);
    // The view points at the name within the skeleton's data, not at a copy.
    return animation ? std::string_view(animation->name) : std::string_view();
}

bool SkeletonNode::setSlotAlpha(std::string_view slot, float alpha) {
    const int index = skeleton_.findSlot(slot);
    if (index < 0) return false;
    skeleton_.setSlotAlpha(index, alpha);
    return true;
}

void SkeletonNode::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

void SkeletonNode::update(float seconds) {
    skeleton_.update(seconds);
}

void SkeletonNode::draw(Canvas& canvas, const Affine& toDesign) {
    if (!page_) return;
    const Color tint = color();
    for (const DrawnPart& part : skeleton_.drawnParts()) {
        const float alpha = part.alpha * static_cast<float>(opacity());
        // Anything below 0.5 would round to 0 and paint nothing. With opacity 255, a part alpha of
        // 0.5 gives 127.5, which lround() turns into 128.
        if (alpha < 0.5f) continue;
        const Color shade{tint.r, tint.g, tint.b, static_cast<std::uint8_t>(std::lround(alpha))};
        canvas.drawImage(*page_, part.attachment->source, part.attachment->rect, toDesign * part.toSkeleton, shade);
    }
}

Rect SkeletonNode::boundingBox() const {
    // A node flattened on either axis covers no area, so it reports a point at its position
    // instead of a strip.
    if (scaleX() == 0 || scaleY() == 0) return {position().x, position().y, 0, 0};
    return skeleton_.bounds(toParent());
}

}  // namespace engine
