/*
 * Turns sound file names into full paths and hands them to the sound device, keeping the volumes
 * and the unstopped loops on its own side. A name that is empty or not found never reaches the
 * device. The constructor makes the new object the current one and remembers the one before, which
 * the destructor brings back. The device and the files are held by reference and must outlive it.
 */
#include "engine/audio/audio.h"

#include <algorithm>
#include <cassert>

#include "engine/core/files.h"
#include "engine/core/missing.h"

namespace engine {
namespace {

Audio* latest = nullptr;

}  // namespace

Audio::Audio(AudioDevice& device, const Files& files) : device_(device), files_(files), previous_(latest) {
    latest = this;
}

Audio::~Audio() {
    if (latest == this) latest = previous_;
}

Audio& Audio::current() {
    assert(latest && "no Audio has been made");
    return *latest;
}

std::string Audio::find(const std::string& file) const {
    if (file.empty()) return {};
    std::string path = files_.fullPath(file);
    if (path.empty()) reportMissing("sound \"" + file + "\"");
    return path;
}

std::uint32_t Audio::playEffect(const std::string& file, bool loop) {
    const std::string path = find(file);
    const std::uint32_t id = path.empty() ? 0 : device_.playEffect(path, loop);
    // Kept under the name as given, not the path. The entry stays through a pause and goes when
    // the loop is stopped by id or with all the others.
    if (id != 0 && loop) loops_[id] = file;
    return id;
}

void Audio::stopEffect(std::uint32_t id) {
    if (id == 0) return;
    device_.stopEffect(id);
    loops_.erase(id);
}

void Audio::stopAllEffects() {
    device_.stopAllEffects();
    loops_.clear();
}

void Audio::pauseAllEffects() {
    device_.pauseAllEffects();
}

void Audio::resumeAllEffects() {
    device_.resumeAllEffects();
}

bool Audio::isEffectPlaying(std::uint32_t id) const {
    return id != 0 && device_.isEffectPlaying(id);
}

void Audio::setEffectsVolume(float volume) {
    effectsVolume_ = std::clamp(volume, 0.f, 1.f);
    device_.setEffectsVolume(effectsVolume_);
}

void Audio::playBackgroundMusic(const std::string& file, bool loop) {
    const std::string path = find(file);
    if (!path.empty()) device_.playMusic(path, loop);
}

void Audio::setBackgroundMusicVolume(float volume) {
    musicVolume_ = std::clamp(volume, 0.f, 1.f);
    device_.setMusicVolume(musicVolume_);
}

}  // namespace engine
