#include "checkout/bag_packing_scene.h"

#include "checkout_stage.h"
#include "engine/scene/menu.h"
#include "toolkit/hint_animation.h"
#include "toolkit/setting_panel.h"

namespace checkout_testing {
namespace {

using engine::Vec2;

constexpr Vec2 kBag{682, 268}, kTrolley{862, 436};  // Where the hint hands end.
constexpr float kInputBack = 2.5f;                  // After the baby's clap.

class BagPacking : public CheckoutStage {
protected:
    void enterChain(int chain, int customer) {
        prepareHandOver(chain);
        characterselected = customer;
        enter<BagPackingView>();
    }
    const engine::SkeletonNode& mother() const { return *characters().at(0); }
    const engine::SkeletonNode& baby() const { return *characters().at(1); }
    std::vector<engine::Sprite*> goods(const char* first, int count) const {
        std::vector<engine::Sprite*> all;
        for (int i = 1; i <= count; ++i) {
            char name[64];
            std::snprintf(name, sizeof name, first, i);
            for (engine::Sprite* good : sprites(name)) {
                if (good->parent() == &layer()) all.push_back(good);
            }
        }
        return all;
    }
    /// Where the sliding hand sets off from: it waits there unseen between slides.
    Vec2 handStart() {
        const engine::Sprite& hand = *hint_bagpacking->hand();
        auto waiting = [&hand] { return !hand.isVisible() && hand.position().x < 2000; };
        for (int frame = 0; frame < 600 && !waiting(); ++frame) frames(1);
        EXPECT_TRUE(waiting());
        return hand.position() - Vec2{HintAnimation::kFingertipOffset, 0};
    }
    /// Packs whatever the hand starts from, ending at `aim`, until the bag is full; then lifts the bag into the
    /// trolley.
    void packAsTheHandsShow(const std::vector<engine::Sprite*>& things, Vec2 aim) {
        for (std::size_t n = 0; n < things.size(); ++n) {
            const Vec2 from = handStart();
            press(from);
            slide(from, aim);
            lift(aim);
            seconds(0.6f);
        }
        seconds(0.5f);
        press(kBag);
        slide(kBag, kTrolley);
        lift(kTrolley);
    }
};

// Bag packing shows the customer that the till handed on, whatever an earlier level left lying about.
TEST_F(BagPacking, TheCustomerIsTheOneTheTillHandedOn) {
    struct Case {
        int chain, customer;
        const char* mother;
        const char* baby;
    };
    const Case cases[] = {
        {72, 1, "cat_1", "cat_baby_front"},  // Level 1's mother 4 is still in its global.
        {1, 3, "Mom_1", "cat_baby_front_1"},  {71, 5, "cat_1", "cat_baby_front"},
        {71, 1, "Mom_2", "cat_baby_front_2"}, {2, 2, "Mom_2", "cat_baby_front_2"},
    };
    for (const Case& c : cases) {
        enterChain(c.chain, c.customer);
        EXPECT_EQ(mother().skeleton().data().name, c.mother) << c.chain << " " << c.customer;
        EXPECT_EQ(baby().skeleton().data().name, c.baby) << c.chain << " " << c.customer;
    }
}

TEST_F(BagPacking, FollowingTheHandsPacksEverythingAndEndsTheLevel) {
    struct Case {
        int chain, customer;
        const char* goods;
        int count;
        const char* cheer;
        Vec2 aim;
    };
    const Case cases[] = {
        // A small gift box hangs too high at the hand's end: the child aims into the lower half of the ring.
        {72, 1, "ph7_view2_paper0%d.png", 3, "Happy", {682, 220}},  // A boy cheers.
        {2, 1, "Phase2_Bunch2_ScanItem_%d.png", 12, "Laughing", kBag},
    };
    for (const Case& c : cases) {
        enterChain(c.chain, c.customer);
        seconds(kInputBack);
        const auto things = goods(c.goods, c.count);
        ASSERT_EQ(things.size(), c.chain == 2 ? 6u : 3u);
        packAsTheHandsShow(things, c.aim);
        for (engine::Sprite* thing : things) EXPECT_EQ(thing->opacity(), 253);
        EXPECT_EQ(mother().currentAnimation(1), c.cheer) << c.chain;
        seconds(2.0f);
        EXPECT_TRUE(device_.heard("I ENJOY THE SHOPPING .mp3"));
        const auto* scene = dynamic_cast<const BagPackingView*>(&layer());
        ASSERT_NE(scene, nullptr);
        EXPECT_GT(scene->settingPanel()->button(SettingPanel::kNextLevel)->scale(), 0.5f);  // Grown in, pulsing.
    }
}

TEST_F(BagPacking, ALiftThatWasNeverHeardSendsTheThingBackAtTheNextTouch) {
    enterChain(71, 2);
    seconds(kInputBack);
    const auto things = goods("bagPackingView_pocket_candy0%d.png", 8);
    ASSERT_EQ(things.size(), 3u);
    const Vec2 home = things[0]->position();
    press(home);
    slide(home, {500, 600}, 5);
    liftUnheard({500, 600});
    press({950, 700});
    moveTo({900, 650});
    EXPECT_EQ(things[0]->position(), home);
    lift({900, 650});
}

}  // namespace
}  // namespace checkout_testing
