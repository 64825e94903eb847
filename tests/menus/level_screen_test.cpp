/*
 * Plays the level map with taps, the back key and elapsed time, then checks which scene runs,
 * which level is chosen and whether input is on. The fixture leaves each test one frame into the
 * iris that brings the map, while input is still off, so tests that tap call arrive() first.
 * Leaving the map replaces the screen object, so map() has to be called again after a scene
 * change.
 */
#include "menus/level_screen.h"

#include <gtest/gtest.h>

#include "engine/particles/particle_system.h"
#include "engine/scene/sprite.h"
#include "engine/scene/transition.h"
#include "engine/skeleton/skeleton_node.h"
#include "globals/sound_switches.h"
#include "menu_stage.h"
#include "menus/main_screen.h"

namespace menus::testing {
namespace {

/// The map as the title's play button brings it: through the iris.
class Map : public MenuStage {
protected:
    Map() {
        launch();
        // The splash gives way after a fifth of a second, so 0.3 s is enough to stand on the title
        // before asking for the map.
        seconds(0.3f);
        EXPECT_TRUE(goTo(Screen::levels));
        frames(1);
    }
    LevelScreen& map() { return *running<LevelScreen>(); }
    /// To the end of the iris that brought the map.
    void arrive() {
        while (dynamic_cast<engine::Transition*>(game_->runningScene())) frames(1);
        frames(1);
    }
};

TEST_F(Map, TakesTouchesAndKeysFromTheEndOfItsIris) {
    seconds(0.9f);
    EXPECT_FALSE(inputOn());
    arrive();
    EXPECT_TRUE(inputOn());
    EXPECT_FALSE(isMainScreen);
    // With the 0.9 s above, at least 1.4 s have now passed since the build.
    seconds(0.5f);  // The back key is heard from a second after the build.
    backKey();
    EXPECT_TRUE(dynamic_cast<engine::Transition*>(game_->runningScene()));
    seconds(1.1f);
    EXPECT_TRUE(running<MainScreen>());
}

TEST_F(Map, EveryWayOffTheMapCancelsTheBuildsUnlock) {
    enum class Way { backKey, backButton, level };
    for (const Way way : {Way::backKey, Way::backButton, Way::level}) {
        show(Screen::title);
        ASSERT_TRUE(goTo(Screen::levels));
        frames(1);
        arrive();
        seconds(1.1f);
        LevelScreen& shown = map();
        // Without this precondition the check below would also pass on a map that had never
        // scheduled the unlock.
        ASSERT_TRUE(shown.isScheduled(&LevelScreen::TouchEnable));
        switch (way) {
            case Way::backKey: backKey(); break;
            case Way::backButton: tap(*shown.backButton()); break;
            case Way::level: tap(*shown.number(4)); break;
        }
        EXPECT_FALSE(shown.isScheduled(&LevelScreen::TouchEnable)) << static_cast<int>(way);
        EXPECT_FALSE(inputOn()) << static_cast<int>(way);
        seconds(2.5f);
    }
}

TEST_F(Map, ALevelIsChosenByItsBuildingOrNumberAndSparklesOverTheBuilding) {
    arrive();
    for (int level = 1; level <= LevelScreen::kLevels; ++level) {
        for (const bool byNumber : {true, false}) {
            LevelScreen& shown = map();
            tap(byNumber ? *shown.number(level) : *shown.part(level, 1));
            EXPECT_EQ(shown.selectedLevel(), level) << level << (byNumber ? " by number" : " by building");
            // Level 5 has two tappable parts and sparkles over part 2, even when its number or
            // part 1 was tapped.
            const engine::Sprite& sparkled = *shown.part(level, level == 5 ? 2 : 1);
            EXPECT_EQ(shown.tapParticle()->position(), sparkled.position()) << level;
            seconds(1.1f);
            EXPECT_TRUE(sceneChangeUnderway()) << level << " opens";
            // Back to the map for the next one.
            show(Screen::levels);
            // The wait is bounded, so a map that never unlocks fails the next tap instead of
            // hanging the run.
            for (int frame = 0; frame < 600 && !inputOn(); ++frame) frames(1);
        }
    }
    tap(*map().part(5, 2));
    EXPECT_EQ(map().selectedLevel(), 5);
}

TEST_F(Map, ATapOnTheRoadChoosesNothing) {
    arrive();
    tap({20, 20});
    seconds(1.1f);
    // Levels count from 1, so 0 means that none is chosen.
    EXPECT_EQ(map().selectedLevel(), 0);
    EXPECT_TRUE(inputOn());
}

TEST_F(Map, TheDriverLaughsOnceInFourSeconds) {
    arrive();
    engine::SkeletonNode& driver = *map().driver();
    tap(driver);
    EXPECT_EQ(driver.currentAnimation(1), "Laugh");
    seconds(1);
    // Idle is put back by hand, because a Laugh left over from the first tap would look the same
    // as a second one.
    driver.setAnimation(1, "Idle", false);
    tap(driver);
    EXPECT_EQ(driver.currentAnimation(1), "Idle");
}

TEST_F(Map, WithThePopupOpenTheMapTakesNoTapAndTheBackKeyClosesItFirst) {
    arrive();
    ASSERT_TRUE(running<LevelScreen>());
    tap(*map().languageButton());
    seconds(0.4f);
    ASSERT_TRUE(isMultiLanguagePopupOpen);
    ASSERT_TRUE(running<LevelScreen>());
    // The back button lies beside the popup.
    tap(*map().backButton());
    // A tap that had got through would have finished its iris by now and another scene would be
    // running.
    seconds(1.1f);
    ASSERT_TRUE(running<LevelScreen>());
    EXPECT_TRUE(inputOn());
    host_.clear();
    backKey();
    EXPECT_FALSE(isMultiLanguagePopupOpen);
    EXPECT_EQ(lang1, nullptr);
    EXPECT_EQ(hostCalls("showMore"), 1u);
    EXPECT_TRUE(running<LevelScreen>());
    backKey();
    seconds(1.1f);
    EXPECT_TRUE(running<MainScreen>());
}

TEST_F(Map, TheMapMusicStartsOnlyWithMusicOn) {
    // The expected ending has 17 characters, two of them spaces in a row; on a shorter tune the
    // unsigned subtraction below would wrap round.
    ASSERT_GE(audio_.tune.size(), 17u);
    EXPECT_EQ(audio_.tune.substr(audio_.tune.size() - 17), "level  screen.mp3");
    // Stopping clears the recorded tune, so an empty one afterwards proves that the new map asked
    // for none.
    audio_.stopMusic();
    music = 0;
    show(Screen::levels);
    EXPECT_EQ(audio_.tune, "");
    // The switch is a global that outlives this test, so it is turned on again.
    music = 1;
}

}  // namespace
}  // namespace menus::testing
