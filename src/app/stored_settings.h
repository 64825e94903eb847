#pragma once

// The game's stored settings, reachable from every scene.

namespace engine {
class SettingsStore;
}

/// The store that the launch handed over, or a store in memory until it does.
engine::SettingsStore& storedSettings();
/// Null goes back to the store in memory.
void useStoredSettings(engine::SettingsStore* store);
