#pragma once

// The opening of level 7: a cake stand on the right and a candy stand on the left, the shopkeeper asking which the
// child would like. One tap on a stand decides the branch of the level.

#include <array>

#include "engine/core/geometry.h"
#include "toolkit/game_scene.h"

namespace engine {
class Layer;
class SkeletonNode;
class Sprite;
}  // namespace engine
class HintAnimation;
class ParticleSetup;

/// The choice scene's celebration layer, while it runs.
extern ParticleSetup* selepart;

class phase7_selectionView : public GameScene {
public:
    enum Choice { none = 0, cake = 1, candy = 2 };
    /// What `runningView` holds on each branch of the level.
    static constexpr int kCandyBranch = 71;
    static constexpr int kCakeBranch = 72;

    bool init() override;

    void idealAnimation();
    void entrySound();
    void show_indication();
    void funTouchON();
    void particle();
    void replacescene();

    engine::Sprite* cakeStand() const { return cakeStand_; }
    engine::Sprite* candyStand() const { return candyStand_; }
    engine::Sprite* candyStandHitArea() const { return candyHitArea_; }
    HintAnimation* tapHint(int stand) const { return tapHints_[stand]; }
    Choice choice() const { return choice_; }

protected:
    bool onTouchBegan(const engine::Touch& touch) override;
    void onBackKey() override;

private:
    void addStands();
    void addShopkeeper();
    void choose(Choice choice, int branch);

    engine::Layer* candyLayer_ = nullptr;
    engine::Layer* cakeLayer_ = nullptr;
    std::array<HintAnimation*, 3> tapHints_{};
    bool touchLock_ = true;
    Choice choice_ = none;
    engine::Sprite* candyStand_ = nullptr;
    engine::Sprite* candyHitArea_ = nullptr;
    engine::Sprite* cakeStand_ = nullptr;
    engine::Sprite* cakeHitArea_ = nullptr;
    engine::SkeletonNode* shopkeeper_ = nullptr;
    engine::Vec2 touchPoint_;
};
