/*
 * Plays effects and music through SDL_mixer. openAudioDevice starts SDL audio, the MP3 decoder and
 * the device in that order, and only then builds MixerAudio, whose constructor needs an open
 * device to get its channels; without audio or a device the caller gets a SilentAudio instead.
 * Effects are loaded once per path and shared by the channels that play them, while music is a
 * single track. Callers hold voice numbers, and channelVoice_ links these to channels.
 */
#include "platform/mixer_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/log.h"
#include "platform/quiet_stderr.h"
#include "platform/silent_audio.h"

namespace platform {
namespace {

// 44100 Hz: at other rates the decoder drops samples from long loops.
constexpr int kRate = 44100;
constexpr int kChunkSamples = 1024;
constexpr int kFirstChannels = 16;

int mixerVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

/// Effects are decoded on first use and kept until they are forgotten while silent; each play takes a free channel,
/// more channels are made when all are busy, and a voice is stale as soon as its channel has been given to another.
class MixerAudio : public engine::AudioDevice {
public:
    // The table has one entry for each mixer channel, and 0 marks a channel without a voice.
    MixerAudio() : channelVoice_(static_cast<std::size_t>(Mix_AllocateChannels(kFirstChannels)), 0) {}

    ~MixerAudio() override {
        // Playback stops before the samples it reads are freed, and the device closes after that.
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
        if (music_) Mix_FreeMusic(music_);
        for (auto& [path, chunk] : chunks_) {
            if (chunk) Mix_FreeChunk(chunk);
        }
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();  // Also lets go of the system's message bus.
    }

    MixerAudio(const MixerAudio&) = delete;
    MixerAudio& operator=(const MixerAudio&) = delete;

    // Returns 0 when nothing plays. Voice numbers start at 1, so 0 cannot be mistaken for a sound.
    std::uint32_t playEffect(const std::string& path, bool loop) override {
        Mix_Chunk* chunk = effect(path);
        if (!chunk) return 0;
        // Channel -1 asks for any free one. The last argument counts extra rounds: 0 plays once
        // and -1 loops without end.
        int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
        if (channel < 0) {
            // With every channel busy their number doubles, from 16 to 32 the first time. The
            // table grows by the same step, so channel numbers remain valid indexes, and the play
            // is tried once more.
            channelVoice_.resize(
                static_cast<std::size_t>(Mix_AllocateChannels(static_cast<int>(channelVoice_.size()) * 2)), 0);
            channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
        }
        if (channel < 0 || static_cast<std::size_t>(channel) >= channelVoice_.size()) return 0;
        // Volume belongs to the channel, and one that was just added has not had the current
        // setting yet.
        Mix_Volume(channel, effectsVolume_);
        // Overwriting the entry makes the channel's earlier voice stale, so stopping that old
        // number cannot cut off the new sound.
        channelVoice_[static_cast<std::size_t>(channel)] = ++lastVoice_;
        return lastVoice_;
    }

    void stopEffect(std::uint32_t voice) override {
        const int channel = channelOf(voice);
        if (channel < 0) return;
        Mix_HaltChannel(channel);
        channelVoice_[static_cast<std::size_t>(channel)] = 0;
    }

    void stopAllEffects() override {
        Mix_HaltChannel(-1);
        std::fill(channelVoice_.begin(), channelVoice_.end(), 0);
    }
    void pauseAllEffects() override { Mix_Pause(-1); }
    void resumeAllEffects() override { Mix_Resume(-1); }

    bool isEffectPlaying(std::uint32_t voice) const override {
        // A sound that has ended leaves its voice in the table until the channel is used again, so
        // the mixer has to be asked as well.
        const int channel = channelOf(voice);
        return channel >= 0 && Mix_Playing(channel) != 0;
    }

    void setEffectsVolume(float volume) override {
        effectsVolume_ = mixerVolume(volume);
        Mix_Volume(-1, effectsVolume_);
    }

    // Collects the samples still in use by a channel, then frees the others. A forgotten effect is
    // loaded again at its next play.
    void forgetIdleEffects() override {
        std::unordered_set<Mix_Chunk*> sounding;
        for (int channel = 0; channel < static_cast<int>(channelVoice_.size()); ++channel) {
            if (Mix_Playing(channel) != 0) sounding.insert(Mix_GetChunk(channel));  // paused ones too
        }
        // A file that could not be read stays known as such.
        std::erase_if(chunks_, [&](const auto& entry) {
            Mix_Chunk* chunk = entry.second;
            if (!chunk || sounding.contains(chunk)) return false;
            Mix_FreeChunk(chunk);
            return true;
        });
    }

    bool playMusic(const std::string& path, bool loop) override {
        // The old track goes first, so a call that then fails leaves silence and not the previous
        // music.
        stopMusic();
        if (path.empty()) return false;
        music_ = Mix_LoadMUS(path.c_str());
        if (!music_) {
            engine::log("missing music " + path + ": " + Mix_GetError());
            return false;
        }
        Mix_VolumeMusic(musicVolume_);
        // Music counts whole rounds, so 1 plays once, where an effect takes 0 for the same.
        return Mix_PlayMusic(music_, loop ? -1 : 1) == 0;
    }

    void stopMusic() override {
        Mix_HaltMusic();
        if (music_) Mix_FreeMusic(music_);
        music_ = nullptr;
    }
    void pauseMusic() override { Mix_PauseMusic(); }
    void resumeMusic() override { Mix_ResumeMusic(); }
    // Mix_PlayingMusic also reports paused music, hence the second test.
    bool isMusicPlaying() const override { return Mix_PlayingMusic() != 0 && Mix_PausedMusic() == 0; }

    void setMusicVolume(float volume) override {
        musicVolume_ = mixerVolume(volume);
        Mix_VolumeMusic(musicVolume_);
    }

private:
    Mix_Chunk* effect(const std::string& path) {
        if (path.empty()) return nullptr;
        if (auto found = chunks_.find(path); found != chunks_.end()) return found->second;
        Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
        if (!chunk) engine::log("missing sound " + path + ": " + Mix_GetError());
        // A null chunk is stored too, so a missing file is logged once and not at every play.
        chunks_.emplace(path, chunk);  // A file that failed once is not read again.
        return chunk;
    }

    int channelOf(std::uint32_t voice) const {
        // Without this test, voice 0 would match the first channel that has no voice.
        if (voice == 0) return -1;
        const auto found = std::find(channelVoice_.begin(), channelVoice_.end(), voice);
        return found == channelVoice_.end() ? -1 : static_cast<int>(found - channelVoice_.begin());
    }

    std::unordered_map<std::string, Mix_Chunk*> chunks_;
    std::vector<std::uint32_t> channelVoice_;
    std::uint32_t lastVoice_ = 0;
    int effectsVolume_ = MIX_MAX_VOLUME;
    int musicVolume_ = MIX_MAX_VOLUME;
    Mix_Music* music_ = nullptr;
};

}  // namespace

std::unique_ptr<engine::AudioDevice> openAudioDevice(bool quiet) {
    const QuietStderr silence(quiet);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        engine::log(std::string("no sound: ") + SDL_GetError());
        return std::make_unique<SilentAudio>();
    }
    // A missing decoder is only logged, and the device is still opened.
    if ((Mix_Init(MIX_INIT_MP3) & MIX_INIT_MP3) == 0) engine::log(std::string("no MP3 decoder: ") + Mix_GetError());
    if (Mix_OpenAudioDevice(kRate, MIX_DEFAULT_FORMAT, 2, kChunkSamples, nullptr, 0) != 0) {
        engine::log(std::string("no sound device: ") + Mix_GetError());
        // Undoes the two earlier steps, because no MixerAudio exists whose destructor would do it.
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return std::make_unique<SilentAudio>();
    }
    return std::make_unique<MixerAudio>();
}

std::unique_ptr<engine::AudioDevice> openUnheardAudioDevice() {
    // The hints have to be set before openAudioDevice, since SDL reads the driver's name when
    // audio starts. The dummy driver takes the sound and plays it nowhere, so the same mixer code
    // runs unheard.
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // no events are read without a window to stop on an interrupt
    return openAudioDevice();
}

}  // namespace platform
