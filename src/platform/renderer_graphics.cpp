#include "platform/renderer_graphics.h"

#include <SDL_image.h>
#include <SDL_opengl.h>
#include <malloc.h>
#include <png.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/core/log.h"

namespace platform {
namespace {

constexpr SDL_PixelFormatEnum kRgba = SDL_PIXELFORMAT_RGBA32;
/// Blocks of this many bytes and more come straight from the system and go straight back when freed.
constexpr int kLargeBlock = 256 * 1024;
/// Once this many bytes of textures have gone, the heap's free pages go back to the system as well.
constexpr std::size_t kGiveBackAfter = std::size_t{4} << 20;
/// Pixels a side at most of a picture read from a file; no device takes larger textures.
constexpr png_uint_32 kLargestSide = 16384;

// Sources whose colour is already multiplied by their alpha, as everything drawn into a target is.
const SDL_BlendMode kPremultipliedNormal =
    SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                               SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
const SDL_BlendMode kPremultipliedAdditive =
    SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ZERO,
                               SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD);

std::uint8_t premultiply(std::uint8_t channel, std::uint8_t alpha) {
    return static_cast<std::uint8_t>((channel * alpha + 127) / 255);
}

engine::Image imageOf(SDL_Surface* source) {
    engine::Image image;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(source, kRgba, 0);
    if (!rgba) return image;
    image.width = rgba->w;
    image.height = rgba->h;
    image.rgba.resize(static_cast<std::size_t>(rgba->w) * rgba->h * 4);
    SDL_LockSurface(rgba);
    for (int row = 0; row < rgba->h; ++row) {
        const auto* line =
            static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(row) * rgba->pitch;
        std::copy_n(line, rgba->w * 4, image.rgba.begin() + static_cast<std::ptrdiff_t>(row) * rgba->w * 4);
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return image;
}

/// SDL's software renderer maps a picture wrongly onto a large triangle, some hundreds of thousands of pixels or more:
/// the picture comes out shifted and repeated, and one tall triangle crashed it. There, triangles are cut along a grid
/// of squares this many pixels a side before they are drawn.
constexpr float kSoftwareSquare = 256;

float along(const SDL_Vertex& vertex, int axis) {
    return axis == 0 ? vertex.position.x : vertex.position.y;
}

/// The point of the edge from `a` to `b` where `axis` is `line`. The two triangles that share an edge get the same
/// point, whichever way round they name its ends, so that no seam opens between them.
SDL_Vertex pointOnLine(const SDL_Vertex& a, const SDL_Vertex& b, int axis, float line) {
    const bool reversed = std::tie(b.position.x, b.position.y) < std::tie(a.position.x, a.position.y);
    const SDL_Vertex& from = reversed ? b : a;
    const SDL_Vertex& to = reversed ? a : b;
    const float t = (line - along(from, axis)) / (along(to, axis) - along(from, axis));
    const auto mix = [t](float start, float end) { return start + (end - start) * t; };
    const auto mixByte = [&mix](Uint8 start, Uint8 end) {
        return static_cast<Uint8>(std::lround(mix(static_cast<float>(start), static_cast<float>(end))));
    };
    SDL_Vertex point{{mix(from.position.x, to.position.x), mix(from.position.y, to.position.y)},
                     {mixByte(from.color.r, to.color.r), mixByte(from.color.g, to.color.g),
                      mixByte(from.color.b, to.color.b), mixByte(from.color.a, to.color.a)},
                     {mix(from.tex_coord.x, to.tex_coord.x), mix(from.tex_coord.y, to.tex_coord.y)}};
    (axis == 0 ? point.position.x : point.position.y) = line;
    return point;
}

using Polygon = std::vector<SDL_Vertex>;

/// The parts of a convex `polygon` on either side of the line where `axis` is `line`; a corner on it is in both.
void cutAlong(const Polygon& polygon, int axis, float line, Polygon& before, Polygon& after) {
    before.clear();
    after.clear();
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const SDL_Vertex& corner = polygon[i];
        const SDL_Vertex& next = polygon[(i + 1) % polygon.size()];
        const float here = along(corner, axis) - line;
        const float there = along(next, axis) - line;
        if (here <= 0) before.push_back(corner);
        if (here >= 0) after.push_back(corner);
        if ((here < 0 && there > 0) || (here > 0 && there < 0)) {
            const SDL_Vertex point = pointOnLine(corner, next, axis, line);
            before.push_back(point);
            after.push_back(point);
        }
    }
}

/// The triangles `indices` of `corners` cut along the grid, as a list of triangles of their own in `triangles`.
/// What lies outside the drawing area of `width` by `height` pixels is cut away first, since it is not drawn, so
/// that no piece reaches far beyond it; a triangle with a corner at no finite place is left out.
void cutIntoSquares(const std::vector<SDL_Vertex>& corners, std::span<const int> indices, float width, float height,
                    std::vector<SDL_Vertex>& triangles) {
    triangles.clear();
    std::vector<Polygon> pieces;
    std::vector<Polygon> cut;
    Polygon before;
    Polygon after;
    for (std::size_t first = 0; first + 2 < indices.size(); first += 3) {
        pieces.assign(1, {corners[indices[first]], corners[indices[first + 1]], corners[indices[first + 2]]});
        if (!std::all_of(pieces[0].begin(), pieces[0].end(), [](const SDL_Vertex& corner) {
                return std::isfinite(corner.position.x) && std::isfinite(corner.position.y);
            }))
            continue;
        for (const int axis : {0, 1}) {
            const float size = axis == 0 ? width : height;
            cut.clear();
            for (Polygon& piece : pieces) {
                cutAlong(piece, axis, 0, before, after);
                cutAlong(after, axis, size, piece, before);
                if (piece.size() < 3) continue;
                const auto [low, high] = std::minmax_element(
                    piece.begin(), piece.end(),
                    [axis](const SDL_Vertex& a, const SDL_Vertex& b) { return along(a, axis) < along(b, axis); });
                const float end = along(*high, axis);
                for (float line = (std::floor(along(*low, axis) / kSoftwareSquare) + 1) * kSoftwareSquare; line < end;
                     line += kSoftwareSquare) {
                    cutAlong(piece, axis, line, before, after);
                    if (before.size() >= 3) cut.push_back(before);
                    piece.swap(after);
                }
                if (piece.size() >= 3) cut.push_back(std::move(piece));
            }
            pieces.swap(cut);
        }
        for (const Polygon& piece : pieces) {
            for (std::size_t corner = 1; corner + 1 < piece.size(); ++corner)
                triangles.insert(triangles.end(), {piece[0], piece[corner], piece[corner + 1]});
        }
    }
}

void giveBackFreePages() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

}  // namespace

bool isSoftwareOpenGl(std::string_view renderer) {
    std::string name(renderer);
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // Mesa's drivers that run on the processor, and the ones that Windows and macOS fall back on.
    for (const std::string_view software :
         {"llvmpipe", "softpipe", "swrast", "software", "swr (", "gdi generic", "basic render driver"}) {
        if (name.find(software) != std::string::npos) return true;
    }
    return false;
}

RendererGraphics::RendererGraphics(SDL_Renderer* renderer, SDL_Surface* surface, std::string fontFile)
    : renderer_(renderer), surface_(surface), fontFile_(std::move(fontFile)) {
#ifdef __GLIBC__
    // Pictures, and the driver's copies of them, are large blocks that come and go with the scenes. By default the
    // allocator raises its bound for such blocks each time one is freed and then serves them from its heap, where
    // the holes they leave keep the memory of every scene so far; on any thread that decodes they go to an arena of
    // its own. A fixed bound gives each back to the system as soon as it is freed.
    mallopt(M_MMAP_THRESHOLD, kLargeBlock);
#endif
    TTF_Init();
    IMG_Init(IMG_INIT_PNG);
    // Not every renderer can blend premultiplied sources; on those a target is drawn from a straight copy.
    SDL_Texture* probe = SDL_CreateTexture(renderer_, kRgba, SDL_TEXTUREACCESS_STATIC, 1, 1);
    customBlends_ = probe && SDL_SetTextureBlendMode(probe, kPremultipliedNormal) == 0;
    if (probe) SDL_DestroyTexture(probe);
    SDL_RendererInfo info;
    const bool named = SDL_GetRendererInfo(renderer_, &info) == 0;
    cutsIntoSquares_ = named && std::string_view(info.name) == "software";
    if (named && std::string_view(info.name).starts_with("opengl")) {
        // On a graphics card the screen paces the frames and the card works beside the processor: waiting for it
        // after each frame would hold both up. A software driver has nothing to pace it.
        using GetString = const GLubyte* (*)(GLenum);
        const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
        const GLubyte* name = getString ? getString(GL_RENDERER) : nullptr;
        if (name && isSoftwareOpenGl(reinterpret_cast<const char*>(name)))
            finish_ = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"));
        void* attach = SDL_GL_GetProcAddress("glFramebufferTexture2D");
        if (!attach) attach = SDL_GL_GetProcAddress("glFramebufferTexture2DEXT");
        attachToFramebuffer_ = reinterpret_cast<void (*)()>(attach);
    }
    white_ = SDL_CreateTexture(renderer_, kRgba, SDL_TEXTUREACCESS_STATIC, 1, 1);
    const std::uint8_t white[4] = {255, 255, 255, 255};
    if (white_) SDL_UpdateTexture(white_, nullptr, white, 4);
}

RendererGraphics::~RendererGraphics() {
    for (SDL_Texture* texture : leftTextures_) SDL_DestroyTexture(texture);
    for (auto& [id, entry] : textures_) {
        SDL_DestroyTexture(entry.texture);
        if (entry.straightCopy) SDL_DestroyTexture(entry.straightCopy);
    }
    for (auto& [size, font] : fonts_) TTF_CloseFont(font);
    if (white_) SDL_DestroyTexture(white_);
    SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
    TTF_Quit();
}

engine::Size RendererGraphics::drawableSize() const {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

std::optional<engine::Image> RendererGraphics::readPng(const std::string& path) {
    // Straight into the picture's own pixels: no surface in between, and nothing shared between threads.
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&png, path.c_str())) return std::nullopt;
    png.format = PNG_FORMAT_RGBA;
    engine::Image image;
    image.width = static_cast<int>(png.width);
    image.height = static_cast<int>(png.height);
    if (image.empty() || png.width > kLargestSide || png.height > kLargestSide) {
        png_image_free(&png);
        return std::nullopt;
    }
    image.rgba.resize(PNG_IMAGE_SIZE(png));
    if (!png_image_finish_read(&png, nullptr, image.rgba.data(), 0, nullptr)) return std::nullopt;
    return image;
}

bool RendererGraphics::writePng(const engine::Image& image, const std::string& path, bool withAlpha) {
    if (image.empty() || image.rgba.size() != static_cast<std::size_t>(image.width) * image.height * 4) return false;
    SDL_Surface* view = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.rgba.data()), image.width,
                                                           image.height, 32, image.width * 4, kRgba);
    if (!view) return false;
    SDL_Surface* saved = withAlpha ? view : SDL_ConvertSurfaceFormat(view, SDL_PIXELFORMAT_RGB24, 0);
    // Written beside the file and then renamed, so that a reader never finds half a picture; each writing has a
    // name of its own, since two threads may write the same file at once.
    static std::atomic<unsigned> writings{0};
    const std::string partial = path + "." + std::to_string(writings++) + ".part";
    bool written = saved && IMG_SavePNG(saved, partial.c_str()) == 0;
    if (written) written = std::rename(partial.c_str(), path.c_str()) == 0;
    if (!written) std::remove(partial.c_str());
    if (saved && saved != view) SDL_FreeSurface(saved);
    SDL_FreeSurface(view);
    return written;
}

TTF_Font* RendererGraphics::font(int pixelHeight) {
    if (auto found = fonts_.find(pixelHeight); found != fonts_.end()) return found->second;
    TTF_Font* opened = TTF_OpenFont(fontFile_.c_str(), pixelHeight);
    if (!opened) {
        engine::log("cannot open the font " + fontFile_ + ": " + TTF_GetError());
        return nullptr;
    }
    fonts_.emplace(pixelHeight, opened);
    return opened;
}

std::optional<engine::Image> RendererGraphics::renderText(const std::string& text, float pixelHeight) {
    const int size = static_cast<int>(std::lround(pixelHeight));
    if (text.empty() || size <= 0 || size > 4096) return std::nullopt;
    TTF_Font* typeface = font(size);
    if (!typeface) return std::nullopt;
    SDL_Surface* surface = TTF_RenderUTF8_Blended(typeface, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (!surface) return std::nullopt;
    engine::Image image = imageOf(surface);
    SDL_FreeSurface(surface);
    if (image.empty()) return std::nullopt;
    return image;
}

engine::TextureId RendererGraphics::add(SDL_Texture* texture, bool target) {
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    const engine::TextureId id = nextId_++;
    textures_.emplace(id, Entry{texture, target});
    return id;
}

engine::TextureId RendererGraphics::createTexture(const engine::Image& image) {
    if (image.empty() || image.rgba.size() != static_cast<std::size_t>(image.width) * image.height * 4) return 0;
    SDL_Texture* texture = SDL_CreateTexture(renderer_, kRgba, SDL_TEXTUREACCESS_STATIC, image.width, image.height);
    if (!texture) {
        engine::log(std::string("cannot make a texture: ") + SDL_GetError());
        return 0;
    }
    SDL_UpdateTexture(texture, nullptr, image.rgba.data(), image.width * 4);
    return add(texture, false);
}

engine::TextureId RendererGraphics::createTarget(int width, int height) {
    if (width <= 0 || height <= 0) return 0;
    // A target is a screenful as a rule, and the pictures read from it and made of it come in the same step of the
    // game: a photo is the highest moment of its scene. The heap's free pages go back first, so that what the scenes
    // before left in it does not add to that moment.
    giveBackFreePages();
    SDL_Texture* texture = SDL_CreateTexture(renderer_, kRgba, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!texture) {
        engine::log(std::string("cannot make a drawing target: ") + SDL_GetError());
        return 0;
    }
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
    SDL_SetRenderTarget(renderer_, texture);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_RenderClear(renderer_);
    SDL_SetRenderTarget(renderer_, previous);
    return add(texture, true);
}

void RendererGraphics::destroyTexture(engine::TextureId texture) {
    const auto found = textures_.find(texture);
    if (found == textures_.end()) return;
    if (target_ == texture) setTarget(0);
    if (found->second.target) detachFromFramebuffer(found->second.texture);
    // A scene that goes lets go of all its pictures in one step of the game; they are destroyed after the frames
    // that follow are shown, a few at a time.
    for (SDL_Texture* left : {found->second.texture, found->second.straightCopy}) {
        if (!left) continue;
        int width = 0;
        int height = 0;
        SDL_QueryTexture(left, nullptr, nullptr, &width, &height);
        leftBytes_ += static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
        leftTextures_.push_back(left);
    }
    textures_.erase(found);
}

void RendererGraphics::detachFromFramebuffer(SDL_Texture* target) {
    // The OpenGL renderers keep a framebuffer for each size of target and leave on it the last texture drawn into,
    // and a texture on a framebuffer outlives its own destruction: the first photo held a whole screen's worth of
    // memory for good. Taken off, the texture goes when it is destroyed.
    if (!attachToFramebuffer_) return;
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
    if (SDL_SetRenderTarget(renderer_, target) != 0) return;
    SDL_RenderFlush(renderer_);  // what was asked of the target is drawn first
    reinterpret_cast<PFNGLFRAMEBUFFERTEXTURE2DPROC>(attachToFramebuffer_)(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0,
                                                                          GL_TEXTURE_2D, 0, 0);
    SDL_SetRenderTarget(renderer_, previous);
}

void RendererGraphics::destroyLeftTextures() {
    const Uint64 start = SDL_GetPerformanceCounter();
    const Uint64 budget = SDL_GetPerformanceFrequency() / 1000;
    while (!leftTextures_.empty() && SDL_GetPerformanceCounter() - start < budget) {
        SDL_DestroyTexture(leftTextures_.front());
        leftTextures_.pop_front();
    }
    if (!leftTextures_.empty() || leftBytes_ < kGiveBackAfter) return;
    leftBytes_ = 0;
    // A scene that went leaves holes all over the heap where its small blocks were, and the heap keeps their pages:
    // each scene after it would find a little more memory in use than the last. When its pictures are all gone,
    // those pages go back too (a third of a millisecond as a rule, after a frame is shown).
    giveBackFreePages();
}

void RendererGraphics::setTarget(engine::TextureId target) {
    const auto found = textures_.find(target);
    target_ = found == textures_.end() ? 0 : target;
    if (target_) found->second.copyStale = true;
    SDL_SetRenderTarget(renderer_, target_ ? found->second.texture : nullptr);
}

void RendererGraphics::clear(engine::Color color) {
    if (target_)
        color = {premultiply(color.r, color.a), premultiply(color.g, color.a), premultiply(color.b, color.a), color.a};
    SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
    SDL_RenderClear(renderer_);
}

std::pair<SDL_Texture*, bool> RendererGraphics::source(engine::TextureId id, Entry& entry) {
    if (!entry.target || customBlends_) return {entry.texture, entry.target};
    if (entry.copyStale || !entry.straightCopy) {
        const engine::Image pixels = readTarget(id);
        if (!entry.straightCopy) {
            entry.straightCopy =
                SDL_CreateTexture(renderer_, kRgba, SDL_TEXTUREACCESS_STATIC, pixels.width, pixels.height);
            if (entry.straightCopy) SDL_SetTextureScaleMode(entry.straightCopy, SDL_ScaleModeLinear);
        }
        if (entry.straightCopy) SDL_UpdateTexture(entry.straightCopy, nullptr, pixels.rgba.data(), pixels.width * 4);
        entry.copyStale = false;
    }
    return {entry.straightCopy, false};
}

void RendererGraphics::drawTriangles(engine::TextureId texture, std::span<const engine::Vertex> vertices,
                                     std::span<const int> indices, engine::Blend blend) {
    if (vertices.empty() || indices.size() < 3) return;
    for (const int index : indices) {
        if (index < 0 || static_cast<std::size_t>(index) >= vertices.size()) return;
    }
    const auto found = textures_.find(texture);
    const auto [picture, premultiplied] =
        found == textures_.end() ? std::pair<SDL_Texture*, bool>{white_, false} : source(texture, found->second);

    std::vector<SDL_Vertex>& corners = corners_;
    corners.resize(vertices.size());
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const engine::Vertex& vertex = vertices[i];
        engine::Color color = vertex.color;
        // A premultiplied source fades by its colour too, not by its alpha alone.
        if (premultiplied)
            color = {premultiply(color.r, color.a), premultiply(color.g, color.a), premultiply(color.b, color.a),
                     color.a};
        corners[i] = {
            {vertex.position.x, vertex.position.y}, {color.r, color.g, color.b, color.a}, {vertex.uv.x, vertex.uv.y}};
    }
    const bool additive = blend == engine::Blend::additive;
    const SDL_BlendMode mode = premultiplied ? (additive ? kPremultipliedAdditive : kPremultipliedNormal)
                                             : (additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
    if (picture) {
        SDL_SetTextureBlendMode(picture, mode);
    } else {
        SDL_SetRenderDrawBlendMode(renderer_, mode);
    }
    const int count = static_cast<int>(indices.size() - indices.size() % 3);
    if (cutsIntoSquares_) {
        // One triangle at a time: given two that make a rectangle, the renderer draws them as one picture, and
        // misplaces it.
        SDL_Rect area;
        SDL_RenderGetViewport(renderer_, &area);
        std::vector<SDL_Vertex>& triangles = cutCorners_;
        cutIntoSquares(corners, indices.first(count), static_cast<float>(area.w), static_cast<float>(area.h),
                       triangles);
        for (std::size_t first = 0; first + 2 < triangles.size(); first += 3)
            SDL_RenderGeometry(renderer_, picture, &triangles[first], 3, nullptr, 0);
        return;
    }
    SDL_RenderGeometry(renderer_, picture, corners.data(), static_cast<int>(corners.size()), indices.data(), count);
}

engine::Image RendererGraphics::readTarget(engine::TextureId target) {
    return readRows(target, 0, std::numeric_limits<int>::max());
}

engine::Image RendererGraphics::readRows(engine::TextureId target, int firstRow, int rows) {
    const auto found = textures_.find(target);
    SDL_Texture* texture = found == textures_.end() ? nullptr : found->second.texture;
    const engine::TextureId previous = target_;
    SDL_SetRenderTarget(renderer_, texture);

    engine::Image image;
    int height = 0;
    if (texture) {
        SDL_QueryTexture(texture, nullptr, nullptr, &image.width, &height);
    } else {
        SDL_GetRendererOutputSize(renderer_, &image.width, &height);
    }
    firstRow = std::clamp(firstRow, 0, height);
    image.height = std::min(height - firstRow, std::max(rows, 0));
    image.rgba.resize(static_cast<std::size_t>(image.width) * image.height * 4);
    const SDL_Rect band{0, firstRow, image.width, image.height};
    if (image.empty()) {
        image.rgba.clear();
    } else if (SDL_RenderReadPixels(renderer_, &band, kRgba, image.rgba.data(), image.width * 4) != 0) {
        engine::log(std::string("cannot read the pixels back: ") + SDL_GetError());
    }
    setTarget(previous);

    for (std::size_t i = 0; i < image.rgba.size(); i += 4) {
        std::uint8_t* pixel = &image.rgba[i];
        if (!texture) {
            pixel[3] = 255;  // The window is opaque whatever its alpha channel holds.
        } else if (pixel[3] == 0) {
            pixel[0] = pixel[1] = pixel[2] = 0;
        } else if (pixel[3] < 255) {
            for (int c = 0; c < 3; ++c) {
                pixel[c] = static_cast<std::uint8_t>(std::min(255, (pixel[c] * 255 + pixel[3] / 2) / pixel[3]));
            }
        }
    }
    return image;
}

void RendererGraphics::present() {
    SDL_RenderPresent(renderer_);
    // A software OpenGL queues frames without end where nothing paces the swaps (no display, a virtual one): each
    // queued frame holds its own copies of what it draws. Waiting for the frame to be done keeps one at a time.
    if (finish_) finish_();
    destroyLeftTextures();
}

}  // namespace platform
