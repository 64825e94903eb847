// The delivery: the truck drives in with its driver, six boxes are dragged onto the shelves whose signs show their
// products, and the truck drives off again.

#include "engine/actions/actions.h"
#include "engine/audio/audio.h"
#include "engine/input/event_dispatcher.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/director.h"
#include "engine/scene/sprite.h"
#include "engine/skeleton/skeleton_node.h"
#include "levels/level4/clean_up_scene.h"
#include "toolkit/hint_animation.h"
#include "toolkit/idle_loop.h"
#include "toolkit/setting_panel.h"
#include "toolkit/timed_actions.h"

namespace {

using engine::Vec2;

// Each part of the truck: where it stands once arrived, and where it drives off to. Boxes 4 to 6 lie on 1 to 3.
struct TruckPlaces {
    // Both points are for parts that are children of the scene, so each part needs its own pair;
    // kBoxOnTruck has arrival points alone.
    Vec2 arrived;
    Vec2 gone;
};
constexpr TruckPlaces kCab{{209, 216}, {-1240, 216}};
constexpr TruckPlaces kCabBackTyre{{95, 93}, {-1377, 93}};
constexpr TruckPlaces kCabFrontTyre{{295, 101}, {-1173, 101}};
constexpr TruckPlaces kTrailer{{667, 132}, {-833, 132}};
constexpr TruckPlaces kTrailerTyres[] = {
    {}, {{575, 110}, {-890, 110}}, {{710, 113}, {-790, 113}}, {{832, 110}, {-690, 110}}};
constexpr Vec2 kBoxOnTruck[] = {{}, {600, 240}, {710, 240}, {820, 240}, {600, 240}, {710, 240}, {820, 240}};

constexpr float kArrival = 5.0f;
// Four turns of 1.22 s take 4.88 s, so the wheels come to rest just before the 5 s arrival ends.
// Change the time and the count together.
constexpr float kArrivalTurn = 1.22f;
constexpr unsigned kArrivalTurns = 4;
constexpr float kWheelTurn = -720;  // A turn-to the short way: one full turn backwards each time.
constexpr float kRock = 4;
constexpr float kRockTime = 0.3f;
constexpr float kDriverIdles = 3.0f;
// The brake starts 0.2 s before the truck stands still. With kBrakeTime it lasts until 4.8 + 0.8 =
// 5.6 s, the moment at which the cab's rock (5.0 + 0.3 + 0.3) ends too.
constexpr float kDriverBrakes = 4.8f;
constexpr float kBrakeTime = 0.8f;
constexpr float kBoxesReady = 5.5f;

constexpr Vec2 kShake{214, 216};
constexpr float kShakeTime = 0.1f;
constexpr unsigned kShakes = 4;
// Equals the cab's shaking time, 4 shakes of two 0.1 s moves = 0.8 s. The trailer and wheels wait
// this long, so a change to kShakeTime or kShakes alone would pull the cab away from them.
constexpr float kDepartureStart = 0.8f;
constexpr float kDeparture = 5.0f;
constexpr float kDepartureTurn = 1.71f;
constexpr unsigned kDepartureTurns = 3;
constexpr float kBounceTime = 0.25f;
constexpr float kBounce = 2;

constexpr float kLaughTime = 1.1f;
constexpr float kDepartureAfterLast = 1.0f;
constexpr float kLastVoiceAfterDeparture = 1.0f;
constexpr float kLevelEndAfterDeparture = 3.0f;

// The box hangs this far above the touch point, so the finger does not cover it.
constexpr float kHeldAbove = 120;
constexpr int kHeldZ = 1000;
constexpr int kBoxZ = 100;
constexpr int kShelvedZ = 3;
constexpr float kFlyHome = 0.3f;

// The driver's idle turns, by a draw of six.
constexpr IdleMove kDriverMoves[] = {{"Idle_EB"}, {"Happy"}, {"Idle_EB"}, {"Happy_Left"}, {"Left"}, {"Idle_EB"}};

engine::Audio& audio() {
    return engine::Audio::current();
}

// Switches the director's whole event dispatcher, not just this scene's touches.
void setInput(bool on) {
    engine::Director::current().events().setEnabled(on);
}

std::unique_ptr<engine::Action> wheelTurns(float seconds, unsigned turns) {
    return engine::repeat(engine::rotateTo(seconds, kWheelTurn), turns);
}

}  // namespace

// Takes 1 to 6; entry 0 of the table is only a filler. Boxes i and i + 3 share a point, for
// example 2 and 5 at (710, 240).
Vec2 Phase4::boxHome(int i) {
    return kBoxOnTruck[i];
}

// The drive-in runs on timers counted from this call: idling at 3.0 s, braking at 4.8 s, standing
// at 5.0 s, Hint_Box at 5.5 s. Input goes off first, so that no touch can disturb a part on its
// way.
void Phase4::Truck_Anter() {
    setInput(false);
    Truck_Driver->setAnimation(1, "Drive_EB", true);
    scheduleOnce(&Phase4::Idal_Effect, kDriverIdles);
    scheduleOnce(&Phase4::Truck_Effect, kDriverBrakes);
    Truck_Sound_Id = audio().playEffect("luggage van.mp3");

    Truck_Front->run(engine::moveTo(kArrival, kCab.arrived));
    Truck_Back->run(engine::moveTo(kArrival, kTrailer.arrived));
    // The wheels are siblings of the cab and trailer, not their children, so they do not follow
    // them. Each gets its own move of the same length, with the turning run beside it.
    const std::pair<engine::Sprite*, Vec2> wheels[] = {{Truck_Front_Back_Tyre, kCabBackTyre.arrived},
                                                       {Truck_Front_Tyre, kCabFrontTyre.arrived},
                                                       {Truck_Back_Tyre[1], kTrailerTyres[1].arrived},
                                                       {Truck_Back_Tyre[2], kTrailerTyres[2].arrived},
                                                       {Truck_Back_Tyre[3], kTrailerTyres[3].arrived}};
    for (const auto& [wheel, place] : wheels) {
        wheel->run(engine::moveTo(kArrival, place));
        wheel->run(wheelTurns(kArrivalTurn, kArrivalTurns));
    }
    for (int i = 1; i <= kBoxes; ++i) Box_Truck[i]->run(engine::moveTo(kArrival, kBoxOnTruck[i]));
    // Runs next to the cab's move and only waits until that has ended. The two turns of -4 and +4
    // degrees cancel out, which leaves the cab level.
    Truck_Front->run(engine::sequence(engine::wait(kArrival), engine::rotateBy(kRockTime, -kRock),
                                      engine::rotateBy(kRockTime, kRock)));
    for (int i = 1; i <= 3; ++i) Box_Truck[i]->setOpacity(kDone);  // Under the top layer until it is shelved.
    scheduleOnce(&Phase4::Hint_Box, kBoxesReady);
}

void Phase4::Idal_Effect() {
    idleLoop(*Truck_Driver, kDriverMoves, {.resetPose = false});
}

// The pending idle timer, the tracks and the actions all have to go before the brake animation is
// added; otherwise an idle turn could play over it. Idling starts again after 0.8 s.
void Phase4::Truck_Effect() {
    unschedule(&Phase4::Idal_Effect);
    Truck_Driver->clearTracks();
    Truck_Driver->stopAllActions();
    Truck_Driver->addAnimation(1, "carbreak", false, 0);
    scheduleOnce(&Phase4::Idal_Effect, kBrakeTime);
}

void Phase4::takeBox(int box) {
    settingPanel()->setVisible(false);
    audio().playEffect("Tap button.mp3");
    Active_Tool = kBoxInHand;
    Dragged_Box = box;
    hint_Phase4->HideHint();
    Box_Truck[box]->stopAllActions();  // It may still be flying back to the truck.
    const int place = ShelfDesigns::placeOf(box);
    // A place owns two neighbouring spots: place 2 gives 3 and 4. Spots already filled are
    // skipped, so the second box of a shelf is shown just the one that is left.
    for (int spot = 2 * place - 1; spot <= 2 * place; ++spot) {
        engine::Sprite* ring = Box_Round[spot];
        if (ring->opacity() != kOpen) continue;
        pulseRing(ring);
        Hint[spot]->ShowArrowHint({ring->position().x, ring->position().y + 40}, 0, 0.5f, 1);
    }
}

void Phase4::dragBox() {
    engine::Sprite* box = Box_Truck[Dragged_Box];
    box->setLocalZOrder(kHeldZ);
    box->setPosition({Touch_Location.x, Touch_Location.y + kHeldAbove});
    const engine::Rect held = box->boundingBox();
    for (int place = 1; place <= ShelfDesigns::kPlaces; ++place) {
        const int upper = 2 * place - 1;
        const int lower = 2 * place;
        // Box i and sign product i carry the same tag i, so box 5 passes only at place 3, whose
        // spots are 5 and 6. The pairs do not overlap, hence one call can shelve a box at most
        // once.
        if (box->tag() != Panel_Product[upper]->tag() && box->tag() != Panel_Product[lower]->tag()) continue;
        // The first spot of the pair wins when the box touches both rings. Opacity is tested as
        // well as overlap, because a filled spot's ring is hidden but still has a bounding box.
        if (held.meets(Box_Round[upper]->boundingBox()) && Box_Round[upper]->opacity() == kOpen) {
            Move_Box(upper);
            freeBoxBelow();
        } else if (held.meets(Box_Round[lower]->boundingBox()) && Box_Round[lower]->opacity() == kOpen) {
            Move_Box(lower);
            freeBoxBelow();
        }
    }
    for (int spot = 1; spot <= kBoxes; ++spot) {
        if (held.meets(Box_Round[spot]->boundingBox()) && box->tag() != Panel_Product[spot]->tag()) Wrong_Spot = 1;
    }
}

// Lets the box underneath be taken once the upper one is shelved: shelving 5 opens 2. Boxes 1 to 3
// have nothing below them. It reads Dragged_Box, which Move_Box leaves unchanged.
void Phase4::freeBoxBelow() {
    if (Dragged_Box > 3) Box_Truck[Dragged_Box - 3]->setOpacity(kOpen);
}

void Phase4::releaseBox() {
    settingPanel()->setVisible(true);
    audio().playEffect("TOOL BACK IN PANNEL.mp3");
    engine::Sprite* box = Box_Truck[Dragged_Box];
    // Move_Box sets a shelved box to kDone, so a box that is still kOpen here found no spot and
    // flies back to the truck.
    if (box->opacity() == kOpen) {
        box->setLocalZOrder(kBoxZ);
        box->stopAllActions();  // Moves add up: a second flight home from mid-way would overshoot.
        box->run(engine::moveTo(kFlyHome, kBoxOnTruck[Dragged_Box]));
        if (Wrong_Spot == 1) {
            Wrong_Spot = 0;
            scheduleOnce(&Phase4::Wrong_Appriton_Sound, 0);
        }
    }
    // Goes through all six spots, so it needs no record of which rings were pulsing. A pulse may
    // be stopped at any size, hence the scale is put back to 1.
    for (int spot = 1; spot <= kBoxes; ++spot) {
        Box_Round[spot]->stopAllActions();
        Box_Round[spot]->setScale(1);
        Hint[spot]->HideArrowHint();
    }
    Active_Tool = 0;
}

void Phase4::Move_Box(int spot) {
    const int box = Dragged_Box;
    const int partner = ShelfDesigns::partnerOf(spot);
    // A laugh from the box before may still have its idle timer running; left in place, it would
    // cut this laugh short.
    unschedule(&Phase4::Idal_Effect);
    Truck_Driver->clearTracks();
    Truck_Driver->stopAllActions();
    Truck_Driver->addAnimation(1, "Laugh", false, 0);
    scheduleOnce(&Phase4::Idal_Effect, kLaughTime);

    scheduleOnce(&Phase4::Appriton_Sound, 0);
    audio().playEffect("put sound.mp3");
    ++Boxes_Shelved;
    settingPanel()->setVisible(true);
    Box_Truck[box]->setLocalZOrder(kShelvedZ);
    Box_Shelved[box]->setLocalZOrder(kShelvedZ);
    // Both rings of the shelf are hidden, but only the filled spot is marked kDone below. The
    // partner stays kOpen, so takeBox and dragBox still offer it to the second box.
    for (int s : {spot, partner}) {
        Box_Round[s]->stopAllActions();
        Hint[s]->HideHint();
        Box_Round[s]->setVisible(false);
    }
    Box_Round[spot]->setOpacity(kDone);
    // The dragged sprite is not moved to the shelf. It is hidden, and its twin from Box_Shelved,
    // which has its own picture, appears at the spot.
    Box_Truck[box]->stopAllActions();
    Box_Truck[box]->setOpacity(kDone);
    Box_Truck[box]->setVisible(false);
    Box_Shelved[box]->setPosition(Shelf_Designs.spot(spot));
    Box_Shelved[box]->setVisible(true);
    // Has to come before the next line: it creates the new Sparkle, which is then moved from the
    // origin to the spot.
    Tool_Partical();
    Sparkle->setPosition(Shelf_Designs.spot(spot));
    Active_Tool = 0;
    if (Boxes_Shelved == kBoxes) {
        settingPanel()->setVisible(true);
        scheduleOnce(&Phase4::Box_Truck_Move, kDepartureAfterLast);
    }
}

// Runs once the sixth box is shelved. The cab shakes for 0.8 s while the trailer and wheels wait,
// and then all drive off for 5 s.
void Phase4::Box_Truck_Move() {
    unschedule(&Phase4::Idal_Effect);
    Truck_Driver->clearTracks();
    Truck_Driver->stopAllActions();
    Truck_Driver->setAnimation(1, "Laugh", false);
    scheduleOnce(&Phase4::Idal_Effect, kLaughTime);
    Truck_Sound_Id = audio().playEffect("luggage van.mp3");

    Truck_Front->run(engine::sequence(
        engine::repeat(engine::sequence(engine::moveTo(kShakeTime, kShake), engine::moveTo(kShakeTime, kCab.arrived)),
                       kShakes),
        engine::moveTo(kDeparture, kCab.gone)));
    Truck_Back->run(engine::sequence(engine::wait(kDepartureStart), engine::moveTo(kDeparture, kTrailer.gone)));
    // Starts at once and has no end, so the trailer already bounces while it waits. Each pair of
    // jumps goes 2 down and 2 up, a net shift of zero, so it adds to the drive without changing
    // where it ends.
    Truck_Back->run(engine::repeatForever(engine::sequence(engine::jumpBy(kBounceTime, {0, -kBounce}, kBounce, 1),
                                                           engine::jumpBy(kBounceTime, {0, kBounce}, kBounce, 1))));
    const std::pair<engine::Sprite*, Vec2> wheels[] = {{Truck_Front_Back_Tyre, kCabBackTyre.gone},
                                                       {Truck_Front_Tyre, kCabFrontTyre.gone},
                                                       {Truck_Back_Tyre[1], kTrailerTyres[1].gone},
                                                       {Truck_Back_Tyre[2], kTrailerTyres[2].gone},
                                                       {Truck_Back_Tyre[3], kTrailerTyres[3].gone}};
    for (const auto& [wheel, place] : wheels) {
        wheel->run(engine::sequence(
            engine::wait(kDepartureStart),
            engine::together(engine::moveTo(kDeparture, place), wheelTurns(kDepartureTurn, kDepartureTurns))));
    }
    scheduleOnce(&Phase4::last_Sound, kLastVoiceAfterDeparture);
    // Counted from the start of the departure, like the voice above. The drive lasts 0.8 + 5.0 =
    // 5.8 s, so at 3 s the truck is still moving.
    scheduleOnce(&Phase4::view_Complate, kLevelEndAfterDeparture);
}
