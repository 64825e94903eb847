#pragma once

// The till: the customer walks up, the goods come down the belt one by one, and the child holds each over the
// scanner until it beeps. The price shows on the till's display and the thing rides off to the right.

#include <array>
#include <string>

#include "checkout/hand_over.h"
#include "checkout/shopper.h"
#include "engine/core/geometry.h"
#include "toolkit/game_scene.h"

namespace engine {
class Label;
class SkeletonNode;
class Sprite;
}  // namespace engine
class HintAnimation;
class ParticleSetup;

class Laser_Print_view;
/// The till's hint and celebration layers, while it runs.
extern HintAnimation* laserhint;
extern ParticleSetup* laserpar;

class Laser_Print_view : public GameScene {
public:
    static constexpr int kMostItems = 6;
    /// Where each thing comes to rest on the belt, and goes back to when let go.
    static constexpr engine::Vec2 kScanPlace{113, 257};
    /// The gift boxes are shown at half size.
    static constexpr float kGiftBoxScale = 0.5f;

    bool init() override;

    // The opening and the belt.
    void Start_Sound();
    void Bag_Animation();
    void balt_animation();
    void Stop_Balt_Sound();
    void food_Bag_Scal_Action();
    void funhint();

    // The scan.
    void Move_Action();
    void Muony_Sound();
    void Replase_view();

    // The customer (till_customer.cpp).
    void Idal_Effect();
    void Idal_Effect1();

protected:
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onBackKey() override;

private:
    void addCounter();
    void addCustomer();
    void addScanZone();
    void addDisplay();
    void addGoods();
    void priceTag(int item);

    void pickUp(int item);
    void sendHeldHome();
    void enterScanZone();
    void leaveScanZone();
    void resetLaser();
    void parkScanMarker();
    void showPrice();
    void rideOff(engine::Sprite& item);
    void celebrate();

    void walkIn();
    void arrivalPose();
    void scanReaction();

    checkout::HandOver handOver_;
    checkout::Shopper shopper_;
    int itemCount_ = 0;
    int currentItem_ = 1;
    int heldItem_ = 0;
    bool pickAllowed_ = false;
    bool inZone_ = false;
    bool laserPulsing_ = false;
    checkout::PriceDigits price_;
    std::uint32_t beltSoundId_ = 0;
    float idleDelay_ = 0;

    engine::Sprite* belt_ = nullptr;
    engine::Sprite* scanner_ = nullptr;
    engine::Sprite* laser_ = nullptr;
    engine::Sprite* scanZone_ = nullptr;
    engine::Sprite* scanMarker_ = nullptr;
    std::array<engine::Sprite*, kMostItems + 1> items_{};
    std::array<std::array<engine::Label*, 3>, kMostItems + 1> tagLabels_{};
    std::array<engine::Label*, 6> display_{};
    engine::SkeletonNode* customer_ = nullptr;
};
