#pragma once

// Candy sorting: the shopkeeper walks in behind his candy stand, twenty-two candies drop onto the wrong plates, and
// the child drags each onto the plate whose sign shows its kind. When all are sorted the candy bags follow.

#include <array>

#include "engine/core/geometry.h"
#include "levels/level7/candy_shop_rules.h"
#include "toolkit/game_scene.h"

namespace engine {
class ParticleSystem;
class SkeletonNode;
class Sprite;
}  // namespace engine
class HintAnimation;
class ParticleSetup;

/// Candy sorting's hint and celebration layers, while it runs.
extern HintAnimation* hint1;
extern ParticleSetup* par;

class phase7_candyView1 : public GameScene {
public:
    static constexpr int kMixedZ = 10, kPlacedZ = 8, kHeldZ = 100;

    bool init() override;

    void EntrySound();
    void appre();
    void funSoundON();
    void toolCompleteParticle(engine::Vec2 point);
    void viewCompleteParticle();
    void toolcomplete();
    void replaceScene();
    void onewayhint();
    void idealAnimation();
    void funhint();
    void lastDoneAnimation();
    void TouchON();

    // What the child sees and the tests look at.
    engine::Sprite* candy(int n) const { return candies_[static_cast<std::size_t>(n)]; }
    engine::Sprite* plate(int kind) const { return plates_[static_cast<std::size_t>(kind)]; }
    engine::SkeletonNode* shopkeeper() const { return shopkeeper_; }
    int startSpot(int candy) const { return startSpots_[static_cast<std::size_t>(candy)]; }
    engine::Vec2 homeSpot(int spot) const;
    static engine::Rect dropArea(int kind);
    int heldCandy() const { return heldCandy_; }
    int placedCount() const { return placedCount_; }
    bool isPlaced(int candy) const { return placed_[static_cast<std::size_t>(candy)]; }

protected:
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onBackKey() override;

private:
    /// The hand shows the way every 2 s, without end.

    void addShopkeeper();
    void addStand();
    void addCandies();
    void pick(int i);
    void place(int i);
    void letGo();

    std::array<int, candy_shop::kCandies + 1> startSpots_{};
    int heldCandy_ = 0;
    int lastPickedCandy_ = 0;
    int placedCount_ = 0;
    std::array<bool, candy_shop::kCandies + 1> placed_{};
    bool voiceLocked_ = false;
    bool pickLocked_ = false;

    std::array<engine::Sprite*, candy_shop::kKinds + 1> plates_{};
    std::array<engine::Sprite*, candy_shop::kCandies + 1> candies_{};
    engine::SkeletonNode* shopkeeper_ = nullptr;
};
