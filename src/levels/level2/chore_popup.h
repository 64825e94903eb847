#pragma once

// The mother's thought bubble in the list shopping: it flies out of her head, grows, and plays a short silent
// cartoon of the chore she has in mind, which tells the child what to fetch.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/scene/scene.h"

namespace engine {
class ProgressTimer;
class Sprite;
}  // namespace engine

class Phase2_popup : public engine::Layer {
public:
    /// The bubble leaves from the mother's head and comes back there.
    static constexpr engine::Vec2 kFromHead{165, 460};
    static constexpr engine::Vec2 kOpenAt{529, 461};
    static constexpr float kOpenScale = 0.8f;

    static std::unique_ptr<Phase2_popup> create();

    /// Builds the bubble of chore 1..7 and opens it; a bubble still out goes first.
    void Popup_Animation(int n);
    /// Every picture that chore `n`'s bubble and cartoon show, for the scene to read with its build.
    static std::vector<std::string> pictures(int n);
    /// The cartoon of the bubble's chore; the opening calls it once the bubble has grown.
    void Start_Animation();
    /// Shrinks the bubble back into the head.
    void closeBigHintPopup();

    engine::Sprite* bubble() const { return thought_bubble_; }

private:
    void layOut(int n);
    void closeAfter(float seconds);
    engine::Sprite* add(const char* file, engine::Vec2 at, engine::Vec2 anchor = {0.5f, 0.5f}, float scale = 1);

    engine::Sprite* thought_bubble_ = nullptr;
    engine::Vec2 last_touch_;
    // Chore 1, sweeping.
    engine::Sprite* sweep_bin_ = nullptr;
    engine::Sprite* sweep_dustpan_ = nullptr;
    engine::Sprite* sweep_dust_left_ = nullptr;
    engine::Sprite* sweep_dust_right_ = nullptr;
    engine::Sprite* sweep_part_ = nullptr;
    // Chore 2, mopping.
    engine::Sprite* mop_bucket_ = nullptr;
    engine::Sprite* mop_puddle_ = nullptr;
    engine::Sprite* mop_part_ = nullptr;
    // Chore 3, watering a flower.
    engine::Sprite* plant_part_ = nullptr;
    engine::Sprite* plant_flower_ = nullptr;
    engine::Sprite* plant_can_ = nullptr;
    engine::Sprite* plant_water_ = nullptr;
    // Chore 4, writing a note.
    engine::Sprite* note_paper_ = nullptr;
    engine::ProgressTimer* note_line1_ = nullptr;
    engine::ProgressTimer* note_line2_ = nullptr;
    engine::Sprite* note_pencil_ = nullptr;
    std::array<engine::Vec2, 5> pencil_path_{};
    // Chore 5, showering.
    engine::Sprite* shower_anim_ = nullptr;
    engine::Sprite* shower_foam_ = nullptr;
    std::array<engine::Sprite*, 5> shower_bubble_{};
    // Chore 6, washing a dish.
    engine::Sprite* dish_plate_ = nullptr;
    std::array<engine::Sprite*, 4> dish_bubble_{};
    engine::Sprite* dish_sponge_ = nullptr;
    // Chore 7, brushing teeth.
    engine::Sprite* teeth_lips_ = nullptr;
    engine::Sprite* teeth_bubblefoam_ = nullptr;
    engine::Sprite* teeth_foam_ = nullptr;
    engine::Sprite* teeth_brush_ = nullptr;
};
