// Cake building's play: the tabs, the paging arrows, the thumbnails that dress the cake and Done.

#include <string>

#include "engine/actions/actions.h"
#include "engine/audio/audio.h"
#include "engine/input/event_dispatcher.h"
#include "engine/scene/director.h"
#include "engine/scene/sprite.h"
#include "levels/level7/cake_building_scene.h"
#include "levels/level7/cake_records.h"
#include "levels/level7/side_panel.h"
#include "toolkit/particle_setup.h"
#include "toolkit/scene_helpers.h"
#include "toolkit/timed_actions.h"

namespace {

using engine::Vec2;
using namespace bakery;

// All these durations are seconds. Done's timings count from the tap, and the shrink and the
// flight together take 0.5 + 0.3 = 0.8 s, so the cake has landed before cake_action runs at 1 s.
constexpr float kTouchLock = 0.5f;
constexpr float kDoneLock = 3.0f, kTouchesBack = 2.0f, kNextCake = 1.0f, kToGiftWrapping = 2.3f;
constexpr float kShrink = 0.5f, kOnPlateScale = 0.3f, kToPlate = 0.3f;
constexpr float kGragWait = 0.5f, kGrag = 0.5f, kPut = 0.26f;
// Indexed by cake number, so entry 0 is only a filler and cake 2 lands at (358, 582).
constexpr Vec2 kPlatePoints[] = {{}, {168, 636}, {358, 582}, {547, 642}};
constexpr float kPlateBurstDelay = 1.0f, kFinaleDelay = 1.2f;
constexpr Vec2 kScreenCentre{512, 384};

}  // namespace

bool phase7_cakeview1::onTouchBegan(const engine::Touch& touch) {
    touchPoint_ = layerPoint(touch);
    // After the third cake there is no cake to dress: its records end at entry 3.
    if (touchLock_ || currentCake_ > kCakes) return true;
    if (hit(tabs_[1]) && category_ != flavour) tabTap(flavour);
    // Done is ignored while the current cake still has an action running or while the lock of the
    // last tap holds, so one cake cannot be sent off twice.
    if (hit(done_) && bases_[currentCake_]->runningActions() == 0 && !doneLock_) {
        doneTap();
        return true;  // The same touch must not go on to dress the next cake.
    }
    for (int t = cream; t <= lettering; ++t) {
        if (hit(tabs_[t])) {
            if (category_ != t) tabTap(t);
            break;
        }
    }
    if (hit(up_) && panel_.upActive()) {
        TapSound();
        panel_.pageUp();
    }
    if (hit(down_) && panel_.downActive()) {
        TapSound();
        panel_.pageDown();
    }
    for (int i = 1; i <= itemCount(flavour); ++i) {
        if (hit(panel_.thumbnail(flavour, i))) thumbnailTap(flavour, i);
    }
    // Cream, decoration and lettering offer six items each, so one count serves all three.
    for (int i = 1; i <= itemCount(cream); ++i) {
        for (int category : {cream, decoration, lettering}) {
            if (hit(panel_.thumbnail(category, i))) {
                thumbnailTap(category, i);
                break;
            }
        }
    }
    return true;
}

void phase7_cakeview1::lockTouches() {
    touchLock_ = true;
    scheduleOnce(&phase7_cakeview1::funTouchoN, kTouchLock);
}

// Sends the current cake to its plate and moves play on to the next one, or to the finale after
// the third. The finished cake's number is kept in k, because currentCake_ advances halfway
// through.
void phase7_cakeview1::doneTap() {
    const int k = currentCake_;
    doneLock_ = true;
    done_->stopAllActions();
    done_->run(pressBounce());
    TapSound();
    // The lock outlasts the other waits: cake_action comes at 1 s, touch at 2 s and Done_Enable at
    // 3 s.
    scheduleOnce(&phase7_cakeview1::Done_Enable, kDoneLock);
    bases_[k]->run(
        engine::sequence(engine::scaleTo(kShrink, kOnPlateScale), engine::moveTo(kToPlate, kPlatePoints[k])));
    run(engine::sequence(engine::wait(kGragWait), FxSoundAction::create("Cake Grag.mp3", kGrag, 0),
                         FxSoundAction::create("Cake Put.mp3", kPut, 0)));
    engine::Director::current().events().setEnabled(false);
    plateBursts_->ResetParticle(false, kPlatePoints[k], kPlateBurstDelay);
    // From here work(), pickOf() and layersOf() refer to the next cake. After the third the value
    // is 4, which onTouchBegan turns away before any array is indexed with it.
    currentCake_ = k + 1;
    if (k < kCakes) {
        scheduleOnce(&phase7_cakeview1::touch, kTouchesBack);
        newShape_ = true;
        scheduleOnce(&phase7_cakeview1::cake_action, kNextCake);
        return;
    }
    // The last cake: input stays off until gift wrapping begins.
    finaleBurst_->ResetParticle(true, kScreenCentre, kFinaleDelay);
    scheduleOnce(&phase7_cakeview1::Transition, kToGiftWrapping);
}

// Returns a reference into the global record, so an assignment by the caller is the stored choice.
// Needs currentCake_ in 1..3.
int& phase7_cakeview1::pickOf(int category) {
    return recordOf(category)[currentCake_];
}

void phase7_cakeview1::recordChanged(int) {
    if (!cakeComplete(currentCake_)) side_panel::stopDonePulse(*done_);
}

void phase7_cakeview1::picked(int) {
    scheduleOnce(&phase7_cakeview1::Set_texture, 0);
}

engine::Sprite* phase7_cakeview1::work() const {
    return bases_[currentCake_];
}

std::string phase7_cakeview1::bareWork() const {
    return "ph7_Cake" + std::to_string(cakeShape_) + "_flavour.png";
}

// Cream is the one category with two sprites, one behind and one in front. The others fill the
// second place with nullptr, which callers must expect.
std::array<engine::Sprite*, 2> phase7_cakeview1::layersOf(int category) const {
    const int k = currentCake_;
    switch (category) {
        case cream: return {creams_[k], creamFronts_[k]};
        case decoration: return {decorations_[k], nullptr};
        default: return {letterings_[k], nullptr};
    }
}

void phase7_cakeview1::onBackKey() {
    backToLevels();
}
