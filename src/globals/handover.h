#pragma once

// What one scene of a level chain hands to the next: the customer, the chosen goods, their prices, the gift parts.
// Arrays count from 1; entry 0 is never read.

/// Level-1 customer, 1..6.
extern int Phase_1_Char;
/// Entries 1..5: the five food kinds (1..24) that the level-1 customer wants, in wish-list order.
extern int Phase_1_Rendum_number[10];
/// Row = item 1..5; columns 1, 2 = the whole part's two digits, 4, 5 = the hundredths' (3 is the point's place).
extern int phase1_rendom_Display_number[7][7];
/// Level-2 shelf stock, 1..3.
extern int Phase2_MainBunch;
/// The goods that the checkout counter shows.
extern int candySelected[12];
/// The customer that the till hands to bag packing.
extern int characterselected;
/// Entries 1..3: the wrapping paper, ribbon, bow and card (1..6 each) of gift box 1..3.
extern int ph7_paper[4];
extern int ph7_ribbon[4];
extern int ph7_bow[4];
extern int ph7_card[4];
/// Entries 1..3: the cake branch's customers of gift boxes 1..3.
extern int cakeViewrandChar[10];
/// Entries 1..3: the candy branch's customers.
extern int candyViewrandChar[10];
