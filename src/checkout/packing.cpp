/*
 * Records which things are in the bag and derives the hint's starting point from that, with things
 * numbered from 1.
 */
#include "checkout/packing.h"

#include "engine/core/random.h"

namespace checkout {

Packing::Packing(int count, int hinted) : count_(count), hinted_(hinted) {}

bool Packing::pack(int item) {
    if (item < 1 || item > count_ || packed_[item]) return false;
    packed_[item] = true;
    // Counted on a first packing only, so full() and anyPacked() keep agreeing with the flags.
    ++packedCount_;
    return true;
}

std::optional<int> Packing::hintStart() const {
    if (!anyPacked()) return hinted_;
    for (int item = 1; item <= count_; ++item) {
        if (!packed_[item]) return item;
    }
    return std::nullopt;
}

int drawHintedItem(int count) {
    return static_cast<int>(engine::arc4random() % static_cast<unsigned>(count)) + 1;
}

}  // namespace checkout
