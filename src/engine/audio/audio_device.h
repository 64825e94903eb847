#pragma once

#include <cstdint>
#include <string>

namespace engine {

/// What the engine asks of the sound device. The platform implements it over its mixer; without a sound card, and in
/// tests, one that plays nothing stands in. Paths are full file paths.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    /// Starts an effect and returns a voice that is never 0 and never handed out again; 0 when it cannot be played.
    virtual std::uint32_t playEffect(const std::string& path, bool loop) = 0;
    /// Stopping a voice that has ended, or was never given, does nothing.
    virtual void stopEffect(std::uint32_t voice) = 0;
    virtual void stopAllEffects() = 0;
    virtual void pauseAllEffects() = 0;
    virtual void resumeAllEffects() = 0;
    virtual bool isEffectPlaying(std::uint32_t voice) const = 0;
    /// 0..1; applies to the effects that play now and to later ones.
    virtual void setEffectsVolume(float volume) = 0;
    /// Lets go of what it keeps of the effects that no voice is playing now; they are read again when next played.
    virtual void forgetIdleEffects() {}

    virtual bool playMusic(const std::string& path, bool loop) = 0;
    virtual void stopMusic() = 0;
    virtual void pauseMusic() = 0;
    virtual void resumeMusic() = 0;
    virtual bool isMusicPlaying() const = 0;
    virtual void setMusicVolume(float volume) = 0;
};

}  // namespace engine
