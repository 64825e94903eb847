#include <gtest/gtest.h>
#include <sys/mman.h>

#include <chrono>
#include <cstring>
#include <thread>

#include "timing.h"

namespace playtest {
namespace {

TEST(ResidentPeak, CatchesABlockHeldForAFewMillisecondsAndStartsAgainAtEachTake) {
    ResidentPeak held;
    const double before = static_cast<double>(ResidentPeak::residentKiB()) / 1024;
    ASSERT_GT(before, 0) << "the system should say what the process holds";
    held.take();
    // Straight from the system, so that it goes straight back (a checking allocator would keep a freed block).
    constexpr std::size_t kBytes = std::size_t{64} << 20;
    void* block = ::mmap(nullptr, kBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(block, MAP_FAILED);
    std::memset(block, 1, kBytes);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    ::munmap(block, kBytes);
    const double most = held.take();
    EXPECT_GT(most, before + 60);
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_LT(held.take(), most - 60) << "what was let go of before the last take no longer counts";
}

}  // namespace
}  // namespace playtest
