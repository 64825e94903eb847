// The bakery's screens lead to each other; the candy shop cannot be built; every other screen is an empty stand-in.
// Every screen asked for is remembered.

#include "candy_stage.h"
#include "engine/scene/scene.h"
#include "levels/level7/cake_building_scene.h"
#include "levels/level7/choice_scene.h"
#include "levels/level7/gift_wrapping_scene.h"
#include "toolkit/screen.h"

std::unique_ptr<engine::Scene> makeScene(Screen screen) {
    candy_testing::screensAsked().push_back(screen);
    switch (screen) {
        case Screen::cakeOrCandy: return GameScene::scene<phase7_selectionView>();
        case Screen::cakeBuilding: return GameScene::scene<phase7_cakeview1>();
        case Screen::giftWrapping: return GameScene::scene<phase7_cakeview2>();
        case Screen::candySorting: return nullptr;  // A screen that could not be built.
        default: return std::make_unique<engine::Scene>();
    }
}

namespace candy_testing {

std::vector<Screen>& screensAsked() {
    static std::vector<Screen> asked;
    return asked;
}

}  // namespace candy_testing
