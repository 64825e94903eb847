// The aisle's characters keep the picture alive: the shopkeeper walks in and idles, the customer walks in with the
// baby cart and idles, the baby fidgets, and two bees buzz about while the rotten food lies on the stall.

#include <array>

#include "engine/actions/actions.h"
#include "engine/audio/audio.h"
#include "engine/core/random.h"
#include "engine/scene/sprite.h"
#include "engine/skeleton/skeleton.h"
#include "engine/skeleton/skeleton_node.h"
#include "globals/handover.h"
#include "levels/level1/aisle_scene.h"
#include "toolkit/idle_loop.h"
#include "toolkit/timed_actions.h"

namespace {

using engine::Vec2;

constexpr Vec2 kKeeperStands{65, 98};
constexpr float kKeeperWalks = 1;
constexpr float kWalkInLock = 3;

struct Walk {
    Vec2 to;
    float seconds;
};
// Indexed by Phase_1_Char, so entry 0 is only a filler. Customer 3, for example, walks to (100,
// 30) in 1.5 s.
constexpr Walk kCustomerWalks[] = {
    {}, {{80, 50}, 3.0f}, {{80, 50}, 3.0f}, {{100, 30}, 1.5f}, {{80, 50}, 2.0f}, {{100, 30}, 1.5f}, {{80, 50}, 2.0f}};
// Both count from the start of the walk: customers 1 and 2, who walk for 3 s, make their request
// on the way and begin to idle on arrival.
constexpr float kRequestAfter = 2, kCustomerIdlesAfter = 3;

constexpr IdleMove kKeeperMoves[] = {
    {"Idle_EB"}, {"Right"},   {"Left"},  {"Down"},    {"Idle"},
    {"Left"},    {"Idle_EB"}, {"Right"}, {"Idle_EB"}, {"Laughing", "Shopkeepar_Laughing.mp3"}};
// One entry is drawn at random each time, so repeats act as weights: Idle_EB comes up 3 times in
// 10.
constexpr IdleMove kBabyMoves[] = {{"Idle_EB"},
                                   {"Move_Right", "Cat baby front_Move_Right.mp3"},
                                   {"Move_Left", "Cat baby front_Move_Left.mp3"},
                                   {"Down"},
                                   {"Idle"},
                                   {"Left"},
                                   {"Idle_EB"},
                                   {"Right"},
                                   {"Idle_EB"},
                                   {"Laugh", "Cat baby front_Laugh.mp3"}};

// The customer's idle pattern, queued six times a run, a run every 15 s.
constexpr const char* kCustomerPattern[] = {"Idle", "Idle",    "Idle_EB", "Idle",  "Idle_EB", "Left",
                                            "Idle", "Idle_EB", "Down",    "Idle",  "Idle_EB", "Idle",
                                            "Up",   "Idle",    "Idle_EB", "Right", "Idle",    "Idle_EB"};
constexpr int kPatternRuns = 6;
constexpr float kCustomerIdleEvery = 15;
// 18 names, so a full run of six patterns queues 108.
constexpr std::size_t kPatternLength = std::size(kCustomerPattern);
/// A run is queued only while fewer than this wait: the child sees the same pattern, and the queue stays small.
constexpr std::size_t kQueueBound = kPatternLength * kPatternRuns;

// The bees roam about the aisle's left half.
constexpr unsigned kBeeXRange = 1301, kBeeYRange = 901;
// With the ranges above, x falls in -100..1200 and y in 100..1000.
constexpr float kBeeXFrom = -100, kBeeYFrom = 100;
constexpr float kBeeFlies = 7, kWingBeat = 0.01f;

}  // namespace

// Brings in the customer when heldKind is 3, otherwise the shopkeeper. Either way the walk-in ends
// by scheduling that character's idle loop.
void Phase_1::Character_Woking() {
    idleLoopOn = 0;
    if (heldKind == 3) {
        scheduleOnce(&Phase_1::Customer_Rendom_Sound, kRequestAfter);
        customer->clearTracks();
        const Walk& walk = kCustomerWalks[Phase_1_Char];
        customer->run(engine::moveTo(walk.seconds, walk.to));
        queueWalk(*customer, 1, "_withboy");
        scheduleOnce(&Phase_1::Main_idealAnimation, kCustomerIdlesAfter);
        return;
    }
    SetTouchOffWithDuration(kWalkInLock);
    if (progress > kSlots) {  // The second walk-in comes with the trolley.
        trolly_Sound();
        SetTouchOffWithDuration(kWalkInLock);
    }
    // Also cancels the waiting step of the idle loop, which would otherwise start an idle move in
    // the middle of the walk.
    shopkeeper->stopAllActions();
    shopkeeper->clearTracks();
    shopkeeper->run(engine::moveTo(kKeeperWalks, kKeeperStands));
    const float walk = setWalk(*shopkeeper, 0);  // Only the first step and the last.
    shopkeeper->addAnimation(1, "Lipsing", false);
    scheduleOnce(&Phase_1::inisound, walk);
    // Drops a start still pending from an earlier walk-in; the new one comes after the walk and
    // the Lipsing animation have both had their time.
    unschedule(&Phase_1::Idal_Effect);
    scheduleOnce(&Phase_1::Idal_Effect, walk + GetAnimationDuration(shopkeeper, "Lipsing"));
}

void Phase_1::Idal_Effect() {
    // Returning without a new wait ends the loop for good, unless something calls this again.
    if (progress == 2 * kSlots + 2) return;
    idleLoopOn = 1;
    shopkeeperIdleWait = startIdleMove(*shopkeeper, kKeeperMoves);
    // The loop is a chain of actions on the shopkeeper: wait for the move to end, then call this
    // again. Stopping the node's actions breaks it.
    shopkeeper->run(engine::sequence(engine::wait(shopkeeperIdleWait), engine::call([this] { Idal_Effect(); })));
}

void Phase_1::Main_idealAnimation() {
    idleLoopOn = 1;
    // The bound is checked before each pattern, not each name: with 100 waiting, one more pattern
    // goes in and makes 118, then the loop stops.
    for (int run = 0; run < kPatternRuns && customer->skeleton().queued(1) < kQueueBound; ++run) {
        for (const char* name : kCustomerPattern) customer->addAnimation(1, name, false);
    }
    // Runs again after 15 s however much is still queued; the bound above keeps the queue from
    // growing without end.
    scheduleOnce(&Phase_1::Main_idealAnimation, kCustomerIdleEvery);
}

void Phase_1::Baby_Idal_Animation() {
    // Clears the previous chain first, so a call from elsewhere restarts the fidgeting and does
    // not run a second loop beside it.
    baby->stopAllActions();
    baby->clearTracks();
    babyIdleWait = playIdleMove(*baby, kBabyMoves[engine::arc4random() % std::size(kBabyMoves)]);
    baby->run(engine::sequence(engine::wait(babyIdleWait), engine::call([this] { Baby_Idal_Animation(); })));
}

void Phase_1::Bees_Animation() {
    // buzzId holds only the latest buzz, so the old one must stop before its id is replaced.
    engine::Audio::current().stopEffect(buzzId);
    buzzId = engine::Audio::current().playEffect("HONEY BEE.mp3", true);
    std::array<Vec2, 3> target{};
    // Bees count from 1; entry 0 of target stays unused.
    for (int b = 1; b <= 2; ++b) {
        const float x = static_cast<float>(engine::arc4random() % kBeeXRange) + kBeeXFrom;
        const float y = static_cast<float>(engine::arc4random() % kBeeYRange) + kBeeYFrom;
        target[static_cast<std::size_t>(b)] = {x, y};
    }
    for (int b = 1; b <= 2; ++b) {
        engine::Sprite* flyer = bee[static_cast<std::size_t>(b)];
        // Both bees fly for 7 s and each would call this on arrival. The first call stops the
        // other bee's actions too, so its pending call is dropped and one chain goes on, not two.
        // It also removes the old wing loop, which never ends by itself.
        flyer->stopAllActions();
        flyer->run(engine::repeatForever(engine::animate({"Phase_1_bee2.png", "Phase_1_bee1.png"}, kWingBeat)));
        flyer->run(engine::sequence(engine::moveTo(kBeeFlies, target[static_cast<std::size_t>(b)]),
                                    engine::call([this] { Bees_Animation(); })));
    }
}
