/*
 * Picks the language index and looks texts up by it. A stored choice comes before the device
 * language, and each text look-up resolves the choice afresh, so a changed setting shows at the
 * next call.
 */
#include "app/language.h"

#include "app/stored_settings.h"
#include "engine/data/property_list.h"
#include "engine/storage/settings_store.h"
#include "globals/language.h"

namespace {

std::string deviceLanguage;

}  // namespace

int languageIndex(std::string_view code) {
    for (std::size_t i = 0; i < kLanguageCodes.size(); ++i) {
        if (kLanguageCodes[i] == code) return static_cast<int>(i);
    }
    // An empty code ends up here too.
    return kDefaultLanguage;
}

void setDeviceLanguage(std::string code) {
    deviceLanguage = std::move(code);
}

int getCurrentLanguageID() {
    return languageIndex(deviceLanguage);
}

int resolvedLanguage() {
    const engine::SettingsStore& settings = storedSettings();
    if (!settings.getBool("IsLocalAppLanguage")) return getCurrentLanguageID();
    const int stored = settings.getInt("MyMultiLanguageID");
    return stored >= 0 && stored < static_cast<int>(kLanguageCodes.size()) ? stored : kDefaultLanguage;
}

const char* OxtMultiLanguageString(const std::string& key) {
    LanguageID = resolvedLanguage();
    const engine::PlistValue::Array* texts = towerPositions ? towerPositions->array(key) : nullptr;
    // resolvedLanguage never returns a negative index, so the cast keeps its value and only a
    // short array needs this check.
    if (!texts || static_cast<std::size_t>(LanguageID) >= texts->size()) return "";
    const std::string* text = (*texts)[static_cast<std::size_t>(LanguageID)].text();
    return text ? text->c_str() : "";
}
