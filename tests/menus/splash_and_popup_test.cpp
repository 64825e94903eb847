/*
 * Checks how the splash hands over to the title, and the language popup's whole life over either
 * screen: growing, picking, closing and going away with its screen. The popup fixture opens it
 * directly and stores it in lang for the title or lang1 for the map. The tests then follow these
 * two pointers and the shared open flag, which must be cleared however the popup ends.
 */
#include <gtest/gtest.h>

#include "engine/scene/menu.h"
#include "engine/scene/transition.h"
#include "menu_stage.h"
#include "menus/language_selection.h"
#include "menus/level_screen.h"
#include "menus/main_screen.h"
#include "menus/splash_activity.h"

namespace menus::testing {
namespace {

using Splash = MenuStage;

TEST_F(Splash, GivesWayToTheTitleOnceAfterAFifthOfASecondWithoutAnIris) {
    launch();
    EXPECT_TRUE(running<SplashActivity>());
    EXPECT_EQ(hostCalls("hideMore"), 1u);
    // The change is bracketed: at 0.15 s the splash still runs, and at 0.25 s the title does.
    seconds(0.15f);
    EXPECT_TRUE(running<SplashActivity>());
    int changes = 0;
    bool throughAnIris = false;
    // The hook is installed after launch, so the splash's own start is not counted. It sees the
    // incoming scene, which would be a Transition if an iris were used.
    game_->setSceneChangeHook([&](engine::Scene*, engine::Scene& incoming) {
        ++changes;
        throughAnIris = throughAnIris || dynamic_cast<engine::Transition*>(&incoming);
    });
    seconds(0.1f);
    EXPECT_TRUE(running<MainScreen>());
    // A further second gives a repeated change time to show up in the count.
    seconds(1);
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(throughAnIris);
}

class Popup : public MenuStage {
protected:
    Popup() {
        launch();
        seconds(0.3f);
    }
    LanguageSelection& openOnTitle() {
        MainScreen& title = *running<MainScreen>();
        // openOver() returns the popup, and storing it in the global is left to the caller. The
        // later checks for a null pointer mean something only because it is set here.
        lang = LanguageSelection::openOver(title, MainScreen::kPopupZ, MainScreen::kPopupTag);
        seconds(0.35f);
        return *lang;
    }
    LanguageSelection& openOnMap() {
        show(Screen::levels);
        LevelScreen& map = *running<LevelScreen>();
        lang1 = LanguageSelection::openOver(map, LevelScreen::kPopupZ, LevelScreen::kPopupTag);
        // The popup has scale 0 until a third of a second has passed, so 0.35 s leaves it at full
        // size.
        seconds(0.35f);
        return *lang1;
    }
};

TEST_F(Popup, ShowsWholeOnlyAfterAThirdOfASecond) {
    MainScreen& title = *running<MainScreen>();
    LanguageSelection& popup = *LanguageSelection::openOver(title, MainScreen::kPopupZ, MainScreen::kPopupTag);
    EXPECT_TRUE(isMultiLanguagePopupOpen);
    seconds(0.25f);
    EXPECT_EQ(popup.scale(), 0);
    seconds(0.1f);
    EXPECT_EQ(popup.scale(), 1);
}

TEST_F(Popup, APickIsStoredToldToTheHostAndShownOnANewTitleFromEitherScreen) {
    for (const bool fromMap : {false, true}) {
        LanguageSelection& popup = fromMap ? openOnMap() : openOnTitle();
        // From the map no title is running, so this is null and any title passes the comparison;
        // from the title it proves that the screen was built anew.
        const MainScreen* before = running<MainScreen>();
        popup.card(5)->activate();
        frames(1);
        EXPECT_TRUE(settings_.getBool("IsLocalAppLanguage"));
        // The card's number is not the language's: card 5 stands for language 29, and card 10 in
        // the next test for 13.
        EXPECT_EQ(settings_.getInt("MyMultiLanguageID"), 29);
        EXPECT_EQ(LanguageID, 29);
        // The host gets the number as text; std::get would throw if the argument held another
        // type.
        EXPECT_EQ(std::get<std::string>(host_.callsOf("call_multilang").back().arguments.front()), "29");
        MainScreen* title = running<MainScreen>();
        ASSERT_TRUE(title);
        EXPECT_NE(title, before);
        EXPECT_FALSE(title->hasCompositeTitle());
        EXPECT_FALSE(isMultiLanguagePopupOpen);
        EXPECT_EQ(lang, nullptr);
        EXPECT_EQ(lang1, nullptr);
        seconds(0.3f);
    }
}

TEST_F(Popup, TheCurrentLanguageCanBePickedAgain) {
    openOnTitle().card(10)->activate();
    frames(1);
    // Counted after the first pick, so that exactly one more call must come from picking the same
    // card again.
    const std::size_t told = hostCalls("call_multilang");
    openOnTitle().card(10)->activate();
    frames(1);
    EXPECT_EQ(hostCalls("call_multilang"), told + 1);
    EXPECT_EQ(settings_.getInt("MyMultiLanguageID"), 13);
    EXPECT_TRUE(running<MainScreen>()->hasCompositeTitle());
}

TEST_F(Popup, ClosingAsksTheHostForItsButtonsAndTheHomePopupOnlyOnTheTitle) {
    const struct {
        bool fromMap;
        std::size_t homePopups;
    } cases[] = {{false, 1}, {true, 0}};
    for (const auto& each : cases) {
        LanguageSelection& popup = each.fromMap ? openOnMap() : openOnTitle();
        // Opening the screens has already made host calls, so the list is emptied to leave only
        // those of closing.
        host_.clear();
        popup.closeButton()->activate();
        frames(1);
        EXPECT_EQ(hostCalls("showMore"), 1u);
        EXPECT_EQ(hostCalls("mainScreenTrue"), each.homePopups);
        EXPECT_FALSE(isMultiLanguagePopupOpen);
        EXPECT_EQ(each.fromMap ? lang1 : lang, nullptr);
    }
}

TEST_F(Popup, LeavingWithItsScreenClearsTheOpenFlagAndThePointer) {
    openOnTitle();
    // The popup is not closed first: its screen is replaced beneath it, and its own going must
    // clear the flag and the pointer.
    show(Screen::levels);
    EXPECT_FALSE(isMultiLanguagePopupOpen);
    EXPECT_EQ(lang, nullptr);

    openOnMap();
    ASSERT_TRUE(goTo(Screen::title));
    // This change goes through an iris, which keeps the old map for a while; the wait lets it
    // finish before the pointer is checked.
    seconds(1.2f);
    EXPECT_FALSE(isMultiLanguagePopupOpen);
    EXPECT_EQ(lang1, nullptr);
}

TEST_F(Popup, AnEarlierPopupGoingAwayLeavesALaterOneOpen) {
    LanguageSelection& first = openOnTitle();
    first.closeButton()->activate();
    // The first is freed at the end of this frame, after the second has opened.
    MainScreen& title = *running<MainScreen>();
    // Another height and tag keep the new popup apart from the first, which is still a child of
    // the title.
    lang = LanguageSelection::openOver(title, MainScreen::kPopupZ + 1, MainScreen::kPopupTag + 1);
    // The first popup goes away during these frames, and its clean-up must not touch a flag and
    // pointer that now belong to the second.
    frames(2);
    EXPECT_TRUE(isMultiLanguagePopupOpen);
    EXPECT_NE(lang, nullptr);
}

}  // namespace
}  // namespace menus::testing
