#pragma once

// What the till and bag packing lay on a good's picture: a gift box's ribbon, card and bow, and a food bag's price
// tag. The tag's figures stand 10 points lower at the till, where the bags are shown larger.

#include <array>
#include <span>
#include <string>
#include <vector>

#include "checkout/goods.h"
#include "engine/core/geometry.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

namespace checkout {

/// Lays each box's ribbon, card and bow on boxes 1..n (entry 0 unused): all ribbons first, then the cards, then the
/// bows, so that on each box the bow lies on top.
void dressGiftBoxes(std::span<engine::Sprite* const> boxes, const std::vector<GoodLook>& goods);

/// Hangs the price tag on a food bag, its figures at height `figuresY` on the tag; gives the whole part, the
/// hundredths and the point.
std::array<engine::Label*, 3> hangPriceTag(engine::Sprite& bag, const std::string& whole, const std::string& hundredths,
                                           float figuresY);

}  // namespace checkout
