#pragma once

// The cash drawer: the customer's coins and notes drop onto the counter, the drawer slides open, and the child drags
// each piece into the compartment of its kind. When all are in, the drawer shuts.

#include <array>

#include "checkout/money.h"
#include "engine/core/geometry.h"
#include "toolkit/game_scene.h"

namespace engine {
class Sprite;
}
class HintAnimation;
class ParticleSetup;

/// The cash drawer's hint and celebration layers, while it runs.
extern HintAnimation* hint_mouny;
extern ParticleSetup* par_money;

class MoneyCollection : public GameScene {
public:
    static constexpr int kCounterSlots = 7;
    /// Where the customer's pieces lie on the counter, and go back to.
    static constexpr std::array<engine::Vec2, kCounterSlots + 1> kCounterSlot{
        {{}, {298, 625}, {423, 582}, {446, 674}, {562, 646}, {604, 570}, {718, 579}, {736, 688}}};

    bool init() override;

    void entrySound();
    void funSoundON();
    void funtouchon();
    void opendrawerSound();
    void closedrawer();
    void funcoinDoneCheck();
    void viewCompleteParticle();
    void replaceScene();

protected:
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onBackKey() override;

private:
    void addCounter();
    void fillDrawer();
    void dropPayment();
    void showHint();

    void pickUp(int piece);
    void dropIntoDrawer();
    void sendHeldHome();
    void appre();

    checkout::Payment payment_;
    int heldPiece_ = 0;  // 0: nothing in the hand.
    int placedCount_ = 0;
    std::array<bool, kCounterSlots + 1> placed_{};
    bool pickLocked_ = false;
    bool openingQuiet_ = true;  // No praise in the first two seconds: the entry voice has the floor.
    bool sortedOnce_ = false;
    engine::Vec2 touch_;

    engine::Sprite* drawer_ = nullptr;
    std::array<engine::Sprite*, kCounterSlots + 1> pieces_{};
};
