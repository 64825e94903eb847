/*
 * Pages through thumbnails four at a time, using bare sprites and no director or scene. A
 * thumbnail counts as shown when its scale is above 0, so the tests read scales through shown()
 * and the arrows through their active state and opacity. Since no frames are played, growing-in
 * actions are started but never advance.
 */
#include "toolkit/paged_thumbnails.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/scene/sprite.h"

namespace {

/// Two arrows and two categories, of five and six items, none shown yet.
class PagedThumbnailsTest : public ::testing::Test {
protected:
    PagedThumbnailsTest() {
        panel_.setArrows(&up_, &down_);
        for (int category = 1; category <= 2; ++category) {
            std::vector<engine::Sprite*> items;
            // Category 1 gets 4 + 1 = 5 sprites and category 2 gets 6, so their second pages hold
            // one and two items.
            for (int i = 0; i < 4 + category; ++i) {
                sprites_.push_back(std::make_unique<engine::Sprite>());
                sprites_.back()->setScale(0);
                items.push_back(sprites_.back().get());
            }
            panel_.setCategory(category, items);
        }
        panel_.firstPageArrows();
    }

    std::vector<int> shown(int category) const {
        std::vector<int> items;
        // Items are numbered from 1. Six is the larger category's size; for category 1 the sixth
        // lookup gives null and is skipped.
        for (int i = 1; i <= 6; ++i) {
            if (panel_.thumbnail(category, i) && panel_.thumbnail(category, i)->scale() > 0) items.push_back(i);
        }
        return items;
    }

    engine::Sprite up_, down_;
    // The panel holds plain pointers to these sprites and to the arrows. They are declared before
    // panel_, so they are destroyed after it.
    std::vector<std::unique_ptr<engine::Sprite>> sprites_;
    PagedThumbnails panel_;
};

TEST_F(PagedThumbnailsTest, TheSecondPageHoldsWhatIsLeftOfTheShownCategory) {
    panel_.showFirstPage(2);
    EXPECT_EQ(shown(2), (std::vector<int>{1, 2, 3, 4}));
    panel_.pageDown();
    EXPECT_EQ(shown(2), (std::vector<int>{5, 6}));
    EXPECT_TRUE(panel_.upActive());
    EXPECT_FALSE(panel_.downActive());
    panel_.pageUp();
    EXPECT_EQ(shown(2), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_TRUE(shown(1).empty());  // Paging never touches a category that is not shown.

    panel_.hideAll();
    panel_.showFirstPage(1);
    panel_.pageDown();
    EXPECT_EQ(shown(1), std::vector<int>{5});  // Five items: the second page has one.
}

TEST_F(PagedThumbnailsTest, WithNothingShownOnlyTheArrowsSwap) {
    EXPECT_FALSE(panel_.upActive());
    // No category has been shown, so paging has no thumbnails to change, but the arrows still
    // switch to the second page's state.
    panel_.pageDown();
    EXPECT_TRUE(panel_.upActive());
    EXPECT_EQ(up_.opacity(), PagedThumbnails::kActive);
    EXPECT_EQ(down_.opacity(), PagedThumbnails::kDimmed);
    EXPECT_TRUE(shown(1).empty());
    EXPECT_TRUE(shown(2).empty());
}

TEST_F(PagedThumbnailsTest, HidingStopsAThumbnailThatWasGrowingIn) {
    engine::Sprite* first = panel_.thumbnail(1, 1);
    panel_.showFirstPage(1);
    first->setScale(0.5f);  // As if halfway through its bounce.
    panel_.hideAll();
    EXPECT_EQ(first->scale(), 0);
    // Resetting the scale is not enough: an action left running would grow the thumbnail back on
    // the next frames.
    EXPECT_EQ(first->runningActions(), 0);
    EXPECT_EQ(panel_.thumbnail(1, 6), nullptr);
}

}  // namespace
