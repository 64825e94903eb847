#include "platform/offscreen_graphics.h"

#include "engine/core/log.h"
#include "platform/renderer_graphics.h"

namespace platform {

std::unique_ptr<engine::Graphics> makeOffscreenGraphics(int width, int height, const std::string& fontFile) {
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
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
