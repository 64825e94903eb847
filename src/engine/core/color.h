#pragma once

#include <cstdint>

namespace engine {

/// A colour with straight (not premultiplied) alpha, one byte a channel.
struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    constexpr bool operator==(const Color&) const = default;
};

constexpr Color kWhite{255, 255, 255, 255};

}  // namespace engine
