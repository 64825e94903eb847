// After the truck has gone: the lamps switch the machines on one by one, a mother rolls her trolley in, and the
// child loads the three new goods into it; then the trolley leaves, and the next mother waits off-screen.

#include <cmath>
#include <string>
#include <vector>

#include "engine/actions/actions.h"
#include "engine/audio/audio.h"
#include "engine/core/random.h"
#include "engine/scene/sprite.h"
#include "engine/skeleton/skeleton_node.h"
#include "levels/level6/recycling_rules.h"
#include "levels/level6/recycling_scene.h"
#include "toolkit/hint_animation.h"
#include "toolkit/idle_loop.h"
#include "toolkit/particle_setup.h"
#include "toolkit/setting_panel.h"
#include "toolkit/timed_actions.h"

namespace {

using engine::Vec2;

// A lamp's opacity doubles as its state: 255 means its machine still waits for a tap, and each
// round sets all three back to it. 253 looks nearly the same but no longer counts as waiting.
constexpr std::uint8_t kLampWaiting = 255;
constexpr std::uint8_t kLampsAllRun = 253;
constexpr Vec2 kLampRings[] = {{}, {198, 694}, {520, 694}, {840, 694}};
constexpr float kRingDelay = 0.5f;
// Counted from the tap; the product has come to rest after 2.4 s, so the next lamp opens a second
// later.
constexpr float kLampsAgain = 3.4f;

// The mother's arrival, from the third tap.
constexpr const char* kCollectVoice = "oh things are recycled now collect it into trolly.mp3";
// This and the following delays all count from the third tap. The trolley sets off at 2.4 s and
// rolls for 3 s, so it stops at 5.4 s, exactly when the products open for touch; the mother turns
// idle at 5.5 s.
constexpr float kCollectVoiceAfter = 2;
constexpr float kCollectVoiceSeconds = 4.8f;
constexpr float kMotherIdleAfter = 5.5f;
constexpr float kProductsOpenAfter = 5.4f;
constexpr float kTrolleySoundAfter = 2.7f;
constexpr float kArrivalAfter = 2.4f;
constexpr float kArrival = 3;
constexpr Vec2 kTrolleyParked{425, 10};
constexpr float kTyreRoll = -1140;
// She stands past the red machine, so that her head leaves its outlet and the goods in it in view, with her paw on
// the trolley's handle.
constexpr Vec2 kMotherParked{1010, 132};
constexpr float kObjectInAfter = 6;
constexpr float kObjectSoundSeconds = 0.45f;
constexpr Vec2 kProductHintFrom{517, 451};
constexpr Vec2 kProductHintTo{733, 311};
// A repeat count so large that the sliding hint does not run out during play.
constexpr int kEndlessSlides = 100000000;

constexpr Vec2 kSparkles[] = {{}, {177, 433}, {512, 424}, {854, 439}};
constexpr float kSparkleDelay = 1.0f;

constexpr float kProductHintAgain = 5;
// The opening frames backwards, ending on the closed picture the machine was built with.
const std::vector<std::string> kOutletClosing[] = {
    {},
    {"Phase6BlueBin_down-ani02.png", "Phase6BlueBin_down-ani01.png"},
    {"Phase6_OrangeBin_down-ani02.png", "Phase6_OrangeBin_down-ani01.png"},
    {"Phase6_RedBin_down-ani02.png", "Phase6_RedBin_down-ani01.png"},
};
// The wait and two frames of 0.1 s come to 0.7 s, so the door sound falls on the end of the
// closing.
constexpr float kOutletClosesAfter = 0.5f;
constexpr float kOutletFrame = 0.1f;
constexpr float kDoorSoundAfterClosing = 0.7f;
constexpr Vec2 kBasketSparkle{722, 254};
constexpr float kBasketSparkleDelay = 0.1f;

// The three slots of the basket, in the layer's x and the trolley's y.
constexpr float kSlotXs[] = {0, 702, 710, 736};
constexpr float kSlotYs[] = {0, 222, 215, 215};
constexpr float kIntoBasket = 0.3f;
// Between the basket's back at 6 and its front at 8, so goods appear to stand inside.
constexpr int kInBasketZ = 7;

// Leaving, from the third product.
constexpr float kLeaveAfter = 1;
constexpr float kTrolleyLeave = 0.7f;
constexpr Vec2 kTrolleyGone{1025, 10};
constexpr float kMotherLeave = 0.5f;
constexpr Vec2 kMotherGone{1520, 127};
constexpr Vec2 kProductsGone{1220, 236};
constexpr float kTrolleySoundAgain = 1.1f;
constexpr float kTrolleySoundStops = 2.0f;
// The old mother is off-screen after 1 + 0.5 s, so she can be swapped unseen at 2 s.
constexpr float kNextMotherAfter = 2.0f;
constexpr float kNextRoundAfter = 2.0f;
constexpr int kLastRound = 2;

}  // namespace

// Opens the lamps for a tap and rings those still waiting. The machine run last is left out; at
// the first call runningMachine is 0, so none is.
void Phase6::funlightTouchON() {
    StopTruckSound();
    lampTouchEnabled = true;
    for (int k = 1; k <= 3; ++k) {
        if (k != runningMachine && lamp[k]->opacity() == kLampWaiting) RoundHint(kLampRings[k], kRingDelay, k);
    }
}

// Starts the machine in runningMachine, which must be set before the call. Lamp taps stay off
// while it works; after the first and second machine they come back, after the third the mother
// comes instead.
void Phase6::BegunRedlightmethod() {
    engine::Audio::current().playEffect("machine.mp3");
    engine::Audio::current().playEffect("Tap button.mp3");
    lampTouchEnabled = false;
    binopenAnimation();
    ++machinesRun;
    if (machinesRun < 3) {
        scheduleOnce(&Phase6::funlightTouchON, kLampsAgain);
        return;
    }
    callMother();
}

void Phase6::callMother() {
    run(engine::sequence(engine::wait(kCollectVoiceAfter),
                         FxSoundAction::create(kCollectVoice, kCollectVoiceSeconds, 0)));
    // A pending idle change would break into the walk, so it is cancelled and set anew for after
    // her arrival.
    unschedule(&Phase6::idealanimation);
    mother->clearTracks();
    queueWalk(*mother, 4);
    scheduleOnce(&Phase6::idealanimation, kMotherIdleAfter);
    scheduleOnce(&Phase6::recycleditemTouchON, kProductsOpenAfter);
    scheduleOnce(&Phase6::trollySOund, kTrolleySoundAfter);
    trolleyLayer->run(engine::sequence(engine::wait(kArrivalAfter), engine::moveTo(kArrival, kTrolleyParked)));
    // The tyres wait and roll exactly as long as the layer travels, so they start and stop with
    // the trolley.
    for (int t = 1; t <= 4; ++t)
        trolleyTyre[t]->run(engine::sequence(engine::wait(kArrivalAfter), engine::rotateBy(kArrival, kTyreRoll)));
    mother->run(engine::sequence(engine::wait(kArrivalAfter), engine::moveTo(kArrival, kMotherParked)));
    run(engine::sequence(engine::wait(kObjectInAfter), FxSoundAction::create("OBJECT IN.mp3", kObjectSoundSeconds, 0)));
    productHint(kObjectInAfter);
}

void Phase6::productHint(float delay) {
    phase6Hint->OneWayHintAnimation(delay, kProductHintFrom.x, kProductHintFrom.y, kProductHintTo.x, kProductHintTo.y,
                                    kEndlessSlides, 1);
}

void Phase6::toolparticle() {
    // Entry 0 of the table is only a filler, and runningMachine is 0 between rounds, so a late
    // call shows nothing.
    if (runningMachine < 1 || runningMachine > 3) return;
    phase6Par->ResetParticle(false, kSparkles[runningMachine], kSparkleDelay);
}

void Phase6::recycleditemTouchON() {
    stopTrollySound();
    for (int k = 1; k <= 3; ++k) lamp[k]->setOpacity(kLampsAllRun);
    // The remainder is taken before the cast, since a raw draw may not fit an int; the result is 1
    // to 3.
    pulsingProduct = 1 + static_cast<int>(engine::arc4random() % 3);
    pulseProduct();
}

void Phase6::MoveRecycledItemMethod() {
    // Cancelling first makes the 5 s count from the latest product placed, so the hint returns
    // only after a pause.
    unschedule(&Phase6::secondOnewayHint);
    scheduleOnce(&Phase6::secondOnewayHint, kProductHintAgain);
    ++placedProducts;
    unschedule(&Phase6::idealanimation);
    // This also stops any move she is making, so it must come before sendTrolleyAway() starts her
    // leaving. placeProduct() keeps that order.
    mother->stopAllActions();
    mother->clearTracks();
    const char* reaction = placedProducts == 3 ? "Laughing" : "Down";
    mother->setAnimation(1, reaction, false);
    if (placedProducts == 3) engine::Audio::current().playEffect("Mom 1_Laughing.mp3");
    // Whole seconds: a reaction shorter than a second gives the idle loop back on the next frame.
    scheduleOnce(&Phase6::idealanimation, std::trunc(GetAnimationDuration(mother, reaction)));
    phase6Hint->HideRoundHint();
    engine::Audio::current().playEffect("put sound.mp3");
    phase6Par->ResetParticle(false, kBasketSparkle, kBasketSparkleDelay);
}

void Phase6::closeOutlet(int k) {
    outlet(k)->run(
        engine::sequence(engine::wait(kOutletClosesAfter), engine::animate(kOutletClosing[k], kOutletFrame)));
    scheduleOnce(&Phase6::binopenSOund, kDoorSoundAfterClosing);
}

// Puts the held product in the basket and, when it was the third, sends the trolley off. Products
// are held as codes 8 to 10, so code 9 is product 2; selectedItem must still hold the code here.
void Phase6::recycleditedorderchange() {
    const int k = selectedItem - 7;
    engine::Sprite* placed = product[k];
    placed->setLocalZOrder(2);
    placed->setScale(1);
    placed->stopAllActions();
    placed->moveTo(*trolleyLayer, kInBasketZ);
    const float trolleyX = trolleyLayer->position().x;
    // From here on the product's place is in the layer's space. With the trolley parked at 425, a
    // finger at 700 becomes 275, and slot 1 at 702 becomes 277.
    placed->setPosition({touchPoint.x - trolleyX, placed->position().y});
    placed->run(engine::moveTo(kIntoBasket, {kSlotXs[k] - trolleyX, kSlotYs[k]}));

    for (int m = 1; m <= 3; ++m) {
        // Opacity 254 marks a product as placed. placeProduct() sets it before calling, otherwise
        // the third product would not count itself and the trolley would stay.
        if (product[m]->opacity() != 254) return;
    }
    sendTrolleyAway();
}

void Phase6::sendTrolleyAway() {
    scheduleOnce(&Phase6::trollySOund, kTrolleySoundAgain);
    scheduleOnce(&Phase6::stopTrollySound, kTrolleySoundStops);
    trolleyLayer->run(engine::sequence(engine::wait(kLeaveAfter), engine::moveTo(kTrolleyLeave, kTrolleyGone)));
    mother->run(engine::sequence(engine::wait(kLeaveAfter), engine::moveTo(kMotherLeave, kMotherGone)));
    scheduleOnce(&Phase6::next_char, kNextMotherAfter);
    run(engine::sequence(engine::wait(kLeaveAfter), FxSoundAction::create("OBJECT OUT.mp3", kObjectSoundSeconds, 0)));
    for (int m = 1; m <= 3; ++m)
        product[m]->run(engine::sequence(engine::wait(kLeaveAfter), engine::moveTo(kTrolleyLeave, kProductsGone)));
    // Only the first round calls up another, so the count must be tested before it is raised.
    if (roundsDone == 0) scheduleOnce(&Phase6::funrandomItemGenerate, kNextRoundAfter);
    ++roundsDone;
}

void Phase6::next_char() {
    // The old node goes before addMother() points the member at the new one.
    mother->removeFromParent();
    motherNumber = 1 + static_cast<int>(engine::arc4random() % 2);
    addMother();
}

// The order matters: the reaction first, then the opacity mark, then the move into the basket, and
// only then is selectedItem cleared. The number k must be the product that selectedItem stands
// for.
void Phase6::placeProduct(int k) {
    settingPanel()->setVisible(true);
    if (k == recycling::kBlue) ++blueProductPlaced;
    if (k == recycling::kOrange) ++orangeProductPlaced;
    if (k == recycling::kRed) ++redProductPlaced;
    MoveRecycledItemMethod();
    firstProductPlaced = true;
    closeOutlet(k);
    product[k]->setOpacity(254);
    recycleditedorderchange();
    selectedItem = recycling::kNothingHeld;
    appre();
    // sendTrolleyAway() has already raised the count, so this is true right after the third
    // product of the second round and not before.
    if (roundsDone == kLastRound) {
        phase6Par->ResetParticle(true, {512, 384}, 0.5f);
        settingPanel()->autoOpenSettingPanel();
    }
}
