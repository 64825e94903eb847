#pragma once

// Which screen and which level chain is running.

/// The level chain that runs: 1 to 6, 71 (candy branch of level 7), 72 (cake branch), 8. The next-level button
/// adds 1 to it before it navigates.
extern int runningView;
/// The title screen is the current screen; the settings panel shows its full column only then.
extern bool isMainScreen;
/// The parking puzzle being played; at launch the highest unlocked one, 1..20.
extern int Phase5_Level;
