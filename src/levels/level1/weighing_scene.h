#pragma once

// The weighing counter, the second scene of level 1: the five wished foods come onto the scale one bag at a time;
// the scale counts and stops on a price, the child presses the button with that food, the printer throws a price
// tag onto the bag, and the child drags the bag into the customer's cart. One class over several files: layout
// (weighing_scene), the scale (weighing_display), touches and the tag (weighing_play), the customer and voices
// (weighing_customer).

#include <array>

#include "engine/core/geometry.h"
#include "levels/level1/weighing_rules.h"
#include "toolkit/game_scene.h"

namespace engine {
class Label;
class SkeletonNode;
class Sprite;
}  // namespace engine
class HintAnimation;

/// The weighing counter's hint layer, while it runs.
extern HintAnimation* hint_Shop;

class Shoping_view : public GameScene {
public:
    static constexpr int kBags = 5;
    static constexpr int kButtons = level1::kButtons;

    bool init() override;

    // The scale.
    void food_Bag_Action();
    void Display_Nmuber_countr_Start();
    void Counter_in_Display();
    void counter_Stop();

    // The press, the tag and the drag.
    void touch_display();
    void print_Prize();
    void Set_print_Zorder();
    void setTouchEnabled_true();
    void prize_put_Sound();
    void food_Bag_Scal_Action();
    void Tool_Partical();
    void Replase_view();

    // The customer and the voices.
    void Idal_Effect();
    void item_See();
    void Idal_Effect1();
    void Start_Sound();
    void Appriton_Sound();
    void setVocalON();

    // What the scripted player and the tests look at.
    int bag() const { return bagNo; }
    int expected() const { return expectedButton; }
    int held() const { return selected; }
    bool canDrag() const { return bagDraggable != 0; }
    int kindOnButton(int i) const { return productKind[static_cast<std::size_t>(i)]; }
    engine::Sprite* button(int i) const { return buttonNormal[static_cast<std::size_t>(i)]; }
    engine::Sprite* pressedLook(int i) const { return buttonPressed[static_cast<std::size_t>(i)]; }
    engine::Sprite* foodBagSprite(int k) const { return foodBag[static_cast<std::size_t>(k)]; }
    const engine::Label* display(int i) const { return displayDigit[static_cast<std::size_t>(i)]; }

protected:
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onBackKey() override;

private:
    /// Where a bag stands on the scale.
    static constexpr engine::Vec2 kOnScale{734, 436};

    void addCounter();
    void addButtons();
    void addCustomer();
    void land();
    void closePress();
    engine::Label* tagText(engine::Sprite* tag, const char* text, engine::Vec2 at);

    template <class T>
    using Bags = std::array<T, kBags + 2>;
    template <class T>
    using Buttons = std::array<T, kButtons + 2>;

    engine::Sprite* bg = nullptr;
    engine::Sprite* table = nullptr;
    engine::Sprite* weighingMachine = nullptr;
    Buttons<engine::Sprite*> buttonNormal{};
    Buttons<engine::Sprite*> buttonPressed{};
    Buttons<engine::Sprite*> buttonHint{};
    Buttons<engine::Sprite*> buttonProduct{};
    engine::Sprite* tagMachineFront = nullptr;
    engine::Sprite* tagMachineBack = nullptr;
    engine::Sprite* cartBack = nullptr;
    engine::Sprite* cartFront = nullptr;
    engine::Sprite* bagShadow = nullptr;
    engine::Sprite* cartArrow = nullptr;
    Bags<engine::Sprite*> bagTag{};
    Bags<engine::Sprite*> foodBag{};
    engine::Sprite* printedTag = nullptr;
    engine::Vec2 touchPos;
    Buttons<engine::Vec2> buttonPos{};
    Bags<engine::Label*> displayDigit{};
    std::array<std::array<engine::Label*, 4>, kBags + 2> bagTagLabel{};
    std::array<engine::Label*, 4> printedTagLabel{};
    engine::SkeletonNode* customer = nullptr;
    int selected = 0;
    Buttons<int> productKind{};
    Bags<int> bagKind{};
    level1::ScalePrice priceDigit;
    std::array<int, 3> priceValue{};
    int counterStopped = 0;
    int bagNo = 0;
    int expectedButton = 0;
    int buttonDown = 0;
    int bagDraggable = 0;
    int vocalLock = 0;
};
