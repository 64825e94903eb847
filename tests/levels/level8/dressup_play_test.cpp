// Playing in the changing room: picks and second taps, pages, the thanks, the photo and Done.

#include "dressup_stage.h"
#include "engine/scene/menu.h"
#include "globals/navigation.h"
#include "toolkit/setting_panel.h"

namespace level8::testing {
namespace {

using namespace wardrobe;

TEST_F(DressUpStage, StartsInTheEverydayOutfitWithTheFirstCapsShown) {
    phase8_dressup& room = open();
    EXPECT_EQ(runningView, 8);
    for (int category = 1; category <= kCategories; ++category)
        for (const std::string& slot : slotsOf(category)) {
            // The everyday outfit must be fully opaque and each other garment fully clear; nothing
            // may be left half faded.
            const std::vector<std::string> everyday = defaultOutfitSlots();
            const bool worn = std::find(everyday.begin(), everyday.end(), slot) != everyday.end();
            EXPECT_EQ(alpha(slot), worn ? 1 : 0) << slot;
        }
    for (int item = 1; item <= kMostItems; ++item)
        EXPECT_FLOAT_EQ(room.thumbnail(kCap, item)->scale(), item <= kPageSize ? 1 : 0) << item;
    // An opacity of 150 marks an arrow with no page behind it. The caps start on page one, so only
    // the down arrow is bright.
    EXPECT_EQ(room.upArrow()->opacity(), 150);
    EXPECT_EQ(room.downArrow()->opacity(), 255);
}

TEST_F(DressUpStage, APickLandsOnTheBodyAndASecondTapTakesItOff) {
    phase8_dressup& room = open();
    tap(*room.thumbnail(kCap, 3));
    // The picked picture is still flying after 0.3 seconds and has landed after 0.6. The slot may
    // change only on landing.
    seconds(0.3f);
    EXPECT_FALSE(wears(kCap, 3)) << "on only as the picture lands";
    seconds(0.3f);
    EXPECT_TRUE(wears(kCap, 3));
    EXPECT_GE(audio_.count("dress up sparkle.mp3"), 1);

    tapAndRest(*room.thumbnail(kCap, 3));
    // Item 0 stands for nothing chosen in the category.
    EXPECT_EQ(room.chosenItem(kCap), 0);
    for (const std::string& slot : slotsOf(kCap)) EXPECT_EQ(alpha(slot), 0) << slot;

    pick(kCap, 5);
    // Cap 5 is not taken off first, so this pick has to clear its slot itself.
    pick(kCap, 6);
    EXPECT_TRUE(wears(kCap, 6));
    EXPECT_EQ(alpha("Cap/5"), 0) << "a new pick replaces the worn one";
}

TEST_F(DressUpStage, TakingOffTheTopBringsBackTheEverydayShirtButTheBottomStaysOn) {
    phase8_dressup& room = open();
    pick(kTop, 2);
    EXPECT_TRUE(wears(kTop, 2));
    // Top 2 wears the slots of Cloth_3, so the everyday shirt of Cloth_1 must make way for it.
    EXPECT_EQ(alpha("Cloth_1/Shirt"), 0);
    tapAndRest(*room.thumbnail(kTop, 2));
    for (const std::string& slot : defaultTopSlots()) EXPECT_EQ(alpha(slot), 1) << slot;
    EXPECT_FALSE(wears(kTop, 2));

    pick(kBottom, 3);
    tapAndRest(*room.thumbnail(kBottom, 3));
    EXPECT_EQ(room.chosenItem(kBottom), 0);
    // For a bottom, the second tap clears only the choice and leaves the slot showing. A chosen
    // item of 0 therefore does not mean that nothing is worn here.
    EXPECT_TRUE(wears(kBottom, 3));
    // Counted after the tap that cleared the choice, so the difference below belongs to the next
    // tap alone.
    const long sparkles = audio_.count("dress up sparkle.mp3");
    tapAndRest(*room.thumbnail(kBottom, 3));
    EXPECT_EQ(room.chosenItem(kBottom), 3);
    EXPECT_EQ(audio_.count("dress up sparkle.mp3"), sparkles + 1) << "the next tap is a new pick";
}

TEST_F(DressUpStage, TapsWithinHalfASecondOfAWardrobeTapAreIgnored) {
    phase8_dressup& room = open();
    // No time passes between these three taps. The first one takes the lock, and the other two
    // must be dropped, Done included.
    tap(*room.categoryButton(kShoes));
    tap(*room.categoryButton(kApron));
    tap(*room.doneButton());
    EXPECT_EQ(room.currentCategory(), kShoes);
    // Done shrinks to a scale of 0 once it is taken, so any scale above that shows its tap was
    // ignored.
    EXPECT_GT(room.doneButton()->scale(), 0);
    seconds(0.6f);
    tapAndRest(*room.categoryButton(kApron));
    EXPECT_EQ(room.currentCategory(), kApron);
}

TEST_F(DressUpStage, ThePagesOfACategoryShowFourItemsThenTheRest) {
    phase8_dressup& room = open();
    openCategory(kTop);
    // There are five tops and a page holds four, so the second page shows item 5 alone.
    tapAndRest(*room.downArrow());
    for (int item = 1; item <= itemCount(kTop); ++item)
        EXPECT_EQ(room.thumbnail(kTop, item)->scale(), item == 5 ? 1 : 0) << item;
    EXPECT_EQ(room.downArrow()->opacity(), 150);
    tapAndRest(*room.downArrow());  // Dimmed: nothing changes.
    EXPECT_EQ(room.thumbnail(kTop, 5)->scale(), 1);
    tapAndRest(*room.upArrow());
    for (int item = 1; item <= itemCount(kTop); ++item)
        EXPECT_EQ(room.thumbnail(kTop, item)->scale(), item <= 4 ? 1 : 0) << item;
}

// Paging while the first caps were still growing in once showed both pages, and a tap then wore the wrong cap.
TEST_F(DressUpStage, PagingWhileTheCapsGrowInShowsOnePage) {
    // Opened half a second earlier than usual, to catch the caps in the middle of growing. The
    // assertion below makes sure of that, since the test would prove nothing about grown caps.
    phase8_dressup& room = open(1.9f);
    ASSERT_GT(room.thumbnail(kCap, 1)->runningActions(), 0) << "the caps are still growing";
    tap(*room.downArrow());
    // Long enough for the growth of the first page to have finished, had paging left it running.
    seconds(1.5f);
    for (int item = 1; item <= kMostItems; ++item)
        EXPECT_EQ(room.thumbnail(kCap, item)->scale(), item >= 5 ? 1 : 0) << item;
    tapAndRest(*room.thumbnail(kCap, 5));
    EXPECT_EQ(room.chosenItem(kCap), 5);
    EXPECT_TRUE(wears(kCap, 5));
    EXPECT_EQ(alpha("Cap/1"), 0);
}

TEST_F(DressUpStage, ThanksComeOnceEveryCategoryHasBeenUsed) {
    open();
    // Stops one short of the last category, the shoes. Four used categories must not bring the
    // thanks; the fifth does.
    for (int category = 1; category < kCategories; ++category) pick(category, 1);
    EXPECT_EQ(audio_.count("THANK YOU .mp3"), 0);
    pick(kShoes, 2);
    EXPECT_EQ(audio_.count("THANK YOU .mp3"), 1);
    pick(kShoes, 2);  // Off,
    pick(kShoes, 2);  // and on again.
    // Gives a second, late thanks time to be played before the count is read.
    seconds(1);
    EXPECT_EQ(audio_.count("THANK YOU .mp3"), 1);
}

// Done's shrinking once swung through zero to -0.30 under its easing, turning the button inside out.
TEST_F(DressUpStage, DoneShrinksAwayWithoutTurningInsideOut) {
    phase8_dressup& room = open(0.2f);
    tap(*room.doneButton());
    // The extremes start at the far ends, 0 for the largest and 1 for the smallest, so that the
    // sampled frames move them.
    float largest = 0;
    float smallest = 1;
    int framesRunning = 0;
    // The scale is read before each frame is played, and the limit of 60 frames ends the loop even
    // if the action never does. The frame that finishes the action is not sampled, so the smallest
    // value reaches 0 only if the button got there while still shrinking.
    for (; room.doneButton()->runningActions() > 0 && framesRunning < 60; ++framesRunning) {
        largest = std::max(largest, room.doneButton()->scale());
        // Both axes are read too, so that a flip along just one of them is noticed.
        smallest = std::min({smallest, room.doneButton()->scaleX(), room.doneButton()->scaleY()});
        frames(1);
    }
    EXPECT_GT(largest, 1.05f) << "it still bounces first";
    EXPECT_EQ(smallest, 0) << "and never goes below nothing";
    EXPECT_NEAR(framesRunning * kFrame, 0.6f, 2.5f * kFrame);
    EXPECT_EQ(room.doneButton()->scale(), 0);
}

// After Done the hidden wardrobe once still answered: a tap where the shoes had been took them off, unseen.
TEST_F(DressUpStage, DoneEndsTheGameWithThePulsingHomeButtonAndTheHiddenWardrobeTakesNoTap) {
    phase8_dressup& room = open();
    // Shoes 2 are put on so that a tap which still got through would visibly take them off.
    pick(kShoes, 2);
    tap(*room.doneButton());
    seconds(1.5f);
    EXPECT_FALSE(room.cameraButton()->isVisible());
    EXPECT_FALSE(room.categoryButton(kCap)->isVisible());
    EXPECT_FALSE(room.thumbnail(kShoes, 2)->isVisible());
    EXPECT_EQ(room.doneButton()->scale(), 0);
    EXPECT_GT(room.settingPanel()->button(SettingPanel::kHome)->runningActions(), 0);
    EXPECT_EQ(audio_.count("PARTICLE.mp3"), 1);

    // The two tap sounds are added together, so an answer from any of the hidden controls would
    // raise the sum.
    const long taps = audio_.count("Tap button.mp3") + audio_.count("Other button.mp3");
    for (const engine::Node* hidden :
         {static_cast<const engine::Node*>(room.thumbnail(kShoes, 2)),
          static_cast<const engine::Node*>(room.thumbnail(kShoes, 1)),
          static_cast<const engine::Node*>(room.categoryButton(kCap)),
          static_cast<const engine::Node*>(room.downArrow()), static_cast<const engine::Node*>(room.cameraButton())})
        tapAndRest(*hidden);
    EXPECT_TRUE(wears(kShoes, 2));
    EXPECT_EQ(room.chosenItem(kShoes), 2);
    EXPECT_EQ(room.currentCategory(), kShoes);
    // Shoes 5 are on the second page and would have grown if the hidden down arrow had still
    // worked.
    EXPECT_EQ(room.thumbnail(kShoes, 5)->scale(), 0) << "the page stays";
    EXPECT_FALSE(room.isPopupOpen());
    EXPECT_FALSE(room.isTouchLocked());
    EXPECT_EQ(audio_.count("Tap button.mp3") + audio_.count("Other button.mp3"), taps);
}

TEST_F(DressUpStage, TheBackKeyStopsTheSoundsAndReturnsToTheMap) {
    open();
    game_->keyReleased(engine::kBackKey);
    // One frame is enough for the change of scene to begin; the wait below lets it finish.
    frames(1);
    ASSERT_TRUE(sceneChangeUnderway());
    seconds(1.5f);
    EXPECT_EQ(game_->runningScene()->name(), "LevelScreen");
}

}  // namespace
}  // namespace level8::testing
