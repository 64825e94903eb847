// Bag packing's play: drag each thing into the bag's mouth, then the full bag into the trolley. A thing or the bag
// let go anywhere else goes straight back to its place.

#include <cstdio>

#include "checkout/bag_packing_scene.h"
#include "engine/actions/actions.h"
#include "engine/audio/audio.h"
#include "engine/scene/sprite.h"
#include "globals/layout.h"
#include "toolkit/hint_animation.h"
#include "toolkit/particle_setup.h"
#include "toolkit/scene_helpers.h"
#include "toolkit/setting_panel.h"

namespace {

using checkout::Chain;
using engine::Rect;
using engine::Vec2;

constexpr std::uint8_t kOnTable = 255, kPacked = 253;
constexpr int kBagFull = 2, kBagInTrolley = 3;
constexpr float kPickLock = 0.5f;
constexpr int kHeldZ = 10;
constexpr Vec2 kBagRing{682, 268}, kTrolleyRing{862, 436};

// Touching the bag's mouth with a thing packs it; it drops in and vanishes behind the bag's front. A gift box is shown
// so small that, hanging above the finger at the hand's end, it stays over the bag: held there, it goes in as well.
constexpr Rect kBagMouth{661, 258, 50, 20};
constexpr Rect kBagMouthForGifts{661, 258, 50, 90};
constexpr Vec2 kIntoBag{670, 304}, kBagRim{670, 330}, kBagBottom{670, 50};
constexpr float kUp = 0.1f, kDown = 0.2f, kVanish = 0.5f;
constexpr int kInBagZ = -1;
constexpr float kHandHintAgain = 5.0f;
constexpr float kBagHintSoon = 0.1f;

// Touching the trolley's mouth with the bag puts it in.
constexpr Rect kTrolleyMouth{835, 649, 60, 40};
constexpr Vec2 kIntoTrolley{830, 537}, kTrolleyRim{830, 570};
constexpr float kBagInTrolleyScale = 0.5f, kBagSettledScale = 0.3f;
constexpr int kInTrolleyZ = 1;
constexpr Vec2 kTrolleySparkle{808, 402};
constexpr float kLevelDone = 1.0f;
constexpr float kBackToIdle = 1.0f;

constexpr Vec2 kBagInBasket{672, 135};
constexpr int kBagBackInBasketZ = 4;

float packedScale(Chain chain) {
    switch (chain) {
        case Chain::candy: return 0.9f;
        case Chain::cake: return 0.35f;
        default: return 1;
    }
}

}  // namespace

bool BagPackingView::onTouchBegan(const engine::Touch& touch) {
    const Vec2 point = layerPoint(touch);
    // A lift that never arrived leaves something in the hand: it goes back to its place first.
    sendHeldHome();
    // Goods lie over one another on the table: the one that shows under the finger is taken.
    int picked = 0;
    for (int i = 1; i <= itemCount_; ++i) {
        if (!items_[i]->drawnBox().contains(point) || items_[i]->opacity() != kOnTable || isTouchLocked_) continue;
        if (showsOver(*items_[i], picked == 0 ? nullptr : items_[picked], point)) picked = i;
    }
    if (picked != 0) pickItem(picked);
    if (bag_->boundingBox().contains(point) && bag_->tag() == kBagFull && !isTouchLocked_) pickBag();
    return true;
}

void BagPackingView::pickItem(int item) {
    settingPanel()->setVisible(false);
    hint_bagpacking->HideHint();
    hint_bagpacking->RoundHint(kBagRing, 0);
    engine::Audio::current().playEffect("Tap button.mp3");
    isTouchLocked_ = true;
    scheduleOnce(&BagPackingView::funTouchON, kPickLock);
    selectedItem_ = item;
    for (int i = 1; i <= itemCount_; ++i) items_[i]->stopAllActions();
    // The pulse ends; the thing comes up at its own size, so that it reaches the bag where the hand shows.
    items_[item]->setScale(itemScale_);
    pickReaction();
}

void BagPackingView::pickBag() {
    settingPanel()->setVisible(false);
    hint_bagpacking->HideHint();
    unschedule(&BagPackingView::baginTrollyhint);
    bag_->stopAllActions();
    hint_bagpacking->RoundHint(kTrolleyRing, 0);
    engine::Audio::current().playEffect("Tap button.mp3");
    isTouchLocked_ = true;
    scheduleOnce(&BagPackingView::funTouchON, kPickLock);
    selectedItem_ = itemCount_ + 1;
}

void BagPackingView::onTouchMoved(const engine::Touch& touch) {
    const Vec2 point = layerPoint(touch);
    const Vec2 hanging{point.x, point.y + static_cast<float>(I5_Width)};
    if (holdsItem()) {
        dragItem(hanging);
    } else if (holdsBag()) {
        dragBag(hanging);
    }
}

void BagPackingView::dragItem(Vec2 hanging) {
    engine::Sprite* item = items_[selectedItem_];
    item->setPosition(hanging);
    item->setLocalZOrder(kHeldZ);
    const Rect& mouth = handOver_.chain == Chain::cake ? kBagMouthForGifts : kBagMouth;
    if (item->boundingBox().meets(mouth)) packItem(selectedItem_);
}

void BagPackingView::packItem(int i) {
    engine::Sprite* item = items_[i];
    packing_.pack(i);
    hint_bagpacking->HideRoundHint();
    item->setOpacity(kPacked);
    engine::Audio::current().playEffect("put sound.mp3");
    isTouchLocked_ = true;
    scheduleOnce(&BagPackingView::funTouchON, kPickLock);
    selectedItem_ = 0;
    item->setScale(packedScale(handOver_.chain));
    settingPanel()->setVisible(true);

    auto inBag = [this](Vec2 point) { return bag_->toLocal(toWorld(point)); };
    item->setPosition(inBag(kIntoBag));
    item->moveTo(*bag_, kInBagZ);
    item->run(engine::sequence(engine::moveTo(kUp, inBag(kBagRim)), engine::moveTo(kDown, inBag(kBagBottom))));
    item->run(engine::sequence(engine::wait(kVanish), engine::scaleTo(0, 0)));
    appre();
    BagPackpar->ResetParticle(false, kIntoBag, 0.1f);
    unschedule(&BagPackingView::funHandhint);
    scheduleOnce(&BagPackingView::funHandhint, kHandHintAgain);
    if (packing_.full()) {
        bag_->setTag(kBagFull);
        engine::Audio::current().playEffect("place the bag into another trolly.mp3");
        scheduleOnce(&BagPackingView::baginTrollyhint, kBagHintSoon);
    }
    packReactions();
}

void BagPackingView::dragBag(Vec2 hanging) {
    settingPanel()->setVisible(false);
    bag_->setPosition(hanging);
    bag_->setLocalZOrder(kHeldZ);
    if (bag_->boundingBox().meets(kTrolleyMouth)) dropBagIntoTrolley();
}

void BagPackingView::dropBagIntoTrolley() {
    engine::Audio::current().playEffect("put sound.mp3");
    selectedItem_ = 0;
    hint_bagpacking->HideRoundHint();
    bag_->setTag(kBagInTrolley);
    bag_->setScale(kBagInTrolleyScale);

    auto inTrolley = [this](Vec2 point) { return trolleyBack_->toLocal(toWorld(point)); };
    bag_->setPosition(inTrolley(kIntoTrolley));
    bag_->moveTo(*trolleyBack_, kInTrolleyZ);
    const Vec2 settled = inTrolley({static_cast<float>(830.0 - I5_Width / 2.3), 420});
    bag_->run(
        engine::sequence(engine::moveTo(kUp, inTrolley(kTrolleyRim)),
                         engine::together(engine::scaleTo(kDown, kBagSettledScale), engine::moveTo(kDown, settled))));
    BagPackpar->ResetParticle(false, kTrolleySparkle, 0.1f);
    scheduleOnce(&BagPackingView::viewCompletePar, kLevelDone);
    bagReactions();
    appre();
    scheduleOnce(&BagPackingView::idealAnimation, kBackToIdle);
}

void BagPackingView::onTouchEnded(const engine::Touch& touch) {
    const Vec2 point = layerPoint(touch);
    LogTouch(point, kPaddedTouchLog);
    settingPanel()->setVisible(true);
    sendHeldHome();
}

void BagPackingView::sendHeldHome() {
    if (holdsItem()) {
        const int i = selectedItem_;
        unschedule(&BagPackingView::funHandhint);
        scheduleOnce(&BagPackingView::funHandhint, kHandHintAgain);
        selectedItem_ = 0;
        if (!packing_.anyPacked()) {
            const bool gift = handOver_.chain == Chain::cake;
            pulseHinted(gift ? 0.3f : 0.9f, gift ? 0.35f : 1);
        }
        items_[i]->setLocalZOrder(i + 3);
        items_[i]->setPosition(itemSlot_[i]);
        hint_bagpacking->HideRoundHint();
    } else if (holdsBag()) {
        unschedule(&BagPackingView::baginTrollyhint);
        scheduleOnce(&BagPackingView::baginTrollyhint, kHandHintAgain);
        selectedItem_ = 0;
        bag_->setLocalZOrder(kBagBackInBasketZ);
        bag_->setPosition(kBagInBasket);
        hint_bagpacking->HideRoundHint();
    }
}
