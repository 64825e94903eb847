// The till's play: pick the thing off the belt, hold it over the scanner until it beeps, let it ride off.

#include "checkout/till_scene.h"
#include "engine/actions/actions.h"
#include "engine/audio/audio.h"
#include "engine/scene/label.h"
#include "engine/scene/sprite.h"
#include "globals/layout.h"
#include "toolkit/hint_animation.h"
#include "toolkit/particle_setup.h"
#include "toolkit/scene_helpers.h"
#include "toolkit/setting_panel.h"

namespace {

using engine::Vec2;

constexpr Vec2 kScanSpot{416, 449};  // The ring shows where to hold the thing; the burst goes off there.
constexpr float kRingDelay = 0.2f;
constexpr float kFingerSide = 10;  // The finger's patch that must touch the scanner for the marker to follow.
constexpr int kHeldZ = 100;

constexpr float kPulseScale = 0.9f, kPulseHalf = 0.2f;
constexpr float kScanHold = 0.7f;
constexpr const char* kQuestion[] = {"WHAT'S THE COST OF THIS .mp3"};
constexpr float kQuestionLock = 25;

constexpr float kSendBack = 0.5f;
constexpr float kRestAfterRelease = 2.0f;
constexpr float kHintAfterRelease = 5.0f;

constexpr Vec2 kBeltEnd{890, 257}, kOffStageRight{1113, 257};
constexpr float kRide = 0.5f, kRidePause = 0.3f;
constexpr std::uint8_t kScanned = 250;  // A scanned thing cannot be picked up again.
constexpr float kMoneySound = 0.5f;
constexpr float kReactionFollowUp = 1.0f;
constexpr float kNextArrival = 1.5f;

constexpr Vec2 kConfettiFrom{384, 512};
constexpr int kConfettiZ = 10000;
constexpr float kToCashDrawer = 1.5f;

}  // namespace

bool Laser_Print_view::onTouchBegan(const engine::Touch& touch) {
    const Vec2 point = layerPoint(touch);
    // A lift that never arrived leaves a thing in the hand: it goes back to the belt first.
    if (heldItem_ != 0) sendHeldHome();
    for (int k = 1; k <= itemCount_; ++k) {
        if (items_[k]->boundingBox().contains(point) && pickAllowed_ && items_[k]->opacity() == 255) pickUp(k);
    }
    return true;
}

void Laser_Print_view::pickUp(int item) {
    settingPanel()->setVisible(false);
    laser_->setVisible(true);
    laserhint->HideHint();
    laserhint->RoundHint(kScanSpot, kRingDelay);
    engine::Audio::current().playEffect("put sound.mp3");
    unschedule(&Laser_Print_view::food_Bag_Scal_Action);
    unschedule(&Laser_Print_view::funhint);
    items_[item]->stopAllActions();
    items_[item]->setScale(handOver_.chain == checkout::Chain::cake ? kGiftBoxScale : 1);
    heldItem_ = item;
}

void Laser_Print_view::onTouchMoved(const engine::Touch& touch) {
    const Vec2 point = layerPoint(touch);
    if (!pickAllowed_ || heldItem_ == 0) return;
    engine::Sprite* held = items_[heldItem_];
    const Vec2 hanging{point.x, point.y + static_cast<float>(I5_Width)};
    held->setLocalZOrder(kHeldZ);
    held->setPosition(hanging);
    // The marker follows only while the finger is on the scanner, so sliding off it does not stop a scan.
    if (engine::Rect{point.x, point.y, kFingerSide, kFingerSide}.meets(scanner_->boundingBox())) {
        scanMarker_->setPosition(hanging);
    }
    if (scanMarker_->boundingBox().meets(scanZone_->boundingBox())) {
        enterScanZone();
    } else {
        leaveScanZone();
    }
}

void Laser_Print_view::enterScanZone() {
    if (!laserPulsing_) {
        laserPulsing_ = true;
        laser_->stopAllActions();
        laser_->run(engine::repeatForever(
            engine::sequence(engine::scaleTo(kPulseHalf, kPulseScale), engine::scaleTo(kPulseHalf, 1))));
    }
    laserhint->HideRoundHint();
    playVoiceLocked(kQuestion, kQuestionLock);
    inZone_ = true;
    settingPanel()->setVisible(true);
    scheduleOnce(&Laser_Print_view::Move_Action, kScanHold);  // Moving inside the zone does not put it off.
}

void Laser_Print_view::leaveScanZone() {
    resetLaser();
    inZone_ = false;
    parkScanMarker();
    unschedule(&Laser_Print_view::Move_Action);
    settingPanel()->setVisible(true);
}

void Laser_Print_view::onTouchEnded(const engine::Touch& touch) {
    const Vec2 point = layerPoint(touch);
    LogTouch(point, kPaddedTouchLog);
    if (pickAllowed_ && heldItem_ != 0) sendHeldHome();
}

void Laser_Print_view::sendHeldHome() {
    settingPanel()->setVisible(true);
    unschedule(&Laser_Print_view::Move_Action);
    resetLaser();
    laser_->setVisible(false);
    laserhint->HideRoundHint();
    items_[heldItem_]->run(engine::moveTo(kSendBack, kScanPlace));
    heldItem_ = 0;
    pickAllowed_ = true;
    parkScanMarker();
    scheduleOnce(&Laser_Print_view::food_Bag_Scal_Action, kRestAfterRelease);
    scheduleOnce(&Laser_Print_view::funhint, kHintAfterRelease);  // The hand comes back 5 s after the release.
}

void Laser_Print_view::resetLaser() {
    laserPulsing_ = false;
    laser_->stopAllActions();
    laser_->setScale(1);
}

void Laser_Print_view::parkScanMarker() {
    // The marker waits far away while the finger is off the scanner.
    scanMarker_->setPosition(kParkedPoint);
}

void Laser_Print_view::Move_Action() {
    if (!inZone_) return;
    settingPanel()->setVisible(true);
    resetLaser();
    laserpar->ResetParticle(false, kScanSpot, 0.1f);
    engine::Audio::current().playEffect("laser light machine.mp3");
    scheduleOnce(&Laser_Print_view::Muony_Sound, kMoneySound);
    parkScanMarker();
    pickAllowed_ = false;
    scanReaction();
    scheduleOnce(&Laser_Print_view::Idal_Effect1, kReactionFollowUp);
    laser_->setVisible(false);
    showPrice();
    rideOff(*items_[heldItem_]);
    heldItem_ = 0;
    if (++currentItem_ == itemCount_ + 1) {
        celebrate();
    } else {
        scheduleOnce(&Laser_Print_view::Bag_Animation, kNextArrival);
    }
}

void Laser_Print_view::showPrice() {
    const int digits[6] = {0, price_.d1, price_.d2, 0, price_.d4, price_.d5};
    for (int i : {1, 2, 4, 5}) display_[i]->setText(std::to_string(digits[i]));
}

void Laser_Print_view::rideOff(engine::Sprite& item) {
    item.run(engine::sequence(engine::moveTo(kRide, kBeltEnd), engine::wait(kRidePause),
                              engine::moveTo(kRide, kOffStageRight), engine::scaleTo(0, 0)));
    item.setOpacity(kScanned);
}

void Laser_Print_view::Muony_Sound() {
    engine::Audio::current().playEffect("money blink.mp3");
}

void Laser_Print_view::celebrate() {
    engine::Audio::current().playEffect("particle 2.mp3");
    const Vec2 confetti{kConfettiFrom.x, kConfettiFrom.y + static_cast<float>(I5_Width)};
    AddParticle(this, "PhaseCompleteParticle.plist", confetti, false, true, kConfettiZ);
    engine::Audio::current().playEffect("HEY IT WAS GREAT SHOPPING .mp3");
    scheduleOnce(&Laser_Print_view::Replase_view, kToCashDrawer);
}
