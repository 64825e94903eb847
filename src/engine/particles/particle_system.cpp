/*
 * Draws an emitter's particles as one batch of textured quads. The node asks for updates on
 * entering the scene and gives them up once the emitter has finished, so a restart must schedule
 * them again. Loading reads the settings first, since they name the picture. Drawing rebuilds the
 * vertices from the emitter's state and shifts free particles back by the way the node has gone
 * since their birth.
 */
#include "engine/particles/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/core/asset_error.h"
#include "engine/core/files.h"
#include "engine/data/property_list.h"
#include "engine/render/canvas.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/director.h"

namespace engine {
namespace {

// Rounds to the nearest step: 0.5 gives 127.5 and so 128. The clamp keeps the cast in range.
std::uint8_t byte(float unit) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(unit, 0.0f, 1.0f) * 255));
}

}  // namespace

ParticleSystem::ParticleSystem(ParticleSettings settings, TexturePtr texture)
    : emitter_(std::move(settings)), texture_(std::move(texture)) {}

// A list that is absent is named as given; one with bad settings is named by its full path.
std::unique_ptr<ParticleSystem> ParticleSystem::load(const Files& files, TextureCache& textures,
                                                     const std::string& list) {
    std::optional<Dictionary> dictionary = Dictionary::load(files, list);
    if (!dictionary) throw AssetError(list, "missing");
    ParticleSettings settings = ParticleSettings::read(*dictionary, files.fullPath(list));
    TexturePtr texture = textures.load(settings.texture);
    return std::make_unique<ParticleSystem>(std::move(settings), std::move(texture));
}

std::unique_ptr<ParticleSystem> ParticleSystem::create(const std::string& list) {
    Director& director = Director::current();
    return load(director.files(), director.textures(), list);
}

void ParticleSystem::stopSystem() {
    emitter_.stop();
}

void ParticleSystem::resetSystem() {
    emitter_.reset();
    // Outside the running scene nothing is scheduled here; onEnter() does it later, as the reset
    // emitter is no longer finished.
    if (isRunning()) scheduleUpdate();
}

void ParticleSystem::onEnter() {
    Node::onEnter();
    if (!emitter_.isFinished()) scheduleUpdate();
}

void ParticleSystem::update(float seconds) {
    emitter_.update(seconds, position());
    if (!emitter_.isFinished()) return;
    unscheduleUpdate();  // Nothing more to do until a reset.
    // Kept last: no member is touched after the system has left its parent.
    if (autoRemove_) removeFromParent();
}

void ParticleSystem::draw(Canvas& canvas, const Affine& toDesign) {
    const std::vector<Particle>& particles = emitter_.particles();
    if (particles.empty() || !texture_) return;

    // Free particles stay where they were born: they move against the emitter by the way it has gone since, which
    // is measured in the parent's space.
    Affine parentToDesign;
    const bool free = emitter_.settings().positionType == ParticleSettings::PositionType::free;
    if (free) {
        const std::optional<Affine> fromParent = toParent().inverse();
        if (!fromParent) return;  // Collapsed by a scale of 0.
        parentToDesign = toDesign * *fromParent;
        // Only differences between places go through this map, so its own shift must not count.
        // Born with the emitter at (10, 0) and drawn with it at (30, 0), a particle is moved by
        // (-20, 0) in the parent's space.
        parentToDesign.origin = {};
    }

    // The picture keeps its shape: `size` is its width, and only its inked part is drawn.
    const Texture& picture = *texture_;
    const float width = picture.size.width > 0 ? picture.size.width : 1;
    const Rect ink = picture.ink.empty() ? Rect{0, 0, picture.size.width, picture.size.height} : picture.ink;
    // In units of the picture's width, centred on the particle and later scaled by its size. A 64
    // by 32 picture inked all over gives x -0.5, y -0.25, width 1 and height 0.5.
    const Rect unit{ink.x / width - 0.5f, ink.y / width - picture.size.height / width / 2, ink.width / width,
                    ink.height / width};

    const Color tint = color();
    const float fade = opacity() / 255.0f;
    vertices_.clear();
    indices_.clear();
    for (const Particle& p : particles) {
        const std::uint8_t alpha = byte(p.color[3] * fade);
        if (alpha == 0 || p.size <= 0) continue;
        const Color shade{byte(p.color[0] * tint.r / 255), byte(p.color[1] * tint.g / 255),
                          byte(p.color[2] * tint.b / 255), alpha};
        Affine place = toDesign * Affine::placing(p.position, p.rotation, {p.size, p.size});
        // Added to the origin alone, so the particle still follows the emitter's present turn and
        // scale.
        if (free) place.origin += parentToDesign(p.birthPlace - position());
        const int first = static_cast<int>(vertices_.size());
        const auto corners = unit.corners();
        const Vec2 uvs[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};  // Lower left first; v runs down.
        for (int c = 0; c < 4; ++c) vertices_.push_back({place(corners[c]), uvs[c], shade});
        for (int i : {0, 1, 2, 0, 2, 3}) indices_.push_back(first + i);
    }
    if (indices_.empty()) return;
    canvas.drawTriangles(texture_->id, vertices_, indices_,
                         emitter_.settings().additive ? Blend::additive : Blend::normal);
}

}  // namespace engine
