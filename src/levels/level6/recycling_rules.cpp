/*
 * Decides what a carried piece touches by testing its box against the rectangles of its own
 * machine, and draws picture numbers by redrawing until one is allowed. No state is kept between
 * calls.
 */
#include "levels/level6/recycling_rules.h"

#include <algorithm>

namespace recycling {

Meeting meetingOf(int code, const engine::Rect& box) {
    const Machine machine = machineOfItem(code);
    if (machine == kNoMachine) return Meeting::nothing;
    const MachineTargets& targets = kTargets[machine];
    if (box.meets(targets.mouth)) return Meeting::ownMouth;
    if (box.meets(targets.firstOther) || box.meets(targets.secondOther)) return Meeting::otherMachine;
    return Meeting::nothing;
}

std::array<int, 7> drawItemPictures(const std::function<std::uint32_t()>& random) {
    std::array<int, 7> pictures;
    // The -1 cannot equal a draw of 1 to 7, so the search matches only pictures already taken; a
    // repeat is drawn again, and one of the seven is left out.
    pictures.fill(-1);
    auto free = pictures.begin() + 1;
    while (free != pictures.end()) {
        const int drawn = static_cast<int>(random() % 7) + 1;
        if (std::find(pictures.begin() + 1, pictures.end(), drawn) == pictures.end()) *free++ = drawn;
    }
    return pictures;
}

int drawProductPicture(int last, const std::function<std::uint32_t()>& random) {
    int picture = last;
    while (picture == last) picture = static_cast<int>(random() & 3) + 1;
    return picture;
}

}  // namespace recycling
