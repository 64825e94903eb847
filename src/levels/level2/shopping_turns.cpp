// The flow of a shopping turn: the panel springs up with three empty bubbles, a mother and her kitten roll in, and
// when the three right goods are in the trolley they roll out with them. After the third turn comes the checkout.

#include <cstdio>
#include <string>

#include "engine/actions/actions.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/sprite.h"
#include "engine/skeleton/skeleton_node.h"
#include "levels/level2/list_shopping_scene.h"
#include "toolkit/idle_loop.h"
#include "toolkit/particle_setup.h"
#include "toolkit/scene_helpers.h"
#include "toolkit/screen.h"
#include "toolkit/timed_actions.h"

namespace {

using engine::Vec2;

// Outlasts the roll in (1.5) and the wait for the chore popup (3.0), so the player can't pick
// goods before the chore has appeared.
constexpr float kTurnLock = 3.5f;
constexpr Vec2 kPanelUp{725, 200}, kPanelDown{725, -190};
constexpr float kPanelSpring = 1.0f;
constexpr float kPanelEntryAfter = 0.2f, kPanelEntry = 0.4f, kPanelExitAfter = 0.8f, kPanelExit = 0.4f;
constexpr float kFirstVoiceAfter = 3.2f, kFirstVoice = 2.37f;
constexpr Vec2 kOutRight{1200, 0};
constexpr float kRollIn = 1.5f, kRollOut = 5.0f;
constexpr float kTyreTurnIn = 1200, kTyreTurnOut = 1500;  // Degrees.
constexpr float kTrolleySoundAfter = 1.5f, kTrolleySound = 1.5f;
constexpr float kPopupAfter = 3.0f, kBabyIdleAfter = 3.5f, kMomIdleAfter = 4.5f;
constexpr float kMomScale = 0.7f;
constexpr Vec2 kMomAt{45, 30}, kMomLastAt{60, 40};
constexpr std::uint8_t kMomShadowOpacity = 190;
// In the trolley's back half: the mother behind her kitten, and level with it on turn 2.
constexpr int kMomZ = 3, kBabyZ = 5, kMiddleTurnMomZ = 5, kShadowZ = -1;
// The hand shows the first wanted good: it waits on the shelf, glides to the trolley and stays a moment.
constexpr float kHandWaits = 0.35f, kHandGlide = 1.0f, kHandStays = 0.5f;
constexpr Vec2 kHandInTrolley{315, 185};
constexpr float kBurstAfter = 0.5f;
constexpr float kLevelDoneLock = 10000;
constexpr float kToCheckout = 4.0f;

/// Turn 2 parks the trolley a little further right, and its mother stands differently.
bool isMiddleTurn(int turn) {
    return turn == 2;
}

}  // namespace

// Starts the next turn. It raises turnNo_ itself, so the first call must find it at 0, and
// HintPanelClose calls it again after each turn.
void Phase2_View2_shoppingView::HintPanelOpen() {
    // The goods that rode out come back, and whatever a lost lift left in the hand goes home.
    for (int item = 1; item <= level2::kItems; ++item) {
        for (int copy = 3; copy >= 1; --copy) {
            engine::Sprite* good = mainItem_[item][copy];
            good->stopAllActions();
            good->setPosition(level2::shelfPlace(mainBunch_, item, copy));
            // Bubbles find goods by this tag, for example 11003 for copy 3 of item 11.
            good->setTag(level2::goodTag(item, copy));
            good->setLocalZOrder(level2::shelfZ(copy));
            good->setOpacity(level2::kFree);
            good->setTexture(level2::goodsPicture(mainBunch_, item));
            mainItemShadow_[item][copy]->setVisible(true);
        }
    }
    selectedItem_ = selectedCopy_ = 0;
    // The call after the third turn puts the shelf in order and ends here, with turnNo_ at 4 and
    // the panel still down.
    if (++turnNo_ > level2::kTurns) return;
    if (turnNo_ == 1) {
        run(engine::sequence(engine::wait(kFirstVoiceAfter),
                             FxSoundAction::create("TIME TO PICK THINGS I NEED.mp3", kFirstVoice, 0)));
    }
    trolleyCount_ = 0;
    for (int s = 1; s <= level2::kSlots; ++s) {
        slotItem_[s] = 0;
        // A peek or a blink left running could hide the bubble or the "?" again after the reset. A
        // blink cut short may also leave the bubble at opacity 0, hence the 255 below.
        hintItem_[s]->stopAllActions();
        hintBtn_[s]->stopAllActions();
        hintTick_[s]->setVisible(false);
        hintItem_[s]->setVisible(false);
        hintItem_[s]->setOpacity(255);
        hintBtn_[s]->setVisible(true);
        // checkDoneItem lets the tick grow from 0 to full size.
        hintTick_[s]->setScale(0);
        hintItem_[s]->setTag(0);
    }
    SetTouchOffWithDuration(kTurnLock);
    hintPanel_->run(engine::sequence(engine::wait(0), engine::elasticOut(engine::moveTo(kPanelSpring, kPanelUp))));
    run(engine::sequence(engine::wait(kPanelEntryAfter), FxSoundAction::create("Panel Entry.mp3", kPanelEntry, 0)));
    charactorComeIn();
}

void Phase2_View2_shoppingView::charactorComeIn() {
    // The pair of the turn before goes first. Both pointers are used unchecked, so they must
    // already name nodes on the first turn too.
    mom_->removeFromParent();
    baby_->removeFromParent();
    const int pick = static_cast<int>(engine::arc4random() & 1);
    const int firstPair[] = {0, 5, 1, 3};
    // Turn 1 gives 5 or 6, turn 2 gives 1 or 2 and turn 3 gives 3 or 4, so no character number
    // comes twice in a level.
    randChar_ = firstPair[turnNo_] + pick;
    // The files are numbered 1 to 4: on turn 1, 5 and 6 become 3 and 4, and on turn 3, 3 and 4
    // become 1 and 2. Turns 2 and 3 thus draw on the same files, and randChar_ keeps their voices
    // apart.
    const int file = isMiddleTurn(turnNo_) ? randChar_ : randChar_ - 2;
    char line[32];
    const char* logFormat[] = {"", "1Mom_%d.json", "Mom_%d.json", "2Mom_%d.json"};
    std::snprintf(line, sizeof line, logFormat[turnNo_], file);
    engine::log(line);
    engine::log("RANDCHAR==" + std::to_string(randChar_));

    const std::string n = std::to_string(file);
    auto mom = engine::SkeletonNode::create("Mom_" + n + ".json", "Mom_" + n + ".atlas");
    mom->setScale(kMomScale);
    mom->setPosition(kMomAt);
    // The local pointer is empty after the move, so from here on only mom_ may be used.
    mom_ = trolleyBackLayer_->add(std::move(mom), kMomZ);
    auto baby = engine::SkeletonNode::create("cat_baby_front_" + n + ".json", "cat_baby_front_" + n + ".atlas");
    baby->setScale(kBabyScale);
    baby->setPosition(kBabyAt);
    baby_ = trolleyBackLayer_->add(std::move(baby), kBabyZ);
    engine::Sprite* shadow =
        createSprite(mom_, "Phase2_charShadow.png", isMiddleTurn(turnNo_) ? Vec2{24, 63} : Vec2{26, 63}, kShadowZ);
    shadow->setOpacity(kMomShadowOpacity);
    mom_->setSlotAlpha("shadow", 0);  // The scene's shadow stands in for her own.

    baby_->stopAllActions();
    baby_->clearTracks();
    // Three rounds are queued to fill the time until the idle loop starts.
    for (int i = 0; i < 3; ++i) baby_->addAnimation(1, "happy", false);
    scheduleOnce(&Phase2_View2_shoppingView::openHintPopUp, kPopupAfter);
    scheduleOnce(&Phase2_View2_shoppingView::baby_idealAnimation, kBabyIdleAfter);
    if (isMiddleTurn(turnNo_)) {
        mom_->setLocalZOrder(kMiddleTurnMomZ);
    } else {
        mom_->setScale(kMomScale);
        // Turns 1 and 3 replace the place set above, so kMomAt holds only on turn 2.
        mom_->setPosition(kMomLastAt);
    }
    scheduleOnce(&Phase2_View2_shoppingView::char_walkAnimation, 0);
    scheduleOnce(&Phase2_View2_shoppingView::char_idealAnimation, kMomIdleAfter);

    const Vec2 parked{isMiddleTurn(turnNo_) ? 25.0f : 15.0f, 0};
    // Front and back half must get the same start, time and goal or the trolley would come apart.
    // The mother and kitten are children of the back half and ride along.
    for (engine::Layer* half : {trolleyBackLayer_, trolleyFrontLayer_}) {
        half->setPosition({kTrolleyOffX, 0});
        half->run(engine::moveTo(kRollIn, parked));
    }
    for (int t = 1; t <= 4; ++t) trolleyTyre_[t]->run(engine::rotateBy(kRollIn, kTyreTurnIn));
    trolleyBackLayer_->run(
        engine::sequence(engine::wait(kTrolleySoundAfter), FxSoundAction::create("Trolly New.mp3", kTrolleySound, 0)));
}

// Shows copy 1 of the turn's first wish. One run takes 0.35 + 1.0 + 0.5 = 1.85 seconds, after
// which the hand is hidden and parked; a new call cuts off a run still going.
void Phase2_View2_shoppingView::showHandIndication() {
    hand_->stopAllActions();
    const int first = level2::wantedItem(mainBunch_, turnNo_, 1);
    hand_->run(engine::sequence(engine::place(level2::shelfPlace(mainBunch_, first, 1)), engine::show(),
                                engine::wait(kHandWaits), engine::moveTo(kHandGlide, kHandInTrolley),
                                engine::wait(kHandStays), engine::hide(), engine::place(kParkedPoint)));
}

// Ends a turn whose three goods are right: everything rolls out, the panel drops, and
// HintPanelOpen follows once it has stayed down for a while.
void Phase2_View2_shoppingView::HintPanelClose() {
    charactorGoOut();
    for (int s = 1; s <= level2::kSlots; ++s) {
        engine::Node* bought = childByTag(hintItem_[s]->tag());
        if (!bought) continue;
        const unsigned z = static_cast<unsigned>(level2::shelfZOf(bought->opacity()));
        // The goods are not children of the trolley, so each makes the trip itself, in the same
        // time. Should HintPanelOpen come before the end, it stops this action and restores place,
        // z and opacity itself.
        bought->run(engine::sequence(engine::wait(0), engine::moveBy(kRollOut, kOutRight), FxZorderLocal::create(z),
                                     engine::call([bought] { bought->setOpacity(level2::kFree); })));
    }
    hintPanel_->run(engine::sequence(engine::wait(kPanelDropAfter), engine::moveTo(kPanelDrop, kPanelDown),
                                     engine::wait(kPanelStaysDown), engine::call([this] { HintPanelOpen(); })));
    run(engine::sequence(engine::wait(kPanelExitAfter), FxSoundAction::create("Panel Exit.mp3", kPanelExit, 0)));
    // Turns 1 and 2 are done here; what follows belongs to the end of the level.
    if (turnNo_ < level2::kTurns) return;
    engine::log("LevelComplate");
    SetTouchOffWithDuration(kLevelDoneLock);
    particleLayer_->ResetParticle(true, {}, kBurstAfter);
    // The lambda captures nothing, so replaceSCene has to be a static member.
    scheduleOnce([](float) { replaceSCene(); }, kToCheckout, "replaceSCene");
}

void Phase2_View2_shoppingView::charactorGoOut() {
    for (engine::Layer* half : {trolleyBackLayer_, trolleyFrontLayer_}) half->run(engine::moveTo(kRollOut, kOutRight));
    // Three times 1.5 seconds of sound comes to 4.5, close to the 5 seconds of the roll.
    trolleyBackLayer_->run(engine::sequence(FxSoundAction::create("Trolly New.mp3", kTrolleySound, 0),
                                            FxSoundAction::create("Trolly New.mp3", kTrolleySound, 0),
                                            FxSoundAction::create("Trolly New.mp3", kTrolleySound, 0)));
    for (int t = 1; t <= 4; ++t) trolleyTyre_[t]->run(engine::rotateBy(kRollOut, kTyreTurnOut));
    // Her idle loop has to stop first, or its next move would interrupt the walk. The walk gets 5
    // strides here against 1 on the way in, as rolling out takes longer.
    mom_->stopAllActions();
    mom_->clearTracks();
    setWalk(*mom_, 5, "_withboy");
}

void Phase2_View2_shoppingView::replaceSCene() {
    goTo(Screen::till);
}
