#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/app/application.h"
#include "engine/audio/audio_device.h"
#include "engine/host/host.h"
#include "engine/render/graphics.h"
#include "engine/scene/scene.h"
#include "engine/storage/settings_store.h"

/// What the program hands to the game when it starts: the devices, where things are, and how to play.
struct GameSetup {
    engine::Graphics& graphics;
    engine::AudioDevice& audio;
    engine::Host& host;
    engine::SettingsStore& settings;
    /// The packaged files.
    std::filesystem::path resources;
    /// Where the game may write: settings and screenshots.
    std::filesystem::path writable;
    /// The device language's two-letter code, such as "fr"; empty when the system names none.
    std::string language;
    /// The seed that the random source was given, to repeat this play.
    std::uint64_t seed = 0;
    bool verbose = false;
};

/// The scene that every run opens on; the table of screens defines it.
std::unique_ptr<engine::Scene> openingScene();

/// Makes the game. It outlives nothing in `setup`.
std::unique_ptr<engine::Application> makeGame(const GameSetup& setup);
