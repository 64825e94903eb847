// What the title screen does with a tap and with the back key.

#include <cstdio>

#include "app/host_bridge.h"
#include "engine/actions/actions.h"
#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/director.h"
#include "engine/scene/sprite.h"
#include "globals/menus.h"
#include "menus/language_selection.h"
#include "menus/main_screen.h"
#include "toolkit/scene_helpers.h"

namespace {

constexpr const char* kPlayParticle = "ToolCompleteParticle.plist";
constexpr const char* kPlaySound = "PARTICLE 1.mp3";
constexpr const char* kJingle = "Pebble Plaza Grocery House.mp3";
constexpr int kPlayParticleZ = 10;
constexpr float kNavigationAfterPlay = 0.5f;
constexpr float kTitlePulseScale = 0.95f;
constexpr float kTitlePulseIn = 0.5f;
constexpr float kTitlePulseOut = 0.2f;
constexpr float kTitleRest = 3.0f;
constexpr float kKeyUnlock = 1.0f;

}  // namespace

// The first matching case wins, so a character in front of a button takes the tap, and the buttons
// come before the title behind them. An open popup makes the screen decline the touch, while
// touchOff_ accepts it and does nothing. The location is stored in either case.
bool MainScreen::onTouchBegan(const engine::Touch& touch) {
    touchLocation_ = layerPoint(touch);
    if (childByTag(kPopupTag)) return false;
    if (touchOff_) return true;
    if (reactCharacter(touchLocation_)) return true;
    if (languageButton_->boundingBox().contains(touchLocation_)) {
        openLanguagePopup();
    } else if (playButton_->boundingBox().contains(touchLocation_)) {
        play();
    } else if (titleBackground_->boundingBox().contains(touchLocation_) && titleBackground_->runningActions() == 0 &&
               background_->runningActions() == 0) {
        // Reached only while neither background runs an action, so taps do nothing during the
        // title's entry or during the rest that tapTitle starts.
        tapTitle();
    }
    return true;
}

void MainScreen::onTouchMoved(const engine::Touch& touch) {
    touchLocation_ = layerPoint(touch);
}

void MainScreen::onTouchEnded(const engine::Touch& touch) {
    touchLocation_ = layerPoint(touch);
    LogTouch(touchLocation_);
}

void MainScreen::openLanguagePopup() {
    TapSound();
    TapEffect(languageButton_);
    lang = LanguageSelection::openOver(*this, kPopupZ, kPopupTag);
}

void MainScreen::play() {
    demoClass::OXTPromotion_HideMoreButton();
    // Touches go off before the half-second wait for Navigation, so a second tap cannot schedule
    // it again.
    Touch_Disable();
    TapEffect(playButton_);
    engine::ParticleSystem* burst = AddParticle(this, kPlayParticle, playButton_->position(), false, true, 0);
    burst->setLocalZOrder(kPlayParticleZ);
    engine::Audio::current().playEffect(kPlaySound);
    scheduleOnce(&MainScreen::Navigation, kNavigationAfterPlay);
}

void MainScreen::tapTitle() {
    // The pulse takes 0.7 s and the rest below 3 s, so one pulse is over before another tap can
    // start the next.
    titleLayer_->run(
        engine::sequence(engine::scaleTo(kTitlePulseIn, kTitlePulseScale), engine::scaleTo(kTitlePulseOut, 1)));
    // The title answers again three seconds later.
    titleBackground_->run(engine::wait(kTitleRest));
    engine::Audio::current().playEffect(kJingle);
}

void MainScreen::onBackKey() {
    // While IsShare is 1, a press only clears the flag; the next one acts as usual.
    if (IsShare == 1) {
        IsShare = 0;
        return;
    }
    engine::log("onKeyReleased");
    // Events are switched off for the whole director, not just this screen, and Touch_Enable is
    // scheduled for one second later, whichever branch follows.
    engine::Director::current().events().setEnabled(false);
    scheduleOnce(&MainScreen::Touch_Enable, kKeyUnlock);
    if (isMultiLanguagePopupOpen) {
        demoClass::OXTPromotion_ShowMoreButton();
        demoClass::OXTPromotion_ShowHomeScreenPopup(true);
        isMultiLanguagePopupOpen = false;
        // The flag and the pointer are set separately, so an open flag does not prove that there
        // is a popup to remove.
        if (LanguageSelection* popup = lang) popup->removeFromParent();
        return;
    }
    // The host decides what the back key means on the title screen.
    demoClass::GetActivityInstance();
}
