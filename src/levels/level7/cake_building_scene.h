#pragma once

// Cake building: three cakes, one after the other, on the work plate. The side panel offers flavour, cream,
// decoration and lettering; each pick goes on the cake at once. Done sends the cake to its small plate on the
// display stand, and after the third the cakes go off to be gift-wrapped.

#include <array>
#include <string>

#include "engine/core/geometry.h"
#include "levels/level7/work_table.h"

namespace engine {
class ParticleSystem;
class Sprite;
}  // namespace engine
class ParticleSetup;

class phase7_cakeview1 : public WorkTable {
public:
    static constexpr int kCakes = 3;

    phase7_cakeview1();
    bool init() override;

    // Building and dressing the cakes (cake_building_scene.cpp).
    void selectedButton(int tab) override;
    void create_Thumb();
    void cake_action();
    void Set_texture();
    void Done_check();
    void Start_vocal();
    void touch();
    void Done_Enable();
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
    int selectedCategory() const { return category_; }

protected:
    bool onTouchBegan(const engine::Touch& touch) override;
    void onBackKey() override;

private:
    void addWorkTable();
    void addPanel();
    void buildCake(int cake);

    // Play (cake_building_touch.cpp).
    void doneTap();
    void lockTouches() override;
    int& pickOf(int category) override;
    void recordChanged(int category) override;
    void picked(int category) override;
    engine::Sprite* work() const override;
    std::string bareWork() const override;
    std::array<engine::Sprite*, 2> layersOf(int category) const override;

    ParticleSetup* plateBursts_ = nullptr;
    ParticleSetup* finaleBurst_ = nullptr;
    engine::Sprite* up_ = nullptr;
    engine::Sprite* down_ = nullptr;
    engine::Sprite* done_ = nullptr;
    std::array<engine::Sprite*, kCakes + 1> decorations_{};
    std::array<engine::Sprite*, kCakes + 1> letterings_{};
    std::array<engine::Sprite*, kCakes + 1> creams_{};
    std::array<engine::Sprite*, kCakes + 1> creamFronts_{};
    std::array<engine::Sprite*, kCakes + 1> bases_{};
    engine::ParticleSystem* sparkle_ = nullptr;
    int cakeShape_ = 1;
    int currentCake_ = 1;
    bool newShape_ = false;
    bool doneLock_ = false;
};
