// A round of sorting: the truck drives in with seven pieces of waste, each accepted piece disappears into its
// machine, the seventh sends the truck away, and a switched-on machine shakes and drops what it made.

#include <iterator>
#include <string>
#include <vector>

#include "engine/actions/actions.h"
#include "engine/core/random.h"
#include "engine/scene/sprite.h"
#include "levels/level6/recycling_rules.h"
#include "levels/level6/recycling_scene.h"
#include "toolkit/hint_animation.h"
#include "toolkit/scene_helpers.h"
#include "toolkit/timed_actions.h"

namespace {

using engine::Vec2;

// Shared by every part of the truck and its load, so they stop together. Touch, hint and voice
// wait the same 5 s, while the brake comes 0.2 s earlier.
constexpr float kDrive = 5;
constexpr float kBobSeconds = 0.25f;
constexpr Vec2 kBob{0, -2};
constexpr float kTyreTurn = 1.71f;
constexpr float kTyreAngle = -720;
// Three turns of 1.71 s last 5.13 s, so the tyres do not stop spinning before the truck does.
constexpr unsigned kTyreTurns = 3;
constexpr float kUnlockAfterDrive = 5;
constexpr float kHintAfterDrive = 5;
constexpr float kBrakeAfterStart = 4.8f;
constexpr float kNod = 0.3f;
constexpr float kNodAngle = -4;
constexpr const char* kArrivalVoice = "put all the things into correct machine.mp3";
constexpr float kArrivalVoiceSeconds = 2.97f;

// Where each part of the truck starts, stops and leaves to.
struct TruckPath {
    Vec2 start;
    Vec2 parked;
    Vec2 gone;
};
// The cab, its two tyres and the back all come in by 1050 points, and so does every piece of
// waste. Equal distance in equal time keeps the load on the truck; change one and the rest must
// follow.
constexpr TruckPath kCabPath{{1265, 272}, {215, 272}, {-1265, 272}};
constexpr TruckPath kFrontTyrePath{{1349, 154}, {299, 154}, {-1349, 154}};
constexpr TruckPath kMiddleTyrePath{{1155, 147}, {105, 147}, {-1155, 147}};
constexpr TruckPath kBackPath{{1727, 192}, {677, 192}, {-823, 192}};
constexpr TruckPath kBackTyrePaths[] = {
    {}, {{1642, 169}, {585, 169}, {-940, 169}}, {{1889, 169}, {846, 170}, {-840, 169}}};

// The waste, by its code: the picture family, which drawn number it shows, and its x on the truck (y 280).
struct Waste {
    const char* pictures;
    int pictureEntry;
    float startX;
    float parkedX;
};
constexpr float kWasteY = 280;
constexpr Waste kWaste[] = {
    {},
    {"Phase6_bluebinproduct0", 1, 1956, 906},
    {"Phase6_bluebinproduct0", 2, 1880, 830},
    {"Phase6_redbinproduct0", 1, 1816, 766},
    {"Phase6_redbinproduct0", 2, 1760, 710},
    {"Phase6_orangebinproduct0", 1, 1700, 650},
    {"Phase6_orangebinproduct0", 2, 1635, 585},
    {"Phase6_orangebinproduct0", 3, 1568, 518},
};
constexpr int kWasteZ = 2;

// Leaving: the cab shakes four times, then everything rolls off to the left.
constexpr Vec2 kShakeLeft{210, 272};
constexpr float kShake = 0.1f;
constexpr unsigned kShakes = 4;
// Four shakes of 0.1 s each way take 0.8 s. The other parts wait this long, so they roll off
// together with the cab.
constexpr float kShakeTime = 0.8f;
constexpr float kLampsAfterLeaving = 5;
// Waste is shown this far above the finger, and it is dropped from that height too.
constexpr float kHeldAbove = 50;
constexpr float kAcceptedScale = 0.9f;

// A machine run, from the tap.
const std::vector<std::string> kLampFrames{"Phase6_light-green.png", "Phase6_light-red.png"};
constexpr float kLampFrame = 0.15f;
// Six times two frames of 0.15 s make 1.8 s, so the blinking ends on red just as the outlet starts
// to open.
constexpr unsigned kLampBlinks = 6;
constexpr float kSparkleAfter = 1.7f;
constexpr float kWobble = 0.15f;
constexpr unsigned kWobbles = 6;
constexpr float kOutletFrame = 0.1f;
constexpr float kOutletOpensAfter = 1.8f;
constexpr float kDoorSoundAfter = 2;
// The outlet needs 1.8 s and two frames of 0.1 s, so it is fully open when the product starts to
// grow.
constexpr float kProductAfter = 2;
constexpr float kProductGrow = 0.4f;

// What differs between the machines during a run. The product grows while it moves from
// productMade to productRest, a drop of about 30 points.
struct MachineRun {
    std::vector<std::string> outletFrames;
    const char* productPictures;
    Vec2 productMade;
    Vec2 productRest;
};
const MachineRun kRuns[] = {
    {},
    {{"Phase6BlueBin_down-ani02.png", "Phase6BlueBin_down-ani03.png"},
     "Phase6-bluebin_product0",
     {184, 474},
     {184, 444}},
    {{"Phase6_OrangeBin_down-ani02.png", "Phase6_OrangeBin_down-ani03.png"},
     "Phase6-orangebin_product0",
     {513, 474},
     {510, 442}},
    {{"Phase6_RedBin_down-ani02.png", "Phase6_RedBin_down-ani03.png"},
     "Phase6-redbin_product0",
     {828, 474},
     {828, 446}},
};

// How many pictures each family is read ahead with; a number drawn above these would not be read
// ahead.
constexpr int kWastePictures = 7;
constexpr int kProductPictures = 4;
// The mothers who come for the second round on; the first comes with the build.
constexpr const char* kLaterMothers[] = {"Mom_2", "Mom_3"};

// Down two points and up again, so a cycle adds nothing and a parked part keeps its place. It runs
// until the node's actions are stopped. Every caller gets a new action, because each one is handed
// over to its node.
std::unique_ptr<engine::Action> bobbing() {
    return engine::repeatForever(
        engine::sequence(engine::moveBy(kBobSeconds, kBob), engine::moveBy(kBobSeconds, -kBob)));
}

std::unique_ptr<engine::Action> spinning() {
    return engine::repeat(engine::rotateTo(kTyreTurn, kTyreAngle), kTyreTurns);
}

}  // namespace

// Starts a round, at the build and again after the first trolley has left. It clears the counts of
// the last round, brings the truck back to the right edge and drives it in with new waste.
// lastProductPicture is not cleared, so the next draw still knows it.
void Phase6::funrandomItemGenerate() {
    redDropped = orangeDropped = blueDropped = 0;
    blueProductPlaced = orangeProductPlaced = redProductPlaced = 0;
    runningMachine = machinesRun = placedProducts = droppedItems = 0;
    firstItemDropped = false;

    // Hints and trolley sound left from the previous round would otherwise run into this one.
    unschedule(&Phase6::secondOnewayHint);
    stopTrollySound();
    unschedule(&Phase6::OnewayHint);
    scheduleOnce(&Phase6::OnewayHint, kHintAfterDrive);
    unschedule(&Phase6::chardriveanimation);
    scheduleOnce(&Phase6::truck_breakAnim, kBrakeAfterStart);
    // The waste is still moving, so it cannot be taken until the truck has parked.
    touchLocked = true;
    scheduleOnce(&Phase6::funTouchON, kUnlockAfterDrive);

    const std::pair<engine::Sprite*, const TruckPath*> parts[] = {
        {truckCab, &kCabPath},   {truckFrontTyre, &kFrontTyrePath},      {truckMiddleTyre, &kMiddleTyrePath},
        {truckBack, &kBackPath}, {truckBackTyre[1], &kBackTyrePaths[1]}, {truckBackTyre[2], &kBackTyrePaths[2]},
    };
    for (const auto& [part, path] : parts) {
        part->setPosition(path->start);
        // The bobbing from the round before is still running, as driveAway() does not end it;
        // without this stop a second one would be added on top.
        part->stopAllActions();
    }
    truckSound();

    truckCab->run(engine::moveTo(kDrive, kCabPath.parked));
    run(engine::sequence(engine::wait(kDrive), FxSoundAction::create(kArrivalVoice, kArrivalVoiceSeconds, 0)));
    // Bobbing runs beside the drive and goes on when the truck stands still. The nod below waits
    // for the stop, tips the cab by 4 degrees and brings it back.
    truckCab->run(bobbing());
    truckCab->run(
        engine::sequence(engine::wait(kDrive), engine::rotateBy(kNod, kNodAngle), engine::rotateBy(kNod, -kNodAngle)));
    for (const auto& [part, path] : parts) {
        // These two have their own moves with bobbing; only the tyres spin.
        if (part == truckCab || part == truckBack) continue;
        part->run(engine::together(engine::moveTo(kDrive, path->parked), spinning()));
    }
    scheduleOnce(&Phase6::StopTruckSound, kDrive);
    truckBack->run(engine::moveTo(kDrive, kBackPath.parked));
    truckBack->run(bobbing());

    // One draw for the whole load, made before the loop because several items read the same entry.
    itemPicture = recycling::drawItemPictures(engine::arc4random);
    // Codes 1 and 2 go to blueItem, 3 and 4 to redItem, 5 to 7 to orangeItem, each counted from 1.
    // truckItem() undoes this split, so both must change together.
    for (int code = 1; code <= recycling::kTruckItems; ++code) {
        const Waste& waste = kWaste[code];
        const std::string file = waste.pictures + std::to_string(itemPicture[waste.pictureEntry]) + ".png";
        engine::Sprite* item = createSprite(this, file, {waste.startX, kWasteY}, kWasteZ);
        item->run(engine::moveTo(kDrive, {waste.parkedX, kWasteY}));
        item->run(bobbing());
        if (code <= 2)
            blueItem[code] = item;
        else if (code <= 4)
            redItem[code - 2] = item;
        else
            orangeItem[code - 4] = item;
    }
    // Marks every lamp as waiting again, after the last round left them at 253.
    for (int k = 1; k <= 3; ++k) lamp[k]->setOpacity(255);
}

// Hands the held piece of waste to its machine. selectedItem must still be a code from 1 to 7, as
// truckItem() gives null for others and the result is used unchecked.
void Phase6::changeOrder() {
    ++droppedItems;
    // The count already includes this piece, so the truck leaves with the seventh.
    if (droppedItems == recycling::kTruckItems) driveAway();

    engine::Sprite* item = truckItem(selectedItem);
    engine::Sprite* machine = machineBody(recycling::machineOfItem(selectedItem));
    item->setScale(kAcceptedScale);
    // The finger's place is in the scene's space, but the item is about to become the machine's
    // child, so the point is converted first.
    item->setPosition(machine->toLocal({touchPoint.x, touchPoint.y + kHeldAbove}));
    // Bobbing never ends by itself and would go on inside the machine.
    item->stopAllActions();
    // The new parent is also what isAccepted() reads, so from here on the piece counts as sorted.
    item->moveTo(*machine, 0);
}

// The cab shakes on its spot and then leaves, while the tyres and the back wait out the shaking.
// All are gone after 5.8 s.
void Phase6::driveAway() {
    truckSound();
    truckCab->run(engine::sequence(
        engine::repeat(engine::sequence(engine::moveTo(kShake, kCabPath.parked), engine::moveTo(kShake, kShakeLeft)),
                       kShakes),
        engine::moveTo(kDrive, kCabPath.gone)));
    const std::pair<engine::Sprite*, const TruckPath*> wheels[] = {{truckFrontTyre, &kFrontTyrePath},
                                                                   {truckMiddleTyre, &kMiddleTyrePath},
                                                                   {truckBackTyre[1], &kBackTyrePaths[1]},
                                                                   {truckBackTyre[2], &kBackTyrePaths[2]}};
    for (const auto& [wheel, path] : wheels) {
        wheel->run(engine::sequence(engine::wait(kShakeTime),
                                    engine::together(spinning(), engine::moveTo(kDrive, path->gone))));
    }
    truckBack->run(engine::sequence(engine::wait(kShakeTime), engine::moveTo(kDrive, kBackPath.gone)));
    // The lamps open at 5 s, 0.8 s before the last move ends.
    scheduleOnce(&Phase6::funlightTouchON, kLampsAfterLeaving);
    scheduleOnce(&Phase6::entryVocal, kLampsAfterLeaving);
}

// Collects each picture name a round could draw, besides the frames of lamps and outlets, and the
// two later mothers. The names are built just as the round builds them, so a changed file pattern
// in the tables reaches both.
void Phase6::readAheadRounds() {
    std::vector<std::string> pictures;
    for (int code = 1; code <= recycling::kTruckItems; ++code) {  // Items of one colour draw from the same pictures.
        for (int n = 1; n <= kWastePictures; ++n)
            pictures.push_back(kWaste[code].pictures + std::to_string(n) + ".png");
    }
    for (int k = 1; k <= 3; ++k) {
        for (int n = 1; n <= kProductPictures; ++n)
            pictures.push_back(kRuns[k].productPictures + std::to_string(n) + ".png");
        // The frames of each machine's opening outlet, and of its blinking lamp.
        pictures.insert(pictures.end(), kRuns[k].outletFrames.begin(), kRuns[k].outletFrames.end());
    }
    pictures.insert(pictures.end(), kLampFrames.begin(), kLampFrames.end());
    readAhead(std::move(pictures), {std::begin(kLaterMothers), std::end(kLaterMothers)});
}

void Phase6::binopenAnimation() {
    const int k = runningMachine;
    const MachineRun& look = kRuns[k];
    lamp[k]->run(engine::repeat(engine::animate(kLampFrames, kLampFrame), kLampBlinks));
    scheduleOnce(&Phase6::toolparticle, kSparkleAfter);

    engine::Sprite* body = machineBody(k);
    // Wide and tall take turns for 1.8 s. The last step returns to full size, as the machine would
    // otherwise stay stretched to 1.1 in height.
    body->run(engine::sequence(
        engine::repeat(engine::sequence(engine::scaleTo(kWobble, 1.1f, 1.0f), engine::scaleTo(kWobble, 1.0f, 1.1f)),
                       kWobbles),
        engine::scaleTo(kWobble, 1.0f, 1.0f)));
    outlet(k)->run(engine::sequence(engine::wait(kOutletOpensAfter), engine::animate(look.outletFrames, kOutletFrame)));

    // The previous picture of this machine goes into the draw, and the new one is kept for the
    // next round.
    productPicture[k] = recycling::drawProductPicture(lastProductPicture[k], engine::arc4random);
    lastProductPicture[k] = productPicture[k];
    scheduleOnce(&Phase6::binopenSOund, kDoorSoundAfter);

    const std::string file = look.productPictures + std::to_string(productPicture[k]) + ".png";
    // The product belongs to the scene and not to the machine, so the wobble does not stretch it.
    // Scale 0 hides it until the outlet is open.
    product[k] = createSprite(this, file, look.productMade, 2);
    product[k]->setScale(0);
    product[k]->run(engine::sequence(
        engine::wait(kProductAfter),
        engine::together(engine::scaleTo(kProductGrow, 1), engine::moveTo(kProductGrow, look.productRest))));
}
