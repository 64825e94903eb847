#pragma once

#include "engine/audio/audio_device.h"

namespace platform {

/// The sound device when there is no sound card: every call is accepted and nothing is heard, so play goes on as
/// it would with sound. Effects get voices by the same rules, but none is ever playing.
class SilentAudio : public engine::AudioDevice {
public:
    std::uint32_t playEffect(const std::string& path, bool loop) override;
    void stopEffect(std::uint32_t) override {}
    void stopAllEffects() override {}
    void pauseAllEffects() override {}
    void resumeAllEffects() override {}
    bool isEffectPlaying(std::uint32_t) const override { return false; }
    void setEffectsVolume(float) override {}

    bool playMusic(const std::string& path, bool loop) override;
    void stopMusic() override {}
    void pauseMusic() override {}
    void resumeMusic() override {}
    bool isMusicPlaying() const override { return false; }
    void setMusicVolume(float) override {}

private:
    std::uint32_t lastVoice_ = 0;
};

}  // namespace platform
