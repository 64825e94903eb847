#pragma once

#include "bake/image.h"

namespace bake {

/// A picture rendered at 1x and at 2x (exactly twice the pixels), cut down to the ink that either shows.
struct Cut {
    PixelRect ink;  // in 1x pixels of the canvas; empty when neither render has ink
    Image one, two;
};

Cut cutToInk(const Image& one, const Image& two);

}  // namespace bake
