#pragma once

// Level 5's map: the twenty parking puzzles as numbered buttons, open up to the stored progress, the one being
// played wobbling. A tap on an open one starts that puzzle.

#include <array>
#include <cstdint>

#include "toolkit/game_scene.h"

namespace engine {
class Sprite;
}
class ParticleSetup;

class Phase5_LevelSelection : public GameScene {
public:
    static constexpr std::uint8_t kOpen = 255;
    static constexpr std::uint8_t kLocked = 150;

    bool init() override;

    engine::Sprite* levelIcon(int puzzle) const { return levelIcon_[static_cast<std::size_t>(puzzle)]; }
    /// The puzzle whose button wobbles: the one being played, kept within 1..20.
    static int wobblingPuzzle();

    void GotoPlayeArea();

protected:
    bool onTouchBegan(const engine::Touch& touch) override;
    void onBackKey() override;

private:
    void addIcons();
    void wobble(engine::Sprite& icon);

    std::array<engine::Sprite*, 21> levelIcon_{};
    ParticleSetup* parkingParticle_ = nullptr;
};
