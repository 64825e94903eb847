// The shelf puzzle's screen: the shelf with its seven gaps, the panel of pieces rising from below, and the
// shopkeeper's opening.

#include "levels/level2/shelf_puzzle_scene.h"
#include "engine/actions/actions.h"
#include "engine/core/random.h"
#include "engine/scene/sprite.h"
#include "engine/skeleton/skeleton_node.h"
#include "globals/handover.h"
#include "globals/navigation.h"
#include "levels/level2/shelf_help.h"
#include "toolkit/idle_loop.h"
#include "toolkit/particle_setup.h"
#include "toolkit/scene_helpers.h"
#include "toolkit/timed_actions.h"

namespace {

using engine::Vec2;

// Equals the panel's wait plus its rise, 3.5 + 0.5. If those grow, this should grow too, so that
// play doesn't start on moving pieces.
constexpr float kOpeningLock = 4.0f;
constexpr int kParticleZ = 100;
// The goods' sounds of the opening: one comes in, one goes out.
constexpr float kObjectInAfter = 4.5f, kObjectIn = 0.31f, kObjectOutAfter = 2.95f, kObjectOut = 0.42f;
constexpr int kSaleSignZ = 1, kStallZ = 0;

constexpr Vec2 kPanelHidden{512, -200}, kPanelShown{512, 140};
// kPieceY has to match the y in panelPlace, where sendHome returns a piece; otherwise it would
// come to rest at another height than it first rose to.
constexpr float kPieceHiddenY = -200, kPieceY = 128, kBubbleY = 140;
constexpr float kRiseAfter = 3.5f, kRise = 0.5f, kPanelSound = 0.42f;
constexpr int kPanelZ = 10, kBubbleZ = 11, kPieceZ = 12;
// Pieces are tagged from 1000 and gaps from 100, so looking up a gap by its item doesn't find the
// piece of that item.
constexpr int kPieceTagFrom = 1000;
constexpr std::uint8_t kEmptyPlaceOpacity = 250;

constexpr Vec2 kShopkeeperOff{-210, 60}, kShopkeeperIn{110, 60}, kShopkeeperGone{-250, 60};
constexpr float kShopkeeperScale = 0.65f;
constexpr int kShopkeeperZ = 5;
// The shopkeeper's opening: the walk in, the words, a moment's idling and the walk off.
constexpr float kWalkInAfter = 2.0f, kWalkIn = 0.5f, kSpeechAfter = 0.25f, kSpeech = 2.08f, kIdleAfter = 0.25f,
                kWalkOffAfter = 0.5f, kWalkOff = 0.5f;
constexpr int kShadowZ = -1;
constexpr Vec2 kShadowAt{-7, 40};
constexpr float kShadowScale = 0.65f;
constexpr std::uint8_t kShadowOpacity = 200;

constexpr float kHandScale = 0.7f;
constexpr int kHandZ = 100;
constexpr float kFirstHint = 6.0f;

}  // namespace

// The shelf comes first because it draws the stock, and the pieces, the gaps and their pictures
// all depend on it. The hand's first showing at 6 s falls after the panel has risen at 4 s, so it
// can start from a resting piece.
bool Phase2_View1_ZigPuzzel::init() {
    start({.analyticsName = "Phase2_View1_ZigPuzzel", .newLockReplaces = true});
    runningView = 2;
    SetTouchOffWithDuration(kOpeningLock);
    particleLayer_ = add(ParticleSetup::create(), kParticleZ);
    addShelf();
    addPanel();
    for (int item = 1; item <= level2::kItems; ++item) addItem(item);
    addShopkeeper();
    run(engine::sequence(engine::wait(kObjectInAfter), FxSoundAction::create("OBJECT IN.mp3", kObjectIn, 0),
                         engine::wait(kObjectOutAfter), FxSoundAction::create("OBJECT OUT.mp3", kObjectOut, 0)));
    hand_ = createSprite(this, "Common_Indication_Hand.png", Vec2{}, kHandZ);
    hand_->setScale(kHandScale);
    hand_->setAnchor({0.05f, 0.95f});
    hand_->setVisible(false);
    // The same tilt that showHandIndication starts from.
    hand_->setRotation(-40);
    level2::repeatHandHint(*this, kHandHintEvery, kFirstHint);
    return true;
}

void Phase2_View1_ZigPuzzel::addShelf() {
    addBackground("Ph2_V1_bg-ipad.png");
    createSprite(this, "Ph2_V1_sale.png", level2::kSaleSign, kSaleSignZ);
    // The draw goes into the global, not just the member, because the list shopping reads it there
    // to fill its own shelf with the same stock.
    Phase2_MainBunch = level2::drawStock();
    mainBunch_ = Phase2_MainBunch;
    createSprite(this, "Ph2_V1_MainDis_stall.png", level2::kStall, kStallZ);
}

// The panel's sound waits as long as the panel itself, so it starts with the rise.
void Phase2_View1_ZigPuzzel::addPanel() {
    zigPanel_ = createSprite(this, "Ph2_V1_Zig_panel.png", kPanelHidden, kPanelZ);
    zigPanel_->run(engine::sequence(engine::wait(kRiseAfter), engine::moveTo(kRise, kPanelShown)));
    run(engine::sequence(engine::wait(kRiseAfter), FxSoundAction::create("Panel Entry.mp3", kPanelSound, 0)));
}

// Builds one item's row on the shelf and, if a piece belongs to that item, the piece and its
// bubble on the panel. The piece part must run first, since it chooses which copy the shelf part
// leaves empty.
void Phase2_View1_ZigPuzzel::addItem(int item) {
    for (int j = 1; j <= level2::kPieces; ++j) {
        if (pieceItemOf(j) != item) continue;
        // The remainder plus one gives a copy from 1 to 3: a draw of 7 leaves 1, so copy 2 is
        // missing. An item without a piece keeps 0, which matches no copy, and its three goods all
        // stand on the shelf.
        missingCopy_[item] = static_cast<int>(engine::arc4random() % 3) + 1;
        // Pieces stand 135 apart: piece 1 at x 105, piece 7 at 915.
        const float x = panelPlace(j).x;
        engine::Sprite* piece = createSprite(this, level2::piecePicture(mainBunch_, item), {x, kPieceHiddenY}, kPieceZ);
        piece->setTag(item + kPieceTagFrom);
        // The same wait and time as the panel's, so that piece, bubble and panel come up together.
        piece->run(engine::sequence(engine::wait(kRiseAfter), engine::moveTo(kRise, {x, kPieceY})));
        zigPiece_[j] = piece;
        engine::Sprite* bubble = createSprite(this, "Ph2_V1_Zig_bubble.png", {x, kPieceHiddenY}, kBubbleZ);
        bubble->run(engine::sequence(engine::wait(kRiseAfter), engine::moveTo(kRise, {x, kBubbleY})));
        zigBubble_[j] = bubble;
    }
    for (int copy = 3; copy >= 1; --copy) {
        const Vec2 at = level2::shelfPlace(mainBunch_, item, copy);
        engine::Sprite* shadow =
            createSprite(this, level2::shadowPicture(mainBunch_, item), {at.x, at.y - level2::kShadowDrop});
        shadow->setAnchor({0.5f, 0});
        const bool empty = copy == missingCopy_[item];
        engine::Sprite* good = createSprite(
            this, empty ? level2::emptyPlacePicture(mainBunch_, item) : level2::goodsPicture(mainBunch_, item), at);
        // Only the gap gets a tag, by which emptyPlaceOf finds it during play. It stands at the
        // same shelf place and with the same anchor as a real good, so changing its picture later
        // is enough to fill it.
        if (empty) {
            good->setOpacity(kEmptyPlaceOpacity);
            good->setTag(item + kEmptyPlaceTag);
        }
        good->setAnchor({0.5f, 0});
        mainItem_[item][copy] = good;
    }
}

// One sequence drives the whole visit, so a longer step pushes back those after it. He sets off at
// 2 s, arrives at 2.5 s and speaks from 2.75 s. The callbacks use the scene through `this`; they
// run on the shopkeeper, a node added to this same scene.
void Phase2_View1_ZigPuzzel::addShopkeeper() {
    auto skeleton = engine::SkeletonNode::create("Shopkeeper.json", "Shopkeeper.atlas");
    skeleton->setScale(kShopkeeperScale);
    skeleton->setPosition(kShopkeeperOff);
    shopkeeper_ = add(std::move(skeleton), kShopkeeperZ);
    setWalk(*shopkeeper_, 1);
    // As a child of the shopkeeper the shadow walks along with him, and its z of -1 puts it behind
    // him.
    engine::Sprite* shadow = createSprite(shopkeeper_, "Phase2_charShadow.png", kShadowAt, kShadowZ);
    shadow->setScale(kShadowScale);
    shadow->setOpacity(kShadowOpacity);
    shopkeeper_->run(engine::sequence(engine::wait(kWalkInAfter), engine::moveTo(kWalkIn, kShopkeeperIn),
                                      engine::call([this] { char_speakingAnimation(); }), engine::wait(kSpeechAfter),
                                      FxSoundAction::create("TIME TO PUT THE THINGS PROPERLY .mp3", kSpeech, 0),
                                      engine::wait(kIdleAfter), engine::call([this] { char_idealAnimation(); }),
                                      engine::wait(kWalkOffAfter), engine::moveTo(kWalkOff, kShopkeeperGone)));
}

void Phase2_View1_ZigPuzzel::char_speakingAnimation() {
    // Clearing drops the walk and anything queued, so the lips move at once and not after it.
    shopkeeper_->clearTracks();
    shopkeeper_->setAnimation(1, "Lipsing", false);
}

// Called shortly before the walk off. Clearing the tracks alone would leave the skeleton in the
// pose that the speech ended in, hence the reset to the setup pose before new animations start.
void Phase2_View1_ZigPuzzel::char_idealAnimation() {
    shopkeeper_->clearTracks();
    shopkeeper_->setToSetupPose();
    setWalk(*shopkeeper_, 1);
    // These are queued on track 1 and play one after another, once each.
    for (const char* next : {"Idle_EB", "Happy", "Idle_EB"}) {
        shopkeeper_->addAnimation(1, next, false);
    }
    // The looping entry comes last, so the track doesn't run out however long he stays.
    shopkeeper_->addAnimation(1, "Idle", true);
}
