#include "app/launch.h"

#include "engine/audio/audio.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"

namespace {

/// An empty shop until the first scene stands in it; the back key ends it.
class EmptyShop : public engine::Director {
public:
    explicit EmptyShop(const GameSetup& setup) : Director(setup.graphics), audio_(setup.audio, files()) {
        files().addSearchPath(setup.resources.string());
        files().setWritablePath(setup.writable.string());
    }

    void launched() override { runWithScene(std::make_unique<engine::Scene>()); }
    void keyReleased(int code) override {
        if (code == engine::kBackKey) end();
        Director::keyReleased(code);
    }

private:
    engine::Audio audio_;
};

}  // namespace

std::unique_ptr<engine::Application> makeGame(const GameSetup& setup) {
    return std::make_unique<EmptyShop>(setup);
}
