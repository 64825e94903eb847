/*
 * Lays out the puzzle buttons in a grid, dims and padlocks those past the stored progress, and
 * turns a tap on an open one into the start of that puzzle. Two values steer it: the stored
 * progress decides what is open, while the global Phase5_Level decides which button wobbles and,
 * once a tap has set it, which puzzle the next scene builds. The opacity given to a button here is
 * also what the touch code reads as open or locked.
 */
#include "levels/level5/parking_map_scene.h"

#include <algorithm>
#include <string>

#include "app/stored_settings.h"
#include "engine/actions/actions.h"
#include "engine/input/event_dispatcher.h"
#include "engine/scene/director.h"
#include "engine/scene/sprite.h"
#include "engine/storage/settings_store.h"
#include "globals/navigation.h"
#include "levels/level5/parking_boards.h"
#include "toolkit/particle_setup.h"
#include "toolkit/scene_helpers.h"
#include "toolkit/screen.h"

namespace {

using engine::Vec2;

constexpr float kStartLock = 1.0f;
constexpr Vec2 kCentre{512, 384};
constexpr float kVeilScale = 3;
constexpr int kIconZ = 10;
constexpr int kParticleZ = 100;
constexpr float kIconScale = 0.9f;
constexpr int kIconsInRow = 5;
constexpr float kFirstColumnX = 110;
constexpr float kTopRowY = 590;
constexpr float kGridStep = 135;
constexpr float kWobbleStep = 0.5f;
constexpr float kPressStep = 0.25f;
constexpr float kBurstDelay = 0.1f;
constexpr Vec2 kPadlockOffset{40, -36};
constexpr float kLeaveAfter = 1.0f;

}  // namespace

int Phase5_LevelSelection::wobblingPuzzle() {
    // Once puzzle 20 is solved the progress reads 21, which has no button.
    return std::clamp(Phase5_Level, 1, kParkingPuzzles);
}

bool Phase5_LevelSelection::init() {
    start({.analyticsName = "Phase5_LevelSelection"});
    SetTouchOffWithDuration(kStartLock);

    addBackground("Ph5_bg-ipad.png");
    createSprite(this, "Ph5_LevelMap_1.png", kCentre);
    createSprite(this, "Phase5_popup-back-ipad.png", kCentre)->setScale(kVeilScale);
    createSprite(this, "Phase5_popup-big.png", kCentre);
    addIcons();
    parkingParticle_ = add(ParticleSetup::create(), kParticleZ);
    return true;
}

void Phase5_LevelSelection::addIcons() {
    const int progress = storedSettings().getInt("Phase5_Level");
    for (int i = 1; i <= kParkingPuzzles; ++i) {
        // Rows count from 0 and columns from 1: puzzle 7 gets row 1 and column 2, so it stands at
        // x 110 + 2 * 135 = 380 and y 590 - 135 = 455.
        const int row = (i - 1) / kIconsInRow;
        const int column = (i - 1) % kIconsInRow + 1;
        const Vec2 point{kFirstColumnX + kGridStep * static_cast<float>(column),
                         kTopRowY - kGridStep * static_cast<float>(row)};
        engine::Sprite* icon = createSprite(this, "Phase5_level_" + std::to_string(i) + ".png", point, kIconZ);
        icon->setScale(kIconScale);
        icon->setTag(i);
        // More than a look: onTouchBegan compares this opacity with kOpen, so fading an open
        // button would also lock it.
        icon->setOpacity(progress >= i ? kOpen : kLocked);
        if (progress < i) createSprite(this, "Ph5_padlock.png", point + kPadlockOffset, kIconZ + 1);
        // Stored under the puzzle number, which leaves slot 0 null. The wobble after the loop
        // needs this filled.
        levelIcon_[static_cast<std::size_t>(i)] = icon;
    }
    wobble(*levelIcon(wobblingPuzzle()));
}

// One round lasts 5 * 0.5 = 2.5 seconds and ends at scale 1, so the next round begins without a
// jump.
void Phase5_LevelSelection::wobble(engine::Sprite& icon) {
    using engine::scaleTo;
    icon.run(engine::repeatForever(engine::sequence(scaleTo(kWobbleStep, 1), scaleTo(kWobbleStep, kIconScale, 1),
                                                    scaleTo(kWobbleStep, 1, kIconScale),
                                                    scaleTo(kWobbleStep, kIconScale, 1), scaleTo(kWobbleStep, 1))));
}

bool Phase5_LevelSelection::onTouchBegan(const engine::Touch& touch) {
    const Vec2 point = layerPoint(touch);
    for (int i = 1; i <= kParkingPuzzles; ++i) {
        engine::Sprite& icon = *levelIcon(i);
        if (icon.opacity() != kOpen || !icon.boundingBox().contains(point)) continue;
        // Deaf until the puzzle replaces the map; the puzzle takes its own lock.
        engine::Director::current().events().setEnabled(false);
        icon.run(engine::sequence(engine::scaleTo(kPressStep, 1), engine::scaleTo(kPressStep, kIconScale)));
        // Has to be set before the scene changes, because the puzzle scene reads its number from
        // here in init().
        Phase5_Level = i;
        parkingParticle_->ResetParticle(false, icon.position(), kBurstDelay);
        scheduleOnce(&Phase5_LevelSelection::GotoPlayeArea, kLeaveAfter);
        return true;
    }
    return true;
}

void Phase5_LevelSelection::GotoPlayeArea() {
    goTo(Screen::parkingPuzzle, kNoIris);
}

void Phase5_LevelSelection::onBackKey() {
    backToLevels();
}
