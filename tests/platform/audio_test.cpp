#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>

#include "platform/mixer_audio.h"
#include "platform/silent_audio.h"

namespace {

namespace fs = std::filesystem;

// A plain 16-bit mono WAV of a tone.
void writeTone(const fs::path& file, double seconds) {
    constexpr std::uint32_t kRate = 44100;
    // Two seconds give 88200 samples, and the blip's 0.05 s gives 2205.
    const auto samples = static_cast<std::uint32_t>(seconds * kRate);
    std::ofstream out(file, std::ios::binary);
    // Writes the lowest byte first, as WAV requires, whatever the machine's own order: 0x1234 in
    // two bytes becomes 34 12.
    const auto put = [&](std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xff));
    };
    out << "RIFF";
    // This size leaves out the first eight bytes of the file, so 36 bytes of the 44-byte header
    // count, plus two per sample: 176436 for the tone.
    put(36 + samples * 2, 4);
    out << "WAVEfmt ";
    put(16, 4), put(1, 2), put(1, 2), put(kRate, 4), put(kRate * 2, 4), put(2, 2), put(16, 2);
    out << "data";
    put(samples * 2, 4);
    for (std::uint32_t i = 0; i < samples; ++i) {
        // The sample goes through a signed type first because it can be negative, and converting a
        // negative floating-point value straight to an unsigned type is undefined. -1 becomes
        // 0xffff.
        put(static_cast<std::uint16_t>(static_cast<std::int16_t>(8000 * std::sin(i * 0.06))), 2);
    }
}

class AudioTest : public testing::Test {
protected:
    void SetUp() override {
        // The process number keeps test programs that run at the same time out of each other's
        // folder.
        folder_ = fs::temp_directory_path() / ("audio-" + std::to_string(::getpid()));
        fs::create_directories(folder_);
        writeTone(tone_ = (folder_ / "tone.wav").string(), 2.0);
        writeTone(blip_ = (folder_ / "blip.wav").string(), 0.05);
    }
    void TearDown() override {
        ::unsetenv("SDL_AUDIODRIVER");
        fs::remove_all(folder_);
    }

    fs::path folder_;
    std::string tone_;
    std::string blip_;
};

TEST_F(AudioTest, VoicesAreNeverZeroAndNeverHandedOutAgain) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    const auto audio = platform::openAudioDevice();
    ASSERT_EQ(dynamic_cast<platform::SilentAudio*>(audio.get()), nullptr) << "the dummy driver should open";

    std::set<std::uint32_t> voices;
    // More at once than the mixer has channels at first, and one file overlapping itself.
    for (int i = 0; i < 40; ++i) {
        const std::uint32_t voice = audio->playEffect(tone_, false);
        EXPECT_NE(voice, 0u);
        // insert() reports false for a number already in the set, so a voice handed out twice
        // fails here.
        EXPECT_TRUE(voices.insert(voice).second) << voice;
        EXPECT_TRUE(audio->isEffectPlaying(voice));
    }
    audio->stopAllEffects();
    for (const std::uint32_t voice : voices) EXPECT_FALSE(audio->isEffectPlaying(voice));

    EXPECT_EQ(audio->playEffect("", false), 0u);
    EXPECT_EQ(audio->playEffect((folder_ / "missing.mp3").string(), false), 0u);
}

TEST_F(AudioTest, StoppingAStaleVoiceLeavesTheOthersPlaying) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    const auto audio = platform::openAudioDevice();
    const std::uint32_t first = audio->playEffect(tone_, false);
    audio->stopEffect(first);
    EXPECT_FALSE(audio->isEffectPlaying(first));
    // The channel that the first had is free again and goes to the second.
    const std::uint32_t second = audio->playEffect(tone_, true);
    // Three stops that must hit nothing: a voice already stopped, the number for no voice, and one
    // never handed out. If voices were matched by channel alone, the first would silence the
    // second effect.
    audio->stopEffect(first);
    audio->stopEffect(0);
    audio->stopEffect(second + 100);
    EXPECT_TRUE(audio->isEffectPlaying(second));

    audio->pauseAllEffects();
    // The volume is changed while everything is paused, and the loop must still be there after
    // resuming.
    audio->setEffectsVolume(0.3f);
    audio->resumeAllEffects();
    EXPECT_TRUE(audio->isEffectPlaying(second));

    // A short effect that has ended is no longer playing, and stopping it does nothing to the loop.
    const std::uint32_t blip = audio->playEffect(blip_, false);
    // The mixer runs in real time, so the test sleeps, at most 100 times 10 ms; a blip that never
    // ended would fail the next check instead of hanging.
    for (int wait = 0; wait < 100 && audio->isEffectPlaying(blip); ++wait) ::usleep(10000);
    EXPECT_FALSE(audio->isEffectPlaying(blip));
    audio->stopEffect(blip);
    EXPECT_TRUE(audio->isEffectPlaying(second));
}

TEST_F(AudioTest, EffectsThatAreSilentAreForgottenAndThoseSoundingKept) {
    const auto audio = platform::openUnheardAudioDevice();
    ASSERT_EQ(dynamic_cast<platform::SilentAudio*>(audio.get()), nullptr) << "the mixer should open unheard";
    const std::uint32_t loop = audio->playEffect(tone_, true);
    // Played and stopped at once, the blip is decoded but silent, which is the state that
    // forgetting looks for.
    audio->stopEffect(audio->playEffect(blip_, false));
    // Once decoded, an effect no longer needs its file; a paused one still sounds.
    fs::remove(blip_);
    fs::remove(tone_);
    audio->stopEffect(audio->playEffect(blip_, false));
    // From here the loop is paused, not stopped, so it must count as sounding and survive the
    // forgetting.
    audio->pauseAllEffects();

    audio->forgetIdleEffects();
    EXPECT_EQ(audio->playEffect(blip_, false), 0u) << "the silent effect is read again, and its file is gone";
    EXPECT_TRUE(audio->isEffectPlaying(loop));
    // The tone's file is gone too, so a voice can only come from the decoded copy that the paused
    // loop kept.
    const std::uint32_t again = audio->playEffect(tone_, false);
    EXPECT_NE(again, 0u) << "the sounding one is kept";
    audio->stopAllEffects();
    // With every voice stopped nothing holds the tone any longer; it is dropped, and playing it
    // needs the missing file.
    audio->forgetIdleEffects();
    EXPECT_EQ(audio->playEffect(tone_, false), 0u);
}

TEST_F(AudioTest, MusicPlaysPausesAndStops) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    const auto audio = platform::openAudioDevice();
    EXPECT_FALSE(audio->playMusic((folder_ / "missing.mp3").string(), true));
    EXPECT_FALSE(audio->isMusicPlaying());
    ASSERT_TRUE(audio->playMusic(tone_, true));
    EXPECT_TRUE(audio->isMusicPlaying());
    audio->pauseMusic();
    // Paused music counts as not playing, unlike a paused effect, which is still reported as
    // playing.
    EXPECT_FALSE(audio->isMusicPlaying());
    audio->resumeMusic();
    audio->setMusicVolume(0);
    // Volume 0 only makes the music inaudible; it still counts as playing.
    EXPECT_TRUE(audio->isMusicPlaying());
    audio->stopMusic();
    EXPECT_FALSE(audio->isMusicPlaying());
}

TEST_F(AudioTest, WithoutASoundDeviceTheGamePlaysSilently) {
    ::setenv("SDL_AUDIODRIVER", "no-such-sound-system", 1);
    const auto audio = platform::openAudioDevice();
    ASSERT_NE(dynamic_cast<platform::SilentAudio*>(audio.get()), nullptr);

    const std::uint32_t first = audio->playEffect(tone_, false);
    const std::uint32_t second = audio->playEffect(tone_, true);
    EXPECT_NE(first, 0u);
    EXPECT_NE(second, first);
    EXPECT_NE(second, 0u);
    // Voices are still numbered apart from 0 and from each other, but none is ever reported as
    // playing.
    EXPECT_FALSE(audio->isEffectPlaying(second));
    audio->stopEffect(first);
    EXPECT_EQ(audio->playEffect("", false), 0u);
    // Even the silent device looks for the file, so a missing one gives 0 just as the mixer does.
    EXPECT_EQ(audio->playEffect((folder_ / "missing.mp3").string(), false), 0u);
    // Starting music reports success, though nothing plays afterwards, so callers need no special
    // case for a machine without sound.
    EXPECT_TRUE(audio->playMusic(tone_, true));
    EXPECT_FALSE(audio->isMusicPlaying());
}

}  // namespace
