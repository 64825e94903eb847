/*
 * Taps the two stands of the choice scene and checks when a tap counts, where it counts and what
 * follows. A tap before the question is over changes nothing; an accepted one sets the choice and
 * runningView and leads on to the branch. If the branch can't open, the choice is cleared and
 * input comes back.
 */
#include "levels/level7/choice_scene.h"

#include "bakery_stage.h"
#include "globals/navigation.h"
#include "levels/level7/cake_building_scene.h"

namespace bakery_testing {
namespace {

using engine::Vec2;

class ChoiceScene : public BakeryStage {
protected:
    // The cast to a reference throws once another scene is running, so this must not be called
    // after the change to the bakery.
    phase7_selectionView& choice() { return dynamic_cast<phase7_selectionView&>(layer()); }
};

TEST_F(ChoiceScene, TheStandsWaitForTheQuestionThenTheCakeStandLeadsToTheBakery) {
    runningView = 1;
    enter<phase7_selectionView>();
    const Vec2 cakes = choice().cakeStand()->position();
    seconds(5.0f);
    tap(cakes);
    EXPECT_EQ(choice().choice(), phase7_selectionView::none);
    EXPECT_EQ(runningView, 1);
    seconds(0.6f);
    tap(cakes);
    EXPECT_EQ(runningView, phase7_selectionView::kCakeBranch);
    EXPECT_FALSE(director_->events().isEnabled());  // Nothing more is taken, not the candy stand either.
    seconds(0.3f);
    EXPECT_TRUE(heard("TIME TO DO SOME DELICIOUS THINGS.mp3"));
    seconds(3.0f);
    EXPECT_NE(dynamic_cast<phase7_cakeview1*>(&layer()), nullptr);
}

TEST_F(ChoiceScene, OnlyTheInnerPartOfAStandIsATapArea) {
    enter<phase7_selectionView>();
    seconds(5.6f);
    const engine::Rect stand = choice().candyStand()->boundingBox();
    const engine::Rect area = choice().candyStandHitArea()->boundingBox();
    EXPECT_NEAR(area.width, 0.8f * stand.width, 0.5f);
    // A centred area of 0.8 of the width leaves a tenth free at either side, so a tap at 0.05
    // lands on the stand but outside the area.
    tap(Vec2{stand.x + 0.05f * stand.width, stand.y + stand.height / 2});  // On the rim.
    EXPECT_EQ(choice().choice(), phase7_selectionView::none);
    EXPECT_TRUE(director_->events().isEnabled());
    tap(area.centre());
    EXPECT_EQ(choice().choice(), phase7_selectionView::candy);
    EXPECT_EQ(runningView, phase7_selectionView::kCandyBranch);
}

TEST_F(ChoiceScene, ABranchThatCannotOpenLeavesTheStandsToChooseAgain) {
    enter<phase7_selectionView>();
    seconds(5.6f);
    tap(choice().candyStandHitArea()->boundingBox().centre());
    seconds(2.0f);
    // The candy branch doesn't open in this fixture, so after two seconds the choice is back to
    // none and the other stand can be taken.
    EXPECT_EQ(choice().choice(), phase7_selectionView::none);
    EXPECT_TRUE(director_->events().isEnabled());
    tap(choice().cakeStand()->position());
    EXPECT_EQ(runningView, phase7_selectionView::kCakeBranch);
}

}  // namespace
}  // namespace bakery_testing
