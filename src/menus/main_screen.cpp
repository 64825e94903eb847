/*
 * Builds the title screen and times what happens during a visit. init() closes input at the
 * director, loads pictures and skeletons, adds street, title and characters, then slides the whole
 * screen in from the left. Input opens at 5.2 s, when the slide, the chair's drop and the jingle
 * are over. Timers keep the characters and the clouds going, and the global isLaunchFirstTime
 * decides when the host's button appears and whether this visit starts the music.
 */
#include "menus/main_screen.h"

#include "app/host_bridge.h"
#include "engine/actions/actions.h"
#include "engine/audio/audio.h"
#include "engine/core/random.h"
#include "engine/scene/director.h"
#include "engine/scene/sprite.h"
#include "globals/layout.h"
#include "globals/menus.h"
#include "globals/navigation.h"
#include "globals/sound_switches.h"
#include "menus/language_selection.h"
#include "menus/menu_motions.h"
#include "toolkit/scene_helpers.h"
#include "toolkit/screen.h"
#include "toolkit/setting_panel.h"
#include "toolkit/timed_actions.h"

namespace {

// The street, in the order it is built; the sky and the street run off the left edge by one and a half margins.
constexpr engine::Vec2 kHomePoint{529, 430};
constexpr engine::Vec2 kPlayPoint{530, 399};
constexpr engine::Vec2 kChairStart{987, 950};
constexpr engine::Vec2 kChairSeat{987, 362};
constexpr engine::Vec2 kTreePoint{1510, 733};
constexpr float kLanguageButtonX = 150;
constexpr float kLanguageButtonY = 700;
constexpr float kStreetScaleX = 1.25f;
constexpr int kButtonZ = 10;
constexpr int kSkyZ = -2;
constexpr int kTitleLayerZ = 10;
constexpr engine::Vec2 kTitleBackgroundWaiting{535, 1500};

// Timings of a visit, in seconds after the build.
constexpr float kInputLock = 5.2f;
// Starts just as the 2 s slide ends; with its 2.5 s it is over at 4.5, ahead of the end of the
// input lock at 5.2.
constexpr float kJingleAt = 2.0f;
constexpr float kJingleSeconds = 2.5f;
// The chair falls straight down, at x 987 from y 950 to 362, and stands at 0.9 s, while the screen
// is still sliding.
constexpr float kChairDropsAt = 0.5f;
constexpr float kChairDropSeconds = 0.4f;
constexpr float kSlideFromX = -681;
constexpr float kSlideSeconds = 2.0f;
constexpr float kCloudEvery = 5.0f;
constexpr float kLaterVisitShowMore = 1.0f;
constexpr float kMusicAt = 1.0f;
constexpr float kVocalAt = 1.0f;

constexpr const char* kJingle = "Pebble Plaza Grocery House.mp3";
constexpr const char* kTitleMusic = "main screen.mp3";

}  // namespace

bool MainScreen::init() {
    // The settings panel takes its title-screen form from this.
    isMainScreen = true;
    // The panel has to be asked for here, because settingPanel() is used at the end of init().
    start({.analyticsName = "MainScreen", .settingPanel = true, .analyticsNode = false, .homeScreenPopup = false});

    engine::Director::current().events().setEnabled(false);
    scheduleOnce(&MainScreen::Touch_Enable, kInputLock);

    // Comes before the calls that build from these files. characterSkeletons() reads the same
    // table as addCharacters(), so a changed skeleton name reaches both.
    loadPictures({"MainScreen_Bg_Ipad.png", "MainScreen_Sky.png", "MainScreen_tree.png", "MainScreen_Home_1.png",
                  "Title_Bg.png", "MainScreen_Title_Back.png", "MainScreen_Chair.png"},
                 characterSkeletons());
    // The language popup opens at a tap, and shows at once.
    readAhead(LanguageSelection::pictures());
    addStreet();
    addTitleLayer();
    buildTitle();
    scheduleOnce(&MainScreen::Start_Vocal, kVocalAt);
    addCharacters();

    // Moves the screen node itself, so all its children travel together and their positions are
    // the ones they have once the offset is back at 0.
    setPosition({kSlideFromX, 0});
    run(engine::moveTo(kSlideSeconds, {0, 0}));
    schedule(&MainScreen::RandomAnimation);
    // The direct call sends the first cloud at once; the timer adds the later ones.
    CloudAnimation();
    schedule(&MainScreen::CloudAnimation, kCloudEvery);

    // The first visit shows the host's button now and starts the music a second later. Later
    // visits delay the button by a second and do not start the music from here.
    if (isLaunchFirstTime) {
        isLaunchFirstTime = false;
        ShowMore();
        scheduleOnce(&MainScreen::StartMusic, kMusicAt);
    } else {
        scheduleOnce(&MainScreen::ShowMore, kLaterVisitShowMore);
    }

    // Replaces the horizontal scale that addStreet() set, so it has to come after it.
    if (isIphone5) {
        background_->setScaleX(kWideBackgroundScaleX);
        sky_->setScaleX(kWideBackgroundScaleX);
    }
    settingPanel()->hideDuringScreenshot({playButton_, languageButton_});
    return true;
}

void MainScreen::addStreet() {
    // The same corner serves street and sky. Both are anchored at their lower left, so a wider
    // horizontal scale grows to the right only.
    const engine::Vec2 streetCorner{-1.5f * static_cast<float>(I5_Width), 0};
    background_ = add(engine::Sprite::create("MainScreen_Bg_Ipad.png"));
    background_->setAnchor({0, 0});
    background_->setPosition(streetCorner);
    background_->setScaleX(kStreetScaleX);
    // While the street waits, the title does not answer a tap.
    background_->run(engine::wait(kInputLock));
    run(engine::sequence(engine::wait(kJingleAt), FxSoundAction::create(kJingle, kJingleSeconds, 0)));

    sky_ = add(engine::Sprite::create("MainScreen_Sky.png"), kSkyZ);
    sky_->setAnchor({0, 0});
    sky_->setPosition(streetCorner);
    createSprite(this, "MainScreen_Home_1.png", kHomePoint);
    playButton_ = createSprite(this, "MainScreen_play.png", kPlayPoint, kButtonZ);
    // At scale 0 the button takes up no room and shows nothing until it is scaled up.
    playButton_->setScale(0);
    engine::Sprite* chair = createSprite(this, "MainScreen_Chair.png", kChairStart);
    chair->run(engine::sequence(engine::wait(kChairDropsAt), engine::moveTo(kChairDropSeconds, kChairSeat)));
    createSprite(this, "MainScreen_tree.png", kTreePoint);
    languageButton_ = createSprite(this, "Level_Multi.png",
                                   {kLanguageButtonX - static_cast<float>(I5_Width), kLanguageButtonY}, kButtonZ);
    buttonPulse(*languageButton_);
}

void MainScreen::addTitleLayer() {
    // The layer has the same z as the play and language buttons but is added after them, so it is
    // drawn over them.
    titleLayer_ = add(std::make_unique<engine::Layer>(), kTitleLayerZ);
    titleBackground_ = createSprite(titleLayer_, "Title_Bg.png", kTitleBackgroundWaiting, kTitleLayerZ);
}

void MainScreen::ShowMore() {
    demoClass::OXTPromotion_ShowMoreButton();
    demoClass::OXTPromotion_ShowHomeScreenPopup(true);
}

void MainScreen::StartMusic() {
    // Reads the switch when the timer fires, so a change made in the second before still counts.
    if (music != 0) engine::Audio::current().playBackgroundMusic(kTitleMusic, true);
}

void MainScreen::Touch_Enable() {
    engine::Director::current().events().setEnabled(true);
}

void MainScreen::Touch_Disable() {
    // Not the reverse of Touch_Enable: it sets this screen's own flag and leaves the director's
    // switch alone, and Touch_Enable does not clear the flag.
    touchOff_ = true;
}

void MainScreen::Start_Vocal() {
    // The title has no entry voice line: the empty name plays nothing.
    engine::Audio::current().playEffect("");
}

void MainScreen::Navigation() {
    goTo(Screen::levels);
}

void MainScreen::CloudAnimation() {
    constexpr float kCloudStartX = -200;
    constexpr float kCloudEndX = 1500;
    constexpr float kLowestCloud = 600;
    constexpr unsigned kCloudHeights = 151;
    constexpr float kCloudSeconds = 20.0f;
    constexpr int kCloudZ = -1;
    // The remainder is 0 to 150, so y lies between 600 and 750. A random 320 leaves 18 and gives
    // 618.
    const float y = kLowestCloud + static_cast<float>(engine::arc4random() % kCloudHeights);
    engine::Sprite* cloud = createSprite(this, "MainScreen_cloud.png", {kCloudStartX, y}, kCloudZ);
    // Start and end share y, so the cloud flies level, 1700 units in 20 s. With a new one every 5
    // s about four are in the air; removing each at the end keeps them from piling up. Its z of -1
    // lies between the sky at -2 and the street at 0.
    cloud->run(engine::sequence(engine::moveTo(kCloudSeconds, {kCloudEndX, y}), engine::removeSelf()));
}
