#include "app/launch.h"

namespace {

constexpr engine::Color kWall{0xd3, 0xee, 0xe2, 255};

/// The shop's empty wall, until the first scene stands on it; the back key ends it.
class EmptyShop : public engine::Application {
public:
    explicit EmptyShop(engine::Graphics& graphics) : graphics_(graphics) {}

    void launched() override {}
    void frame(float) override {}
    void draw() override {
        graphics_.setTarget(0);
        graphics_.clear(kWall);
    }
    void touch(engine::TouchPhase, int, engine::Vec2) override {}
    void keyReleased(int code) override { finished_ = finished_ || code == engine::kBackKey; }
    void acceleration(float, float, float) override {}
    void enteredBackground() override {}
    void enteredForeground() override {}
    void resized(engine::Size) override {}
    bool finished() const override { return finished_; }

private:
    engine::Graphics& graphics_;
    bool finished_ = false;
};

}  // namespace

std::unique_ptr<engine::Application> makeGame(const GameSetup& setup) {
    return std::make_unique<EmptyShop>(setup.graphics);
}
