/*
 * Lays the extra parts of a good on its sprite as children, so that they move and scale with it:
 * three parts on a gift box, a tag with three labels on a food bag.
 */
#include "checkout/good_pictures.h"

#include <memory>

#include "engine/scene/label.h"
#include "engine/scene/sprite.h"
#include "toolkit/scene_helpers.h"

namespace checkout {

namespace {

using engine::Vec2;

constexpr Vec2 kRibbon{206, 168}, kCard{337, 88}, kBow{218, 248};
constexpr int kGiftPartZ = 3;

constexpr Vec2 kTag{97, 75};
constexpr const char* kTagFont = "Arial Rounded MT Bold";
constexpr float kTagTextSize = 15;
constexpr float kWholeX = 23, kPointX = 35, kHundredthsX = 50;

}  // namespace

void dressGiftBoxes(std::span<engine::Sprite* const> boxes, const std::vector<GoodLook>& goods) {
    // The size of boxes counts the unused entry 0, so goods needs at least as many entries; the
    // parts share one z and overlap in the order added.
    for (std::size_t i = 1; i < boxes.size(); ++i) createSprite(boxes[i], goods[i].ribbon, kRibbon, kGiftPartZ);
    for (std::size_t i = 1; i < boxes.size(); ++i) createSprite(boxes[i], goods[i].card, kCard, kGiftPartZ);
    for (std::size_t i = 1; i < boxes.size(); ++i) createSprite(boxes[i], goods[i].bow, kBow, kGiftPartZ);
}

std::array<engine::Label*, 3> hangPriceTag(engine::Sprite& bag, const std::string& whole, const std::string& hundredths,
                                           float figuresY) {
    engine::Sprite* tag = createSprite(&bag, "Shoping_prize_tag.png", kTag);
    // The tag takes over each label, and the caller gets plain pointers that are valid while the
    // tag lives.
    auto text = [&](const std::string& shown, float x) {
        auto label = engine::Label::create(shown, kTagFont, kTagTextSize);
        label->setPosition({x, figuresY});
        label->setColor({0, 0, 0});
        return tag->add(std::move(label), 1);
    };
    return {text(whole, kWholeX), text(hundredths, kHundredthsX), text(".", kPointX)};  // Made in this order.
}

}  // namespace checkout
