// The order cycle: a new order in the cloud, a customer walking in, idle expressions, the order voice, praise and
// the progress display.

#include <cstdio>
#include <string>

#include "engine/actions/actions.h"
#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/scene/progress_timer.h"
#include "engine/scene/sprite.h"
#include "engine/skeleton/skeleton_node.h"
#include "levels/level3/food_counter_scene.h"
#include "toolkit/hint_animation.h"
#include "toolkit/idle_loop.h"
#include "toolkit/scene_helpers.h"
#include "toolkit/timed_actions.h"

namespace {

using engine::Vec2;

constexpr float kCloudWait = 2.5f;
constexpr float kCloudGrow = 0.5f;
constexpr Vec2 kCloudHome{820, 635};
constexpr float kBubbleSoundDelay = 3.0f;
constexpr float kPlateWait = 3.5f;
constexpr float kPlateGrow = 0.3f;
constexpr Vec2 kPlateHome{521, 274};
// The customer under the plate, the plate under the table's foods; a picture at the bottom of its cloud.
constexpr int kPlateZ = 3, kTableFoodZ = 4, kCustomerZ = 2, kCloudPictureZ = 0;

struct Walker {
    float scale;
    Vec2 start;
    Vec2 stop;
    unsigned strides;  // How many times "Walk_step_2" plays between the first and the last step.
};
constexpr Walker kBoy{0.55f, {-200, -90}, {475, -90}, 3};
constexpr Walker kMother{1.0f, {-200, -20}, {460, -20}, 2};
constexpr float kWalkIn = 3.0f;
constexpr float kFootstepsWait = 0.5f;
constexpr int kFootsteps = 3;
constexpr float kOrderVoiceDelay = 2.0f;

constexpr const char* kPraise[] = {"SUPERB .mp3", "GOOD 1 .mp3", "BEAUTIFUL .mp3", "AMAZING .mp3", "WOW .mp3"};
constexpr float kVoiceLock = 2.0f;

constexpr float kProgressStep = 100.0f / phase3_foodview::kCustomersToServe;
constexpr float kProgressSeconds = 1.0f;
constexpr Vec2 kHintTarget{554, 270};
constexpr int kHintRounds = 1000;
constexpr float kHintAfter = 0;
constexpr int kHintGlide = 1;

bool isBoy(int customer) {
    return customer <= 2;
}

/// A mother laughs with her own voice, a boy is happy with his.
std::string cheerVoice(int customer) {
    return isBoy(customer) ? "boy " + std::to_string(customer) + "_Happy.mp3"
                           : "Mom " + std::to_string(customer - 2) + "_Laughing.mp3";
}

}  // namespace

const char* phase3_foodview::cheerAnimation(int customer) {
    return isBoy(customer) ? "Happy" : "Laughing";
}

void phase3_foodview::cheer() {
    engine::Audio::current().playEffect(cheerVoice(customer_no));
}

void phase3_foodview::Thinking_cloud_action() {
    cloud->run(engine::sequence(engine::wait(kCloudWait),
                                engine::together(engine::moveTo(kCloudGrow, kCloudHome),
                                                 engine::elasticInOut(engine::scaleTo(kCloudGrow, 1)))));
    scheduleOnce(&phase3_foodview::Bubble_sound, kBubbleSoundDelay);
    plate->setLocalZOrder(kPlateZ);
    plate->run(engine::sequence(engine::wait(kPlateWait), engine::together(engine::moveTo(kPlateGrow, kPlateHome),
                                                                           engine::scaleTo(kPlateGrow, 1))));
    order_ = food_counter::drawOrder();
    served_count = 0;
    if (customers_done > 0) resetCounter();

    // Earlier orders' pictures stay in the cloud, hidden by their serving.
    for (int k = 1; k <= order_.size; ++k) {
        const int item = order_.items[static_cast<std::size_t>(k)];
        char line[32];
        std::snprintf(line, sizeof line, "rand=%d", item);
        engine::log(line);
        engine::Sprite* picture = createSprite(cloud, "ph3_popup_item" + std::to_string(item) + ".png",
                                               food_counter::cloudPlace(order_.size, k), kCloudPictureZ);
        picture->setTag(item);
        cloud_item[static_cast<std::size_t>(k)] = picture;
    }
}

void phase3_foodview::resetCounter() {
    for (int n = 1; n <= food_counter::kFoods; ++n) {
        engine::Sprite* food = tableItem(n);
        food->stopAllActions();
        food->setLocalZOrder(kTableFoodZ);
        plateItem(n)->setVisible(false);
        food->setPosition(tableHome(n));
        food->setTexture("ph3_table_item" + std::to_string(n) + ".png");
        food->setOpacity(kFree);  // Whatever was served or lost under a finger is free again.
    }
    for (int n : {10, 12}) tableItem(n)->setLocalZOrder(counterZ(n));
}

void phase3_foodview::Character_action() {
    customer_no = food_counter::nextCustomer(last_customer_no);
    last_customer_no = customer_no;
    const Walker& walker = isBoy(customer_no) ? kBoy : kMother;
    const std::string name =
        isBoy(customer_no) ? "cat_" + std::to_string(customer_no) : "Mom_" + std::to_string(customer_no - 2);
    // The customer before has walked off the screen and stays there: its finished actions still name it.
    customer = add(engine::SkeletonNode::create(name + ".json", name + ".atlas"), kCustomerZ);
    customer->setScale(walker.scale);
    customer->setPosition(walker.start);
    customer->run(engine::moveTo(kWalkIn, walker.stop));
    walk_in_time = setWalk(*customer, walker.strides);

    engine::Actions footsteps;
    footsteps.push_back(engine::wait(kFootstepsWait));
    for (int i = 0; i < kFootsteps; ++i) footsteps.push_back(FxSoundAction::create(kFootstep, kFootstepSeconds, 0));
    run(engine::sequence(std::move(footsteps)));

    scheduleOnce(&phase3_foodview::Random_expression, walk_in_time);
    // The first customer says nothing: the start voice has asked already.
    if (customers_done >= 1) scheduleOnce(&phase3_foodview::Random_vocal, kOrderVoiceDelay);
}

void phase3_foodview::Random_expression() {
    idleLoop(*customer, kGlanceMoves,
             {.resetPose = false, .ownMove = cheerAnimation(customer_no), .ownSound = cheerVoice(customer_no)});
}

void phase3_foodview::Random_vocal() {
    order_closed = false;
    engine::Audio::current().playEffect(food_counter::orderVoice(order_));
}

void phase3_foodview::Appreciation() {
    playVoiceLocked(kPraise, kVoiceLock);
}

void phase3_foodview::refusalVoice() {
    constexpr const char* kRefusals[] = {"NOT THIS 1 .mp3", "NO .mp3", "NO I DON'T NEED THIS .mp3"};
    playVoiceLocked(kRefusals, kVoiceLock);
}

void phase3_foodview::Progress_action() {
    const float now = progress_bar->percentage();
    progress_bar->run(engine::progressFromTo(kProgressSeconds, now, now + kProgressStep));
    count_digit->setTexture(std::to_string(customers_done) + ".png");
}

void phase3_foodview::Indication() {
    const Vec2 from = tableItem(order_.items[1])->position();
    hint_layer->OneWayHintAnimation(kHintAfter, from.x, from.y, kHintTarget.x, kHintTarget.y, kHintRounds, kHintGlide);
}
