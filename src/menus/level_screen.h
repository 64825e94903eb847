#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/geometry.h"
#include "toolkit/game_scene.h"

namespace engine {
class ParticleSystem;
class Sprite;
class SkeletonNode;
}  // namespace engine

/// The town map: the child picks one of the eight levels by its building or its number. Trees sway, the driver
/// idles and laughs when tapped, and two corner buttons lead back to the title screen and to the language popup.
class LevelScreen : public GameScene {
public:
    static constexpr int kLevels = 8;
    static constexpr int kMostParts = 10;
    static constexpr int kPopupTag = 2000;
    static constexpr int kPopupZ = 1000;

    bool init() override;

    engine::Sprite* number(int level) const { return numbers_[static_cast<std::size_t>(level - 1)]; }
    engine::Sprite* part(int level, int part) const {
        return parts_[static_cast<std::size_t>(level - 1)][static_cast<std::size_t>(part - 1)];
    }
    engine::Sprite* backButton() const { return backButton_; }
    engine::Sprite* languageButton() const { return languageButton_; }
    engine::SkeletonNode* driver() const { return driver_; }
    engine::ParticleSystem* tapParticle() const { return tapParticle_; }
    int selectedLevel() const { return selectedLevel_; }

    void RandomAnimation();
    void NumberEffect();
    void ShowMore();
    void TouchEnable();
    void TouchDisable();
    void Start_Vocal();
    void Navigation();

protected:
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onBackKey() override;

private:
    void addTrees();
    void addBuildings(int firstLevel, int lastLevel);
    void addNumbers();
    void addCornerButtons();
    void addDriver();
    bool isHit(int level, engine::Vec2 point) const;
    void chooseLevel(int level);
    /// Whatever leaves the map: the input lock of the build no longer ends by itself.
    void leave();

    engine::SkeletonNode* driver_ = nullptr;
    std::vector<std::string> driverAnimations_;
    engine::ParticleSystem* tapParticle_ = nullptr;
    std::array<engine::Sprite*, kLevels> numbers_{};
    std::array<std::array<engine::Sprite*, kMostParts>, kLevels> parts_{};
    engine::Sprite* backButton_ = nullptr;
    engine::Sprite* languageButton_ = nullptr;
    int selectedLevel_ = 0;
    engine::Vec2 touchLocation_;
};
