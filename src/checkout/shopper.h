#pragma once

// Who comes to the counter. Each chain numbers its customers its own way; a Shopper is the character itself, so the
// till and bag packing show, voice and animate the same one.

#include <string>

#include "checkout/chain.h"
#include "checkout/hand_over.h"

namespace checkout {

struct Shopper {
    enum class Kind { mother, cat };
    Kind kind = Kind::mother;
    int number = 1;  // Mom_1..Mom_4, cat_1..cat_2.

    bool isCat() const { return kind == Kind::cat; }
    /// "Mom_2", "cat_1": the skeleton's file name without ".json" or ".atlas".
    std::string skeleton() const;
    /// The baby in her trolley: a mother's own, or the boys' little one.
    std::string baby() const;
    /// Her happy sound and the animation it goes with: a mother laughs, a boy cheers.
    std::string cheer() const;
    std::string cheerVoice() const;
    bool operator==(const Shopper&) const = default;
};

/// The till's pick of the customer code for `characterselected`: level 1 keeps its own customer, the cake and candy
/// branches draw one of their three, level 2 draws mother 1 or 2.
int drawCustomerCode(const HandOver& handOver);

/// The character that a customer code stands for in `chain`. A code no level writes shows mother 1.
Shopper shopperFor(Chain chain, int customerCode);

}  // namespace checkout
