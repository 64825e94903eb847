/*
 * Builds the screen where one tap on a stand picks cake or candy, then opens the matching scene.
 * init puts everything in place and sets timers that show the hands, start the idle moves, ask the
 * question and finally open the lock on taps. From the tap on, control runs through choose,
 * particle and replacescene, each scheduling the next, with choice_ carrying the decision between
 * them. Input is off for that stretch and is switched on again here only if the next scene cannot
 * be opened.
 */
#include "levels/level7/choice_scene.h"

#include <string>

#include "engine/actions/actions.h"
#include "engine/audio/audio.h"
#include "engine/input/event_dispatcher.h"
#include "engine/scene/director.h"
#include "engine/scene/sprite.h"
#include "engine/skeleton/skeleton_node.h"
#include "globals/navigation.h"
#include "toolkit/hint_animation.h"
#include "toolkit/idle_loop.h"
#include "toolkit/particle_setup.h"
#include "toolkit/scene_helpers.h"
#include "toolkit/screen.h"
#include "toolkit/timed_actions.h"

ParticleSetup* selepart = nullptr;

namespace {

using engine::Vec2;

constexpr int kStandsZ = 2, kShopkeeperZ = 3, kHintsZ = 100, kBurstZ = 199;

constexpr Vec2 kCakeStand{819, 369};
constexpr Vec2 kCandyStand{267, 339};
constexpr float kHitAreaScale = 0.8f;  // A tap on the rim of a stand is not taken.
constexpr Vec2 kGoodsStart{753, 328};
// Entry 0 of this table and the next is unused, so that the index is also the number in the
// picture's file name.
constexpr Vec2 kCakes[] = {{}, {821, 597}, {817, 483}, {679, 356}, {718, 509}, {949, 357}, {815, 328}, {920, 503}};
constexpr Vec2 kCandies[] = {{},        {470, 445}, {338, 454}, {195, 455}, {62, 453},
                             {58, 336}, {197, 341}, {346, 345}, {474, 337}};

constexpr Vec2 kShopkeeperStart{-182, 60};
constexpr Vec2 kShopkeeperStop{600, 60};
constexpr float kShopkeeperScale = 0.75f;
constexpr float kWalk = 3.0f;
constexpr Vec2 kShadow{-7, 50};

constexpr Vec2 kCandyHint{296, 500}, kCakeHint{922, 500};
constexpr float kHandDelay = 0.5f;
constexpr float kBurstRise = 50;

// Seconds after the build.
constexpr float kFirstIdle = 3.1f, kQuestion = 3.2f, kStandsOpen = 5.5f, kHints = 3.0f;
// Seconds after a choice.
constexpr float kConfirm = 0.2f, kBurstDelay = 0.1f, kLeave = 1.5f, kIris = 1.5f;

}  // namespace

bool phase7_selectionView::init() {
    start({.analyticsName = "phase7_selectionView"});
    // Taps are ignored until funTouchON at 5.5 s, after the walk has ended and the question has
    // begun. The back key does not look at this lock.
    touchLock_ = true;
    selepart = add(ParticleSetup::create(), kBurstZ);
    engine::Director::current().events().setEnabled(true);
    // Hand 1 belongs to the candy stand and hand 2 to the cake stand, the reverse of the numbers
    // in Choice, so a Choice value must not be used as an index here.
    for (int stand = 1; stand <= 2; ++stand) tapHints_[stand] = add(HintAnimation::create(), kHintsZ);
    cakeLayer_ = add(std::make_unique<engine::Layer>(), kStandsZ);
    candyLayer_ = add(std::make_unique<engine::Layer>(), kStandsZ);
    addBackground("Phase7selectionView_bg-ipad.png");
    addStands();
    addShopkeeper();
    scheduleOnce(&phase7_selectionView::idealAnimation, kFirstIdle);
    scheduleOnce(&phase7_selectionView::entrySound, kQuestion);
    scheduleOnce(&phase7_selectionView::funTouchON, kStandsOpen);
    scheduleOnce(&phase7_selectionView::show_indication, kHints);
    return true;
}

void phase7_selectionView::addStands() {
    // Makes two sprites of the same picture: the visible stand and a hidden one at 0.8 of its
    // size, whose bounding box is what onTouchBegan tests. The caller's pointers are filled
    // through the two reference parameters.
    auto stand = [](engine::Node* layer, const char* file, Vec2 at, engine::Sprite*& shown, engine::Sprite*& hitArea) {
        shown = createSprite(layer, file, at);
        hitArea = createSprite(layer, file, at);
        hitArea->setScale(kHitAreaScale);
        hitArea->setVisible(false);
    };
    auto goods = [](engine::Node* layer, const char* format, const Vec2* places, int count) {
        for (int i = 1; i <= count; ++i) createSprite(layer, numbered(format, i), kGoodsStart)->setPosition(places[i]);
    };
    stand(cakeLayer_, "Phase7selectionView_cake-stand.png", kCakeStand, cakeStand_, cakeHitArea_);
    goods(cakeLayer_, "Phase7selectionView_cake0%d.png", kCakes, 7);
    stand(candyLayer_, "Phase7selectionView_candy-stand.png", kCandyStand, candyStand_, candyHitArea_);
    goods(candyLayer_, "Phase7selectionView_candy0%d.png", kCandies, 8);
}

void phase7_selectionView::addShopkeeper() {
    auto shopkeeper = engine::SkeletonNode::create("Shopkeeper.json", "Shopkeeper.atlas");
    shopkeeper_ = add(std::move(shopkeeper), kShopkeeperZ);
    shopkeeper_->setScale(kShopkeeperScale);
    shopkeeper_->setPosition(kShopkeeperStart);
    queueWalk(*shopkeeper_, 2);
    createSprite(shopkeeper_, "Phase2_charShadow.png", kShadow, -1);
    shopkeeper_->run(engine::moveTo(kWalk, kShopkeeperStop));
}

void phase7_selectionView::idealAnimation() {
    idleLoop(*shopkeeper_, kGlanceMoves,
             {.resetPose = false, .ownMove = "Laughing", .ownSound = "Shopkeepar_Laughing.mp3"});
}

void phase7_selectionView::entrySound() {
    engine::Audio::current().playEffect("WHAT WOULD YOU PREFR CAKE OR CANDY.mp3");
}

void phase7_selectionView::show_indication() {
    tapHints_[1]->ShowTapHintHand(kCandyHint, 0, kHandDelay);
    tapHints_[2]->ShowTapHintHand(kCakeHint, 0, kHandDelay);
}

void phase7_selectionView::funTouchON() {
    touchLock_ = false;
}

// The result is true in every case, also for locked taps and taps beside the stands; only a hit
// inside one of the hidden areas leads on to choose.
bool phase7_selectionView::onTouchBegan(const engine::Touch& touch) {
    touchPoint_ = layerPoint(touch);
    if (touchLock_) return true;
    if (candyHitArea_->boundingBox().contains(touchPoint_)) {
        choose(candy, kCandyBranch);
    } else if (cakeHitArea_->boundingBox().contains(touchPoint_)) {
        choose(cake, kCakeBranch);
    }
    return true;
}

// Runs once per decision, as with input off no second tap can start another chain of timers. The
// scene change is asked for 0.2 + 1.5 = 1.7 s after the tap.
void phase7_selectionView::choose(Choice choice, int branch) {
    runningView = branch;
    tapHints_[1]->HideHint();
    tapHints_[2]->HideHint();
    // Nothing more is taken here, not even the back key, until the branch has begun.
    engine::Director::current().events().setEnabled(false);
    choice_ = choice;
    scheduleOnce(&phase7_selectionView::particle, kConfirm);
}

void phase7_selectionView::particle() {
    engine::Audio::current().playEffect("TIME TO DO SOME DELICIOUS THINGS.mp3");
    // Any choice but cake counts as candy here. For the cake stand at {819, 369} the burst goes to
    // {819, 419}.
    const Vec2 stand = (choice_ == cake ? cakeStand_ : candyStand_)->position();
    selepart->ResetParticle(false, stand + Vec2{0, kBurstRise}, kBurstDelay);
    scheduleOnce(&phase7_selectionView::replacescene, kLeave);
}

void phase7_selectionView::replacescene() {
    // A true result ends the work here. After a failure runningView still holds the refused branch
    // until the next choice overwrites it.
    if (goTo(choice_ == cake ? Screen::cakeBuilding : Screen::candySorting, kIris)) return;
    // A branch that cannot be opened leaves the stands to be chosen again, rather than a dead screen.
    choice_ = none;
    engine::Director::current().events().setEnabled(true);
    show_indication();
}

void phase7_selectionView::onBackKey() {
    backToLevels();
}
