/*
 * Keeps the choices for the three cakes in global arrays indexed by cake; recordOf maps a category
 * to its array, and cakeComplete and clearCakes go through it, so Cake_type is neither checked nor
 * cleared by them.
 */
#include "levels/level7/cake_records.h"

int ph7_flavour[4];
int ph7_cream[4];
int ph7_decoration[4];
int ph7_text[4];
int Cake_type[4];

namespace bakery {

int* recordOf(int category) {
    switch (category) {
        case flavour: return ph7_flavour;
        case cream: return ph7_cream;
        case decoration: return ph7_decoration;
        default: return ph7_text;
    }
}

bool cakeComplete(int cake) {
    for (int category = flavour; category <= lettering; ++category) {
        if (recordOf(category)[cake] == 0) return false;
    }
    return true;
}

void clearCakes() {
    for (int cake = 1; cake <= 3; ++cake) {
        for (int category = flavour; category <= lettering; ++category) recordOf(category)[cake] = 0;
    }
}

}  // namespace bakery
