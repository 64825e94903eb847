/*
 * Turns animations into sheets by drawing each pose off screen, reading it back and pasting it
 * into an image in memory. A sheet first gets one framing, measured over the animations it shows,
 * so that its frames share a scale and a ground line. Each pose then comes from a freshly loaded
 * node, so nothing carries over from the pose before, and is pasted on a backdrop of the same
 * size. Images hold four bytes a pixel, with the top row first, while skeleton space counts
 * upwards.
 */
#include "strips/strips.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <set>

#include "engine/core/asset_error.h"
#include "engine/render/batch_canvas.h"
#include "engine/skeleton/skeleton_node.h"
#include "engine/skeleton/tracks.h"

namespace strips {
namespace {

namespace fs = std::filesystem;
using engine::Color;
using engine::Image;

// The sheet's layout, in pixels.
constexpr int kMargin = 12;
constexpr int kGap = 6;
constexpr float kTitleText = 20;
constexpr float kTimeText = 15;
constexpr int kTitleRow = 30;
constexpr int kTimeRow = 20;
constexpr int kIndexNameColumn = 230;
constexpr float kPadding = 0.04f;  // Around the frames' ink, of its height.
constexpr float kLaidOverAlpha = 0.16f;

constexpr Color kPaper{255, 255, 255, 255};
constexpr Color kInk{60, 55, 50, 255};
constexpr Color kQuiet{130, 122, 112, 255};

Image blank(int width, int height, Color color) {
    Image image{width, height, {}};
    // Widened before multiplying, so that the byte count of a large sheet does not overflow an
    // `int`.
    image.rgba.resize(static_cast<std::size_t>(width) * height * 4);
    for (std::size_t i = 0; i < image.rgba.size(); i += 4) {
        image.rgba[i] = color.r;
        image.rgba[i + 1] = color.g;
        image.rgba[i + 2] = color.b;
        image.rgba[i + 3] = color.a;
    }
    return image;
}

// Overwrites pixels without blending. The rectangle is clipped to the image, so it may lie partly
// or wholly outside: `y` of -2 with a height of 5 paints rows 0 to 2.
void fill(Image& into, int x, int y, int width, int height, Color color) {
    for (int row = std::max(0, y); row < std::min(into.height, y + height); ++row)
        for (int column = std::max(0, x); column < std::min(into.width, x + width); ++column) {
            std::uint8_t* pixel = &into.rgba[(static_cast<std::size_t>(row) * into.width + column) * 4];
            pixel[0] = color.r;
            pixel[1] = color.g;
            pixel[2] = color.b;
            pixel[3] = color.a;
        }
}

/// `from` over `into` with its upper left corner at (x, y), at `alpha`, its colour multiplied by `tint`.
void paste(Image& into, const Image& from, int x, int y, float alpha = 1, Color tint = engine::kWhite) {
    for (int row = 0; row < from.height; ++row) {
        const int toRow = y + row;
        if (toRow < 0 || toRow >= into.height) continue;
        for (int column = 0; column < from.width; ++column) {
            const int toColumn = x + column;
            if (toColumn < 0 || toColumn >= into.width) continue;
            const std::uint8_t* source = &from.rgba[(static_cast<std::size_t>(row) * from.width + column) * 4];
            std::uint8_t* target = &into.rgba[(static_cast<std::size_t>(toRow) * into.width + toColumn) * 4];
            const float a = alpha * source[3] / 255.0f;
            // Leaves the target alone under a clear pixel, and keeps `out` above zero for the
            // division below.
            if (a <= 0) continue;
            const float shade[3] = {tint.r / 255.0f, tint.g / 255.0f, tint.b / 255.0f};
            const float under = target[3] / 255.0f;
            const float out = a + under * (1 - a);
            for (int c = 0; c < 3; ++c) {
                // Both images are taken as straight alpha, so each colour is weighted by its own
                // coverage and the sum divided by the combined one. At `a` of 0.16 over an opaque
                // pixel, 200 over 100 gives 32 + 84 = 116.
                const float mixed = (source[c] * shade[c] * a + target[c] * under * (1 - a)) / out;
                target[c] = static_cast<std::uint8_t>(std::lround(std::clamp(mixed, 0.0f, 255.0f)));
            }
            target[3] = static_cast<std::uint8_t>(std::lround(out * 255));
        }
    }
}

std::string seconds(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f s", value);
    return text;
}

/// The skeleton posed as the animation has it at `time`, with none of the blend from the pose before it. A change of
/// animation blends for a moment; so the moments before the blend has passed are reached by going round the loop
/// once more (a hair past the mark, so that the start does not round down to the end).
void poseAt(engine::Skeleton& skeleton, const std::string& animation, float time) {
    const float duration = skeleton.duration(animation);
    constexpr float blend = engine::Tracks::kBlendSeconds;
    // Past the blend, one update from the start is enough. The end of an animation shorter than
    // the blend comes here too, played without looping so that it holds its last pose while the
    // blend runs out. An animation of no length also lands here, which keeps the division by
    // `duration` below from meeting zero.
    if (time >= blend || time >= duration) {
        skeleton.setAnimation(1, animation, false);
        skeleton.update(std::max(time, blend));
        return;
    }
    skeleton.setAnimation(1, animation, true);
    // Enough whole loops to outlast the blend. Were the blend 0.2 s and the animation 0.15 s, this
    // would run two loops, 0.3 s, and the next update would then add `time` within a third.
    skeleton.update(duration * std::ceil(blend / duration) + duration * 1e-4f);
    skeleton.update(time);
}

}  // namespace

// Both ends are sampled, so there is one step fewer than there are frames: 8 frames over 1.4 s
// stand 0.2 s apart. A single frame is the start alone, which also avoids dividing by zero, and a
// count of zero or less gives an empty list.
std::vector<float> frameTimes(float duration, int count) {
    std::vector<float> times;
    if (count <= 0) return times;
    if (count == 1) return {0};
    times.reserve(count);
    for (int i = 0; i < count; ++i) times.push_back(duration * static_cast<float>(i) / static_cast<float>(count - 1));
    // Set exactly, because `poseAt` compares the time with the duration, and a rounding error
    // could make it miss the end.
    times.back() = duration;
    return times;
}

// How skeleton units fall on a frame's pixels. `scale`, `width` and `height` must change together,
// as in `laidOver` and `index`, or the pose no longer fills its frame.
struct Drawer::Framing {
    engine::Rect units;  // Skeleton space that the frame shows.
    float scale = 1;     // Pixels a unit.
    int width = 0;
    int height = 0;
};

// The graphics and the files are kept by reference, so both must outlive the drawer.
Drawer::Drawer(engine::Graphics& graphics, const engine::Files& files, Look look)
    : graphics_(graphics), files_(files), textures_(graphics, files), look_(look) {
    textures_.setDensity(2);
}

std::vector<std::string> Drawer::skeletons(const engine::Files& files) {
    // A set, so that the names come out sorted and a skeleton found in two search folders is
    // listed once.
    std::set<std::string> names;
    for (const std::string& folder : files.searchPaths()) {
        std::error_code problem;
        // With the error code, a folder that cannot be opened counts as an empty one instead of
        // throwing.
        for (const auto& entry : fs::directory_iterator(folder, problem)) {
            const fs::path& path = entry.path();
            if (path.extension() != ".atlas") continue;
            fs::path json = path;
            json.replace_extension(".json");
            if (fs::exists(json)) names.insert(path.stem().string());
        }
    }
    return {names.begin(), names.end()};
}

std::unique_ptr<engine::SkeletonNode> Drawer::load(const std::string& skeleton) {
    return engine::SkeletonNode::load(files_, textures_, skeleton + ".json", skeleton + ".atlas");
}

std::vector<std::string> Drawer::animations(const std::string& skeleton) {
    const auto node = load(skeleton);
    std::vector<std::string> names;
    for (const engine::Animation& animation : node->skeleton().data().animations) names.push_back(animation.name);
    std::sort(names.begin(), names.end());
    // `unique` drops only neighbours that are equal, so it has to follow the sort.
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

// Finds the box around all the given animations by posing each at `kLaidOverFrames` moments, then
// pads it. A `pixelsPerUnit` above zero sets the scale directly; otherwise the box is fitted to
// the look's frame height. A box from -20 to 480 gets a pad of 20, so 540 units fill 240 pixels at
// a scale of about 0.44.
Drawer::Framing Drawer::frame(const std::string& skeleton, const std::vector<std::string>& animations,
                              float pixelsPerUnit) {
    bool any = false;
    float left = 0, bottom = 0, right = 0, top = 0;
    const auto take = [&](const engine::Rect& box) {
        // A pose that draws nothing has no place to add to the box.
        if (box.empty()) return;
        left = any ? std::min(left, box.x) : box.x;
        bottom = any ? std::min(bottom, box.y) : box.y;
        right = any ? std::max(right, box.right()) : box.right();
        top = any ? std::max(top, box.top()) : box.top();
        any = true;
    };
    const auto held = load(skeleton);  // Keeps the data loaded while the frames come and go.
    for (const std::string& animation : animations) {
        if (!held->hasAnimation(animation))
            throw engine::AssetError(skeleton + ".json", "has no animation \"" + animation + "\"");
        for (const float time : frameTimes(held->duration(animation), kLaidOverFrames)) {
            const auto posed = load(skeleton);
            poseAt(posed->skeleton(), animation, time);
            take(posed->skeleton().bounds(engine::Affine{}));
        }
    }
    // Ground and the root's upright are always in the picture, so that a lift or a slide shows.
    take({0, 0, 1, 1});
    // The unit box just taken makes the height at least 1, so the scale below does not divide by
    // zero even if no pose drew anything.
    const float pad = (top - bottom) * kPadding;
    Framing framing;
    framing.units = {left - pad, bottom - pad, right - left + 2 * pad, top - bottom + 2 * pad};
    framing.scale = pixelsPerUnit > 0 ? pixelsPerUnit : static_cast<float>(look_.frameHeight) / framing.units.height;
    // Rounded up so that the last part of a pixel is not cut off, and at least 1 so that a target
    // can be made.
    framing.width = std::max(1, static_cast<int>(std::ceil(framing.units.width * framing.scale)));
    framing.height = std::max(1, static_cast<int>(std::ceil(framing.units.height * framing.scale)));
    return framing;
}

Image Drawer::pose(const std::string& skeleton, const std::string& animation, float time, const Framing& framing) {
    const auto node = load(skeleton);
    poseAt(node->skeleton(), animation, time);
    const engine::TextureId target = graphics_.createTarget(framing.width, framing.height);
    const engine::Size pixels{static_cast<float>(framing.width), static_cast<float>(framing.height)};
    engine::BatchCanvas canvas(graphics_);
    canvas.begin(target, pixels, pixels);
    // Cleared to transparent, so that the backdrop and the frames pasted earlier show around the
    // pose.
    graphics_.clear({0, 0, 0, 0});
    const float s = framing.scale;
    // Moves the lower left corner of the framing to the target's origin: at a scale of 0.5, a left
    // edge at -100 puts the root 50 pixels in.
    node->draw(canvas, engine::Affine{{s, 0}, {0, s}, {-framing.units.x * s, -framing.units.y * s}});
    canvas.end();
    Image image = graphics_.readTarget(target);
    // The target is unset before its texture is destroyed, so that the graphics are not left
    // drawing to one that is gone.
    graphics_.setTarget(0);
    graphics_.destroyTexture(target);
    return image;
}

Image Drawer::label(const std::string& text, float pixelHeight) {
    auto image = graphics_.renderText(text, pixelHeight);
    // Text that cannot be rendered becomes an empty image, so the sheet is still drawn, without
    // that label.
    return image ? *image : Image{};
}

namespace {

/// A frame's backdrop: the cell, with the ground through the root and a tick where the root stands.
Image backdrop(int width, int height, float groundRow, float rootColumn) {
    Image cell = blank(width, height, kCell);
    const int ground = static_cast<int>(std::lround(groundRow));
    const int root = static_cast<int>(std::lround(rootColumn));
    fill(cell, 0, ground, width, 1, kGround);
    // The tick is 13 pixels tall: the ground row itself and 6 on either side.
    fill(cell, root, ground - 6, 1, 13, kGround);
    return cell;
}

}  // namespace

Image Drawer::strip(const std::string& skeleton, const std::string& animation) {
    const Framing framing = frame(skeleton, {animation}, 0);
    const auto held = load(skeleton);  // Keeps the data loaded while the frames come and go.
    const float duration = held->duration(animation);
    // The gaps stand only between frames, so 8 frames have 7.
    const int width = 2 * kMargin + kStripFrames * framing.width + (kStripFrames - 1) * kGap;
    const int height = 2 * kMargin + kTitleRow + framing.height + kTimeRow;
    Image sheet = blank(width, height, kPaper);
    paste(sheet, label(skeleton + "   " + animation + "   " + seconds(duration), kTitleText), kMargin, kMargin, 1,
          kInk);
    // Rows count down from the top and units count up, hence the sum with a negative `units.y`: in
    // a frame of 240 pixels with its bottom at -20 and a scale of 0.5, the ground is at row 230.
    const float groundRow = framing.height + framing.units.y * framing.scale;
    const float rootColumn = -framing.units.x * framing.scale;
    const std::vector<float> times = frameTimes(duration, kStripFrames);
    for (int i = 0; i < kStripFrames; ++i) {
        Image cell = backdrop(framing.width, framing.height, groundRow, rootColumn);
        paste(cell, pose(skeleton, animation, times[i], framing), 0, 0);
        const int x = kMargin + i * (framing.width + kGap);
        const int y = kMargin + kTitleRow;
        paste(sheet, cell, x, y);
        paste(sheet, label(seconds(times[i]), kTimeText), x + 2, y + framing.height + 2, 1, kQuiet);
    }
    return sheet;
}

Image Drawer::laidOver(const std::string& skeleton, const std::string& animation) {
    Framing framing = frame(skeleton, {animation}, 0);
    // `units` stays as it is, so the same area is shown at twice the size.
    framing.scale *= 2;
    framing.width *= 2;
    framing.height *= 2;
    const auto held = load(skeleton);  // Keeps the data loaded while the frames come and go.
    const float duration = held->duration(animation);
    // At least 360 pixels of content, to leave the title room above a narrow skeleton; `paste`
    // cuts off what passes the edge.
    const int width = std::max(2 * kMargin + framing.width, 2 * kMargin + 360);
    const int height = 2 * kMargin + kTitleRow + framing.height;
    Image sheet = blank(width, height, kPaper);
    paste(sheet, label(skeleton + "   " + animation + "   " + seconds(duration), kTitleText), kMargin, kMargin, 1,
          kInk);
    Image cell = backdrop(framing.width, framing.height, framing.height + framing.units.y * framing.scale,
                          -framing.units.x * framing.scale);
    // Each frame covers 0.16 of what is under it. A spot that is opaque in all 24 keeps 0.84 to
    // the 24th power, about 1.5 percent, of the backdrop, while a spot touched once is tinted by
    // just 16 percent.
    for (const float time : frameTimes(duration, kLaidOverFrames))
        paste(cell, pose(skeleton, animation, time, framing), 0, 0, kLaidOverAlpha);
    paste(sheet, cell, kMargin, kMargin + kTitleRow);
    return sheet;
}

Image Drawer::index(const std::string& skeleton) {
    const std::vector<std::string> names = animations(skeleton);
    Framing framing = frame(skeleton, names, 0);
    // Every row at one scale, so that the moves compare; half the height of a strip's frame.
    framing.scale /= 2;
    // Whole-number halving drops an odd pixel, 241 to 120, and the floor of 1 keeps a tiny frame
    // drawable. The ground row and root column are worked out after this, from the halved sizes.
    framing.width = std::max(1, framing.width / 2);
    framing.height = std::max(1, framing.height / 2);
    const float groundRow = framing.height + framing.units.y * framing.scale;
    const float rootColumn = -framing.units.x * framing.scale;
    const int columns = kStripFrames + 1;
    const int rowHeight = framing.height + kGap;
    // Nine columns take nine gaps, not eight, because the laid-over picture stands one extra gap
    // away from the strip.
    const int width = 2 * kMargin + kIndexNameColumn + columns * framing.width + columns * kGap;
    const int height = 2 * kMargin + kTitleRow + static_cast<int>(names.size()) * rowHeight;
    Image sheet = blank(width, height, kPaper);
    paste(sheet, label(skeleton + "   " + std::to_string(names.size()) + " animations", kTitleText), kMargin, kMargin,
          1, kInk);
    const auto held = load(skeleton);
    for (std::size_t row = 0; row < names.size(); ++row) {
        const std::string& animation = names[row];
        const float duration = held->duration(animation);
        const int y = kMargin + kTitleRow + static_cast<int>(row) * rowHeight;
        paste(sheet, label(animation, kTimeText), kMargin, y + 4, 1, kInk);
        paste(sheet, label(seconds(duration), kTimeText), kMargin, y + 24, 1, kQuiet);
        const std::vector<float> times = frameTimes(duration, kStripFrames);
        for (int i = 0; i < kStripFrames; ++i) {
            Image cell = backdrop(framing.width, framing.height, groundRow, rootColumn);
            // Posed with the framing shared by every row, so the pose fits this cell and its root
            // falls on the tick.
            paste(cell, pose(skeleton, animation, times[i], framing), 0, 0);
            paste(sheet, cell, kMargin + kIndexNameColumn + i * (framing.width + kGap), y);
        }
        Image over = backdrop(framing.width, framing.height, groundRow, rootColumn);
        for (const float time : frameTimes(duration, kLaidOverFrames))
            paste(over, pose(skeleton, animation, time, framing), 0, 0, kLaidOverAlpha);
        paste(sheet, over, kMargin + kIndexNameColumn + kStripFrames * (framing.width + kGap) + kGap, y);
    }
    return sheet;
}

}  // namespace strips
