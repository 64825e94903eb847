#pragma once

// What the title screen, the level screen and the language popup share.

class LanguageSelection;

/// The title screen has not been shown yet in this run.
extern bool isLaunchFirstTime;
/// A language popup is in a menu's tree; cleared whenever it leaves.
extern bool isMultiLanguagePopupOpen;
/// The popup that the title screen opened, or null once it has gone.
extern LanguageSelection* lang;
/// The popup that the level screen opened, or null once it has gone.
extern LanguageSelection* lang1;
/// While 1, the title screen's back key swallows one key release and sets it back to 0.
extern int IsShare;
