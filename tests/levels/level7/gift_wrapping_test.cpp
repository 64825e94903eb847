#include "levels/level7/gift_wrapping_scene.h"

#include <set>

#include "bakery_stage.h"
#include "engine/skeleton/skeleton_node.h"
#include "globals/handover.h"
#include "levels/level7/cake_records.h"
#include "levels/level7/gift_rules.h"

namespace bakery_testing {
namespace {

using namespace gifts;

constexpr float kBoxReady = 4.6f;      // Box, cake and bubble have come in.
constexpr float kNextBoxReady = 7.6f;  // After a box is handed over, the next one has.

class GiftWrapping : public BakeryStage {
protected:
    GiftWrapping() {
        for (int k = 1; k <= 3; ++k) {
            Cake_type[k] = k == 2 ? 2 : 1;
            ph7_flavour[k] = k;
            ph7_cream[k] = k == 3 ? 0 : 4;
            ph7_decoration[k] = 2;
            ph7_text[k] = 0;
            ph7_paper[k] = 6;  // Left from an earlier visit.
        }
    }
    phase7_cakeview2& wrapping() { return dynamic_cast<phase7_cakeview2&>(layer()); }

    void pick(int part, int item) {
        if (wrapping().thumbnail(part, 1)->scale() == 0 && wrapping().thumbnail(part, 5)->scale() == 0) {
            tap(wrapping().tab(part));
            seconds(0.6f);
        }
        if (wrapping().thumbnail(part, item)->scale() == 0)
            tap(item > 4 ? wrapping().downArrow() : wrapping().upArrow());
        tap(wrapping().thumbnail(part, item));
        seconds(0.6f);
    }
    void wrapAsWished() {
        const auto wish = wrapping().wish();
        for (int part = paper; part <= card; ++part) pick(part, wish[part]);
    }
};

TEST_F(GiftWrapping, ADoneTapBeforeTheWishIsDrawnIsNotTaken) {
    enter<phase7_cakeview2>();
    seconds(0.2f);
    irisEnds();  // The short iris from cake building switches input on long before the first wish.
    const int before = heard("Other button.mp3");
    tap(wrapping().doneButton());
    seconds(0.5f);
    tap(wrapping().doneButton());
    EXPECT_EQ(heard("Other button.mp3"), before);
    EXPECT_EQ(wrapping().currentBox(), 1);
    EXPECT_EQ(ph7_paper[1], 0);  // Every visit starts with empty boxes.
}

TEST_F(GiftWrapping, EachCakeComesBackAsItWasMade) {
    enter<phase7_cakeview2>();
    seconds(kBoxReady);
    const engine::Sprite& cake = *wrapping().cake(1);
    EXPECT_EQ(cake.texture()->file, "ph7_cake1_flavour01.png");
    EXPECT_FLOAT_EQ(cake.scale(), 0.65f);   // It wears a cream.
    ASSERT_EQ(cake.children().size(), 2u);  // Cream and decoration; no lettering was chosen.
    EXPECT_EQ(cake.children()[0]->position(), (engine::Vec2{202, 212}));
}

TEST_F(GiftWrapping, AWrongBoxIsRefusedAndAWishedOneGoesWithTheCustomer) {
    enter<phase7_cakeview2>();
    seconds(kBoxReady);
    const int customer = wrapping().currentCustomer();
    EXPECT_EQ(cakeViewrandChar[1], customer);
    const auto wish = wrapping().wish();
    pick(paper, wish[paper]);
    pick(paper, wish[paper]);  // Tapped again: the plain box is back.
    EXPECT_EQ(wrapping().box(1)->texture()->file, "ph7_view2box.png");
    pick(paper, wish[paper]);
    EXPECT_EQ(wrapping().box(1)->texture()->file, "ph7_view2_paper0" + std::to_string(wish[paper]) + ".png");

    seconds(2.6f);  // The praise of the last pick has let go of the voice.
    tap(wrapping().doneButton());
    EXPECT_EQ(wrapping().currentBox(), 1);
    EXPECT_TRUE(heard("That's not,what i exactly want it.mp3") || heard("NOT THIS 1 .mp3"));
    EXPECT_GT(wrapping().box(1)->runningActions(), 0);  // It wobbles, and stays.
    seconds(0.7f);
    for (int part = ribbon; part <= card; ++part) pick(part, wish[part]);
    seconds(1.1f);
    EXPECT_GT(wrapping().doneButton()->runningActions(), 0);  // Done pulses once all four match.
    tap(wrapping().doneButton());
    EXPECT_EQ(wrapping().currentBox(), 2);
    EXPECT_EQ(wrapping().cake(1)->scale(), 0);
}

// Done pulses while, and only while, the box is just as she wished: a part taken off stops it, and a box put right
// after a refusal pulses again.
TEST_F(GiftWrapping, DonePulsesOnlyWhileTheBoxIsAsWished) {
    enter<phase7_cakeview2>();
    seconds(kBoxReady);
    const auto wish = wrapping().wish();
    wrapAsWished();
    seconds(1.1f);
    EXPECT_TRUE(pulses(wrapping().doneButton()));
    pick(bow, wish[bow]);  // Taken off again.
    EXPECT_FLOAT_EQ(wrapping().doneButton()->scale(), 1);
    seconds(1.1f);
    EXPECT_FALSE(pulses(wrapping().doneButton()));
    seconds(2.6f);
    tap(wrapping().doneButton());
    ASSERT_EQ(wrapping().currentBox(), 1) << "refused";
    seconds(0.7f);
    pick(bow, wish[bow]);
    seconds(1.1f);
    EXPECT_TRUE(pulses(wrapping().doneButton()));
}

TEST_F(GiftWrapping, ThreeDifferentCustomersTakeTheirWishesToTheTill) {
    enter<phase7_cakeview2>();
    seconds(kBoxReady);
    std::array<std::array<int, 5>, 4> wishes{};
    for (int box = 1; box <= 3; ++box) {
        wishes[box] = wrapping().wish();
        wrapAsWished();
        tap(wrapping().doneButton());
        if (box < 3) seconds(kNextBoxReady);
    }
    EXPECT_FALSE(director_->events().isEnabled());
    const std::set<int> customers{cakeViewrandChar[1], cakeViewrandChar[2], cakeViewrandChar[3]};
    EXPECT_EQ(customers.size(), 3u);
    for (int box = 1; box <= 3; ++box) {
        for (int part = paper; part <= card; ++part) EXPECT_EQ(recordOf(part)[box], wishes[box][part]);
    }
    seconds(3.2f);
    const auto& running = director_->runningScene()->children();  // The till has taken over.
    EXPECT_TRUE(running.empty() || !dynamic_cast<phase7_cakeview2*>(running.front()));
}

}  // namespace
}  // namespace bakery_testing
