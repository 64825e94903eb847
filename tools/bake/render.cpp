/*
 * Parses SVG text with librsvg and draws it through a Cairo canvas into an Image. The constructor
 * parses once and keeps the handle; render() and inkOfElement() then work from it, each building a
 * viewport from the size it is given, so one document can serve several sizes. A failed librsvg
 * call leaves a GError, which takeMessage() turns into the text of a std::runtime_error.
 */
#include "bake/render.h"

#include <cairo.h>
#include <gio/gio.h>
#include <librsvg/rsvg.h>

#include <stdexcept>

namespace bake {

struct SvgRender::Handle {
    RsvgHandle* rsvg = nullptr;
    ~Handle() {
        if (rsvg) g_object_unref(rsvg);
    }
};

namespace {

// Takes ownership of the error: its text is copied out before it is freed, so the caller must not
// touch it again. Inner newlines become spaces to keep the message on one line.
std::string takeMessage(GError* error) {
    std::string message = error ? error->message : "unknown librsvg error";
    if (error) g_error_free(error);
    while (!message.empty() && (message.back() == '\n' || message.back() == ' ')) message.pop_back();
    for (char& c : message)
        if (c == '\n') c = ' ';
    return message;
}

}  // namespace

SvgRender::SvgRender(const std::string& svg, const std::filesystem::path& base) : handle_(std::make_unique<Handle>()) {
    // The stream reads svg's own bytes without copying them, so svg must last through the
    // synchronous parse below.
    GInputStream* stream = g_memory_input_stream_new_from_data(svg.data(), static_cast<gssize>(svg.size()), nullptr);
    GFile* place = g_file_new_for_path(base.c_str());
    GError* error = nullptr;
    handle_->rsvg = rsvg_handle_new_from_stream_sync(stream, place, RSVG_HANDLE_FLAG_UNLIMITED, nullptr, &error);
    g_object_unref(place);
    g_object_unref(stream);
    if (!handle_->rsvg) throw std::runtime_error(takeMessage(error));
    rsvg_handle_set_dpi(handle_->rsvg, 96);
}

// Defaulted here, not in the header, because unique_ptr needs Handle complete to delete it.
SvgRender::~SvgRender() = default;

Image SvgRender::render(int width, int height) const {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    // Cairo reports failure through a surface in an error state, not a null pointer.
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        throw std::runtime_error("cannot make a " + std::to_string(width) + "x" + std::to_string(height) + " canvas");
    }
    cairo_t* cr = cairo_create(surface);
    const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
    GError* error = nullptr;
    const bool drawn = rsvg_handle_render_document(handle_->rsvg, cr, &viewport, &error);
    cairo_destroy(cr);
    if (!drawn) {
        cairo_surface_destroy(surface);
        throw std::runtime_error(takeMessage(error));
    }
    cairo_surface_flush(surface);

    // Cairo keeps premultiplied native-endian ARGB; the image is straight RGBA.
    Image image(width, height);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    // The stride counts bytes and can exceed width * 4, so rows are found by byte offset.
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        std::uint8_t* out = image.at(0, y);
        for (int x = 0; x < width; ++x, out += 4) {
            const std::uint32_t p = row[x];
            const unsigned a = p >> 24;
            // Avoids dividing by zero below; the pixel keeps what Image gave it.
            if (a == 0) continue;
            const unsigned r = (p >> 16) & 0xff, g = (p >> 8) & 0xff, b = p & 0xff;
            // Division by alpha, rounded to nearest: with a = 128 and r = 64, (16320 + 64) / 128
            // gives 128.
            out[0] = static_cast<std::uint8_t>((r * 255 + a / 2) / a);
            out[1] = static_cast<std::uint8_t>((g * 255 + a / 2) / a);
            out[2] = static_cast<std::uint8_t>((b * 255 + a / 2) / a);
            out[3] = static_cast<std::uint8_t>(a);
        }
    }
    cairo_surface_destroy(surface);
    return image;
}

std::optional<Box> SvgRender::inkOfElement(const std::string& id, int width, int height) const {
    const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
    RsvgRectangle ink{}, logical{};
    GError* error = nullptr;
    const std::string ref = "#" + id;
    if (!rsvg_handle_get_geometry_for_layer(handle_->rsvg, ref.c_str(), &viewport, &ink, &logical, &error)) {
        throw std::runtime_error(takeMessage(error));
    }
    // An unknown id has thrown above; an element whose ink has no width or no height ends here.
    if (ink.width <= 0 || ink.height <= 0) return std::nullopt;
    return Box{ink.x, ink.y, ink.width, ink.height};
}

}  // namespace bake
