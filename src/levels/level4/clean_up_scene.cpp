// The shop as the level opens: shelves and signs, the litter, puddles, cobwebs and dust, the tool panel sliding in,
// and everything the later stages bring in, waiting off-screen, hidden or behind the background.

#include "levels/level4/clean_up_scene.h"

#include <string>

#include "engine/actions/actions.h"
#include "engine/core/random.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/director.h"
#include "engine/scene/sprite.h"
#include "engine/skeleton/skeleton_node.h"
#include "globals/layout.h"
#include "globals/navigation.h"
#include "toolkit/hint_animation.h"
#include "toolkit/scene_helpers.h"
#include "toolkit/timed_actions.h"

// Null until Phase4::init fills it with a layer that is a child of the scene; this pointer does
// not own it.
HintAnimation* hint_Phase4 = nullptr;

namespace {

using engine::Vec2;

// Longer than the tool entry, which is over after 0.7 s, so the panel and icons are in place
// before the first touch counts.
constexpr float kTouchLock = 3.5f;
constexpr float kStartVoiceDelay = 0.7f;
constexpr int kMainHintZ = 200;
constexpr int kArrowHintZ = 50;
// One below the tools in hand and the boxes, which are drawn at 100, so a ring never covers what
// is being dragged.
constexpr int kRingZ = 99;
constexpr const char* kRing = "Common_Indication_Round.png";

constexpr float kShelfX[] = {0, 192, 527, 862};
constexpr float kShelfY = 503;
constexpr float kPanelX[] = {0, 180, 525, 860};
constexpr float kPanelY = 722;
// Two products on each sign, one to either side of its centre in kPanelX: 155 and 204 around 180,
// 498 and 551 around 525, 832 and 888 around 860.
constexpr Vec2 kPanelProduct[] = {{}, {155, 717}, {204, 717}, {498, 717}, {551, 717}, {832, 717}, {888, 717}};
constexpr float kPanelProductScale = 0.85f;
// Boxes 4 to 6 repeat the places of 1 to 3, the same stacking that they have on the arrived truck.
constexpr float kBoxTruckX[] = {0, 1650, 1760, 1870, 1650, 1760, 1870};  // Before the wide layout's shift.
constexpr float kBoxTruckY = 240;
constexpr int kBoxZ = 100;

constexpr Vec2 kCobwebsAt[] = {{}, {80, 660}, {292, 501}, {423, 673}, {523, 355}, {626, 504}};
constexpr Vec2 kGarbageAt[] = {{}, {642, 225}, {517, 35}, {422, 224}, {400, 155}, {228, 209}, {642, 130}, {307, 60}};
constexpr Vec2 kPuddlesAt[] = {{}, {190, 107}, {710, 162}, {388, 192}};
constexpr Vec2 kFloorDustAt[] = {{}, {186, 238}, {530, 244}, {532, 80}};

constexpr Vec2 kToolPanelWaiting{1946, 312};
constexpr Vec2 kToolPanelIn{946, 312};  // Before the wide layout's shift.
constexpr Vec2 kUpperIconWaiting{1951, 418};
constexpr Vec2 kLowerIconWaiting{1945, 213};
constexpr float kPanelEntry = 0.5f;
constexpr float kIconEntry = 0.7f;

// Measured inside the picker's sprite, as is kHeldGarbageAt, since both are used for its children.
constexpr Vec2 kPickerClosedAt{46, 152};
constexpr Vec2 kHeldGarbageAt{40, 31};
constexpr Vec2 kBinRing{85, 240};

// The truck waits off the right edge; its cab carries the driver, the seat back and its shadow.
constexpr float kTruckFrontX = 1259;
// The same height as the cab's arrival point, so the truck drives in level. The heights of the
// tyres, trailer and boxes match their arrival points too and should be changed in both files.
constexpr float kTruckFrontY = 216;
constexpr Vec2 kDriverInCab{176, 22};
constexpr float kDriverScale = 0.9f;
// The driver sits behind the cab and looks out of its window.
constexpr int kDriverZ = -1;
constexpr Vec2 kCabShadowInCab{200, 118};
constexpr Vec2 kTrailerShadowInTrailer{293, 79};
constexpr Vec2 kSeatBackInCab{177, 189};
constexpr int kTruckZ = 15;
constexpr int kTrailerZ = 14;

}  // namespace

// The order matters. The shelf designs are drawn and the product numbers filled before addShelves
// and addBoxes read them, and the tool panel is built before startToolEntry moves it.
bool Phase4::init() {
    start({.analyticsName = "Phase4"});
    scheduleOnce(&Phase4::Start_Sound, kStartVoiceDelay);
    SetTouchOffWithDuration(kTouchLock);

    hint_Phase4 = add(HintAnimation::create(), kMainHintZ);
    runningView = 4;
    for (int i = 1; i <= kArrowLayers; ++i) Hint[i] = add(HintAnimation::create(), kArrowHintZ);

    addBackground("Phase4_bg-ipad.png");
    Shelf_Designs = ShelfDesigns::arrange(engine::arc4random);
    // Picture numbers equal box numbers, so box 4 shows product 4. What varies between games comes
    // from Shelf_Designs.
    for (int i = 1; i <= kBoxes; ++i) Box_Product[i] = i;
    // The alphas of the duster's and the vacuum's targets are set here, so that no stage-B tool can rub before them.
    for (int i = 1; i <= kCobwebs; ++i) Cobweb_Alpha[i] = kOpen;
    for (int i = 1; i <= kFloorDust; ++i) Floor_Dust_Alpha[i] = kOpen;

    addShelves();
    addBoxes();
    addCobwebs();
    addGarbage();
    addFloor();
    addToolPanel();
    startToolEntry();
    addToolsAndBin();
    addTruck();
    addParticles();
    return true;
}

// The design number picks the shelf's picture, while the place i fixes where it stands; the empty
// sign goes above it at nearly the same x.
void Phase4::addShelves() {
    for (int i = 1; i <= 3; ++i) {
        createSprite(this, numbered("Phase4_self0%d.png", Shelf_Designs.design(i)), kShelfX[i], kShelfY, 3);
        createSprite(this, "Phase_4_Item_panel.png", kPanelX[i], kPanelY, 4);
    }
}

// Creates four sprites for each number i: the product on the sign, the box on the truck, its
// shelved twin and a spot ring. The shared index ties them together in takeBox, dragBox and
// Move_Box.
void Phase4::addBoxes() {
    for (int i = 1; i <= kBoxes; ++i) Box_Truck_Location[i] = {rightEdge(kBoxTruckX[i]), kBoxTruckY};
    for (int i = 1; i <= kBoxes; ++i) {
        Panel_Product[i] = createSprite(this, numbered("Phase4_Box_product%d.png", Box_Product[i]), {}, 4);
        Panel_Product[i]->setScale(kPanelProductScale);
        // dragBox compares this tag with the box's tag to find the right shelf, so the two must be
        // set from the same i.
        Panel_Product[i]->setTag(i);
        Box_Truck[i] =
            createSprite(this, numbered("Phase4_Box_case%d.png", Box_Product[i]), Box_Truck_Location[i], kBoxZ);
        Box_Truck[i]->setTag(i);
        // Stays hidden at the box's starting point until Move_Box places it on a shelf and shows
        // it.
        Box_Shelved[i] =
            createSprite(this, numbered("Phase4_Box_case_dumy%d.png", Box_Product[i]), Box_Truck_Location[i], kBoxZ);
        Box_Shelved[i]->setVisible(false);
        Box_Shelved[i]->setTag(i);
        // Ring i marks spot i, not box i. Its opacity doubles as the spot's state: kOpen until
        // Move_Box fills the spot and sets kDone.
        Box_Round[i] = createSprite(this, kRing, Shelf_Designs.spot(i), kRingZ);
        Box_Round[i]->setVisible(false);
    }
    for (int i = 1; i <= kBoxes; ++i) Panel_Product[i]->setPosition(kPanelProduct[i]);
}

void Phase4::addCobwebs() {
    for (int i = 1; i <= kCobwebs; ++i) {
        Cobweb_Location[i] = kCobwebsAt[i];
        Cobweb[i] = createSprite(this, "phase4_self-dust.png", Cobweb_Location[i], 4);
        // Cobwebs 4 and 5 use the same picture as the others, mirrored.
        Cobweb[i]->setFlippedX(i >= 4);
        Cobweb_Round[i] = createSprite(this, kRing, Cobweb_Location[i], kRingZ);
        Cobweb_Round[i]->setVisible(false);
    }
}

void Phase4::addGarbage() {
    for (int i = 1; i <= kGarbage; ++i) {
        Garbage_Location[i] = kGarbageAt[i];
        Garbage[i] = createSprite(this, numbered("Phase4_garbage0%d.png", i), Garbage_Location[i], 5);
        Garbage_Round[i] = createSprite(this, kRing, Garbage_Location[i], kRingZ);
        Garbage_Round[i]->setVisible(false);
    }
}

void Phase4::addFloor() {
    // One loop fills both the puddles and the floor dust, which works because kPuddles and
    // kFloorDust are both 3. If either count changes, the loop has to be split.
    for (int i = 1; i <= 3; ++i) {
        Puddle_Location[i] = kPuddlesAt[i];
        Floor_Dust_Location[i] = kFloorDustAt[i];
        Floor_Dust[i] = createSprite(this, numbered("Phase4_floor-dust%d.png", i), Floor_Dust_Location[i], 2);
        Puddle[i] = createSprite(this, "Phase4_water-dust01.png", Puddle_Location[i], 2);
        Puddle_Round[i] = createSprite(this, kRing, Puddle_Location[i], kRingZ);
        Puddle_Round[i]->setVisible(false);
        Floor_Dust_Round[i] = createSprite(this, kRing, Floor_Dust_Location[i], kRingZ);
        Floor_Dust_Round[i]->setVisible(false);
    }
}

void Phase4::addToolPanel() {
    Tool_Panel = createSprite(this, "Phase4_Tool_panel.png", kToolPanelWaiting, 6);
    for (int i = 1; i <= kTools; ++i) {
        // The panel has two slots. Odd tools, 1 and 3, belong to the upper one and even tools, 2
        // and 4, to the lower, so each stage's pair fills both.
        const Vec2 waiting = i % 2 == 1 ? kUpperIconWaiting : kLowerIconWaiting;
        Tool_Item[i] = createSprite(this, numbered("Phase4_Tool_item%d.png", i), waiting, 7);
        Tool_Item[i]->setTag(i);
    }
}

// Brings in only the first stage's icons; 3 and 4 stay off the right edge. The panel takes 0.5 s
// and the icons 0.7 s, so it settles before they do. The sound comes as the panel stops, and
// Penal_Sound follows as the icons stop.
void Phase4::startToolEntry() {
    Tool_Panel->run(engine::backInOut(engine::moveTo(kPanelEntry, {rightEdge(kToolPanelIn.x), kToolPanelIn.y})));
    Tool_Item[1]->run(engine::backInOut(engine::moveTo(kIconEntry, upperIconIn())));
    Tool_Item[2]->run(engine::backInOut(engine::moveTo(kIconEntry, lowerIconIn())));
    run(engine::sequence(engine::wait(kPanelEntry), FxSoundAction::create("Panel Entry.mp3", 0.42f, 0)));
    scheduleOnce(&Phase4::Penal_Sound, kIconEntry);
}

void Phase4::addToolsAndBin() {
    Picker = createSprite(this, "garbage-picker-open.png", kParkedPoint, 100);
    Mop = createSprite(this, "Water_top-part.png", kParkedPoint, 100);
    Duster = createSprite(this, "phase4_dusting.png", kParkedPoint, 100);
    Vacuum = createSprite(this, "hand-vacuum.png", kParkedPoint, 100);
    // The working areas lie behind the background: never seen, only their boxes are tested.
    Mop_Head = createSprite(this, "Water_back-part.png", kParkedPoint, -100);
    // The scale sets the size of the box that is tested, so this and the scales below tune how
    // closely a tool must pass; nothing visible changes.
    Mop_Head->setScale(0.8f);
    Duster_Tip = createSprite(this, "phase4_dusting.png", kParkedPoint, -100);
    Duster_Tip->setScale(0.3f);
    Vacuum_Nozzle = createSprite(this, "Water_back-part.png", kParkedPoint, -100);
    Vacuum_Nozzle->setScale(0.6f);
    // A child of the picker, like the litter copies below, so it moves along with the picker and
    // needs no position updates of its own.
    Picker_Closed = createSprite(Picker, "garbage-picker-closed-up.png", kPickerClosedAt, 100);
    Picker_Closed->setVisible(false);
    // One hidden copy for each piece of litter, with the same number and picture as in Garbage,
    // all at the same point in the picker.
    for (int i = 1; i <= kGarbage; ++i) {
        Picker_Garbage[i] = createSprite(Picker, numbered("Phase4_garbage0%d.png", i), kHeldGarbageAt, 99);
        Picker_Garbage[i]->setVisible(false);
    }
    // The back wall lies at 10 and the front at 12, which leaves 11 free for something drawn
    // inside the bin. The lid is above both.
    Bin_Back = createSprite(this, "Phase4_back-part.png", kBinOut, 10);
    Bin_Front = createSprite(this, "Phase4_front-part.png", kBinOut, 12);
    Bin_Top = createSprite(this, "Phase4_top-part.png", kBinTopOut, 13);
    // Puts the pivot at the middle of the left edge, so that the lid turns there as on a hinge.
    // Bin_Mouth gets the same anchor to line up with it.
    Bin_Top->setAnchor({0, 0.5f});
    Bin_Mouth = createSprite(this, "Phase4_top-part.png", kBinMouthOut, -100);
    Bin_Mouth->setScale(0.8f);
    Bin_Mouth->setAnchor({0, 0.5f});
    Picker_Jaw = createSprite(this, "Phase4_top-part.png", kParkedPoint, -100);
    Picker_Jaw->setScale(0.3f);
    Picker_Jaw->setAnchor({0, 0.5f});
}

void Phase4::addTruck() {
    Truck_Front = createSprite(this, "phase6_front-part.png", {rightEdge(kTruckFrontX), kTruckFrontY}, kTruckZ);
    auto driver = engine::SkeletonNode::create("Driver.json", "Driver.atlas");
    driver->setPosition(kDriverInCab);
    driver->setScale(kDriverScale);
    // The cab takes ownership of the driver, and Truck_Driver keeps a plain pointer to it. As a
    // child, the driver moves and rocks with the cab without actions of his own.
    Truck_Driver = Truck_Front->add(std::move(driver), kDriverZ);
    Truck_Front_Back_Tyre = createSprite(this, "phase6_front-part-back-tyre.png", {rightEdge(1145), 93}, kTruckZ);
    // Has nothing to do with the truck: it starts the pulse on one of the first two tool icons, so
    // addToolPanel must have run by then.
    scheduleOnce(&Phase4::Rendum_Scal, 0);
    Truck_Front_Tyre = createSprite(this, "phase6_front-part-front-tyre.png", {rightEdge(1345), 101}, kTruckZ);
    Truck_Back = createSprite(this, "phase6_back-part.png", {rightEdge(1717), 132}, kTrailerZ);
    createSprite(Truck_Front, "phase6_front-part-sadow.png", kCabShadowInCab, -1);
    createSprite(Truck_Back, "phase6_back-part-sadow.png", kTrailerShadowInTrailer, -1);
    const Vec2 trailerTyres[] = {{}, {rightEdge(1625), 110}, {1770, 113}, {rightEdge(1882), 110}};
    for (int i = 1; i <= 3; ++i)
        Truck_Back_Tyre[i] = createSprite(this, "phase6_front-part-back-tyre.png", trailerTyres[i], kTruckZ);
    // Hidden, but the node must exist: Truck_Anter and Box_Truck_Move run actions on all three
    // trailer tyres.
    Truck_Back_Tyre[2]->setVisible(false);
    // Drawn at -2, behind the driver at -1, who in turn is behind the cab.
    createSprite(Truck_Front, "phase6_front-part-back-sit.png", kSeatBackInCab, -2);
}

void Phase4::addParticles() {
    Bin_Round = createSprite(this, kRing, kBinRing, 999);
    Bin_Round->setVisible(false);
    // The three working effects are created once and wait at the parked point; Partical_Hide sends
    // them back there instead of removing them.
    Water_Particle = AddParticle(this, "Watar_Part.plist", kParkedPoint, false, false, kRingZ);
    Floor_Dust_Particle = AddParticle(this, "Floor_Dust.plist", kParkedPoint, false, false, kRingZ);
    Duster_Particle = AddParticle(this, "dusterWhileWorking.plist", kParkedPoint, false, false, kRingZ);
}

engine::Sprite* Phase4::toolInHand(int tool) const {
    switch (tool) {
        case 1: return Picker;
        case 2: return Mop;
        case 3: return Duster;
        case 4: return Vacuum;
        // Reached for 0, an empty hand, and for kBoxInHand, as a box is not a tool. Callers have
        // to expect null.
        default: return nullptr;
    }
}

void Phase4::onBackKey() {
    backToLevels();
}
