// The child's hands in the yard: pick up waste from the parked truck and carry it to the mouth of its machine, tap a
// lamp to switch a machine on, and carry the new goods into the trolley. A piece let go elsewhere jumps back.

#include "engine/actions/actions.h"
#include "engine/audio/audio.h"
#include "engine/scene/sprite.h"
#include "globals/layout.h"
#include "levels/level6/recycling_rules.h"
#include "levels/level6/recycling_scene.h"
#include "toolkit/hint_animation.h"
#include "toolkit/particle_setup.h"
#include "toolkit/scene_helpers.h"
#include "toolkit/setting_panel.h"

namespace {

using engine::Vec2;

// Indexed by Machine value, 1 to 3, so entry 0 is only a filler.
constexpr Vec2 kMouthRings[] = {{}, {191, 618}, {519, 618}, {844, 615}};
constexpr Vec2 kMouthSparkles[] = {{}, {195, 612}, {519, 614}, {839, 614}};
constexpr Vec2 kTrolleyRing{713, 300};
constexpr float kRingDelay = 0.1f;
constexpr float kSparkleDelay = 0.1f;
// Opacity doubles as a state mark: the touch code compares it exactly, so a fade on a lamp or
// product would change what can be tapped.
constexpr std::uint8_t kWaiting = 255;
constexpr std::uint8_t kPlaced = 254;
constexpr std::uint8_t kLampsAllRun = 253;

constexpr int kCarriedZ = 10;
constexpr float kHeldAbove = 50;
constexpr engine::Rect kTrolleyMouth{710, 320, 20, 15};
constexpr float kIntoMachine = 0.2f;
constexpr int kInsideMachineZ = -1;

constexpr float kHintAgain = 5;
constexpr float kHintDelay = 0.5f;
constexpr int kBackOnTruckZ = 5;
constexpr float kTruckY = 280;
// Indexed by item code: code 3 goes back to x 766.
constexpr float kTruckXs[] = {0, 906, 830, 766, 710, 650, 585, 518};
constexpr int kBackAtMachineZ = 8;
constexpr Vec2 kProductPlaces[] = {{}, {184, 444}, {510, 442}, {828, 446}};

// Waste hangs higher above the finger than goods do, so that the child sees it over the hand.
float itemLift() {
    return kHeldAbove + static_cast<float>(I5_Width) / 1.5f;
}
float productLift() {
    return kHeldAbove + static_cast<float>(I5_Width) / 2;
}

}  // namespace

bool Phase6::onTouchBegan(const engine::Touch& touch) {
    touchPoint = layerPoint(touch);
    // An end can be lost: whatever is still held goes home before anything new is picked.
    letGo();

    // The lamps' boxes are tested in their machine's coordinates, so all three points must be set
    // before tapLamp runs; waste and products are tested against touchPoint instead.
    blueMachineTouch = blueMachine->toLocal(touch.location);
    orangeMachineTouch = orangeMachine->toLocal(touch.location);
    redMachineTouch = redMachine->toLocal(touch.location);
    if (!touchLocked) pickTruckItems();
    tapLamp();
    pickProducts();
    return true;
}

void Phase6::pickTruckItems() {
    auto pick = [this](engine::Sprite* item, int code) {
        if (isAccepted(item) || !item->boundingBox().contains(touchPoint)) return false;
        settingPanel()->setVisible(false);
        BegunbinitemMethod();
        phase6Hint->RoundHint(kMouthRings[recycling::machineOfItem(code)], kRingDelay);
        selectedItem = code;
        return true;
    };
    // Codes follow from the index: blue i, red i + 2, orange i + 4, so redItem[2] is code 4. The
    // loops go on after a hit, so where boxes overlap the last match decides selectedItem.
    for (int i = 1; i <= 2; ++i) {
        if (!pick(blueItem[i], i)) pick(redItem[i], i + 2);
    }
    for (int i = 1; i <= 3; ++i) pick(orangeItem[i], i + 4);
}

void Phase6::tapLamp() {
    if (!lampTouchEnabled) return;
    const Vec2 inMachine[] = {{}, blueMachineTouch, orangeMachineTouch, redMachineTouch};
    for (int k = 1; k <= 3; ++k) {
        if (lamp[k]->opacity() != kWaiting || !lamp[k]->boundingBox().contains(inMachine[k])) continue;
        settingPanel()->setVisible(false);
        HideRoundHint(k);
        // One step below 255 hardly shows, but it stops the same lamp from being tapped again.
        lamp[k]->setOpacity(kPlaced);
        runningMachine = k;
        BegunRedlightmethod();
        return;
    }
}

void Phase6::pickProducts() {
    // Products stay out of reach until all three lamps carry 253; a single lamp at 254 or 255 ends
    // the method.
    for (int k = 1; k <= 3; ++k) {
        if (lamp[k]->opacity() != kLampsAllRun) return;
    }
    for (int k = 1; k <= 3; ++k) {
        if (product[k]->opacity() != kWaiting || !product[k]->boundingBox().contains(touchPoint)) continue;
        settingPanel()->setVisible(false);
        // The pulsing one stops pulsing; once placed, it pulses no more and is left to slide into the basket.
        if (product[pulsingProduct]->opacity() == kWaiting) {
            product[pulsingProduct]->stopAllActions();
            product[pulsingProduct]->setScale(1);
        }
        phase6Hint->RoundHint(kTrolleyRing, kRingDelay);
        engine::Audio::current().playEffect("Tap button.mp3");
        // Products 1 to 3 become codes 8 to 10; carryProduct and putBackProduct subtract the same
        // 7.
        selectedItem = k + 7;
    }
}

void Phase6::onTouchMoved(const engine::Touch& touch) {
    touchPoint = layerPoint(touch);
    if (recycling::isTruckItem(selectedItem))
        carryTruckItem();
    else if (recycling::isProduct(selectedItem))
        carryProduct();
}

void Phase6::carryTruckItem() {
    phase6Hint->HideHint();
    engine::Sprite& item = *truckItem(selectedItem);
    item.setLocalZOrder(kCarriedZ);
    // The box tested below follows the position, so the piece must move first. It is the lifted
    // piece, not the finger, that has to reach the mouth.
    item.setPosition({touchPoint.x, touchPoint.y + itemLift()});
    switch (recycling::meetingOf(selectedItem, item.boundingBox())) {
        case recycling::Meeting::ownMouth: acceptItem(item); break;
        // The piece stays held, so each further move that still touches a wrong machine asks for
        // the voice again.
        case recycling::Meeting::otherMachine: wrongVocal(); break;
        case recycling::Meeting::nothing: break;
    }
}

void Phase6::acceptItem(engine::Sprite& item) {
    // Read before selectedItem is cleared below; the counter, the sparkle's place and the sounds
    // depend on it.
    const recycling::Machine machine = recycling::machineOfItem(selectedItem);
    firstItemDropped = true;
    if (machine == recycling::kBlue) engine::Audio::current().playEffect("papers put in bin.mp3");
    settingPanel()->setVisible(true);
    MovebluebinitemMethod();
    if (machine == recycling::kBlue) ++blueDropped;
    if (machine == recycling::kRed) ++redDropped;
    if (machine == recycling::kOrange) ++orangeDropped;
    phase6Par->ResetParticle(false, kMouthSparkles[machine], kSparkleDelay);
    if (machine == recycling::kRed) engine::Audio::current().playEffect("glasses put in bin.mp3");
    changeOrder();
    // The run starts here but plays over later frames: 0.2 s of sliding, then the jump to the
    // parked point. Stopping the item's actions in between would leave it halfway.
    item.run(engine::sequence(engine::moveBy(kIntoMachine, {-static_cast<float>(I5_Width) / 2, 60}),
                              engine::place(kParkedPoint)));
    item.setLocalZOrder(kInsideMachineZ);
    // Without this, lifting the finger would make letGo put the accepted piece back on the truck.
    selectedItem = recycling::kNothingHeld;
    appre();
}

void Phase6::carryProduct() {
    phase6Hint->HideHint();
    const int k = selectedItem - 7;
    engine::Sprite& carried = *product[k];
    carried.setPosition({touchPoint.x, touchPoint.y + productLift()});
    carried.setLocalZOrder(kCarriedZ);
    if (carried.boundingBox().meets(kTrolleyMouth)) placeProduct(k);
}

void Phase6::onTouchEnded(const engine::Touch& touch) {
    touchPoint = layerPoint(touch);
    settingPanel()->setVisible(true);
    letGo();
}

// Codes 0 and -1 fall in neither range, so a call with empty hands does nothing; onTouchBegan and
// onTouchEnded rely on that.
void Phase6::letGo() {
    if (recycling::isTruckItem(selectedItem))
        putBackTruckItem();
    else if (recycling::isProduct(selectedItem))
        putBackProduct();
}

void Phase6::putBackTruckItem() {
    // Dropping the pending timer first restarts the full 5 s wait; while firstItemDropped is set,
    // no new one is started.
    unschedule(&Phase6::OnewayHint);
    if (!firstItemDropped) scheduleOnce(&Phase6::OnewayHint, kHintAgain);
    if (droppedItems == 0) pulseWaste();
    phase6Hint->HideRoundHint();
    engine::Sprite& item = *truckItem(selectedItem);
    item.setLocalZOrder(kBackOnTruckZ);
    item.setPosition({kTruckXs[selectedItem], kTruckY});
    selectedItem = recycling::kNothingHeld;
}

void Phase6::putBackProduct() {
    unschedule(&Phase6::secondOnewayHint);
    scheduleOnce(&Phase6::secondOnewayHint, kHintAgain);
    if (placedProducts == 0) pulseProduct();
    if (!firstProductPlaced) productHint(kHintDelay);
    phase6Hint->HideRoundHint();
    // Code 9 gives k = 2, the orange product, which goes back to 510, 442. selectedItem is cleared
    // last because k is taken from it.
    const int k = selectedItem - 7;
    product[k]->setLocalZOrder(kBackAtMachineZ);
    product[k]->setPosition(kProductPlaces[k]);
    selectedItem = recycling::kNothingHeld;
}
