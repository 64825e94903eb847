#include "platform/offscreen_graphics.h"

#include "engine/core/log.h"
#include "platform/renderer_graphics.h"

namespace platform {
namespace {

/// OpenGL without a display, through the video driver that draws into a hidden buffer: the same renderer the window
/// uses, so that its figures mean something. Nothing when there is no such driver or no OpenGL.
std::unique_ptr<engine::Graphics> openGlInMemory(int width, int height, const std::string& fontFile) {
    // The window lives as long as the program: the renderer that draws into it is freed first, with the graphics.
    static SDL_Window* window = nullptr;
    if (!window) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        // Nothing here reads the window's events, so the quit that SDL makes of an interrupt would go unheard: an
        // interrupt or a kill stops the program as it stops any other.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return nullptr;
        window = SDL_CreateWindow("playtest", 0, 0, width, height, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        if (!window) return nullptr;
    }
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    if (!renderer) return nullptr;
    return std::make_unique<RendererGraphics>(renderer, nullptr, fontFile);
}

}  // namespace

std::unique_ptr<engine::Graphics> makeOffscreenGraphics(int width, int height, const std::string& fontFile) {
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    if (auto graphics = openGlInMemory(width, height, fontFile)) return graphics;
    return makeSoftwareGraphics(width, height, fontFile);
}

std::unique_ptr<engine::Graphics> makeSoftwareGraphics(int width, int height, const std::string& fontFile) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return nullptr;
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) {
        engine::log(std::string("cannot draw in memory: ") + SDL_GetError());
        SDL_FreeSurface(surface);
        return nullptr;
    }
    return std::make_unique<RendererGraphics>(renderer, surface, fontFile);
}

}  // namespace platform
