// The aisle's stages hand over: the trolley brings the fresh foods after the bin is full, takes itself away after
// the stall is full, and then the customer comes with the baby cart and the wish list.

#include "engine/actions/actions.h"
#include "engine/audio/audio.h"
#include "engine/scene/sprite.h"
#include "engine/skeleton/skeleton_node.h"
#include "globals/handover.h"
#include "globals/layout.h"
#include "levels/level1/aisle_scene.h"
#include "toolkit/particle_setup.h"
#include "toolkit/screen.h"

namespace {

using engine::Vec2;

/// The wide layout's shift of the edge items, known once the launch has set it.
float wide() {
    return static_cast<float>(I5_Width);
}

constexpr float kTrolleyY = 123, kTrolleyInX = 510, kTrolleyOutX = -510;
constexpr float kTrolleyLeaves = 1.8f, kTrolleyWaits = 1, kTrolleyDrives = 1;
constexpr float kKeeperLeaves = 1, kKeeperStepsAside = 0.5f;
constexpr float kBinOutX = -404, kBinSlides = 0.5f;
constexpr Vec2 kBurst{512, 384};
constexpr float kBurstDelay = 1;
constexpr float kKeeperComesBack = 1.5f, kPanelOpens = 3;

// Stage 3 comes in.
constexpr float kCartSensorScale = 0.5f;
constexpr Vec2 kCartStops{356, 94};
constexpr float kButtonsGrow = 0.5f, kPanelRises = 0.5f;
constexpr float kPanelY = 110, kBubbleY = 112, kTickY = 100;
constexpr float kTyresStopAfter = 3.2f;
constexpr float kBoyEvery = 10, kStageThreeLock = 3.5f;
constexpr float kTrolleySoundAfter = 1.5f, kBabyIdleAfter = 3, kHintAfter = 1;

// The prompt to scroll right, once the left stall holds nothing wished.
constexpr float kPulse = 0.7f, kPulseScale = 0.9f;

/// The cart arrives with its customer: the grown-ups walk faster.
float cartArrives() {
    switch (Phase_1_Char) {
        case 3:
        case 5: return 1.5f;
        case 4:
        case 6: return 2.0f;
        default: return 3.0f;
    }
}

}  // namespace

void Phase_1::trolly_Anter() {
    if (progress == 2 * kSlots + 2) {
        trolly_Sound();
        trolley->run(engine::sequence(engine::wait(0), engine::moveTo(kTrolleyLeaves, {kTrolleyOutX, kTrolleyY})));
        shopkeeper->run(engine::moveTo(kKeeperLeaves, {-130 - 2 * wide(), shopkeeper->position().y}));
        scheduleOnce(&Phase_1::Penal_open, kPanelOpens);
        return;
    }
    shopkeeper->run(engine::moveTo(kKeeperStepsAside, {-190 - 2 * wide(), shopkeeper->position().y}));
    for (engine::Sprite* part : {binBack, binFront})
        part->run(engine::sequence(engine::wait(0), engine::moveTo(kBinSlides, {kBinOutX, part->position().y})));
    partical_pase1->ResetParticle(false, kBurst, kBurstDelay);
    trolley->run(
        engine::sequence(engine::wait(kTrolleyWaits), engine::moveTo(kTrolleyDrives, {kTrolleyInX, kTrolleyY})));
    unschedule(&Phase_1::Character_Woking);
    scheduleOnce(&Phase_1::Character_Woking, kKeeperComesBack);
    for (int k = 1; k <= kSlots; ++k) {
        engine::Sprite* place = stallFood[static_cast<std::size_t>(slotItem[k])];
        place->setScale(1);
        place->setVisible(false);
    }
}

void Phase_1::Penal_open() {
    heldKind = hintMode = 3;
    scheduleOnce(&Phase_1::trolly_Sound, kTrolleySoundAfter);
    scheduleOnce(&Phase_1::Scroll_penal_Chack, 0);
    scheduleOnce(&Phase_1::Baby_Idal_Animation, kBabyIdleAfter);
    scheduleOnce(&Phase_1::Character_Woking, 0);
    cartSensor->setScale(kCartSensorScale);
    babyCart->run(engine::moveTo(cartArrives(), kCartStops));
    rightButton->run(engine::scaleTo(kButtonsGrow, 1));
    leftButton->run(engine::scaleTo(kButtonsGrow, 1));
    wishPanel->run(engine::moveTo(kPanelRises, {wishPanel->position().x, kPanelY}));
    for (int t = 1; t <= 4; ++t) {
        engine::Sprite* wheel = tyre[static_cast<std::size_t>(t)];
        wheel->stopAllActions();
        wheel->run(engine::sequence(engine::wait(kTyresStopAfter), engine::rotateTo(0, 0)));
    }
    scheduleOnce(&Phase_1::Hint_Animation, kHintAfter);
    for (int k = 1; k <= kSlots; ++k) {
        bubble[k]->run(engine::moveTo(kPanelRises, {bubble[k]->position().x, kBubbleY}));
        panelFood[k]->run(engine::moveTo(kPanelRises, {panelFood[k]->position().x, kBubbleY}));
        tick[k]->run(engine::moveTo(kPanelRises, {tick[k]->position().x, kTickY}));
    }
    schedule(&Phase_1::Boy_Sound, kBoyEvery, kForever, kBoyEvery);
    SetTouchOffWithDuration(kStageThreeLock);
    engine::Audio::current().playEffect("entry effect.mp3");
}

void Phase_1::chack_Food() {
    const auto group = level1::groupOfFood(lastAccepted);
    if (!group) return;
    groupCount = group->count;
    groupFirst = group->first;
    kindWanted[static_cast<std::size_t>(group->kind)] = false;
}

void Phase_1::Scroll_penal_Chack() {
    bool leftKindWanted = false;
    for (int c = 1; c <= level1::kLeftStallKinds; ++c)
        leftKindWanted = leftKindWanted || kindWanted[static_cast<std::size_t>(c)];
    if (leftKindWanted) return;
    if (scrollPromptOn == 1) {
        unschedule(&Phase_1::Scroll_penal_Chack);
        return;
    }
    scrollPromptOn = 1;
    for (engine::Sprite* pulsing : {scrollArrow, rightButton}) {
        pulsing->run(
            engine::repeatForever(engine::sequence(engine::scaleTo(kPulse, kPulseScale), engine::scaleTo(kPulse, 1))));
    }
}

void Phase_1::touch_point_true() {
    scrolling = 0;
}

void Phase_1::setZOrder_class() {
    // A food already gone home, or already dropped, is left alone.
    if (heldItem != 0) {
        if (heldKind == 1) {
            rottenFood[static_cast<std::size_t>(heldItem)]->setLocalZOrder(2);
            heldKind = 0;
        } else if (heldKind == 2) {
            freshFood[static_cast<std::size_t>(heldItem)]->setLocalZOrder(12);
            heldKind = 0;
        } else if (heldKind == 3) {
            const auto held = static_cast<std::size_t>(heldItem);
            stallFood[held]->setLocalZOrder(2);
            // Back in its own place among the foods on the shelves: those after it lie in front of it again, so
            // that a food put back never buries its neighbours.
            for (std::size_t n = held + 1; n <= kFoods; ++n) {
                if (!taken[n]) stallFood[n]->setLocalZOrder(2);
            }
        }
    }
    heldItem = 0;
}

void Phase_1::Replase_view() {
    goTo(Screen::weighingCounter);
}
