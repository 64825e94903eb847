/*
 * Looks up how each kind of money behaves and makes the random draws around it: where a piece
 * settles and what the customer pays with. Kinds run from 1 to 8 and index the tables directly, so
 * slot 0 is only a placeholder.
 */
#include "checkout/money.h"

#include "engine/core/random.h"

namespace checkout {

namespace {

constexpr const char* kPictures[kMoneyKinds + 1] = {
    "",
    "moneyView_coin01.png",
    "moneyView_coin02.png",
    "moneyView_coin03.png",
    "moneyView_coin04.png",
    "moneyView_coin05.png",
    "moneyView_coin06.png",
    "moneyView_coin07.png",
    "moneyView_coin08.png",
};

// Adds a whole number: from 124 with spread 88 gives 124 to 211. The spread must be at least 1,
// because it becomes the divisor.
float spreadFrom(float from, float spread) {
    return from + static_cast<float>(engine::arc4random() % static_cast<unsigned>(spread));
}

}  // namespace

const MoneyKind& moneyKind(int kind) {
    return kMoneyKindTable.at(kind);
}

const char* moneyPicture(int kind) {
    return kPictures[kind];
}

engine::Vec2 landingPoint(int kind) {
    const MoneyKind& k = moneyKind(kind);
    const float x = spreadFrom(k.landingFrom.x, k.landingSpread.x);
    return {x, spreadFrom(k.landingFrom.y, k.landingSpread.y)};
}

Payment drawPayment() {
    Payment payment;
    payment.count = static_cast<int>(engine::arc4random() & 3) + 4;
    for (int n = 1; n <= kMoneyKinds; ++n) payment.kinds[n] = static_cast<int>(engine::arc4random() & 7) + 1;
    return payment;
}

bool dropsInto(int kind, const engine::Rect& pieceBox) {
    return pieceBox.meets(moneyKind(kind).dropArea);
}

}  // namespace checkout
