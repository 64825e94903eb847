#include "checkout/cash_drawer_scene.h"

#include "checkout/bag_packing_scene.h"
#include "checkout/money.h"
#include "checkout_stage.h"
#include "toolkit/hint_animation.h"

namespace checkout_testing {
namespace {

using engine::Vec2;

constexpr float kHangsAbove = 50;

class CashDrawer : public CheckoutStage {
protected:
    void SetUp() override {
        prepareHandOver(1);
        enter<MoneyCollection>();
        seconds(1.0f);  // The pieces have dropped onto the counter and the drawer is open.
    }
    /// The customer's pieces on the counter, by slot, with their kinds.
    std::vector<std::pair<engine::Sprite*, int>> counter() const {
        std::vector<std::pair<engine::Sprite*, int>> pieces;
        for (int slot = 1; slot <= MoneyCollection::kCounterSlots; ++slot) {
            for (int kind = 1; kind <= checkout::kMoneyKinds; ++kind) {
                for (engine::Sprite* piece : sprites(checkout::moneyPicture(kind))) {
                    if (piece->parent() == &layer() && piece->position() == MoneyCollection::kCounterSlot[slot]) {
                        pieces.emplace_back(piece, kind);
                    }
                }
            }
        }
        return pieces;
    }
    /// Takes the piece at its slot and carries it so that it hangs over `target`.
    void carry(Vec2 slot, Vec2 target) {
        press(slot);
        slide(slot, {target.x, target.y - kHangsAbove});
    }
};

TEST_F(CashDrawer, AFingerFollowingTheHandsDropsEveryPieceAndPacksUp) {
    const auto pieces = counter();
    ASSERT_GE(pieces.size(), 4u);
    ASSERT_EQ(pieces.front().first->position(), MoneyCollection::kCounterSlot[1]);
    for (const auto& [piece, kind] : pieces) {
        const Vec2 target = checkout::moneyKind(kind).hintTarget;
        press(piece->position());
        slide(piece->position(), target);
        EXPECT_NE(piece->parent(), &layer()) << "kind " << kind << " lies in the drawer";
        lift(target);
        seconds(0.6f);
    }
    seconds(5.0f);  // The drawer shuts, the confetti falls, and the iris turns to bag packing.
    EXPECT_TRUE(device_.heard("drawer close.mp3"));
    EXPECT_NE(dynamic_cast<BagPackingView*>(&layer()), nullptr);
}

TEST_F(CashDrawer, APieceHeldOverAnotherCompartmentGoesBackToTheCounter) {
    const auto [piece, kind] = counter().front();
    const int other = kind == 1 ? 8 : 1;
    carry(piece->position(), checkout::moneyKind(other).dropArea.centre());
    EXPECT_EQ(piece->parent(), &layer());
    lift(piece->position());
    seconds(0.5f);
    EXPECT_EQ(piece->position(), MoneyCollection::kCounterSlot[1]);
    EXPECT_TRUE(device_.heard("TOOL BACK IN PANNEL.mp3"));
    EXPECT_NE(hint_mouny->hand()->position(), HintAnimation::kParked);  // Nothing is sorted yet: the hand shows again.
}

TEST_F(CashDrawer, ALiftThatWasNeverHeardSendsThePieceBackAtTheNextTouch) {
    const auto [piece, kind] = counter().front();
    carry(piece->position(), {512, 700});
    liftUnheard({512, 650});
    press({950, 100});
    slide({950, 100}, {900, 150}, 5);
    seconds(0.5f);
    EXPECT_EQ(piece->position(), MoneyCollection::kCounterSlot[1]);
    EXPECT_EQ(piece->parent(), &layer());
}

}  // namespace
}  // namespace checkout_testing
