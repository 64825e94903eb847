/*
 * Answers the questions about the shelf that depend on which stock is on show: where a good
 * stands, which items a turn asks for, and which picture file shows an item. Nothing is remembered
 * between calls, so the caller keeps the number from drawStock and hands it to the others. Places,
 * puzzle pieces and wishes are plain lookups, while the checks for a wanted or still missing item
 * and the checkout's list are built on wantedItem. Stocks, items, copies, turns and entries count
 * from 1, and no lookup checks its indices.
 */
#include "levels/level2/shelf_stock.h"

#include <utility>

#include "engine/core/random.h"
#include "globals/level_tables.h"
#include "toolkit/scene_helpers.h"

namespace level2 {
namespace {

using engine::Vec2;

// [item][copy][stock]: the bottom centres of the goods. Items 1..4 stand on the top board, 5..8 in the middle and
// 9..12 at the bottom; an item's three copies stand side by side.
constexpr Vec2 kPlaces[kItems + 1][kCopies + 1][kStocks + 1] = {
    {},
    {{},
     {{}, {830, 602}, {159, 584}, {137, 588}},
     {{}, {790, 588}, {201, 595}, {231, 588}},
     {{}, {812, 625}, {182, 613}, {185, 598}}},
    {{},
     {{}, {590, 587}, {429, 588}, {437, 601}},
     {{}, {532, 600}, {325, 588}, {388, 604}},
     {{}, {650, 600}, {369, 611}, {336, 605}}},
    {{},
     {{}, {385, 587}, {608, 583}, {660, 597}},
     {{}, {430, 603}, {674, 598}, {559, 599}},
     {{}, {336, 603}, {532, 598}, {610, 588}}},
    {{},
     {{}, {225, 587}, {861, 589}, {789, 599}},
     {{}, {185, 588}, {772, 589}, {835, 607}},
     {{}, {148, 594}, {822, 611}, {811, 622}}},
    {{},
     {{}, {155, 441}, {792, 448}, {863, 453}},
     {{}, {236, 442}, {807, 471}, {772, 455}},
     {{}, {198, 452}, {823, 488}, {828, 472}}},
    {{},
     {{}, {330, 453}, {655, 450}, {656, 450}},
     {{}, {387, 453}, {558, 450}, {606, 450}},
     {{}, {453, 448}, {608, 440}, {565, 450}}},
    {{},
     {{}, {618, 450}, {345, 453}, {416, 450}},
     {{}, {665, 450}, {408, 453}, {371, 472}},
     {{}, {567, 450}, {468, 448}, {462, 472}}},
    {{},
     {{}, {775, 454}, {241, 449}, {266, 451}},
     {{}, {866, 453}, {199, 455}, {199, 451}},
     {{}, {818, 476}, {152, 465}, {145, 459}}},
    {{},
     {{}, {875, 317}, {861, 318}, {803, 315}},
     {{}, {788, 317}, {769, 317}, {753, 330}},
     {{}, {830, 317}, {825, 333}, {862, 330}}},
    {{},
     {{}, {671, 322}, {639, 322}, {646, 322}},
     {{}, {621, 322}, {585, 322}, {591, 328}},
     {{}, {574, 322}, {533, 322}, {531, 333}}},
    {{},
     {{}, {409, 318}, {203, 316}, {402, 316}},
     {{}, {464, 329}, {245, 337}, {446, 316}},
     {{}, {346, 323}, {158, 337}, {357, 316}}},
    {{},
     {{}, {189, 323}, {342, 317}, {248, 321}},
     {{}, {240, 321}, {415, 323}, {152, 321}},
     {{}, {147, 325}, {379, 361}, {203, 346}}},
};

}  // namespace

// The table is indexed item, copy, stock while the parameters come stock first, so the order turns
// round here: shelfPlace(2, 5, 3) reads kPlaces[5][3][2], which is {823, 488}. Index 0 is only
// padding.
Vec2 shelfPlace(int stock, int item, int copy) {
    return kPlaces[item][copy][stock];
}

int drawStock() {
    return static_cast<int>(engine::arc4random() % kStocks) + 1;
}

int pieceItem(int stock, int piece) {
    return DisableItemBunch[stock][piece];
}

int wantedItem(int stock, int turn, int k) {
    return HintWiseItemCode[stock][turn][k];
}

bool isWanted(int stock, int turn, int item) {
    for (int k = 1; k <= 3; ++k) {
        if (wantedItem(stock, turn, k) == item) return true;
    }
    return false;
}

// Compares the turn's three wishes with the slots; wrong goods in them change nothing. With wishes
// 4, 7 and 9 and slots holding 7, 2 and 0, the draw is between 4 and 9. An empty slot holds 0, and
// slotItems[0] is not read.
int drawMissingWanted(int stock, int turn, const std::array<int, kSlots + 1>& slotItems) {
    int missing[3];
    int count = 0;
    for (int k = 1; k <= 3; ++k) {
        const int item = wantedItem(stock, turn, k);
        bool held = false;
        for (int s = 1; s <= kSlots; ++s) held = held || slotItems[s] == item;
        if (!held) missing[count++] = item;
    }
    // This return also keeps the remainder below from dividing by zero.
    if (count == 0) return 0;
    return missing[engine::arc4random() % static_cast<unsigned>(count)];
}

void fillCheckoutList(int stock, int (&list)[12]) {
    int entry = 1;
    for (int turn = 1; turn <= kTurns; ++turn) {
        // The entry number runs on across the turns, so turn 2's third wish lands in entry 6 and
        // turn 3's third in entry 9.
        for (int k = 1; k <= 3; ++k) list[entry++] = wantedItem(stock, turn, k);
    }
    // Entries 1..8 in a random order, every order equally likely; entry 9 stays.
    for (int i = 8; i > 1; --i) {
        // j is drawn from 1..i with i itself included, so an entry may stay where it is; leaving i
        // out would rule out some orders.
        const int j = 1 + static_cast<int>(engine::arc4random() % static_cast<unsigned>(i));
        std::swap(list[i], list[j]);
    }
}

std::string goodsPicture(int stock, int item) {
    return numbered("Ph2_V1_MainDis_%d_item_%d.png", stock, item);
}
std::string shadowPicture(int stock, int item) {
    return numbered("Ph2_V1_MainDis_%d_item_%d_shadow.png", stock, item);
}
std::string carriedPicture(int stock, int item) {
    return numbered("Ph2_V1_MainDis_WOS_%d_item_%d.png", stock, item);
}
std::string emptyPlacePicture(int stock, int item) {
    return numbered("Ph2_V1_MainDis_%d_Disableitem_%d.png", stock, item);
}
std::string piecePicture(int stock, int item) {
    // The item follows a fixed zero: item_03, but item_010.
    return numbered("Ph2_V1_Zig_dis%d_item_0%d.png", stock, item);
}
std::string listPicture(int stock, int item) {
    return numbered("Ph2_V1_Bunch_%d_HintItem_%d.png", stock, item);
}

}  // namespace level2
