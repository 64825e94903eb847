#pragma once

#include <string>

#include "bake/image.h"
#include "bake/rig.h"
#include "bake/sheet.h"

namespace bake {

/// What the game loads for one skeleton: NAME.json, NAME.atlas and the page at each density.
struct BakedSkeleton {
    std::string json;
    std::string atlas;
    Image one, two;
};

/// Renders every picture the rig's attachments name, packs them into a page and writes the regions and rects.
/// Throws BakeError naming the rig and the attachment at fault.
BakedSkeleton bakeSkeleton(const Rig& rig, const Sheet& sheet);

}  // namespace bake
