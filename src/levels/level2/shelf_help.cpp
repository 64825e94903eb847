/*
 * Picks one of the praise voices at random, starts it and hands back the sound engine's id, which
 * praiseUnlessLocked keeps as its lock.
 */
#include "levels/level2/shelf_help.h"

#include <iterator>

#include "engine/audio/audio.h"
#include "engine/core/random.h"

namespace level2 {

namespace {

constexpr const char* kPraise[] = {"GOOD JOB .mp3",  "THAT'S RIGHT .mp3", "THAT'S CORRECT .mp3", "VERY WELL DONE .mp3",
                                   "EXCELLENT .mp3", "MARVELOUS .mp3",    "TOO GOOD.mp3",        "CORRECT .mp3"};
static_assert(std::size(kPraise) == 8, "the draw takes three bits");

}  // namespace

std::uint32_t playPraise() {
    // The mask keeps the lowest three bits: a draw of 13 gives index 5.
    return engine::Audio::current().playEffect(kPraise[engine::arc4random() & 7]);
}

}  // namespace level2
