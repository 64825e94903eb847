#pragma once

// Gift wrapping: the three cakes come back one by one, each in a box, and a customer thinks of the paper, ribbon,
// bow and card she would like. The child wraps the box from the side panel; when it is just as she wished, Done
// hands it over and she leaves with it. After the third box the level goes on to the till.

#include <array>
#include <string>

#include "engine/core/geometry.h"
#include "levels/level7/work_table.h"

namespace engine {
class ParticleSystem;
class SkeletonNode;
class Sprite;
}  // namespace engine
class ParticleSetup;

class phase7_cakeview2 : public WorkTable {
public:
    static constexpr int kBoxes = 3;

    phase7_cakeview2();
    bool init() override;

    // The boxes, the customers and their wishes (gift_wrapping_scene.cpp).
    void selectedButton(int tab) override;
    void character_action();
    void Hint_bubble_action();
    void Paper_action();
    void Set_texture();
    void Random_expression();
    void Right_expression();
    void Wrong_appreciation();
    void funtouchON();
    void Box_entry();
    void Popup_entry();
    void replaceScene();
    // The repeating check that makes Done pulse (gift_wrapping_touch.cpp).
    void Done_Check();

    // What play and its tests look at.
    engine::Sprite* tab(int part) const { return tabs_[part]; }
    engine::Sprite* doneButton() const { return done_; }
    engine::Sprite* upArrow() const { return up_; }
    engine::Sprite* downArrow() const { return down_; }
    engine::Sprite* thumbnail(int part, int item) const { return panel_.thumbnail(part, item); }
    engine::Sprite* box(int box) const { return boxes_[box]; }
    engine::Sprite* cake(int box) const { return cakes_[box]; }
    engine::Sprite* bubble() const { return bubble_; }
    engine::SkeletonNode* customer() const { return customer_; }
    int currentBox() const { return currentBox_; }
    int currentCustomer() const { return currentCustomer_; }
    /// The wish of the current box: entries 1..4 are paper, ribbon, bow and card; 0 before it is drawn.
    const std::array<int, 5>& wish() const { return wishForComparison_; }

protected:
    bool onTouchBegan(const engine::Touch& touch) override;
    void onBackKey() override;

private:
    void addPanel();
    void addBubble();
    void addBoxes();
    void rebuildCake(int k);

    // Play (gift_wrapping_touch.cpp).
    void doneTap();
    void accept();
    void refuse();
    void lockTouches() override;
    void tabChosen(int part) override;
    int& pickOf(int part) override;
    void recordChanged(int part) override;
    void picked(int part) override;
    engine::Sprite* work() const override;
    std::string bareWork() const override;
    std::array<engine::Sprite*, 2> layersOf(int part) const override;

    ParticleSetup* bursts_ = nullptr;
    engine::SkeletonNode* customer_ = nullptr;
    engine::Sprite* up_ = nullptr;
    engine::Sprite* down_ = nullptr;
    engine::Sprite* done_ = nullptr;
    std::array<engine::Sprite*, kBoxes + 1> cakes_{};
    std::array<engine::Sprite*, kBoxes + 1> boxes_{};
    std::array<engine::Sprite*, kBoxes + 1> ribbons_{};
    std::array<engine::Sprite*, kBoxes + 1> bows_{};
    std::array<engine::Sprite*, kBoxes + 1> cards_{};
    engine::Sprite* bubble_ = nullptr;
    std::array<engine::Sprite*, 5> wishPictures_{};
    engine::ParticleSystem* sparkle_ = nullptr;
    int currentBox_ = 1;
    int currentCustomer_ = 0;
    std::array<int, 4> customersOfBoxes_{};
    std::array<int, 5> wish_{};
    std::array<int, 5> wishForComparison_{};
    int reactionNumber_ = 0;
};
