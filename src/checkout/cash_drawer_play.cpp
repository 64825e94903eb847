// The cash drawer's play: pick a piece off the counter and drag it onto its compartment; let go anywhere else and
// it slides back to its place.

#include "checkout/cash_drawer_scene.h"
#include "engine/actions/actions.h"
#include "engine/audio/audio.h"
#include "engine/scene/sprite.h"
#include "toolkit/hint_animation.h"
#include "toolkit/particle_setup.h"
#include "toolkit/scene_helpers.h"
#include "toolkit/setting_panel.h"
#include "toolkit/timed_actions.h"

namespace {

using engine::Vec2;

constexpr std::uint8_t kJustPicked = 254;  // For 0.8 s after a pick-up a piece cannot be taken again.
constexpr float kJustPickedSeconds = 0.8f;
constexpr float kPickLock = 0.5f;
constexpr float kHangsAbove = 50;
constexpr int kHeldZ = 40, kPlacedZ = 39, kSentBackZ = 30;
constexpr float kSettle = 0.2f;
constexpr float kSparkleDelay = 0.5f;
constexpr float kSendBack = 0.4f;
constexpr float kSwishAfter = 0.3f, kSwish = 0.24f;

// The drawer shuts and the money with it; then the celebration and on to bag packing.
constexpr Vec2 kDrawerClosed{510, 563};
constexpr float kCloseAfter = 1.5f, kDrawerSlides = 0.3f;
constexpr float kCelebrateAfter = 1.0f;

}  // namespace

bool MoneyCollection::onTouchBegan(const engine::Touch& touch) {
    touch_ = layerPoint(touch);
    // A lift that never arrived leaves a piece in the hand: it goes back to the counter first.
    if (heldPiece_ != 0) sendHeldHome();
    for (int n = 1; n <= payment_.count; ++n) {
        if (pieces_[n]->boundingBox().contains(touch_) && !placed_[n] && !pickLocked_ && pieces_[n]->opacity() == 255) {
            pickUp(n);
        }
    }
    return true;
}

void MoneyCollection::pickUp(int piece) {
    engine::Sprite* sprite = pieces_[piece];
    sprite->setOpacity(kJustPicked);
    sprite->run(engine::sequence(engine::wait(kJustPickedSeconds), engine::fadeTo(0, 255)));
    settingPanel()->setVisible(false);
    pickLocked_ = true;
    hint_mouny->HideHint();
    scheduleOnce(&MoneyCollection::funtouchon, kPickLock);
    heldPiece_ = piece;
    engine::Audio::current().playEffect("Tap button.mp3");
}

void MoneyCollection::onTouchMoved(const engine::Touch& touch) {
    touch_ = layerPoint(touch);
    if (heldPiece_ == 0) return;
    engine::Sprite* held = pieces_[heldPiece_];
    held->setPosition({touch_.x, touch_.y + kHangsAbove});
    held->setLocalZOrder(kHeldZ);
    const int kind = payment_.kinds[heldPiece_];
    if (checkout::dropsInto(kind, held->boundingBox())) dropIntoDrawer();
}

void MoneyCollection::dropIntoDrawer() {
    const int kind = payment_.kinds[heldPiece_];
    const checkout::MoneyKind& compartment = checkout::moneyKind(kind);
    settingPanel()->setVisible(true);
    appre();
    sortedOnce_ = true;
    if (compartment.clinks) engine::Audio::current().playEffect("coin drop.mp3");
    engine::Sprite* piece = pieces_[heldPiece_];
    funcoinDoneCheck();
    piece->run(engine::moveTo(kSettle, checkout::landingPoint(kind)));
    par_money->ResetParticle(false, compartment.sparkle, kSparkleDelay);
    heldPiece_ = 0;
}

void MoneyCollection::funcoinDoneCheck() {
    engine::Sprite* piece = pieces_[heldPiece_];
    piece->setLocalZOrder(kPlacedZ);
    ++placedCount_;
    placed_[heldPiece_] = true;
    // From now on the piece lies in the drawer and moves with it.
    piece->stopAllActions();
    piece->setScale(1);
    piece->setPosition(drawer_->toLocal(toWorld({touch_.x, touch_.y + kHangsAbove})));
    piece->moveTo(*drawer_, kPlacedZ);
    if (placedCount_ != payment_.count) return;
    scheduleOnce(&MoneyCollection::viewCompleteParticle, kCelebrateAfter);
    drawer_->run(engine::sequence(engine::wait(kCloseAfter), engine::moveTo(kDrawerSlides, kDrawerClosed)));
    scheduleOnce(&MoneyCollection::closedrawer, kCloseAfter);
}

void MoneyCollection::onTouchEnded(const engine::Touch& touch) {
    touch_ = layerPoint(touch);
    LogTouch(touch_, kPaddedTouchLog);
    if (heldPiece_ != 0) sendHeldHome();
}

void MoneyCollection::sendHeldHome() {
    settingPanel()->setVisible(true);
    engine::Sprite* piece = pieces_[heldPiece_];
    piece->setLocalZOrder(kSentBackZ);
    piece->run(engine::moveTo(kSendBack, kCounterSlot[heldPiece_]));
    run(engine::sequence(engine::wait(kSwishAfter), FxSoundAction::create("TOOL BACK IN PANNEL.mp3", kSwish, 0)));
    if (!sortedOnce_) showHint();
    heldPiece_ = 0;
}
