/*
 * Drives four sprites that point the player at something; they are built once and then moved,
 * faded or hidden rather than removed. The layer owns them, and the raw pointers kept here only
 * refer to its children. Each start method stops its sprite's old actions, resets what an earlier
 * hint may have changed and runs a new sequence. The slide and the blink share one hand, so
 * starting either ends the other.
 */
#include "toolkit/hint_animation.h"

#include "engine/actions/actions.h"
#include "engine/scene/sprite.h"
#include "toolkit/scene_helpers.h"

namespace {

using namespace engine;

constexpr int kArrowZ = 20;
constexpr int kRingOnTop = 100000;
// A finite count that serves as endless: at one second for each tap pulse or arrow bob it lasts
// more than a century.
constexpr unsigned kEndless = 4294967294u;

constexpr float kSlidePause = 0.2f;

constexpr float kRingFade = 0.01f;
constexpr float kRingLarge = 0.8f;
constexpr float kRingSmall = 0.3f;
constexpr float kRingSwing = 0.5f;
constexpr float kRingRest = 0.01f;

constexpr float kArrowStep = 15;
constexpr float kArrowSwing = 0.5f;
// Indexed by the `direction` argument, so the order must stay: 0 is {0, -15}, down, and 5 is {15,
// 15}, up-right.
constexpr Vec2 kArrowOffsets[] = {
    {0, -kArrowStep},           {0, kArrowStep},          {kArrowStep, 0},           {-kArrowStep, 0},
    {-kArrowStep, -kArrowStep}, {kArrowStep, kArrowStep}, {kArrowStep, -kArrowStep}, {-kArrowStep, kArrowStep}};

constexpr float kTapSmall = 0.8f;
constexpr float kTapPress = 0.3f;
constexpr float kTapHold = 0.1f;
constexpr float kTapRest = 0.3f;

constexpr float kBlinkIn = 0.5f;
constexpr float kBlinkShown = 0.5f;
constexpr float kBlinkOut = 0.3f;
constexpr float kBlinkGone = 0.2f;

constexpr Vec2 kTopLeft{0, 1};

}  // namespace

HintAnimation::HintAnimation() {
    auto hand = Sprite::create(kHandPicture);
    // Made while `hand` still holds its sprite; once that is moved into the layer, the pointer is
    // null and its texture out of reach.
    auto tapHand = std::make_unique<Sprite>(hand->texture());
    hand->setPosition(kBuiltAway);
    hand->setOpacity(0);
    hand_ = add(std::move(hand));

    auto ring = Sprite::create(kRingPicture);
    ring->setPosition(kBuiltAway);
    ring->setOpacity(0);
    ring_ = add(std::move(ring));

    tapHand->setAnchor(kTopLeft);
    tapHand->setVisible(false);
    tapHand_ = add(std::move(tapHand));

    arrow_ = createSprite(this, kArrowPicture, kParked, kArrowZ);
}

void HintAnimation::OneWayHintAnimation(float delay, float fromX, float fromY, float toX, float toY, int repeatCount,
                                        int moveSeconds) {
    // Both ends shift alike so that the fingertip, not the hand's centre, follows the path: a
    // fromX of 100 puts the centre at 150.
    const Vec2 from{fromX + kFingertipOffset, fromY};
    const Vec2 to{toX + kFingertipOffset, toY};
    hand_->stopAllActions();
    hand_->setRotation(0);
    hand_->setPosition(from);
    // The jump back to the start is made while the hand is hidden, so the slides are seen in one
    // direction only.
    auto slide = sequence(engine::moveTo(static_cast<float>(moveSeconds), to), hide(), engine::moveTo(0, from),
                          wait(kSlidePause), show());
    // Shown as it fades in: a hint stopped in the pause between two slides was left hidden.
    hand_->run(sequence(wait(delay), fadeIn(0), show(), repeat(std::move(slide), static_cast<unsigned>(repeatCount)),
                        place(kParked)));
}

void HintAnimation::HideHint() {
    for (Sprite* sprite : {hand_, ring_}) {
        sprite->stopAllActions();
        sprite->setPosition(kHiddenAway);
        sprite->setOpacity(0);
    }
    arrow_->stopAllActions();
    arrow_->setPosition(kParked);
    arrow_->setAnchor({0.5f, 0.5f});
    tapHand_->stopAllActions();
    tapHand_->setPosition(kParked);
}

void showRingHint(Sprite& ring, Vec2 position, float delay, float firstScale, int z) {
    ring.setScale(firstScale);
    // Without this, the endless pulse of an earlier hint would go on beside the new one, both
    // setting the scale.
    ring.stopAllActions();
    ring.setLocalZOrder(z);
    // Runs beside the pulse below, which does not wait for the delay. Opacity is left alone until
    // the delay is over, so a ring put away by hideRingHint pulses unseen until then.
    ring.run(sequence(wait(delay), fadeTo(kRingFade, 255), call([&ring] { ring.setScale(kRingLarge); })));
    ring.setVisible(true);
    ring.setPosition(position);
    ring.run(repeatForever(
        sequence(scaleTo(kRingSwing, kRingSmall), wait(kRingRest), scaleTo(kRingSwing, kRingLarge), wait(kRingRest))));
}

void hideRingHint(Sprite& ring) {
    ring.stopAllActions();
    ring.setPosition(HintAnimation::kHiddenAway);
    ring.setOpacity(0);
}

void HintAnimation::RoundHint(Vec2 position, float delay) {
    ring_->setRotation(0);
    showRingHint(*ring_, position, delay, 1, kRingOnTop);
}

void HintAnimation::HideRoundHint() {
    hideRingHint(*ring_);
}

void HintAnimation::ShowArrowHint(Vec2 position, float rotation, float delay, int direction) {
    arrow_->stopAllActions();
    const bool known = direction >= 0 && direction < static_cast<int>(std::size(kArrowOffsets));
    // With position (200, 300) and direction 0 the arrow swings between (200, 285) and (200, 300).
    // An unknown direction gives a zero offset, so both moves of the bob end on the same point.
    const Vec2 offset = known ? kArrowOffsets[direction] : Vec2{};
    arrow_->setRotation(rotation);
    auto bob = sequence(engine::moveTo(kArrowSwing, position + offset), engine::moveTo(kArrowSwing, position));
    arrow_->run(sequence(wait(delay), place(position), repeat(std::move(bob), kEndless)));
}

void HintAnimation::HideArrowHint() {
    arrow_->stopAllActions();
    arrow_->setPosition(kParked);
}

void HintAnimation::ShowTapHintHand(Vec2 position, float rotation, float delay) {
    tapHand_->stopAllActions();
    // Hidden through the delay, since the hand is put on its new place at once.
    tapHand_->setVisible(false);
    tapHand_->setAnchor(kTopLeft);
    tapHand_->setRotation(rotation);
    tapHand_->setPosition(position);
    auto pulse = sequence(scaleTo(kTapPress, kTapSmall), wait(kTapHold), scaleTo(kTapPress, 1), wait(kTapRest));
    tapHand_->run(sequence(wait(delay), show(), repeat(std::move(pulse), kEndless)));
}

void HintAnimation::BlinkHint(Vec2 position, int times) {
    hand_->stopAllActions();
    hand_->setRotation(0);
    // A slide stopped in its pause leaves the hand invisible, and the fades below change only its
    // opacity.
    hand_->setVisible(true);
    hand_->setPosition(position);
    // The hand is then placed but keeps the opacity it had. A negative count must not reach the
    // cast, which would turn it into billions of blinks.
    if (times <= 0) return;
    auto blink = sequence(fadeIn(kBlinkIn), wait(kBlinkShown), fadeOut(kBlinkOut), wait(kBlinkGone));
    hand_->run(repeat(std::move(blink), static_cast<unsigned>(times)));
}
