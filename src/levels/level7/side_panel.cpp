/*
 * Builds the panel shared by the two work tables and runs the pulse of its Done button.
 * addSidePanel creates the sprites on the table, sends them to their places and returns the ones
 * the table must handle later. The pulse keeps no flag: the tagged action on the button is itself
 * the state, which all three pulse functions go by.
 */
#include "levels/level7/side_panel.h"

#include <string>

#include "engine/actions/actions.h"
#include "engine/scene/sprite.h"
#include "toolkit/game_scene.h"
#include "toolkit/scene_helpers.h"
#include "toolkit/timed_actions.h"

namespace side_panel {

using engine::Vec2;

namespace {

constexpr float kDonePulse = 0.3f, kDonePulseScale = 1.1f;
constexpr int kDonePulseTag = 1;

}  // namespace

Parts addSidePanel(GameScene& table, const char* tabPicture, int z) {
    auto sliding = [&](const std::string& file, Vec2 waiting, Vec2 to) {
        engine::Sprite* sprite = createSprite(&table, file, waiting, z);
        sprite->run(engine::sequence(engine::wait(kSlideWait), engine::elasticIn(engine::moveTo(kSlide, to))));
        return sprite;
    };
    Parts parts;
    sliding("ph7_mainpanel.png", {kWaiting, kPanelY}, {GameScene::rightEdge(kMainPanelX), kPanelY});
    sliding("ph7_subpanel.png", {kWaiting, kPanelY}, {GameScene::rightEdge(kSubPanelX), kPanelY});
    parts.up = sliding("ph7_up-button.png", {kWaiting, kUpWaitingY}, {GameScene::rightEdge(kArrowX), kUpY});
    parts.down = sliding("ph7_down-button.png", {kWaiting, kDownWaitingY}, {GameScene::rightEdge(kArrowX), kDownY});
    // Done is created at its final place and gets no slide.
    parts.done = createSprite(&table, "Setting_done.png", {GameScene::rightEdge(kDone.x), kDone.y}, z);
    // Tabs count from 1, so entry 0 of parts.tabs stays null.
    for (int t = 1; t <= 4; ++t) {
        parts.tabs[t] = sliding(numbered(tabPicture, t), {kWaiting, kTabY[t]}, {GameScene::rightEdge(kTabX), kTabY[t]});
    }
    table.run(engine::sequence(engine::wait(kSlideWait), FxSoundAction::create("Panel Entry.mp3", kPanelSound, 0)));
    return parts;
}

void pulseDone(engine::Sprite& done) {
    if (isDonePulsing(done)) return;
    done.run(engine::repeatForever(
                 engine::sequence(engine::scaleTo(kDonePulse, kDonePulseScale), engine::scaleTo(kDonePulse, 1))))
        ->setTag(kDonePulseTag);
}

void stopDonePulse(engine::Sprite& done) {
    // Without a pulse the scale is left alone, so a press bounce under way isn't cut short by the
    // reset below.
    if (!isDonePulsing(done)) return;
    done.stopActionsByTag(kDonePulseTag);
    // The pulse may be stopped anywhere between 1 and 1.1, so the size is set back by hand.
    done.setScale(1);
}

bool isDonePulsing(const engine::Sprite& done) {
    return done.actionByTag(kDonePulseTag) != nullptr;
}

}  // namespace side_panel
