#pragma once

// The side panel of the cake stand's two work tables, cake building and gift wrapping: the panel, its four tabs, the
// arrows and the done button wait off stage at x 1200 and slide in from the right, to the panel's sound. Each table
// lays its own thumbnails into the slots.

#include <array>

#include "engine/core/geometry.h"

namespace engine {
class Sprite;
}
class GameScene;

namespace side_panel {

constexpr float kWaiting = 1200;
constexpr float kMainPanelX = 940, kSubPanelX = 791, kArrowX = 798, kTabX = 948;
constexpr float kPanelY = 336, kUpY = 605, kUpWaitingY = 660, kDownY = 68, kDownWaitingY = 93;
constexpr engine::Vec2 kDone{896, 716};
constexpr float kTabY[] = {0, 525, 396, 268, 142};
/// The thumbnails' y, by place on a page; their x is each table's own.
constexpr float kSlotY[] = {0, 515, 405, 289, 171, 515, 405};
constexpr float kSlideWait = 2.0f, kSlide = 0.5f, kPanelSound = 0.42f;

struct Parts {
    engine::Sprite* up = nullptr;
    engine::Sprite* down = nullptr;
    engine::Sprite* done = nullptr;
    std::array<engine::Sprite*, 5> tabs{};  // By tab, 1 to 4.
};

/// Adds the panel to `table` at z `z`, each tab showing `tabPicture` numbered by the tab, and slides it in.
Parts addSidePanel(GameScene& table, const char* tabPicture, int z);

/// Done pulses without end: the work on the table is ready to hand over. A pulse already running goes on.
void pulseDone(engine::Sprite& done);
/// The pulse ends and Done is back at its size; its other actions (a press bounce, a spin) go on.
void stopDonePulse(engine::Sprite& done);
bool isDonePulsing(const engine::Sprite& done);

}  // namespace side_panel
