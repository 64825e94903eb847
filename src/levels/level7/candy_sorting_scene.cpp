// Candy sorting's layout: the shop wall, the shopkeeper walking in, the stand with its eight signs, the candies on
// their trays and the mixed ones dropping in from above.

#include "levels/level7/candy_sorting_scene.h"

#include <cstdio>

#include "engine/actions/actions.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/director.h"
#include "engine/scene/sprite.h"
#include "engine/skeleton/skeleton_node.h"
#include "globals/navigation.h"
#include "levels/level7/candy_counter.h"
#include "toolkit/hint_animation.h"
#include "toolkit/idle_loop.h"
#include "toolkit/particle_setup.h"
#include "toolkit/scene_helpers.h"
#include "toolkit/timed_actions.h"

// Both stay null until init stores the nodes it has just added to the scene. They are plain
// pointers that free nothing, and other code reaches the nodes through the extern declarations in
// the header.
HintAnimation* hint1 = nullptr;
ParticleSetup* par = nullptr;

namespace {

using candy_shop::kCandies;
using candy_shop::kFirstMixed;
using engine::Vec2;

constexpr int kHintZ = 50, kParticlesZ = 199;
// The same number as phase7_selectionView::kCandyBranch, written out a second time, so the two
// have to change together.
constexpr int kCandyChain = 71;

// The shopkeeper walks in from beyond the right edge, mirrored, and stands behind the stand.
constexpr Vec2 kShopkeeperFrom{1200, 220}, kShopkeeperAt{950, 220};
constexpr float kShopkeeperScale = 0.75f;
constexpr float kWalkIn = 3.0f;
constexpr Vec2 kShadow{3, 54};
constexpr float kShadowScale = 0.85f;
constexpr std::uint8_t kShadowOpacity = 200;
// A tenth of a second after the walk of kWalkIn ends, so the idle moves do not begin while he is
// still sliding into place.
constexpr float kIdleFrom = 3.1f;

constexpr Vec2 kStand{512, 260};
constexpr int kPlateZ = 11;
constexpr float kPlateScale = 1.2f;
// Entry 0 is a filler, so that a kind 1..8 is its own index. The same holds for spots 1..46 in
// kSpots below.
constexpr std::array<Vec2, candy_shop::kKinds + 1> kPlates{
    {{}, {850, 485}, {634, 503}, {415, 502}, {197, 494}, {194, 338}, {409, 351}, {633, 348}, {844, 328}}};

// Home spots 25..46 on the trays, and the fixed candies 1..24.
constexpr std::array<Vec2, kCandies + 1> kSpots{{
    {},         {237, 379}, {249, 423}, {181, 389}, {343, 402}, {404, 435}, {358, 444}, {674, 409},
    {559, 380}, {709, 377}, {803, 431}, {833, 377}, {799, 387}, {239, 189}, {181, 183}, {125, 198},
    {399, 217}, {337, 187}, {458, 190}, {702, 202}, {571, 201}, {694, 270}, {795, 261}, {845, 236},
    {791, 209}, {144, 374}, {233, 435}, {184, 434}, {449, 427}, {454, 391}, {408, 391}, {612, 393},
    {701, 433}, {637, 437}, {867, 367}, {859, 415}, {152, 236}, {237, 253}, {202, 220}, {334, 243},
    {398, 278}, {462, 241}, {580, 286}, {635, 281}, {636, 211}, {840, 185}, {897, 191},
}};

// The mixed candies fall together from high above onto their start spots.
constexpr float kDropHeight = 1000;
// The fall begins at 0.8 s and lands at 1.3 s; the drop sound waits the same 0.8 s and so starts
// with it.
constexpr float kDropAfter = 0.8f, kDrop = 0.5f;
constexpr float kDropSound = 0.31f;
constexpr float kEntryVoice = 0.8f;

}  // namespace

bool phase7_candyView1::init() {
    start({.analyticsName = "phase7_candyView1"});
    runningView = kCandyChain;
    hint1 = add(HintAnimation::create(), kHintZ);
    engine::Director::current().events().setEnabled(true);
    par = add(ParticleSetup::create(), kParticlesZ);

    addBackground("candyview1_bg_ipad.png");
    addShopkeeper();
    scheduleOnce(&phase7_candyView1::idealAnimation, kIdleFrom);
    addStand();
    // The spots have to be drawn before addCandies, which reads them through startSpot to choose
    // where each mixed candy lands. The loop after this only logs the draw.
    startSpots_ = candy_shop::drawStartSpots(engine::arc4random);
    for (int i = kFirstMixed; i <= kCandies; ++i) {
        char line[32];
        std::snprintf(line, sizeof line, "random[%d] %d", i, startSpot(i));
        engine::log(line);
    }
    addCandies();
    run(engine::sequence(engine::wait(kDropAfter), FxSoundAction::create("OBJECT IN.mp3", kDropSound, 0)));
    candy_shop::repeatHandHint(*this);
    scheduleOnce(&phase7_candyView1::EntrySound, kEntryVoice);
    return true;
}

void phase7_candyView1::addShopkeeper() {
    auto keeper = engine::SkeletonNode::create("Shopkeeper.json", "Shopkeeper.atlas");
    shopkeeper_ = add(std::move(keeper), 0);
    // The negative x scale mirrors him about his own origin and leaves his height alone. The
    // shadow, being his child, is mirrored and scaled along with him.
    shopkeeper_->setScale(-kShopkeeperScale, kShopkeeperScale);
    shopkeeper_->setPosition(kShopkeeperFrom);
    queueWalk(*shopkeeper_, 2);
    shopkeeper_->run(engine::moveTo(kWalkIn, kShopkeeperAt));
    engine::Sprite* shadow = createSprite(shopkeeper_, "Phase2_charShadow.png", kShadow, -1);
    shadow->setScale(kShadowScale);
    shadow->setOpacity(kShadowOpacity);
}

void phase7_candyView1::addStand() {
    createSprite(this, "candyview1_stand.png", kStand, 0);
    for (int k = 1; k <= candy_shop::kKinds; ++k) {
        plates_[static_cast<std::size_t>(k)] =
            createSprite(this, candy_shop::platePicture(k), kPlates[static_cast<std::size_t>(k)], kPlateZ);
        plate(k)->setScale(kPlateScale);
    }
}

// Candies 1..24 are set straight onto their own spots. Each later one takes the spot drawn for it
// and hangs 1000 points above until the fall: with start spot 30, at {408, 391}, it begins at
// {408, 1391}.
void phase7_candyView1::addCandies() {
    for (int n = 1; n <= kCandies; ++n) {
        candies_[static_cast<std::size_t>(n)] = createSprite(this, candy_shop::candyPicture(n), {}, kMixedZ);
        if (n < kFirstMixed) {
            candy(n)->setPosition(homeSpot(n));
            continue;
        }
        const Vec2 spot = homeSpot(startSpot(n));
        candy(n)->setPosition({spot.x, spot.y + kDropHeight});
        candy(n)->run(engine::sequence(engine::wait(kDropAfter), engine::moveTo(kDrop, spot)));
    }
}

// A plain lookup without a range check: spot must be 1..46, and 0 gives the filler at the origin.
Vec2 phase7_candyView1::homeSpot(int spot) const {
    return kSpots[static_cast<std::size_t>(spot)];
}
