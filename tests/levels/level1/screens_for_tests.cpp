// Level 1's two scenes lead to each other; every other screen is an empty stand-in.

#include "engine/scene/scene.h"
#include "levels/level1/aisle_scene.h"
#include "levels/level1/weighing_scene.h"
#include "toolkit/screen.h"

std::unique_ptr<engine::Scene> makeScene(Screen screen) {
    switch (screen) {
        case Screen::aisle: return GameScene::scene<Phase_1>();
        case Screen::weighingCounter: return GameScene::scene<Shoping_view>();
        default: return std::make_unique<engine::Scene>();
    }
}
