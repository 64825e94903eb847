/*
 * Gives every caller the same settings store through an unowned pointer, falling back to one in
 * memory.
 */
#include "app/stored_settings.h"

#include "engine/storage/settings_store.h"

namespace {

engine::SettingsStore* handedOver = nullptr;

}  // namespace

engine::SettingsStore& storedSettings() {
    static engine::SettingsStore inMemory;
    return handedOver ? *handedOver : inMemory;
}

void useStoredSettings(engine::SettingsStore* store) {
    handedOver = store;
}
