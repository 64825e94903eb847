#include "checkout/till_scene.h"

#include "checkout/cash_drawer_scene.h"
#include "checkout_stage.h"
#include "engine/scene/label.h"
#include "toolkit/hint_animation.h"

#include <cstdio>
#include <set>
#include <string>

namespace checkout_testing {
namespace {

using engine::Vec2;

constexpr Vec2 kOnBelt{113, 257};
constexpr Vec2 kHandFrom{146, 271}, kHandTo{426, 424};  // Where the hint hand slides, belt to scanner.
constexpr Vec2 kScanSpot{416, 449};
constexpr float kFirstPick = 5.2f;

class TillScene : public CheckoutStage {
protected:
    /// The till's display, d1 d2 . d4 d5.
    std::string display() const {
        std::string shown;
        for (engine::Node* child : layer().children()) {
            if (auto* label = dynamic_cast<engine::Label*>(child); label && label->fontSize() == 80) {
                shown += label->text();
            }
        }
        return shown;
    }
    /// Follows the hand from the belt to the scanner and holds there until the beep.
    void scanAsTheHandShows() {
        press(kHandFrom);
        slide(kHandFrom, kHandTo);
        seconds(0.8f);
        lift(kHandTo);
    }
};

TEST_F(TillScene, LevelOneScansEachBagAtTheWeighedPriceThenPays) {
    prepareHandOver(1);
    enter<Laser_Print_view>();
    seconds(kFirstPick);
    const char* shown[] = {"", "07.05", "12.50", "03.99", "20.10", "00.55"};
    for (int bag = 1; bag <= 5; ++bag) {
        if (bag > 1) seconds(3.6f);  // The last rides off; the next comes down the belt and settles.
        scanAsTheHandShows();
        EXPECT_EQ(display(), shown[bag]) << "bag " << bag;
    }
    EXPECT_EQ(characterselected, 4);  // Level 1's own customer, handed on to bag packing.
    ASSERT_EQ(characters().size(), 1u);
    EXPECT_EQ(characters()[0]->skeleton().data().name, "Mom_2");
    EXPECT_TRUE(device_.heard("HEY IT WAS GREAT SHOPPING .mp3"));
    seconds(2.7f);
    EXPECT_NE(dynamic_cast<MoneyCollection*>(&layer()), nullptr);
}

TEST_F(TillScene, TheRingShowsTheScanSpotOnceTheBagIsPicked) {
    prepareHandOver(72);
    enter<Laser_Print_view>();
    seconds(kFirstPick);
    press(kHandFrom);
    seconds(0.3f);
    EXPECT_EQ(laserhint->ring()->position(), kScanSpot);
    EXPECT_NE(laserhint->hand()->position(), kHandFrom);  // The sliding hand has gone.
}

TEST_F(TillScene, ALiftThatWasNeverHeardSendsTheThingBackAtTheNextTouch) {
    prepareHandOver(2);
    enter<Laser_Print_view>();
    seconds(kFirstPick);
    press(kHandFrom);
    slide(kHandFrom, {250, 320}, 5);
    liftUnheard({250, 320});
    press({850, 650});
    slide({850, 650}, {900, 600}, 5);
    seconds(0.6f);
    const auto goods = sprites("Phase2_Bunch2_ScanItem_1.png");
    ASSERT_EQ(goods.size(), 1u);
    EXPECT_EQ(goods[0]->position(), kOnBelt);
    lift({900, 600});
    scanAsTheHandShows();  // And it can be scanned as usual.
    EXPECT_EQ(goods[0]->opacity(), 250);
}

TEST_F(TillScene, TheCandyBranchScansThreeDifferentSweetsAndHandsThemOn) {
    prepareHandOver(71);
    candySelected[4] = 11;
    enter<Laser_Print_view>();
    std::set<int> sweets;
    for (int i = 1; i <= 3; ++i) {
        sweets.insert(candySelected[i]);
        char name[48];
        std::snprintf(name, sizeof name, "bagPackingView_pocket_candy0%d.png", candySelected[i]);
        EXPECT_EQ(sprites(name).size(), 1u) << name;
    }
    EXPECT_EQ(sweets.size(), 3u);
    EXPECT_EQ(candySelected[4], 11);
    EXPECT_EQ(characterselected, 2);  // The candy shop's own numbering: mother 3.
    EXPECT_EQ(characters()[0]->skeleton().data().name, "Mom_3");
}

// Now and then the customer laughs while idling, in the voice bag packing gives the same customer: a boy his, each
// mother her own.
TEST_F(TillScene, AnIdleLaughIsInTheCustomersOwnVoice) {
    struct Case {
        int chain;
        int levelOneCustomer;
        const char* voice;
    };
    const Case cases[] = {{1, 2, "boy 2_Happy.mp3"},
                          {1, 4, "Mom 2_Laughing.mp3"},
                          {72, 0, "boy 1_Happy.mp3"},
                          {71, 0, "Mom 3_Laughing.mp3"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.voice);
        prepareHandOver(c.chain);
        if (c.levelOneCustomer != 0) Phase_1_Char = c.levelOneCustomer;
        enter<Laser_Print_view>();
        device_.played.clear();
        for (int pass = 0; pass < 40; ++pass) dynamic_cast<Laser_Print_view&>(layer()).Idal_Effect();
        std::set<std::string> laughs;
        for (const std::string& file : device_.played) {
            if (file.ends_with("_Laughing.mp3") || file.ends_with("_Happy.mp3")) laughs.insert(file);
        }
        EXPECT_EQ(laughs, std::set<std::string>{c.voice});
    }
}

}  // namespace
}  // namespace checkout_testing
