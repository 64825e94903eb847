/*
 * Finds, cuts, joins and recolours blocks of straight RGBA pixels, and moves them to and from PNG
 * files. Rectangles leave out their right and bottom edges, so a non-empty result of inkOf can go
 * straight to crop. crop and paste do not check bounds: the caller must pass areas that lie inside
 * the images. The PNG functions turn libpng's failures into a std::runtime_error that names the
 * file.
 */
#include "bake/image.h"

#include <png.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <stdexcept>

namespace bake {

PixelRect PixelRect::united(const PixelRect& other) const {
    // Without these two tests an empty {0, 0, 0, 0} would stretch the union to the origin: joined
    // with {5, 5, 8, 8} it would give {0, 0, 8, 8}.
    if (empty()) return other;
    if (other.empty()) return *this;
    return {std::min(x0, other.x0), std::min(y0, other.y0), std::max(x1, other.x1), std::max(y1, other.y1)};
}

PixelRect inkOf(const Image& image) {
    // Starts inside out, so that the first inked row sets all four edges. A lone inked pixel at
    // (3, 2) ends as {3, 2, 4, 3}; with no ink the rectangle stays empty and plain zeros are
    // returned.
    PixelRect ink{image.width, image.height, 0, 0};
    for (int y = 0; y < image.height; ++y) {
        const std::uint8_t* row = image.at(0, y);
        int first = -1, last = -1;
        for (int x = 0; x < image.width; ++x)
            if (row[x * 4 + 3] != 0) {
                if (first < 0) first = x;
                last = x;
            }
        if (first < 0) continue;
        ink.x0 = std::min(ink.x0, first);
        ink.x1 = std::max(ink.x1, last + 1);
        ink.y0 = std::min(ink.y0, y);
        ink.y1 = y + 1;
    }
    return ink.empty() ? PixelRect{} : ink;
}

bool isOpaque(const Image& image) {
    for (std::size_t i = 3; i < image.rgba.size(); i += 4)
        if (image.rgba[i] != 255) return false;
    return true;
}

Image crop(const Image& image, const PixelRect& rect) {
    Image out(rect.width(), rect.height());
    for (int y = 0; y < out.height; ++y)
        std::copy_n(image.at(rect.x0, rect.y0 + y), static_cast<std::size_t>(out.width) * 4, out.at(0, y));
    return out;
}

// Overwrites the target pixels, alpha included; nothing is blended.
void paste(Image& into, const Image& part, int x, int y) {
    for (int row = 0; row < part.height; ++row)
        std::copy_n(part.at(0, row), static_cast<std::size_t>(part.width) * 4, into.at(x, y + row));
}

// Works outwards from the ink in waves one pixel wide, diagonals included, until no clear pixel is
// left to reach. An image without ink has no first wave and stays as it is.
void bleed(Image& image) {
    const int w = image.width, h = image.height;
    const std::size_t count = static_cast<std::size_t>(w) * h;
    // 0 is clear and not yet reached, 1 has a colour to pass on, 2 waits in the next wave.
    std::vector<char> known(count, 0);
    std::vector<int> front;
    for (std::size_t i = 0; i < count; ++i)
        if (image.rgba[i * 4 + 3] != 0) known[i] = 1;
    // The first wave: clear pixels that touch ink.
    const auto touchesKnown = [&](int x, int y) {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const int nx = x + dx, ny = y + dy;
                if (nx >= 0 && ny >= 0 && nx < w && ny < h && known[static_cast<std::size_t>(ny) * w + nx]) return true;
            }
        return false;
    };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (!known[static_cast<std::size_t>(y) * w + x] && touchesKnown(x, y)) front.push_back(y * w + x);

    std::vector<int> next;
    std::vector<std::uint8_t> colours;
    while (!front.empty()) {
        // Each pixel of the wave takes the mean colour of its known neighbours; all of a wave are set together.
        colours.assign(front.size() * 3, 0);
        for (std::size_t k = 0; k < front.size(); ++k) {
            const int x = front[k] % w, y = front[k] / w;
            unsigned sum[3] = {0, 0, 0}, n = 0;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const int nx = x + dx, ny = y + dy;
                    // Pixels of the current wave are not marked 1 yet, so they do not feed each
                    // other and the result does not depend on the scan order.
                    if (nx < 0 || ny < 0 || nx >= w || ny >= h || known[static_cast<std::size_t>(ny) * w + nx] != 1)
                        continue;
                    const std::uint8_t* p = image.at(nx, ny);
                    for (int c = 0; c < 3; ++c) sum[c] += p[c];
                    ++n;
                }
            // n is at least 1, because a pixel joins a wave only next to a known one. Adding n / 2
            // rounds to the nearest: 10 and 13 give (23 + 1) / 2 = 12.
            for (int c = 0; c < 3; ++c) colours[k * 3 + c] = static_cast<std::uint8_t>((sum[c] + n / 2) / n);
        }
        for (std::size_t k = 0; k < front.size(); ++k) {
            std::uint8_t* p = &image.rgba[static_cast<std::size_t>(front[k]) * 4];
            std::copy_n(&colours[k * 3], 3, p);
            known[front[k]] = 1;
        }
        next.clear();
        for (const int i : front) {
            const int x = i % w, y = i / w;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const int nx = x + dx, ny = y + dy;
                    if (nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
                    const std::size_t j = static_cast<std::size_t>(ny) * w + nx;
                    if (known[j] == 0) {
                        known[j] = 2;  // Queued: taken once.
                        next.push_back(static_cast<int>(j));
                    }
                }
        }
        front.swap(next);
    }
}

namespace {

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

}  // namespace

void writePng(const Image& image, const std::filesystem::path& file) {
    std::unique_ptr<std::FILE, FileCloser> out(std::fopen(file.c_str(), "wb"));
    if (!out) throw std::runtime_error("cannot write " + file.string());
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        throw std::runtime_error("out of memory writing " + file.string());
    }
    std::vector<png_const_bytep> rows(image.height);
    for (int y = 0; y < image.height; ++y) rows[y] = image.at(0, y);
    // libpng reports an error by jumping back to this point. rows and out are built before it, so
    // the jump skips no destructor and the throw releases both; keep new C++ objects above this
    // line.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        throw std::runtime_error("cannot write " + file.string());
    }
    png_init_io(png, out.get());
    png_set_IHDR(png, info, image.width, image.height, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_compression_level(png, 6);
    png_write_info(png, info);
    png_write_image(png, const_cast<png_bytepp>(rows.data()));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    // A full disk may show only when the buffered bytes go out, and FileCloser drops the result of
    // fclose.
    if (std::fflush(out.get()) != 0) throw std::runtime_error("cannot write " + file.string());
}

Image readPng(const std::filesystem::path& file) {
    png_image reader{};
    reader.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&reader, file.c_str()))
        throw std::runtime_error("cannot read " + file.string());
    // libpng converts whatever the file holds, such as a palette or greys, to the 8-bit RGBA that
    // Image stores. The row stride of 0 below means rows without padding.
    reader.format = PNG_FORMAT_RGBA;
    Image image(static_cast<int>(reader.width), static_cast<int>(reader.height));
    if (!png_image_finish_read(&reader, nullptr, image.rgba.data(), 0, nullptr)) {
        png_image_free(&reader);
        throw std::runtime_error("cannot read " + file.string());
    }
    return image;
}

}  // namespace bake
