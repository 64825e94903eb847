/*
 * Gives game scenes their shared behaviour, built on timers and on the director's event
 * dispatcher. start() announces the scene, applies its layout and registers the touch listener,
 * which forwards to virtual handlers; the back key follows by timer. The input lock and the voice
 * lock both work by setting a state now and scheduling the call that undoes it.
 */
#include "toolkit/game_scene.h"

#include "app/analytics.h"
#include "app/host_bridge.h"
#include "engine/app/application.h"
#include "engine/audio/audio.h"
#include "engine/core/random.h"
#include "engine/scene/director.h"
#include "engine/scene/sprite.h"
#include "globals/layout.h"
#include "toolkit/scene_helpers.h"
#include "toolkit/screen.h"
#include "toolkit/setting_panel.h"

namespace {

// The space before ".mp3" in some names is part of the path that gets played.
constexpr const char* kCommonPraise[] = {"GOT IT .mp3", "HMM .mp3", "THAT'S PERFECT .mp3", "VERY GOOD .mp3"};
constexpr float kPraiseLock = 1.5f;

}  // namespace

void GameScene::start(const SceneStart& how) {
    setName(how.analyticsName);
    // The parent is there because scene() adds the layer to its holder before it calls init().
    if (engine::Node* holder = parent()) holder->setName(how.analyticsName);  // What the scripted player calls it.
    if (how.analyticsNode) add(std::make_unique<GoogleAnalytics>());
    GoogleAnalytics::sendScreen(screenName(how.analyticsName));
    demoClass::OXTPromotion_ShowHomeScreenPopup(how.homeScreenPopup);
    demoClass::OXTPromotion_HideMoreButton();
    if (how.settingPanel) settingPanel_ = add(SettingPanel::create(), kSettingPanelZ);
    setScaleX(how.layerScaleX);
    newLockReplaces_ = how.newLockReplaces;

    engine::TouchListener listener;
    listener.onBegan = [this](const engine::Touch& touch) { return onTouchBegan(touch); };
    listener.onMoved = [this](const engine::Touch& touch) { onTouchMoved(touch); };
    listener.onEnded = [this](const engine::Touch& touch) { onTouchEnded(touch); };
    engine::Director::current().events().addTouch(*this, std::move(listener));

    scheduleOnce(&GameScene::EnabledKeyBack, kBackKeyDelay);
}

engine::Sprite* GameScene::addBackground(const std::string& file, int z) {
    const engine::Size window = engine::Director::current().windowSize();
    engine::Sprite* background = createSprite(this, file, {window.width / 2, window.height / 2}, z);
    background->setScaleX(kWideBackgroundScaleX);
    return background;
}

float GameScene::rightEdge(float x) {
    return x + static_cast<float>(I5_Width);
}

void GameScene::SetTouchOffWithDuration(float seconds) {
    // With replacement, a 2 s lock taken at 0 s and another at 1 s end at 3 s; otherwise the first
    // one's end at 2 s still switches input on.
    if (newLockReplaces_) unschedule(&GameScene::switchInputOn);
    // This switches the director's whole dispatcher, not just this layer's listener.
    engine::Director::current().events().setEnabled(false);
    scheduleOnce(&GameScene::switchInputOn, seconds);
}

void GameScene::switchInputOn() {
    engine::Director::current().events().setEnabled(true);
}

void GameScene::EnabledKeyBack() {
    // A second listener would run onBackKey() twice for one release.
    if (backKeyOn_) return;
    backKeyOn_ = true;
    engine::KeyListener listener;
    listener.onReleased = [this](int code) {
        if (code == engine::kBackKey) onBackKey();
    };
    engine::Director::current().events().addKey(*this, std::move(listener));
}

void GameScene::onBackKey() {
    goTo(Screen::levels);
}

void GameScene::backToLevels() {
    if (sceneChangeUnderway()) return;
    unscheduleAll();
    engine::Audio::current().stopAllEffects();
    goTo(Screen::levels);
}

std::uint32_t GameScene::playVoiceLocked(std::span<const char* const> voices, float lockSeconds) {
    // The test for an empty list also protects the remainder below from a zero divisor. Neither
    // refusal starts a lock.
    if (voiceLockHeld_ || voices.empty()) return 0;
    voiceLockHeld_ = true;
    // The lock runs for the given time, whatever the length of the sound.
    scheduleOnce(&GameScene::endVoiceLock, lockSeconds);
    return engine::Audio::current().playEffect(voices[engine::arc4random() % voices.size()]);
}

std::uint32_t GameScene::praise() {
    return playVoiceLocked(kCommonPraise, kPraiseLock);
}
