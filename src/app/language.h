#pragma once

#include <array>
#include <string>
#include <string_view>

/// The 55 languages that the game knows, by index: the dictionary's arrays, the stored choice and the host all use
/// these positions, so every entry keeps its place.
inline constexpr std::array<std::string_view, 55> kLanguageCodes = {
    "ad", "af", "ar", "be", "bg", "bn", "bs", "ca", "cs", "da", "de", "el", "em", "en", "eo", "es", "et", "fa", "fi",
    "fr", "he", "hi", "hr", "hu", "id", "it", "ja", "ka", "kn", "ko", "lt", "lv", "mk", "mr", "nl", "no", "pa", "pl",
    "pt", "px", "ro", "ru", "sk", "sl", "sq", "sr", "sv", "ta", "te", "th", "tr", "uk", "ur", "vi", "zh"};

/// English: the language of a device whose code is not in the table.
inline constexpr int kDefaultLanguage = 13;

/// The eleven languages of the language popup, in button order.
inline constexpr std::array<int, 11> kPopupLanguages = {54, 19, 10, 15, 41, 29, 26, 34, 2, 21, 13};

/// The index of a device language code (exact, case-sensitive), or English.
int languageIndex(std::string_view code);

/// The device's language code, as the launch was told it; read again by every look-up.
void setDeviceLanguage(std::string code);
int getCurrentLanguageID();

/// The language of this run: the user's stored choice, else the device's. A stored index outside the table counts
/// as English.
int resolvedLanguage();

/// The text for `key` in the current language, kept by the dictionary for the whole run; empty for a key that the
/// dictionary lacks or whose array is too short. Resolves `LanguageID` again first, as at launch.
const char* OxtMultiLanguageString(const std::string& key);
