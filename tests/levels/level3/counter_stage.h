#pragma once

// The food counter on a director that draws nothing, over the game's own baked pictures, characters and sounds, with
// a finger that aims at the foods and the plate as a child would.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "engine/input/event_dispatcher.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"
#include "globals/layout.h"
#include "levels/level3/food_counter_scene.h"
#include "support/game_stage.h"
#include "toolkit/screen.h"
#include "toolkit/transition_round_fade.h"

namespace counter_testing {

using stage_support::kFrame;
using stage_support::ListeningDevice;

// The food rides 80 above the finger: a finger on the plate shows it over the plate's back, where it is judged.
constexpr engine::Vec2 kPlateAim{521, 280};

std::vector<Screen>& screensMade();

class CounterStage : public stage_support::GameStage<ListeningDevice> {
protected:
    CounterStage() { setUp(); }
    /// On a device that draws for real.
    explicit CounterStage(std::unique_ptr<engine::Graphics> drawing) : GameStage(std::move(drawing)) { setUp(); }
    /// Enters the counter through the iris, as the town map does, with the random source at `seed`.
    phase3_foodview& enter(std::uint64_t seed = 7) {
        engine::seedRandom(seed);
        auto scene = GameScene::scene<phase3_foodview>();
        EXPECT_TRUE(scene);
        counter_ = static_cast<phase3_foodview*>(scene->children().front());
        director_->replaceScene(TransitionRoundFade::create(kIrisSeconds, std::move(scene)));
        frames(1);
        return *counter_;
    }
    /// The first seed whose first order holds at least `size` foods.
    phase3_foodview& enterWithOrderOf(int size) {
        for (std::uint64_t seed = 1;; ++seed) {
            phase3_foodview& counter = enter(seed);
            if (counter.order().size >= size) return counter;
        }
    }

    bool inputOn() const { return director_->events().isEnabled(); }

    /// Where the child sees a point of the counter.
    engine::Vec2 onScreen(engine::Vec2 point) const override { return counter_->toWorld(point); }
    using GameStage::press;
    void press(int item) { press(counter_->tableItem(item)->boundingBox().centre()); }
    /// Picks the food up, brings it over the plate and lets go there.
    void dragToPlate(int item) {
        press(item);
        moveTo(counter_->tableItem(item)->position() + engine::Vec2{0, -20});
        moveTo(kPlateAim);
        lift(kPlateAim);
    }
    /// Until the cloud shows the next order and input is back.
    void waitForOrder() {
        for (int frame = 0; frame < 1200; ++frame) {
            if (inputOn() && counter_->thinkingCloud()->scale() > 0.99f && counter_->servingPlate()->scale() > 0.99f &&
                counter_->servingPlate()->runningActions() == 0)
                return;
            frames(1);
        }
        FAIL() << "no order came";
    }
    void serveTheOrder() {
        const food_counter::Order order = counter_->order();
        for (int k = 1; k <= order.size; ++k) {
            dragToPlate(order.items[static_cast<std::size_t>(k)]);
            seconds(0.6f);
        }
    }
    /// A food that the current order does not hold.
    int unwanted() const {
        int item = 1;
        while (counter_->order().contains(item)) ++item;
        return item;
    }

    phase3_foodview* counter_ = nullptr;

private:
    void setUp() {
        useBakedFiles();
        director_->files().setWritablePath(std::filesystem::temp_directory_path().string());
        I5_Width = 110;
        isIphone5 = true;
        screensMade().clear();
    }
};

}  // namespace counter_testing
