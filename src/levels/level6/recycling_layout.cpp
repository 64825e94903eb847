// The yard as the child first sees it: three machines along the wall, and the truck, the trolley and the mother
// waiting off the right edge.

#include <string>
#include <tuple>
#include <utility>

#include "engine/scene/director.h"
#include "engine/scene/sprite.h"
#include "engine/skeleton/skeleton_node.h"
#include "globals/navigation.h"
#include "levels/level6/recycling_rules.h"
#include "levels/level6/recycling_scene.h"
#include "toolkit/hint_animation.h"
#include "toolkit/particle_setup.h"
#include "toolkit/scene_helpers.h"

namespace {

using engine::Vec2;

// Touches stay locked from the build until this runs out. The first round starts at 0.1 s and
// drives for 5 s, so the truck is parked at 5.1 s, just before the 5.2 s here.
constexpr float kFirstUnlock = 5.2f;
constexpr float kFirstRound = 0.1f;
constexpr float kFirstBrake = 4.8f;
constexpr int kHintsZ = 199;

// One machine's place in the scene and its three pictures: the body, the back behind it and the
// closed outlet flap.
struct MachineLook {
    Vec2 position;
    const char* body;
    const char* back;
    const char* outlet;
};
// Entry 0 is empty so that the machine number 1 to 3 is the index. The same numbering runs through
// the lamp, ring, sparkle and run tables, so the order blue, orange, red must match in all of
// them.
constexpr MachineLook kMachines[] = {
    {},
    {{188, 550}, "Phase6BlueBin_part-up.png", "Phase6BlueBin_part-back.png", "Phase6BlueBin_down-ani01.png"},
    {{512, 550}, "Phase6_OrangeBin_part-up.png", "Phase6_OrangeBin_part-back.png", "Phase6_OrangeBin_down-ani01.png"},
    {{836, 550}, "Phase6_RedBin_part-up.png", "Phase6_RedBin_part-back.png", "Phase6_RedBin_down-ani01.png"},
};
// In each machine's own space.
constexpr Vec2 kMachineBack{150, 210};
constexpr Vec2 kLamp{154, 355};
constexpr Vec2 kOutlet{148, 214};
constexpr int kMachineZ = 2;
constexpr int kBehindBody = -2;

// The layer's origin, not the trolley's middle: the leftmost tyre sits at 202 inside the layer, so
// it waits at x 1222.
constexpr Vec2 kTrolleyWaiting{1020, 10};
constexpr int kTrolleyZ = 4;
constexpr Vec2 kTrolleyShadow{283, 158};
constexpr Vec2 kTrolleyBody{320, 236};
// Tyres 1 and 2 are the far pair, drawn at 5 behind both basket parts; 3 and 4 are the near pair,
// drawn at 9 in front of them.
constexpr Vec2 kTrolleyTyres[] = {{}, {202, 174}, {346, 162}, {221, 143}, {370, 144}};
constexpr std::uint8_t kShadowOpacity = 200;

constexpr Vec2 kMotherWaiting{1520, 123};
constexpr float kMotherScale = 0.62f;
constexpr int kMotherZ = 9;
constexpr Vec2 kMotherShadow{20, 54};
constexpr float kMotherShadowScale = 0.85f;

// Indexed by motherNumber, which next_char() later draws as 1 or 2, so entry 0 serves the first
// round only.
constexpr const char* kMothers[] = {"Mom_1", "Mom_2", "Mom_3"};

// The driver sits behind the cab and looks out of its window.
constexpr int kDriverZ = -1;

constexpr Vec2 kRingPlaces[] = {{}, {172, 704}, {522, 710}, {849, 704}};

}  // namespace

// Builds the whole yard before the first round starts, because funrandomItemGenerate() moves the
// truck's parts and resets the lamps and so needs them all to exist.
bool Phase6::init() {
    start({.analyticsName = "Phase6"});
    runningView = 6;
    touchLocked = true;
    scheduleOnce(&Phase6::funTouchON, kFirstUnlock);
    engine::Director::current().events().setEnabled(true);
    phase6Par = add(ParticleSetup::create(), kHintsZ);
    phase6Hint = add(HintAnimation::create(), kHintsZ);

    background = addBackground("Phase6_bg-ipad.png");
    addMachines();
    addTrolley();
    addMother();
    addTruck();
    for (int k = 1; k <= 3; ++k) {
        ring[k] = createSprite(this, HintAnimation::kRingPicture, kRingPlaces[k], 0);
        // The rings are in place from the start but invisible.
        ring[k]->setOpacity(0);
    }

    scheduleOnce(&Phase6::funrandomItemGenerate, kFirstRound);
    scheduleOnce(&Phase6::truck_breakAnim, kFirstBrake);
    return true;
}

// Lamp, outlet box and flap are children of the machine's body, so they follow its wobble during a
// run. An accepted piece of waste later joins the same body.
void Phase6::addMachines() {
    for (int k = 1; k <= 3; ++k) {
        const MachineLook& look = kMachines[k];
        engine::Sprite* body = createSprite(this, look.body, look.position, kMachineZ);
        createSprite(body, look.back, kMachineBack, kBehindBody);
        lamp[k] = createSprite(body, "Phase6_light-red.png", kLamp, kBehindBody);
        outletBox[k] = createSprite(body, "Phase6_OrangeBin_down-ani04-box.png", kOutlet, 0);
        engine::Sprite* flap = createSprite(body, look.outlet, kOutlet, 0);
        // The colour members keep what machineBody() and outlet() later look up by number.
        if (k == recycling::kBlue) std::tie(blueMachine, blueOutlet) = std::pair{body, flap};
        if (k == recycling::kOrange) std::tie(orangeMachine, orangeOutlet) = std::pair{body, flap};
        if (k == recycling::kRed) std::tie(redMachine, redOutlet) = std::pair{body, flap};
    }
}

// Everything hangs on one layer, so a single move carries the trolley and the goods in it. The
// back is drawn at 6 and the front at 8, which leaves 7 for goods standing between them.
void Phase6::addTrolley() {
    trolleyLayer = add(std::make_unique<engine::Node>(), kTrolleyZ);
    trolleyLayer->setPosition(kTrolleyWaiting);
    engine::Sprite* shadow = createSprite(trolleyLayer, "Phase6_trollysadow.png", kTrolleyShadow, 4);
    shadow->setScale(-0.8f, 1);
    shadow->setOpacity(kShadowOpacity);
    for (int t : {1, 2}) trolleyTyre[t] = createSprite(trolleyLayer, "Phase6_trollytyre.png", kTrolleyTyres[t], 5);
    createSprite(trolleyLayer, "Phase6_trollyback-part.png", kTrolleyBody, 6)->setScale(0.95f, 1);
    createSprite(trolleyLayer, "Phase6_trollyfront-part.png", kTrolleyBody, 8)->setScale(0.95f, 1);
    for (int t : {3, 4}) trolleyTyre[t] = createSprite(trolleyLayer, "Phase6_trollytyre.png", kTrolleyTyres[t], 9);
}

// Runs at the build and again from next_char(), which must first remove the old mother and set
// motherNumber, since the pointer is overwritten here.
void Phase6::addMother() {
    // The first mother, then the one drawn for the next round: 1 or 2.
    const std::string name = kMothers[motherNumber];
    auto made = engine::SkeletonNode::create(name + ".json", name + ".atlas");
    mother = add(std::move(made), kMotherZ);
    // The negative x scale mirrors her; the shadow below is her child and is scaled along with
    // her.
    mother->setScale(-kMotherScale, kMotherScale);
    mother->setPosition(kMotherWaiting);
    mother->addAnimation(1, "Idle", false);
    engine::Sprite* shadow = createSprite(mother, "Phase2_charShadow.png", kMotherShadow, -1);
    shadow->setScale(kMotherShadowScale);
    shadow->setOpacity(kShadowOpacity);
    mother->setSlotAlpha("shadow", 0);  // The scene's shadow stands in for her own.
}

// Each part stands at the start point of its path in the round's tables, so the first round does
// not make it jump. The tyres belong to the scene and not to the cab, because they spin while the
// cab bobs and nods.
void Phase6::addTruck() {
    truckCab = createSprite(this, "phase6_front-part.png", {1265, 272}, 2);
    auto seated = engine::SkeletonNode::create("Driver.json", "Driver.atlas");
    driver = truckCab->add(std::move(seated), kDriverZ);
    driver->setPosition({170, 24});
    driver->setScale(0.92f);
    driver->addAnimation(1, "Idle", false);
    truckFrontTyre = createSprite(this, "phase6_front-part-front-tyre.png", {1349, 154}, 2);
    truckMiddleTyre = createSprite(this, "phase6_front-part-back-tyre.png", {1155, 147}, 2);
    truckBack = createSprite(this, "phase6_back-part.png", {1727, 192}, 2);
    createSprite(truckCab, "phase6_front-part-sadow.png", {200, 118}, -1);
    createSprite(truckBack, "phase6_back-part-sadow.png", {293, 79}, -1);
    truckBackTyre[1] = createSprite(this, "phase6_back-part-tyre.png", {1642, 169}, 2);
    truckBackTyre[2] = createSprite(this, "phase6_back-part-tyre.png", {1889, 169}, 2);
    createSprite(truckCab, "phase6_front-part-back-sit.png", {177, 189}, -2);
}

void Phase6::onBackKey() {
    backToLevels();
}

// Any number other than blue or orange gives the red machine, so callers must pass a valid one.
engine::Sprite* Phase6::machineBody(int k) const {
    return k == recycling::kBlue ? blueMachine : k == recycling::kOrange ? orangeMachine : redMachine;
}

engine::Sprite* Phase6::outlet(int k) const {
    return k == recycling::kBlue ? blueOutlet : k == recycling::kOrange ? orangeOutlet : redOutlet;
}

// Turns a waste code into its sprite: 1 and 2 are blue, 3 and 4 red, 5 to 7 orange, so code 6
// gives orangeItem[2]. Any other code, such as the 8 to 10 used for held products, gives null.
engine::Sprite* Phase6::truckItem(int code) const {
    switch (code) {
        case 1:
        case 2: return blueItem[static_cast<std::size_t>(code)];
        case 3:
        case 4: return redItem[static_cast<std::size_t>(code - 2)];
        case 5:
        case 6:
        case 7: return orangeItem[static_cast<std::size_t>(code - 4)];
        default: return nullptr;
    }
}

// Waste starts as a child of the scene and changeOrder() hands it to a machine, so its parent
// alone tells whether it was sorted. The item must not be null.
bool Phase6::isAccepted(const engine::Sprite* item) const {
    return item->parent() != this;
}
