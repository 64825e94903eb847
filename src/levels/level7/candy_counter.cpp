/*
 * Draws an index from 0 to 12 and plays that line if the list has it, so eleven lines leave 11 and
 * 12 silent.
 */
#include "levels/level7/candy_counter.h"

#include <cstddef>

#include "engine/audio/audio.h"
#include "engine/core/random.h"

namespace candy_shop {

namespace {

// A list longer than this would have lines that are never drawn.
constexpr unsigned kPraiseDraws = 13;

}  // namespace

void sayDrawnPraise(std::span<const char* const> lines) {
    const auto r = static_cast<std::size_t>(engine::arc4random() % kPraiseDraws);
    if (r < lines.size()) engine::Audio::current().playEffect(lines[r]);
}

}  // namespace candy_shop
