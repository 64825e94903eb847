#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstddef>
#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/render/graphics.h"

namespace platform {

/// Whether an OpenGL driver that names itself so (its GL_RENDERER string) draws on the processor.
bool isSoftwareOpenGl(std::string_view renderer);

/// The game's graphics device over an SDL renderer: the window's, or a software one that draws onto a surface.
/// Pictures keep straight alpha; what is drawn into a target is kept premultiplied there, and is drawn on from it
/// as such, so soft edges do not darken when a target is drawn again.
class RendererGraphics : public engine::Graphics {
public:
    /// Takes over `renderer` (and the surface that a software renderer draws onto, if any).
    RendererGraphics(SDL_Renderer* renderer, SDL_Surface* surface, std::string fontFile);
    ~RendererGraphics() override;
    RendererGraphics(const RendererGraphics&) = delete;
    RendererGraphics& operator=(const RendererGraphics&) = delete;

    engine::Size drawableSize() const override;
    std::optional<engine::Image> readPng(const std::string& path) override;
    bool writePng(const engine::Image& image, const std::string& path, bool withAlpha) override;
    std::optional<engine::Image> renderText(const std::string& text, float pixelHeight) override;

    engine::TextureId createTexture(const engine::Image& image) override;
    engine::TextureId createTarget(int width, int height) override;
    void destroyTexture(engine::TextureId texture) override;

    void setTarget(engine::TextureId target) override;
    void clear(engine::Color color) override;
    void drawTriangles(engine::TextureId texture, std::span<const engine::Vertex> vertices,
                       std::span<const int> indices, engine::Blend blend) override;
    engine::Image readTarget(engine::TextureId target) override;
    engine::Image readRows(engine::TextureId target, int firstRow, int rows) override;
    void present() override;

private:
    struct Entry {
        SDL_Texture* texture = nullptr;
        /// Drawn into, so premultiplied.
        bool target = false;
        /// Where the renderer cannot blend premultiplied sources: the target's pixels with straight alpha, made
        /// again after the target has been drawn into.
        SDL_Texture* straightCopy = nullptr;
        bool copyStale = true;
    };

    engine::TextureId add(SDL_Texture* texture, bool target);
    /// The texture to draw `entry` with, and whether it holds premultiplied colour.
    std::pair<SDL_Texture*, bool> source(engine::TextureId id, Entry& entry);
    TTF_Font* font(int pixelHeight);
    /// Takes a target that is let go of off the framebuffer that the renderer keeps for its size.
    void detachFromFramebuffer(SDL_Texture* target);
    /// Destroys the textures let go since the last frame, the oldest first, for about a millisecond at most.
    void destroyLeftTextures();

    SDL_Renderer* renderer_;
    SDL_Surface* surface_;
    std::string fontFile_;
    std::unordered_map<engine::TextureId, Entry> textures_;
    /// Let go of, and destroyed after a frame is shown: giving back a large one to the system takes milliseconds.
    std::deque<SDL_Texture*> leftTextures_;
    /// The size of the textures let go of since the heap last gave back its free pages.
    std::size_t leftBytes_ = 0;
    engine::TextureId nextId_ = 1;
    engine::TextureId target_ = 0;
    std::map<int, TTF_Font*> fonts_;
    bool customBlends_ = true;
    /// The software renderer misplaces pictures on large triangles and on pairs: they are cut small and drawn singly.
    bool cutsIntoSquares_ = false;
    /// One white pixel, for plain colour: the software renderer blends untextured triangles wrongly.
    SDL_Texture* white_ = nullptr;
    /// The corners of the triangles being drawn, kept from call to call.
    std::vector<SDL_Vertex> corners_;
    /// The same triangles cut along the software renderer's grid.
    std::vector<SDL_Vertex> cutCorners_;
    /// The OpenGL driver's wait for the frame to be done; null for other renderers and for a driver on a graphics
    /// card, where the screen paces the frames.
    void (*finish_)() = nullptr;
    /// The OpenGL call that attaches a texture to a framebuffer (stored untyped); null for other renderers.
    void (*attachToFramebuffer_)() = nullptr;
};

}  // namespace platform
