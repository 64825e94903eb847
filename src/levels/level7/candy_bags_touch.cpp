// The candy bags' touches: a press on a tray puts a paw full of its candies under the finger; carried onto the ring
// over the bag it fills a row when the kind is wished, and flies back to its tray when it is not. Let go anywhere
// else, the candies go back at once.

#include "engine/actions/actions.h"
#include "engine/audio/audio.h"
#include "engine/scene/sprite.h"
#include "engine/skeleton/skeleton_node.h"
#include "globals/layout.h"
#include "levels/level7/candy_bags_scene.h"
#include "levels/level7/candy_counter.h"
#include "toolkit/hint_animation.h"
#include "toolkit/setting_panel.h"
#include "toolkit/timed_actions.h"

namespace {

using engine::Vec2;

constexpr float kPressLock = 0.7f;
constexpr float kTouchLock = 0.4f;
constexpr float kBabyReaction = 2.4f;
constexpr Vec2 kRing{177, 501};
constexpr float kRingAfter = 0.1f;
constexpr float kHandAbove = 50;
constexpr Vec2 kParkedHand{444255, 6656464};
constexpr float kSparkleAfter = 0.2f;
constexpr float kRefusedBack = 0.2f, kBackSound = 0.24f;

bool inArea(const candy_shop::PressArea& area, Vec2 point) {
    return point.x >= area.xMin && point.x <= area.xMax && point.y >= area.yMin && point.y <= area.yMax;
}

}  // namespace

// While touchLocked_ is set, the method still returns true but starts no press. The paw check
// comes before that lock, so candies left in the air go home even when a new press would be
// ignored.
bool phase7_candyView2::onTouchBegan(const engine::Touch& touch) {
    const Vec2 point = layerPoint(touch);
    // An end that never came leaves a paw in the air: its candies go back before anything else is pressed.
    if (holds()) {
        hint->HideRoundHint();
        settingPanel()->setVisible(true);
        sendHandBack();
    }
    if (touchLocked_) return true;
    for (const candy_shop::PressArea& area : candy_shop::pressAreas()) {
        // A tray whose candies went into the bag has plateUsed_ set by deliver(), so its kind
        // cannot be carried and counted twice.
        if (inArea(area, point) && !plateUsed_[static_cast<std::size_t>(area.kind)] && !pressLocked_) {
            press(area.kind, point);
            break;
        }
    }
    return true;
}

// Starts a carry: the tray's three candies vanish and one paw picture stands in for them. While
// pressLocked_ is set, onTouchBegan() starts no other press; funcandytouch is due 0.7 s later.
void phase7_candyView2::press(int kind, Vec2 point) {
    settingPanel()->setVisible(false);
    pressLocked_ = true;
    scheduleOnce(&phase7_candyView2::funcandytouch, kPressLock);
    engine::Audio::current().playEffect("Tap button.mp3");
    unschedule(&phase7_candyView2::onewayhint);
    hint->HideHint();
    hint->RoundHint(kRing, kRingAfter);
    heldKind_ = kind;
    showTaken(kind, false);
    // A paw refused a moment ago may still be flying home with a hide at the end of its sequence.
    // Without this stop, that hide would make the newly held paw disappear.
    hand(kind)->stopAllActions();
    hand(kind)->setVisible(true);
    hand(kind)->setPosition({point.x, point.y + kHandAbove});
}

void phase7_candyView2::onTouchMoved(const engine::Touch& touch) {
    const Vec2 point = layerPoint(touch);
    // deliver() and refuse() both set heldKind_ to kNothingHeld, so the rest of the same drag ends
    // here and one carry has one outcome.
    if (!holds()) return;
    const int kind = heldKind_;
    hand(kind)->setVisible(true);
    hand(kind)->setPosition({point.x, point.y + kHandAbove + static_cast<float>(I5_Width) / 2});
    if (!hand(kind)->boundingBox().meets(hint->ring()->boundingBox())) return;
    bool wished = false;
    // Slots run from 1 to 3; entry 0 of the array is unused.
    for (int s = 1; s <= candy_shop::kWishes; ++s) wished = wished || wish(s) == kind;
    if (wished) {
        deliver(kind);
    } else {
        refuse(kind);
    }
}

// Books one wished kind. The customer's wishes are three different kinds, so the first matching
// slot is the only one. delivered_ goes up before bagcandyvisible() runs, so the new count is in
// place by then.
void phase7_candyView2::deliver(int kind) {
    settingPanel()->setVisible(true);
    reactToDelivery();
    hint->HideRoundHint();
    touchLocked_ = true;
    scheduleOnce(&phase7_candyView2::funTouchON, kTouchLock);
    for (int s = 1; s <= candy_shop::kWishes; ++s) {
        if (wish(s) == kind) {
            wishDone_[static_cast<std::size_t>(s)] = true;
            break;
        }
    }
    ++delivered_;
    plateUsed_[static_cast<std::size_t>(kind)] = true;
    hand(kind)->setVisible(false);
    hand(kind)->setPosition(kParkedHand);
    bagcandyvisible();
    heldKind_ = kNothingHeld;
    engine::Audio::current().playEffect("put sound.mp3");
    scheduleOnce(&phase7_candyView2::particle, kSparkleAfter);
}

// Lets customer and baby react to the candies. It needs a customer still being served, since
// currentCustomer() gives 0 afterwards, and that is nobody's number.
void phase7_candyView2::reactToDelivery() {
    unschedule(&phase7_candyView2::idealAnimation);
    unschedule(&phase7_candyView2::babyidealAnimation);
    // Only the idle loops stop: a customer still walking in goes on walking to the counter.
    engine::SkeletonNode* who = customerSkeleton(currentCustomer());
    // addAnimation() queues behind whatever is on the track, so the track is emptied first;
    // otherwise "Down" would wait for the idle moves still in line.
    who->clearTracks();
    who->stopActionsByTag(kIdleLoopTag);
    who->addAnimation(1, "Down", false);
    // While babyReacting_ is set, a further delivery leaves the baby's running reaction alone
    // instead of starting it over.
    if (!babyReacting_) {
        babyReacting_ = true;
        scheduleOnce(&phase7_candyView2::funAnimON, kBabyReaction);
        engine::SkeletonNode* little = baby(currentCustomer());
        little->clearTracks();
        little->stopActionsByTag(kIdleLoopTag);
        little->setAnimation(1, "Left", false);
        little->addAnimation(1, "Happy_Clapping", false);
        scheduleOnce(&phase7_candyView2::babyidealAnimation,
                     GetAnimationDuration(little, "Left") + GetAnimationDuration(little, "Happy_Clapping"));
    }
    scheduleOnce(&phase7_candyView2::idealAnimation, GetAnimationDuration(who, "Down"));
}

// The candies reappear after 0.2 s, just as the paw ends its flight of the same length and hides,
// so one replaces the other. For kind 4, candies 1, 25 and 26 come back and the paw flies to candy
// 25. The panel and the ring are left to onTouchEnded().
void phase7_candyView2::refuse(int kind) {
    const candy_shop::PressArea& area = candy_shop::pressArea(kind);
    for (int n : area.taken) standCandy(n)->run(engine::sequence(engine::wait(kRefusedBack), engine::show()));
    hand(kind)->run(
        engine::sequence(engine::moveTo(kRefusedBack, standCandy(area.returnCandy)->position()), engine::hide()));
    // The scene runs the sound, not the paw: a new press stops all of the paw's actions and would
    // cut the sound off with them.
    run(engine::sequence(engine::wait(kRefusedBack), FxSoundAction::create("TOOL BACK IN PANNEL.mp3", kBackSound, 0)));
    heldKind_ = kNothingHeld;
}

void phase7_candyView2::onTouchEnded(const engine::Touch&) {
    hint->HideRoundHint();
    settingPanel()->setVisible(true);
    // Until the first wish is done, each lifted finger starts the hint hand's 2 s wait afresh; the
    // old schedule is dropped first.
    if (!wishDone(1) && !wishDone(2) && !wishDone(3)) {
        unschedule(&phase7_candyView2::onewayhint);
        candy_shop::repeatHandHint(*this);
    }
    if (holds()) sendHandBack();
}

// Callers must check holds() first, because heldKind_ is used as an index here and -1 would fall
// outside the array. It is cleared only after both uses.
void phase7_candyView2::sendHandBack() {
    hand(heldKind_)->setVisible(false);
    showTaken(heldKind_, true);
    heldKind_ = kNothingHeld;
    run(engine::sequence(engine::wait(0), FxSoundAction::create("TOOL BACK IN PANNEL.mp3", kBackSound, 0)));
}

void phase7_candyView2::showTaken(int kind, bool shown) {
    for (int n : candy_shop::pressArea(kind).taken) {
        // This also drops a delayed show left by refuse(), which would otherwise bring the candies
        // back on the tray while the paw carries them.
        standCandy(n)->stopAllActions();
        standCandy(n)->setVisible(shown);
    }
}

void phase7_candyView2::onBackKey() {
    backToLevels();
}
