// The mother and the kitten of a turn: the walk in, their idle loops with the odd voice, their joy at a right good,
// and the praise voice.

#include <string>

#include "engine/actions/actions.h"
#include "engine/audio/audio.h"
#include "engine/core/random.h"
#include "engine/skeleton/skeleton_node.h"
#include "levels/level2/list_shopping_scene.h"
#include "levels/level2/shelf_help.h"
#include "toolkit/idle_loop.h"
#include "toolkit/timed_actions.h"

namespace {

// The draw in baby_idealAnimation is masked with 7, so this table must keep eight entries.
constexpr IdleMove kBabyMoves[] = {
    {"Idle_EB", nullptr},
    {"Move_Left", "Cat baby front_Move_Left.mp3"},
    {"Move_Right", "Cat baby front_Move_Right.mp3"},
    {"Left", nullptr},
    {"Right", nullptr},
    {"Jump", "Cat baby front_Jump.mp3"},
    {"Happy_Clapping", "Cat baby front_Happy_Clapping.mp3"},
    {"Happy_EB", "Cat baby front_Happy.mp3"},
};

// Also eight entries for a draw masked with 7; "Idle_EB" and "Right" stand in it twice and so come
// up twice as often. The null must stay at index kVoicedMove, where char_idealAnimation fills in
// the name.
constexpr const char* kMomMoves[] = {"Idle_EB", "Right", "Baby_Love", "Down", nullptr, "Left", "Idle_EB", "Right"};
constexpr int kVoicedMove = 4;

}  // namespace

void Phase2_View2_shoppingView::char_walkAnimation() {
    mom_->clearTracks();
    setWalk(*mom_, 1, "_withboy");
    mom_->addAnimation(1, "Baby_Love", false);
}

// Plays one move and then books its own next call as an action on mom_, so the loop runs until
// mom_->stopAllActions() drops that action.
void Phase2_View2_shoppingView::char_idealAnimation() {
    const unsigned r = engine::arc4random() & 7;
    IdleMove move{kMomMoves[r]};
    std::string voice;
    if (r == kVoicedMove) {
        // The two boys' turn laughs with the boys' voices, the others with the mothers'.
        const bool boyVoice = randChar_ <= 2;
        move.animation = boyVoice ? "Happy" : "Laughing";
        // randChar_ 2 gives "boy 2_Happy.mp3", and 5 gives "Mom 3_Laughing.mp3".
        voice = boyVoice ? "boy " + std::to_string(randChar_) + "_Happy.mp3"
                         : "Mom " + std::to_string(randChar_ - 2) + "_Laughing.mp3";
        // The string is declared outside the if so that this pointer is still valid when
        // playIdleMove gets it.
        move.sound = voice.c_str();
    }
    const float momIdleDelay = playIdleMove(*mom_, move);
    mom_->run(engine::sequence(engine::wait(momIdleDelay), engine::call([this] { char_idealAnimation(); })));
}

void Phase2_View2_shoppingView::baby_idealAnimation() {
    const float babyIdleDelay = playIdleMove(*baby_, kBabyMoves[engine::arc4random() & 7]);
    baby_->run(engine::sequence(engine::wait(babyIdleDelay), engine::call([this] { baby_idealAnimation(); })));
}

// The idle loops must end before the joy starts, or their next move would break into it and a
// second loop would run beside the first. Unscheduling cancels a first start that is still
// pending, and stopAllActions cancels the next round of a loop already running.
void Phase2_View2_shoppingView::char_ToolComplateAnimation() {
    unschedule(&Phase2_View2_shoppingView::char_idealAnimation);
    mom_->stopAllActions();
    mom_->clearTracks();
    mom_->setAnimation(1, "Down", false);
    mom_->addAnimation(1, "Idle_EB", false);
    mom_->addAnimation(1, "Idle", true);
    unschedule(&Phase2_View2_shoppingView::baby_idealAnimation);
    baby_->clearTracks();
    baby_->stopAllActions();
    baby_->setAnimation(1, "Down", false);
    baby_->addAnimation(1, "Happy_EB", false);
    baby_->addAnimation(1, "Jump", true);
    // The looping "Idle" is counted for one round, after which the idle moves take over again.
    const float momWait =
        GetAnimationDuration(mom_, "Down") + GetAnimationDuration(mom_, "Idle_EB") + GetAnimationDuration(mom_, "Idle");
    mom_->run(engine::sequence(engine::wait(momWait), engine::call([this] { char_idealAnimation(); })));
    // "Jump" is left out of the sum, so the kitten's idle moves resume when it is due to begin.
    const float babyWait = GetAnimationDuration(baby_, "Down") + GetAnimationDuration(baby_, "Happy_EB");
    baby_->run(engine::sequence(engine::wait(babyWait), engine::call([this] { baby_idealAnimation(); })));
}

void Phase2_View2_shoppingView::appreciationVocal() {
    level2::praiseUnlessLocked(*this, vocalLock_, &Phase2_View2_shoppingView::setVocalOn);
}

// While the lock is not 0, checkDoneHint keeps its refusal voice back.
void Phase2_View2_shoppingView::setVocalOn() {
    vocalLock_ = 0;
}
