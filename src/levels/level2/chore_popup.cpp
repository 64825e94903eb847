// The thought bubble's opening and closing, and where each chore's pictures sit inside it.

#include "levels/level2/chore_popup.h"

#include <string>

#include "engine/actions/actions.h"
#include "engine/input/event_dispatcher.h"
#include "engine/scene/director.h"
#include "engine/scene/progress_timer.h"
#include "engine/scene/sprite.h"
#include "toolkit/scene_helpers.h"
#include "toolkit/timed_actions.h"

namespace {

using engine::Vec2;

// kGrow also times the sound, which comes when the bubble is fully open.
constexpr float kGrow = 0.5f, kShrink = 0.25f;
constexpr float kBubbleSound = 0.5f;
constexpr Vec2 kLeftMiddle{0, 0.5f}, kTopCentre{0.5f, 1}, kBottomCentre{0.5f, 0}, kRightMiddle{1, 0.5f};

}  // namespace

// The listener is registered for the popup node itself, and its handlers hold a plain pointer to
// the popup, so they must not be called after the popup is gone. All three store the touch in the
// popup's own coordinates.
std::unique_ptr<Phase2_popup> Phase2_popup::create() {
    auto popup = std::make_unique<Phase2_popup>();
    // The popup hears every touch without taking any: the scene's own handlers get them all the same.
    engine::Director::current().events().setEnabled(true);
    engine::TouchListener listener;
    listener.onMoved = [self = popup.get()](const engine::Touch& touch) {
        self->last_touch_ = self->toLocal(touch.location);
    };
    Phase2_popup* self = popup.get();
    listener.onBegan = [self](const engine::Touch& touch) {
        self->last_touch_ = self->toLocal(touch.location);
        return true;
    };
    listener.onEnded = [self](const engine::Touch& touch) {
        self->last_touch_ = self->toLocal(touch.location);
        LogTouch(self->last_touch_, kPaddedTouchLog);
    };
    engine::Director::current().events().addTouch(*popup, std::move(listener));
    return popup;
}

// Hangs the picture inside the thought bubble, so positions are in the bubble's space and the
// picture grows and shrinks with it. The bubble must exist already. This overload hides the base
// class's add(), which is why Popup_Animation() names Layer::add.
engine::Sprite* Phase2_popup::add(const char* file, Vec2 at, Vec2 anchor, float scale) {
    engine::Sprite* picture = createSprite(thought_bubble_, file, at);
    picture->setAnchor(anchor);
    picture->setScale(scale);
    return picture;
}

// Replaces whatever bubble is there. Removing the children also drops the old bubble's pictures,
// and layOut() renews only the pointers of chore n, so the other chores' pointers must not be used
// meanwhile.
void Phase2_popup::Popup_Animation(int n) {
    removeAllChildren();
    thought_bubble_ = Layer::add(engine::Sprite::create(numbered("ph2_popup%d_bg.png", n)));
    thought_bubble_->setPosition(kFromHead);
    thought_bubble_->setScale(0);
    // The tag carries the chore number to Start_Animation(), which takes no argument.
    thought_bubble_->setTag(n);
    // The cartoon starts only after kGrow seconds, while layOut() below runs within this same
    // call, so the pictures are in place by then.
    thought_bubble_->run(
        engine::sequence(engine::together(engine::moveTo(kGrow, kOpenAt), engine::scaleTo(kGrow, kOpenScale)),
                         engine::call([this] { Start_Animation(); })));
    // Run on the popup rather than on the bubble, so closing the bubble early does not cancel the
    // sound.
    run(engine::sequence(engine::wait(kGrow), FxSoundAction::create("THINKING BUBBLE.mp3", kBubbleSound, 0)));
    layOut(n);
}

// Names the files chore n needs, including later frames that layOut() never creates itself; keep
// it in step with both layOut() and the cartoons. For n = 6 it returns three pictures plus the
// background.
std::vector<std::string> Phase2_popup::pictures(int n) {
    static const std::vector<std::string> kChores[] = {
        {},
        {"ph2_popup1_bin.png", "ph2_popup1_dustpan.png", "ph2_popup1_dust01.png", "ph2_popup1_dust02.png",
         "ph2_popup1_part01.png"},
        {"ph2_popup2_bucke.png", "ph2_popup2_waterlogging001.png", "ph2_popup2_waterlogging002.png",
         "ph2_popup2_waterlogging003.png", "ph2_popup2_cleaner-part01.png"},
        {"ph2_popup3_part01.png", "ph2_popup3_flower-grow.png", "ph2_popup3_watering-can.png", "ph2_popup3_water.png"},
        {"ph2_popup4_note01.png", "ph2_popup4_note02.png", "ph2_popup4_note03.png", "ph2_popup4_pencil.png"},
        {"ph2_popup5_sower-ani01.png", "ph2_popup5_sower-ani02.png", "ph2_popup5_showerfoam01.png",
         "ph2_popup5_showerfoam02.png", "ph2_popup5_showerbubble.png"},
        {"ph2_popup6_dish.png", "ph2_popup6_bubble.png", "ph2_popup6_sponge.png"},
        {"ph2_popup7_lips.png", "ph2_popup7_bubblefoam01.png", "ph2_popup7_bubblefoam02.png", "ph2_popup7_foam.png",
         "ph2_popup7_brush.png"},
    };
    // Checked before indexing; any other number gives an empty list, without even a background.
    if (n < 1 || n > 7) return {};
    std::vector<std::string> files = kChores[n];
    files.push_back(numbered("ph2_popup%d_bg.png", n));
    return files;
}

// Puts each picture in the state its cartoon starts from. A number outside 1 to 7 adds nothing.
void Phase2_popup::layOut(int n) {
    switch (n) {
        case 1:
            sweep_bin_ = add("ph2_popup1_bin.png", {170, 256}, {0.5f, 0.5f}, 0.8f);
            // The anchor is the pivot for the cartoon's tilt: the dustpan turns about its left
            // edge, and the part below swings from its top.
            sweep_dustpan_ = add("ph2_popup1_dustpan.png", {51, 141}, kLeftMiddle);
            sweep_dust_left_ = add("ph2_popup1_dust01.png", {274, 119});
            sweep_dust_right_ = add("ph2_popup1_dust01.png", {376, 141});
            sweep_part_ = add("ph2_popup1_part01.png", {333, 323}, kTopCentre);
            break;
        case 2:
            mop_bucket_ = add("ph2_popup2_bucke.png", {170, 230});
            mop_puddle_ = add("ph2_popup2_waterlogging001.png", {260, 150});
            mop_part_ = add("ph2_popup2_cleaner-part01.png", {300, 230});
            break;
        case 3:
            plant_part_ = add("ph2_popup3_part01.png", {251, 141});
            // Anchored at the bottom, so the flower grows upwards from a fixed foot.
            plant_flower_ = add("ph2_popup3_flower-grow.png", {249, 93}, kBottomCentre, 0.7f);
            plant_can_ = add("ph2_popup3_watering-can.png", {420, 220});
            plant_water_ = add("ph2_popup3_water.png", {310, 157});
            plant_water_->setVisible(false);
            break;
        case 4: {
            note_paper_ = add("ph2_popup4_note01.png", {273, 185});
            // Each written line is a progress bar that starts empty. The midpoint at the left and
            // a change rate along x only make it appear from left to right, as if the pencil were
            // writing it.
            auto line = [this](const char* file, Vec2 at) {
                engine::ProgressTimer* bar = thought_bubble_->add(engine::ProgressTimer::create(file));
                bar->setMidpoint({0, 0});
                bar->setBarChangeRate({1, 0});
                bar->setPercentage(0);
                bar->setAnchor(kLeftMiddle);
                bar->setPosition(at);
                return bar;
            };
            note_line1_ = line("ph2_popup4_note02.png", {262, 150});
            note_line2_ = line("ph2_popup4_note03.png", {265, 125});
            note_pencil_ = add("ph2_popup4_pencil.png", {322, 130});
            // Entry 0 is unused and entry 1 repeats the pencil's starting place; the cartoon moves
            // through entries 2 to 4.
            pencil_path_ = {Vec2{}, Vec2{322, 130}, Vec2{386, 151}, Vec2{325, 110}, Vec2{380, 126}};
            break;
        }
        case 5:
            shower_anim_ = add("ph2_popup5_sower-ani01.png", {256, 128});
            shower_foam_ = add("ph2_popup5_showerfoam01.png", {330, 195});
            break;
        case 6: {
            dish_plate_ = add("ph2_popup6_dish.png", {272, 180});
            const Vec2 bubbles[] = {{247, 197}, {335, 171}, {257, 125}};
            for (int i = 1; i <= 3; ++i) {
                // Starts at both zero size and zero opacity, so the cartoon has to scale it up as
                // well as fade it in.
                dish_bubble_[i] = add("ph2_popup6_bubble.png", bubbles[i - 1], {0.5f, 0.5f}, 0);
                dish_bubble_[i]->setOpacity(0);
            }
            dish_sponge_ = add("ph2_popup6_sponge.png", {303, 198});
            break;
        }
        case 7:
            teeth_lips_ = add("ph2_popup7_lips.png", {272, 180});
            teeth_bubblefoam_ = add("ph2_popup7_bubblefoam01.png", {278, 166});
            teeth_foam_ = add("ph2_popup7_foam.png", {271, 172});
            teeth_foam_->setOpacity(0);
            // Anchored at its right end, so the brush tilts about that end while it moves to and
            // fro.
            teeth_brush_ = add("ph2_popup7_brush.png", {532, 155}, kRightMiddle);
            break;
        default: break;
    }
}

// Does nothing before the first bubble. Stopping the bubble's actions also cancels a pending
// cartoon start and the timed close: called 0.3 s after opening, the cartoon never begins. The
// bubble is only shrunk to nothing and stays a child until the next Popup_Animation().
void Phase2_popup::closeBigHintPopup() {
    if (!thought_bubble_) return;
    thought_bubble_->stopAllActions();
    thought_bubble_->run(engine::sequence(
        engine::wait(0), engine::together(engine::moveTo(kShrink, kFromHead), engine::scaleTo(kShrink, 0))));
}

// The wait belongs to the bubble, so closeBigHintPopup() can cancel it. Chore 3 waits 2.5 s and
// shrinks for 0.5 s, so it is gone 3 s after its cartoon starts.
void Phase2_popup::closeAfter(float seconds) {
    thought_bubble_->run(engine::sequence(engine::wait(seconds),
                                          engine::together(engine::moveTo(0.5f, kFromHead), engine::scaleTo(0.5f, 0))));
}
