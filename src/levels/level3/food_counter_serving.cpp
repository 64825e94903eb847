// Serving: a food is picked from the counter, dragged above the finger and judged as soon as it shows over the
// plate. A right one lands on the plate, a wrong one flies home; the last one sends the customer off.

#include <string>

#include "engine/actions/actions.h"
#include "engine/audio/audio.h"
#include "engine/scene/director.h"
#include "engine/scene/sprite.h"
#include "engine/skeleton/skeleton_node.h"
#include "levels/level3/food_counter_scene.h"
#include "toolkit/hint_animation.h"
#include "toolkit/particle_setup.h"
#include "toolkit/scene_helpers.h"
#include "toolkit/screen.h"
#include "toolkit/setting_panel.h"
#include "toolkit/timed_actions.h"

namespace {

using engine::Vec2;

// Lifts the picture clear of the fingertip. The picture is judged, not the finger: a finger at
// (521, 200) holds a centred food at (521, 280), inside kOverPlate.
constexpr Vec2 kAboveFinger{0, 80};
constexpr int kDraggedZ = 10;
constexpr float kFlyHome = 0.2f;
// Opacity doubles as the pick-up state, 250 in use and 255 free. After a drop the food is home at
// 0.2 seconds but free only at 0.7, when the fade reaches 255.
constexpr float kFreeAgainWait = 0.5f;
constexpr float kFreeAgainFade = 0.2f;
constexpr float kHintAgainDelay = 0.5f;

constexpr Vec2 kRise{0, 25};
constexpr float kRiseSeconds = 0.3f;
constexpr float kOnPlateWait = 0.3f;
constexpr Vec2 kPlatePlaces[] = {{}, {100, 105}, {180, 105}, {250, 105}};
constexpr Vec2 kSparkle{526, 302};
constexpr float kSparkleDelay = 0.3f;
constexpr float kCloudItemWait = 0.5f;
constexpr float kCloudItemGone = 0.3f;
constexpr float kPraiseDelay = 0.5f;
// A food landing on the plate is set down and bumps; a refused one bumps as it flies home.
constexpr float kLandingWait = 0.5f;
constexpr const char* kPutDown = "put sound.mp3";
constexpr float kPutDownSeconds = 0.24f;
constexpr float kBumpWait = 0.3f;
constexpr const char* kBump = "BOX ENTRY EFFECT.mp3";
constexpr float kBumpSeconds = 0.34f;

constexpr float kThanksWait = 0.5f;
constexpr const char* kThanks = "THANK YOU .mp3";
constexpr float kThanksSeconds = 1.22f;
constexpr float kInputBack = 8.0f;
constexpr float kCheerWait = 0.4f;
constexpr float kLeaveWait = 2.5f;
constexpr float kWalkOff = 2.0f;
constexpr Vec2 kWalkOffBy{800, 0};
constexpr float kCloudGoneWait = 1.0f;
constexpr float kCloudShrink = 0.5f;
constexpr float kPlateTakenWait = 1.0f;
constexpr float kPlateShrink = 0.5f;
constexpr float kPlateTakenScale = 0.6f;
constexpr Vec2 kPlateInHand{552, 300};
constexpr unsigned kCustomerZ = 2;
// The walk-off ends at 2.5 + 2 = 4.5 seconds, so the counter is clear when the next customer
// starts at 5. Input follows at 8.
constexpr float kNextCustomerDelay = 5.0f;
constexpr float kProgressDelay = 4.0f;
constexpr Vec2 kLevelBurst{512, 384};
constexpr float kLevelBurstDelay = 1.0f;

}  // namespace

// Returns true even when no food is picked; the move and end handlers then find selected_item at 0
// and leave the foods alone.
bool phase3_foodview::onTouchBegan(const engine::Touch& touch) {
    touch_pos = layerPoint(touch);
    // An end can be lost while input is off: whatever is still held goes home before anything else is picked.
    if (selected_item != 0) sendHome(*tableItem(selected_item));
    if (!counter_open) return true;
    // Foods overlap on the counter: the one that the child sees under the finger is taken.
    int picked = 0;
    for (int n = 1; n <= food_counter::kFoods; ++n) {
        engine::Sprite* food = tableItem(n);
        if (food->opacity() != kFree || !food->drawnBox().contains(touch_pos)) continue;
        // `picked` is the frontmost match so far, and a later food replaces it only by showing
        // over it at this point.
        if (showsOver(*food, picked == 0 ? nullptr : tableItem(picked), touch_pos)) picked = n;
    }
    if (picked != 0) pickUp(picked);
    return true;
}

void phase3_foodview::pickUp(int item) {
    selected_item = item;
    engine::Sprite* food = tableItem(item);
    food->stopAllActions();  // A refused food may still be flying home: from now on it follows the finger.
    if (hasDragPicture(item)) food->setTexture("ph3_table_item_second" + std::to_string(item) + ".png");
    hint_layer->HideHint();
    engine::Audio::current().playEffect("Tap button.mp3");
    // The food sits at the finger itself until the first move lifts it by kAboveFinger. A tap
    // without a move is not judged, even over the plate.
    food->setPosition(touch_pos);
    food->setOpacity(kUsed);
    served_this_touch = false;
}

void phase3_foodview::onTouchMoved(const engine::Touch& touch) {
    touch_pos = layerPoint(touch);
    if (selected_item == 0) return;
    engine::Sprite* food = tableItem(selected_item);
    food->setPosition(touch_pos + kAboveFinger);
    food->setLocalZOrder(kDraggedZ);
    // Hidden during the drag; serve, refuse and sendHome each show it again, so a new way to end a
    // drag must do so too.
    settingPanel()->setVisible(false);
    if (!kOverPlate.contains(food->drawnBox().centre())) return;
    for (int k = 1; k <= order_.size; ++k) {
        // Tags are food numbers, so foods may be served in any order: with 9, 2, 5 in the cloud,
        // food 5 matches at k = 3.
        if (food->tag() == cloudItem(k)->tag() && !order_closed) {
            serve(*food, k);
            return;
        }
    }
    if (!served_this_touch && !order_closed) refuse(*food);
}

// Ends the drag while the finger is still down: with selected_item at 0 the rest of the touch
// moves nothing, and the food has to be picked anew.
void phase3_foodview::refuse(engine::Sprite& food) {
    const int item = food.tag();
    food.run(engine::backInOut(engine::moveTo(kFlyHome, tableHome(item))));
    engine::Audio::current().playEffect(kBump);
    food.setLocalZOrder(counterZ(item));
    settingPanel()->setVisible(true);
    food.setOpacity(kFree);  // It may be picked again while it still flies.
    if (hasDragPicture(item)) food.setTexture("ph3_table_item" + std::to_string(item) + ".png");
    selected_item = 0;
    refusalVoice();
}

void phase3_foodview::serve(engine::Sprite& food, int k) {
    const int item = food.tag();
    served_this_touch = true;
    settingPanel()->setVisible(true);
    hint_layer->HideHint();
    // Raised before it serves as the index into kPlatePlaces: the first food served goes to (100,
    // 105), the second to (180, 105), whatever their slots in the cloud.
    ++served_count;
    hint_over = true;

    food.stopAllActions();
    // The food is parked after 0.3 seconds, just when its picture on the plate is shown, so the
    // two trade places.
    food.run(engine::sequence(engine::moveBy(kRiseSeconds, kRise), engine::place(kParkedPoint)));
    engine::Sprite* onPlate = plateItem(item);
    onPlate->setPosition(kPlatePlaces[served_count]);
    onPlate->run(engine::sequence(engine::wait(kOnPlateWait), engine::show()));
    particle_layer->ResetParticle(false, kSparkle, kSparkleDelay);
    run(engine::sequence(engine::wait(kLandingWait), FxSoundAction::create(kPutDown, kPutDownSeconds, 0),
                         engine::wait(kBumpWait), FxSoundAction::create(kBump, kBumpSeconds, 0)));
    engine::Sprite* inCloud = cloudItem(k);
    // The spin is a full turn and ends where it began, so only the scale needs putting back. That
    // happens after the hide, or the food would flash up again.
    inCloud->run(
        engine::sequence(engine::wait(kCloudItemWait),
                         engine::together(engine::scaleTo(kCloudItemGone, 0), engine::rotateBy(kCloudItemGone, 360)),
                         engine::hide(), engine::call([inCloud] { inCloud->setScale(1); })));

    if (served_count < order_.size) {
        scheduleOnce(&phase3_foodview::Appreciation, kPraiseDelay);
    } else {
        completeOrder();
    }
    selected_item = 0;  // The served food stays used until the counter is reset: it cannot count twice.
}

// Sets up the whole farewell at once, as parallel actions timed from now: cheer at 0.4 seconds,
// cloud and plate from 1, walking off from 2.5 to 4.5. Changing one time means checking the
// others.
void phase3_foodview::completeOrder() {
    run(engine::sequence(engine::wait(kThanksWait), FxSoundAction::create(kThanks, kThanksSeconds, 0)));
    ++customers_done;
    order_closed = true;
    engine::Director::current().events().setEnabled(false);
    customer->clearTracks();
    // Has to come before the runs below, which it would otherwise stop too.
    customer->stopAllActions();
    unschedule(&phase3_foodview::Random_expression);
    scheduleOnce(&phase3_foodview::touch_active, kInputBack);

    customer->run(engine::sequence(engine::wait(kCheerWait),
                                   FxSetAnimation::create(customer, cheerAnimation(customer_no), false)));
    cheer();
    customer->run(engine::sequence(engine::wait(kLeaveWait), FxSetAnimation::create(customer, "Walk_step_1", false),
                                   FxAddAnimation::create(customer, "Walk_step_2", true)));
    run(engine::sequence(engine::wait(kLeaveWait), FxSoundAction::create(kFootstep, kFootstepSeconds, 0),
                         FxSoundAction::create(kFootstep, kFootstepSeconds, 0)));
    cloud->run(engine::sequence(engine::wait(kCloudGoneWait), engine::scaleTo(kCloudShrink, 0)));
    customer->run(
        engine::sequence(engine::wait(kLeaveWait), engine::moveTo(kWalkOff, customer->position() + kWalkOffBy)));
    // Done at 1 + 0.5 + 0.5 = 2 seconds, before the next action moves the plate at 2.5; both set
    // its position, so they must not overlap. The new z puts it behind the front background at 3.
    plate->run(engine::sequence(engine::wait(kPlateTakenWait), engine::scaleTo(kPlateShrink, kPlateTakenScale),
                                engine::moveTo(kPlateShrink, kPlateInHand), FxZorderLocal::create(kCustomerZ)));
    // Leaves in the same 2 seconds as the customer, then returns to its resting place at scale 0,
    // out of sight before the next order starts.
    plate->run(engine::sequence(engine::wait(kLeaveWait),
                                engine::moveTo(kWalkOff, {plate->position().x + kWalkOffBy.x, kPlateInHand.y}),
                                engine::place(kPlateRest), engine::scaleTo(0, 0)));

    if (customers_done == kCustomersToServe) {
        particle_layer->ResetParticle(true, kLevelBurst, kLevelBurstDelay);
        settingPanel()->autoOpenSettingPanel();
        engine::Director::current().events().setEnabled(false);
    } else {
        scheduleOnce(&phase3_foodview::Thinking_cloud_action, kNextCustomerDelay);
        scheduleOnce(&phase3_foodview::Character_action, kNextCustomerDelay);
    }
    // Outside the branch, so it is scheduled after the last customer too.
    scheduleOnce(&phase3_foodview::Progress_action, kProgressDelay);
}

void phase3_foodview::onTouchEnded(const engine::Touch& touch) {
    touch_pos = layerPoint(touch);
    LogTouch(touch_pos, kPaddedTouchLog);
    // A food served or refused earlier in this touch has already cleared selected_item, so only an
    // undecided one goes home here.
    if (selected_item == 0) return;
    sendHome(*tableItem(selected_item));
    // The hint returns after an undecided drop unless serve has set hint_over; by then the food is
    // back in its place.
    if (!hint_over) scheduleOnce(&phase3_foodview::Indication, kHintAgainDelay);
}

// Unlike refuse, this keeps the food at kUsed through the flight, so a touch that first sends a
// leftover food home cannot pick that same food up again.
void phase3_foodview::sendHome(engine::Sprite& food) {
    const int item = food.tag();
    settingPanel()->setVisible(true);
    if (hasDragPicture(item)) food.setTexture("ph3_table_item" + std::to_string(item) + ".png");
    food.run(engine::backInOut(engine::moveTo(kFlyHome, tableHome(item))));
    food.run(engine::sequence(engine::wait(kFreeAgainWait), engine::fadeTo(kFreeAgainFade, kFree)));
    food.setLocalZOrder(counterZ(item));
    selected_item = 0;
}

void phase3_foodview::onBackKey() {
    backToLevels();
}
