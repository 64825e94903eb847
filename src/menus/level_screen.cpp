/*
 * Puts the town map together and starts its timed behaviour. init() switches events off at the
 * director, adds the scenery in drawing order and schedules the callbacks that reopen input, show
 * the host's button and keep the driver and the numbers moving. The sprites stored in numbers_ and
 * parts_, the corner buttons and the driver serve as tap targets for the touch handlers, so they
 * have to exist before input opens. Tables here count from 0 while levels and parts count from 1,
 * hence the "- 1" at each lookup.
 */
#include "menus/level_screen.h"

#include <string>

#include "app/host_bridge.h"
#include "engine/actions/actions.h"
#include "engine/audio/audio.h"
#include "engine/core/random.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/director.h"
#include "engine/scene/sprite.h"
#include "engine/skeleton/skeleton_node.h"
#include "globals/layout.h"
#include "globals/navigation.h"
#include "globals/sound_switches.h"
#include "menus/menu_motions.h"
#include "toolkit/idle_loop.h"
#include "toolkit/scene_helpers.h"
#include "toolkit/timed_actions.h"

namespace {

constexpr float kInputLock = 3.5f;
constexpr float kShowMoreAt = 1.0f;
constexpr float kVocalAt = 1.0f;
constexpr float kNumberPulseEvery = 3.0f;
constexpr const char* kMapMusic = "level  screen.mp3";
constexpr const char* kDriverIdleTail[] = {"Idle", "Idle_EB"};  // Queued after each of the driver's picks.

constexpr engine::Vec2 kTreePoints[] = {{951, 80}, {585, 12},  {58, 63},   {3, 438},
                                        {29, 612}, {330, 731}, {590, 737}, {1042, 260}};
// Centred, three tenths up the picture, so a position names a spot near the foot and turning
// happens around it. An unscaled tree 200 high at y 63 would reach from 3 to 203.
constexpr engine::Vec2 kPlantedAnchor{0.5f, 0.3f};
constexpr int kTreeZ = 1;
// Counted from 1, so this is the point {330, 731}. It has to name one of the eight points, because
// addTrees uses the pointer it finds without a check.
constexpr int kTreeBehindBuildings = 6;
constexpr engine::Vec2 kHydrantPoint{891.377136f, 584.670166f};

// `parts` says how many of the five positions are in use; the rest stay zero and are not read.
// Part 1 is a tap target on each level, and level 5 needs a part 2 as well.
struct Building {
    int parts;
    bool planted;  // Anchored near its foot rather than at its centre.
    int z;
    engine::Vec2 positions[5];
};
constexpr Building kBuildings[LevelScreen::kLevels] = {
    {4,
     true,
     0,
     {{347.272217f, 75.50779f}, {479.05545f, 121.43222f}, {287.370789f, 37.570183f}, {210.497253f, 111.448669f}}},
    {5,
     true,
     0,
     {{156.585922f, 295.146454f},
      {124.638481f, 291.153046f},
      {120.645065f, 343.067627f},
      {164.5728f, 285.162903f},
      {129.630264f, 290.154694f}}},
    {1, true, 1, {{199, 513}}},
    {4, false, 0, {{417, 646}, {438, 638}, {423, 680}, {320, 665}}},
    {4, false, 0, {{835, 727}, {724, 660}, {763, 671}, {726, 585}}},
    {3, false, 0, {{876, 456}, {794, 475}, {888, 521}}},
    {5, false, 0, {{579, 431}, {577, 400}, {528, 409}, {624, 407}, {574, 508}}},
    {1, false, 0, {{767, 213}}},
};
// Level 5's top sways like a tree, and the level also answers on its second part, where its sparkle bursts.
constexpr int kSwayingLevel = 5;

constexpr engine::Vec2 kNumberPoints[LevelScreen::kLevels] = {{412, 74},  {228, 288}, {242, 460}, {432, 557},
                                                              {777, 582}, {843, 382}, {612, 340}, {796, 103}};
constexpr int kNumberZ = 1;

constexpr engine::Vec2 kBackPoint{52, 711};
constexpr engine::Vec2 kLanguagePoint{148, 711};
constexpr int kCornerZ = 10;

constexpr engine::Vec2 kDriverPoint{941, 410};
constexpr float kDriverScale = 0.35f;
constexpr float kFrontPartAboveDriver = 180;
constexpr engine::Vec2 kFrontShadowPoint{197, 103};
// A negative z draws a child under its own parent: the front part under the driver, and its shadow
// under the front part.
constexpr int kBehindParent = -1;

constexpr const char* kTapParticle = "ToolCompleteParticle.plist";
constexpr int kParticleZ = 10000;

// Both numbers count from 1: level 5, part 2 gives "LevelScreen_Phase_5_2.png".
std::string partPicture(int level, int part) {
    return "LevelScreen_Phase_" + std::to_string(level) + "_" + std::to_string(part) + ".png";
}

}  // namespace

bool LevelScreen::init() {
    isMainScreen = false;
    // The switch belongs to the director, not to this screen, so it stays off until someone turns
    // it on again; here that is the TouchEnable scheduled next.
    engine::Director::current().events().setEnabled(false);
    scheduleOnce(&LevelScreen::TouchEnable, kInputLock);
    // The analytics view, the host's popup and more-games button, the touches and, a second later, the back key
    // (the base's EnabledKeyBack, run on this screen).
    start({.analyticsName = "LevelScreen", .settingPanel = false, .analyticsNode = false, .homeScreenPopup = false});

    engine::Audio& audio = engine::Audio::current();
    audio.stopAllEffects();
    if (music == 1) audio.playBackgroundMusic(kMapMusic, true);

    addBackground("LevelScreen_bg.png");
    addTrees();
    // Levels 1 to 5, the hydrant and levels 6 to 8 share z 0, apart from level 3 at z 1, so the
    // order of these calls is the drawing order: the hydrant covers the first group and is covered
    // by the second.
    addBuildings(1, 5);
    createSprite(this, "LevelScreen_Hydrent.png", kHydrantPoint.x, kHydrantPoint.y, 0);
    addBuildings(6, 8);
    addNumbers();
    addCornerButtons();
    addDriver();

    scheduleOnce(&LevelScreen::Start_Vocal, kVocalAt);
    // Made once and parked. chooseLevel moves it to the chosen building and restarts it, so a tap
    // needs no new particle system.
    tapParticle_ = AddParticle(this, kTapParticle, kParkedPoint, false, false, kParticleZ);

    schedule(&LevelScreen::RandomAnimation);
    scheduleOnce(&LevelScreen::ShowMore, kShowMoreAt);
    schedule(&LevelScreen::NumberEffect, kNumberPulseEvery, engine::Node::kForever, kNumberPulseEvery);
    return true;
}

void LevelScreen::addTrees() {
    engine::Sprite* behindTheBuildings = nullptr;
    for (std::size_t i = 0; i < std::size(kTreePoints); ++i) {
        engine::Sprite* tree = createSprite(this, "LevelScreen_Tree.png", kTreePoints[i], kTreeZ);
        tree->setAnchor(kPlantedAnchor);
        sway(*tree);
        if (i + 1 == kTreeBehindBuildings) behindTheBuildings = tree;
    }
    // Once all stand, one tree moves behind every building.
    behindTheBuildings->setLocalZOrder(0);
}

void LevelScreen::addBuildings(int firstLevel, int lastLevel) {
    for (int level = firstLevel; level <= lastLevel; ++level) {
        const Building& building = kBuildings[level - 1];
        for (int k = 1; k <= building.parts; ++k) {
            engine::Sprite* piece = createSprite(this, partPicture(level, k), {0, 0}, building.z);
            if (building.planted) piece->setAnchor(kPlantedAnchor);
            parts_[static_cast<std::size_t>(level - 1)][static_cast<std::size_t>(k - 1)] = piece;
        }
        for (int k = 1; k <= building.parts; ++k) part(level, k)->setPosition(building.positions[k - 1]);
    }
    // Has to follow the loop that fills parts_. The range test holds for the call with 1 to 5 and
    // fails for 6 to 8, so the sway starts once.
    if (firstLevel <= kSwayingLevel && kSwayingLevel <= lastLevel) sway(*part(kSwayingLevel, 1));
}

void LevelScreen::addNumbers() {
    for (int level = 1; level <= kLevels; ++level) {
        numbers_[static_cast<std::size_t>(level - 1)] = createSprite(
            this, "LevelScreen_Number_" + std::to_string(level) + ".png", kNumberPoints[level - 1], kNumberZ);
    }
}

void LevelScreen::addCornerButtons() {
    // Both buttons shift left by the same margin and keep their distance of 96. A margin of 40,
    // for example, would put them at x 12 and 108.
    const float margin = static_cast<float>(I5_Width);
    backButton_ = createSprite(this, "Setting_Back.png", {kBackPoint.x - margin, kBackPoint.y}, kCornerZ);
    buttonPulse(*backButton_);
    languageButton_ = createSprite(this, "Level_Multi.png", {kLanguagePoint.x - margin, kLanguagePoint.y}, kCornerZ);
    buttonPulse(*languageButton_);
}

void LevelScreen::addDriver() {
    driver_ = add(engine::SkeletonNode::create("Driver.json", "Driver.atlas"));
    driver_->setScale(kDriverScale);
    driver_->setPosition(kDriverPoint);
    // A child's position is in the driver's own unscaled units, so the driver's scale shrinks it
    // too: 180 above his top comes out as 180 * 0.35 = 63 on the map.
    engine::Sprite* frontPart = createSprite(
        driver_, "phase6_front-part.png",
        {driver_->contentSize().width / 2, driver_->contentSize().height + kFrontPartAboveDriver}, kBehindParent);
    // Plays once without looping; RandomAnimation supplies the moves that follow.
    driver_->setAnimation(kCharacterTrack, "Idle", false);
    driverAnimations_ = {"Happy_EB", "Happy", "Idle_EB", "Idle"};
    createSprite(frontPart, "phase6_front-part-sadow.png", kFrontShadowPoint, kBehindParent);
}

void LevelScreen::RandomAnimation() {
    queueIdleMove(*driver_, driverAnimations_, kDriverIdleTail);
}

void LevelScreen::NumberEffect() {
    constexpr float kStretch = 1.15f;
    constexpr float kStretchSeconds = 0.2f;
    constexpr float kBackSeconds = 0.1f;
    // The mask keeps the lowest three bits, 0 to 7, and the + 1 makes that a level from 1 to 8. It
    // fits because kLevels is 8; another count needs another way to pick.
    engine::Sprite* pulsing = number(static_cast<int>(engine::arc4random() & 7) + 1);
    // A number still in motion sits this turn out, and no other is picked instead. One pulse lasts
    // 0.2 + 0.1 + 0.2 + 0.1 = 0.6 s.
    if (pulsing->runningActions() > 0) return;
    // First wide, then tall. The scales are absolute and the last step returns to 1, so repeated
    // pulses do not add up.
    pulsing->run(engine::sequence(engine::scaleTo(kStretchSeconds, kStretch, 1), engine::scaleTo(kBackSeconds, 1, 1),
                                  engine::scaleTo(kStretchSeconds, 1, kStretch), engine::scaleTo(kBackSeconds, 1, 1)));
}

void LevelScreen::ShowMore() {
    demoClass::ShowFullScreenAd();
    demoClass::OXTPromotion_ShowMoreButton();
}

void LevelScreen::TouchEnable() {
    engine::Director::current().events().setEnabled(true);
}

void LevelScreen::TouchDisable() {
    engine::Director::current().events().setEnabled(false);
}

void LevelScreen::Start_Vocal() {
    // The map has no entry voice line: the empty name plays nothing.
    engine::Audio::current().playEffect("");
}
