// The aisle's touches: pick a food, drag it, drop it into the bin, its stall place or the baby cart, or let it go
// and see it go home; the two arrows scroll the aisle a page at a time.

#include <cstdio>

#include "engine/actions/actions.h"
#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/director.h"
#include "engine/scene/sprite.h"
#include "engine/skeleton/skeleton_node.h"
#include "globals/handover.h"
#include "globals/layout.h"
#include "levels/level1/aisle_scene.h"
#include "toolkit/hint_animation.h"
#include "toolkit/particle_setup.h"
#include "toolkit/scene_helpers.h"
#include "toolkit/setting_panel.h"
#include "toolkit/timed_actions.h"

namespace {

using engine::Vec2;

// These are scene points: pointerArrow is a child of the scene and not of the sliding world layer,
// so they hold whichever page the aisle stands on.
constexpr Vec2 kOverBin{447, 297}, kOverCart{360, 292};
constexpr float kOverPlace = 70;
// Above the 98 and 99 given to the characters, the trolley and the wish panel, so a stall food in
// the hand passes in front of them.
constexpr int kHeldZ = 100;
// Opacity doubles as state. A food at 250 looks almost the same as one at 255 but fails the kLive
// test in onTouchBegan, so it cannot be picked again; a button at 150 is refused by the same test.
constexpr std::uint8_t kUsed = 250, kLive = 255, kGreyed = 150;

// A stall place takes its fresh food when it lies in this box about the finger.
constexpr float kPlaceBox = 150, kPlaceBoxBelow = 50;

// A page of the scroll.
constexpr float kPage = 256, kPageSlides = 1;
constexpr float kPressedScale = 0.9f;
constexpr float kTyreSpin = 3, kTyreDegrees = 1440;
// Pages run from 0 to 4: four slides of 256 points move the world layer by 1024, from the left
// half of the aisle to the right half.
constexpr int kLastPage = 4;

// The bin.
constexpr float kLidOpen = -60;
constexpr Vec2 kBinMouth{414, 432}, kBinInside{414, 137};
constexpr float kIntoBin = 0.5f, kOverBinWaits = 0.3f, kTurns = 1440, kShrunk = 0.5f;
constexpr float kLidShuts = 0.5f, kLidWaits = 1;
constexpr int kInBinZ = 10;

// The cart.
constexpr Vec2 kIntoCartFromBaby{80, 50};
constexpr float kCartRestY = 132, kCartRestX = 80;
constexpr unsigned kCartRestSpread = 60;
constexpr float kIntoCart = 0.5f, kCartShrinks = 1, kCartScale = 0.9f;
// Between the baby at 12 and the cart's front at 14, so an accepted food sits inside the cart.
constexpr int kInCartZ = 13;

// Timing after a drop.
constexpr float kInputPause = 1, kStageEndPause = 2;
// The short hint delay is for a stage in which nothing has been dropped correctly yet; the long
// one follows once the child has shown it knows the move.
constexpr float kHintAfterDrop = 7, kHintSoon = 1, kHintAfterScroll = 4;
constexpr float kBinSparkle = 1, kBinCloses = 1.5f, kBinPut = 0.8f;
constexpr float kPlaceSparkle = 0.5f, kPlaceShows = 0.5f, kPlaceSlides = 0.5f;
constexpr float kCartSparkle = 1;
constexpr float kTrolleyComes = 2.8f, kNextScene = 2.5f;
constexpr float kCustomerIdleAgain = 1.5f;
constexpr Vec2 kCelebration{512, 384};
constexpr float kCelebrationDelay = 1;

}  // namespace

// The offset grows with the wide layout's shift: 50 points when I5_Width is 0, and 90 when it is
// 100. The result stays in the coordinates of the point passed in, so the caller must pass a point
// local to the food's parent.
engine::Vec2 Phase_1::lifted(Vec2 point) const {
    // Drawn above the finger, so that the child sees what it carries.
    return {point.x, point.y + 50 + static_cast<float>(static_cast<double>(I5_Width) / 2.5)};
}

void Phase_1::pointAt(Vec2 onScene) {
    pointerArrow->setPosition(onScene);
}

// The arrow is moved and not hidden, so its endless jump from init keeps running and a later
// pointAt is enough to bring it back.
void Phase_1::parkArrow() {
    pointerArrow->setPosition(kParkedPoint);
}

// Looks for a rotten food first, then a fresh one, then a scroll button, then a stall food. The
// same touch is converted into three coordinate systems, because rotten and stall foods live in
// the world layer, fresh foods in the trolley, and the place test in onTouchMoved works in scene
// points.
bool Phase_1::onTouchBegan(const engine::Touch& touch) {
    touchPoint = layerPoint(touch);
    trolleyTouchPoint = trolley->toLocal(touch.location);
    const Vec2 world = worldLayer->toLocal(touch.location);
    // An end that never came leaves a food in the hand: it goes home before anything else is picked.
    if (heldItem != 0) sendHeldHome();

    for (int k = 1; k <= kSlots; ++k) {
        // A binned food has opacity kUsed and is passed over here, even while it is still flying
        // into the bin.
        if (rottenFood[k]->boundingBox().contains(world) && rottenFood[k]->opacity() == kLive) {
            settingPanel()->setVisible(false);
            unschedule(&Phase_1::Hint_Animation);
            engine::Audio::current().playEffect("Tap button.mp3");
            heldItem = k;
            Hint_phase1->HideHint();
            // heldKind says what is in the hand: 1 rotten, 2 fresh, 3 a stall food. It is
            // meaningful together with a heldItem other than 0, whose range depends on the kind: a
            // slot for 1 and 2, a food index for 3.
            heldKind = hintMode = 1;
            pointAt(kOverBin);
        }
    }
    // The fresh foods lie heaped in the trolley: the one that shows under the finger is taken.
    int fresh = 0;
    // Keeps the best candidate so far in fresh and lets showsOver judge the next one against it,
    // so overlapping foods yield a single pick. Zero means none yet, which works because slots
    // count from 1.
    for (int k = 1; k <= kSlots; ++k) {
        if (!freshFood[k]->drawnBox().contains(trolleyTouchPoint) || freshFood[k]->opacity() != kLive) continue;
        if (showsOver(*freshFood[k], fresh == 0 ? nullptr : freshFood[fresh], trolleyTouchPoint)) fresh = k;
    }
    if (fresh != 0) {
        settingPanel()->setVisible(false);
        freshFood[fresh]->setLocalZOrder(kHeldZ);
        unschedule(&Phase_1::Hint_Animation);
        scheduleOnce(&Phase_1::Food_IN_put, 0);
        heldItem = fresh;
        Hint_phase1->HideHint();
        heldKind = hintMode = 2;
        // slotItem turns the trolley slot into the index of the stall food it replaces, whose
        // position marks the goal even while that food is hidden.
        const Vec2 place = placeOnScene(slotItem[fresh]);
        pointAt({place.x, place.y + kOverPlace});
        // The search ends here, so a touch that took a fresh food cannot also press a button or
        // lift something from a shelf.
        return true;
    }

    // The opacity test keeps page within 0 to kLastPage, as the button is greyed at its end of the
    // aisle. The scrolling test refuses a second press until touch_point_true runs, since two
    // overlapping slides would both move the world layer.
    if (rightButton->boundingBox().contains(world) && rightButton->opacity() == kLive && scrolling == 0) {
        scrollRight();
    } else if (leftButton->boundingBox().contains(world) && leftButton->opacity() == kLive && scrolling == 0) {
        scrollLeft();
    }

    // Penal_open sets kind 3 and setZOrder_class leaves it standing, unlike 1 and 2, so it also
    // serves as the sign that the shopping stage is on.
    if (heldKind == 3) {
        // The foods stand close on the shelves: the one that shows under the finger is held.
        std::size_t shown = 0;
        for (std::size_t n = 1; n <= kFoods; ++n) {
            // The taken flag covers the whole group of an accepted kind, so its remaining foods on
            // the shelf cannot be picked either.
            if (!stallFood[n]->drawnBox().contains(world) || taken[n]) continue;
            if (showsOver(*stallFood[n], shown == 0 ? nullptr : stallFood[shown], world)) shown = n;
        }
        if (shown != 0) {
            settingPanel()->setVisible(false);
            unschedule(&Phase_1::Hint_Animation);
            // The voice asking for a food is cut off once the child has reacted to it.
            engine::Audio::current().stopEffect(requestVoiceId);
            scheduleOnce(&Phase_1::Food_IN_put, 0);
            heldItem = static_cast<int>(shown);
            Hint_phase1->HideHint();
            hintMode = 3;
            pointAt(kOverCart);
        }
    }
    return true;
}

// Puts the held food back at once, without the actions and sounds of a normal release. The
// position has to be set before setZOrder_class, which clears heldItem and so loses track of which
// food it was.
void Phase_1::sendHeldHome() {
    if (heldKind == 1) {
        // A rotten food has no home position of its own; it returns to the stall food it covers,
        // found through slotItem.
        rottenFood[heldItem]->setPosition(stallFood[static_cast<std::size_t>(slotItem[heldItem])]->position());
    } else if (heldKind == 2) {
        freshFood[heldItem]->setPosition(freshPos[heldItem]);
    } else if (heldKind == 3) {
        stallFood[static_cast<std::size_t>(heldItem)]->setPosition(homePos[static_cast<std::size_t>(heldItem)]);
    }
    setZOrder_class();
    settingPanel()->setVisible(true);
}

// The pulse started by Scroll_penal_Chack is stopped first: it would fight the pressed scale, and
// stopping it after slidePage would also kill the button's own slide.
void Phase_1::scrollRight() {
    beginScroll();
    rightButton->stopAllActions();
    ++page;
    rightButton->setScale(kPressedScale);
    leftButton->setOpacity(kLive);
    // Greyed on arrival at the last page, which makes onTouchBegan refuse the next press;
    // scrollLeft gives the button back its full opacity.
    if (page == kLastPage) rightButton->setOpacity(kGreyed);
    for (int t = 1; t <= 4; ++t)
        tyre[static_cast<std::size_t>(t)]->run(
            engine::sequence(engine::wait(0), engine::rotateTo(kTyreSpin, kTyreDegrees)));
    // The walk's name depends on the skeleton: customers 1 and 2 are the cat ones in kShoppers, 3
    // to 6 the Mom ones, and the two families name their animations differently.
    slidePage(-kPage, Phase_1_Char <= 2 ? "Onestep_walk_with_baby" : "One_Step_Walk_WithBaby");
}

void Phase_1::scrollLeft() {
    beginScroll();
    --page;
    rightButton->setOpacity(kLive);
    leftButton->setScale(kPressedScale);
    if (page == 0) leftButton->setOpacity(kGreyed);
    for (int t = 1; t <= 4; ++t) tyre[static_cast<std::size_t>(t)]->run(engine::rotateTo(kTyreSpin, -kTyreDegrees));
    slidePage(kPage, Phase_1_Char <= 2 ? "Backwalk_with_boy" : "BackWalk_With_Baby");
}

// The part shared by both directions. It retires the scroll prompt, and sets two flags with
// different lives: scrolling ends with the slide, scrollPressed lasts until the finger is lifted.
void Phase_1::beginScroll() {
    scrollArrow->stopAllActions();
    scrollArrow->setScale(0);
    Hint_phase1->HideHint();
    trolly_Sound();
    scheduleOnce(&Phase_1::Hint_Animation, kHintAfterScroll);
    TapSound();
    scrolling = 1;
    scrollPressed = true;
}

// Moves the world layer by the given amount and its riders by the opposite amount over the same
// time. They are children of that layer, so the two moves cancel: with by at -256 the cart gains
// 256 in the layer and stands still on the screen. Whatever is to stay put while scrolling must be
// added here.
void Phase_1::slidePage(float by, const char* walk) {
    scheduleOnce(&Phase_1::touch_point_true, kPageSlides);
    worldLayer->run(engine::moveBy(kPageSlides, {by, 0}));
    // What stands in front of the aisle stays where it is on the screen.
    for (engine::Node* rider : {static_cast<engine::Node*>(babyCart), static_cast<engine::Node*>(cartSensor),
                                static_cast<engine::Node*>(customer), static_cast<engine::Node*>(wishPanel),
                                static_cast<engine::Node*>(rightButton), static_cast<engine::Node*>(leftButton)})
        rider->run(engine::moveBy(kPageSlides, {-by, 0}));
    for (int k = 1; k <= kSlots; ++k) {
        for (engine::Sprite* rider : {bubble[k], panelFood[k], tick[k]})
            rider->run(engine::moveBy(kPageSlides, {-by, 0}));
    }
    // A pending idle is withdrawn so that it cannot cut the walk short, and is set again for 1.5
    // seconds later, after the one-second slide.
    unschedule(&Phase_1::Main_idealAnimation);
    customer->clearTracks();
    customer->addAnimation(1, walk, false);
    scheduleOnce(&Phase_1::Main_idealAnimation, kCustomerIdleAgain);
}

// Drops are decided while the finger moves, not when it lifts. Binning, placing and accepting set
// heldItem to 0, so the following moves and the final release find nothing in the hand. The stage
// checks at the end see the counters just raised.
void Phase_1::onTouchMoved(const engine::Touch& touch) {
    touchPoint = layerPoint(touch);
    trolleyTouchPoint = trolley->toLocal(touch.location);
    const Vec2 world = worldLayer->toLocal(touch.location);

    for (int k = 1; k <= kSlots; ++k) {
        if (heldItem == k && heldKind == 1) {
            rottenFood[k]->setLocalZOrder(kHeldZ);
            rottenFood[k]->setPosition(lifted(world));
            // The food's box is in world layer points and the sensor's in scene points. They can
            // be compared directly while the world layer stands at x 0, as it does after the
            // opening pan and before the first scroll.
            if (rottenFood[k]->boundingBox().meets(binSensor->boundingBox())) {
                binRotten(k);
                // After the last rotten food the method goes on, so that endStageOne follows in
                // this same move.
                if (progress != kSlots) return;
            }
        } else if (heldItem == k && heldKind == 2) {
            freshFood[k]->setPosition(lifted(trolleyTouchPoint));
            // The box reaches 75 points to either side of the finger, 50 below and 100 above. A
            // touch at 400, 300 accepts a place between 325 and 475 across and between 250 and 400
            // up, which suits a food drawn above the finger.
            const engine::Rect box{touchPoint.x - kPlaceBox / 2, touchPoint.y - kPlaceBoxBelow, kPlaceBox, kPlaceBox};
            const Vec2 place = placeOnScene(slotItem[k]);
            if (box.contains(place)) placeFresh(k, place);
        }
    }
    if (heldKind == 3 && heldItem >= 1 && heldItem <= kFoods) {
        engine::Sprite* food = stallFood[static_cast<std::size_t>(heldItem)];
        food->setLocalZOrder(kHeldZ);
        food->setPosition(lifted(world));
        // A food that is not on the list passes over the cart without effect and goes home on
        // release.
        if (food->boundingBox().meets(cartSensor->boundingBox()) && wanted[static_cast<std::size_t>(heldItem)])
            acceptIntoCart(heldItem);
    }
    // progress runs through both stages. With five slots, five binned foods bring it to 5 and
    // endStageOne makes it 6; five placed foods bring it to 11 and endStageTwo makes it 12. Each
    // end steps past its own test, so it runs once.
    if (progress == kSlots) endStageOne();
    if (progress == 2 * kSlots + 1) endStageTwo();
    // foundCount stays at kSlots after the win, so the pending change of scene is what keeps a
    // further move from celebrating again.
    if (foundCount == kSlots && !isScheduled(&Phase_1::Replase_view)) win();
}

// Takes the food out of play before the animation starts: its opacity, binned flag and heldItem
// change at once, while the flight into the bin goes on for more than a second.
void Phase_1::binRotten(int k) {
    parkArrow();
    settingPanel()->setVisible(true);
    // Input goes off here and setTouchON brings it back after the pause. If this was the last
    // food, endStageOne replaces the one-second pause with a two-second one.
    engine::Director::current().events().setEnabled(false);
    SetTouchOffWithDuration(kInputPause);
    lastAction = 1;
    binned[k] = true;
    ++progress;
    rottenFood[k]->setLocalZOrder(kInBinZ);
    rottenFood[k]->setOpacity(kUsed);
    // The lid may still be shutting after the previous food; that action would pull it down again
    // over this one.
    binLid->stopAllActions();
    if (engine::arc4random() % 3 == 1) {
        engine::Audio::current().playEffect("Ohh,Dirty.mp3");
    } else {
        scheduleOnce(&Phase_1::Appriton_Sound, 0);
    }
    engine::Audio::current().stopEffect(binSoundId);
    engine::Audio::current().playEffect("bin open.mp3");
    binLid->setRotation(0);
    binLid->setRotation(kLidOpen);
    heldItem = 0;
    Hint_phase1->HideRoundHint();
    scheduleOnce(&Phase_1::Hint_Animation, kHintAfterDrop);
    // The food is over the mouth at 0.5 seconds, hangs there until 0.8 and is inside at 1.3, then
    // vanishes by scaling to 0. The lid begins to shut at 1 second and is flat at 1.5, when
    // Bin_Close is due.
    rottenFood[k]->run(
        engine::sequence(engine::together(engine::rotateTo(kIntoBin, kTurns), engine::moveTo(kIntoBin, kBinMouth)),
                         engine::wait(kOverBinWaits),
                         engine::together(engine::rotateTo(kIntoBin, kTurns), engine::moveTo(kIntoBin, kBinInside),
                                          engine::scaleTo(kIntoBin, kShrunk)),
                         engine::scaleTo(0, 0)));
    binLid->run(engine::sequence(engine::wait(kLidWaits), engine::rotateTo(kLidShuts, 0)));
    // The idle loop is suspended for the reaction and scheduled again after exactly that
    // animation's length, so neither cuts into the other.
    if (idleLoopOn == 1) {
        unschedule(&Phase_1::Idal_Effect);
        shopkeeper->stopAllActions();
        shopkeeper->clearTracks();
        const bool thumb = (engine::arc4random() & 1) == 0;
        const char* reaction = thumb ? "Thumb" : "Last_happy";
        shopkeeper->setAnimation(1, reaction, false);
        engine::Audio::current().playEffect(thumb ? "Shopkeepar_Thumb.mp3" : "Shopkeepar_Last_happy.mp3");
        scheduleOnce(&Phase_1::Idal_Effect, GetAnimationDuration(shopkeeper, reaction));
    }
    scheduleOnce(&Phase_1::Tool_Partical, kBinSparkle);
    scheduleOnce(&Phase_1::Bin_Close, kBinCloses);
    scheduleOnce(&Phase_1::Food_IN_put, kBinPut);
    // The next hint points to the lowest slot still holding a rotten food. With slots 1 and 3
    // binned that is 2; when none is left, hintSlot keeps its value.
    for (int j = 1; j <= kSlots; ++j) {
        if (!binned[j]) {
            hintSlot = j;
            break;
        }
    }
}

// The point passed in is in scene coordinates, as placeOnScene returns it.
void Phase_1::placeFresh(int k, Vec2 place) {
    parkArrow();
    settingPanel()->setVisible(true);
    refillPending[k] = false;
    lastAction = 2;
    scheduleOnce(&Phase_1::Appriton_Sound, 0);
    ++progress;
    freshFood[k]->setOpacity(kUsed);
    // The food is a child of the trolley, so the scene point goes through world coordinates into
    // the trolley's own. It hides after half a second, just as the stall food underneath shows
    // itself, and the two pass for one.
    freshFood[k]->run(engine::sequence(engine::moveTo(kPlaceSlides, trolley->toLocal(toWorld(place))), engine::hide()));
    stallFood[static_cast<std::size_t>(slotItem[k])]->run(engine::sequence(engine::wait(kPlaceShows), engine::show()));
    lastRefilledSlot = k;
    scheduleOnce(&Phase_1::Hint_Animation, kHintAfterDrop);
    if (idleLoopOn == 1) {
        unschedule(&Phase_1::Idal_Effect);
        shopkeeper->stopAllActions();
        shopkeeper->clearTracks();
        shopkeeper->setAnimation(1, "Down", false);
        scheduleOnce(&Phase_1::Idal_Effect, GetAnimationDuration(shopkeeper, "Down"));
    }
    scheduleOnce(&Phase_1::Tool_Partical, kPlaceSparkle);
    heldItem = 0;
}

// Moves the food from the shelf into the cart and ticks its kind off the list. The caller has
// checked that the food is wanted.
void Phase_1::acceptIntoCart(int i) {
    engine::Sprite* food = stallFood[static_cast<std::size_t>(i)];
    parkArrow();
    settingPanel()->setVisible(true);
    scheduleOnce(&Phase_1::Appriton_Sound, 0);
    lastAccepted = i;
    // Has to follow lastAccepted, which it reads, and come before the loop over the group below,
    // which uses the groupFirst and groupCount it sets.
    chack_Food();
    scheduleOnce(&Phase_1::Scroll_penal_Chack, 0);
    // From here on the food's position is in the cart's own points, so both the starting point
    // beside the baby and the resting place are given in them.
    food->moveTo(*babyCart, kInCartZ);
    heldItem = 0;
    shopkeeper->setAnimation(1, "Laughing", false);
    engine::Audio::current().playEffect("Shopkeepar_Laughing.mp3");
    if ((engine::arc4random() & 1) == 0) {
        baby->setAnimation(1, "Happy_Clapping", false);
        engine::Audio::current().playEffect("Cat baby front_Happy_Clapping.mp3");
    } else {
        baby->setAnimation(1, "Jump", false);
        engine::Audio::current().playEffect("Cat baby front_Jump.mp3");
    }
    lastAction = 3;
    scheduleOnce(&Phase_1::Hint_Animation, kHintAfterDrop);
    food->setPosition(baby->position() + kIntoCartFromBaby);
    // The remainder is 0 to 59, so foods come to rest between 80 and 139 across, spread out
    // instead of stacked on one spot.
    const float restX = kCartRestX + static_cast<float>(engine::arc4random() % kCartRestSpread);
    food->run(
        engine::together(engine::moveTo(kIntoCart, {restX, kCartRestY}), engine::scaleTo(kCartShrinks, kCartScale)));
    scheduleOnce(&Phase_1::Tool_Partical, kCartSparkle);
    // Takes the whole group off the shelves: with a first food of 4 and a count of 3, foods 4, 5
    // and 6 can no longer be picked. This keeps a kind from being counted twice.
    for (int j = groupFirst; j < groupFirst + groupCount; ++j) taken[static_cast<std::size_t>(j)] = true;
    for (int j = 1; j <= kSlots; ++j) {
        // Both tags hold the kind, so any food of a wished kind matches its picture on the panel.
        if (panelFood[j]->tag() == food->tag()) {
            tick[j]->run(engine::scaleTo(0.5f, 1));
            ++foundCount;
        }
    }
}

// Closes the bin stage and calls the trolley. The idle, the hint and the shopkeeper's reaction
// were all set up by the binRotten call just before, so they are undone here, or they would break
// into the happy ending.
void Phase_1::endStageOne() {
    settingPanel()->setVisible(true);
    progress = kSlots + 1;
    for (int b = 1; b <= 2; ++b) {
        bee[static_cast<std::size_t>(b)]->stopAllActions();
        bee[static_cast<std::size_t>(b)]->setPosition(kParkedPoint);
    }
    hintMode = 2;
    unschedule(&Phase_1::Idal_Effect);
    shopkeeper->stopAllActions();
    shopkeeper->clearTracks();
    // Silence has to come before the new effect, which it would otherwise cut off too.
    engine::Audio::current().stopAllEffects();
    engine::Audio::current().playEffect("Shopkeepar_Last_happy.mp3");
    shopkeeper->setAnimation(1, "Last_happy", false);
    scheduleOnce(&Phase_1::trolly_Anter, kTrolleyComes);
    unschedule(&Phase_1::Hint_Animation);
    SetTouchOffWithDuration(kStageEndPause);
}

void Phase_1::endStageTwo() {
    unschedule(&Phase_1::Idal_Effect);
    unschedule(&Phase_1::Character_Woking);
    settingPanel()->setVisible(true);
    // This value is also the signal to trolly_Anter, which runs 2.8 seconds later and then sends
    // the trolley away instead of bringing it in.
    progress = 2 * kSlots + 2;
    engine::Audio::current().playEffect("Shopkeepar_Last_happy.mp3");
    shopkeeper->stopAllActions();
    shopkeeper->clearTracks();
    shopkeeper->addAnimation(1, "Last_happy", false);
    scheduleOnce(&Phase_1::trolly_Anter, kTrolleyComes);
    unschedule(&Phase_1::Hint_Animation);
}

// Celebrates, hands over the wish list and schedules the next scene. The hint and idles are
// withdrawn first because acceptIntoCart has just scheduled a hint, and an idle could replace the
// final animations.
void Phase_1::win() {
    engine::Audio::current().stopAllEffects();
    engine::Audio::current().playEffect((engine::arc4random() & 1) == 0 ? "HEY I GOT EVERYTHING .mp3"
                                                                        : "I HAVE PICKED ALL I WANTED.mp3");
    settingPanel()->setVisible(true);
    unschedule(&Phase_1::Hint_Animation);
    unschedule(&Phase_1::Baby_Idal_Animation);
    unschedule(&Phase_1::Main_idealAnimation);
    baby->stopAllActions();
    baby->clearTracks();
    engine::Audio::current().playEffect("Cat baby front_Happy_Clapping.mp3");
    baby->addAnimation(1, "Happy_Clapping", false);
    scheduleOnce(&Phase_1::Baby_Idal_Animation, GetAnimationDuration(baby, "Happy_Clapping"));
    customer->clearTracks();
    customer->addAnimation(1, Phase_1_Char <= 2 ? "Happy" : "Laughing", false);
    partical_pase1->ResetParticle(true, kCelebration, kCelebrationDelay);
    // The array has held the rotten kinds since addStalls; from here it carries the wished ones.
    for (int k = 1; k <= kSlots; ++k) Phase_1_Rendum_number[k] = wishKind[k];
    scheduleOnce(&Phase_1::Replase_view, kNextScene);
    engine::Director::current().events().setEnabled(false);
    // Without this a pending setTouchON could switch input back on during the celebration.
    unschedule(&Phase_1::setTouchON);
}

// Handles the release of a food that reached no goal, as a successful drop has already cleared
// heldItem. The food goes home, and setZOrder_class runs on a later tick to restore its depth and
// empty the hand.
void Phase_1::onTouchEnded(const engine::Touch& touch) {
    const Vec2 at = layerPoint(touch);
    char line[64];
    std::snprintf(line, sizeof line, "fpp Vec2(POSX*%2.0f,POSY*%2.0f)", at.x, at.y);
    engine::log(line);
    parkArrow();
    for (int k = 1; k <= kSlots; ++k) {
        if (heldItem == k && heldKind == 1) {
            settingPanel()->setVisible(true);
            engine::Audio::current().playEffect("FRUIT BACK IN.mp3");
            Hint_phase1->HideRoundHint();
            rottenFood[k]->run(engine::moveTo(0, stallFood[static_cast<std::size_t>(slotItem[k])]->position()));
            scheduleOnce(&Phase_1::setZOrder_class, 0);
            // lastAction names the last kind of successful drop: 0 none, 1 bin, 2 stall, 3 cart.
            // Still finding the previous stage's number means this stage has had no success, so
            // the hint returns after 1 second and not 7. The other two branches test for 1 and 2
            // in the same way.
            scheduleOnce(&Phase_1::Hint_Animation, lastAction == 0 ? kHintSoon : kHintAfterDrop);
        } else if (heldItem == k && heldKind == 2) {
            settingPanel()->setVisible(true);
            engine::Audio::current().playEffect("FRUIT BACK IN.mp3");
            freshFood[k]->setLocalZOrder(kInCartZ);
            freshFood[k]->run(engine::moveTo(0, freshPos[k]));
            scheduleOnce(&Phase_1::setZOrder_class, 0);
            scheduleOnce(&Phase_1::Hint_Animation, lastAction == 1 ? kHintSoon : kHintAfterDrop);
        }
    }
    if (heldKind == 3 && heldItem >= 1 && heldItem <= kFoods) {
        const int i = heldItem;
        scheduleOnce(&Phase_1::Hint_Animation, lastAction == 2 ? kHintSoon : kHintAfterDrop);
        settingPanel()->setVisible(true);
        engine::Audio::current().playEffect("FRUIT BACK IN.mp3");
        Hint_phase1->HideRoundHint();
        scheduleOnce(&Phase_1::setZOrder_class, 0);
        engine::Sprite* food = stallFood[static_cast<std::size_t>(i)];
        food->run(engine::moveTo(0, homePos[static_cast<std::size_t>(i)]));
        // A food is wrong if its kind matches no picture on the panel. A wished food that merely
        // missed the cart goes home without the remark.
        bool wrongFlag = true;
        for (int j = 1; j <= kSlots; ++j) {
            if (panelFood[j]->tag() == food->tag()) wrongFlag = false;
        }
        if (wrongFlag) scheduleOnce(&Phase_1::Wrong_Appriton_Sound, 0);
    }
    // A button held down for longer than its scroll still comes back up with the finger.
    if (scrolling == 1 || scrollPressed) {
        rightButton->setScale(1);
        leftButton->setScale(1);
        scrollPressed = false;
    }
}
