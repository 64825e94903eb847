// What the aisle says and plays: the shopkeeper's instructions, praise and the customer's refusals under one lock,
// the customer's and the baby's chatter, the bin's and the trolley's sounds, the sparkles and the sliding hand.

#include "engine/actions/actions.h"
#include "engine/audio/audio.h"
#include "engine/core/random.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/sprite.h"
#include "levels/level1/aisle_scene.h"
#include "toolkit/hint_animation.h"
#include "toolkit/scene_helpers.h"
#include "toolkit/timed_actions.h"

namespace {

using engine::Vec2;

// Praise and refusals share this one lock, so a reaction due within five seconds of the last is
// dropped rather than queued.
constexpr float kVoiceLock = 5;
constexpr float kHintAfterInstruction = 4;
constexpr float kTrolleySound = 0.8f;

constexpr const char* kBinPraise[] = {"THAT'S RIGHT .mp3", "GOOD JOB .mp3"};
constexpr const char* kPlacePraise[] = {"CORRECT .mp3", "WELL DONE .mp3", "SO NICE .mp3"};
constexpr const char* kCartPraise[] = {"WOW GOT IT .mp3", "PERFECT .mp3", "HEY IT'S SO FRESH .mp3", "LOVE THIS 1.mp3",
                                       "THAT'S MY FAVORITE .mp3"};
constexpr const char* kRefusals[] = {"NO I DON'T NEED THIS .mp3", "AW NOT MY STUFF.mp3"};
constexpr const char* kRequests[] = {"I NEED SOME FRESH VEGETABLES AND FRUITS .mp3", "I NEED SOME FRESH VEGETABLES.mp3",
                                     "I WISH TO HAVE SOME FRESH FRUITS .mp3",
                                     "TIME TO BUY SOME FRESH FRUITS AND VEGETABLES .mp3"};
constexpr const char* kBabyTalk[] = {"BOY 1.mp3", "BOY 2.mp3", "BOY 3.mp3"};

// Sparkles and hints.
constexpr Vec2 kAtBin{399, 176}, kAtCart{417, 208};
constexpr int kSparkleZ = 10000;
constexpr float kHintDelay = 0.5f;
constexpr int kHintRounds = 1000, kHintSlide = 1;
constexpr Vec2 kBinMouth{400, 272}, kTrolleyFoods{500, 173};
constexpr float kHintBelow = 30;

// The array's length is deduced, so a line added to a table drawn through here joins the draw by
// itself. The tables picked with a mask do not follow suit: & 1 reaches exactly two entries and &
// 3 exactly four.
template <std::size_t N>
const char* anyOf(const char* const (&lines)[N]) {
    return lines[engine::arc4random() % N];
}

}  // namespace

// A progress of 5 still asks for the rotten food; 6 is the first value that asks for the fresh.
// Only the first request keeps its sound id, because only the praise at the bin cuts its
// instruction short.
void Phase_1::inisound() {
    // Before the bin is full the shopkeeper asks for the rotten food; after it, for the fresh.
    if (progress <= kSlots) {
        instructionVoiceId = engine::Audio::current().playEffect("REMOVE ALL THE ROTTEN ONCE.mp3");
    } else {
        engine::Audio::current().playEffect("ARRANGE THE FRESH ONCE .mp3");
    }
    scheduleOnce(&Phase_1::Hint_Animation, kHintAfterInstruction);
}

// The praise is chosen by heldKind: 1 for the bin, 2 for a refilled place, 3 for the cart. Any
// other value returns before the lock is taken, so it does not silence the next five seconds.
// heldKind must therefore still be set when this runs.
void Phase_1::Appriton_Sound() {
    if (voiceLock != 0 || heldKind < 1 || heldKind > 3) return;
    voiceLock = 1;
    scheduleOnce(&Phase_1::setVocalON, kVoiceLock);
    engine::Audio& audio = engine::Audio::current();
    if (heldKind == 1) {
        // The shopkeeper may still be asking for the rotten food, and the praise would be spoken
        // over that request.
        audio.stopEffect(instructionVoiceId);
        audio.playEffect(kBinPraise[engine::arc4random() & 1]);
    } else if (heldKind == 2) {
        audio.playEffect(anyOf(kPlacePraise));
    } else {
        audio.playEffect(anyOf(kCartPraise));
    }
}

void Phase_1::Wrong_Appriton_Sound() {
    if (voiceLock != 0) return;
    voiceLock = 1;
    scheduleOnce(&Phase_1::setVocalON, kVoiceLock);
    engine::Audio::current().playEffect(kRefusals[engine::arc4random() & 1]);
}

void Phase_1::setVocalON() {
    voiceLock = 0;
}

void Phase_1::Customer_Rendom_Sound() {
    requestVoiceId = engine::Audio::current().playEffect(kRequests[engine::arc4random() & 3]);
}

void Phase_1::Boy_Sound() {
    engine::Audio::current().playEffect(anyOf(kBabyTalk));
}

// The bin has one sound id, so a sound still playing under it is stopped before the new one starts
// and takes its place.
void Phase_1::Bin_Close() {
    engine::Audio::current().stopEffect(binSoundId);
    binSoundId = engine::Audio::current().playEffect("bin close.mp3");
}

void Phase_1::Food_IN_put() {
    engine::Audio::current().playEffect("put sound.mp3");
}

void Phase_1::trolly_Sound() {
    run(FxSoundAction::create("Trolly New.mp3", kTrolleySound, 0));
}

// The place of the sparkle depends on heldKind and, for a refilled place, on lastRefilledSlot, so
// both must still describe the drop when this runs.
void Phase_1::Tool_Partical() {
    engine::Audio::current().playEffect("dress up sparkle.mp3");
    Vec2 at;
    if (heldKind == 1) {
        at = kAtBin;
    } else if (heldKind == 2) {
        at = stallFood[static_cast<std::size_t>(slotItem[lastRefilledSlot])]->position();
    } else if (heldKind == 3) {
        at = kAtCart;
    }
    // A food picked up since the drop is in the hand now: it must keep following the finger.
    if ((heldKind == 1 || heldKind == 2) && heldItem == 0) heldKind = 0;
    AddParticle(this, "Dressup_sparkle.plist", at, false, false, kSparkleZ);
}

// Points the sliding hand at the next useful move, starting or ending it 30 points below the food:
// a food at y 439 gives 409. Mode 1 slides from the rotten food in hintSlot to the bin. Mode 2
// slides from one fixed point on the trolley to a place waiting for a refill. In another mode no
// hint is started.
void Phase_1::Hint_Animation() {
    if (hintMode == 1) {
        const Vec2 from = rottenFood[hintSlot]->position();
        Hint_phase1->OneWayHintAnimation(kHintDelay, from.x, from.y - kHintBelow, kBinMouth.x, kBinMouth.y, kHintRounds,
                                         kHintSlide);
    } else if (hintMode == 2) {
        for (int k = 1; k <= kSlots; ++k) {
            // Slots are tried in order and the first pending one wins: with 2 and 4 pending the
            // hand goes to 2. When none is pending, the loop ends without starting a hint.
            if (!refillPending[k]) continue;
            const Vec2 to = stallFood[static_cast<std::size_t>(slotItem[k])]->position();
            Hint_phase1->OneWayHintAnimation(kHintDelay, kTrolleyFoods.x, kTrolleyFoods.y, to.x, to.y - kHintBelow,
                                             kHintRounds, kHintSlide);
            return;
        }
    }
}

void Phase_1::onBackKey() {
    backToLevels();
}
