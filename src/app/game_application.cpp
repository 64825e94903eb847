#include "app/game_application.h"

#include <algorithm>

#include "app/analytics.h"
#include "app/host_bridge.h"
#include "app/language.h"
#include "app/stored_settings.h"
#include "engine/core/log.h"
#include "engine/storage/settings_store.h"
#include "globals/language.h"
#include "globals/layout.h"
#include "globals/navigation.h"
#include "globals/sound_switches.h"

#ifndef GROCERY_TRACKING_ID
#define GROCERY_TRACKING_ID "UA-00000000-0"
#endif

namespace {

constexpr int kWideMargin = 110;
constexpr int kFirstSkeletonKey = 1000;
// Far more skeleton-cache keys than the game ever wrote, so that a damaged count cannot hold up the launch.
constexpr int kMostSkeletonKeys = 1000;
constexpr int kFirstParkingPuzzle = 1;
constexpr int kLastParkingPuzzle = 20;

}  // namespace

GameApplication::GameApplication(const GameSetup& setup, engine::SceneFactory firstScene)
    : engine::Director(setup.graphics),
      setup_(setup),
      firstScene_(std::move(firstScene)),
      audio_(setup.audio, files()) {
    engine::log("main: the game is made");
    useStoredSettings(&setup.settings);
    demoClass::setHost(&setup.host);
    setDeviceLanguage(setup.language);
    setSceneChangeHook([this](engine::Scene* running, engine::Scene& incoming) {
        // A transition is unnamed: the scene it brings is logged when it hands over.
        if (!incoming.name().empty()) {
            engine::log("scene " + incoming.name());
            // Decoded, the game's effects come to some 36 MiB: only those still sounding go on to the next scene.
            audio_.forgetIdleEffects();
        }
        applyBannerRoom(running, incoming);
    });
}

GameApplication::~GameApplication() {
    setSceneChangeHook({});
    // The scenes leave while the sound is still there: what they stop on the way out may be playing.
    while (runningScene()) {
        popScene();
        frame(0);
    }
    if (dictionary_ && towerPositions == &*dictionary_) towerPositions = nullptr;
    useStoredSettings(nullptr);
    demoClass::setHost(nullptr);
}

int GameApplication::getCurrentLanguageID() const {
    return languageIndex(setup_.language);
}

void GameApplication::ShowFullScreenAd() {
    demoClass::ShowFullScreenAd();
}

void GameApplication::launched() {
    engine::SettingsStore& settings = setup_.settings;
    files().setWritablePath(setup_.writable.string());

    LanguageID = resolvedLanguage();
    demoClass::My_LanguageCodeIs(LanguageID);

    resetSkeletonCacheKeys();
    // The dictionary is a packaged file, so the packaged files are found first.
    files().addSearchPath(setup_.resources.string());
    loadDictionary();

    audio_.setBackgroundMusicVolume(1);
    I5_Width = kWideMargin;
    settings.setBool("isOpenSettingPanel", true);
    settings.flush();

    seedFirstLaunch();

    settings.setFloat("AdScaleRatio", 1);
    settings.flush();
    settings.setFloat("Scale_Ratio", 1);
    settings.flush();
    settings.setBool("Ad_Gravity_Bottom", true);
    settings.flush();

    GoogleAnalytics::setTrackerWithTrackingId(GROCERY_TRACKING_ID);
    runWithScene(firstScene_());
}

void GameApplication::resetSkeletonCacheKeys() {
    engine::SettingsStore& settings = setup_.settings;
    const int last = std::min(settings.getInt("SpineResetData"), kFirstSkeletonKey + kMostSkeletonKeys - 1);
    for (int n = kFirstSkeletonKey; n <= last; ++n) {
        settings.setBool("SpineDataFlag_" + settings.getString(std::to_string(n)), false);
        settings.flush();
    }
    settings.setInt("SpineIndex", 1);
    settings.flush();
    settings.setBool("IsAppOpenFirsTime_Spine", false);
    settings.flush();
    settings.setInt("SpineResetData", kFirstSkeletonKey);
    settings.flush();
}

void GameApplication::loadDictionary() {
    dictionary_ = engine::Dictionary::load(files(), "MultiLanguage.plist");
    if (!dictionary_) dictionary_.emplace();
    towerPositions = &*dictionary_;
}

void GameApplication::seedFirstLaunch() {
    engine::SettingsStore& settings = setup_.settings;
    const int stored = settings.getInt("Phase5_Level");
    // A progress below the first puzzle cannot have been reached by play: the store starts again from the first.
    if (!settings.getBool("GameLaunchFirstTime") || stored < kFirstParkingPuzzle) {
        settings.setBool("GameLaunchFirstTime", true);
        settings.flush();
        Phase5_Level = kFirstParkingPuzzle;
        settings.setInt("Phase5_Level", kFirstParkingPuzzle);
        settings.flush();
        return;
    }
    // A stored value past the last puzzle stays stored; play goes on from the last one.
    Phase5_Level = std::min(stored, kLastParkingPuzzle);
}

void GameApplication::enteredBackground() {
    pause();
    audio_.pauseAllEffects();
    audio_.setEffectsVolume(0);
    audio_.setBackgroundMusicVolume(0);
}

void GameApplication::enteredForeground() {
    resume();
    audio_.resumeAllEffects();
    if (music == 1) audio_.setBackgroundMusicVolume(1);
    if (effects == 1) audio_.setEffectsVolume(1);
}
