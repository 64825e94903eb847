/*
 * Bakes one rig into its JSON, its atlas text and a page image at 1x and at 2x. bakeSkeleton walks
 * the rig's attachments and has each distinct pair of picture and scale rendered once, trimmed to
 * its ink. The trimmed regions are then packed in 1x pixels, and the 2x page repeats the same
 * layout at double size. Only after packing are the attachments rewritten, through pointers kept
 * from the walk, so the JSON must not be restructured in between.
 */
#include "bake/skeleton.h"

#include <cmath>
#include <map>
#include <sstream>

#include "bake/atlas.h"
#include "bake/cut.h"
#include "bake/error.h"
#include "bake/render.h"

namespace bake {

namespace {

constexpr int kGap = 2;          // clear 1x pixels between regions, so that filtering never reaches a neighbour
constexpr int kFirstMargin = 4;  // 1x pixels around the drawing's reported extent
constexpr int kMarginTries = 5;  // the margin doubles while ink touches the canvas's edge
// Where a drawing lies is asked of a canvas one pixel a unit near the origin, where parts are drawn, then of a
// coarse one further out. A fine line vanishes from a coarse canvas, and a large canvas costs memory with filters.
constexpr double kProbeReaches[] = {512, 4096};
constexpr int kProbePixels = 1024;

// Two pixel grids meet here: cut.ink counts from the corner of the canvas that was rendered, while
// ink is the same rectangle moved to the drawing's origin. render leaves the name empty and
// bakeSkeleton fills it in.
struct Region {
    std::string name;
    std::string picture;
    double scale = 1;
    Cut cut;
    PixelRect ink;  // in 1x pixels of the drawing's own grid, whose origin is the drawing's origin
};

// Renders a drawing at 1x and 2x around its extent, growing the canvas until nothing is cut off.
Region render(const Rig& rig, const Sheet& sheet, const std::string& what, const std::string& picture, double scale) {
    if (!sheet.drawings.count(picture))
        throw BakeError(rig.displayName, what, "picture \"" + picture + "\" is not a drawing in " + sheet.name);
    const double k = rig.bake;
    try {
        // Where it draws: asked of a canvas so large that the drawing lies inside it.
        std::optional<Box> box;
        // The first reach that shows ink wins. At 512 the view is 1024 units across 1024 pixels,
        // so a pixel is one unit; at 4096 a pixel is eight units.
        for (const double reach : kProbeReaches) {
            const Box view{-reach, -reach, 2 * reach, 2 * reach};
            const SvgRender probe(drawingDocument(sheet, picture, scale, view, kProbePixels, kProbePixels), sheet.file);
            if (const std::optional<Box> extent = probe.inkOfElement("baked-drawing", kProbePixels, kProbePixels)) {
                const double unit = view.width / kProbePixels;
                // Pixels become units, counted from the view's corner: at reach 4096 an extent
                // starting at pixel 500 starts at 500 * 8 - 4096 = -96.
                box = Box{extent->x * unit - reach, extent->y * unit - reach, extent->width * unit,
                          extent->height * unit};
                break;
            }
        }
        if (!box) throw BakeError(rig.displayName, what, "picture \"" + picture + "\" draws nothing");

        // The margins tried are 4, 8, 16, 32 and 64 pixels.
        for (int margin = kFirstMargin, attempt = 0; attempt < kMarginTries; ++attempt, margin *= 2) {
            // Rounding outwards to whole pixels keeps the canvas on the 1x grid through the
            // drawing's origin. With k = 2 and a box starting at -10.3, the floor of -20.6 is -21,
            // and a margin of 4 gives x0 = -25, so the view starts at -12.5 units.
            const int x0 = static_cast<int>(std::floor(box->x * k)) - margin;
            const int y0 = static_cast<int>(std::floor(box->y * k)) - margin;
            const int x1 = static_cast<int>(std::ceil((box->x + box->width) * k)) + margin;
            const int y1 = static_cast<int>(std::ceil((box->y + box->height) * k)) + margin;
            const Box view{x0 / k, y0 / k, (x1 - x0) / k, (y1 - y0) / k};
            const int w = x1 - x0, h = y1 - y0;
            const SvgRender drawing(drawingDocument(sheet, picture, scale, view, w, h), sheet.file);
            Region region{"", picture, scale, cutToInk(drawing.render(w, h), drawing.render(2 * w, 2 * h)), {}};
            const PixelRect& ink = region.cut.ink;
            if (ink.empty()) throw BakeError(rig.displayName, what, "picture \"" + picture + "\" draws nothing");
            // Ink in the outermost row or column may go on beyond the canvas, so a wider margin is
            // tried. The last try is kept even if its ink still touches the edge.
            const bool touches = ink.x0 == 0 || ink.y0 == 0 || ink.x1 == w || ink.y1 == h;
            if (touches && attempt + 1 < kMarginTries) continue;
            // Shifts the ink from the canvas to the drawing's grid: with x0 = -25, ink from canvas
            // pixel 4 starts at -21.
            region.ink = {x0 + ink.x0, y0 + ink.y0, x0 + ink.x1, y0 + ink.y1};
            return region;
        }
    } catch (const std::runtime_error& e) {
        // A BakeError thrown above already names the rig and the attachment, so it goes on
        // unchanged; other runtime errors are wrapped to gain those names.
        if (dynamic_cast<const BakeError*>(&e)) throw;
        throw BakeError(rig.displayName, what, e.what());
    }
    throw BakeError(rig.displayName, what, "picture \"" + picture + "\" cannot be framed");
}

double fraction(int pixels, int page) {
    // Four decimals more than a page's pixels need, and short.
    return std::round(static_cast<double>(pixels) / page * 1e7) / 1e7;
}

}  // namespace

BakedSkeleton bakeSkeleton(const Rig& rig, const Sheet& sheet) {
    Json skeleton = Json::object();
    skeleton["name"] = rig.name;
    // The rig's own name was set first and stands, even if the skeleton data carries a "name" too.
    for (const auto& [key, value] : rig.skeleton.items())
        if (key != "name") skeleton[key] = value;

    std::vector<Region> regions;
    std::map<std::pair<std::string, double>, std::size_t> byDrawing;
    std::map<std::string, std::pair<std::string, double>> takenNames;
    // Each entry pairs an attachment inside skeleton with its index in regions. The pointers stay
    // good because the walk only erases fields within an attachment and never adds to or removes
    // from the lists that hold them.
    std::vector<std::pair<Json*, std::size_t>> uses;

    if (skeleton.contains("attachments")) {
        for (auto& [slot, list] : skeleton["attachments"].items()) {
            for (auto& [name, attachment] : list.items()) {
                const std::string what = "attachment " + slot + "/" + name;
                if (!attachment.is_object()) throw BakeError(rig.displayName, what, "is not an object");
                // The atlas separates its fields with spaces, so a blank in a name would push the
                // numbers after it out of place.
                if (name.find_first_of(" \t\n") != std::string::npos)
                    throw BakeError(rig.displayName, what, "an atlas region's name cannot hold a blank");
                // An attachment that names a region but no picture needs no baking and stays as it
                // is.
                if (!attachment.contains("picture")) {
                    if (!attachment.contains("region")) throw BakeError(rig.displayName, what, "names no picture");
                    continue;
                }
                const Json& pictureField = attachment["picture"];
                const Json scaleField = attachment.value("scale", Json(1));
                if (!pictureField.is_string() || !scaleField.is_number() || scaleField.get<double>() <= 0)
                    throw BakeError(rig.displayName, what, "needs a picture id and a scale above 0");
                // The key holds copies, so it outlives the erasing of both fields below.
                const std::pair key{pictureField.get<std::string>(), scaleField.get<double>()};
                auto found = byDrawing.find(key);
                if (found == byDrawing.end()) {
                    Region region = render(rig, sheet, what, key.first, key.second);
                    region.name = rig.name + "/" + name;
                    // Different drawings may sit under one attachment name in two slots. The first
                    // "arm" becomes RIG/arm, and another drawing called "arm" in slot "left"
                    // becomes RIG/left/arm.
                    if (const auto taken = takenNames.find(region.name);
                        taken != takenNames.end() && taken->second != key)
                        region.name = rig.name + "/" + slot + "/" + name;
                    takenNames.emplace(region.name, key);
                    // The size before the push is the index that the new region is about to get.
                    found = byDrawing.emplace(key, regions.size()).first;
                    regions.push_back(std::move(region));
                }
                attachment.erase("picture");
                attachment.erase("scale");
                uses.emplace_back(&attachment, found->second);
            }
        }
    }

    std::vector<std::pair<int, int>> sizes;
    sizes.reserve(regions.size());
    for (const Region& region : regions) sizes.emplace_back(region.ink.width(), region.ink.height());
    const Packing packing = pack(sizes, kGap);
    // A rig without pictures still gets a page of one pixel.
    const int pageW = std::max(1, packing.width), pageH = std::max(1, packing.height);

    BakedSkeleton baked;
    baked.one = Image(pageW, pageH);
    baked.two = Image(2 * pageW, 2 * pageH);
    std::ostringstream atlas;
    atlas << "# " << rig.name << ": one page for both densities\npage " << rig.name << ".png\n";
    for (std::size_t i = 0; i < regions.size(); ++i) {
        const Region& region = regions[i];
        const Placement at = packing.places[i];
        // Doubling both the place and the page keeps the fractions equal: 30 of 200 pixels and 60
        // of 400 are both 0.15, so one atlas line serves both densities.
        paste(baked.one, region.cut.one, at.x, at.y);
        paste(baked.two, region.cut.two, 2 * at.x, 2 * at.y);
        atlas << "region " << region.name << " " << numberText(fraction(at.x, pageW)) << " "
              << numberText(fraction(at.y, pageH)) << " " << numberText(fraction(region.ink.width(), pageW)) << " "
              << numberText(fraction(region.ink.height(), pageH)) << "\n";
    }
    bleed(baked.one);
    bleed(baked.two);

    const double k = rig.bake;
    for (auto& [attachment, index] : uses) {
        const Region& region = regions[index];
        // The rect is in units, with its lower edge as y. Ink from -20 to 10 pixels down, at k =
        // 2, gives y = -5 and height 15, which spans -5 to 10 upwards.
        Json placed = Json::object();
        placed["region"] = region.name;
        // The drawing is y down; the bone is y up.
        placed["rect"] = {region.ink.x0 / k, -region.ink.y1 / k, region.ink.width() / k, region.ink.height() / k};
        // Copied last, so a "region" or "rect" that the attachment already has replaces the
        // computed one.
        for (auto& [key, value] : attachment->items()) placed[key] = value;
        *attachment = std::move(placed);
    }
    baked.json = skeleton.dump(1) + "\n";
    baked.atlas = atlas.str();
    return baked;
}

}  // namespace bake
