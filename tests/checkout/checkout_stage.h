#pragma once

// The checkout scenes on a director that draws nothing, over the game's own baked pictures, characters and sounds,
// with a finger that touches in the layer's coordinates.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"
#include "engine/skeleton/skeleton_node.h"
#include "globals/handover.h"
#include "globals/layout.h"
#include "globals/navigation.h"
#include "support/game_stage.h"
#include "toolkit/game_scene.h"

namespace checkout_testing {

using stage_support::kFrame;
using stage_support::ListeningDevice;

/// What the levels leave behind for each chain, with leftovers from the other chains where they would lie.
inline void prepareHandOver(int chain) {
    runningView = chain;
    I5_Width = 110;
    isIphone5 = true;
    Phase_1_Char = 4;  // Level 1 ran before: a leftover for the cake branch.
    const int kinds[] = {0, 3, 14, 21, 9, 6};
    const int prices[6][4] = {{}, {0, 7, 0, 5}, {1, 2, 5, 0}, {0, 3, 9, 9}, {2, 0, 1, 0}, {0, 0, 5, 5}};
    for (int i = 1; i <= 5; ++i) {
        Phase_1_Rendum_number[i] = kinds[i];
        phase1_rendom_Display_number[i][1] = prices[i][0];
        phase1_rendom_Display_number[i][2] = prices[i][1];
        phase1_rendom_Display_number[i][4] = prices[i][2];
        phase1_rendom_Display_number[i][5] = prices[i][3];
    }
    Phase2_MainBunch = 2;
    const int shelf[] = {0, 1, 3, 5, 7, 11, 12};
    for (int i = 1; i <= 6; ++i) candySelected[i] = shelf[i];
    for (int i = 1; i <= 3; ++i) {
        cakeViewrandChar[i] = 1;  // The cake branch's boy: not level 1's mother.
        candyViewrandChar[i] = 2;
        ph7_paper[i] = i;
        ph7_ribbon[i] = i + 1;
        ph7_card[i] = i + 2;
        ph7_bow[i] = i + 3;
    }
    characterselected = 0;
}

class CheckoutStage : public stage_support::GameStage<ListeningDevice> {
protected:
    CheckoutStage() { setUp(); }
    /// On a device that draws for real.
    explicit CheckoutStage(std::unique_ptr<engine::Graphics> drawing) : GameStage(std::move(drawing)) { setUp(); }
    template <class T>
    void enter() {
        auto scene = GameScene::scene<T>();
        ASSERT_TRUE(scene);
        director_->replaceScene(std::move(scene));
        frames(1);
    }

    engine::Node& layer() const { return *director_->runningScene()->children().front(); }
    /// The sprites showing `file`, in the order they were added.
    std::vector<engine::Sprite*> sprites(const std::string& file) const {
        std::vector<engine::Sprite*> found;
        collect(layer(), file, found);
        return found;
    }
    engine::Sprite& sprite(const std::string& file) const {
        const auto all = sprites(file);
        EXPECT_EQ(all.size(), 1u) << file;
        return *all.front();
    }
    std::vector<const engine::SkeletonNode*> characters() const {
        std::vector<const engine::SkeletonNode*> found;
        collectCharacters(layer(), found);
        return found;
    }
    /// Where a child of the layer shows, in design points as the finger touches them.
    engine::Vec2 onScreen(engine::Vec2 inLayer) const override { return layer().toWorld(inLayer); }

private:
    void setUp() {
        useBakedFiles();
        director_->files().setWritablePath(std::filesystem::temp_directory_path().string());
        engine::seedRandom(7);
    }
    static void collect(const engine::Node& node, const std::string& file, std::vector<engine::Sprite*>& found) {
        for (engine::Node* child : node.children()) {
            if (auto* picture = dynamic_cast<engine::Sprite*>(child)) {
                if (picture->texture() && picture->texture()->file == file) found.push_back(picture);
            }
            collect(*child, file, found);
        }
    }
    static void collectCharacters(const engine::Node& node, std::vector<const engine::SkeletonNode*>& found) {
        for (engine::Node* child : node.children()) {
            if (auto* character = dynamic_cast<const engine::SkeletonNode*>(child)) found.push_back(character);
            collectCharacters(*child, found);
        }
    }
};

}  // namespace checkout_testing
