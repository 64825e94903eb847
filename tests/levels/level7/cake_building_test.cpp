#include "levels/level7/cake_building_scene.h"

#include "bakery_stage.h"
#include "engine/core/random.h"
#include "levels/level7/cake_records.h"
#include "levels/level7/gift_wrapping_scene.h"

namespace bakery_testing {
namespace {

using namespace bakery;

constexpr float kCakeReady = 2.6f;  // The cake has slid in and the flavours have grown in.

class CakeBuilding : public BakeryStage {
protected:
    phase7_cakeview1& bakery() { return dynamic_cast<phase7_cakeview1&>(layer()); }

    /// Enters the scene until the first cake has the shape wanted (the shape is drawn at random).
    void enterWithShape(int shape) {
        for (std::uint64_t seed = 1; seed < 40; ++seed) {
            engine::seedRandom(seed);
            enter<phase7_cakeview1>();
            if (bakery().cakeShape() == shape) break;
        }
        ASSERT_EQ(bakery().cakeShape(), shape);
        seconds(kCakeReady);
    }
    void pick(int category, int item) {
        if (bakery().selectedCategory() != category) {
            tap(bakery().tab(category));
            seconds(0.6f);
        }
        if (bakery().thumbnail(category, item)->scale() == 0) tap(item > 4 ? bakery().downArrow() : bakery().upArrow());
        tap(bakery().thumbnail(category, item));
        seconds(0.6f);
    }
    void done() {
        tap(bakery().doneButton());
        seconds(3.1f);
    }
};

TEST_F(CakeBuilding, APickDressesTheCakeAndASecondTapTakesItOffAgain) {
    enterWithShape(2);
    const int k = bakery().currentCake();
    pick(flavour, 5);
    EXPECT_EQ(ph7_flavour[k], 5);
    EXPECT_EQ(bakery().cakeBase(k)->texture()->file, "ph7_cake2_flavour05.png");
    pick(decoration, 3);
    pick(decoration, 6);  // A later pick replaces the earlier one.
    EXPECT_EQ(ph7_decoration[k], 6);
    EXPECT_EQ(bakery().decorationLayer(k)->texture()->file, "ph7_cake2_decoration06.png");
    pick(decoration, 6);
    EXPECT_EQ(ph7_decoration[k], 0);
    EXPECT_EQ(bakery().decorationLayer(k)->scale(), 0);
    pick(flavour, 5);  // Still chosen from the start: this takes it off.
    EXPECT_EQ(ph7_flavour[k], 0);
    EXPECT_EQ(bakery().cakeBase(k)->texture()->file, "ph7_Cake2_flavour.png");
}

TEST_F(CakeBuilding, EveryPickSparklesButItsPraiseWaitsWhileAnEarlierOneHoldsTheVoice) {
    enterWithShape(1);
    auto count = [this](std::initializer_list<const char*> files) {
        int n = 0;
        for (const char* file : files) n += heard(file);
        return n;
    };
    auto sparkles = [&] { return count({"sparkle 1.mp3", "sparkle 2.mp3", "Sparkle 3.mp3", "Sparkle 4.mp3"}); };
    auto praises = [&] {
        return count({"AMAZING .mp3", "COOL .mp3", "DELICIOUS .mp3", "FANTASTIC .mp3", "LOVELY .mp3", "SUPERB .mp3",
                      "WOW .mp3", "VERY YUMMY .mp3", "TERRIFIC .mp3", "THAT'S AWESOME .mp3", "THAT'S NICE .mp3"});
    };
    pick(flavour, 1);
    EXPECT_EQ(sparkles(), 1);
    EXPECT_EQ(praises(), 1);
    pick(flavour, 2);
    EXPECT_EQ(sparkles(), 2);
    EXPECT_EQ(praises(), 1);
    seconds(1.4f);  // 2.6 s after the first praise.
    pick(flavour, 3);
    EXPECT_EQ(sparkles(), 3);
    EXPECT_EQ(praises(), 2);
}

TEST_F(CakeBuilding, TheRoundCakesTallCreamsGoOverTheToppingsWithAFrontPiece) {
    enterWithShape(1);
    struct Step {
        int cream;
        int creamZ;
        float front;
    };
    const Step steps[] = {{5, 4, 1}, {2, 1, 0}, {6, 4, 1}};
    for (const Step& step : steps) {
        pick(cream, step.cream);
        EXPECT_EQ(bakery().creamLayer(1)->localZOrder(), step.creamZ) << "cream " << step.cream;
        EXPECT_EQ(bakery().creamFrontLayer(1)->scale(), step.front) << "cream " << step.cream;
    }
    EXPECT_EQ(bakery().creamFrontLayer(1)->texture()->file, "ph7_cake1_cream06_front.png");
}

TEST_F(CakeBuilding, DoneTakesEvenABareCakeAndTheNextOneGetsItsOwnShape) {
    ph7_flavour[1] = 4;  // Left from an earlier visit.
    Cake_type[2] = 0;
    enterWithShape(1);
    EXPECT_EQ(ph7_flavour[1], 0);
    done();
    EXPECT_EQ(bakery().currentCake(), 2);
    EXPECT_EQ(bakery().cakeBase(1)->texture()->file.find("ph7_cake"), std::string::npos);  // Rebuilt for cake 2.
    EXPECT_GE(Cake_type[2], 1);
    EXPECT_EQ(Cake_type[2], bakery().cakeShape());
    EXPECT_EQ(bakery().thumbnail(flavour, 1)->texture()->file,
              "ph7_thumb_cake" + std::to_string(bakery().cakeShape()) + "_flavour01.png");
}

// Done pulses while, and only while, the cake has all four parts: taking one off stops the pulse at once, and putting
// one back starts it again.
TEST_F(CakeBuilding, DonePulsesOnlyWhileAllFourAreOnTheCake) {
    enterWithShape(2);
    for (int category : {lettering, cream, flavour}) pick(category, 2);
    seconds(1.1f);
    EXPECT_FALSE(pulses(bakery().doneButton()));
    pick(decoration, 1);
    seconds(1.1f);
    EXPECT_TRUE(pulses(bakery().doneButton()));
    pick(decoration, 1);  // Taken off again.
    EXPECT_FLOAT_EQ(bakery().doneButton()->scale(), 1);
    seconds(1.1f);
    EXPECT_FALSE(pulses(bakery().doneButton()));
    pick(decoration, 4);
    seconds(1.1f);
    EXPECT_TRUE(pulses(bakery().doneButton()));
}

TEST_F(CakeBuilding, AfterTheThirdCakeNoTouchReachesTheRecords) {
    enterWithShape(2);
    for (int cake = 1; cake <= 3; ++cake) {
        pick(flavour, cake);
        if (cake < 3) done();
    }
    tap(bakery().doneButton());
    seconds(1.0f);
    EXPECT_EQ(bakery().currentCake(), 4);
    EXPECT_EQ(ph7_flavour[3], 3);
    // Even a touch that gets through after the last Done finds nothing to change.
    irisEnds();
    const int tapsBefore = heard("Tap button.mp3");
    tap(bakery().thumbnail(flavour, 1));
    tap(bakery().tab(cream));
    EXPECT_EQ(heard("Tap button.mp3"), tapsBefore);
    EXPECT_EQ(ph7_flavour[3], 3);
    seconds(1.5f);
    EXPECT_NE(dynamic_cast<phase7_cakeview2*>(&layer()), nullptr);
}

}  // namespace
}  // namespace bakery_testing
