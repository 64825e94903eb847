// Candy sorting's play: pick a mixed candy, carry it above the finger onto the tray of its kind, where it settles
// at once; let go anywhere else and it flies back. Voices, the hint hand, the shopkeeper and the end of the sort.

#include "engine/actions/actions.h"
#include "engine/audio/audio.h"
#include "engine/core/random.h"
#include "engine/scene/sprite.h"
#include "engine/skeleton/skeleton_node.h"
#include "globals/layout.h"
#include "levels/level7/candy_counter.h"
#include "levels/level7/candy_sorting_scene.h"
#include "toolkit/hint_animation.h"
#include "toolkit/particle_setup.h"
#include "toolkit/scene_helpers.h"
#include "toolkit/screen.h"
#include "toolkit/setting_panel.h"
#include "toolkit/timed_actions.h"

namespace {

using candy_shop::kCandies;
using candy_shop::kFirstMixed;
using candy_shop::kindOf;
using engine::Rect;
using engine::Vec2;

// A candy's opacity doubles as its own pick lock. 254 looks the same as 255, but onTouchBegan()
// skips any candy that is not exactly at kFree.
constexpr std::uint8_t kFree = 255, kJustPicked = 254;
constexpr float kRepickAfter = 0.8f;
constexpr float kPickLock = 0.7f;
constexpr float kSparkleAfter = 0.2f;
constexpr int kSparkleZ = 150;
constexpr float kLastDoneAfter = 0.4f;
constexpr float kFlyBack = 0.3f;
constexpr float kBackSoundAfter = 0.1f, kBackSound = 0.24f;
constexpr int kPulseTag = 7;
// The trays of the held candy's kind beat while it is carried; those of kind 1 from their own size.
constexpr float kTrayBeat = 0.2f, kTrayLow = 1.1f, kFirstKindTrayLow = 1.0f, kTrayHigh = 1.2f;
constexpr float kHeldAbove = 60;  // And a part of the wide layout's shift.

// The drop area on the tray of each kind: a candy whose box touches it settles there.
constexpr std::array<Rect, candy_shop::kKinds + 1> kDropAreas{{{},
                                                               {740, 419, 100, 74},
                                                               {551, 405, 119, 76},
                                                               {345, 411, 127, 74},
                                                               {155, 419, 141, 67},
                                                               {162, 199, 112, 61},
                                                               {340, 176, 123, 68},
                                                               {553, 180, 106, 72},
                                                               {753, 188, 77, 63}}};

// The hint hand shows candy 28 onto the trays of kind 3.
constexpr int kHintedCandy = 28;
constexpr Vec2 kHintFromOffset{-20, -30}, kHintTo{357, 411};
constexpr float kHintAfter = 0.5f;
constexpr int kHintRepeats = 1, kHintGlide = 1;

// Of the thirteen draws, two stay silent.
constexpr const char* kPraise[] = {"AMAZING .mp3",
                                   "COOL .mp3",
                                   "PERFECT .mp3",
                                   "FANTASTIC .mp3",
                                   "LOVELY .mp3",
                                   "SUPERB .mp3",
                                   "THAT'S AWESOME .mp3",
                                   "THAT'S LOOKS AWESOME .mp3",
                                   "THAT'S NICE .mp3",
                                   "TOO GOOD .mp3",
                                   "WOW .mp3"};

constexpr const char* kIdleQueue[] = {"Down",  "Idle", "Idle_EB", "Suggest", "Idle", "Idle_EB",
                                      "Happy", "Idle", "Idle_EB", "Down",    "Idle", "Idle_EB",
                                      "Right", "Idle", "Idle_EB", "Happy",   "Idle", "Idle_EB"};
constexpr float kIdleEvery = 15;

constexpr float kThumbSound = 2.58f, kLastHappySound = 0.68f;
constexpr float kIdleAfterCheer = 1.8f, kBurstAfterCheer = 1.5f;
constexpr Vec2 kBurst{512, 384};
constexpr float kBurstDelay = 0.1f;
constexpr float kBagsAfterBurst = 3.0f;

}  // namespace

// Takes kinds 1 to 8; entry 0 is an empty filler.
Rect phase7_candyView1::dropArea(int kind) {
    return kDropAreas[static_cast<std::size_t>(kind)];
}

bool phase7_candyView1::onTouchBegan(const engine::Touch& touch) {
    const Vec2 point = layerPoint(touch);
    // An end that never came leaves a candy in the hand: it goes back before anything else is picked.
    if (heldCandy_ != 0) letGo();
    // The candies lie over one another: the one that shows under the finger is taken.
    int shown = 0;
    for (int i = kFirstMixed; i <= kCandies; ++i) {
        // pickLocked_ rules out every candy at once, while the opacity test rules out just the one
        // picked less than 0.8 s ago.
        if (!candy(i)->drawnBox().contains(point) || isPlaced(i) || pickLocked_ || candy(i)->opacity() != kFree)
            continue;
        if (showsOver(*candy(i), shown == 0 ? nullptr : candy(shown), point)) shown = i;
    }
    if (shown != 0) pick(shown);
    return true;
}

// Makes candy i the held one. The stop below must come before the new opacity action, or it would
// cancel that too and leave the candy unpickable. It also cancels the z order change at the end of
// letGo()'s flight, which would drop the held candy back among the others.
void phase7_candyView1::pick(int i) {
    engine::Sprite* picked = candy(i);
    // A candy caught on its way back stops flying there.
    picked->stopAllActions();
    picked->setOpacity(kJustPicked);
    picked->run(engine::sequence(engine::wait(kRepickAfter), engine::call([picked] { picked->setOpacity(kFree); })));
    settingPanel()->setVisible(false);
    pickLocked_ = true;
    scheduleOnce(&phase7_candyView1::TouchON, kPickLock);
    unschedule(&phase7_candyView1::onewayhint);
    hint1->HideHint();
    engine::Audio::current().playEffect("Tap button.mp3");
    heldCandy_ = i;
    // Unlike heldCandy_, this is not cleared by place(), because toolcomplete() needs the number
    // 0.2 s later to put the sparkle on the right spot.
    lastPickedCandy_ = i;
    picked->setLocalZOrder(kHeldZ);
    // funhint() reads heldCandy_, so it has to come after the assignment above.
    funhint();
}

void phase7_candyView1::onTouchMoved(const engine::Touch& touch) {
    const Vec2 point = layerPoint(touch);
    if (heldCandy_ < kFirstMixed || heldCandy_ > kCandies) return;
    engine::Sprite* held = candy(heldCandy_);
    held->setPosition({point.x, point.y + kHeldAbove + static_cast<float>(I5_Width) / 2.5f});
    // The candy settles during the drag, without waiting for the finger to lift. Only the tray of
    // its own kind is tested, so crossing other trays does nothing.
    if (held->boundingBox().meets(dropArea(kindOf(heldCandy_)))) place(heldCandy_);
}

// Settles candy i for good. onTouchBegan() refuses placed candies, so each is counted once and the
// count reaches kMixed, 22, exactly when the last one lies in place.
void phase7_candyView1::place(int i) {
    const int kind = kindOf(i);
    plate(kind)->stopActionsByTag(kPulseTag);
    // The beat can stop at any size between its low and high, so the tray is set back to its own.
    plate(kind)->setScale(1);
    if (++placedCount_ == candy_shop::kMixed) scheduleOnce(&phase7_candyView1::lastDoneAnimation, kLastDoneAfter);
    placed_[static_cast<std::size_t>(i)] = true;
    // The home spot with the candy's own number is its goal; startSpot() gives the number of the
    // spot where it began.
    candy(i)->setPosition(homeSpot(i));
    candy(i)->setLocalZOrder(kPlacedZ);
    scheduleOnce(&phase7_candyView1::toolcomplete, kSparkleAfter);
    // With nothing held, further moves are ignored and the letGo() at the finger's end sends
    // nothing back.
    heldCandy_ = 0;
    appre();
    engine::Audio::current().playEffect("put sound.mp3");
}

void phase7_candyView1::onTouchEnded(const engine::Touch& touch) {
    LogTouch(layerPoint(touch), kPaddedTouchLog);
    letGo();
}

// Ends a carry, from a lifted finger or from the next touch if the end never came. The panel and
// the trays are restored even when nothing is held, since place() leaves the panel hidden.
void phase7_candyView1::letGo() {
    settingPanel()->setVisible(true);
    for (int k = 1; k <= candy_shop::kKinds; ++k) {
        plate(k)->stopAllActions();
        plate(k)->setScale(1);
    }
    if (heldCandy_ == 0) return;
    // The hint hand returns only while no candy has been placed; after the first one, letting go
    // no longer restarts it.
    if (placedCount_ == 0) {
        unschedule(&phase7_candyView1::onewayhint);
        candy_shop::repeatHandHint(*this);
    }
    // The z order drops only after the flight, so the candy passes over the others on its way. The
    // flight goes to the spot where it started, not to its goal.
    candy(heldCandy_)
        ->run(engine::sequence(engine::moveTo(kFlyBack, homeSpot(startSpot(heldCandy_))),
                               FxZorderLocal::create(kMixedZ)));
    // Run by the scene, so catching the candy again in flight, which stops its actions, does not
    // silence this.
    run(engine::sequence(engine::wait(kBackSoundAfter),
                         FxSoundAction::create("TOOL BACK IN PANNEL.mp3", kBackSound, 0)));
    heldCandy_ = 0;
}

// Makes the tray of the held candy's kind swing between two sizes, 0.2 s each way, until stopped.
// The tag lets place() end this beat alone.
void phase7_candyView1::funhint() {
    const int kind = kindOf(heldCandy_);
    const float low = kind == 1 ? kFirstKindTrayLow : kTrayLow;
    plate(kind)
        ->run(engine::repeatForever(
            engine::sequence(engine::scaleTo(kTrayBeat, low), engine::scaleTo(kTrayBeat, kTrayHigh))))
        ->setTag(kPulseTag);
}

void phase7_candyView1::TouchON() {
    pickLocked_ = false;
}

// Takes the voice lock directly, so a candy placed in the first 2 s gets no praise spoken over the
// instruction.
void phase7_candyView1::EntrySound() {
    engine::Audio::current().playEffect("candy drop.mp3");
    engine::Audio::current().playEffect("SORT OUT THE CANDIES PROPERLY .mp3");
    voiceLocked_ = true;
    scheduleOnce(&phase7_candyView1::funSoundON, candy_shop::kVoiceLock);
}

// Praise that falls into the locked time is dropped, not saved for later.
void phase7_candyView1::appre() {
    candy_shop::praiseUnlessLocked(*this, voiceLocked_, &phase7_candyView1::funSoundON, kPraise);
}

void phase7_candyView1::funSoundON() {
    voiceLocked_ = false;
}

void phase7_candyView1::toolcomplete() {
    toolCompleteParticle(homeSpot(lastPickedCandy_));
}

void phase7_candyView1::toolCompleteParticle(Vec2 point) {
    engine::Audio::current().playEffect("dress up sparkle.mp3");
    AddParticle(this, "Dressup_sparkle.plist", point, false, false, kSparkleZ);
}

void phase7_candyView1::onewayhint() {
    // The start spots are shuffled, so the hand begins wherever candy 28 lies in this round,
    // shifted by the offset.
    const Vec2 from = homeSpot(startSpot(kHintedCandy)) + kHintFromOffset;
    hint1->OneWayHintAnimation(kHintAfter, from.x, from.y, kHintTo.x, kHintTo.y, kHintRepeats, kHintGlide);
}

// Appends all the moves to track 1 and calls itself again 15 s later, so one call keeps the
// shopkeeper busy. Moves still waiting in the queue play before the new ones.
void phase7_candyView1::idealAnimation() {
    for (const char* move : kIdleQueue) shopkeeper_->addAnimation(1, move, false);
    run(engine::sequence(engine::wait(kIdleEvery), engine::call([this] { idealAnimation(); })));
}

// The closing cheer, 0.4 s after the last candy settles. Clearing the tracks keeps "Thumb" from
// waiting behind queued idle moves. Counted from that last candy, the burst comes at 1.9 s, the
// idle moves return at 2.2 s and the next scene follows at 4.9 s.
void phase7_candyView1::lastDoneAnimation() {
    shopkeeper_->clearTracks();
    shopkeeper_->addAnimation(1, "Thumb", false);
    shopkeeper_->addAnimation(1, "Last_happy", false);
    // In a sequence the second voice waits until the first sound's action is over, matching the
    // order of the two queued moves.
    run(engine::sequence(FxSoundAction::create("Shopkeepar_Thumb.mp3", kThumbSound, 0),
                         FxSoundAction::create("Shopkeepar_Last_happy.mp3", kLastHappySound, 0)));
    scheduleOnce(&phase7_candyView1::idealAnimation, kIdleAfterCheer);
    scheduleOnce(&phase7_candyView1::viewCompleteParticle, kBurstAfterCheer);
}

void phase7_candyView1::viewCompleteParticle() {
    par->ResetParticle(true, kBurst, kBurstDelay);
    // The change of scene is scheduled from here, not from the cheer, so a later burst also delays
    // it.
    scheduleOnce(&phase7_candyView1::replaceScene, kBagsAfterBurst);
}

void phase7_candyView1::replaceScene() {
    goTo(Screen::candyBags);
}

void phase7_candyView1::onBackKey() {
    backToLevels();
}
