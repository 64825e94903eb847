// The yard's voices and life: praise and "wrong" under one lock, the truck and trolley sounds, the driver's and the
// mother's reactions and idle loops, the sliding hands and the rings over the lamps.

#include "engine/actions/actions.h"
#include "engine/audio/audio.h"
#include "engine/core/random.h"
#include "engine/scene/sprite.h"
#include "engine/skeleton/skeleton_node.h"
#include "levels/level6/recycling_rules.h"
#include "levels/level6/recycling_scene.h"
#include "toolkit/hint_animation.h"
#include "toolkit/scene_helpers.h"
#include "toolkit/timed_actions.h"

namespace {

using engine::Vec2;

constexpr const char* kPraise[] = {"VERY GOOD .mp3", "THAT'S RIGHT .mp3", "AWESOME .mp3",   "GOOD .mp3",
                                   "GREAT JOB .mp3", "LOVELY .mp3",       "KEEP IT UP .mp3"};
constexpr const char* kWrong[] = {"A AW .mp3", "NO .mp3", "IT'S WRONG .mp3", "NO OH .mp3"};
constexpr float kVoiceLock = 2;
constexpr float kAnimationLock = 1.1f;
constexpr float kDriverLoopAgain = 15;
constexpr float kDriverAfterBrake = 0.6f;
constexpr float kDriverAfterReaction = 1.1f;

constexpr const char* kDriverLoop[] = {"Happy_Left", "Idle", "Idle_EB", "Happy", "Idle", "Idle_EB",
                                       "Left",       "Idle", "Idle_EB", "Left",  "Idle", "Idle_EB",
                                       "Happy_Left", "Idle", "Idle_EB", "Happy", "Idle", "Idle_EB"};
// The index is masked with 7, so the list must keep eight entries. Idle_EB, Right and Left stand
// in it twice and come up twice as often as Down or Laughing.
constexpr const char* kMotherMoves[] = {"Idle_EB", "Right", "Left", "Down", "Laughing", "Left", "Idle_EB", "Right"};
constexpr const char* kLaugh = "Mom 1_Laughing.mp3";

// The waste and the goods to take first pulse, each between its own two sizes.
constexpr float kPulse = 0.5f;
constexpr float kWasteSmall = 0.8f, kWasteLarge = 0.9f;
constexpr float kProductSmall = 0.9f;
constexpr float kHintDelay = 0.5f;
constexpr Vec2 kItemHintFrom{727, 273};  // Among the red waste on the parked truck.
constexpr Vec2 kItemHintTo{863, 610};    // Over the red machine.
constexpr int kItemHintSlides = 10000000;
constexpr int kProductHintSlides = 100000000;
constexpr Vec2 kTrolleyPoint{715, 301};
constexpr Vec2 kProductPlaces[] = {{}, {179, 426}, {510, 423}, {849, 425}};

constexpr int kRingOnTop = 276447232;

}  // namespace

void Phase6::appre() {
    playVoiceLocked(kPraise, kVoiceLock);
}

void Phase6::wrongVocal() {
    playVoiceLocked(kWrong, kVoiceLock);
}

void Phase6::animationON() {
    animationLocked = false;
}

void Phase6::entryVocal() {
    if (droppedItems == recycling::kTruckItems) engine::Audio::current().playEffect("switch on the machine.mp3");
}

void Phase6::truckSound() {
    // Looped, so the id is kept for StopTruckSound; a second start before a stop would overwrite
    // it and leave the first loop out of reach.
    truckSoundId = engine::Audio::current().playEffect("luggage van.mp3", true);
}

void Phase6::StopTruckSound() {
    engine::Audio::current().stopEffect(truckSoundId);
}

void Phase6::trollySOund() {
    trolleySoundId = engine::Audio::current().playEffect("Trolly New.mp3", true);
}

void Phase6::stopTrollySound() {
    engine::Audio::current().stopEffect(trolleySoundId);
}

void Phase6::onExit() {
    // The truck's and the trolley's loops end with the yard, whichever way it is left.
    StopTruckSound();
    stopTrollySound();
    GameScene::onExit();
}

void Phase6::binopenSOund() {
    engine::Audio::current().playEffect("door close.mp3");
}

// Opens the waste for picking, since onTouchBegan skips pickTruckItems while touchLocked is set.
// The pulse started here runs until BegunbinitemMethod stops it at a pick.
void Phase6::funTouchON() {
    StopTruckSound();
    touchLocked = false;
    pulseWaste();
    OnewayHint();
}

void Phase6::pulseWaste() {
    redItem[1]->run(engine::repeatForever(pulseBeat(kPulse, kWasteSmall, kWasteLarge)));
}

void Phase6::pulseProduct() {
    product[pulsingProduct]->run(engine::repeatForever(pulseBeat(kPulse, kProductSmall)));
}

void Phase6::BegunbinitemMethod() {
    // An accepted red piece may still be sliding into its machine; stopAllActions would break off
    // that slide and its jump to the parked point.
    if (!isAccepted(redItem[1])) {
        redItem[1]->stopAllActions();
        // Stopping leaves the scale wherever the pulse had brought it, so it is set back by hand.
        redItem[1]->setScale(1);
    }
    engine::Audio::current().playEffect("Tap button.mp3");
    driverReaction("Left");
}

void Phase6::MovebluebinitemMethod() {
    // A hand still waiting from an earlier put-back would otherwise come up after the piece has
    // been accepted.
    unschedule(&Phase6::OnewayHint);
    driverReaction("Happy");
    phase6Hint->HideRoundHint();
    engine::Audio::current().playEffect("put in dust bin.mp3");
}

void Phase6::driverReaction(const char* animation) {
    // The lock drops a reaction, it does not queue it: after Left at a pick, a Happy 0.8 s later
    // is ignored, while one 1.2 s later plays.
    if (animationLocked) return;
    animationLocked = true;
    scheduleOnce(&Phase6::animationON, kAnimationLock);
    // The idle loop must be unscheduled and its queued clips cleared, or the reaction would wait
    // behind as many as 18 of them.
    unschedule(&Phase6::chardriveanimation);
    driver->clearTracks();
    driver->addAnimation(1, animation, false);
    scheduleOnce(&Phase6::chardriveanimation, kDriverAfterReaction);
}

void Phase6::chardriveanimation() {
    for (const char* name : kDriverLoop) driver->addAnimation(1, name, false);
    // Calls itself again after 15 s, adding the 18 clips anew, until driverReaction or
    // truck_breakAnim unschedules it.
    scheduleOnce(&Phase6::chardriveanimation, kDriverLoopAgain);
}

// Unlike driverReaction it ignores animationLocked, so braking cuts into a running reaction; the
// idle loop returns after 0.6 s.
void Phase6::truck_breakAnim() {
    unschedule(&Phase6::chardriveanimation);
    driver->clearTracks();
    driver->addAnimation(1, "carbreak", false);
    scheduleOnce(&Phase6::chardriveanimation, kDriverAfterBrake);
}

void Phase6::idealanimation() {
    const char* move = kMotherMoves[engine::arc4random() & 7];
    mother->setAnimation(1, move, false);
    if (std::string_view(move) == "Laughing") engine::Audio::current().playEffect(kLaugh);
    // The move and the Idle queued behind it are timed together: a 1.5 s move with a 2 s Idle
    // would bring the next move after 3.5 s.
    motherIdleDelay = GetAnimationDuration(mother, move) + GetAnimationDuration(mother, "Idle");
    mother->addAnimation(1, "Idle", false);
    // The loop belongs to the mother: stopping her or taking her away ends it.
    mother->run(engine::sequence(engine::wait(motherIdleDelay), engine::call([this] { idealanimation(); })));
}

void Phase6::OnewayHint() {
    phase6Hint->OneWayHintAnimation(kHintDelay, kItemHintFrom.x, kItemHintFrom.y, kItemHintTo.x, kItemHintTo.y,
                                    kItemHintSlides, 1);
}

void Phase6::secondOnewayHint() {
    // Takes the first colour not yet placed, in the order orange, red, blue: with orange placed,
    // the hand starts at red's 849, 425. With all three placed, from stays 0 and no hand is shown.
    int from = 0;
    if (orangeProductPlaced == 0)
        from = recycling::kOrange;
    else if (redProductPlaced == 0)
        from = recycling::kRed;
    else if (blueProductPlaced == 0)
        from = recycling::kBlue;
    if (from == 0) return;
    phase6Hint->OneWayHintAnimation(kHintDelay, kProductPlaces[from].x, kProductPlaces[from].y, kTrolleyPoint.x,
                                    kTrolleyPoint.y, kProductHintSlides, 1);
}

// Uses the scene's own rings, one per machine index, apart from the ring that phase6Hint shows and
// hides without an index.
void Phase6::RoundHint(Vec2 position, float delay, int k) {
    showRingHint(*ring[k], position, delay, 0, kRingOnTop);
}

void Phase6::HideRoundHint(int k) {
    hideRingHint(*ring[k]);
}
