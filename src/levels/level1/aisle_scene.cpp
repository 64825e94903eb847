// The aisle's layout and its opening: the aisle pans from its right half to its left, the bin slides in, the
// shopkeeper walks in and the bees buzz about.

#include "levels/level1/aisle_scene.h"

#include <string>

#include "engine/actions/actions.h"
#include "engine/audio/audio.h"
#include "engine/core/random.h"
#include "engine/scene/director.h"
#include "engine/scene/sprite.h"
#include "engine/skeleton/skeleton_node.h"
#include "globals/handover.h"
#include "globals/layout.h"
#include "globals/navigation.h"
#include "toolkit/hint_animation.h"
#include "toolkit/particle_setup.h"
#include "toolkit/scene_helpers.h"

// Null until init fills them in; the aisle's methods use both without a check, so nothing may call
// those methods earlier.
HintAnimation* Hint_phase1 = nullptr;
ParticleSetup* partical_pase1 = nullptr;

namespace {

using engine::Vec2;

/// The wide layout's shift of the edge items, known once the launch has set it.
float wide() {
    return static_cast<float>(I5_Width);
}

constexpr int kArrowZ = 1200, kLayersZ = 1000;
constexpr float kArrowJump = 5;

// The aisle: two screens wide, two stalls, the bin between the left stall's crates and the floor.
constexpr Vec2 kStall1{513, 377}, kStall2{1479, 377};
// Foods lie between the stall's lower and upper parts. setZOrder_class puts a returned food back
// to 2 and relies on this order.
constexpr int kStallDownZ = 1, kFoodZ = 2, kStallUpZ = 3;
constexpr Vec2 kBinOut{-404, 136};
constexpr float kBinInX = 404;
constexpr Vec2 kLidHinge{0, 237};
// The sensor is anchored at the middle of its left edge, so its box reaches to the right from x
// 331.
constexpr Vec2 kBinDrop{331, 254};
constexpr int kBinBackZ = 10, kBinFrontZ = 11, kBinSensorZ = -100;

// The characters.
constexpr float kShopkeeperScale = 0.65f;
constexpr float kShopkeeperY = 98;
constexpr Vec2 kShadowUnderFeet{-7, 40};
constexpr Vec2 kCustomerStart{-426, 30};
constexpr int kCharacterZ = 98, kTopZ = 99;

struct Shopper {
    const char* skeleton;
    float scale;
    const char* baby;
};
// Entry 0 is empty so that Phase_1_Char, which runs from 1 to 6, can index the table directly.
constexpr Shopper kShoppers[] = {{},
                                 {"cat_1", 0.4f, "cat_baby_front_1"},
                                 {"cat_2", 0.4f, "cat_baby_front_2"},
                                 {"Mom_1", 0.75f, "cat_baby_front_1"},
                                 {"Mom_2", 0.75f, "cat_baby_front_2"},
                                 {"Mom_3", 0.75f, "cat_baby_front_3"},
                                 {"Mom_4", 0.75f, "cat_baby_front_4"}};

// The worker's trolley, in its own points.
constexpr float kTrolleyY = 123;
constexpr Vec2 kTrolleyShadow{200, 40};
constexpr Vec2 kTrolleyTyres[] = {{300, 38}, {99, 47}, {127, 50}, {325, 64}};
// The first two wheels lie in front of the trolley's front part at 14, the other two behind its
// back part at 11.
constexpr int kTrolleyTyreZ[] = {15, 15, 10, 10};
constexpr Vec2 kTrolleyBack{164, 154}, kTrolleyFront{164, 156};
// The fresh foods stand between back and front and so appear to lie inside the trolley.
constexpr int kTrolleyBackZ = 11, kFreshZ = 13, kTrolleyFrontZ = 14;

// The wish panel waits below the screen until the customer comes.
constexpr float kPanelY = -110, kBubbleY = -112, kTickY = -100;
constexpr float kPanelX = 513, kBubbleStep = 170;
// Indexed by slot from 1, so the leading 0 is unused. The five entries after it are the limit for
// kSlots; more slots need more entries.
constexpr float kTickX[] = {0, 205, 380, 550, 715, 885};
constexpr Vec2 kRightButton{930, 235}, kScrollArrow{930, 335}, kLeftButton{95, 235};
constexpr std::uint8_t kGreyed = 150;

// The baby cart, in its own points.
constexpr float kCartY = 94;
constexpr Vec2 kCartDrop{434, 255};
constexpr int kCartZ = 12, kCartSensorZ = -1200;
constexpr Vec2 kCartBack{89, 149}, kCartFront{93, 149}, kBabyAt{73, 130};
// The gap at 13 between baby and front is where acceptIntoCart puts the foods.
constexpr int kCartBackZ = 12, kBabyZ = 12, kCartFrontZ = 14;
constexpr float kBabyScale = 0.45f;
constexpr int kBabyHappyTimes = 4;
constexpr Vec2 kCartTyres[] = {{217, 39}, {45, 45}, {232, 71}, {62, 67}};
constexpr int kCartTyreZ[] = {15, 15, 11, 11};
constexpr float kTyreTurn = 3, kTyreDegrees = 720;

// The opening.
constexpr float kPanWaits = 1, kPans = 3;
// The opening is timed from init: the pan runs from 1 to 4 seconds, the shopkeeper comes at 4.5,
// and the bin slides in from 5 to 5.8.
constexpr float kBinWaits = 5, kBinSlides = 0.8f;
constexpr float kShopkeeperComes = 4.5f, kBeesCome = 0.5f;
constexpr float kFirstInputLock = 7.6f, kInputLock = 2;

}  // namespace

// Builds the aisle in an order the helpers depend on: drawKinds first, since the stalls, trolley
// and panel read the kinds and places it draws, and addTrolley before addBabyCart, since both fill
// the tyre array.
bool Phase_1::init() {
    start({.analyticsName = "Phase_1"});
    runningView = 1;
    pointerArrow = createSprite(this, HintAnimation::kArrowPicture, kParkedPoint, kArrowZ);
    pointerArrow->run(engine::repeatForever(engine::jumpBy(1, {0, 0}, kArrowJump, 1)));
    partical_pase1 = add(ParticleSetup::create(), kLayersZ);
    // The remainder is 0 to 5, so the customer is one of 1 to 6. It must be known before the
    // pictures are loaded, as the choice names two of the skeletons.
    Phase_1_Char = static_cast<int>(engine::arc4random() % 6) + 1;
    const Shopper& shopper = kShoppers[Phase_1_Char];
    loadPictures({"Phase_1_BG_ipad1.png", "Phase_1_BG_ipad2.png", "Stall1_down-part.png", "Stall1_up-part.png",
                  "Phase_1_down-panel.png", "Phase_1_Cart_back-part.png", "Phase1_Baby_Cahrt_back-part.png",
                  "Phase1_Baby_Cahrt_front-part.png"},
                 {"Shopkeeper", shopper.skeleton, shopper.baby});
    SetTouchOffWithDuration(kFirstInputLock);
    heldKind = hintMode = hintSlot = 1;
    worldLayer = add(std::make_unique<engine::Layer>());
    Hint_phase1 = worldLayer->add(HintAnimation::create(), kLayersZ);
    drawKinds();
    addStalls();
    addCharacters();
    addTrolley();
    addWishPanel();
    addBabyCart();

    // Starting at -1024 shows the right half of the aisle; the move to 0 brings the left half,
    // with the rotten foods and the bin, into view.
    worldLayer->setPosition({-1024, worldLayer->position().y});
    worldLayer->run(engine::sequence(engine::wait(kPanWaits), engine::moveTo(kPans, {0, worldLayer->position().y})));
    for (engine::Sprite* part : {binBack, binFront}) {
        part->run(engine::sequence(engine::wait(kBinWaits), engine::moveTo(kBinSlides, {kBinInX, part->position().y})));
    }
    scheduleOnce(&Phase_1::Character_Woking, kShopkeeperComes);
    scheduleOnce(&Phase_1::Bees_Animation, kBeesCome);
    SetTouchOffWithDuration(kInputLock);
    background1->setScaleX(kWideBackgroundScaleX);
    background2->setScaleX(kWideBackgroundScaleX);
    return true;
}

// Fills the tables the rest of the scene is built from. The rotten kinds come from the left stall
// alone, the wishes from both stalls; the two draws are independent, so a kind can be in both.
void Phase_1::drawKinds() {
    rottenKind = level1::drawDistinctKinds(level1::kLeftStallKinds);
    for (int k = 1; k <= kSlots; ++k) {
        // slotItem links a slot to a food index. That index finds the covered stall food, the
        // matching picture for the trolley and the place to refill.
        slotItem[k] = level1::rottenPlace(rottenKind[k]);
        refillPending[k] = true;
    }
    wishKind = level1::drawDistinctKinds(level1::kKinds);
    for (int k = 1; k <= kSlots; ++k) {
        const level1::KindGroup group = level1::groupOfKind(wishKind[k]);
        kindWanted[static_cast<std::size_t>(group.kind)] = true;
        // A wish is for a kind, so each food of its group is accepted: a first of 4 and a count of
        // 3 mark foods 4, 5 and 6.
        for (int i = group.first; i < group.first + group.count; ++i) wanted[static_cast<std::size_t>(i)] = true;
    }
    for (int i = 1; i <= kFoods; ++i) homePos[static_cast<std::size_t>(i)] = level1::homePosition(i);
}

// Creates the parts from left to right, foods between the lower and upper part of their stall.
// Needs slotItem, rottenKind and homePos from drawKinds.
void Phase_1::addStalls() {
    const engine::Size window = engine::Director::current().windowSize();
    background1 = createSprite(worldLayer, "Phase_1_BG_ipad1.png", {window.width / 2, window.height / 2}, 0);
    background2 = createSprite(worldLayer, "Phase_1_BG_ipad2.png", {1536, window.height / 2}, 0);
    stall1Down = createSprite(worldLayer, "Stall1_down-part.png", kStall1, kStallDownZ);
    binBack = createSprite(worldLayer, "Phase_1_Dust_been_back-part.png", kBinOut, kBinBackZ);
    const float foodScale = 1;  // (sx + sy) / 2 under the fixed design size.
    auto addFood = [&](int i) {
        const auto n = static_cast<std::size_t>(i);
        stallFood[n] = createSprite(worldLayer, numbered("Stall1_Fresh_Food%d.png", i), homePos[n], kFoodZ);
        stallFood[n]->setScale(foodScale);
        // The tag is the food's kind, which acceptIntoCart and onTouchEnded compare with the tags
        // on the wish panel.
        stallFood[n]->setTag(level1::kindOfFood(i));
        taken[n] = false;
    };
    for (int i = 1; i < level1::kFirstRightStallFood; ++i) addFood(i);
    for (int k = 1; k <= kSlots; ++k) {
        engine::Sprite* place = stallFood[static_cast<std::size_t>(slotItem[k])];
        rottenFood[k] =
            createSprite(worldLayer, numbered("Stall1_Bad_food%d.png", rottenKind[k]), place->position(), kFoodZ);
        // The fresh food under a rotten one is shrunk to nothing but keeps its position, which the
        // rotten food returns to. trolly_Anter later restores the scale and hides it by visibility
        // instead, and placeFresh then shows it.
        place->setScale(0);
        Phase_1_Rendum_number[k] = rottenKind[k];
    }
    stall1Up = createSprite(worldLayer, "Stall1_up-part.png", kStall1, kStallUpZ);
    addBin();
    stall2Down = createSprite(worldLayer, "Stall1_down-part.png", {kStall2.x + wide(), kStall2.y}, kStallDownZ);
    for (int i = level1::kFirstRightStallFood; i <= kFoods; ++i) addFood(i);
    stall2Up = createSprite(worldLayer, "Stall1_up-part.png", {kStall2.x + wide(), kStall2.y}, kStallUpZ);
}

// Laid out with the left stall: its back behind the foods, its front over them.
void Phase_1::addBin() {
    binFront = createSprite(worldLayer, "Phase_1_Dust_been_front-part.png", kBinOut, kBinFrontZ);
    // As a child of the bin's front the lid slides in with it. The anchor at its left edge is the
    // hinge, so the rotation to -60 in binRotten swings it open.
    binLid = createSprite(binFront, "Phase_1_Dust_been_top-part.png", kLidHinge, 0);
    binLid->setAnchor({0, 0.5f});
    // The sensor belongs to the scene and does not slide with the bin: it marks the drop area at
    // the bin's final place from the start.
    binSensor = createSprite(this, "Phase_1_Dust_been_top-part.png", kBinDrop, kBinSensorZ);
    binSensor->setAnchor({0, 0.5f});
}

void Phase_1::addCharacters() {
    for (int b = 1; b <= 2; ++b)
        bee[static_cast<std::size_t>(b)] = createSprite(worldLayer, "Phase_1_bee1.png", {513, 396}, kTopZ);
    auto keeper = engine::SkeletonNode::create("Shopkeeper.json", "Shopkeeper.atlas");
    keeper->setPosition({-130 - wide(), kShopkeeperY});
    keeper->setScale(kShopkeeperScale);
    shopkeeper = worldLayer->add(std::move(keeper), kCharacterZ);
    // A negative depth puts the shadow behind the skeleton it hangs on, and as a child it follows
    // the shopkeeper about.
    createSprite(shopkeeper, "Phase2_charShadow.png", kShadowUnderFeet, -1);

    const Shopper& shopper = kShoppers[Phase_1_Char];
    auto mother =
        engine::SkeletonNode::create(std::string(shopper.skeleton) + ".json", std::string(shopper.skeleton) + ".atlas");
    mother->setPosition(kCustomerStart);
    mother->setScale(shopper.scale);
    customer = worldLayer->add(std::move(mother), kCharacterZ);
}

// The trolley waits off the left edge until trolly_Anter drives it in. Its parts are children in
// its own points, so moving the one node moves them together.
void Phase_1::addTrolley() {
    trolley = createSprite(worldLayer, "Phase_1_Cart_sadow-final.png", {-510 - wide(), kTrolleyY}, kTopZ);
    trolley->setOpacity(0);
    createSprite(trolley, "Phase_1_Cart_sadow-final.png", kTrolleyShadow, -1);
    for (int t = 0; t < 4; ++t) {
        tyre[static_cast<std::size_t>(t) + 1] = createSprite(trolley, "Phase_1_Cart_tyre.png", kTrolleyTyres[t], 11);
        // The depth from the table replaces the 11 given at creation.
        tyre[static_cast<std::size_t>(t) + 1]->setLocalZOrder(kTrolleyTyreZ[t]);
    }
    trolleyBack = createSprite(trolley, "Phase_1_Cart_back-part.png", kTrolleyBack, kTrolleyBackZ);
    // Uses the picture of the very stall food that slot will refill, so the swap in placeFresh
    // does not show.
    for (int k = 1; k <= kSlots; ++k)
        freshFood[k] = createSprite(trolley, numbered("Stall1_Fresh_Food%d.png", slotItem[k]), freshPos[k], kFreshZ);
    trolleyFront = createSprite(trolley, "Phase_1_Cart_front-part.png", kTrolleyFront, kTrolleyFrontZ);
}

// Everything here starts below the screen or at scale 0, and Penal_open raises or grows it. The
// items are separate children of the world layer, not of the panel, which is why slidePage has to
// move them one by one.
void Phase_1::addWishPanel() {
    wishPanel = createSprite(worldLayer, "Phase_1_down-panel.png", {kPanelX + wide(), kPanelY}, kTopZ);
    for (int k = 1; k <= kSlots; ++k) {
        const float x = kBubbleStep * static_cast<float>(k) + wide();
        bubble[k] = createSprite(worldLayer, "Phase_1_bubble.png", {x, kBubbleY}, kTopZ);
        panelFood[k] =
            createSprite(worldLayer, numbered("Phase_1_Penal_food%d.png", wishKind[k]), {x, kBubbleY}, kTopZ);
        panelFood[k]->setTag(wishKind[k]);
        tickPos[k] = {kTickX[k] + wide(), kTickY};
        tick[k] = createSprite(worldLayer, "Phase_1_correct.png", tickPos[k], kTopZ);
        // Stays at 0 until acceptIntoCart grows the tick of a found kind.
        tick[k]->setScale(0);
    }
    rightButton = createSprite(worldLayer, "cart-play-R.png", {kRightButton.x + wide(), kRightButton.y}, kTopZ);
    rightButton->setScale(0);
    scrollArrow =
        createSprite(worldLayer, HintAnimation::kArrowPicture, {kScrollArrow.x + wide(), kScrollArrow.y}, kTopZ);
    scrollArrow->setScale(0);
    leftButton = createSprite(worldLayer, "cart-play-L.png", {kLeftButton.x + wide(), kLeftButton.y}, kTopZ);
    leftButton->setScale(0);
    // The aisle opens on page 0, where there is nothing further left, so the button starts out
    // refused by the opacity test.
    leftButton->setOpacity(kGreyed);
}

void Phase_1::addBabyCart() {
    babyCart = createSprite(worldLayer, "Phase1_Baby_Cahrt_sadow.png", {-226 - wide(), kCartY}, kCartZ);
    createSprite(babyCart, "Phase_1_Cart_sadow-final.png", kTrolleyShadow, -1);
    cartSensor = createSprite(worldLayer, "Phase1_Baby_Cahrt_sadow.png", kCartDrop, kCartSensorZ);
    // At scale 0 the sensor's box has no extent; Penal_open gives it half size when the cart
    // comes. It lies in the world layer beside the cart, so slidePage moves it separately.
    cartSensor->setScale(0);
    babyCartBack = createSprite(babyCart, "Phase1_Baby_Cahrt_back-part.png", kCartBack, kCartBackZ);
    const Shopper& shopper = kShoppers[Phase_1_Char];
    auto kitten =
        engine::SkeletonNode::create(std::string(shopper.baby) + ".json", std::string(shopper.baby) + ".atlas");
    kitten->setPosition(kBabyAt);
    kitten->setScale(kBabyScale);
    baby = babyCart->add(std::move(kitten), kBabyZ);
    // addAnimation queues on the track, so the baby plays Happy four times in a row.
    for (int n = 0; n < kBabyHappyTimes; ++n) baby->addAnimation(1, "Happy", false);
    babyCartFront = createSprite(babyCart, "Phase1_Baby_Cahrt_front-part.png", kCartFront, kCartFrontZ);
    for (int t = 0; t < 4; ++t) {
        engine::Sprite* wheel = createSprite(babyCart, "Phase1_Baby_Cahrt_tyre.png", kCartTyres[t], kCartTyreZ[t]);
        wheel->run(engine::repeatForever(engine::rotateTo(kTyreTurn, kTyreDegrees)));
        // This overwrites the trolley's wheels put there by addTrolley. From here on the array
        // means the cart's wheels, which Penal_open stops and the scroll methods spin.
        tyre[static_cast<std::size_t>(t) + 1] = wheel;
    }
}

// Goes from the world layer through world coordinates to the scene, so the result follows the
// layer's scroll. The food at the index need not be visible.
engine::Vec2 Phase_1::placeOnScene(int index) const {
    return toLocal(worldLayer->toWorld(stallFood[static_cast<std::size_t>(index)]->position()));
}

// Schedules the moment input comes back. An earlier countdown is dropped, so the latest call
// decides: one second from binRotten followed by two from endStageOne gives two.
void Phase_1::SetTouchOffWithDuration(float seconds) {
    unschedule(&Phase_1::setTouchON);
    scheduleOnce(&Phase_1::setTouchON, seconds);
}

void Phase_1::setTouchON() {
    engine::Director::current().events().setEnabled(true);
}

void Phase_1::onExit() {
    // A bee that set off during the iris would keep its buzz going over the next screen.
    engine::Audio::current().stopEffect(buzzId);
    // Overriding replaces the base method, so its own leaving work has to be called here.
    GameScene::onExit();
}
