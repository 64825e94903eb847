/*
 * Opens game or title scenes and taps their SettingPanel's buttons at world positions, as a player
 * would. The effects are read from screensMade(), the stored settings, the fake device and host,
 * and the globals music and runningView. Navigation follows a press bounce, so the tests let about
 * 0.3 s pass before they look for a new screen. Closing or opening the column is stored, and the
 * next panel starts from that setting.
 */
#include "toolkit/setting_panel.h"

#include <chrono>
#include <thread>

#include "bare_scene.h"
#include "engine/scene/menu.h"
#include "engine/scene/sprite.h"
#include "toolkit_stage.h"

namespace toolkit_testing {
namespace {

/// The title screen's way of starting: the full column, and a play button left out of the screenshot.
class TitleLike : public GameScene {
public:
    bool init() override {
        isMainScreen = true;
        start({.analyticsName = "MainScreen", .analyticsNode = false, .homeScreenPopup = true});
        playButton = add(engine::Sprite::create("crate.png"));
        playButton->setPosition({512, 300});
        settingPanel()->hideDuringScreenshot({playButton});
        return true;
    }
    engine::Sprite* playButton = nullptr;
};

class SettingPanelTest : public ToolkitStage {
protected:
    // Shows a new scene and returns its layer, which the scene owns. The list is cleared so that a
    // test sees only the screens requested after this point.
    template <class T = BareScene>
    T& open() {
        engine::Scene& scene = show(GameScene::scene<T>());
        screensMade().clear();
        return *static_cast<T*>(scene.children().front());
    }
    // Taps need world coordinates. A button's position is relative to its parent, and the layer
    // can be scaled, as the title's 0.8 shows.
    static engine::Vec2 onScreen(const engine::Node& node) { return node.parent()->toWorld(node.position()); }
    /// Plays frames until the picture asked for is written and handed over; the file is written in real time.
    void pictureWritten() {
        engine::PictureWriter& pictures = director_->pictures();
        // After 600 frames the loop gives up and the assertion below fails. The inner wait spends
        // real time only, so game time does not advance while the file is being written.
        for (int frame = 0; pictures.busy() && frame < 600; ++frame) {
            while (pictures.writing()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
            frames(1);
        }
        ASSERT_FALSE(pictures.busy());
    }
};

TEST_F(SettingPanelTest, AGameSceneShowsOnlyHomeAndTheButtonsAtScaleZeroTakeNoTouch) {
    SettingPanel& panel = *open().settingPanel();
    const float scales[] = {0, 1, 0, 0, 0, 0};
    for (int index = 0; index < SettingPanel::kButtonCount; ++index) {
        EXPECT_EQ(panel.button(index)->scale(), scales[index]) << index;
        // Tags count down from 8989, so the button at index 1 carries 8988.
        EXPECT_EQ(panel.button(index)->tag(), 8989 - index);
    }
    // Both buttons stand 110 outward from their base x: 60.72 - 110 = -49.28 on the left and 967 +
    // 110 = 1077 on the right.
    EXPECT_FLOAT_EQ(panel.button(SettingPanel::kHome)->position().x, 60.720078f - 110);
    EXPECT_FLOAT_EQ(panel.button(SettingPanel::kNextLevel)->position().x, 967 + 110);
    EXPECT_EQ(panel.localZOrder(), GameScene::kSettingPanelZ);

    tap(onScreen(*panel.button(SettingPanel::kNextLevel)));  // Unseen until the level is over.
    seconds(0.5f);
    EXPECT_TRUE(screensMade().empty());
    tap(onScreen(*panel.button(SettingPanel::kHome)));  // The gear, above it at scale 0, lets it through.
    seconds(0.35f);
    EXPECT_EQ(screensMade(), std::vector<Screen>{Screen::levels});
    EXPECT_TRUE(device_.allStopped);
}

TEST_F(SettingPanelTest, TheTitleColumnStartsAsTheGearLeftItAndTheGearIsTestedFirst) {
    settings_.setBool("isOpenSettingPanel", true);
    SettingPanel& first = *open<TitleLike>().settingPanel();
    ASSERT_TRUE(first.isOpen());
    const float gearY = first.button(SettingPanel::kGear)->position().y;
    for (int index : {SettingPanel::kMusic, SettingPanel::kEffects, SettingPanel::kShare}) {
        // Neighbours in the column are 80 apart, so the share button ends 240 below the gear.
        EXPECT_FLOAT_EQ(first.button(index)->position().y, gearY - 80 * (index - 1)) << index;
    }
    EXPECT_EQ(first.button(SettingPanel::kHome)->scale(), 0);

    tap(onScreen(*first.button(SettingPanel::kGear)));
    EXPECT_FALSE(settings_.getBool("isOpenSettingPanel"));
    seconds(0.6f);
    // Closing folds the column onto the gear. The buttons are disabled there, so they cannot take
    // touches meant for it.
    EXPECT_FLOAT_EQ(first.button(SettingPanel::kShare)->position().y, gearY);
    EXPECT_FALSE(first.button(SettingPanel::kShare)->isEnabled());

    // The new panel has to take its state from the stored setting, which the tap above turned to
    // false.
    SettingPanel& again = *open<TitleLike>().settingPanel();  // Back on the title screen in the same run.
    EXPECT_FALSE(again.isOpen());
    tap(onScreen(*again.button(SettingPanel::kGear)));
    EXPECT_TRUE(again.isOpen());
    EXPECT_TRUE(settings_.getBool("isOpenSettingPanel"));
    seconds(0.6f);
    EXPECT_FLOAT_EQ(again.button(SettingPanel::kShare)->position().y, gearY - 240);
    EXPECT_TRUE(again.button(SettingPanel::kShare)->isEnabled());
}

TEST_F(SettingPanelTest, MusicSwitchedOffStaysOffInLaterPanels) {
    settings_.setBool("isOpenSettingPanel", true);
    SettingPanel& panel = *open<TitleLike>().settingPanel();
    tap(onScreen(*panel.button(SettingPanel::kMusic)));
    EXPECT_EQ(music, 0);
    EXPECT_EQ(device_.musicVolume, 0);
    // Raises the volume behind the panel's back; the next panel must apply the music switch again.
    // The effects volume is checked to stay at 1.
    audio_->setBackgroundMusicVolume(1);  // As a scene playing its tune would leave it.
    open();
    EXPECT_EQ(device_.musicVolume, 0);
    EXPECT_EQ(device_.effectsVolume, 1);
}

TEST_F(SettingPanelTest, TheNextLevelButtonGrowsInAfterHalfASecondAndPulses) {
    SettingPanel& panel = *open().settingPanel();
    engine::MenuItem& next = *panel.button(SettingPanel::kNextLevel);
    // Disabled first, so that the next check proves autoOpenSettingPanel() itself enables the
    // button.
    next.setEnabled(false);
    panel.autoOpenSettingPanel();
    EXPECT_TRUE(next.isEnabled());
    seconds(0.45f);
    EXPECT_EQ(next.scale(), 0);
    // At 0.8 s the scale is 0.95, at 1.0 s it is 1 and at 1.3 s 0.95 again: once grown in, the
    // button swings between those two.
    seconds(0.35f);
    EXPECT_NEAR(next.scale(), 0.95f, 0.01f);
    seconds(0.2f);
    EXPECT_NEAR(next.scale(), 1, 0.01f);
    seconds(0.3f);
    EXPECT_NEAR(next.scale(), 0.95f, 0.01f);
}

TEST_F(SettingPanelTest, TheNextLevelButtonOpensTheLevelAfterTheRunningChain) {
    struct Case {
        int running;
        std::optional<Screen> opened;
        int after;
    };
    // Views 71 and 72 both lead to dressUp and leave 8 behind. After 8 no level follows, yet
    // runningView still moves on to 9.
    const Case cases[] = {{1, Screen::shelfPuzzle, 2}, {2, Screen::foodCounter, 3}, {3, Screen::cleanUp, 4},
                          {4, Screen::parkingMap, 5},  {5, Screen::recycling, 6},   {6, Screen::cakeOrCandy, 7},
                          {71, Screen::dressUp, 8},    {72, Screen::dressUp, 8},    {8, std::nullopt, 9}};
    for (const Case& c : cases) {
        runningView = c.running;
        SettingPanel& panel = *open().settingPanel();
        panel.autoOpenSettingPanel();
        // The button must have grown in before the tap, since at scale 0 it takes no touch.
        seconds(1.0f);
        // Cleared so that the final check can only be met by this press's own clean-up.
        device_.allStopped = false;
        tap(onScreen(*panel.button(SettingPanel::kNextLevel)));
        seconds(0.25f);
        EXPECT_TRUE(screensMade().empty()) << c.running;  // The press bounce comes first.
        seconds(0.1f);
        const std::vector<Screen> expected = c.opened ? std::vector<Screen>{*c.opened} : std::vector<Screen>{};
        EXPECT_EQ(screensMade(), expected) << c.running;
        EXPECT_EQ(runningView, c.after) << c.running;
        EXPECT_TRUE(device_.allStopped) << c.running;  // Cleaned up even where no level follows.
        // Outlasts the iris, so the next case begins with no scene change underway.
        seconds(1.1f);
    }
}

TEST_F(SettingPanelTest, AfterHomeNoOtherButtonAnswers) {
    SettingPanel& panel = *open().settingPanel();
    panel.autoOpenSettingPanel();
    seconds(1.0f);
    tap(onScreen(*panel.button(SettingPanel::kHome)));
    // If this press still counted, runningView would move from 1 to 2 and a second screen could be
    // asked for.
    tap(onScreen(*panel.button(SettingPanel::kNextLevel)));
    seconds(0.5f);
    EXPECT_EQ(screensMade(), std::vector<Screen>{Screen::levels});
    EXPECT_EQ(runningView, 1);
}

TEST_F(SettingPanelTest, TheShareButtonSharesOnlyAPictureThatWasWritten) {
    settings_.setBool("isOpenSettingPanel", true);
    // The failing write comes first, with the host's calls cleared for each round, so a share in
    // the second round stems from the second picture.
    for (const bool writes : {false, true}) {
        host_.clear();
        graphics_.writesSucceed = writes;
        TitleLike& title = open<TitleLike>();
        SettingPanel& panel = *title.settingPanel();
        tap(onScreen(*panel.button(SettingPanel::kShare)));
        // The tap only asks for the picture. Sharing has to wait until the file is written and its
        // result is known.
        EXPECT_TRUE(host_.callsOf("SaveImageAndroidJNI").empty()) << "shared before the file was written";
        pictureWritten();
        EXPECT_EQ(graphics_.lastWrittenPath, folder_.string() + "/Image_Save.png");
        const auto shares = host_.callsOf("SaveImageAndroidJNI");
        ASSERT_EQ(shares.size(), writes ? 1u : 0u);
        if (writes) {
            // The host receives the bare file name, while the writer was given the full path in
            // the test's folder.
            EXPECT_EQ(std::get<std::string>(shares[0].arguments.at(0)), "Image_Save.png");
        }
        // Whatever the write's result, the play button and the menu are visible again and the
        // layer's scale is 0.8.
        EXPECT_TRUE(title.playButton->isVisible());
        EXPECT_TRUE(panel.menu()->isVisible());
        EXPECT_FLOAT_EQ(title.scaleX(), 0.8f);
        // Visible but still locked: the menu answers again about two seconds later, so another
        // press cannot follow at once.
        EXPECT_FALSE(panel.menu()->isEnabled());
        seconds(2.05f);
        EXPECT_TRUE(panel.menu()->isEnabled());
    }
}

}  // namespace
}  // namespace toolkit_testing
