#pragma once

// The candy shop's rules that need no screen: which kind each candy is, where the mixed candies start, who comes to
// the counter and what each customer wants.

#include <array>
#include <cstdint>
#include <functional>
#include <string>

namespace candy_shop {

constexpr int kKinds = 8;
constexpr int kCandies = 46;
constexpr int kFirstMixed = 25;  // Candies 1..24 lie on their own plates; 25..46 are to be sorted.
constexpr int kMixed = kCandies - kFirstMixed + 1;
constexpr int kCustomers = 6;
constexpr int kServed = 3;
constexpr int kWishes = 3;

/// The kind 1..8 of candy 1..46; a home spot 25..46 lies on the plate of the kind of the candy with its number.
int kindOf(int candy);

std::string candyPicture(int candy);
std::string platePicture(int kind);

/// Where mixed candy i (25..46) starts: entry i holds a home spot 25..46. The spots are all different, and none lies
/// on a plate of the candy's own kind. `draw` gives 32 random bits a call.
using Draw = std::function<std::uint32_t()>;
std::array<int, kCandies + 1> drawStartSpots(const Draw& draw);

/// Three different customers 1..6 in arrival order, in entries 1..3.
std::array<int, kServed + 1> drawCustomers(const Draw& draw);
/// Three different kinds 1..8 in entries 1..3: what one customer wants.
std::array<int, kWishes + 1> drawWishes(const Draw& draw);

/// A customer of the candy counter: the skeleton, the baby in the cart and where it walks to.
struct Customer {
    const char* skeleton;
    const char* baby;
    float scale;
    float enterY;
    float stopX, stopY;
    bool walks;         // The mothers walk; the boys slide in without a walk.
    const char* laugh;  // The idle loop's happy move and its voice.
    const char* laughVoice;
};
const Customer& customer(int number);

/// A plate of the candy counter as a press area, with the three stand candies that the hand takes from it.
struct PressArea {
    int kind;
    float xMin, xMax, yMin, yMax;
    std::array<int, 3> taken;
    int returnCandy;  // A refused hand flies back to this candy's place.
};
/// In the order in which a press tests them.
const std::array<PressArea, kKinds>& pressAreas();
const PressArea& pressArea(int kind);

}  // namespace candy_shop
