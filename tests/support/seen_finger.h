#pragma once

// A mouse that aims where the player sees a thing: at the middle of the pixels that the thing paints in the window,
// found by drawing the frame with and without it, and pressed there through the desktop's own pointer path.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/render/graphics.h"
#include "engine/scene/director.h"
#include "engine/scene/node.h"
#include "platform/offscreen_graphics.h"
#include "platform/touches.h"

namespace stage_support {

/// The window that the seen finger looks at, drawn in memory: the default window's shape at half its size, which
/// draws four times faster and still tells apart what lies two points from each other.
inline std::unique_ptr<engine::Graphics> seenWindow() {
    return platform::makeSoftwareGraphics(640, 384, std::string(GROCERY_RESOURCES) + "/fonts/Quicksand-Bold.ttf");
}

class SeenFinger {
public:
    /// Things to press, each with the name a failure gives it.
    using Things = std::vector<std::pair<std::string, engine::Node*>>;

    /// `drawing` is the device that `director` draws on.
    SeenFinger(engine::Director& director, engine::Graphics& drawing)
        : director_(director), drawing_(drawing), touches_(director) {}

    /// Where `thing` shows, from 0 to 1 across the window from its top left: the middle of the pixels it changes,
    /// or, where that middle falls outside them or on their edge (a ring, a crescent), the pixel deepest inside
    /// them. Nothing when it shows nowhere, hidden or covered.
    std::optional<engine::Vec2> middleOf(engine::Node& thing) { return middleOf(std::vector<engine::Node*>{&thing}); }
    /// The same for a thing drawn in several parts.
    std::optional<engine::Vec2> middleOf(const std::vector<engine::Node*>& parts) {
        director_.draw();
        const engine::Image with = drawing_.readTarget(0);
        std::vector<bool> visible;
        for (engine::Node* part : parts) {
            visible.push_back(part->isVisible());
            part->setVisible(false);
        }
        director_.draw();
        const engine::Image without = drawing_.readTarget(0);
        for (std::size_t i = 0; i < parts.size(); ++i) parts[i]->setVisible(visible[i]);

        std::vector<bool> painted(static_cast<std::size_t>(with.width) * static_cast<std::size_t>(with.height));
        double sumX = 0;
        double sumY = 0;
        long count = 0;
        for (int y = 0; y < with.height; ++y) {
            for (int x = 0; x < with.width; ++x) {
                const std::size_t at =
                    static_cast<std::size_t>(y) * static_cast<std::size_t>(with.width) + static_cast<std::size_t>(x);
                int change = 0;
                for (std::size_t c = 0; c < 3; ++c)
                    change += std::abs(with.rgba[at * 4 + c] - without.rgba[at * 4 + c]);
                // Past the faint edge where the picture fades into what lies behind it.
                if (change < kClearBelow) continue;
                painted[at] = true;
                sumX += x;
                sumY += y;
                ++count;
            }
        }
        if (count == 0) return std::nullopt;
        // How far each pixel lies inside what shows, in steps to the nearest pixel that does not.
        const int width = with.width;
        const int height = with.height;
        std::vector<int> depth(painted.size(), 0);
        const auto at = [width](int x, int y) {
            return static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x);
        };
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                if (!painted[at(x, y)]) continue;
                const int left = x > 0 ? depth[at(x - 1, y)] : 0;
                const int up = y > 0 ? depth[at(x, y - 1)] : 0;
                depth[at(x, y)] = std::min(left, up) + 1;
            }
        }
        for (int y = height - 1; y >= 0; --y) {
            for (int x = width - 1; x >= 0; --x) {
                if (!painted[at(x, y)]) continue;
                const int right = x + 1 < width ? depth[at(x + 1, y)] : 0;
                const int down = y + 1 < height ? depth[at(x, y + 1)] : 0;
                depth[at(x, y)] = std::min(depth[at(x, y)], std::min(right, down) + 1);
            }
        }
        int bestX = static_cast<int>(sumX / static_cast<double>(count) + 0.5);
        int bestY = static_cast<int>(sumY / static_cast<double>(count) + 0.5);
        // The middle, unless it falls outside what shows (a ring, a crescent) or on its very edge: then the point
        // deepest inside it.
        if (depth[at(bestX, bestY)] < kWellInside) {
            int deepest = 0;
            for (int y = 0; y < height; ++y) {
                for (int x = 0; x < width; ++x) {
                    if (depth[at(x, y)] <= deepest) continue;
                    deepest = depth[at(x, y)];
                    bestX = x;
                    bestY = y;
                }
            }
        }
        return engine::Vec2{(static_cast<float>(bestX) + 0.5f) / static_cast<float>(with.width),
                            (static_cast<float>(bestY) + 0.5f) / static_cast<float>(with.height)};
    }

    /// The mouse button goes down at `across` (0 to 1 from the window's top left), and the frame runs.
    void press(engine::Vec2 across) { mouse(engine::TouchPhase::began, across); }
    void moveTo(engine::Vec2 across) { mouse(engine::TouchPhase::moved, across); }
    void lift(engine::Vec2 across) { mouse(engine::TouchPhase::ended, across); }

    /// Presses each of `things` at the middle of where it shows and moves the mouse by `nudge` (across the window):
    /// the one pressed must come along, and no other. Returns what went wrong, one line a thing; `settle` runs after
    /// each lift, until the next can be taken.
    std::vector<std::string> takeEach(const Things& things, engine::Vec2 nudge, const std::function<void()>& settle) {
        std::vector<std::string> faults;
        for (const auto& [name, thing] : things) {
            const auto middle = middleOf(*thing);
            if (!middle) {
                faults.push_back(name + " shows nowhere");
                continue;
            }
            std::vector<engine::Vec2> before;
            for (const auto& other : things) before.push_back(seenAt(*other.second));
            press(*middle);
            for (int step = 1; step <= 4; ++step) moveTo(*middle + nudge * (static_cast<float>(step) / 4));
            std::string came;
            bool itCame = false;
            for (std::size_t i = 0; i < things.size(); ++i) {
                if (engine::distance(seenAt(*things[i].second), before[i]) < kCame) continue;
                if (things[i].second == thing) {
                    itCame = true;
                } else {
                    came += (came.empty() ? "" : ", ") + things[i].first;
                }
            }
            if (!itCame || !came.empty()) {
                faults.push_back(name + " pressed at " + pixel(*middle) + ": " + (itCame ? "it came" : "it stayed") +
                                 (came.empty() ? "" : ", and " + came + " came"));
            }
            lift(*middle + nudge);
            settle();
        }
        return faults;
    }

    /// A window point as a text, in the pixels of the default 1280 x 768 window, for a test's message.
    static std::string pixel(engine::Vec2 across) {
        return "window pixel (" + std::to_string(static_cast<int>(across.x * 1280)) + ", " +
               std::to_string(static_cast<int>(across.y * 768)) + ")";
    }

private:
    static constexpr int kClearBelow = 24;
    static constexpr int kWellInside = 2;  // Window pixels from the edge of what shows.
    static constexpr float kCame = 5;      // Design points that a thing taken along moves at least.

    static engine::Vec2 seenAt(const engine::Node& thing) {
        return thing.parent() ? thing.parent()->toWorld(thing.position()) : thing.position();
    }

    void mouse(engine::TouchPhase phase, engine::Vec2 across) {
        touches_.mouse(phase, across.x, across.y);
        director_.frame(1.0f / 60);
    }

    engine::Director& director_;
    engine::Graphics& drawing_;
    platform::Touches touches_;
};

}  // namespace stage_support
