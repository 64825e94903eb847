// Gift wrapping's play: the tabs, the paging arrows, the thumbnails that dress the box, and Done, which the customer
// takes or refuses.

#include <string>

#include "engine/actions/actions.h"
#include "engine/audio/audio.h"
#include "engine/input/event_dispatcher.h"
#include "engine/scene/director.h"
#include "engine/scene/sprite.h"
#include "engine/skeleton/skeleton_node.h"
#include "levels/level7/gift_rules.h"
#include "levels/level7/gift_wrapping_scene.h"
#include "levels/level7/side_panel.h"
#include "toolkit/particle_setup.h"
#include "toolkit/scene_helpers.h"
#include "toolkit/timed_actions.h"

namespace {

using engine::Vec2;
using namespace gifts;

constexpr float kTouchLock = 0.5f;
constexpr float kShrink = 0.5f, kHandedScale = 0.3f, kUpToHer = 0.5f;
constexpr Vec2 kToTheCustomer{475, 476};
constexpr float kThanksWait = 0.5f, kThanks = 1.22f, kLeaveWait = 1.2f, kLeave = 2.0f, kSteps = 1.17f;
constexpr Vec2 kOffToTheLeft{-800, 0};
constexpr float kNextCustomer = 4.0f, kNextBox = 6.0f, kFinaleDelay = 0.1f, kToTheTill = 2.0f;
constexpr Vec2 kScreenCentre{512, 384};
constexpr float kWobble = 0.1f, kLastWobble = 0.3f, kWobbleDegrees = 3;
constexpr float kNod = 0.15f, kNodScale = 0.9f, kBubbleScale = 0.8f;

}  // namespace

bool phase7_cakeview2::onTouchBegan(const engine::Touch& touch) {
    // hit() tests against touchPoint_, so the point is stored before any test below.
    touchPoint_ = layerPoint(touch);
    // The lock comes first: after the third box there is no box to look at, and the lock stays on.
    if (touchLock_ || currentBox_ > kBoxes || boxes_[currentBox_]->runningActions() > 0) return true;
    bool taken = false;
    // The tab already open is skipped, so a tap on it goes on to the tests below. Once a tab has
    // answered, taken keeps Done and the arrows from answering the same touch.
    for (int t = paper; t <= card && !taken; ++t) {
        if (hit(tabs_[t]) && category_ != t) {
            tabTap(t);
            taken = true;
        }
    }
    if (!taken && hit(done_)) {
        doneTap();
        return true;
    }
    if (!taken && hit(up_) && panel_.upActive()) {
        TapSound();
        panel_.pageUp();
    } else if (!taken && hit(down_) && panel_.downActive()) {
        TapSound();
        panel_.pageDown();
    }
    // The break leaves only the inner loop: one part at most answers for each place number, and
    // the search then goes on with the next number.
    for (int i = 1; i <= 6; ++i) {
        for (int part = paper; part <= card; ++part) {
            if (hit(panel_.thumbnail(part, i))) {
                thumbnailTap(part, i);
                break;
            }
        }
    }
    return true;
}

void phase7_cakeview2::lockTouches() {
    touchLock_ = true;
    scheduleOnce(&phase7_cakeview2::funtouchON, kTouchLock);
}

void phase7_cakeview2::tabChosen(int part) {
    if (part != paper) Right_expression();
}

// Hands out a reference so that thumbnailTap can switch the record in place. The index is the
// current box, so each box keeps its own picks.
int& phase7_cakeview2::pickOf(int part) {
    return recordOf(part)[currentBox_];
}

// Runs for a pick and for a removal alike, before the box itself changes. It can only end the
// pulse; starting it is left to Done_Check.
void phase7_cakeview2::recordChanged(int) {
    if (!boxMatchesWish(currentBox_, wishForComparison_)) side_panel::stopDonePulse(*done_);
}

// Tracks are cleared and the pose reset first, so the look down doesn't queue behind an older
// animation or start from a half-finished pose.
void phase7_cakeview2::picked(int) {
    customer_->clearTracks();
    customer_->setToSetupPose();
    customer_->addAnimation(1, "Down", false, 0);  // She looks at the box.
    scheduleOnce(&phase7_cakeview2::Set_texture, 0);
}

engine::Sprite* phase7_cakeview2::work() const {
    return boxes_[currentBox_];
}

std::string phase7_cakeview2::bareWork() const {
    return "ph7_view2box.png";
}

// deselect handles category 1 through bareWork and asks here only for the others. The second entry
// stays null because a gift part has one layer, and deselect skips nulls.
std::array<engine::Sprite*, 2> phase7_cakeview2::layersOf(int part) const {
    const int k = currentBox_;
    switch (part) {
        case ribbon: return {ribbons_[k], nullptr};
        case bow: return {bows_[k], nullptr};
        default: return {cards_[k], nullptr};
    }
}

// Sets the lock directly instead of through lockTouches, because no timer may free it yet: refuse
// starts one, while accept leaves touches locked.
void phase7_cakeview2::doneTap() {
    touchLock_ = true;
    // Stopping everything can catch Done partway through a turn, so its rotation is put back to 0
    // before the bounce. This ends the pulse too.
    done_->stopAllActions();
    done_->setRotation(0);
    done_->run(pressBounce());
    TapSound();
    if (boxMatchesWish(currentBox_, wishForComparison_)) {
        accept();
    } else {
        refuse();
    }
}

void phase7_cakeview2::accept() {
    const int k = currentBox_;
    const int c = currentCustomer_;
    customer_->stopAllActions();
    customer_->clearTracks();
    // Without this an idle expression could break into the farewell animations queued below.
    unschedule(&phase7_cakeview2::Random_expression);
    // The box takes 0.5 s to shrink and 0.5 s to reach her, so it has arrived at 1.0 s, before the
    // shared walk off starts at 1.2 s. The two moves never overlap.
    boxes_[k]->run(engine::sequence(engine::scaleTo(kShrink, kHandedScale), engine::moveTo(kUpToHer, kToTheCustomer)));
    bubble_->run(engine::scaleTo(kShrink, 0));
    cakes_[k]->setScale(0);
    run(engine::sequence(engine::wait(kThanksWait), FxSoundAction::create("THANK YOU .mp3", kThanks, 0)));
    for (engine::Node* leaving : {static_cast<engine::Node*>(customer_), static_cast<engine::Node*>(boxes_[k])})
        leaving->run(engine::sequence(engine::wait(kLeaveWait), engine::moveBy(kLeave, kOffToTheLeft)));
    const bool cat = isCat(c);
    customer_->run(engine::sequence(FxSetAnimation::create(customer_, cat ? "Happy" : "Laughing", false),
                                    FxAddAnimation::create(customer_, "Walk_step_1", false),
                                    FxAddAnimation::create(customer_, "Walk_step_2", false),
                                    FxAddAnimation::create(customer_, "Walk_step_2", false)));
    // Mom files are numbered from two below the customer: customer 3, if not a cat, plays "Mom
    // 1_Laughing.mp3". Boy files use the customer's number unchanged.
    engine::Audio::current().playEffect(cat ? "boy " + std::to_string(c) + "_Happy.mp3"
                                            : "Mom " + std::to_string(c - 2) + "_Laughing.mp3");
    run(engine::sequence(engine::wait(kLeaveWait), FxSoundAction::create("Mom 1_Walk_Step_2.mp3", kSteps, 0),
                         FxSoundAction::create("Mom 1_Walk_Step_2.mp3", kSteps, 0)));
    // After the last box this goes one past kBoxes; onTouchBegan and Done_Check test for that
    // before they use it as an index.
    currentBox_ = k + 1;
    if (currentBox_ > kBoxes) {
        engine::Director::current().events().setEnabled(false);
        bursts_->ResetParticle(true, kScreenCentre, kFinaleDelay);
        scheduleOnce(&phase7_cakeview2::replaceScene, kToTheTill);
        return;
    }
    // The lock holds until the next box comes in.
    scheduleOnce(&phase7_cakeview2::character_action, kNextCustomer);
    // Both delays count from the accepted tap. She is gone at 1.2 + 2.0 = 3.2 s, the next customer
    // is called at 4 s and this follows at 6 s.
    scheduleOnce(&phase7_cakeview2::Hint_bubble_action, kNextBox);
}

void phase7_cakeview2::refuse() {
    Wrong_appreciation();
    // The lock ends after 0.5 s but the wobble lasts 3 x 0.1 + 0.3 = 0.6 s; onTouchBegan's check
    // for running actions on the box covers the rest. The four turns add up to zero, so the box
    // ends as it stood.
    scheduleOnce(&phase7_cakeview2::funtouchON, kTouchLock);
    const int k = currentBox_;
    boxes_[k]->run(
        engine::sequence(engine::rotateBy(kWobble, kWobbleDegrees), engine::rotateBy(kWobble, -kWobbleDegrees),
                         engine::rotateBy(kWobble, kWobbleDegrees), engine::rotateBy(kLastWobble, -kWobbleDegrees)));
    bubble_->run(engine::sequence(engine::scaleTo(kNod, kNodScale), engine::scaleTo(kNod, kBubbleScale)));
}

void phase7_cakeview2::Done_Check() {
    if (currentBox_ < 1 || currentBox_ > kBoxes) return;
    // Done pulses while the box is just as she wished, also again after a refusal once the box is put right.
    if (boxMatchesWish(currentBox_, wishForComparison_)) {
        side_panel::pulseDone(*done_);
    } else {
        side_panel::stopDonePulse(*done_);
    }
}

void phase7_cakeview2::onBackKey() {
    backToLevels();
}
