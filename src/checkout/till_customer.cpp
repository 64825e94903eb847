// The customer at the till: walks up, glances at each thing as it arrives, reacts to each beep, and idles between.

#include "checkout/till_scene.h"
#include "engine/actions/actions.h"
#include "engine/audio/audio.h"
#include "engine/core/random.h"
#include "engine/skeleton/skeleton_node.h"
#include "toolkit/idle_loop.h"
#include "toolkit/timed_actions.h"

namespace {

using engine::Vec2;

// Where the customer walks from and to, and how large each is shown.
struct Walk {
    Vec2 from, to;
    float scale;
};
constexpr Walk kMotherWalk{{-130, -150}, {140, -150}, 1.2f};
constexpr Walk kCatWalk{{-130, -250}, {190, -240}, 0.7f};
constexpr Walk kShelvesMotherWalk{{-130, -130}, {140, -130}, 1.2f};
constexpr float kWalkSeconds = 3.0f;
constexpr int kCustomerZ = 1;

constexpr float kIdleAfterArrival = 1.0f;
// n = 1..8 of the idle loop; now and then the customer laughs out loud, in their own voice.
constexpr const char* kIdleMoves[9] = {"", "Idle_EB", "Right", "Left", "Down", "Laughing", "Left", "Idle_EB", "Right"};
constexpr int kLaugh = 5;

// n = 1..6 of the follow-up, a second after a beep.
constexpr const char* kCatFollowUp[7] = {"", "Happy", "waiting", "Right", "waiting", "Happy", "Right"};
constexpr const char* kMotherFollowUp[7] = {"", "Laughing", "Up", "Right", "Up", "Laughing", "Right"};
constexpr float kIdleAfterFollowUp = 1.5f;

}  // namespace

void Laser_Print_view::addCustomer() {
    handOver_.customerCode = checkout::drawCustomerCode(handOver_);
    shopper_ = checkout::shopperFor(handOver_.chain, handOver_.customerCode);
    const std::string name = shopper_.skeleton();
    auto customer = engine::SkeletonNode::create(name + ".json", name + ".atlas");
    const Walk& walk = shopper_.isCat()                              ? kCatWalk
                       : handOver_.chain == checkout::Chain::shelves ? kShelvesMotherWalk
                                                                     : kMotherWalk;
    customer->setPosition(walk.from);
    customer->setScale(walk.scale);
    customer_ = add(std::move(customer), kCustomerZ);
    customer_->run(engine::moveTo(kWalkSeconds, walk.to));
    walkIn();
}

void Laser_Print_view::walkIn() {
    queueWalk(*customer_, 2);
}

void Laser_Print_view::arrivalPose() {
    customer_->stopAllActions();
    unschedule(&Laser_Print_view::Idal_Effect);
    customer_->clearTracks();
    customer_->addAnimation(kCharacterTrack, "Down", false);
    scheduleOnce(&Laser_Print_view::Idal_Effect, kIdleAfterArrival);
}

void Laser_Print_view::Idal_Effect() {
    const int n = 1 + static_cast<int>(engine::arc4random() & 7);
    const char* move = kIdleMoves[n];
    customer_->setAnimation(kCharacterTrack, move, false);
    if (n == kLaugh) engine::Audio::current().playEffect(shopper_.cheerVoice());
    idleDelay_ = GetAnimationDuration(customer_, move) + GetAnimationDuration(customer_, "Idle");
    customer_->addAnimation(kCharacterTrack, "Idle", false);
    customer_->stopAllActions();
    customer_->run(engine::sequence(engine::wait(idleDelay_), engine::call([this] { Idal_Effect(); })));
}

void Laser_Print_view::scanReaction() {
    customer_->stopAllActions();
    unschedule(&Laser_Print_view::Idal_Effect);
    if (shopper_.isCat()) {
        customer_->clearTrack(0);  // The glance waits behind what the boy is doing.
        customer_->addAnimation(kCharacterTrack, "Left", false);
    } else {
        customer_->clearTracks();
        customer_->addAnimation(kCharacterTrack, "Right", false);
    }
}

void Laser_Print_view::Idal_Effect1() {
    const int n = 1 + static_cast<int>(engine::arc4random() % 6);
    customer_->addAnimation(kCharacterTrack, shopper_.isCat() ? kCatFollowUp[n] : kMotherFollowUp[n], false);
    customer_->stopAllActions();
    run(engine::sequence(engine::wait(kIdleAfterFollowUp), engine::call([this] { Idal_Effect(); })));
}
