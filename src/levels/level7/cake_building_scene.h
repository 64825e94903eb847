#pragma once

// Cake building: three cakes, one after the other, on the work plate. The side panel offers flavour, cream,
// decoration and lettering; each pick goes on the cake at once. Done sends the cake to its small plate on the
// display stand, and after the third the cakes go off to be gift-wrapped.

#include <array>

#include "engine/core/geometry.h"
#include "toolkit/game_scene.h"
#include "toolkit/paged_thumbnails.h"

namespace engine {
class ParticleSystem;
class Sprite;
}  // namespace engine
class ParticleSetup;

class phase7_cakeview1 : public GameScene {
public:
    static constexpr int kCakes = 3;

    bool init() override;

    // Building and dressing the cakes (cake_building_scene.cpp).
    void selectedButton(int tab);
    void Hide_all();
    void create_Thumb();
    /// Every picture that the cakes of either shape may show, read with the build.
    void readAheadCakes();
    void cake_action();
    void Set_texture();
    void Random_appreciation();
    void Done_check();
    void Start_vocal();
    void touch();
    void Done_Enable();
    void sound_active();
    void funTouchoN();
    void Transition();

    // What play and its tests look at.
    engine::Sprite* tab(int category) const { return tabs_[category]; }
    engine::Sprite* doneButton() const { return done_; }
    engine::Sprite* upArrow() const { return up_; }
    engine::Sprite* downArrow() const { return down_; }
    engine::Sprite* thumbnail(int category, int item) const { return panel_.thumbnail(category, item); }
    engine::Sprite* cakeBase(int cake) const { return bases_[cake]; }
    engine::Sprite* creamLayer(int cake) const { return creams_[cake]; }
    engine::Sprite* creamFrontLayer(int cake) const { return creamFronts_[cake]; }
    engine::Sprite* decorationLayer(int cake) const { return decorations_[cake]; }
    int currentCake() const { return currentCake_; }
    int cakeShape() const { return cakeShape_; }
    int selectedCategory() const { return selectedCategory_; }

protected:
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onBackKey() override;

private:
    void addWorkTable();
    void addPanel();
    void buildCake(int cake);

    // Play (cake_building_touch.cpp).
    bool hit(const engine::Sprite* node) const;
    void tabTap(int category);
    void doneTap();
    void thumbnailTap(int category, int item);
    void deselect(int category);
    void lockTouches();

    ParticleSetup* plateBursts_ = nullptr;
    ParticleSetup* finaleBurst_ = nullptr;
    engine::Sprite* up_ = nullptr;
    engine::Sprite* down_ = nullptr;
    engine::Sprite* done_ = nullptr;
    std::array<engine::Sprite*, 5> tabs_{};
    PagedThumbnails panel_;
    std::array<engine::Sprite*, kCakes + 1> decorations_{};
    std::array<engine::Sprite*, kCakes + 1> letterings_{};
    std::array<engine::Sprite*, kCakes + 1> creams_{};
    std::array<engine::Sprite*, kCakes + 1> creamFronts_{};
    std::array<engine::Sprite*, kCakes + 1> bases_{};
    engine::ParticleSystem* sparkle_ = nullptr;
    engine::Vec2 touchPoint_;
    int selectedCategory_ = 1;
    int cakeShape_ = 1;
    int currentCake_ = 1;
    bool newShape_ = false;
    bool doneLock_ = false;
    int praiseDraw_ = 0;
    bool voiceLock_ = false;
    int sparkleDraw_ = 0;
    bool touchLock_ = false;
    std::array<bool, 5> categoryDone_{};
};
