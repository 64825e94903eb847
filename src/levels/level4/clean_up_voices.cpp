// What the shopkeeper says, the ring over the bin, the hand from a box to its shelf, and the end of the level.

#include "engine/actions/actions.h"
#include "engine/audio/audio.h"
#include "engine/core/random.h"
#include "engine/input/event_dispatcher.h"
#include "engine/scene/director.h"
#include "engine/scene/sprite.h"
#include "globals/layout.h"
#include "levels/level4/clean_up_scene.h"
#include "toolkit/hint_animation.h"
#include "toolkit/scene_helpers.h"
#include "toolkit/setting_panel.h"

namespace {

constexpr const char* kPraise[] = {"GOING GOOD .mp3",  "PERFECT .mp3",   "GOOD 1.mp3",
                                   "PERFECT JOB .mp3", "GOOD JOB .mp3",  "WELL DONE .mp3",
                                   "THAT'S NICE .mp3", "VERY GOOD .mp3", "SO CLEVER .mp3"};
constexpr const char* kWrong[] = {"NO .mp3", "NOT HERE .mp3", "THAT'S WRONG .mp3"};
/// Praise and the "wrong" lines share one lock.
constexpr float kVoiceLock = 5.0f;

constexpr float kBoxHintDelay = 0.5f;
constexpr int kBoxHintSlides = 1000;
constexpr int kBoxHintSeconds = 1;

constexpr float kConfettiX = 384;
constexpr float kConfettiY = 512;  // Raised by the wide layout's edge offset.
constexpr int kConfettiZ = 10000;

}  // namespace

void Phase4::Start_Sound() {
    // The id is kept so that takeTool() can cut the greeting short when the player starts early.
    Start_Voice_Id = engine::Audio::current().playEffect("lets clean and arrange the place.mp3");
}

void Phase4::Penal_Sound() {
    engine::Audio::current().playEffect("PANNEL ENTRY.mp3");
}

void Phase4::last_Sound() {
    engine::Audio::current().playEffect("EVERYTHING IS ARRANGE NOW.mp3");
}

// The cleaning methods schedule this with a delay of 0 instead of calling it. Because of the
// shared lock, targets finished in quick succession do not each bring a line.
void Phase4::Appriton_Sound() {
    playVoiceLocked(kPraise, kVoiceLock);
}

void Phase4::Wrong_Appriton_Sound() {
    playVoiceLocked(kWrong, kVoiceLock);
}

// The old pulse is stopped first, so that two do not run on the ring together; pulseRing() then
// restores its size.
void Phase4::Round_Indigation() {
    Bin_Round->stopAllActions();
    Bin_Round->setVisible(true);
    pulseRing(Bin_Round);
}

void Phase4::Hint_Box() {
    engine::Director::current().events().setEnabled(true);
    engine::Audio::current().playEffect("arrange the boxes into correct shelf.mp3");
    engine::Audio::current().stopEffect(Truck_Sound_Id);
    // The remainder 0 to 2 gives box 4, 5 or 6. A box and its spot share a number: box 6 belongs
    // to place 3, and its hand points to the lower empty place of whichever design stands there.
    const int box = 4 + static_cast<int>(engine::arc4random() % 3);
    const engine::Vec2 from = Box_Truck[box]->position();
    const engine::Vec2 to = Shelf_Designs.spot(box);
    hint_Phase4->OneWayHintAnimation(kBoxHintDelay, from.x, from.y, to.x, to.y, kBoxHintSlides, kBoxHintSeconds);
}

void Phase4::view_Complate() {
    settingPanel()->autoOpenSettingPanel();
    engine::Audio::current().stopEffect(Truck_Sound_Id);
    engine::Audio::current().playEffect("PARTICLE.mp3");
    // The height grows with the layout's edge offset: with an I5_Width of 40 the confetti starts
    // at y 552.
    AddParticle(this, "PhaseCompleteParticle.plist", {kConfettiX, kConfettiY + static_cast<float>(I5_Width)}, false,
                false, kConfettiZ);
}
