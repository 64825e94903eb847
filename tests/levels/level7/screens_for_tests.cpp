// The bakery's screens lead to each other; every other screen is an empty stand-in.

#include "engine/scene/scene.h"
#include "levels/level7/cake_building_scene.h"
#include "levels/level7/choice_scene.h"
#include "levels/level7/gift_wrapping_scene.h"
#include "toolkit/screen.h"

std::unique_ptr<engine::Scene> makeScene(Screen screen) {
    switch (screen) {
        case Screen::cakeOrCandy: return GameScene::scene<phase7_selectionView>();
        case Screen::cakeBuilding: return GameScene::scene<phase7_cakeview1>();
        case Screen::giftWrapping: return GameScene::scene<phase7_cakeview2>();
        default: return std::make_unique<engine::Scene>();
    }
}
