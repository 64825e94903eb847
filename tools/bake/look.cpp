/*
 * Draws the pictures of one sheet at a chosen zoom, for looking at. previewSheet and exportSheet
 * both load the sheet, keep the pictures that pass wanted and render them through renderWhole. The
 * preview then places the images in rows and paints them with cairo on one page, while the export
 * writes a PNG for each matching name.
 */
#include "bake/look.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

#include "bake/error.h"
#include "bake/sheet.h"

namespace bake {

namespace fs = std::filesystem;

namespace {

constexpr double kGap = 24;         // between cells, in preview pixels before zoom
constexpr double kLabel = 22;       // the band under a picture that holds its name
constexpr double kRowWidth = 1600;  // cells wrap past this width
constexpr double kChecker = 8;

// One matching name is enough for the picture to pass, even if its other names do not match;
// exportSheet therefore tests each name again.
bool wanted(const Picture& picture, const std::string& only) {
    if (only.empty()) return true;
    return std::any_of(picture.files.begin(), picture.files.end(),
                       [&](const std::string& name) { return name.find(only) != std::string::npos; });
}

Image renderWhole(const Sheet& sheet, const Picture& picture, double zoom, int& w, int& h) {
    // A small zoom can round to nothing, so each side is held to at least one pixel: 3 columns at
    // zoom 0.1 round to 0 and become 1.
    w = std::max(1, static_cast<int>(std::lround(picture.columns() * zoom)));
    h = std::max(1, static_cast<int>(std::lround(picture.rows() * zoom)));
    try {
        return SvgRender(pictureDocument(sheet, picture, w, h), sheet.file).render(w, h);
    } catch (const std::runtime_error& e) {
        // Rethrown so that the message names the sheet and the picture's pattern, which the
        // renderer's own message may lack.
        throw BakeError(sheet.name, picture.pattern, e.what());
    }
}

// Converts straight RGBA to cairo's ARGB32, which holds premultiplied colour in native 32-bit
// words with alpha in the top byte. The caller destroys the surface.
cairo_surface_t* surfaceOf(const Image& image) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, image.width, image.height);
    unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < image.height; ++y) {
        // cairo chooses the stride, which may be more than four bytes a pixel, so rows are found
        // through it.
        auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < image.width; ++x) {
            const std::uint8_t* p = image.at(x, y);
            const unsigned a = p[3];
            // Adding 127 rounds to the nearest: colour 200 at alpha 128 gives (25600 + 127) / 255
            // = 100.
            const auto pre = [a](unsigned c) { return (c * a + 127) / 255; };
            row[x] = (a << 24) | (pre(p[0]) << 16) | (pre(p[1]) << 8) | pre(p[2]);
        }
    }
    cairo_surface_mark_dirty(surface);
    return surface;
}

struct Cell {
    // Points into the sheet's list of pictures, so the sheet must outlive the cells and its list
    // must not change.
    const Picture* picture;
    Image image;
    int w, h;
    double x = 0, y = 0;
};

}  // namespace

void previewSheet(const fs::path& file, const fs::path& png, const LookOptions& options) {
    const Sheet sheet = loadSheet(file, {});
    const double z = options.zoom;
    std::vector<Cell> cells;
    for (const Picture& picture : sheet.pictures) {
        if (!wanted(picture, options.only)) continue;
        Cell cell{&picture, {}, 0, 0};
        cell.image = renderWhole(sheet, picture, z, cell.w, cell.h);
        cells.push_back(std::move(cell));
    }
    if (cells.empty()) throw BakeError(sheet.name, "", "has no picture to show");

    // Rows of cells, each cell its picture over its label.
    const double gap = kGap * z, label = kLabel * z;
    double x = gap, y = gap, rowHeight = 0, width = 0;
    for (Cell& cell : cells) {
        // The minimum width leaves the label of a narrow picture some room before the next cell.
        const double cellWidth = std::max<double>(cell.w, 120 * z);
        // The first cell of a row does not wrap, so a picture wider than the page limit gets a row
        // and not an endless gap. At zoom 1, three cells of 600 start at 24, 648 and 1272; the
        // third would end at 1872, past 1600, and moves down.
        if (x > gap && x + cellWidth > kRowWidth * z) {
            x = gap;
            y += rowHeight + gap;
            rowHeight = 0;
        }
        cell.x = x;
        cell.y = y;
        x += cellWidth + gap;
        // x already includes the gap after the cell, which becomes the right margin.
        width = std::max(width, x);
        rowHeight = std::max(rowHeight, cell.h + label);
    }
    const int pageW = static_cast<int>(std::ceil(width)), pageH = static_cast<int>(std::ceil(y + rowHeight + gap));

    cairo_surface_t* page = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pageW, pageH);
    cairo_t* cr = cairo_create(page);
    cairo_set_source_rgb(cr, 0.96, 0.94, 0.90);
    cairo_paint(cr);
    cairo_select_font_face(cr, "Quicksand", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, 13 * z);
    for (const Cell& cell : cells) {
        // A checker shows what is clear; the frame is the picture's size, which the game hit-tests.
        cairo_save(cr);
        // The clip trims the last checker squares to the picture's edge; the restore below lifts
        // it before the frame and label are drawn outside.
        cairo_rectangle(cr, cell.x, cell.y, cell.w, cell.h);
        cairo_clip(cr);
        for (double cy = 0; cy < cell.h; cy += kChecker * z)
            for (double cx = 0; cx < cell.w; cx += kChecker * z) {
                const bool dark = (static_cast<int>(cx / (kChecker * z)) + static_cast<int>(cy / (kChecker * z))) % 2;
                cairo_set_source_rgb(cr, dark ? 0.86 : 0.99, dark ? 0.86 : 0.99, dark ? 0.90 : 1.0);
                cairo_rectangle(cr, cell.x + cx, cell.y + cy, kChecker * z, kChecker * z);
                cairo_fill(cr);
            }
        cairo_surface_t* picture = surfaceOf(cell.image);
        cairo_set_source_surface(cr, picture, cell.x, cell.y);
        cairo_paint(cr);
        // cairo keeps its own reference while the surface is the source, so ours can go now.
        cairo_surface_destroy(picture);
        cairo_restore(cr);

        const double dash = 4 * z;
        cairo_set_dash(cr, &dash, 1, 0);
        cairo_set_line_width(cr, 1);
        cairo_set_source_rgb(cr, 0.23, 0.53, 0.84);
        // Half a pixel out, the one-pixel line runs around the picture and not over its edge
        // pixels.
        cairo_rectangle(cr, cell.x - 0.5, cell.y - 0.5, cell.w + 1, cell.h + 1);
        cairo_stroke(cr);
        cairo_set_dash(cr, nullptr, 0, 0);

        const std::string text =
            cell.picture->pattern + "  " + numberText(cell.picture->width) + "x" + numberText(cell.picture->height);
        cairo_set_source_rgb(cr, 0.34, 0.19, 0.23);
        cairo_move_to(cr, cell.x, cell.y + cell.h + 16 * z);
        cairo_show_text(cr, text.c_str());
    }
    cairo_destroy(cr);
    // An earlier failure of the page surface, such as a size cairo refuses, also comes back in
    // this status.
    const cairo_status_t written = cairo_surface_write_to_png(page, png.c_str());
    cairo_surface_destroy(page);
    if (written != CAIRO_STATUS_SUCCESS) throw BakeError(png.string(), "", "cannot be written");
}

int exportSheet(const fs::path& file, const fs::path& folder, const LookOptions& options) {
    const Sheet sheet = loadSheet(file, {});
    fs::create_directories(folder);
    // Counts files, not pictures: one picture with three matching names adds 3. No match gives 0,
    // where previewSheet throws.
    int count = 0;
    for (const Picture& picture : sheet.pictures) {
        if (!wanted(picture, options.only)) continue;
        int w = 0, h = 0;
        const Image image = renderWhole(sheet, picture, options.zoom, w, h);
        for (const std::string& name : picture.files) {
            if (!options.only.empty() && name.find(options.only) == std::string::npos) continue;
            writePng(image, folder / name);
            ++count;
        }
    }
    return count;
}

}  // namespace bake
