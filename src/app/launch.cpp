#include "app/launch.h"

#include <cstdio>
#include <string>

#include "engine/core/log.h"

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
    void touch(engine::TouchPhase phase, int finger, engine::Vec2 point) override {
        constexpr const char* kPhases[] = {"began", "moved", "ended", "cancelled"};
        char line[96];
        std::snprintf(line, sizeof line, "touch %s, finger %d at (%.0f, %.0f)", kPhases[static_cast<int>(phase)],
                      finger, point.x, point.y);
        engine::log(line);
    }
    void keyReleased(int code) override { finished_ = finished_ || code == engine::kBackKey; }
    void acceleration(float, float, float) override {}
    void enteredBackground() override { engine::log("in the background"); }
    void enteredForeground() override { engine::log("in the foreground"); }
    void resized(engine::Size pixels) override {
        engine::log("drawable " + std::to_string(static_cast<int>(pixels.width)) + " x " +
                    std::to_string(static_cast<int>(pixels.height)));
    }
    bool finished() const override { return finished_; }

private:
    engine::Graphics& graphics_;
    bool finished_ = false;
};

}  // namespace

std::unique_ptr<engine::Application> makeGame(const GameSetup& setup) {
    return std::make_unique<EmptyShop>(setup.graphics);
}
