// The weighing counter's touches: press the blinking button, watch the tag fly onto the bag, drag the bag into the
// cart; after the fifth bag the checkout follows.

#include "engine/actions/actions.h"
#include "engine/audio/audio.h"
#include "engine/core/random.h"
#include "engine/scene/director.h"
#include "engine/scene/label.h"
#include "engine/scene/sprite.h"
#include "engine/skeleton/skeleton_node.h"
#include "globals/layout.h"
#include "levels/level1/weighing_scene.h"
#include "toolkit/hint_animation.h"
#include "toolkit/scene_helpers.h"
#include "toolkit/screen.h"
#include "toolkit/setting_panel.h"

namespace {

using engine::Vec2;

constexpr float kBlink = 0.7f;
constexpr float kPrintAfter = 0.2f, kReactAfter = 0.3f;
constexpr float kPrintLock = 1.7f;
constexpr int kTagBehindZ = 5, kTagFrontZ = 100;
constexpr Vec2 kOutOfSlot{410, 356}, kOntoBag{736, 405}, kInSlot{410, 236};
constexpr float kRises = 0.4f, kHangs = 0.5f, kFlies = 0.4f;
// The printed tag takes 0.4 + 0.5 + 0.4 = 1.3 seconds to rise, hang and fly, so the bag's own tag
// appears just as the flying one hides. The sound comes slightly earlier, at 1.2.
constexpr float kTagShows = 1.3f, kTagSound = 1.2f, kDraggableAfter = 2.1f;

constexpr Vec2 kHintFrom{745, 410}, kHintTo{140, 224};
constexpr float kHintDelay = 0.5f;
constexpr int kHintRounds = -2;  // 2^32 - 2, taken as unsigned: until a grab stops it.
constexpr float kPulse = 0.7f, kPulseScale = 0.9f, kDroppedArrowScale = 0.7f;
constexpr int kHeldZ = 100;

constexpr Vec2 kCartMouth{101, 371};
constexpr float kIntoCart = 0.5f, kBagRestY = 110, kInCartScale = 0.7f;
constexpr unsigned kBagRestSpread = 108;
// Opacity doubles as the mark of a bag's state: 254 looks the same as 255, but onTouchBegan
// refuses to pick such a bag up again.
constexpr std::uint8_t kInCart = 254, kWaiting = 255;
constexpr float kSparkleAfter = 0.3f, kNextBag = 1.5f, kIdleAfterLanding = 1, kCheckoutAfter = 2.5f;
constexpr float kShadowBack = 0.7f;
constexpr int kSparkleZ = 10000;

}  // namespace

// Offers the one button that belongs to the current bag. Until expectedButton is set here,
// onTouchBegan ignores presses on the buttons.
void Shoping_view::touch_display() {
    if (buttonDown != 0) return;
    expectedButton = level1::kButtonOfBag[static_cast<std::size_t>(bagNo)];
    engine::Sprite* hint = buttonHint[static_cast<std::size_t>(expectedButton)];
    hint->run(engine::repeatForever(
        engine::sequence(engine::wait(kBlink), engine::show(), engine::wait(kBlink), engine::hide())));
    hint_Shop->BlinkHint({hint->position().x + 20, hint->position().y - 30}, 0);
}

// Handles both a press on the expected button and a grab of the waiting bag. Both store their
// number in selected, so buttonDown and bagDraggable tell whether it means a button or a bag.
bool Shoping_view::onTouchBegan(const engine::Touch& touch) {
    touchPos = layerPoint(touch);
    for (int i = 1; i <= kButtons; ++i) {
        const auto n = static_cast<std::size_t>(i);
        if (!buttonNormal[n]->boundingBox().contains(touchPos) || expectedButton != i) continue;
        engine::Audio::current().playEffect("Tap button.mp3");
        buttonDown = 1;
        scheduleOnce(&Shoping_view::Appriton_Sound, 0);
        buttonHint[n]->stopAllActions();
        buttonHint[n]->setVisible(false);
        buttonPressed[n]->setVisible(true);
        selected = i;
        hint_Shop->HideHint();
        // Clearing this makes the press count once: a second tap on the same button no longer
        // matches and cannot print another tag.
        expectedButton = 0;
        scheduleOnce(&Shoping_view::print_Prize, kPrintAfter);
        scheduleOnce(&Shoping_view::Idal_Effect1, kReactAfter);
    }
    for (int j = 1; j <= kBags; ++j) {
        engine::Sprite* bag = foodBag[static_cast<std::size_t>(j)];
        if (!bag->boundingBox().contains(touchPos) || bagDraggable == 0 || bag->opacity() != kWaiting) continue;
        for (int d = 1; d <= kBags; ++d) displayDigit[static_cast<std::size_t>(d)]->setVisible(false);
        hint_Shop->HideHint();
        settingPanel()->setVisible(false);
        engine::Audio::current().playEffect("put sound.mp3");
        bag->stopAllActions();
        bag->setScale(1);
        bagShadow->stopAllActions();
        bagShadow->setScale(1);
        bagShadow->setVisible(false);
        // The arrow is more than a hint: onTouchMoved tests the bag against its box, so its
        // position decides where a bag lands.
        cartArrow->setVisible(true);
        cartArrow->run(
            engine::repeatForever(engine::sequence(engine::scaleTo(kPulse, kPulseScale), engine::scaleTo(kPulse, 1))));
        selected = j;
    }
    return true;
}

// A pressed button also sets selected, but bagDraggable is 0 then, so sliding the finger off a
// button moves no bag.
void Shoping_view::onTouchMoved(const engine::Touch& touch) {
    touchPos = layerPoint(touch);
    if (bagDraggable == 0 || selected == 0) return;
    engine::Sprite* bag = foodBag[static_cast<std::size_t>(selected)];
    bag->setLocalZOrder(kHeldZ);
    // The bag rides above the finger by 1.7 times I5_Width; when that is 0 it sits right on the
    // finger.
    bag->setPosition({touchPos.x, touchPos.y + 1.7f * static_cast<float>(I5_Width)});
    // The bag lands as soon as the boxes meet, without waiting for the release. land() clears
    // bagDraggable and selected, so later moves of the same finger stop at the check above and
    // cannot land it twice.
    if (bag->boundingBox().meets(cartArrow->boundingBox())) land();
}

// Takes the dragged bag into the cart and sets up what follows, either the next bag or the
// checkout. It needs selected to hold a bag number.
void Shoping_view::land() {
    engine::Sprite* bag = foodBag[static_cast<std::size_t>(selected)];
    unschedule(&Shoping_view::Idal_Effect);
    // Animations still queued on the track are dropped, so the look down is not held up behind
    // them.
    customer->clearTracks();
    scheduleOnce(&Shoping_view::Appriton_Sound, 0);
    customer->addAnimation(1, "Down", false);
    scheduleOnce(&Shoping_view::Idal_Effect, kIdleAfterLanding);
    cartArrow->stopAllActions();
    cartArrow->setScale(1);
    cartArrow->setVisible(false);
    for (int d = 1; d <= kBags; ++d) displayDigit[static_cast<std::size_t>(d)]->setVisible(false);
    scheduleOnce(&Shoping_view::Tool_Partical, kSparkleAfter);
    // One step below the cart's front, so the front is drawn over the bag as it sinks in.
    bag->setLocalZOrder(cartFront->localZOrder() - 1);
    const float restX = static_cast<float>(engine::arc4random() % kBagRestSpread);
    // The bag goes to the mouth first, then drops and shrinks together, one second in all. That
    // ends before the next bag sets off at 1.5. The random x, from 0 to 107, keeps the bags from
    // piling up on one spot.
    bag->run(engine::sequence(
        engine::moveTo(kIntoCart, kCartMouth),
        engine::together(engine::moveTo(kIntoCart, {restX, kBagRestY}), engine::scaleTo(kIntoCart, kInCartScale))));
    bag->setOpacity(kInCart);
    bagDraggable = 0;
    if (bagNo == kBags) {
        engine::Audio::current().playEffect("PARTICLE.mp3");
        AddParticle(this, "PhaseCompleteParticle.plist", {384, 512 + static_cast<float>(I5_Width)}, false, false,
                    kSparkleZ);
        customer->addAnimation(1, "Happy", false);
        scheduleOnce(&Shoping_view::Idal_Effect, kIdleAfterLanding);
        // closePress() leaves the last bag's button pressed, so it is released here.
        buttonPressed[level1::kButtonOfBag[kBags]]->setVisible(false);
        scheduleOnce(&Shoping_view::Replase_view, kCheckoutAfter);
        settingPanel()->setVisible(true);
    } else {
        // food_Bag_Action reads bagNo when it runs 1.5 seconds later, so the number has to move on
        // here. After the last bag it stays at kBags.
        ++bagNo;
        counterStopped = 0;
        scheduleOnce(&Shoping_view::food_Bag_Action, kNextBag);
        settingPanel()->setVisible(true);
    }
    selected = 0;
}

// Ends a button press, either at the release or from print_Prize(). selected must still hold the
// button's number when the picture is hidden, so it is cleared afterwards.
void Shoping_view::closePress() {
    if (bagNo != kBags) buttonPressed[static_cast<std::size_t>(selected)]->setVisible(false);
    selected = 0;
    buttonDown = 0;
}

// A release either ends a button press or drops a bag short of the cart. After a landing both
// conditions are false, so lifting the finger does nothing more to the bag.
void Shoping_view::onTouchEnded(const engine::Touch& touch) {
    touchPos = layerPoint(touch);
    if (buttonDown != 0) {
        closePress();
    } else if (bagDraggable != 0 && selected != 0) {
        for (int d = 1; d <= kBags; ++d) displayDigit[static_cast<std::size_t>(d)]->setVisible(true);
        hint_Shop->HideHint();
        settingPanel()->setVisible(true);
        cartArrow->stopAllActions();
        cartArrow->setScale(kDroppedArrowScale);
        cartArrow->setVisible(false);
        foodBag[static_cast<std::size_t>(selected)]->run(engine::moveTo(kIntoCart, kOnScale));
        bagShadow->run(engine::sequence(engine::wait(kShadowBack), engine::show()));
        // The way back takes 0.5 seconds and the bag can be grabbed again only at 0.7, so it is
        // not caught in mid-flight. The same call brings back the dragging hint.
        scheduleOnce(&Shoping_view::food_Bag_Scal_Action, kShadowBack);
        bagDraggable = 0;
        selected = 0;
    }
    LogTouch(touchPos, kPaddedTouchLog);
}

void Shoping_view::print_Prize() {
    // All touches go off now, so the press may never see its release: it is closed here, as a release would.
    if (buttonDown != 0) closePress();
    const int k = bagNo;
    engine::Director::current().events().setEnabled(false);
    // Touches come back after 1.7 seconds, once the tag's 1.3 second flight is over. The bag
    // follows at 2.1, so for 0.4 seconds touches arrive but cannot pick it up.
    scheduleOnce(&Shoping_view::setTouchEnabled_true, kPrintLock);
    printedTag->setLocalZOrder(kTagBehindZ);
    engine::Audio::current().playEffect("sticker out in machine.mp3");
    // The tag rises at the low z order and is brought to the front only once it is out of the
    // slot, before it flies. The last move takes no time and happens while the tag is hidden,
    // which puts it back in the slot for the next bag.
    printedTag->run(engine::sequence(engine::show(), engine::moveTo(kRises, kOutOfSlot),
                                     engine::call([this] { Set_print_Zorder(); }), engine::wait(kHangs),
                                     engine::moveTo(kFlies, kOntoBag), engine::hide(), engine::moveTo(0, kInSlot)));
    bagTag[static_cast<std::size_t>(k)]->run(engine::sequence(engine::wait(kTagShows), engine::show()));
    scheduleOnce(&Shoping_view::prize_put_Sound, kTagSound);
    scheduleOnce(&Shoping_view::food_Bag_Scal_Action, kDraggableAfter);
}

void Shoping_view::Set_print_Zorder() {
    printedTag->setLocalZOrder(kTagFrontZ);
}

void Shoping_view::setTouchEnabled_true() {
    engine::Director::current().events().setEnabled(true);
}

void Shoping_view::prize_put_Sound() {
    engine::Audio::current().playEffect("sticker put.mp3");
}

// Used after printing and after a missed drop alike: it allows the grab and starts the hand from
// the scale to the cart, which runs until a grab or a release hides it.
void Shoping_view::food_Bag_Scal_Action() {
    bagDraggable = 1;
    hint_Shop->OneWayHintAnimation(kHintDelay, kHintFrom.x, kHintFrom.y, kHintTo.x, kHintTo.y, kHintRounds, 1);
}

void Shoping_view::Tool_Partical() {
    engine::Audio::current().playEffect("dress up sparkle.mp3");
    AddParticle(this, "Dressup_sparkle.plist", {70, 132 + static_cast<float>(I5_Height)}, false, false, kSparkleZ);
}

void Shoping_view::Replase_view() {
    goTo(Screen::till);
}
