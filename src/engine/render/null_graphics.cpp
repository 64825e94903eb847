/*
 * Keeps books in place of a device: texture ids come from one counter, counts and last arguments
 * land in public fields, and a target is remembered as an id with its size. The size given to
 * createTarget comes back from readTarget with zeroed pixels, and readRows cuts its bands out of
 * that. The images of readPng and renderText have a size but no pixel bytes.
 */
#include "engine/render/null_graphics.h"

#include <algorithm>
#include <array>
#include <fstream>

namespace engine {
namespace {

constexpr std::array<unsigned char, 8> kPngSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

// Most significant byte first: 00 00 04 00 gives 4 << 8 = 1024.
int bigEndian(const unsigned char* bytes) {
    return (bytes[0] << 24) | (bytes[1] << 16) | (bytes[2] << 8) | bytes[3];
}

}  // namespace

std::optional<Image> NullGraphics::readPng(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // Reaches just to the end of the height: 8 bytes of signature, 8 of chunk length and type,
    // then width at 16 and height at 20. A shorter file fails the read and gives nothing.
    std::array<unsigned char, 24> header{};
    if (!in.read(reinterpret_cast<char*>(header.data()), header.size())) return std::nullopt;
    if (!std::equal(kPngSignature.begin(), kPngSignature.end(), header.begin())) return std::nullopt;
    Image image;
    image.width = bigEndian(&header[16]);
    image.height = bigEndian(&header[20]);
    return image;
}

bool NullGraphics::writePng(const Image& image, const std::string& path, bool withAlpha) {
    lastWrittenPath = path;
    lastWrittenSize = {static_cast<float>(image.width), static_cast<float>(image.height)};
    lastWrittenWithAlpha = withAlpha;
    return writesSucceed;
}

std::optional<Image> NullGraphics::renderText(const std::string& text, float pixelHeight) {
    Image image;
    // Half the height for each byte: 10 bytes at height 20 come out 100 wide.
    image.width = static_cast<int>(text.size() * pixelHeight / 2);
    image.height = static_cast<int>(pixelHeight);
    return image;
}

TextureId NullGraphics::createTexture(const Image&) {
    ++texturesAlive;
    return nextId_++;
}

TextureId NullGraphics::createTarget(int width, int height) {
    ++texturesAlive;
    targets_.push_back({nextId_, {static_cast<float>(width), static_cast<float>(height)}});
    return nextId_++;
}

void NullGraphics::destroyTexture(TextureId) {
    --texturesAlive;
}

void NullGraphics::drawTriangles(TextureId texture, std::span<const Vertex> vertices, std::span<const int> indices,
                                 Blend) {
    ++drawCalls;
    triangles += static_cast<int>(indices.size() / 3);
    lastTexture = texture;
    lastVertices.assign(vertices.begin(), vertices.end());
}

Image NullGraphics::readTarget(TextureId target) {
    Image image;
    for (const auto& [id, size] : targets_) {
        if (id == target) {
            image.width = static_cast<int>(size.width);
            image.height = static_cast<int>(size.height);
            image.rgba.assign(static_cast<std::size_t>(image.width) * image.height * 4, 0);
        }
    }
    return image;
}

Image NullGraphics::readRows(TextureId target, int firstRow, int rows) {
    Image image = readTarget(target);
    // Of 10 rows, firstRow 8 with rows 4 leaves 2, and firstRow 12 leaves 0. The inner max keeps
    // the upper bound from falling below the lower one, which std::clamp does not allow.
    image.height = std::clamp(image.height - firstRow, 0, std::max(rows, 0));
    image.rgba.resize(static_cast<std::size_t>(image.width) * image.height * 4);
    return image;
}

}  // namespace engine
