// The weighing counter's customer keeps moving: an idle loop, a look at the scale as each bag arrives, a reaction to
// the press; and the counter's voices.

#include "engine/audio/audio.h"
#include "engine/core/random.h"
#include "engine/skeleton/skeleton_node.h"
#include "globals/handover.h"
#include "levels/level1/weighing_scene.h"

namespace {

constexpr const char* kIdlePattern[] = {"Idle", "Idle_EB", "Idle", "Idle", "Idle_EB", "Idle", "Idle"};
constexpr float kIdleEvery = 8.5f, kIdleAfterReaction = 1.5f;
constexpr const char* kNextIdle = "next idle";

constexpr const char* kCatReactions[] = {"Happy", "waiting", "Right", "waiting", "Happy", "Right"};
constexpr const char* kMotherReactions[] = {"Laughing", "waiting", "Right", "waiting", "Laughing", "Right"};

constexpr float kVoiceLock = 5;
constexpr const char* kPraise[] = {"VERY GOOD .mp3", "THAT'S PERFECT .mp3", "HMM .mp3", "GOT IT .mp3"};

bool isCat() {
    return Phase_1_Char == 1 || Phase_1_Char == 2;
}

}  // namespace

void Shoping_view::Idal_Effect() {
    for (const char* name : kIdlePattern) customer->addAnimation(1, name, false);
    // One next run at a time: a pending one is replaced, never added to.
    unschedule(kNextIdle);
    scheduleOnce([this](float) { Idal_Effect(); }, kIdleEvery, kNextIdle);
}

void Shoping_view::item_See() {
    unschedule(&Shoping_view::Idal_Effect);
    customer->clearTracks();
    customer->addAnimation(1, isCat() ? "Left" : "Right", false);
}

void Shoping_view::Idal_Effect1() {
    const unsigned r = engine::arc4random() % 6;
    customer->addAnimation(1, isCat() ? kCatReactions[r] : kMotherReactions[r], false);
    unschedule(kNextIdle);
    scheduleOnce([this](float) { Idal_Effect(); }, kIdleAfterReaction, kNextIdle);
}

void Shoping_view::Start_Sound() {
    engine::Audio::current().playEffect("TIME TO WEIGHT THE STUFF .mp3");
}

void Shoping_view::Appriton_Sound() {
    if (vocalLock != 0) return;
    vocalLock = 1;
    scheduleOnce(&Shoping_view::setVocalON, kVoiceLock);
    engine::Audio::current().playEffect(kPraise[engine::arc4random() & 3]);
}

void Shoping_view::setVocalON() {
    vocalLock = 0;
}
