#pragma once

#include <memory>

#include "engine/audio/audio_device.h"

namespace platform {

/// The sound device over the system's sound card, or a silent one when none can be opened. `quiet` keeps the
/// sound system's own complaints off standard error.
std::unique_ptr<engine::AudioDevice> openAudioDevice(bool quiet = true);
/// The same mixer on SDL's dummy sound driver: the sound is decoded and mixed as with a card, and heard by no one.
std::unique_ptr<engine::AudioDevice> openUnheardAudioDevice();

}  // namespace platform
