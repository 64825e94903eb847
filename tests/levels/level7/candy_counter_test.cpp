#include "levels/level7/candy_counter.h"

#include <gtest/gtest.h>

#include "candy_stage.h"

namespace {

/// A counter that does nothing but praise, with a voice lock of its own.
class PraisingCounter : public GameScene {
public:
    bool init() override {
        start({.analyticsName = "PraisingCounter"});
        return true;
    }
    void praise() { candy_shop::praiseUnlessLocked(*this, locked, &PraisingCounter::freeVoice, kLines); }
    void freeVoice() { locked = false; }

    static constexpr const char* kLines[] = {"AMAZING .mp3", "COOL .mp3"};
    bool locked = false;
};

class CandyPraise : public candy_testing::CandyStage<PraisingCounter> {};

TEST_F(CandyPraise, APraiseWaitsForTheVoiceLockAndTheDrawsPastTheLinesStaySilent) {
    PraisingCounter& counter = enter();
    constexpr int kRounds = 40;
    for (int round = 0; round < kRounds; ++round) {
        counter.praise();
        ASSERT_TRUE(counter.locked);
        const auto said = device_.played.size();
        seconds(1.9f);
        counter.praise();
        EXPECT_EQ(device_.played.size(), said);  // Still locked: nothing is drawn or said.
        seconds(0.15f);
        EXPECT_FALSE(counter.locked);
    }
    // Two lines of thirteen draws: some praises are heard, most are silent.
    EXPECT_GT(device_.played.size(), 0u);
    EXPECT_LT(device_.played.size(), static_cast<std::size_t>(kRounds) / 2);
    for (const std::string& file : device_.played) EXPECT_TRUE(file == "AMAZING .mp3" || file == "COOL .mp3") << file;
}

}  // namespace
