// The list shopping's screen: the full shelf, the trolley in two halves, the hint panel with its three list bubbles,
// and the checkout's list of what will be bought.

#include "levels/level2/list_shopping_scene.h"
#include "engine/actions/actions.h"
#include "engine/scene/sprite.h"
#include "engine/skeleton/skeleton_node.h"
#include "globals/handover.h"
#include "globals/navigation.h"
#include "levels/level2/chore_popup.h"
#include "levels/level2/shelf_help.h"
#include "toolkit/hint_animation.h"
#include "toolkit/particle_setup.h"
#include "toolkit/scene_helpers.h"
#include "toolkit/timed_actions.h"

namespace {

using engine::Vec2;

// The popup, the hint layer and the hand lie above the trolley's two halves (15 and 25) and the
// panel (50). The particles at 500 also cover the popup, and the hint layer at 1000 covers them in
// turn.
constexpr int kParticleZ = 500, kPopupZ = 100, kHintZ = 1000, kHandZ = 100;
constexpr float kBuildLock = 1.0f;

// The trolley is split into two layers so that the baby and the mother, who ride in the back one,
// are covered by the front half. A good given a z between 15 and 25 looks as if it lay inside.
constexpr int kTrolleyBackZ = 15, kTrolleyFrontZ = 25;
constexpr Vec2 kTrolleyBack{257, 180}, kTrolleyShadow{295, 67}, kTrolleyFront{260, 172};
// Tyre places are measured within the trolley half that carries them, not on the screen, because
// the tyres are children of those sprites.
constexpr Vec2 kBackTyres[] = {{118, 31}, {280, 35}};
constexpr Vec2 kFrontTyres[] = {{97, 3}, {263, 3}};
constexpr Vec2 kPlaceholderMomAt{110, 45};
constexpr float kPlaceholderMomScale = 0.5f;

constexpr Vec2 kPanelBelow{725, -90};
constexpr int kPanelZ = 50;

constexpr float kHandScale = 0.7f;
constexpr float kFirstHint = 7.0f;

}  // namespace

// The stock has to be known before the goods and the panel are built, since both choose their
// pictures by mainBunch_. The hand starts hidden; its first showing is due after 7 s and the next
// ones 2.75 s apart.
bool Phase2_View2_shoppingView::init() {
    start({.analyticsName = "Phase2_View2_shoppingView", .newLockReplaces = true});
    runningView = 2;
    turnNo_ = 0;
    // The shelf puzzle stores its drawn stock in this global, so the child meets the same goods
    // here.
    mainBunch_ = Phase2_MainBunch;
    level2::fillCheckoutList(mainBunch_, candySelected);
    particleLayer_ = add(ParticleSetup::create(), kParticleZ);
    popupLayer_ = add(Phase2_popup::create(), kPopupZ);
    hintLayer_ = add(HintAnimation::create(), kHintZ);
    SetTouchOffWithDuration(kBuildLock);
    bg_ = addBackground("Ph2_V1_bg-ipad.png");
    createSprite(this, "Ph2_V1_sale.png", level2::kSaleSign, 1);
    createSprite(this, "Ph2_V1_MainDis_stall.png", level2::kStall, 0);
    addTrolley();
    addGoods();
    addHintPanel();
    hand_ = createSprite(this, "Common_Indication_Hand.png", Vec2{}, kHandZ);
    hand_->setScale(kHandScale);
    hand_->setAnchor({0.05f, 0.6f});
    hand_->setVisible(false);
    level2::repeatHandHint(*this, kHandHintEvery, kFirstHint);
    HintPanelOpen();
    run(engine::sequence(engine::wait(1.5f), FxSoundAction::create("LET ME DO SOME SHOPPING .mp3", 2.1f, 0)));
    return true;
}

// Both layers start at the same offset of -768. Whatever moves one has to move the other by the
// same amount, or the halves come apart.
void Phase2_View2_shoppingView::addTrolley() {
    trolleyBackLayer_ = add(std::make_unique<engine::Layer>(), kTrolleyBackZ);
    trolleyBackLayer_->setPosition({kTrolleyOffX, 0});
    engine::Sprite* back = createSprite(trolleyBackLayer_, "Phase1_Baby_Cahrt_back-part.png", kTrolleyBack, 2);
    createSprite(trolleyBackLayer_, "Ph2_V1_sadow.png", kTrolleyShadow, 1);
    trolleyFrontLayer_ = add(std::make_unique<engine::Layer>(), kTrolleyFrontZ);
    trolleyFrontLayer_->setPosition({kTrolleyOffX, 0});
    engine::Sprite* front = createSprite(trolleyFrontLayer_, "Phase1_Baby_Cahrt_front-part.png", kTrolleyFront, 0);
    // Tyres 1 and 2 belong to the back half, 3 and 4 to the front; entry 0 stays null. For t = 3
    // the place is kFrontTyres[0], {97, 3}, under the front sprite with z 1. The back tyres get z
    // -1 and so show behind their sprite.
    for (int t = 1; t <= 4; ++t) {
        const bool behind = t <= 2;
        trolleyTyre_[t] = createSprite(behind ? back : front, "Phase1_Baby_Cahrt_tyre.png",
                                       behind ? kBackTyres[t - 1] : kFrontTyres[t - 3], behind ? -1 : 1);
    }
    auto baby = engine::SkeletonNode::create("cat_baby_front.json", "cat_baby_front.atlas");
    baby->setScale(kBabyScale);
    baby->setPosition(kBabyAt);
    // With z 5 the baby sits in front of the trolley's back (2), while the mother at -5 stands
    // behind both it and the shadow (1).
    baby_ = trolleyBackLayer_->add(std::move(baby), 5);
    auto mom = engine::SkeletonNode::create("cat_1.json", "cat_1.atlas");
    mom->setScale(kPlaceholderMomScale);
    mom->setPosition(kPlaceholderMomAt);
    mom_ = trolleyBackLayer_->add(std::move(mom), -5);
}

// Indices run from 1 in both directions, so row 0 and column 0 of the arrays stay null. Shadow and
// good are stored under the same item and copy, which lets later code move or hide them as a pair.
void Phase2_View2_shoppingView::addGoods() {
    for (int item = 1; item <= level2::kItems; ++item) {
        for (int copy = 3; copy >= 1; --copy) {
            const Vec2 at = level2::shelfPlace(mainBunch_, item, copy);
            engine::Sprite* shadow =
                createSprite(this, level2::shadowPicture(mainBunch_, item), {at.x, at.y - level2::kShadowDrop}, 0);
            // The anchor at the bottom middle makes the shelf place the point where a good stands,
            // whatever its picture's height.
            shadow->setAnchor({0.5f, 0});
            mainItemShadow_[item][copy] = shadow;
            engine::Sprite* good = createSprite(this, level2::goodsPicture(mainBunch_, item), at, level2::shelfZ(copy));
            // The tag packs item and copy together, so a good can be traced back to its array
            // entry.
            good->setTag(level2::goodTag(item, copy));
            good->setAnchor({0.5f, 0});
            mainItem_[item][copy] = good;
        }
    }
}

// Everything in a slot hangs under its bubble, and the bubbles hang under the panel, so moving the
// panel carries them along.
void Phase2_View2_shoppingView::addHintPanel() {
    hintPanel_ = createSprite(this, "Ph2_V1_panel.png", kPanelBelow, kPanelZ);
    const engine::Size panel = hintPanel_->contentSize();
    for (int s = 1; s <= level2::kSlots; ++s) {
        // The bubbles' middles fall at 0.175, 0.505 and 0.835 of the panel's width for slots 1, 2
        // and 3.
        const double x = panel.width * 0.33 * s - panel.width * 0.155;
        engine::Sprite* bubble =
            createSprite(hintPanel_, "Ph2_V1_bubble.png", {static_cast<float>(x), panel.height * 0.53f}, 0);
        bubble->setTag(s);
        hintBubble_[s] = bubble;
        // Zero means that the slot has no good yet; real items count from 1.
        slotItem_[s] = 0;
        const engine::Size b = bubble->contentSize();
        // The picture and the hint button share this point. The picture starts hidden, so only the
        // button shows at first.
        const Vec2 inside{b.width * 0.5f, b.height * 0.4f};
        hintItem_[s] = createSprite(bubble, level2::listPicture(mainBunch_, s), inside, 0);
        hintItem_[s]->setVisible(false);
        hintItem_[s]->setTag(0);
        hintBtn_[s] = createSprite(bubble, "Ph2_V1_hint_btn.png", inside, 0);
        hintBtn_[s]->setTag(s);
        hintTick_[s] = createSprite(bubble, "Ph2_V1_tick.png", {b.width * 0.92f, b.height * 0.35f}, 0);
        hintTick_[s]->setVisible(false);
        hintTick_[s]->setTag(s);
    }
}
