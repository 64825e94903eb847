#pragma once

// Bag packing: the customer's things lie on the table, an open bag waits in the basket, and her baby rolls in in the
// trolley. The child packs everything into the bag and lifts the full bag into the trolley; the level is done.

#include <array>
#include <string>

#include "checkout/hand_over.h"
#include "checkout/packing.h"
#include "checkout/shopper.h"
#include "engine/core/geometry.h"
#include "toolkit/game_scene.h"
#include "toolkit/idle_loop.h"

namespace engine {
class SkeletonNode;
class Sprite;
}  // namespace engine
class HintAnimation;
class ParticleSetup;

/// Bag packing's hint and celebration layers, while it runs.
extern HintAnimation* hint_bagpacking;
extern ParticleSetup* BagPackpar;

class BagPackingView : public GameScene {
public:
    static constexpr int kMostItems = checkout::Packing::kMostItems;

    bool init() override;

    // Locks and voices.
    void funTouchON();  // Picking is free again; input as a whole is never switched here.
    void funSoundON();
    void entrySound();
    void trollySOund();
    void funHandhint();
    void baginTrollyhint();
    void viewCompletePar();

    // The characters (bag_packing_characters.cpp).
    void idealAnimation();
    void babyidealAnimation();
    void baby_Clap_Sound();
    void Boy_Sound();
    void animatinTouch();

protected:
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onBackKey() override;

private:
    void addTable();
    void addCharacters();
    void addTrolley();
    void babyOpening();
    void addGoods();
    void priceTag(int item);
    void addBasket();
    void pulseHinted(float small, float large);

    void pickItem(int item);
    void pickBag();
    void dragItem(engine::Vec2 hanging);
    void packItem(int item);
    void dragBag(engine::Vec2 hanging);
    void dropBagIntoTrolley();
    void sendHeldHome();
    void appre();

    void pickReaction();
    void packReactions();
    void bagReactions();
    void motherReacts(const char* move);

    bool holdsBag() const { return selectedItem_ == itemCount_ + 1; }
    bool holdsItem() const { return selectedItem_ >= 1 && selectedItem_ <= itemCount_; }

    checkout::HandOver handOver_;
    checkout::Shopper shopper_;
    std::string cheer_, cheerVoice_;
    std::array<IdleMove, 8> motherMoves_{};
    int itemCount_ = 0;
    int selectedItem_ = 0;  // An item 1..itemCount_, the bag itemCount_ + 1, or 0 for nothing.
    checkout::Packing packing_{1, 1};
    std::array<engine::Vec2, kMostItems + 1> itemSlot_{};
    float itemScale_ = 1;
    bool isAnimationLocked_ = false;
    bool isTouchLocked_ = false;
    bool openingQuiet_ = true;  // No praise in the first two seconds.

    engine::Sprite* trolleyBack_ = nullptr;
    engine::Sprite* bag_ = nullptr;
    std::array<engine::Sprite*, kMostItems + 1> items_{};
    engine::SkeletonNode* mother_ = nullptr;
    engine::SkeletonNode* baby_ = nullptr;
};
