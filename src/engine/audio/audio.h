#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "engine/audio/audio_device.h"

namespace engine {

class Files;

/// The game's sound: effects by file name, each play with an id of its own, and one tune at a time, both with a
/// volume. Files are found through the search paths; a missing one is logged and stays silent.
class Audio {
public:
    Audio(AudioDevice& device, const Files& files);
    ~Audio();
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;
    /// The one made last; it must exist.
    static Audio& current();

    /// An id that is never 0 and never given again, or 0 when the name is empty or the file cannot be played.
    std::uint32_t playEffect(const std::string& file, bool loop = false);
    /// A stale id, or 0, does nothing.
    void stopEffect(std::uint32_t id);
    void stopAllEffects();
    void pauseAllEffects();
    void resumeAllEffects();
    bool isEffectPlaying(std::uint32_t id) const;
    /// The looping effects that have not been stopped, by id: a loop sounds until someone stops it.
    const std::map<std::uint32_t, std::string>& loopsPlaying() const { return loops_; }
    /// 0..1, for the effects playing now and for later ones.
    void setEffectsVolume(float volume);
    /// The effects that are not playing are read from their files again when next played, so that what a scene
    /// played is not kept after it.
    void forgetIdleEffects() { device_.forgetIdleEffects(); }
    float effectsVolume() const { return effectsVolume_; }

    /// Music outlives scenes.
    void playBackgroundMusic(const std::string& file, bool loop = true);
    void setBackgroundMusicVolume(float volume);
    float backgroundMusicVolume() const { return musicVolume_; }

private:
    AudioDevice& device_;
    const Files& files_;
    Audio* previous_;
    float effectsVolume_ = 1;
    float musicVolume_ = 1;
    std::map<std::uint32_t, std::string> loops_;

    std::string find(const std::string& file) const;
};

}  // namespace engine
