#pragma once

// The room that the host's banner advertisement takes.

/// The host's last banner figure plus 1: the running scene is squeezed to ScalePixels / 100 of its height.
extern float ScalePixels;
