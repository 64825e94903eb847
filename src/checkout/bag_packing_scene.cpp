/*
 * Builds the bag-packing scene and runs its timed opening. init reads the hand-over first, since
 * its chain and customer decide the pictures, the number of goods and the table layout, and then
 * adds the parts while scheduling voices and hints. The goods live in items_ and itemSlot_, both
 * counted from 1, and packing_ knows which one is hinted, so addGoods has to fill all three before
 * pulseHinted or funHandhint can use them. The short timed methods clear a flag, play a voice or
 * start a hint.
 */
#include "checkout/bag_packing_scene.h"

#include <span>

#include "checkout/good_pictures.h"
#include "checkout/goods.h"
#include "checkout/price.h"
#include "engine/actions/actions.h"
#include "engine/audio/audio.h"
#include "engine/scene/director.h"
#include "engine/scene/sprite.h"
#include "engine/skeleton/skeleton_node.h"
#include "globals/layout.h"
#include "toolkit/hint_animation.h"
#include "toolkit/particle_setup.h"
#include "toolkit/scene_helpers.h"
#include "toolkit/setting_panel.h"
#include "toolkit/timed_actions.h"

HintAnimation* hint_bagpacking = nullptr;
ParticleSetup* BagPackpar = nullptr;

namespace {

using checkout::Chain;
using engine::Vec2;

constexpr int kLayersZ = 199;
constexpr Vec2 kTable{487, 90};
constexpr int kTableZ = 2;

// The trolley rolls in from the left; the baby sits between its back and its front.
constexpr Vec2 kTrolleyFrom{-182, 400}, kTrolleyTo{772, 350};
constexpr float kTrolleyRoll = 0.7f;
constexpr float kTrolleyScale = 1.8f;
constexpr int kTrolleyZ = 1;
constexpr Vec2 kBabySeat{136, 88};
constexpr float kBabyScale = 0.48f;
constexpr int kBabyZ = 2;
constexpr Vec2 kShadow{174, 24};

// The basket with the open bag in it.
constexpr Vec2 kBasket{672, 77};
constexpr Vec2 kBagInBasket{672, 135};
constexpr Vec2 kBagBack{158, 245};
constexpr int kBasketBackZ = 3, kBagZ = 3, kBasketFrontZ = 5;
constexpr int kBagWaiting = 1;

// The things on the table, by chain: slots from the left edge, their scale, and how the hinted one pulses.
struct TableLayout {
    // Entry 0 stays unused so that an item number indexes its slot directly; entries past the
    // chain's item count stay zero.
    std::array<Vec2, BagPackingView::kMostItems + 1> slots;
    float scale;
    bool stacked;  // Each thing in front of the one before, as the food bags lie.
    float pulseSmall, pulseLarge;
};
constexpr TableLayout kFoodBags{
    {{{}, {121, 343}, {335, 343}, {209, 298}, {103, 233}, {333, 239}}}, 1, true, 0.8f, 0.9f};
constexpr TableLayout kHousehold{
    {{{}, {94, 312}, {426, 312}, {209, 298}, {70, 218}, {370, 258}, {263, 210}}}, 0.9f, false, 0.8f, 0.9f};
constexpr TableLayout kCandyBags{{{{}, {93, 299}, {258, 241}, {424, 317}}}, 0.9f, false, 0.8f, 0.9f};
constexpr TableLayout kGiftBoxes{{{{}, {93, 299}, {258, 241}, {424, 317}}}, 0.35f, false, 0.3f, 0.35f};
constexpr int kFlatZ = 3;
constexpr float kPulseHalf = 0.7f;

constexpr float kTagFiguresY = 36;

// The opening.
constexpr float kInstructionAfter = 1.0f, kInstruction = 2.16f;
constexpr float kEntryVoice = 0.6f;
constexpr float kOpeningQuiet = 2.0f;
constexpr float kMotherIdleFrom = 4.0f;
constexpr float kBabyVoiceEvery = 10.0f;
constexpr float kFirstHandHint = 1.0f;

constexpr Vec2 kBag{682, 268}, kTrolley{862, 436};
constexpr int kHintRepeats = 1000;

const TableLayout& tableLayout(Chain chain) {
    switch (chain) {
        case Chain::aisle: return kFoodBags;
        case Chain::shelves: return kHousehold;
        case Chain::candy: return kCandyBags;
        case Chain::cake: return kGiftBoxes;
    }
    return kFoodBags;
}

}  // namespace

bool BagPackingView::init() {
    const auto handOver = checkout::readHandOver();
    // A running level without a counter ends the build here, before any layer exists or the event
    // switch is touched.
    if (!handOver) return false;
    handOver_ = *handOver;
    itemCount_ = checkout::itemCount(handOver_.chain);

    start({.analyticsName = "BagPackingView"});
    engine::Director::current().events().setEnabled(false);  // Until the baby has clapped.
    run(engine::sequence(engine::wait(kInstructionAfter),
                         FxSoundAction::create("put all the things into bag.mp3", kInstruction, 0)));
    BagPackpar = add(ParticleSetup::create(), kLayersZ);
    hint_bagpacking = add(HintAnimation::create(), kLayersZ);

    const checkout::Shopper shopper = checkout::shopperFor(handOver_.chain, handOver_.customerCode);
    loadPictures({"bagPackingView_bg-ipad.png", "bagPackingView_i-pad-table01.png", "candyview2_cart_back.png",
                  "candyview2_cart_front.png", "bagPackingView_tablebag-up.png"},
                 {shopper.skeleton(), shopper.baby()});
    addTable();
    addCharacters();
    // These delays count from the opening, not from one another: entry voice at 0.6 s, trolley
    // sound at 0.7 s as the roll ends, hand hint at 1 s, praise from 2 s, mother's idling at 4 s.
    scheduleOnce(&BagPackingView::idealAnimation, kMotherIdleFrom);
    scheduleOnce(&BagPackingView::entrySound, kEntryVoice);
    scheduleOnce(&BagPackingView::funSoundON, kOpeningQuiet);
    addTrolley();
    addGoods();
    addBasket();
    schedule(&BagPackingView::Boy_Sound, kBabyVoiceEvery, kForever, kBabyVoiceEvery);
    scheduleOnce(&BagPackingView::funHandhint, kFirstHandHint);
    return true;
}

void BagPackingView::addTable() {
    addBackground("bagPackingView_bg-ipad.png");
    createSprite(this, "bagPackingView_i-pad-table01.png", kTable, kTableZ);
}

void BagPackingView::addTrolley() {
    auto rollIn = [](engine::Sprite* part) {
        part->setScale(kTrolleyScale);
        part->run(engine::moveTo(kTrolleyRoll, kTrolleyTo));
    };
    // The back goes in first, the baby becomes its child, and the front follows at the same z, so
    // the order of these calls is what puts the front over the baby. Both halves make the same
    // move in the same time and so stay together.
    trolleyBack_ = createSprite(this, "candyview2_cart_back.png", kTrolleyFrom, kTrolleyZ);
    rollIn(trolleyBack_);
    scheduleOnce(&BagPackingView::trollySOund, kTrolleyRoll);
    babyOpening();
    rollIn(createSprite(this, "candyview2_cart_front.png", kTrolleyFrom, kTrolleyZ));
    createSprite(trolleyBack_, "Ph2_V1_sadow.png", kShadow, -1);
}

void BagPackingView::babyOpening() {
    const std::string name = shopper_.baby();
    auto baby = engine::SkeletonNode::create(name + ".json", name + ".atlas");
    baby->addAnimation(1, "Idle", false);
    // trolleyBack_ must already exist: as its child the baby rolls in with it and takes on its
    // scale, so 0.48 shows as 0.48 x 1.8 = 0.864. The trolley takes ownership; baby_ only points
    // at the skeleton.
    baby_ = trolleyBack_->add(std::move(baby), kBabyZ);
    baby_->setScale(kBabyScale);
    baby_->setPosition(kBabySeat);
    baby_->addAnimation(1, "Happy_Clapping", false);
    engine::Audio::current().playEffect("Cat baby front_Happy_Clapping.mp3");
    // The wait is the clip's own length read from the skeleton, so both callbacks follow if the
    // clip is re-timed.
    const float clap = GetAnimationDuration(baby_, "Happy_Clapping");
    scheduleOnce(&BagPackingView::baby_Clap_Sound, clap);
    scheduleOnce(&BagPackingView::babyidealAnimation, clap);
}

void BagPackingView::addGoods() {
    const TableLayout& layout = tableLayout(handOver_.chain);
    const auto goods = checkout::goodsOf(handOver_);
    itemScale_ = layout.scale;
    for (int i = 1; i <= itemCount_; ++i) {
        // The layout tables hold x before the I5_Width shift; the shifted point is stored because
        // funHandhint starts its hand from it as well.
        itemSlot_[i] = {layout.slots[i].x - static_cast<float>(I5_Width), layout.slots[i].y};
        // Stacked food bags 1 to 5 get z 4 to 8, so each covers the one before; the goods of the
        // other chains share one z.
        items_[i] = createSprite(this, goods[i].picture, itemSlot_[i], layout.stacked ? i + 3 : kFlatZ);
        items_[i]->setScale(layout.scale);
        if (handOver_.chain == Chain::aisle) priceTag(i);
    }
    // Gift parts are laid on finished boxes, so this waits for the loop. The span takes itemCount_
    // + 1 entries, four for three boxes: entry 0 is the unused null one, and the null entries past
    // the count must stay out.
    if (handOver_.chain == Chain::cake)
        checkout::dressGiftBoxes(std::span(items_).first(static_cast<std::size_t>(itemCount_) + 1), goods);
    packing_ = checkout::Packing(itemCount_, checkout::drawHintedItem(itemCount_));
    pulseHinted(layout.pulseSmall, layout.pulseLarge);
}

void BagPackingView::priceTag(int item) {
    const checkout::PriceDigits price = handOver_.foodPrices[item];
    checkout::hangPriceTag(*items_[item], checkout::tagWhole(price), checkout::tagHundredths(price), kTagFiguresY);
}

void BagPackingView::pulseHinted(float small, float large) {
    // One beat takes 2 x 0.7 = 1.4 s and repeats without end. It swings between the two given
    // scales, not around the resting one: a food bag rests at 1 but pulses between 0.8 and 0.9, a
    // gift box between 0.3 and its own 0.35.
    items_[packing_.hinted()]->run(engine::repeatForever(
        engine::sequence(engine::scaleTo(kPulseHalf, small), engine::scaleTo(kPulseHalf, large))));
}

void BagPackingView::addBasket() {
    createSprite(this, "bagPackingView_basket-back.png", kBasket, kBasketBackZ);
    // The bag shares z 3 with the basket's back and is added after it, while the front has z 5;
    // that leaves the bag standing inside the basket.
    bag_ = createSprite(this, "bagPackingView_tablebag-up.png", kBagInBasket, kBagZ);
    bag_->setTag(kBagWaiting);
    createSprite(bag_, "bagPackingView_tablebag-back.png", kBagBack, -1);
    createSprite(this, "bagPackingView_basket-up.png", kBasket, kBasketFrontZ);
}

void BagPackingView::funTouchON() {
    isTouchLocked_ = false;
}

void BagPackingView::funSoundON() {
    openingQuiet_ = false;
}

void BagPackingView::appre() {
    // openingQuiet_ starts true and funSoundON clears it after 2 s, so praise earned before then
    // is dropped, not postponed.
    if (!openingQuiet_) praise();
}

void BagPackingView::entrySound() {
    engine::Audio::current().playEffect("TIME TO GO HOME .mp3");
}

void BagPackingView::trollySOund() {
    engine::Audio::current().playEffect("trolly drag.mp3");
}

void BagPackingView::funHandhint() {
    const std::optional<int> from = packing_.hintStart();
    // With no item to point at, the hand is not started.
    if (!from) return;
    const Vec2 start = itemSlot_[*from];
    hint_bagpacking->OneWayHintAnimation(0.1f, start.x, start.y, kBag.x, kBag.y, kHintRepeats, 1);
}

void BagPackingView::baginTrollyhint() {
    hint_bagpacking->OneWayHintAnimation(0.1f, kBag.x, kBag.y, kTrolley.x, kTrolley.y, kHintRepeats, 1);
}

void BagPackingView::viewCompletePar() {
    settingPanel()->autoOpenSettingPanel();
    BagPackpar->ResetParticle(true, {512, 384}, 0.1f);
    engine::Audio::current().playEffect("I ENJOY THE SHOPPING .mp3");
}

void BagPackingView::onBackKey() {
    backToLevels();
}
