#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/particles/particle_emitter.h"
#include "engine/render/graphics.h"
#include "engine/render/texture.h"
#include "engine/scene/node.h"

namespace engine {

class Files;
class TextureCache;

/// A particle effect in the scene, from a particle list file. It starts emitting when it enters the scene, can be
/// stopped and restarted, and once finished costs nothing a frame; it can then take itself out of its parent.
class ParticleSystem : public Node {
public:
    ParticleSystem(ParticleSettings settings, TexturePtr texture);

    /// The list found through `files`, its picture through `textures`. Throws AssetError naming the file that is
    /// missing or malformed.
    static std::unique_ptr<ParticleSystem> load(const Files& files, TextureCache& textures, const std::string& list);
    /// The same through the running director's files and textures.
    static std::unique_ptr<ParticleSystem> create(const std::string& list);

    /// Emits no more; what is alive plays out. Called at once after creating, the system never shows a particle.
    void stopSystem();
    /// Drops every particle and plays the effect from its beginning where the system stands now: stop, move and
    /// reset, and nothing is left along the way.
    void resetSystem();
    bool isActive() const { return emitter_.isEmitting(); }
    bool isFinished() const { return emitter_.isFinished(); }
    /// Once finished, the system leaves its parent by itself.
    void setAutoRemoveOnFinish(bool remove) { autoRemove_ = remove; }
    std::size_t particleCount() const { return emitter_.particles().size(); }
    const ParticleEmitter& emitter() const { return emitter_; }

    void onEnter() override;
    void update(float seconds) override;
    void draw(Canvas& canvas, const Affine& toDesign) override;

private:
    ParticleEmitter emitter_;
    TexturePtr texture_;
    bool autoRemove_ = false;
    std::vector<Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace engine
