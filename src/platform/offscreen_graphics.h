#pragma once

#include <memory>
#include <string>

#include "engine/render/graphics.h"

namespace platform {

/// A graphics device that draws in memory, with no window or display: for scripted play and its screenshots. It uses
/// OpenGL where the system can do that without a display, and the software renderer otherwise.
/// `fontFile` is the game's font for renderText(). Nothing when even memory drawing cannot be set up.
std::unique_ptr<engine::Graphics> makeOffscreenGraphics(int width, int height, const std::string& fontFile);
/// The same in memory through SDL's software renderer only, as where there is no OpenGL.
std::unique_ptr<engine::Graphics> makeSoftwareGraphics(int width, int height, const std::string& fontFile);

}  // namespace platform
