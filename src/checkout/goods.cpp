/*
 * Turns the hand-over into picture names for each good, and draws the candy branch's random
 * sweets.
 */
#include "checkout/goods.h"

#include <algorithm>

#include "engine/core/random.h"
#include "toolkit/scene_helpers.h"

namespace checkout {

std::vector<GoodLook> goodsOf(const HandOver& h) {
    const int count = itemCount(h.chain);
    // Sized by the chain, so four entries for three gift boxes; entry 0 stays blank.
    std::vector<GoodLook> goods(count + 1);
    for (int i = 1; i <= count; ++i) {
        GoodLook& good = goods[i];
        switch (h.chain) {
            case Chain::aisle: good.picture = numbered("Shopping_machine_food-bag%d.png", h.foodKinds[i]); break;
            case Chain::shelves:
                good.picture = numbered("Phase2_Bunch%d_ScanItem_%d.png", h.shelfStock, h.shelfItems[i]);
                break;
            case Chain::candy: good.picture = numbered("bagPackingView_pocket_candy0%d.png", h.candies[i]); break;
            case Chain::cake:
                good.picture = numbered("ph7_view2_paper0%d.png", h.paper[i]);
                good.ribbon = numbered("ph7_view2_ribbon0%d.png", h.ribbon[i]);
                good.card = numbered("ph7_view2_card0%d.png", h.card[i]);
                good.bow = numbered("ph7_view2_bow0%d.png", h.bow[i]);
                break;
        }
    }
    return goods;
}

std::array<int, 4> drawCandies() {
    // The -1 fillers can't equal a kind, so unfilled places never count as repeats.
    std::array<int, 4> candies{0, -1, -1, -1};
    for (int found = 0; found < 3;) {
        // The low three bits give 0 to 7, and adding 1 makes all eight kinds equally likely; a
        // repeat is drawn again without raising found.
        const int kind = 1 + static_cast<int>(engine::arc4random() & 7);
        if (std::find(candies.begin() + 1, candies.end(), kind) != candies.end()) continue;
        candies[++found] = kind;
    }
    return candies;
}

}  // namespace checkout
