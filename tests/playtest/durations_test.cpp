#include "timing.h"

#include <gtest/gtest.h>

namespace playtest {
namespace {

TEST(Durations, PercentilesLieWithinHalfAPercentOfTheSortedValues) {
    Durations durations;
    // Added out of order, over a range of six orders of magnitude.
    for (int i = 1000; i >= 1; --i) durations.add(0.001 * i * i);
    ASSERT_EQ(durations.count(), 1000u);
    EXPECT_DOUBLE_EQ(durations.longest(), 1000.0);
    const struct {
        double share;
        double sorted;  // the value at that rank in the sorted list
    } cases[] = {{0.001, 0.001}, {0.1, 10.0}, {0.5, 250.0}, {0.99, 980.1}, {1.0, 1000.0}};
    for (const auto& entry : cases) {
        EXPECT_NEAR(durations.percentile(entry.share), entry.sorted, entry.sorted * 0.005) << entry.share;
    }
}

TEST(Durations, EdgesOfTheScale) {
    Durations durations;
    EXPECT_EQ(durations.percentile(0.5), 0.0);
    durations.add(0.0);
    EXPECT_EQ(durations.percentile(0.5), 0.0) << "never above the longest";
    durations.add(1e9);  // far beyond the last band
    EXPECT_EQ(durations.percentile(1.0), 1e9);
    EXPECT_LT(durations.percentile(0.5), 1e-3) << "below the first band";
}

}  // namespace
}  // namespace playtest
