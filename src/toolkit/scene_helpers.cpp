/*
 * Builds the small effects, sprites and strings that scenes share. What is added to a parent
 * belongs to it, and the plain pointer returned is good only while the parent keeps the child. The
 * bounces and beats scale to fixed values, not relative to the node's present size, so a node
 * resting at another scale does not return to it.
 */
#include "toolkit/scene_helpers.h"

#include <algorithm>
#include <cstdio>

#include "engine/actions/actions.h"
#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/particles/particle_system.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/director.h"
#include "engine/scene/sprite.h"
#include "engine/skeleton/skeleton_node.h"

namespace {

constexpr float kBounceUp = 1.1f;
constexpr float kBounceHalf = 0.2f;

}  // namespace

void TapSound() {
    engine::Audio::current().playEffect("Other button.mp3");
}

// Nothing stops an earlier bounce, so quick taps overlap unless the caller first stops
// kTapEffectTag.
void TapEffect(engine::Node* node) {
    node->run(engine::backOut(pressBounce()))->setTag(kTapEffectTag);
}

std::unique_ptr<engine::Action> pressBounce() {
    return engine::sequence(engine::scaleTo(kBounceHalf, kBounceUp), engine::scaleTo(kBounceHalf, 1));
}

std::unique_ptr<engine::Action> bounceAway() {
    return engine::sequence(engine::scaleTo(kBounceHalf, kBounceUp), engine::scaleTo(kBounceHalf, 1),
                            engine::scaleTo(kBounceHalf, 0));
}

// Lasts twice `beat`: 0.5, 1.2 and 1 grow the node to 1.2 and bring it back to 1 in one second.
std::unique_ptr<engine::Action> pulseBeat(float beat, float to, float back) {
    return engine::sequence(engine::scaleTo(beat, to), engine::scaleTo(beat, back));
}

// With `autoRemove` the returned pointer should not be kept beyond the end of the effect, as the
// parent then lets it go.
engine::ParticleSystem* AddParticle(engine::Node* parent, const char* file, engine::Vec2 position, bool stop,
                                    bool autoRemove, int z) {
    auto system = engine::ParticleSystem::create(file);
    system->setPosition(position);
    engine::ParticleSystem* added = parent->add(std::move(system), z);
    added->setAutoRemoveOnFinish(autoRemove);
    if (stop) added->stopSystem();
    return added;
}

// `pictures` is taken by value because the atlas pages are appended to it, so that one loadAll
// call covers everything. A skeleton "hero" is looked up as "hero.atlas", and its pages join the
// list.
void loadPictures(std::vector<std::string> pictures, const std::vector<std::string>& skeletons) {
    engine::Director& director = engine::Director::current();
    std::vector<std::string> atlases;
    atlases.reserve(skeletons.size());
    for (const std::string& name : skeletons) atlases.push_back(name + ".atlas");
    for (std::string& page : engine::SkeletonNode::pages(director.files(), atlases))
        pictures.push_back(std::move(page));
    director.textures().loadAll(pictures);
}

engine::Sprite* createSprite(engine::Node* parent, const std::string& file, engine::Vec2 position, int z) {
    auto sprite = engine::Sprite::create(file);
    sprite->setPosition(position);
    return parent->add(std::move(sprite), z);
}

engine::Sprite* createSprite(engine::Node* parent, const std::string& file, float x, float y, int z) {
    return createSprite(parent, file, {x, y}, z);
}

// Lets a caller go through candidates and keep the best so far, starting from null. Both must be
// children of one parent, since a tie is settled by their places in its list: the later one is in
// front.
bool showsOver(const engine::Sprite& sprite, const engine::Sprite* shown, engine::Vec2 point) {
    if (!shown) return true;
    const bool paints = sprite.paintsAt(point);
    if (paints != shown->paintsAt(point)) return paints;
    // A parent keeps its children in drawing order.
    const std::vector<engine::Node*>& children = sprite.parent()->children();
    return std::find(children.begin(), children.end(), shown) < std::find(children.begin(), children.end(), &sprite);
}

void LogTouch(engine::Vec2 point, int width) {
    char line[64];
    // Each `*` takes its width from the int before the number. Point (7.6, 120) with width 2 gives
    // "Vec2(POSX* 8,POSY*120)".
    std::snprintf(line, sizeof line, "Vec2(POSX*%*.0f,POSY*%*.0f)", width, static_cast<double>(point.x), width,
                  static_cast<double>(point.y));
    engine::log(line);
}

std::string numbered(const char* pattern, int a, int b) {
    char name[96];
    // A pattern with one %d leaves `b` unused, which printf allows. Names are cut at 95
    // characters, the buffer less its closing null.
    std::snprintf(name, sizeof name, pattern, a, b);
    return name;
}
