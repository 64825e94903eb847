// What the child drags at the checkout is taken where the child sees it: pressed with the mouse at the middle of
// what it paints in the window.

#include "checkout/bag_packing_scene.h"
#include "checkout/cash_drawer_scene.h"
#include "checkout/goods.h"
#include "checkout/hand_over.h"
#include "checkout/money.h"
#include "checkout/till_scene.h"
#include "checkout_stage.h"
#include "support/seen_finger.h"

namespace checkout_testing {
namespace {

using Things = stage_support::SeenFinger::Things;
using Faults = std::vector<std::string>;

class SeenCheckout : public CheckoutStage {
protected:
    SeenCheckout() : CheckoutStage(stage_support::seenWindow()), mouse_(*director_, *drawing_) {}
    /// Those of the layer's own pictures that show one of `files`.
    Things onLayer(const std::vector<std::string>& files) const {
        Things things;
        for (const std::string& file : files) {
            for (engine::Sprite* sprite : sprites(file)) {
                if (sprite->parent() == &layer()) things.emplace_back(file, sprite);
            }
        }
        return things;
    }

    stage_support::SeenFinger mouse_;
};

TEST_F(SeenCheckout, EveryThingOnTheTillsBeltIsTakenWhereItShows) {
    // Where the hint hand slides, from the belt to the scanner.
    constexpr engine::Vec2 kHandFrom{146, 271}, kHandTo{426, 424};
    for (const int chain : {1, 2, 71, 72}) {
        prepareHandOver(chain);
        enter<Laser_Print_view>();
        seconds(5.2f);  // The first has come down the belt.
        std::vector<std::string> files;
        for (const checkout::GoodLook& good : checkout::goodsOf(*checkout::readHandOver()))
            files.push_back(good.picture);
        const Things all = onLayer(files);
        for (std::size_t item = 1; item < files.size(); ++item) {
            Things waiting;
            for (const auto& thing : all) {
                if (thing.second->position() == Laser_Print_view::kScanPlace) waiting.push_back(thing);
            }
            ASSERT_EQ(waiting.size(), 1u) << "chain " << chain << ", item " << item;
            EXPECT_EQ(mouse_.takeEach(waiting, {0.03f, 0}, [this] { seconds(0.5f); }), Faults{})
                << "chain " << chain << ", item " << item;
            // Scanned, for the next to come.
            press(kHandFrom);
            slide(kHandFrom, kHandTo);
            seconds(0.8f);
            lift(kHandTo);
            seconds(3.6f);
        }
    }
}

TEST_F(SeenCheckout, EveryPieceOfMoneyOnTheCounterIsTakenWhereItShows) {
    prepareHandOver(1);
    enter<MoneyCollection>();
    seconds(1.0f);  // The pieces have dropped onto the counter and the drawer is open.
    std::vector<std::string> files;
    for (int kind = 1; kind <= checkout::kMoneyKinds; ++kind) files.push_back(checkout::moneyPicture(kind));
    const Things pieces = onLayer(files);
    ASSERT_GE(pieces.size(), 4u);
    EXPECT_EQ(mouse_.takeEach(pieces, {0, -0.03f}, [this] { seconds(1); }), Faults{});
}

TEST_F(SeenCheckout, EveryGoodOnThePackingTableIsTakenWhereItShows) {
    for (const int chain : {1, 2, 71, 72}) {
        prepareHandOver(chain);
        characterselected = 1;
        enter<BagPackingView>();
        seconds(2.5f);  // After the baby's clap.
        std::vector<std::string> files;
        for (const checkout::GoodLook& good : checkout::goodsOf(*checkout::readHandOver()))
            files.push_back(good.picture);
        const Things goods = onLayer(files);
        ASSERT_FALSE(goods.empty()) << "chain " << chain;
        EXPECT_EQ(mouse_.takeEach(goods, {0.03f, 0}, [this] { seconds(1); }), Faults{}) << "chain " << chain;
    }
}

TEST_F(SeenCheckout, TheFullBagIsTakenWhereItShows) {
    constexpr engine::Vec2 kIntoBag{682, 268};  // Where the hint hand ends over the bag.
    prepareHandOver(71);
    characterselected = 1;
    enter<BagPackingView>();
    seconds(2.5f);
    std::vector<std::string> files;
    for (const checkout::GoodLook& good : checkout::goodsOf(*checkout::readHandOver())) files.push_back(good.picture);
    // Packed, one by one, whichever is still on the table.
    for (Things left = onLayer(files); !left.empty(); left = onLayer(files)) {
        const engine::Vec2 from = left.front().second->position();
        press(from);
        slide(from, kIntoBag);
        lift(kIntoBag);
        seconds(0.6f);
        ASSERT_LT(onLayer(files).size(), left.size()) << "a good went into the bag";
    }
    seconds(0.5f);
    const auto bag = sprites("bagPackingView_tablebag-up.png");
    ASSERT_EQ(bag.size(), 1u);
    EXPECT_EQ(mouse_.takeEach({{"the bag", bag[0]}}, {0.03f, 0}, [this] { seconds(1); }), Faults{});
}

}  // namespace
}  // namespace checkout_testing
