/*
 * Builds the food counter and opens it for play. init switches input off, lays out the pictures,
 * starts the first order and customer, and schedules the opening voice, the first hint and
 * touch_active, which switches input on. Stands, basket and foods slide in on timed actions, while
 * the cloud and the plate wait in place at scale 0. The drag code relies on the same tables:
 * tableHome, counterZ and hasDragPicture tell it where a food returns to, at what depth, and
 * whether its picture was swapped.
 */
#include "levels/level3/food_counter_scene.h"

#include <string>

#include "engine/actions/actions.h"
#include "engine/audio/audio.h"
#include "engine/scene/director.h"
#include "engine/scene/progress_timer.h"
#include "engine/scene/sprite.h"
#include "globals/navigation.h"
#include "toolkit/hint_animation.h"
#include "toolkit/particle_setup.h"
#include "toolkit/scene_helpers.h"

namespace {

using engine::Vec2;

constexpr float kStartVoiceDelay = 0.5f;
// The last slide ends after 1.1 seconds, foods 8 and 9 with 0.9 + 0.2, so the counter stands still
// well before input opens.
constexpr float kStartLock = 3.0f;
constexpr float kFirstHintDelay = 3.0f;
constexpr int kLayersZ = 200;

// The stands slide in from the edges; a back part stands behind its foods and a front part before them.
struct StandPart {
    const char* picture;
    Vec2 start;
    Vec2 home;
    int z;
};
// The six parts share these times, so the back and front of a stand travel as a pair and are home
// after 0.8 seconds.
constexpr float kStandWait = 0.3f;
constexpr float kStandMove = 0.5f;
constexpr StandPart kConeBack{"ph3_cone_back-part.png", {353, -200}, {353, 109}, 4};
constexpr StandPart kCokeBack{"coke-stand-back-part.png", {249, -200}, {249, 318}, 4};
constexpr StandPart kDishBack{"ph3_dishchip_back-part.png", {-200, 281}, {89, 281}, 4};
constexpr StandPart kDishFront{"ph3_dishchip_front-part.png", {-200, 281}, {89, 281}, 5};
constexpr StandPart kConeFront{"ph3_cone_up-part.png", {353, -200}, {353, 112}, 5};
constexpr StandPart kCokeFront{"coke-stand-up-part.png", {249, -200}, {249, 318}, 5};

constexpr Vec2 kBasketStart{1250, 308};
constexpr Vec2 kBasketHome{889, 308};
constexpr float kBasketWait = 0.5f;
constexpr float kBasketMove = 0.5f;

enum class Ease { plain, elastic, bounce };
struct TableItem {
    Vec2 start;
    float wait;
    float move;
    Ease ease;
    Vec2 home;
};
// Indexed by food number, so the empty first entry must stay, with kFoods entries after it. `home`
// is used again when a food flies back from a drag.
constexpr TableItem kTableItems[] = {
    {},
    {{885, 800}, 0.5f, 0.5f, Ease::plain, {885, 351}},
    {{727, -100}, 0.5f, 0.2f, Ease::elastic, {727, 102}},
    {{617, -100}, 0.6f, 0.2f, Ease::elastic, {617, 86}},
    {{314, -100}, 0.4f, 0.2f, Ease::elastic, {314, 176}},
    {{404, -100}, 0.5f, 0.2f, Ease::elastic, {404, 185}},
    {{519, -100}, 0.6f, 0.2f, Ease::elastic, {519, 146}},
    {{129, -200}, 0.8f, 0.2f, Ease::elastic, {129, 298}},
    {{49, -200}, 0.9f, 0.2f, Ease::elastic, {49, 306}},
    {{245, 900}, 0.9f, 0.2f, Ease::elastic, {245, 390}},
    {{205, 800}, 0.5f, 0.2f, Ease::elastic, {205, 272}},
    {{1200, 147}, 0.6f, 0.2f, Ease::bounce, {836, 147}},
    {{1200, 100}, 0.7f, 0.2f, Ease::bounce, {871, 100}},
};

constexpr Vec2 kCloudStart{620, 642};
constexpr Vec2 kPuffBig{13, 40};
constexpr float kPuffBigScale = 0.15f;
constexpr Vec2 kPuffSmall{-30, 20};
constexpr float kPuffSmallScale = 0.08f;
constexpr int kCounterLayerZ = 3;

constexpr Vec2 kProgressFrame{522.862549f, 708.84613f};
constexpr Vec2 kDash{522.862549f, 713.84613f};
constexpr Vec2 kTotalDigit{550, 714};
constexpr Vec2 kCountDigit{495, 714};
constexpr float kDigitScale = 0.85f;

std::unique_ptr<engine::Action> eased(Ease ease, std::unique_ptr<engine::Action> move) {
    switch (ease) {
        case Ease::elastic: return engine::elasticInOut(std::move(move));
        case Ease::bounce: return engine::bounceOut(std::move(move));
        case Ease::plain: break;
    }
    return move;
}

engine::Sprite* addStandPart(engine::Node* layer, const StandPart& part) {
    engine::Sprite* sprite = createSprite(layer, part.picture, part.start, part.z);
    sprite->run(
        engine::sequence(engine::wait(kStandWait), engine::elasticInOut(engine::moveTo(kStandMove, part.home))));
    return sprite;
}

}  // namespace

bool phase3_foodview::init() {
    start({.analyticsName = "phase3_foodview"});
    engine::Director::current().events().setEnabled(false);
    particle_layer = add(ParticleSetup::create(), kLayersZ);
    hint_layer = add(HintAnimation::create(), kLayersZ);
    runningView = 3;
    selected_item = 0;
    customers_done = 0;
    scheduleOnce(&phase3_foodview::Start_voacal, kStartVoiceDelay);
    scheduleOnce(&phase3_foodview::touch_active, kStartLock);

    // The sprites must exist before the order cycle starts, as their member pointers are null
    // until then.
    layOutCounter();
    Thinking_cloud_action();
    Character_action();
    addProgressDisplay();
    scheduleOnce(&phase3_foodview::Indication, kFirstHintDelay);
    return true;
}

void phase3_foodview::layOutCounter() {
    bg_back = addBackground("ph3_bg1-ipad01.png", 1);
    bg_front = addBackground("ph3_bg2-ipad02.png", 3);
    basket = createSprite(this, "ph3_basket.png", kBasketStart, 3);
    basket->run(engine::sequence(engine::wait(kBasketWait), engine::moveTo(kBasketMove, kBasketHome)));
    // The backs and most foods share z 4, so depth alone does not separate them: the backs are
    // added first, then the foods, then the fronts at z 5. Keep this order.
    cone_back = addStandPart(this, kConeBack);
    coke_stand_back = addStandPart(this, kCokeBack);
    dishchip_back = addStandPart(this, kDishBack);
    addTableItems();
    dishchip_front = addStandPart(this, kDishFront);
    cone_up = addStandPart(this, kConeFront);
    coke_stand_up = addStandPart(this, kCokeFront);

    cloud = createSprite(this, "ph3_popup.png", kCloudStart, kCounterLayerZ);
    // Scale 0 hides the puffs as well, since they are children of the cloud; their points and
    // scales are relative to it.
    cloud->setScale(0);
    cloud_puff_big = createSprite(cloud, "ph3_popup.png", kPuffBig, 3);
    cloud_puff_big->setScale(kPuffBigScale);
    cloud_puff_small = createSprite(cloud, "ph3_popup.png", kPuffSmall, 3);
    cloud_puff_small->setScale(kPuffSmallScale);
    addPlate();
}

void phase3_foodview::addTableItems() {
    for (int n = 1; n <= food_counter::kFoods; ++n) {
        const TableItem& item = kTableItems[n];
        engine::Sprite* food = createSprite(this, "ph3_table_item" + std::to_string(n) + ".png", item.start, 4);
        // The tag carries the food number: the drag code compares it with the tags in the cloud
        // and uses it to find the plate picture, the home and the depth.
        food->setTag(n);
        food->run(engine::sequence(engine::wait(item.wait), eased(item.ease, engine::moveTo(item.move, item.home))));
        table_item[static_cast<std::size_t>(n)] = food;
    }
    // These two go to 6, in front of the stand fronts at 5; the other ten keep the 4 they were
    // created with.
    for (int n : {10, 12}) tableItem(n)->setLocalZOrder(counterZ(n));
}

void phase3_foodview::addPlate() {
    plate = createSprite(this, "ph3_plate.png", kPlateRest, kCounterLayerZ);
    plate->setScale(0);
    // Each food has its own hidden picture on the plate; serve moves the matching one to its place
    // and shows it.
    for (int n = 1; n <= food_counter::kFoods; ++n) {
        engine::Sprite* food = createSprite(plate, "ph3_plate_item" + std::to_string(n) + ".png", kParkedPoint, 3);
        food->setVisible(false);
        plate_item[static_cast<std::size_t>(n)] = food;
    }
}

void phase3_foodview::addProgressDisplay() {
    progress_back = createSprite(this, "ph3_progress_back-part.png", kProgressFrame, kCounterLayerZ);
    auto bar = engine::ProgressTimer::create("ph3_progress_up-part.png");
    // A midpoint at the left and a change in x alone make the bar grow from left to right.
    bar->setMidpoint({0, 0});
    bar->setBarChangeRate({1, 0});
    bar->setAnchor({0, 0});
    bar->setPercentage(0);
    progress_bar = progress_back->add(std::move(bar), 3);
    count_dash = createSprite(this, "dash.png", kDash, kCounterLayerZ);
    // The total is a picture, so it has to be changed along with kCustomersToServe.
    total_digit = createSprite(this, "8.png", kTotalDigit, kCounterLayerZ);
    count_digit = createSprite(this, "0.png", kCountDigit, kCounterLayerZ);
    for (engine::Sprite* sprite : {count_dash, total_digit, count_digit}) sprite->setScale(kDigitScale);
}

engine::Vec2 phase3_foodview::tableHome(int item) {
    return kTableItems[item].home;
}

int phase3_foodview::counterZ(int item) {
    return item == 10 || item == 12 ? 6 : 4;
}

// True for 1 to 3, 6 and 9 to 12. Foods 4, 5, 7 and 8 keep one picture, so pick-up and return both
// ask here before changing the texture.
bool phase3_foodview::hasDragPicture(int item) {
    return item <= 3 || item == 6 || item >= 9;
}

void phase3_foodview::Start_voacal() {
    engine::Audio::current().playEffect("WE NEED TO SERVE SOMETHING TO THE HUNGRY CUSTOMER .mp3");
}

void phase3_foodview::Bubble_sound() {
    engine::Audio::current().playEffect("THINKING BUBBLE.mp3");
}

void phase3_foodview::touch_active() {
    // completeOrder leaves this set and closes the counter between customers through the input
    // switch alone, then schedules touch_active to reopen it.
    counter_open = true;
    engine::Director::current().events().setEnabled(true);
}
