#pragma once

// The packing table's progress: which things are in the bag, and which one the hand hint starts from.

#include <array>
#include <optional>

namespace checkout {

class Packing {
public:
    static constexpr int kMostItems = 6;

    /// `hinted` (1..count) is the thing that pulses at the start and that the first hints start from.
    Packing(int count, int hinted);

    int count() const { return count_; }
    int hinted() const { return hinted_; }
    bool isPacked(int item) const { return packed_.at(item); }
    bool anyPacked() const { return packedCount_ > 0; }
    bool full() const { return packedCount_ == count_; }

    /// Puts the thing into the bag; false when it is there already.
    bool pack(int item);

    /// The thing the hand slides from: the hinted one until something is packed, then the first still on the
    /// table; nothing once the bag is full.
    std::optional<int> hintStart() const;

private:
    int count_;
    int hinted_;
    int packedCount_ = 0;
    std::array<bool, kMostItems + 1> packed_{};
};

/// A random thing of `count` to hint at first.
int drawHintedItem(int count);

}  // namespace checkout
