// The weighing counter's layout: the cart on the left, the counter with the tag printer, the scale and its eight
// product buttons; the customer walks up to the cart and the first bag comes 3.3 s after the start.

#include "levels/level1/weighing_scene.h"

#include <cstdio>
#include <string>

#include "engine/actions/actions.h"
#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/scene/director.h"
#include "engine/scene/label.h"
#include "engine/scene/sprite.h"
#include "engine/skeleton/skeleton_node.h"
#include "globals/handover.h"
#include "toolkit/hint_animation.h"
#include "toolkit/scene_helpers.h"

// Null until init() runs; each init() points it at the new scene's layer.
HintAnimation* hint_Shop = nullptr;

namespace {

using engine::Vec2;

constexpr float kStartLock = 1;
// The first bag is due 0.3 s after the customer's walk ends, and the idle starts just as it ends;
// keep both in step with kWalkSeconds.
constexpr float kInstruction = 1.5f, kFirstBag = 3.3f, kIdleStarts = 3;
constexpr int kHintZ = 10000;
constexpr float kTableScaleX = 1.2f;

constexpr Vec2 kCart{28, 157};
constexpr Vec2 kTable{635, 134};
constexpr Vec2 kPrinter{450, 261};
constexpr Vec2 kTagInPrinter{410, 236};
constexpr Vec2 kScale{740, 404};
constexpr Vec2 kBagShadow{796, 393};
constexpr Vec2 kBagWaits{1445, 436};
constexpr Vec2 kTagOnBag{97, 75};
constexpr Vec2 kCartArrow{123, 267};
// The printed tag starts below both halves of the printer (5 against 6 and 7), so they cover it
// where they overlap.
constexpr int kCartBackZ = 1, kCartFrontZ = 3, kCustomerZ = 0, kTableZ = 4, kTagZ = 5, kPrinterBackZ = 6, kCounterZ = 7,
              kProductZ = 8, kArrowZ = 99;

// Text on a tag, and the scale's display.
constexpr const char* kFont = "Arial Rounded MT Bold";
constexpr float kTagTextSize = 15, kDisplayTextSize = 100;
constexpr Vec2 kTagWhole{23, 46}, kTagHundredths{50, 46}, kTagPoint{35, 46};
// Indexed like ScalePrice::digit, with entry 0 unused. Entry 3 is the point, set 7 lower than the
// digits.
constexpr Vec2 kDisplayAt[] = {{}, {665, 617}, {715, 617}, {755, 610}, {785, 617}, {835, 617}};

constexpr Vec2 kButtonAt[] = {{},         {612, 234}, {697, 234}, {780, 234}, {866, 234},
                              {610, 169}, {698, 169}, {781, 169}, {863, 169}};
constexpr float kHintLeft = 3;

struct Walk {
    const char* skeleton;
    float scale;
    Vec2 from, to;
};
// Indexed by Phase_1_Char. Entry 0 only fills the place and has a null skeleton name, which must
// not reach std::string.
constexpr Walk kWalks[] = {{},
                           {"cat_1", 0.75f, {-130, -290}, {190, -290}},
                           {"cat_2", 0.75f, {-130, -290}, {190, -290}},
                           {"Mom_1", 1.2f, {-230, -70}, {170, -70}},
                           {"Mom_2", 1.2f, {-230, -70}, {170, -70}},
                           {"Mom_3", 1.2f, {-230, -70}, {170, -70}},
                           {"Mom_4", 1.2f, {-230, -70}, {170, -70}}};
constexpr float kWalkSeconds = 3;

}  // namespace

// The order matters: the kinds must be drawn before addCounter(), which builds picture file names
// from productKind and bagKind, and the two setScaleX() calls need the sprites that addCounter()
// creates.
bool Shoping_view::init() {
    start({.analyticsName = "Shoping_view"});
    scheduleOnce(&Shoping_view::Start_Sound, kInstruction);
    SetTouchOffWithDuration(kStartLock);
    bagNo = 1;
    hint_Shop = add(HintAnimation::create(), kHintZ);
    std::array<int, 6> wished{};
    for (int k = 1; k <= kBags; ++k) wished[static_cast<std::size_t>(k)] = Phase_1_Rendum_number[k];
    const auto kinds = level1::drawButtonKinds(wished);
    // Copied entry by entry because productKind has one entry more than the drawn array, so the
    // two types cannot be assigned.
    for (int i = 1; i <= kButtons; ++i) productKind[static_cast<std::size_t>(i)] = kinds[static_cast<std::size_t>(i)];
    // Each bag reads its food back from the button that answers for it, so bag and button cannot
    // disagree: bag 3 looks up kButtonOfBag[3] = 5 and takes productKind[5], which is wished[3].
    for (int k = 1; k <= kBags; ++k)
        bagKind[static_cast<std::size_t>(k)] =
            productKind[static_cast<std::size_t>(level1::kButtonOfBag[static_cast<std::size_t>(k)])];
    for (int i = 1; i <= kButtons; ++i) {
        char line[48];
        std::snprintf(line, sizeof line, "rendum Number[%d]:%d", i, productKind[static_cast<std::size_t>(i)]);
        engine::log(line);
    }
    addCounter();
    scheduleOnce(&Shoping_view::food_Bag_Action, kFirstBag);
    bg->setScaleX(kWideBackgroundScaleX);
    table->setScaleX(kTableScaleX);
    return true;
}

// The label becomes a child of the tag, so its position is measured within the tag and it moves
// along with it.
engine::Label* Shoping_view::tagText(engine::Sprite* tag, const char* text, Vec2 at) {
    auto label = engine::Label::create(text, kFont, kTagTextSize);
    label->setPosition(at);
    label->setColor({0, 0, 0});
    return tag->add(std::move(label), 1);
}

void Shoping_view::addCounter() {
    const engine::Size window = engine::Director::current().windowSize();
    bg = createSprite(this, "Shopping_bg-ipad.png", {window.width / 2, window.height / 2}, 0);
    cartBack = createSprite(this, "Shoppin_cart-back.png", kCart, kCartBackZ);
    cartFront = createSprite(this, "Shoppin_cart-up.png", kCart, kCartFrontZ);
    // Customer and background share z 0, so the customer is added after the background to stand in
    // front of it.
    addCustomer();
    table = createSprite(this, "Shopping_table-ipad.png", kTable, kTableZ);
    tagMachineBack = createSprite(this, "Shopping_tag_machine-back.png", kPrinter, kPrinterBackZ);
    printedTag = createSprite(this, "Shoping_prize_tag.png", kTagInPrinter, kTagZ);
    // Slot 0 is unused; 1 holds the whole part, 2 the hundredths and 3 the point. The labels of
    // the bags' tags follow the same layout.
    printedTagLabel = {nullptr, tagText(printedTag, "0", kTagWhole), tagText(printedTag, "0", kTagHundredths),
                       tagText(printedTag, ".", kTagPoint)};
    tagMachineFront = createSprite(this, "Shopping_tag_machine-up.png", kPrinter, kCounterZ);
    weighingMachine = createSprite(this, "Shopping_machine.png", kScale, kCounterZ);
    bagShadow = createSprite(this, "Shoppin_bag-shadow.png", kBagShadow, kCounterZ);
    bagShadow->setVisible(false);
    // All five bags are created at one waiting spot, and each carries its own hidden tag as a
    // child, so the tag travels with the bag.
    for (int k = 1; k <= kBags; ++k) {
        const auto n = static_cast<std::size_t>(k);
        foodBag[n] = createSprite(this, numbered("Shopping_machine_food-bag%d.png", bagKind[n]), kBagWaits, kCounterZ);
        bagTag[n] = createSprite(foodBag[n], "Shoping_prize_tag.png", kTagOnBag, 0);
        bagTag[n]->setVisible(false);
    }
    // This loop runs over the display's five places, not over bags; kBags merely has the same
    // value. A different number of bags would need a separate limit here, since kDisplayAt ends at
    // index 5.
    for (int i = 1; i <= kBags; ++i) {
        auto digit = engine::Label::create(i == 3 ? "." : "0", kFont, kDisplayTextSize);
        digit->setPosition(kDisplayAt[i]);
        digit->setColor({0, 0, 0});
        digit->setVisible(false);
        displayDigit[static_cast<std::size_t>(i)] = add(std::move(digit), kCounterZ);
    }
    // Needs the tags made in the bag loop above, as the labels are attached to them.
    for (int k = 1; k <= kBags; ++k) {
        const auto n = static_cast<std::size_t>(k);
        bagTagLabel[n] = {nullptr, tagText(bagTag[n], "0", kTagWhole), tagText(bagTag[n], "0", kTagHundredths),
                          tagText(bagTag[n], ".", kTagPoint)};
    }
    addButtons();
    cartArrow = createSprite(this, HintAnimation::kArrowPicture, kCartArrow, kArrowZ);
    cartArrow->setVisible(false);
}

// Each button is a stack of pictures at almost the same point: the normal look is visible, while
// the pressed look and the hint are created hidden. The product lies one z step higher, so it
// stays on top whichever look is showing.
void Shoping_view::addButtons() {
    for (int i = 1; i <= kButtons; ++i) {
        const auto n = static_cast<std::size_t>(i);
        buttonPos[n] = kButtonAt[i];
        buttonNormal[n] = createSprite(this, "Shopping_button02-normal.png", buttonPos[n], kCounterZ);
        buttonPressed[n] = createSprite(this, "Shopping_button03-press.png", buttonPos[n], kCounterZ);
        buttonPressed[n]->setVisible(false);
        buttonHint[n] =
            createSprite(this, "Shopping_button01-hint.png", {buttonPos[n].x - kHintLeft, buttonPos[n].y}, kCounterZ);
        buttonHint[n]->setVisible(false);
    }
    for (int i = 1; i <= kButtons; ++i) {
        const auto n = static_cast<std::size_t>(i);
        buttonProduct[n] =
            createSprite(this, numbered("Shopping_machine_product%d.png", productKind[n]), buttonPos[n], kProductZ);
    }
}

void Shoping_view::addCustomer() {
    // A value outside 1 to 6 falls back to 1, so 0 or 9 brings cat_1 and the empty entry is never
    // chosen.
    const Walk& walk = kWalks[Phase_1_Char >= 1 && Phase_1_Char <= 6 ? Phase_1_Char : 1];
    auto shopper =
        engine::SkeletonNode::create(std::string(walk.skeleton) + ".json", std::string(walk.skeleton) + ".atlas");
    shopper->setPosition(walk.from);
    shopper->setScale(walk.scale);
    customer = add(std::move(shopper), kCustomerZ);
    customer->run(engine::moveTo(kWalkSeconds, walk.to));
    // Four steps played once each, not looped, with the second step used twice to fill out the
    // walk.
    for (const char* step : {"Walk_step_1", "Walk_step_2", "Walk_step_2", "Walk_step_3"})
        customer->addAnimation(1, step, false);
    scheduleOnce(&Shoping_view::Idal_Effect, kIdleStarts);
}

// Timers go first, so that a back key at 2 s also drops the bag due at 3.3 s; the base class
// handles the key last, when this scene's timers and effects are already stopped.
void Shoping_view::onBackKey() {
    unscheduleAll();
    engine::Audio::current().stopAllEffects();
    GameScene::onBackKey();
}
