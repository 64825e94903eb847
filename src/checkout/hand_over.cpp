/*
 * Copies the level scenes' shared globals into one HandOver and writes the till's results back for
 * bag packing to read.
 */
#include "checkout/hand_over.h"

#include "globals/handover.h"
#include "globals/navigation.h"

namespace checkout {

std::optional<HandOver> readHandOver() {
    const std::optional<Chain> chain = chainOf(runningView);
    if (!chain) return std::nullopt;
    HandOver h;
    h.chain = *chain;
    h.levelOneCustomer = Phase_1_Char;
    for (int i = 1; i <= 5; ++i) {
        h.foodKinds[i] = Phase_1_Rendum_number[i];
        const int* row = phase1_rendom_Display_number[i];
        // Column 3 is left out: a row with 1, 2, 4 and 5 in the other columns reads as 12 whole
        // and 45 hundredths.
        h.foodPrices[i] = {row[1], row[2], row[4], row[5]};
    }
    h.shelfStock = Phase2_MainBunch;
    for (int i = 1; i <= 6; ++i) h.shelfItems[i] = candySelected[i];
    for (int i = 1; i <= 3; ++i) {
        h.cakeCustomers[i] = cakeViewrandChar[i];
        h.candyCustomers[i] = candyViewrandChar[i];
        h.paper[i] = ph7_paper[i];
        h.ribbon[i] = ph7_ribbon[i];
        h.card[i] = ph7_card[i];
        h.bow[i] = ph7_bow[i];
        h.candies[i] = candySelected[i];
    }
    h.customerCode = characterselected;
    return h;
}

void writeTillHandOver(const HandOver& handOver) {
    characterselected = handOver.customerCode;
    // Level 2 keeps its shelf numbers in the same candySelected, so only the candy chain writes to
    // it here.
    if (handOver.chain != Chain::candy) return;
    for (int i = 1; i <= 3; ++i) candySelected[i] = handOver.candies[i];
}

}  // namespace checkout
