#pragma once

// The settings panel's two sound switches. They are not stored: both are on at every start.

/// 1: background music on; 0: off.
extern int music;
/// 1: sound effects on; 0: off.
extern int effects;
