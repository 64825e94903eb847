// The counter's screens lead to each other; every other screen is an empty stand-in.

#include "checkout/bag_packing_scene.h"
#include "checkout/cash_drawer_scene.h"
#include "checkout/till_scene.h"
#include "engine/scene/scene.h"
#include "toolkit/screen.h"

std::unique_ptr<engine::Scene> makeScene(Screen screen) {
    switch (screen) {
        case Screen::till: return GameScene::scene<Laser_Print_view>();
        case Screen::cashDrawer: return GameScene::scene<MoneyCollection>();
        case Screen::bagPacking: return GameScene::scene<BagPackingView>();
        default: return std::make_unique<engine::Scene>();
    }
}
