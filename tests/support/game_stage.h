#pragma once

// The game's scenes on a director that draws nothing, with a sound device that remembers what it was asked, a host
// that remembers every call and a store in memory.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/host_bridge.h"
#include "app/stored_settings.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_device.h"
#include "engine/host/recording_host.h"
#include "engine/storage/settings_store.h"
#include "support/director_stage.h"

namespace stage_support {

/// Remembers the file names it was asked to play; it says all sound is playing, or all is still, as told.
class ListeningDevice : public engine::AudioDevice {
public:
    std::vector<std::string> played;
    bool answersPlaying = false;

    std::uint32_t playEffect(const std::string& path, bool) override {
        played.push_back(std::filesystem::path(path).filename().string());
        return static_cast<std::uint32_t>(played.size());
    }
    void stopEffect(std::uint32_t) override {}
    void stopAllEffects() override {}
    void pauseAllEffects() override {}
    void resumeAllEffects() override {}
    bool isEffectPlaying(std::uint32_t) const override { return answersPlaying; }
    void setEffectsVolume(float) override {}
    bool playMusic(const std::string&, bool) override { return true; }
    void stopMusic() override {}
    void pauseMusic() override {}
    void resumeMusic() override {}
    bool isMusicPlaying() const override { return answersPlaying; }
    void setMusicVolume(float) override {}

    long count(const std::string& file) const { return std::count(played.begin(), played.end(), file); }
    bool heard(const std::string& file) const { return count(file) > 0; }
};

/// A listening device that also knows which loops still sound: a loop sounds until it is stopped, an effect played
/// once is over at once.
class LoopingDevice : public ListeningDevice {
public:
    std::map<std::uint32_t, std::string> loops;  // The loops still sounding, by id.

    std::uint32_t playEffect(const std::string& path, bool loop) override {
        const std::uint32_t id = ListeningDevice::playEffect(path, loop);
        if (loop) loops[id] = played.back();
        return id;
    }
    void stopEffect(std::uint32_t id) override { loops.erase(id); }
    void stopAllEffects() override { loops.clear(); }
    bool isEffectPlaying(std::uint32_t id) const override { return loops.contains(id); }

    /// How many loops of `file` still sound.
    long sounding(const std::string& file) const {
        return std::count_if(loops.begin(), loops.end(), [&](const auto& loop) { return loop.second == file; });
    }
};

/// Remembers what was played and stopped; an effect plays until it is stopped.
class RecordingDevice : public engine::AudioDevice {
public:
    std::vector<std::string> played;  // File names, without the folder.
    std::vector<std::uint32_t> looping;
    std::vector<std::uint32_t> stopped;
    float effectsVolume = 1;
    float musicVolume = 1;
    bool allStopped = false;

    std::uint32_t playEffect(const std::string& path, bool loop) override {
        played.push_back(std::filesystem::path(path).filename().string());
        const auto voice = static_cast<std::uint32_t>(played.size());
        if (loop) looping.push_back(voice);
        return voice;
    }
    void stopEffect(std::uint32_t voice) override { stopped.push_back(voice); }
    void stopAllEffects() override { allStopped = true; }
    void pauseAllEffects() override {}
    void resumeAllEffects() override {}
    bool isEffectPlaying(std::uint32_t voice) const override {
        return std::find(stopped.begin(), stopped.end(), voice) == stopped.end();
    }
    void setEffectsVolume(float volume) override { effectsVolume = volume; }
    bool playMusic(const std::string&, bool) override { return true; }
    void stopMusic() override {}
    void pauseMusic() override {}
    void resumeMusic() override {}
    bool isMusicPlaying() const override { return true; }
    void setMusicVolume(float volume) override { musicVolume = volume; }

    bool wasStopped(std::uint32_t voice) const {
        return std::find(stopped.begin(), stopped.end(), voice) != stopped.end();
    }
    long count(const std::string& file) const { return std::count(played.begin(), played.end(), file); }
};

/// The director with the game's sound, host and store plugged in; the files it reads are the fixture's to choose.
template <class Device>
class GameStage : public DirectorStage {
protected:
    GameStage() : audio_(std::make_unique<engine::Audio>(device_, director_->files())) {
        demoClass::setHost(&host_);
        useStoredSettings(&settings_);
    }
    explicit GameStage(std::unique_ptr<engine::Graphics> drawing)
        : DirectorStage(std::move(drawing)), audio_(std::make_unique<engine::Audio>(device_, director_->files())) {
        demoClass::setHost(&host_);
        useStoredSettings(&settings_);
    }
    ~GameStage() override {
        director_.reset();
        audio_.reset();
        demoClass::setHost(nullptr);
        useStoredSettings(nullptr);
    }

    /// The game's own baked pictures, characters and sounds.
    void useBakedFiles() { director_->files().addSearchPath(GROCERY_RESOURCES); }

    /// Where a point given to the finger shows on screen: a stage whose tests aim in a layer's points turns them here.
    virtual engine::Vec2 onScreen(engine::Vec2 point) const { return point; }
    // The one finger, each step followed by a frame.
    void press(engine::Vec2 point) { touch(engine::TouchPhase::began, point); }
    void moveTo(engine::Vec2 point) { touch(engine::TouchPhase::moved, point); }
    void lift(engine::Vec2 point) { touch(engine::TouchPhase::ended, point); }
    /// A drag in small steps, one move a frame, as a finger gives them.
    void slide(engine::Vec2 from, engine::Vec2 to, int steps = 20) {
        for (int i = 1; i <= steps; ++i)
            moveTo(engine::mix(from, to, static_cast<float>(i) / static_cast<float>(steps)));
    }
    /// The finger lifts while input is off, so the scene never hears of it.
    void liftUnheard(engine::Vec2 point) {
        director_->events().setEnabled(false);
        lift(point);
        director_->events().setEnabled(true);
    }

    Device device_;
    engine::RecordingHost host_;
    engine::SettingsStore settings_;
    std::unique_ptr<engine::Audio> audio_;

private:
    void touch(engine::TouchPhase phase, engine::Vec2 point) {
        director_->touch(phase, 0, onScreen(point));
        frames(1);
    }
};

}  // namespace stage_support
