// The candy bags' layout: the counter with its trays and candies, the customers and their carts walking in, the wish
// bubble, the eight paws and the paper bag.

#include "levels/level7/candy_bags_scene.h"

#include <string>

#include "engine/actions/actions.h"
#include "engine/scene/director.h"
#include "engine/scene/sprite.h"
#include "engine/skeleton/skeleton_node.h"
#include "globals/handover.h"
#include "levels/level7/candy_counter.h"
#include "toolkit/hint_animation.h"
#include "toolkit/idle_loop.h"
#include "toolkit/particle_setup.h"
#include "toolkit/scene_helpers.h"

// Both are set anew by each init and point to nodes added to the scene, so they are of use only
// while that scene lives.
HintAnimation* hint = nullptr;
ParticleSetup* par1 = nullptr;

namespace {

using candy_shop::kCandies;
using candy_shop::kKinds;
using engine::Vec2;

// Layers from back to front: background and carts, customers, counter with trays and bubble,
// candies and hands, then the drag hint and the particles on top.
constexpr int kHintZ = 50, kParticlesZ = 199;
constexpr int kBackgroundZ = 1, kCustomerZ = 2, kCounterZ = 3, kCandyZ = 10;

constexpr Vec2 kTable{401, 204};
constexpr float kEntryX = -682;
constexpr float kWalkIn = 3.0f;
constexpr Vec2 kCartFrom{-182, 425}, kCartAt{372, 425};
constexpr Vec2 kBabySeat{122, 100};
constexpr float kBabyScale = 0.55f;
constexpr int kBabyZ = 2;

constexpr float kPlateScale = 1.2f;
// Indexed by candy kind; entry 0 is a filler.
constexpr std::array<Vec2, kKinds + 1> kPlates{
    {{}, {946, 390}, {768, 405}, {593, 406}, {427, 399}, {418, 275}, {596, 282}, {778, 285}, {943, 273}}};
constexpr float kStandCandyScale = 0.85f;
constexpr std::array<Vec2, kCandies + 1> kStandCandies{{
    {},         {457, 307}, {469, 349}, {419, 319}, {561, 355}, {629, 318}, {603, 335}, {800, 341},
    {721, 312}, {827, 312}, {912, 349}, {940, 317}, {910, 321}, {461, 163}, {412, 155}, {470, 215},
    {587, 182}, {642, 188}, {587, 226}, {739, 231}, {729, 170}, {824, 229}, {907, 164}, {978, 161},
    {947, 193}, {380, 306}, {458, 361}, {415, 351}, {618, 355}, {635, 339}, {562, 318}, {767, 320},
    {826, 358}, {724, 347}, {967, 296}, {959, 325}, {392, 197}, {365, 169}, {428, 201}, {537, 202},
    {624, 157}, {545, 158}, {783, 168}, {787, 231}, {828, 176}, {905, 216}, {991, 204},
}};

// The bubble opens from its left edge once the customer has arrived.
constexpr Vec2 kPopup{452, 629};
constexpr float kPopupAfter = 3.5f, kPopupOpen = 0.5f;
constexpr std::array<Vec2, 4> kPopupPlaces{{{}, {150, 120}, {285, 114}, {417, 114}}};
constexpr Vec2 kHandsWait{466, 242};

constexpr float kTrolleyFrom = 0.2f;
// Both come just after the three-second walk, so the idle moves do not cut into it.
constexpr float kIdleFrom = 3.1f, kBabyIdleFrom = 3.3f;
constexpr float kEntryVoice = 0.5f;

}  // namespace

// Builds the scene in an order its parts depend on: the customers and the bubble before walkIn,
// which moves them, and the bubble before randomgenerate, which changes its pictures. The drag
// hint comes last, as it needs the wishes.
bool phase7_candyView2::init() {
    start({.analyticsName = "phase7_candyView2"});
    engine::Director::current().events().setEnabled(true);
    hint = add(HintAnimation::create(), kHintZ);
    par1 = add(ParticleSetup::create(), kParticlesZ);

    // Names are gathered first so that all pictures and skeletons go through one loadPictures call
    // before any sprite is made.
    std::vector<std::string> skeletons;
    for (int n = 1; n <= candy_shop::kCustomers; ++n) {
        skeletons.emplace_back(candy_shop::customer(n).skeleton);
        skeletons.emplace_back(candy_shop::customer(n).baby);
    }
    std::vector<std::string> pictures{
        "candyview2_bg_ipad.png", "candyview2_table_ipad.png", "candyview2_cart_back.png", "candyview2_cart_front.png",
        "candyview2_popup.png",   "candyview2_correct.png",    "candyview2_pocket.png",    "pocket-SHADOW.png"};
    for (int k = 1; k <= kKinds; ++k) pictures.push_back(numbered("candyview2_hand_select_candy0%d.png", k));
    loadPictures(std::move(pictures), skeletons);
    addBackground("candyview2_bg_ipad.png", kBackgroundZ);
    createSprite(this, "candyview2_table_ipad.png", kTable, kCounterZ);
    addCustomers();
    addStand();
    addPopup();
    walkIn();
    randomgenerate();
    // One hand picture for each kind, made in advance and kept hidden.
    for (int k = 1; k <= kKinds; ++k) {
        hands_[static_cast<std::size_t>(k)] =
            createSprite(this, numbered("candyview2_hand_select_candy0%d.png", k), kHandsWait, kCandyZ);
        hand(k)->setVisible(false);
    }
    bagcandyGenerate();
    candy_shop::repeatHandHint(*this);
    scheduleOnce(&phase7_candyView2::EntrySound, kEntryVoice);
    // Copies the drawn order out to a global under the same numbering, 1..kServed.
    for (int i = 1; i <= candy_shop::kServed; ++i) candyViewrandChar[i] = customerNumbers_[static_cast<std::size_t>(i)];
    return true;
}

// Makes every customer and every baby at once, all hidden; later arrivals merely switch which pair
// is visible.
void phase7_candyView2::addCustomers() {
    for (int n = 1; n <= candy_shop::kCustomers; ++n) {
        const candy_shop::Customer& who = candy_shop::customer(n);
        auto skeleton =
            engine::SkeletonNode::create(std::string(who.skeleton) + ".json", std::string(who.skeleton) + ".atlas");
        engine::SkeletonNode* added = add(std::move(skeleton), kCustomerZ);
        added->setVisible(false);
        if (who.walks) {
            setWalk(*added, 2);
        }
        added->setScale(who.scale);
        customers_[static_cast<std::size_t>(n)] = added;
    }
    // Both cart halves and the background share one depth, so the order in which they are added
    // matters: background, back half, then front half.
    cartBack_ = createSprite(this, "candyview2_cart_back.png", kCartFrom, kBackgroundZ);
    for (int n = 1; n <= candy_shop::kCustomers; ++n) {
        const std::string name = candy_shop::customer(n).baby;
        engine::SkeletonNode* baby =
            cartBack_->add(engine::SkeletonNode::create(name + ".json", name + ".atlas"), kBabyZ);
        // Scale and seat are relative to the cart, which lets the carts carry the baby without any
        // move of its own.
        baby->setScale(kBabyScale);
        baby->setVisible(false);
        baby->setPosition(kBabySeat);
        babies_[static_cast<std::size_t>(n)] = baby;
    }
    // Needs both the customers and the babies in their arrays, since it makes one of each visible.
    characterGenerate();
    cartFront_ = createSprite(this, "candyview2_cart_front.png", kCartFrom, kBackgroundZ);
}

// Starts an arrival, for the first customer from init and for later ones from nextCharacterArrive.
// All customers are placed and moved, hidden ones too, so it need not know whose turn it is.
// Counted from the call, the cart rolls audibly from 0.2 s to 3 s, the customer idles from 3.1 s,
// the baby from 3.3 s, and the bubble opens at 3.5 s.
void phase7_candyView2::walkIn() {
    for (int n = 1; n <= candy_shop::kCustomers; ++n) {
        const candy_shop::Customer& who = candy_shop::customer(n);
        customerSkeleton(n)->setPosition({kEntryX, who.enterY});
        customerSkeleton(n)->run(engine::moveTo(kWalkIn, {who.stopX, who.stopY}));
    }
    for (engine::Sprite* cart : {cartBack_, cartFront_}) {
        cart->setPosition(kCartFrom);
        cart->run(engine::moveTo(kWalkIn, kCartAt));
    }
    // Relies on the bubble being at scale 0, as addPopup leaves it and completeCustomer returns
    // it.
    popup_->run(engine::sequence(engine::wait(kPopupAfter), engine::scaleTo(kPopupOpen, 1)));
    scheduleOnce(&phase7_candyView2::trollySOund, kTrolleyFrom);
    scheduleOnce(&phase7_candyView2::stopTrollySound, kWalkIn);
    scheduleOnce(&phase7_candyView2::idealAnimation, kIdleFrom);
    scheduleOnce(&phase7_candyView2::babyidealAnimation, kBabyIdleFrom);
}

void phase7_candyView2::addStand() {
    for (int k = 1; k <= kKinds; ++k) {
        plates_[static_cast<std::size_t>(k)] =
            createSprite(this, candy_shop::platePicture(k), kPlates[static_cast<std::size_t>(k)], kCounterZ);
        plates_[static_cast<std::size_t>(k)]->setScale(kPlateScale);
    }
    for (int n = 1; n <= kCandies; ++n) {
        standCandies_[static_cast<std::size_t>(n)] =
            createSprite(this, candy_shop::candyPicture(n), kStandCandies[static_cast<std::size_t>(n)], kCandyZ);
        standCandy(n)->setScale(kStandCandyScale);
    }
}

void phase7_candyView2::addPopup() {
    popup_ = createSprite(this, "candyview2_popup.png", kPopup, kCounterZ);
    // With the scale at 0 and the anchor at the middle of the left edge, the bubble grows to the
    // right from a fixed edge.
    popup_->setScale(0);
    popup_->setAnchor({0, 0.5f});
    for (int i = 1; i <= candy_shop::kWishes; ++i) {
        const Vec2 at = kPopupPlaces[static_cast<std::size_t>(i)];
        // Candies 1 to 3 are placeholders until randomgenerate puts in the drawn wishes.
        popupCandies_[static_cast<std::size_t>(i)] =
            createSprite(popup_, numbered("candyview2_popup_candy0%d.png", i), at, 0);
        // A tick sits on its candy at scale 0 and grows when that wish is met. Being a child of
        // the bubble, it closes with it.
        engine::Sprite* tick = createSprite(popup_, "candyview2_correct.png", at, 0);
        tick->setScale(0);
        ticks_[static_cast<std::size_t>(i)] = tick;
    }
}

// Gives the number of the customer being served, or 0 when all have been. currentIndex_ counts
// from 0 and customerNumbers_ from 1, so index 0 reads entry 1. Callers that go on to look up a
// skeleton must rule out 0 first.
int phase7_candyView2::currentCustomer() const {
    if (currentIndex_ >= candy_shop::kServed) return 0;
    return customerNumbers_[static_cast<std::size_t>(currentIndex_) + 1];
}
