// What moves around the child's work: the dust bin's sounds and its slide out, the sparkles, the half-second tick
// that parks the working particles, and the pulse that points at the next tool.

#include "engine/actions/actions.h"
#include "engine/audio/audio.h"
#include "engine/core/random.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/sprite.h"
#include "levels/level4/clean_up_scene.h"
#include "toolkit/scene_helpers.h"
#include "toolkit/timed_actions.h"

namespace {

using engine::Vec2;

constexpr Vec2 kBinSparkle{82, 174};
constexpr int kSparkleZ = 10000;

constexpr float kPulseDelay = 1.0f;

}  // namespace

void Phase4::Tool_Partical() {
    Holding_Garbage = false;  // After a drop, this is what lets the picker grip the next piece.
    engine::Audio::current().playEffect("dress up sparkle.mp3");
    Sparkle = AddParticle(this, "Dressup_sparkle.plist", {}, false, false, kSparkleZ);
}

void Phase4::Bin_Partical() {
    Tool_Partical();
    Sparkle->setPosition(kBinSparkle);
}

void Phase4::Dust_Bin_Move() {
    if (Holding_Garbage) return;
    Bin_Back->run(engine::moveTo(kBinSlide, kBinOut));
    Bin_Front->run(engine::moveTo(kBinSlide, kBinOut));
    Bin_Top->run(engine::moveTo(kBinSlide, kBinTopOut));
    Bin_Mouth->run(engine::moveTo(kBinSlide, kBinMouthOut));
    run(engine::sequence(engine::wait(0), FxSoundAction::create("OBJECT OUT.mp3", 0.42f, 0)));
}

void Phase4::Dust_Put_Sound() {
    engine::Audio::current().stopEffect(Dust_Put_Id);
    Dust_Put_Id = engine::Audio::current().playEffect("Put Plastics in Bin.mp3");
}

void Phase4::Bin_Close() {
    engine::Audio::current().stopEffect(Bin_Close_Id);
    Bin_Close_Id = engine::Audio::current().playEffect("dust bin close.mp3");
}

void Phase4::Partical_Hide() {
    Water_Particle->setPosition(kParkedPoint);
    Floor_Dust_Particle->setPosition(kParkedPoint);
    Duster_Particle->setPosition(kParkedPoint);
    // The hum goes on through a rub and stops once the vacuum has stood still for a whole tick: stopped and started
    // with every tick, the loop would start from its beginning twice a second.
    if (!Vacuum_Moved) {
        engine::Audio::current().stopEffect(Vacuum_Sound_Id);
        Vacuum_Sound_Id = 0;
    }
    Vacuum_Moved = false;
    Mop_Sound_On = 0;
    Duster_Sound_On = 0;
}

void Phase4::Rendum_Scal() {
    pulsePair(1);
}

void Phase4::Scale_Second_Item() {
    Bin_Round->setVisible(false);
    pulsePair(3);
}

void Phase4::pulsePair(int first) {
    const int drawn = first + static_cast<int>(engine::arc4random() & 1);
    const int other = drawn == first ? first + 1 : first;
    Pulse_Tool = drawn;
    engine::Sprite* icon = Tool_Item[Tool_Item[drawn]->opacity() == kOpen ? drawn : other];
    pulseIcon(icon, kPulseDelay);
}
