/*
 * Launches the game on test doubles for graphics, audio and host, and checks what it writes to the
 * store, leaves in the globals and tells the host. A test prepares the settings, calls launch and
 * reads the results; the store outlives the game, so a second launch finds what the first one
 * left. The later tests send the running game to the background and back, or change its scenes.
 */
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <unistd.h>

#include "app/game_application.h"
#include "app/language.h"
#include "engine/actions/actions.h"
#include "engine/host/recording_host.h"
#include "engine/render/null_graphics.h"
#include "engine/storage/settings_store.h"
#include "globals/language.h"
#include "globals/layout.h"
#include "globals/navigation.h"
#include "globals/sound_switches.h"
#include "platform/silent_audio.h"

namespace {

namespace fs = std::filesystem;
constexpr float kFrame = 1.0f / 60;

std::string lastArgument(const engine::RecordingHost& host, std::string_view method) {
    const auto calls = host.callsOf(method);
    // Returns a marker when there was no such call or it had no argument, so the comparison fails
    // with a readable text and back() is not used on an empty list.
    if (calls.empty() || calls.back().arguments.empty()) return "(none)";
    return std::get<std::string>(calls.back().arguments.front());
}

/// A game launched on a store in memory, with a dictionary of one key in a packaged folder of its own.
class Launch : public ::testing::Test {
protected:
    // The process id in the folder's name keeps test processes that run at the same time out of
    // each other's files.
    Launch() : folder(fs::temp_directory_path() / ("launch-" + std::to_string(::getpid()))) {
        fs::create_directories(folder);
        std::ofstream(folder / "MultiLanguage.plist") << R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict><key>Shop</key><array>)" + texts() +
                                                             "</array></dict></plist>";
    }
    ~Launch() override {
        // The game goes first, while the folder and the members it was built on still exist. The
        // globals are then set back by hand, as they would reach the next test.
        game.reset();
        fs::remove_all(folder);
        LanguageID = 10;
        Phase5_Level = 1;
        I5_Width = 0;
        music = effects = 1;
    }
    static std::string texts() {
        std::string all;
        // Gives one text per code in table order, so the position of "shop-de" in the array is the
        // index of "de".
        for (const std::string_view code : kLanguageCodes) all += "<string>shop-" + std::string(code) + "</string>";
        return all;
    }
    void launch(std::string deviceLanguage = "fr") {
        // Ends the previous game before the setup it was built from is replaced, which lets a test
        // launch several times.
        game.reset();
        setup = std::make_unique<GameSetup>(
            GameSetup{graphics, audio, host, settings, folder, folder, std::move(deviceLanguage), 1, false});
        game = std::make_unique<GameApplication>(*setup, [this] {
            auto scene = std::make_unique<engine::Scene>();
            scene->setName("First");
            // Ownership leaves with the return value; this pointer is what the tests use to
            // recognise and inspect the scene.
            firstScene = scene.get();
            return scene;
        });
        game->launched();
        game->frame(kFrame);
    }

    fs::path folder;
    engine::NullGraphics graphics;
    /// Counts the times it is told to let go of the effects that are not playing.
    struct ForgettingAudio : platform::SilentAudio {
        void forgetIdleEffects() override { ++forgotten; }
        int forgotten = 0;
    } audio;
    engine::RecordingHost host;
    engine::SettingsStore settings;
    std::unique_ptr<GameSetup> setup;
    std::unique_ptr<GameApplication> game;
    engine::Scene* firstScene = nullptr;
};

TEST_F(Launch, TheFirstLaunchSeedsTheStoreAndOpensOnTheFirstScene) {
    launch();
    EXPECT_TRUE(settings.getBool("GameLaunchFirstTime"));
    EXPECT_EQ(settings.getInt("Phase5_Level"), 1);
    EXPECT_EQ(Phase5_Level, 1);
    EXPECT_EQ(settings.getInt("SpineIndex"), 1);
    // Read with true as the fallback, so the check passes only if false was stored.
    EXPECT_FALSE(settings.getBool("IsAppOpenFirsTime_Spine", true));
    EXPECT_EQ(settings.getInt("SpineResetData"), 1000);
    EXPECT_TRUE(settings.getBool("isOpenSettingPanel"));
    EXPECT_EQ(settings.getFloat("AdScaleRatio"), 1.0f);
    EXPECT_EQ(settings.getFloat("Scale_Ratio"), 1.0f);
    EXPECT_TRUE(settings.getBool("Ad_Gravity_Bottom"));
    EXPECT_EQ(I5_Width, 110);
    EXPECT_EQ(LanguageID, 19);
    // The host must hear the same index that the game uses: "fr" is 19.
    EXPECT_EQ(lastArgument(host, "call_multilang"), "19");
    EXPECT_EQ(host.callsOf("setTrackerWithTrackingId").size(), 1u);
    EXPECT_EQ(game->runningScene(), firstScene);
}

TEST_F(Launch, TheDictionaryIsFoundThroughThePackagedFiles) {
    launch("de");
    EXPECT_STREQ(OxtMultiLanguageString("Shop"), "shop-de");
}

TEST_F(Launch, ALaterLaunchKeepsTheProgressAndClearsTheSkeletonFlags) {
    // Marks the store as one that has been launched before, so the progress below must be kept and
    // not seeded again.
    settings.setBool("GameLaunchFirstTime", true);
    settings.setInt("Phase5_Level", 7);
    settings.setInt("SpineResetData", 1000);
    // The text stored under "1000" names a skeleton, and SpineDataFlag_ followed by that name is
    // the key of the flag to be cleared.
    settings.setString("1000", "Mom_2");
    settings.setBool("SpineDataFlag_Mom_2", true);
    launch();
    EXPECT_EQ(Phase5_Level, 7);
    EXPECT_FALSE(settings.getBool("SpineDataFlag_Mom_2", true));
}

TEST_F(Launch, StoredParkingProgressIsKeptWithinThePuzzles) {
    const struct {
        // The two ends differ: a stored 21 is played as 20 but stays 21 in the store, while 0 and
        // -3 become 1 in both places.
        int stored, played, storedAfter;
    } cases[] = {{1, 1, 1}, {20, 20, 20}, {21, 20, 21}, {500, 20, 500}, {0, 1, 1}, {-3, 1, 1}};
    for (const auto& each : cases) {
        settings.setBool("GameLaunchFirstTime", true);
        settings.setInt("Phase5_Level", each.stored);
        launch();
        EXPECT_EQ(Phase5_Level, each.played) << each.stored;
        EXPECT_EQ(settings.getInt("Phase5_Level"), each.storedAfter) << each.stored;
        EXPECT_TRUE(settings.getBool("GameLaunchFirstTime"));
    }
}

TEST_F(Launch, AHugeSkeletonKeyCountDoesNotHoldTheLaunchUp) {
    // With INT_MAX stored, a launch that went through every key up to the count would take far too
    // long. Afterwards the count is back at 1000.
    settings.setInt("SpineResetData", INT_MAX);
    launch();
    EXPECT_EQ(settings.getInt("SpineResetData"), 1000);
}

TEST_F(Launch, TheStoredLanguageWinsAndAnIndexOutsideTheTableIsEnglish) {
    const struct {
        const char* device;
        bool chosen;
        int stored, language;
    } cases[] = {{"fr", true, 54, 54}, {"fr", false, 54, 19}, {"nb", false, 0, 13},
                 {"fr", true, 55, 13}, {"fr", true, -1, 13},  {"de", true, 0, 0}};
    for (const auto& each : cases) {
        settings.setBool("IsLocalAppLanguage", each.chosen);
        settings.setInt("MyMultiLanguageID", each.stored);
        launch(each.device);
        EXPECT_EQ(LanguageID, each.language) << each.device << " " << each.stored;
        EXPECT_EQ(lastArgument(host, "call_multilang"), std::to_string(each.language));
    }
}

TEST_F(Launch, TheBackgroundPausesAndMutesAndTheSwitchesDecideWhatComesBack) {
    launch();
    engine::Audio& sound = engine::Audio::current();
    const struct {
        int music, effects;
        float musicVolume, effectsVolume;
    } cases[] = {{1, 1, 1, 1}, {0, 1, 0, 1}, {1, 0, 1, 0}, {0, 0, 0, 0}};
    // All four combinations run in one game. Both volumes must be 0 in the background, and coming
    // back must not turn on what its switch has off.
    for (const auto& each : cases) {
        music = each.music;
        effects = each.effects;
        game->enteredBackground();
        EXPECT_TRUE(game->isPaused());
        EXPECT_EQ(sound.backgroundMusicVolume(), 0);
        EXPECT_EQ(sound.effectsVolume(), 0);
        game->enteredForeground();
        EXPECT_FALSE(game->isPaused());
        EXPECT_EQ(sound.backgroundMusicVolume(), each.musicVolume);
        EXPECT_EQ(sound.effectsVolume(), each.effectsVolume);
    }
}

TEST_F(Launch, EachSceneThatArrivesLetsGoOfTheSilentEffects) {
    launch();
    // Later counts are compared with this one, so the arrival of the first scene does not blur
    // them.
    const int atLaunch = audio.forgotten;
    EXPECT_EQ(atLaunch, 1) << "the first scene";
    // A scene without a name, as a transition is, has not arrived: the one it brings arrives when it hands over.
    game->replaceScene(std::make_unique<engine::Scene>());
    EXPECT_EQ(audio.forgotten, atLaunch);
    auto named = std::make_unique<engine::Scene>();
    named->setName("Shop");
    game->pushScene(std::move(named));
    EXPECT_EQ(audio.forgotten, atLaunch + 1);
}

TEST_F(Launch, SceneChangesApplyTheBannerRoomThatTheHostPublishes) {
    const struct {
        // The new scene is squeezed to 0.85 only if both flags are set. With adView alone the
        // outgoing scene is still put back to scale 1 and its action stopped; without adView it
        // keeps its 0.7 and its running action.
        bool adView, adLoaded;
        float outgoingScale, incomingScale;
        int outgoingActions;
    } cases[] = {{true, true, 1, 0.85f, 0}, {true, false, 1, 1, 0}, {false, true, 0.7f, 1, 1}};
    for (const auto& each : cases) {
        // Launched before the settings are written, because a first launch seeds AdScaleRatio with
        // 1 and would replace the 0.85.
        launch();
        settings.setBool("AdView", each.adView);
        settings.setBool("isAdLoaded", each.adLoaded);
        settings.setFloat("AdScaleRatio", 0.85f);
        // An unusual scale and a long wait serve as markers that show whether the change touched
        // the outgoing scene.
        firstScene->setScaleY(0.7f);
        firstScene->run(engine::wait(5));
        game->frame(kFrame);
        auto incoming = std::make_unique<engine::Scene>();
        engine::Scene& next = *incoming;
        // No frame runs between this and the checks, as the outgoing scene is still read through
        // firstScene.
        game->replaceScene(std::move(incoming));
        EXPECT_EQ(firstScene->scaleY(), each.outgoingScale);
        EXPECT_EQ(firstScene->runningActions(), each.outgoingActions);
        EXPECT_EQ(next.scaleY(), each.incomingScale);
    }
}

}  // namespace
