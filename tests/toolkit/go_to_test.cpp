/*
 * Drives goTo() and the buttons that lead to it, and reads the outcome from screensMade(), the
 * list that makeScene() fills. The fixture shows a BareScene first, so each test starts with no
 * change underway. The tests then press buttons, send the back key or call goTo() directly and let
 * game time pass, checking that one request wins and the losing one builds no screen.
 */
#include "toolkit/screen.h"

#include "bare_scene.h"
#include "engine/scene/menu.h"
#include "toolkit/setting_panel.h"
#include "toolkit/transition_round_fade.h"
#include "toolkit_stage.h"

namespace toolkit_testing {
namespace {

class GoToTest : public ToolkitStage {
protected:
    GoToTest() {
        show(GameScene::scene<BareScene>());
        // The list is a function-local static that outlives each fixture, so entries from earlier
        // tests are dropped here.
        screensMade().clear();
    }
    // The cast is unchecked, so call this only while a BareScene's own scene runs; during an iris
    // the running scene is the transition.
    BareScene& running() { return *static_cast<BareScene*>(director().runningScene()->children().front()); }
};

TEST_F(GoToTest, OneChangeAtATimeAndNothingBuiltForTheSecond) {
    EXPECT_FALSE(sceneChangeUnderway());
    EXPECT_TRUE(goTo(Screen::levels));
    EXPECT_TRUE(sceneChangeUnderway());
    EXPECT_FALSE(goTo(Screen::title));  // Pending: the iris starts on the next frame.
    frames(1);
    ASSERT_NE(dynamic_cast<TransitionRoundFade*>(director().runningScene()), nullptr);
    EXPECT_FALSE(goTo(Screen::title, kNoIris));  // The iris runs.
    seconds(1.05f);
    EXPECT_FALSE(sceneChangeUnderway());
    EXPECT_EQ(screensMade(), std::vector<Screen>{Screen::levels});
    EXPECT_TRUE(goTo(Screen::aisle, kNoIris));
    frames(1);
    EXPECT_FALSE(sceneChangeUnderway());
    EXPECT_EQ(screensMade(), (std::vector<Screen>{Screen::levels, Screen::aisle}));
}

TEST_F(GoToTest, TheBackKeyRightAfterTheHomeButtonMakesOneChangeAndNoCleanUp) {
    seconds(1.1f);  // The back key is registered.
    BareScene& scene = running();
    SettingPanel& panel = *scene.settingPanel();
    panel.ButtonAction(*panel.button(SettingPanel::kHome));
    bool sceneTimerAlive = false;
    // This timer belongs to the scene and comes due at 0.35 s. A clean-up that cancelled the
    // scene's timers would keep the flag false.
    scene.scheduleOnce([&](float) { sceneTimerAlive = true; }, 0.35f, "kept");
    frames(6);
    director().keyReleased(engine::kBackKey);
    EXPECT_EQ(scene.backKeys, 1);
    seconds(0.3f);  // The home button's navigation comes due inside the iris.
    EXPECT_TRUE(sceneTimerAlive);
    EXPECT_FALSE(device_.allStopped);
    EXPECT_EQ(screensMade(), std::vector<Screen>{Screen::levels});
}

TEST_F(GoToTest, TheHomeButtonJustBeforeAHandOverLeavesTheHandOver) {
    BareScene& scene = running();
    scene.settingPanel()->ButtonAction(*scene.settingPanel()->button(SettingPanel::kHome));
    frames(3);
    goTo(Screen::weighingCounter);  // The scene's own hand-over.
    // Long enough for both the home button's delayed navigation and the iris to pass, so a late
    // second change would show up in the list.
    seconds(1.5f);
    EXPECT_EQ(screensMade(), std::vector<Screen>{Screen::weighingCounter});
}

TEST_F(GoToTest, EachLevelStartsOnItsFirstScreen) {
    // The index is the level: level 3 gives foodCounter, while 0 and 9 lie outside the levels and
    // give no screen.
    const std::optional<Screen> expected[] = {
        std::nullopt,       Screen::aisle,     Screen::shelfPuzzle, Screen::foodCounter, Screen::cleanUp,
        Screen::parkingMap, Screen::recycling, Screen::cakeOrCandy, Screen::dressUp,     std::nullopt};
    for (int level = 0; level <= 9; ++level) EXPECT_EQ(firstScreenOfLevel(level), expected[level]) << level;
}

}  // namespace
}  // namespace toolkit_testing
