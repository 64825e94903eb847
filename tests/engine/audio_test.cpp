/*
 * Puts an Audio object between a real folder of files and a device that only records calls, then
 * checks what gets through. Names are looked up in the folder, and failed lookups land in a list
 * of missing files. The ids the device hands out are what later stops refer to.
 */
#include "engine/audio/audio.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/core/files.h"
#include "engine/core/missing.h"

namespace engine {
namespace {

/// Gives out ids as a device must, and remembers what it was asked.
class CountingDevice : public AudioDevice {
public:
    std::vector<std::string> played;
    std::vector<std::uint32_t> stopped;
    // Starts outside the range 0 to 1, so a volume that was not passed on would show.
    float effectsVolume = -1;

    std::uint32_t playEffect(const std::string& path, bool) override {
        played.push_back(path);
        // The first id is 1, which keeps 0 free to mean that nothing was played.
        return static_cast<std::uint32_t>(played.size());
    }
    void stopEffect(std::uint32_t voice) override { stopped.push_back(voice); }
    void stopAllEffects() override {}
    void pauseAllEffects() override {}
    void resumeAllEffects() override {}
    // Says yes to whatever it is asked, so a no for id 0 must come from Audio itself.
    bool isEffectPlaying(std::uint32_t) const override { return true; }
    void setEffectsVolume(float volume) override { effectsVolume = volume; }
    bool playMusic(const std::string& path, bool) override {
        played.push_back(path);
        return true;
    }
    void stopMusic() override {}
    void pauseMusic() override {}
    void resumeMusic() override {}
    bool isMusicPlaying() const override { return false; }
    void setMusicVolume(float) override {}
};

class AudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running at the same time out of each other's folder.
        folder_ = std::filesystem::temp_directory_path() / ("audio-test-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder_);
        // The device does not open the file, so its content does not matter, only its name.
        std::ofstream(folder_ / "TOO GOOD .mp3") << "sound";
        files_.addSearchPath(folder_.string());
        // The list of missing files is not part of the fixture, so entries from an earlier test
        // would otherwise still be in it.
        forgetMissing();
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    std::filesystem::path folder_;
    Files files_;
    CountingDevice device_;
};

TEST_F(AudioTest, FindsTheExactNameAndReportsWhatIsMissing) {
    Audio audio(device_, files_);
    EXPECT_NE(audio.playEffect("TOO GOOD .mp3"), 0u);
    EXPECT_EQ(audio.playEffect("TOO GOOD.mp3"), 0u);  // The twin without the blank is another file.
    ASSERT_EQ(device_.played.size(), 1u);
    EXPECT_EQ(device_.played.front(), (folder_ / "TOO GOOD .mp3").string());
    ASSERT_EQ(missingSoFar().size(), 1u);
    EXPECT_NE(missingSoFar().front().find("TOO GOOD.mp3"), std::string::npos);
}

TEST_F(AudioTest, EmptyNamesAndStaleIdsDoNothing) {
    Audio audio(device_, files_);
    // An empty name is not a missing file: it gives 0, reaches no device and leaves no report.
    EXPECT_EQ(audio.playEffect(""), 0u);
    audio.stopEffect(0);
    EXPECT_FALSE(audio.isEffectPlaying(0));
    EXPECT_TRUE(device_.played.empty());
    EXPECT_TRUE(device_.stopped.empty());
    EXPECT_TRUE(missingSoFar().empty());
}

TEST_F(AudioTest, VolumesStayWithinRangeAndReachTheDevice) {
    Audio audio(device_, files_);
    // Values are clamped before they are passed on: 3 arrives as 1 and -1 as 0.
    audio.setEffectsVolume(3);
    EXPECT_EQ(audio.effectsVolume(), 1);
    EXPECT_EQ(device_.effectsVolume, 1);
    audio.setEffectsVolume(-1);
    EXPECT_EQ(device_.effectsVolume, 0);
}

TEST_F(AudioTest, LoopsAreKnownUntilTheyAreStopped) {
    Audio audio(device_, files_);
    const std::uint32_t once = audio.playEffect("TOO GOOD .mp3");
    const std::uint32_t first = audio.playEffect("TOO GOOD .mp3", true);
    const std::uint32_t second = audio.playEffect("TOO GOOD .mp3", true);
    // The three effects get ids 1, 2 and 3, and only the looping ones, 2 and 3, are listed. The
    // list maps an id to the name as it was asked for, not to the full path.
    EXPECT_EQ(audio.loopsPlaying().size(), 2u);
    EXPECT_FALSE(audio.loopsPlaying().contains(once));
    audio.stopEffect(first);
    ASSERT_EQ(audio.loopsPlaying().size(), 1u);
    EXPECT_EQ(audio.loopsPlaying().at(second), "TOO GOOD .mp3");
    audio.pauseAllEffects();  // Paused is not stopped.
    EXPECT_EQ(audio.loopsPlaying().size(), 1u);
    audio.stopAllEffects();
    EXPECT_TRUE(audio.loopsPlaying().empty());
}

}  // namespace
}  // namespace engine
