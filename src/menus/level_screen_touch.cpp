// What the town map does with a tap, the back key and the chosen level.

#include <cstdio>

#include "app/host_bridge.h"
#include "engine/actions/actions.h"
#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/director.h"
#include "engine/scene/sprite.h"
#include "engine/skeleton/skeleton_node.h"
#include "globals/menus.h"
#include "menus/language_selection.h"
#include "menus/level_screen.h"
#include "toolkit/scene_helpers.h"
#include "toolkit/screen.h"
#include "toolkit/timed_actions.h"

namespace {

// Shares selectedLevel_ with the levels 1 to 8, so one delayed Navigation serves both the back
// button and the buildings.
constexpr int kTitle = 0;
constexpr float kNavigationAfterTap = 1.0f;
constexpr float kLaughLock = 4.0f;
constexpr const char* kLaughSound = "Driver_Laugh.mp3";
constexpr const char* kLevelSound = "PARTICLE.mp3";
constexpr int kSwayingLevel = 5;

}  // namespace

// The tests run from the most specific target to the least: popup, corner buttons, driver, levels.
// The first three return at once, so a button over a building does not choose the level too.
bool LevelScreen::onTouchBegan(const engine::Touch& touch) {
    touchLocation_ = layerPoint(touch);
    if (childByTag(kPopupTag)) return false;

    if (backButton_->boundingBox().contains(touchLocation_)) {
        TouchDisable();
        leave();
        TapEffect(backButton_);
        TapSound();
        selectedLevel_ = kTitle;
        scheduleOnce(&LevelScreen::Navigation, kNavigationAfterTap);
        demoClass::OXTPromotion_HideMoreButton();
        return true;
    }
    if (languageButton_->boundingBox().contains(touchLocation_)) {
        TapEffect(languageButton_);
        TapSound();
        demoClass::OXTPromotion_HideMoreButton();
        lang1 = LanguageSelection::openOver(*this, kPopupZ, kPopupTag);
        return true;
    }
    // The wait started below has no visible effect; it marks the driver as busy for 4 s. A tap on
    // him in that time falls through to the levels behind him.
    if (driver_->boundingBox().contains(touchLocation_) && driver_->runningActions() == 0) {
        driver_->run(engine::wait(kLaughLock));
        // Drops the idle moves still queued on the track, so the laugh starts now instead of after
        // them.
        driver_->clearTracks();
        driver_->setToSetupPose();
        driver_->addAnimation(kCharacterTrack, "Laugh", false);
        engine::Audio::current().playEffect(kLaughSound);
        return true;
    }
    // Every level under the finger is chosen in turn; the last one counts, and the change comes once.
    for (int level = 1; level <= kLevels; ++level) {
        if (isHit(level, touchLocation_)) chooseLevel(level);
    }
    return true;
}

bool LevelScreen::isHit(int level, engine::Vec2 point) const {
    if (number(level)->boundingBox().contains(point) || part(level, 1)->boundingBox().contains(point)) return true;
    return level == kSwayingLevel && part(level, 2)->boundingBox().contains(point);
}

// May run more than once for a single touch. If the finger is over levels 4 and 7, both calls play
// the sound, and selectedLevel_ ends as 7 with the particle at level 7.
void LevelScreen::chooseLevel(int level) {
    selectedLevel_ = level;
    tapParticle_->stopSystem();
    // Level 5 bursts on its second part, which isHit also accepts as a target. The move comes
    // between stop and reset so that the burst restarts at the new place.
    tapParticle_->setPosition(part(level, level == kSwayingLevel ? 2 : 1)->position());
    tapParticle_->resetSystem();
    engine::Audio::current().playEffect(kLevelSound);
    TouchDisable();
    leave();
    demoClass::OXTPromotion_HideMoreButton();
    scheduleOnce(&LevelScreen::Navigation, kNavigationAfterTap);
}

void LevelScreen::onTouchMoved(const engine::Touch& touch) {
    touchLocation_ = layerPoint(touch);
}

void LevelScreen::onTouchEnded(const engine::Touch& touch) {
    touchLocation_ = layerPoint(touch);
    LogTouch(touchLocation_);
}

void LevelScreen::onBackKey() {
    // With the popup open, the back key closes it and the map stays. The host's button, hidden
    // when the popup opened, comes back.
    if (LanguageSelection* popup = lang1) {
        engine::log("multi open");
        isMultiLanguagePopupOpen = false;
        popup->removeFromParent();
        demoClass::OXTPromotion_ShowMoreButton();
        return;
    }
    TouchDisable();
    // TouchEnable may still be pending if the key comes within the first 3.5 s; cancelling it
    // keeps input off during the change. Unlike the back button, the key does not wait a second.
    leave();
    goTo(Screen::title);
}

void LevelScreen::leave() {
    unschedule(&LevelScreen::TouchEnable);
}

void LevelScreen::Navigation() {
    // Both branches become an optional; when firstScreenOfLevel has no screen for the level, goTo
    // is skipped.
    const std::optional<Screen> next = selectedLevel_ == kTitle ? Screen::title : firstScreenOfLevel(selectedLevel_);
    if (next) goTo(*next);
}
