#pragma once

// The current language and the dictionary of localised texts.

namespace engine {
class Dictionary;
}

/// The index of the current language in the language table; set at launch and by the language popup.
extern int LanguageID;
/// The texts of "MultiLanguage.plist", loaded at launch and kept for the whole run.
extern const engine::Dictionary* towerPositions;
