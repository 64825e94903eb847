// The seven chore cartoons of the thought bubble: each sets its pictures moving and closes the bubble after its
// own time.

#include <string>
#include <vector>

#include "engine/actions/actions.h"
#include "engine/scene/progress_timer.h"
#include "engine/scene/sprite.h"
#include "levels/level2/chore_popup.h"
#include "toolkit/scene_helpers.h"

namespace {

using engine::Vec2;

/// The frames "format" filled with 1..count, each shown `secondsEach`, played `times` times.
std::unique_ptr<engine::Action> frames(const char* format, int count, float secondsEach, unsigned times) {
    // The format needs exactly one integer placeholder, and files count from 1. The whole run
    // lasts count * secondsEach * times: 2 frames of 0.4 s played 4 times take 3.2 s.
    std::vector<std::string> files;
    for (int i = 1; i <= count; ++i) files.push_back(numbered(format, i));
    return engine::repeat(engine::animate(files, secondsEach), times);
}

/// How long each chore keeps the bubble open after its cartoon starts.
constexpr float kCloseAfter[] = {0, 4, 4, 2.5f, 4.7f, 4, 4, 5};

}  // namespace

// Runs when the bubble has finished growing. The chore number comes from the bubble's tag, and
// layOut() must have created that chore's pictures by then. Actions given to different pictures,
// or to one picture in separate run() calls, play side by side.
void Phase2_popup::Start_Animation() {
    const int chore = thought_bubble_->tag();
    switch (chore) {
        case 1:
            // Each half lasts 0.7 s, the longer of its two parts, so the tilt is finished 0.2 s
            // before the move. The opposite turns bring the angle back to where it began.
            sweep_dustpan_->run(
                engine::sequence(engine::together(engine::moveTo(0.7f, {61, 141}), engine::rotateBy(0.5f, 10)),
                                 engine::together(engine::moveTo(0.7f, {41, 141}), engine::rotateBy(0.5f, -10))));
            sweep_dust_left_->run(frames("ph2_popup1_dust0%d.png", 2, 0.4f, 4));
            sweep_dust_right_->run(frames("ph2_popup1_dust0%d.png", 2, 0.4f, 4));
            sweep_part_->run(
                engine::repeat(engine::sequence(engine::rotateBy(0.4f, 15), engine::rotateBy(0.4f, -15)), 4));
            break;
        case 2:
            mop_part_->run(
                engine::repeat(engine::sequence(engine::moveTo(0.4f, {293, 200}), engine::moveTo(0.4f, {240, 250}),
                                                engine::moveTo(0.4f, {293, 260}), engine::moveTo(0.4f, {303, 239})),
                               2));
            // The three frames would take 4.2 s, but the puddle is hidden at 3 s, so the last
            // frame, which starts at 2.8 s, shows for only 0.2 s.
            mop_puddle_->run(frames("ph2_popup2_waterlogging00%d.png", 3, 1.4f, 1));
            mop_puddle_->run(engine::sequence(engine::wait(3), engine::hide()));
            break;
        case 3:
            plant_can_->run(engine::moveTo(0.5f, {389, 220}));
            // Water and flower both wait the 0.5 s that the can needs to arrive. The flower then
            // grows from its laid-out 0.7 to full size.
            plant_water_->run(engine::sequence(engine::wait(0.5f), engine::show()));
            plant_flower_->run(engine::sequence(engine::wait(0.5f), engine::scaleTo(1, 1)));
            break;
        case 4:
            // Write, pause, go to the second line, write: 1.7 + 0.2 + 0.5 + 1.7 = 4.1 s in all.
            note_pencil_->run(engine::sequence(engine::moveTo(1.7f, pencil_path_[2]), engine::wait(0.2f),
                                               engine::moveTo(0.5f, pencil_path_[3]),
                                               engine::moveTo(1.7f, pencil_path_[4])));
            // A small bob on top of the path. Every round ends at zero offset, and 21 rounds of
            // 0.2 s make 4.2 s, just covering the 4.1 s of writing.
            note_pencil_->run(
                engine::repeat(engine::sequence(engine::moveBy(0.1f, {0, 10}), engine::moveBy(0.1f, {0, -10})), 21));
            note_line1_->run(engine::progressTo(1.7f, 100));
            // The wait is 1.7 + 0.2 + 0.5 s, the moment the pencil reaches the second line; change
            // it together with the pencil's times.
            note_line2_->run(engine::sequence(engine::wait(2.4f), engine::progressTo(1.7f, 100)));
            break;
        case 5: {
            shower_anim_->run(frames("ph2_popup5_sower-ani0%d.png", 2, 0.4f, 6));
            shower_foam_->run(frames("ph2_popup5_showerfoam0%d.png", 2, 0.4f, 4));
            const Vec2 places[] = {{134, 93}, {191, 80}, {257, 90}, {327, 88}};
            for (int i = 1; i <= 4; ++i) {
                // These bubbles are made here rather than in layOut(). As children of the thought
                // bubble they are removed with it when the next chore opens.
                engine::Sprite* bubble = thought_bubble_->add(engine::Sprite::create("ph2_popup5_showerbubble.png"));
                bubble->setScale(0.3f);
                bubble->run(engine::together(engine::moveBy(2, {0, 80}), engine::scaleTo(2, 1)));
                bubble->run(engine::sequence(engine::wait(2), engine::hide()));
                bubble->setPosition(places[i - 1]);
                shower_bubble_[i] = bubble;
            }
            break;
        }
        case 6:
            dish_bubble_[1]->run(
                engine::sequence(engine::scaleTo(0.5f, 1.2f), engine::scaleTo(0.5f, 1.5f), engine::scaleTo(0.5f, 1)));
            for (int i = 1; i <= 3; ++i) {
                // The delays are 0.7, 0.9 and 1.1 s, so the bubbles appear one after another and
                // the last is fully in at 2.1 s.
                const float delay = 0.5f + 0.2f * static_cast<float>(i);
                dish_bubble_[i]->run(engine::sequence(engine::wait(delay),
                                                      engine::together(engine::scaleTo(1, 1), engine::fadeTo(1, 255))));
            }
            // The last point is the sponge's laid-out place, so the rounds join without a jump; 3
            // rounds of 1.2 s end at 3.6 s, before the bubble closes.
            dish_sponge_->run(
                engine::repeat(engine::sequence(engine::moveTo(0.3f, {320, 178}), engine::moveTo(0.3f, {310, 160}),
                                                engine::moveTo(0.3f, {295, 150}), engine::moveTo(0.3f, {303, 198})),
                               3));
            break;
        case 7:
            teeth_foam_->run(engine::fadeTo(2, 255));
            // Three strokes there and back take 4.2 s and the foam frames 4.8 s, both within the 5
            // s before closing.
            teeth_brush_->run(engine::repeat(
                engine::sequence(engine::together(engine::moveTo(0.7f, {470, 148}), engine::rotateBy(0.7f, 5)),
                                 engine::together(engine::moveTo(0.7f, {570, 148}), engine::rotateBy(0.7f, -5))),
                3));
            teeth_bubblefoam_->run(frames("ph2_popup7_bubblefoam0%d.png", 2, 0.4f, 6));
            break;
        default: return;  // No cartoon, and the bubble stays open.
    }
    // Only chores 1 to 7 get here, which keeps the index inside the table.
    closeAfter(kCloseAfter[chore]);
}
