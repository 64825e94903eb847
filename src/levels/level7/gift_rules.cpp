/*
 * Draws customers and wishes at random and compares a wish with the gift records, the global ph7_
 * arrays that hold one pick per part and box.
 */
#include "levels/level7/gift_rules.h"

#include <algorithm>

#include "engine/core/random.h"
#include "globals/handover.h"

namespace gifts {

int drawCustomer(const std::array<int, 4>& served) {
    // At most two of the six have been served, so the draw always ends.
    for (;;) {
        const int customer = static_cast<int>(engine::arc4random() % 6) + 1;
        // Entry 0 of served is skipped, as it belongs to no box.
        if (std::find(served.begin() + 1, served.end(), customer) == served.end()) return customer;
    }
}

std::array<int, 5> drawWish() {
    std::array<int, 5> wish{};
    for (int part = paper; part <= card; ++part) wish[part] = static_cast<int>(engine::arc4random() % 6) + 1;
    return wish;
}

int* recordOf(int part) {
    switch (part) {
        case paper: return ph7_paper;
        case ribbon: return ph7_ribbon;
        case bow: return ph7_bow;
        // Every part other than 1..3 gets the card record, so a caller must check the range
        // itself.
        default: return ph7_card;
    }
}

bool boxMatchesWish(int box, const std::array<int, 5>& wish) {
    for (int part = paper; part <= card; ++part) {
        if (recordOf(part)[box] != wish[part]) return false;
    }
    return true;
}

void clearBoxes() {
    for (int box = 1; box <= 3; ++box) {
        for (int part = paper; part <= card; ++part) recordOf(part)[box] = 0;
    }
}

}  // namespace gifts
