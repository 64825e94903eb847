#pragma once

// Candy bags: three customers come to the candy counter one after the other, each with a baby in the cart, and show
// three kinds of candy in a bubble. The child presses a tray, carries the paw full of candies onto the ring over the
// paper bag, and fills the bag row by row; after the third customer the till follows.

#include <array>
#include <cstdint>

#include "engine/core/geometry.h"
#include "levels/level7/candy_shop_rules.h"
#include "toolkit/game_scene.h"

namespace engine {
class SkeletonNode;
class Sprite;
}  // namespace engine
class HintAnimation;
class ParticleSetup;

/// The candy bags' hint and celebration layers, while the scene runs.
extern HintAnimation* hint;
extern ParticleSetup* par1;

class phase7_candyView2 : public GameScene {
public:
    static constexpr int kIdleLoopTag = 71;
    static constexpr int kNothingHeld = -1;

    bool init() override;

    void characterGenerate();
    void EntrySound();
    void appre();
    void funSoundON();
    void bagcandyGenerate();
    void bagcandyvisible();
    void characterGo();
    void setzorder();
    void randomgenerate();
    void nextCharacterArrive();
    void babyidealAnimation();
    void idealAnimation();
    void onewayhint();
    void particle();
    void replaceScene();
    void funTouchON();
    void funcandytouch();
    void funAnimON();
    void trollySOund();
    void stopTrollySound();

    // What the child sees and the tests look at.
    engine::Sprite* hand(int kind) const { return hands_[static_cast<std::size_t>(kind)]; }
    engine::Sprite* standCandy(int n) const { return standCandies_[static_cast<std::size_t>(n)]; }
    engine::Sprite* bagCandy(int n) const { return bagCandies_[static_cast<std::size_t>(n)]; }
    engine::Sprite* popup() const { return popup_; }
    engine::Sprite* tick(int slot) const { return ticks_[static_cast<std::size_t>(slot)]; }
    engine::SkeletonNode* customerSkeleton(int number) const { return customers_[static_cast<std::size_t>(number)]; }
    engine::SkeletonNode* baby(int number) const { return babies_[static_cast<std::size_t>(number)]; }
    /// The customer being served, by the candy counter's numbering; 0 once all three are served.
    int currentCustomer() const;
    int servedCount() const { return currentIndex_; }
    int wish(int slot) const { return wishes_[static_cast<std::size_t>(slot)]; }
    bool wishDone(int slot) const { return wishDone_[static_cast<std::size_t>(slot)]; }
    int heldKind() const { return heldKind_; }
    int deliveredCount() const { return delivered_; }
    bool isTouchLocked() const { return touchLocked_; }

protected:
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onBackKey() override;

private:
    /// The hand shows the way every 2 s, without end.

    void addCustomers();
    void addStand();
    void addPopup();
    /// All customers and the cart set off from the left and walk to the counter with the trolley sounding, the
    /// bubble opens once they are there, and the customer and the baby start their idle moves.
    void walkIn();
    bool holds() const { return heldKind_ >= 1 && heldKind_ <= candy_shop::kKinds; }
    void press(int kind, engine::Vec2 point);
    void deliver(int kind);
    void refuse(int kind);
    void sendHandBack();
    void showTaken(int kind, bool shown);
    void completeCustomer();
    void reactToDelivery();

    std::uint32_t trolleySound_ = 0;
    int heldKind_ = 0;
    std::array<int, candy_shop::kKinds + 1> wishes_{};
    int delivered_ = 0;
    int currentIndex_ = 0;
    std::array<int, candy_shop::kServed + 1> customerNumbers_{};
    std::array<bool, candy_shop::kKinds + 1> plateUsed_{};
    std::array<bool, candy_shop::kWishes + 1> wishDone_{};
    bool touchLocked_ = false;
    bool voiceLocked_ = false;
    bool pressLocked_ = false;
    bool babyReacting_ = false;

    std::array<engine::Sprite*, candy_shop::kKinds + 1> plates_{};
    std::array<engine::Sprite*, candy_shop::kCandies + 1> standCandies_{};
    engine::Sprite* bag_ = nullptr;
    std::array<engine::Sprite*, candy_shop::kKinds + 1> hands_{};
    std::array<engine::Sprite*, 10> bagCandies_{};
    engine::Sprite* popup_ = nullptr;
    std::array<engine::Sprite*, candy_shop::kWishes + 1> popupCandies_{};
    std::array<engine::Sprite*, candy_shop::kWishes + 1> ticks_{};
    engine::Sprite* cartFront_ = nullptr;
    engine::Sprite* cartBack_ = nullptr;
    std::array<engine::SkeletonNode*, candy_shop::kCustomers + 1> customers_{};
    std::array<engine::SkeletonNode*, candy_shop::kCustomers + 1> babies_{};
};
