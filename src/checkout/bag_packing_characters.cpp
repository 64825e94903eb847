// The customer and her baby at the packing table: an idle loop each, a glance when a thing is picked, a cheer when
// it is packed, and a jump for joy when the bag goes into the trolley.

#include "checkout/bag_packing_scene.h"
#include "engine/actions/actions.h"
#include "engine/audio/audio.h"
#include "engine/core/random.h"
#include "engine/scene/director.h"
#include "engine/skeleton/skeleton_node.h"
#include "toolkit/idle_loop.h"
#include "toolkit/timed_actions.h"

namespace {

using checkout::Chain;
using engine::Vec2;

constexpr int kMotherZ = 1;

// How the customer comes in from the left edge, and how large she is shown.
struct Entrance {
    float scale;
    Vec2 from, to;
    float seconds;
};
constexpr Entrance kMother{1.2f, {-282, -110}, {165, -110}, 2};
constexpr Entrance kMotherThree{1.2f, {-242, -110}, {165, -110}, 2};
constexpr Entrance kMotherFourAtTheCounter{1.1f, {-282, -10}, {150, -10}, 2};
constexpr Entrance kBoy{0.7f, {-682, -260}, {200, -260}, 3};

const Entrance& entranceOf(Chain chain, const checkout::Shopper& shopper) {
    if (shopper.isCat()) return kBoy;
    if (chain == Chain::shelves) return kMother;
    if (shopper.number == 3) return kMotherThree;
    if (shopper.number == 4 && chain != Chain::candy) return kMotherFourAtTheCounter;
    return kMother;
}

// The baby's idle moves, one in eight each.
constexpr IdleMove kBabyMoves[] = {
    {"Idle_EB"},
    {"Move_Left", "Cat baby front_Move_Left.mp3"},
    {"Move_Right", "Cat baby front_Move_Right.mp3"},
    {"Left"},
    {"Right"},
    {"Jump", "Cat baby front_Jump.mp3"},
    {"Happy_Clapping", "Cat baby front_Happy_Clapping.mp3"},
    {"Happy_EB", "Cat baby front_Happy.mp3"},
};

constexpr float kReactionLock = 1.0f;
constexpr float kBackToIdle = 1.0f;
constexpr const char* kJumpVoice = "Cat baby front_Jump.mp3";
constexpr float kJumpVoiceSeconds = 0.68f;

}  // namespace

void BagPackingView::addCharacters() {
    shopper_ = checkout::shopperFor(handOver_.chain, handOver_.customerCode);
    cheer_ = shopper_.cheer();
    cheerVoice_ = shopper_.cheerVoice();
    // Her idle moves, one in eight each but two in eight for a glance aside; now and then she laughs or cheers.
    motherMoves_ = {{{"Idle_EB"},
                     {"Right"},
                     {"Left"},
                     {"Down"},
                     {cheer_.c_str(), cheerVoice_.c_str()},
                     {"Left"},
                     {"Idle_EB"},
                     {"Right"}}};

    const std::string name = shopper_.skeleton();
    auto mother = engine::SkeletonNode::create(name + ".json", name + ".atlas");
    const Entrance& entrance = entranceOf(handOver_.chain, shopper_);
    mother->setScale(entrance.scale);
    mother->setPosition(entrance.from);
    if (handOver_.chain == Chain::shelves) queueWalk(*mother, 2);
    mother->run(engine::moveTo(entrance.seconds, entrance.to));
    mother_ = add(std::move(mother), kMotherZ);
}

void BagPackingView::idealAnimation() {
    idleLoop(*mother_, motherMoves_);
}

// Each of the baby's turns switches input on again, so its loop is written out here.
void BagPackingView::babyidealAnimation() {
    engine::Director::current().events().setEnabled(true);
    const float turn = startIdleMove(*baby_, kBabyMoves);
    baby_->run(engine::sequence(engine::wait(turn), engine::call([this] { babyidealAnimation(); })));
}

void BagPackingView::baby_Clap_Sound() {
    engine::Audio::current().playEffect("4. BOY CLAP.mp3");
}

void BagPackingView::Boy_Sound() {
    engine::Audio::current().playEffect((engine::arc4random() & 1) ? "BOY 2.mp3" : "BOY 1.mp3");
}

void BagPackingView::animatinTouch() {
    isAnimationLocked_ = false;
}

void BagPackingView::pickReaction() {
    motherReacts("Down");
}

/// The mother plays `move` once and goes back to idling; while one reaction is locked in, another is not begun.
void BagPackingView::motherReacts(const char* move) {
    if (isAnimationLocked_) return;
    isAnimationLocked_ = true;
    scheduleOnce(&BagPackingView::animatinTouch, kReactionLock);
    unschedule(&BagPackingView::idealAnimation);
    mother_->stopAllActions();
    mother_->clearTracks();
    mother_->addAnimation(kCharacterTrack, move, false);
    scheduleOnce(&BagPackingView::idealAnimation, kBackToIdle);
}

void BagPackingView::packReactions() {
    unschedule(&BagPackingView::babyidealAnimation);
    baby_->stopAllActions();
    baby_->clearTracks();
    baby_->addAnimation(kCharacterTrack, "Happy_Down", false);
    scheduleOnce(&BagPackingView::babyidealAnimation, GetAnimationDuration(baby_, "Happy_Down"));
    motherReacts("Right");
}

void BagPackingView::bagReactions() {
    unschedule(&BagPackingView::babyidealAnimation);
    baby_->stopAllActions();
    baby_->clearTracks();
    for (const char* move : {"Happy", "Jump", "Jump"}) baby_->addAnimation(kCharacterTrack, move, false);
    const float happy = GetAnimationDuration(baby_, "Happy");
    const float jump = GetAnimationDuration(baby_, "Jump");
    run(engine::sequence(engine::wait(happy), FxSoundAction::create(kJumpVoice, kJumpVoiceSeconds, 0),
                         FxSoundAction::create(kJumpVoice, kJumpVoiceSeconds, 0)));
    scheduleOnce(&BagPackingView::babyidealAnimation, happy + 2 * jump);

    unschedule(&BagPackingView::idealAnimation);
    mother_->clearTracks();
    mother_->stopAllActions();
    mother_->addAnimation(kCharacterTrack, cheer_, false);
}
