/*
 * Checks the title screen: when it starts to listen, how long its characters and board rest
 * between answers, and what the play, language and back keys lead to. The fixture only gets as far
 * as a title that is still deaf, so tests that touch it call settle() first. Reactions are read
 * from animation track 1 or from the number of running actions, and calls to the host are counted
 * by name.
 */
#include "menus/main_screen.h"

#include <gtest/gtest.h>

#include "engine/scene/sprite.h"
#include "engine/skeleton/skeleton_node.h"
#include "menu_stage.h"
#include "menus/language_selection.h"
#include "menus/level_screen.h"

namespace menus::testing {
namespace {

class Title : public MenuStage {
protected:
    Title() {
        launch();
        seconds(0.3f);
    }
    MainScreen& title() { return *running<MainScreen>(); }
    /// Past the build's input lock and the title's own wait.
    void settle() { seconds(5.3f); }
    /// A point of character n that none of the others covers.
    engine::Vec2 alone(int n) {
        const engine::Rect box = title().character(n)->boundingBox();
        // The grid skips the rim of the bounding box and moves in steps of a twentieth; the first
        // point outside the play button and the other characters is taken.
        for (float fy = 0.3f; fy < 0.9f; fy += 0.05f) {
            for (float fx = 0.2f; fx < 0.8f; fx += 0.05f) {
                const engine::Vec2 point{box.x + box.width * fx, box.y + box.height * fy};
                bool covered = title().playButton()->boundingBox().contains(point);
                for (int other = 1; other <= MainScreen::kCharacterCount; ++other) {
                    covered = covered || (other != n && title().character(other)->boundingBox().contains(point));
                }
                // The boxes are in the title's own coordinates while tap() is given a world point,
                // so the conversion comes last.
                if (!covered) return title().toWorld(point);
            }
        }
        // This records a failure without stopping the test, which goes on with the point (0, 0).
        ADD_FAILURE() << "character " << n << " is covered everywhere";
        return {};
    }
};

TEST_F(Title, TakesNoTouchOrKeyInItsFirstSecondsWithoutAnIris) {
    // With the fixture's 0.3 s this is 4.8 s after launch, still inside the lock; the 0.8 s
    // further down brings it to 5.6 s, past it.
    seconds(4.5f);
    tap(alone(3));
    EXPECT_EQ(title().character(3)->runningActions(), 0);
    backKey();
    EXPECT_EQ(hostCalls("getInstance"), 0u);
    seconds(0.8f);
    tap(alone(3));
    EXPECT_GT(title().character(3)->runningActions(), 0);
}

TEST_F(Title, ACharacterAnswersOnceInFourSeconds) {
    settle();
    engine::SkeletonNode& cat = *title().character(2);
    tap(alone(2));
    EXPECT_EQ(cat.currentAnimation(1), "Jump");
    seconds(3.5f);
    // Idle is set by hand so that a new Jump can be told from the old one. The tap at 3.5 s must
    // leave it alone, and the tap at 4.1 s must replace it.
    cat.setAnimation(1, "Idle", false);
    tap(alone(2));
    EXPECT_EQ(cat.currentAnimation(1), "Idle");
    seconds(0.6f);
    tap(alone(2));
    EXPECT_EQ(cat.currentAnimation(1), "Jump");
}

TEST_F(Title, TheIdleLoopQueuesBehindAReaction) {
    settle();
    engine::SkeletonNode& mother = *title().character(4);
    tap(alone(4));
    EXPECT_EQ(mother.currentAnimation(1), "Laughing");
    // Four more animations wait on the same track behind the laugh, so the character returns to
    // its idle loop without another call.
    EXPECT_EQ(mother.skeleton().queued(1), 4u);
}

TEST_F(Title, TheTitleAnswersAtMostEveryThreeSeconds) {
    settle();
    engine::Sprite& board = *title().titleBackground();
    tap(board);
    EXPECT_EQ(board.runningActions(), 1);  // The three-second rest.
    seconds(2.8f);
    tap(board);
    // Still one action at 2.8 s: the second tap neither added a rest nor restarted the first,
    // which is why the count is 0 at 3.1 s.
    EXPECT_EQ(board.runningActions(), 1);
    seconds(0.3f);
    EXPECT_EQ(board.runningActions(), 0);
    tap(board);
    EXPECT_EQ(board.runningActions(), 1);
}

TEST_F(Title, TheLanguageDecidesBetweenOnePictureAndTheBuiltTitle) {
    const struct {
        int language;
        bool composite;
    } cases[] = {{13, true}, {0, true},   {1, true},   {3, true},  {55, true},
                 {-1, true}, {54, false}, {19, false}, {2, false}, {41, false}};
    for (const auto& each : cases) {
        LanguageID = each.language;
        // The title is shown anew for each case so that it is built with the language just set.
        show(Screen::title);
        EXPECT_EQ(title().hasCompositeTitle(), each.composite) << each.language;
    }
}

TEST_F(Title, PlayLeadsToTheMapAndASecondTapDoesNothing) {
    settle();
    tap(*title().playButton());
    EXPECT_EQ(hostCalls("hideMore"), 3u);  // The splash, the title's build, the play tap.
    // Character 3 would normally react, so no action here shows that the play tap has already
    // locked input.
    tap(alone(3));
    EXPECT_EQ(title().character(3)->runningActions(), 0);
    seconds(1.6f);
    EXPECT_TRUE(running<LevelScreen>());
}

TEST_F(Title, TheBackKeyClosesThePopupFirstAndThenAsksTheHost) {
    settle();
    tap(*title().languageButton());
    seconds(0.4f);
    ASSERT_TRUE(isMultiLanguagePopupOpen);
    host_.clear();
    backKey();
    EXPECT_FALSE(isMultiLanguagePopupOpen);
    EXPECT_FALSE(title().childByTag(MainScreen::kPopupTag));
    EXPECT_EQ(lang, nullptr);
    EXPECT_EQ(hostCalls("showMore"), 1u);
    EXPECT_EQ(hostCalls("mainScreenTrue"), 1u);
    // Closing by the back key locks input for about a second, so the next back key must wait
    // before it can reach the host.
    EXPECT_FALSE(inputOn());
    seconds(1.1f);
    EXPECT_TRUE(inputOn());
    backKey();
    EXPECT_EQ(hostCalls("getInstance"), 1u);
    EXPECT_TRUE(running<MainScreen>());
}

TEST_F(Title, ASharingKeySwallowsOneRelease) {
    settle();
    // A set flag uses up one release of the back key: it is reset, the host is not asked and input
    // stays on.
    IsShare = 1;
    backKey();
    EXPECT_EQ(IsShare, 0);
    EXPECT_EQ(hostCalls("getInstance"), 0u);
    EXPECT_TRUE(inputOn());
}

TEST_F(Title, TheFirstVisitOfARunShowsTheButtonsAtOnceAndLaterVisitsASecondLater) {
    EXPECT_EQ(hostCalls("showMore"), 1u);
    EXPECT_FALSE(isLaunchFirstTime);
    show(Screen::title);
    // Calls made up to here belong to the first visit and the new build; the counts below are for
    // the wait alone, none at 0.9 s and one at 1.1 s.
    host_.clear();
    seconds(0.9f);
    EXPECT_EQ(hostCalls("showMore"), 0u);
    seconds(0.2f);
    EXPECT_EQ(hostCalls("showMore"), 1u);
}

}  // namespace
}  // namespace menus::testing
