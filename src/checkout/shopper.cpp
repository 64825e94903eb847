/*
 * Turns the hand-over into a customer in two steps: drawCustomerCode() picks a number, and
 * shopperFor() reads that number by the chain's own order. The resulting Shopper builds its file,
 * animation and voice names from its kind and number. The draw is random in all chains but the
 * aisle, so the code has to be stored for a later scene to find the same character.
 */
#include "checkout/shopper.h"

#include <array>

#include "engine/core/random.h"

namespace checkout {

namespace {

using Kind = Shopper::Kind;

// Level 1 and the cake branch number their customers alike; the candy shop has its own order.
constexpr std::array<Shopper, 7> kLevelOneNumbering{
    {{}, {Kind::cat, 1}, {Kind::cat, 2}, {Kind::mother, 1}, {Kind::mother, 2}, {Kind::mother, 3}, {Kind::mother, 4}}};
// The same code means different characters: 1 is mother 2 here but cat 1 in the table above.
constexpr std::array<Shopper, 7> kCandyShopNumbering{
    {{}, {Kind::mother, 2}, {Kind::mother, 3}, {Kind::mother, 1}, {Kind::mother, 4}, {Kind::cat, 1}, {Kind::cat, 2}}};
constexpr Shopper kStandIn{Kind::mother, 1};

// Entry 0 is skipped; the draw picks index 1, 2 or 3.
int oneOfThree(const std::array<int, 4>& customers) {
    return customers[1 + engine::arc4random() % 3];
}

}  // namespace

std::string Shopper::skeleton() const {
    return (isCat() ? "cat_" : "Mom_") + std::to_string(number);
}

std::string Shopper::baby() const {
    return isCat() ? "cat_baby_front" : "cat_baby_front_" + std::to_string(number);
}

std::string Shopper::cheer() const {
    return isCat() ? "Happy" : "Laughing";
}

std::string Shopper::cheerVoice() const {
    return isCat() ? "boy " + std::to_string(number) + "_Happy.mp3" : "Mom " + std::to_string(number) + "_Laughing.mp3";
}

int drawCustomerCode(const HandOver& handOver) {
    switch (handOver.chain) {
        case Chain::aisle: return handOver.levelOneCustomer;
        case Chain::cake: return oneOfThree(handOver.cakeCustomers);
        case Chain::candy: return oneOfThree(handOver.candyCustomers);
        case Chain::shelves: return 1 + static_cast<int>(engine::arc4random() & 1);
    }
    return 0;
}

Shopper shopperFor(Chain chain, int customerCode) {
    if (chain == Chain::shelves) return customerCode == 2 ? Shopper{Kind::mother, 2} : kStandIn;
    if (customerCode < 1 || customerCode > 6) return kStandIn;
    return chain == Chain::candy ? kCandyShopNumbering[customerCode] : kLevelOneNumbering[customerCode];
}

}  // namespace checkout
